// Draws the game's artwork: the nine background tiles and the eleven pairs of button pictures, each
// also twice as fine ("@2x", for HiDPI screens), and the icon at every size of the desktop's icon
// theme (16 to 256 pixels), as PNG files into src/render/pictures/, where the build compiles them
// into the program and installs the icons.
//
// To draw them again (the output is the same on every run, for a given font and Qt):
//   apt-get install fonts-kaushanscript          # the hand-lettered words of the buttons
//   cmake --build build --target trelun_kresli_obrazky
//   QT_QPA_PLATFORM=offscreen build/tools/trelun_kresli_obrazky src/render/pictures
// A second argument names another font file for the lettering. Then rebuild the game and look at
// the result; the render tests check sizes, channels, grid rows and transparency.
//
// Backgrounds are 240 x 240, ten squares of 24 pixels each way, with the square borders in the last
// pixel row and column of every square (23, 47, ..., 239): the board tiles them one pixel in, which
// puts these lines on the cell borders. Every texture repeats with a period of 240 pixels, so the
// tiles meet without a seam. They stay light and quiet, for blue X and red O drawn on top.

#include "base/Nahoda.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <png.h>
#include <string>
#include <vector>

namespace {

constexpr int T = 240;      // side of a background tile
constexpr int STVOREC = 24; // side of a square
constexpr double PI = std::numbers::pi;

// Device pixels per pixel of the picture being drawn: 1, or 2 for the pictures of HiDPI screens.
// Every picture is described in its own pixels and drawn K times finer, never scaled afterwards.
int K = 1;

double Nahodne() {
    return nahoda::Random(1 << 24) / double(1 << 24);
}
double Nahodne(double od, double po) {
    return od + (po - od) * Nahodne();
}

double Hladko(double t) {
    return t * t * (3 - 2 * t);
}
double Zmiesaj(double a, double b, double t) {
    return a + (b - a) * t;
}
double Obmedz(double v, double lo = 0, double hi = 1) {
    return std::clamp(v, lo, hi);
}

// Value noise over a lattice of n x n random values that repeats every T pixels.
class Sum {
  public:
    explicit Sum(int n) : N(n), Hodnoty(static_cast<size_t>(n * n)) {
        for (double& h : Hodnoty) h = Nahodne();
    }
    double operator()(double x, double y) const {
        const double fx = x * N / T, fy = y * N / T;
        const double ix = std::floor(fx), iy = std::floor(fy);
        const double tx = Hladko(fx - ix), ty = Hladko(fy - iy);
        const int x0 = Zabal(static_cast<int>(ix)), y0 = Zabal(static_cast<int>(iy));
        const int x1 = Zabal(x0 + 1), y1 = Zabal(y0 + 1);
        return Zmiesaj(Zmiesaj(H(x0, y0), H(x1, y0), tx), Zmiesaj(H(x0, y1), H(x1, y1), tx), ty);
    }

  private:
    int Zabal(int i) const { return ((i % N) + N) % N; }
    double H(int x, int y) const { return Hodnoty[static_cast<size_t>(y * N + x)]; }
    int N;
    std::vector<double> Hodnoty;
};

// Several octaves of noise, 0..1; the lattice sizes divide T so the sum still repeats.
class Fraktal {
  public:
    explicit Fraktal(std::vector<int> mriezky, double zisk = 0.5) {
        double vaha = 1;
        for (int n : mriezky) {
            Vrstvy.emplace_back(n);
            Vahy.push_back(vaha);
            Spolu += vaha;
            vaha *= zisk;
        }
    }
    double operator()(double x, double y) const {
        double s = 0;
        for (size_t i = 0; i < Vrstvy.size(); ++i) s += Vahy[i] * Vrstvy[i](x, y);
        return s / Spolu;
    }

  private:
    std::vector<Sum> Vrstvy;
    std::vector<double> Vahy;
    double Spolu = 0;
};

QColor Farba(double r, double g, double b) {
    return QColor(static_cast<int>(std::lround(Obmedz(r, 0, 255))),
                  static_cast<int>(std::lround(Obmedz(g, 0, 255))),
                  static_cast<int>(std::lround(Obmedz(b, 0, 255))));
}
QColor Zmiesaj(const QColor& a, const QColor& b, double t) {
    return Farba(Zmiesaj(a.red(), b.red(), t), Zmiesaj(a.green(), b.green(), t),
                 Zmiesaj(a.blue(), b.blue(), t));
}
QColor SAlfou(QColor c, double alfa) {
    c.setAlphaF(static_cast<float>(alfa));
    return c;
}

// Fills every device pixel from a function of its centre in the picture's own pixels.
void Vypln(QImage& obraz, const std::function<QColor(double, double)>& farba) {
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            obraz.setPixelColor(x, y, farba((x + 0.5) / K, (y + 0.5) / K));
}

// A painter on the picture that takes the picture's own pixels.
void Mierka(QPainter& p) {
    p.scale(K, K);
}

// Draws a shape around (x, y) nine times, shifted by a tile each way, so that what crosses an
// edge comes back on the opposite one.
void Dookola(double x, double y, const std::function<void(QPointF)>& kresli) {
    for (int dx = -T; dx <= T; dx += T)
        for (int dy = -T; dy <= T; dy += T) kresli(QPointF(x + dx, y + dy));
}

QPainter* Stetec(QImage& obraz) {
    auto* p = new QPainter(&obraz);
    p->setRenderHint(QPainter::Antialiasing);
    Mierka(*p);
    return p;
}

// The square borders: one-pixel lines in the last row and column of every square.
void Mriezka(QImage& obraz, const QColor& farba) {
    QPainter p(&obraz);
    Mierka(p);
    for (int k = STVOREC - 1; k < T; k += STVOREC) {
        p.fillRect(QRect(k, 0, 1, T), farba);
        p.fillRect(QRect(0, k, T, 1), farba);
    }
}

QImage NovyObraz(bool alfa) {
    QImage obraz(T * K, T * K, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    obraz.fill(Qt::white);
    return obraz;
}

// 1: squared school paper, cream with fibres and pale blue squares.
QImage Papier() {
    QImage obraz = NovyObraz(false);
    Fraktal vlakna({40, 80, 120, 240}, 0.7), skvrny({4, 8});
    const QColor papier(251, 249, 241);
    Vypln(obraz, [&](double x, double y) {
        const double v = (vlakna(x, y) - 0.5) * 7 + (skvrny(x, y) - 0.5) * 6;
        return Farba(papier.red() + v, papier.green() + v, papier.blue() + v * 1.2);
    });
    std::unique_ptr<QPainter> p(Stetec(obraz));
    for (int i = 0; i < 70; ++i) {
        const double x = Nahodne(0, T), y = Nahodne(0, T), uhol = Nahodne(0, 2 * PI), d = Nahodne(3, 9);
        const QColor c = SAlfou(QColor(170, 160, 140), Nahodne(0.05, 0.12));
        Dookola(x, y, [&](QPointF s) {
            QPainterPath vlakno(s);
            vlakno.quadTo(s + QPointF(std::cos(uhol + 0.6) * d / 2, std::sin(uhol + 0.6) * d / 2),
                          s + QPointF(std::cos(uhol) * d, std::sin(uhol) * d));
            p->strokePath(vlakno, QPen(c, 0.6));
        });
    }
    p.reset();
    Mriezka(obraz, SAlfou(QColor(120, 160, 215), 0.75));
    return obraz;
}

QPainterPath Srdce(double velkost) {
    // A heart of width about `velkost`, centred on the origin.
    const double s = velkost / 2;
    QPainterPath c;
    c.moveTo(0, s * 0.9);
    c.cubicTo(-s * 1.25, s * 0.05, -s * 0.95, -s * 1.05, 0, -s * 0.45);
    c.cubicTo(s * 0.95, -s * 1.05, s * 1.25, s * 0.05, 0, s * 0.9);
    return c;
}

// 2: pale pink paper; small hearts sit on some corners of the squares, out of the symbols' way.
QImage Srdiecka() {
    QImage obraz = NovyObraz(true);
    Fraktal sum({8, 24, 60}, 0.6);
    Vypln(obraz, [&](double x, double y) {
        const double v = (sum(x, y) - 0.5) * 6;
        return Farba(253 + v * 0.3, 241 + v, 245 + v);
    });
    Mriezka(obraz, SAlfou(QColor(225, 140, 170), 0.55));
    // The hearts lie over the lines.
    std::unique_ptr<QPainter> p(Stetec(obraz));
    const QColor farby[] = {QColor(240, 170, 190), QColor(236, 150, 170), QColor(245, 190, 205)};
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j) {
            if ((i + 2 * j) % 3 != 0 && Nahodne() > 0.25) continue;
            const double velkost = Nahodne(8, 11), uhol = Nahodne(-25, 25);
            const QColor c = farby[nahoda::Random(3)];
            Dookola(i * STVOREC + 23.5, j * STVOREC + 23.5, [&](QPointF s) {
                p->save();
                p->translate(s);
                p->rotate(uhol);
                p->fillPath(Srdce(velkost), c);
                p->restore();
            });
        }
    return obraz;
}

// 3: a whiteboard: bright enamel with a broad sheen, the grey haze where it was wiped, and a few
// faint traces of marker that did not come off.
QImage BielaTabula() {
    QImage obraz = NovyObraz(true);
    Fraktal sum({6, 12}, 0.5), zotrete({3, 6, 12, 40}, 0.55);
    Vypln(obraz, [&](double x, double y) {
        const double lesk = std::sin(2 * PI * (x + 2 * y) / T) * 2.0 + (sum(x, y) - 0.5) * 2;
        // The wiping leaves horizontal smears: the haze varies slowly along them.
        const double hmla = Hladko(Obmedz((zotrete(x * 0.5, y * 2) - 0.45) * 3)) * 7;
        return Farba(247 + lesk - hmla, 249 + lesk - hmla * 0.9, 251 + lesk - hmla * 0.7);
    });
    std::unique_ptr<QPainter> p(Stetec(obraz));
    const QColor fixy[] = {QColor(90, 100, 120), QColor(110, 135, 195), QColor(175, 105, 105)};
    for (int i = 0; i < 6; ++i) {
        const double x = Nahodne(0, T), y = Nahodne(0, T), d = Nahodne(12, 40), uhol = Nahodne(-0.5, 0.5);
        const QColor c = SAlfou(fixy[nahoda::Random(3)], Nahodne(0.05, 0.09));
        Dookola(x, y, [&](QPointF s) {
            QPainterPath tah(s);
            tah.cubicTo(s + QPointF(d * 0.3, -6 * std::cos(uhol)), s + QPointF(d * 0.7, 6 * std::sin(uhol)),
                        s + QPointF(d, d * uhol));
            p->strokePath(tah, QPen(c, Nahodne(1.2, 2.2), Qt::SolidLine, Qt::RoundCap));
        });
    }
    p.reset();
    Mriezka(obraz, SAlfou(QColor(150, 160, 178), 0.6));
    return obraz;
}

// 4: bubbles rising in pale water.
QImage Bubliny() {
    QImage obraz = NovyObraz(true);
    Fraktal sum({4, 8, 24}, 0.5);
    Vypln(obraz, [&](double x, double y) {
        const double v = (sum(x, y) - 0.5) * 10;
        return Farba(232 + v, 246 + v * 0.5, 252);
    });
    std::unique_ptr<QPainter> p(Stetec(obraz));
    for (int i = 0; i < 34; ++i) {
        const double x = Nahodne(0, T), y = Nahodne(0, T);
        const double r = i < 6 ? Nahodne(11, 17) : Nahodne(2.5, 8);
        Dookola(x, y, [&](QPointF s) {
            QRadialGradient vypln(s + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
            vypln.setColorAt(0, QColor(255, 255, 255, 70));
            vypln.setColorAt(1, QColor(160, 210, 235, 45));
            p->setBrush(vypln);
            p->setPen(QPen(QColor(120, 180, 215, 120), r > 10 ? 1.2 : 0.9));
            p->drawEllipse(s, r, r);
            p->setPen(QPen(QColor(255, 255, 255, 200), std::max(1.0, r / 6), Qt::SolidLine, Qt::RoundCap));
            p->setBrush(Qt::NoBrush);
            const QRectF kruh(s.x() - r * 0.7, s.y() - r * 0.7, r * 1.4, r * 1.4);
            p->drawArc(kruh, 100 * 16, 60 * 16);
        });
    }
    p.reset();
    Mriezka(obraz, SAlfou(QColor(95, 160, 205), 0.55));
    return obraz;
}

// 5: a slice of cheese with its holes.
QImage Syr() {
    QImage obraz = NovyObraz(true);
    Fraktal sum({4, 12, 40}, 0.5);
    Vypln(obraz, [&](double x, double y) {
        const double v = (sum(x, y) - 0.5) * 12;
        return Farba(255, 238 + v, 168 + v * 1.5);
    });
    std::unique_ptr<QPainter> p(Stetec(obraz));
    for (int i = 0; i < 26; ++i) {
        const double x = Nahodne(0, T), y = Nahodne(0, T);
        const double rx = i < 5 ? Nahodne(10, 15) : Nahodne(2.5, 7), ry = rx * Nahodne(0.8, 1.0);
        Dookola(x, y, [&](QPointF s) {
            // A hole: lit on its lower right rim, in shadow on the upper left.
            QRadialGradient diera(s + QPointF(rx * 0.25, ry * 0.3), std::max(rx, ry) * 1.1);
            diera.setColorAt(0, QColor(250, 222, 130));
            diera.setColorAt(0.75, QColor(238, 200, 100));
            diera.setColorAt(1, QColor(222, 178, 80));
            p->setPen(Qt::NoPen);
            p->setBrush(diera);
            p->drawEllipse(s, rx, ry);
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(QColor(255, 248, 205, 200), 1.2));
            p->drawArc(QRectF(s.x() - rx, s.y() - ry, 2 * rx, 2 * ry), 200 * 16, 110 * 16);
        });
    }
    p.reset();
    Mriezka(obraz, SAlfou(QColor(200, 150, 50), 0.6));
    return obraz;
}

// 6: light maple boards: fine grain lines running across, bending around slow swirls, with the
// darker late wood of the growth rings every few lines.
QImage Drevo() {
    QImage obraz = NovyObraz(true);
    Fraktal krutenie({2, 4, 8}, 0.45), vlakna({4, 60, 120, 240}, 0.8), tonovanie({3, 6}, 0.5);
    const QColor svetle(242, 222, 186), tmave(214, 180, 132);
    Vypln(obraz, [&](double x, double y) {
        const double v = y + (krutenie(x, y) - 0.5) * 34;
        const double letokruh =
            std::pow(0.5 + 0.5 * std::sin(2 * PI * 10 * v / T), 8) * (0.4 + 0.9 * tonovanie(x + 120, y + 60));
        const double ciarky = std::pow(0.5 + 0.5 * std::sin(2 * PI * 40 * v / T + 1.3), 6);
        const double vlakno = vlakna(x * 0.05 + y * 0.3, v) - 0.5;
        const double t =
            Obmedz(letokruh * 0.55 + ciarky * 0.18 + vlakno * 0.35 + (tonovanie(x, y) - 0.5) * 0.35 + 0.12);
        return Zmiesaj(svetle, tmave, t);
    });
    Mriezka(obraz, SAlfou(QColor(140, 95, 50), 0.55));
    return obraz;
}

// 7: shallow water with the light playing on the bottom.
QImage Voda() {
    QImage obraz = NovyObraz(true);
    Fraktal vlny({4, 8}, 0.5), sum({12, 24}, 0.5);
    Vypln(obraz, [&](double x, double y) {
        const double ux = x + (vlny(x, y) - 0.5) * 60, uy = y + (vlny(y + 80, x + 40) - 0.5) * 60;
        const double a = std::sin(2 * PI * 3 * ux / T) + std::sin(2 * PI * 4 * uy / T) +
                         std::sin(2 * PI * (2 * ux + 3 * uy) / T);
        const double svetlo = std::pow(Obmedz(1 - std::abs(a) / 1.2), 4);
        const double v = (sum(x, y) - 0.5) * 10;
        return Farba(212 + v + svetlo * 32, 236 + v * 0.6 + svetlo * 18, 249 + svetlo * 6);
    });
    Mriezka(obraz, SAlfou(QColor(70, 140, 195), 0.5));
    return obraz;
}

// 8: an integrated circuit's board: pale green, copper traces with 45 degree bends ending in vias,
// and a few chips on their gold pads, all kept light.
QImage IntegrovanyObvod() {
    QImage obraz = NovyObraz(true);
    Fraktal sum({8, 24}, 0.5);
    const QColor doska(222, 239, 225);
    Vypln(obraz, [&](double x, double y) {
        const double v = (sum(x, y) - 0.5) * 6;
        return Farba(doska.red() + v, doska.green() + v, doska.blue() + v);
    });
    std::unique_ptr<QPainter> p(Stetec(obraz));
    const QColor med(210, 186, 132), okraj(186, 158, 100), zlato(226, 196, 120), puzdro(196, 204, 198);
    auto via = [&](QPointF b) {
        p->setPen(QPen(okraj, 1));
        p->setBrush(med);
        p->drawEllipse(b, 2.8, 2.8);
        p->setPen(Qt::NoPen);
        p->setBrush(doska);
        p->drawEllipse(b, 1.0, 1.0);
    };
    // Traces: bundles of two or three side by side, each a long straight run, a short diagonal
    // and another run.
    const QPointF smery[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 9; ++i) {
        const QPointF zaciatok(nahoda::Random(40) * 6.0, nahoda::Random(40) * 6.0);
        const int smer = nahoda::Random(4), otocka = nahoda::Random(2) ? 1 : 3;
        const QPointF a = smery[smer], b = smery[(smer + otocka) % 4];
        const double prvy = 18.0 + 6 * nahoda::Random(10), druhy = 18.0 + 6 * nahoda::Random(10);
        const int pocet = 1 + nahoda::Random(3);
        for (int k = 0; k < pocet; ++k) {
            // Parallel traces keep 5 pixels apart, the inner one turning first.
            const QPointF posun = -b * (5.0 * k);
            const QPointF z = zaciatok + posun;
            const QPointF ohyb1 = z + a * (prvy + 5.0 * k * (std::sqrt(2.0) - 1) - 5.0 * k);
            const QPointF ohyb2 = ohyb1 + (a + b) * 8.0;
            const QPointF koniec = ohyb2 + b * (druhy + 5.0 * k);
            QPainterPath cesta(z);
            cesta.lineTo(ohyb1);
            cesta.lineTo(ohyb2);
            cesta.lineTo(koniec);
            Dookola(0, 0, [&](QPointF s) {
                p->save();
                p->translate(s);
                p->strokePath(cesta, QPen(med, 1.7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
                via(z);
                via(koniec);
                p->restore();
            });
        }
    }
    // Chips lying across the squares, their pins on gold pads.
    for (int i = 0; i < 3; ++i) {
        const bool naVysku = nahoda::Random(2);
        const double w = naVysku ? 14 : 6.0 * (4 + nahoda::Random(3)),
                     h = naVysku ? 6.0 * (4 + nahoda::Random(3)) : 14;
        const double x = std::round(Nahodne(0, T)), y = std::round(Nahodne(0, T));
        Dookola(x, y, [&](QPointF s) {
            const QRectF telo(s.x() - w / 2, s.y() - h / 2, w, h);
            p->setPen(Qt::NoPen);
            p->setBrush(zlato);
            const double dlzka = naVysku ? h : w;
            for (double t = 4; t < dlzka - 2; t += 6) {
                if (naVysku) {
                    p->drawRect(QRectF(telo.left() - 4, telo.top() + t - 1.5, 4, 3));
                    p->drawRect(QRectF(telo.right(), telo.top() + t - 1.5, 4, 3));
                } else {
                    p->drawRect(QRectF(telo.left() + t - 1.5, telo.top() - 4, 3, 4));
                    p->drawRect(QRectF(telo.left() + t - 1.5, telo.bottom(), 3, 4));
                }
            }
            p->setPen(QPen(QColor(170, 178, 172), 1));
            p->setBrush(puzdro);
            p->drawRoundedRect(telo, 1.5, 1.5);
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(176, 184, 178));
            p->drawEllipse(telo.topLeft() + QPointF(3.5, 3.5), 1.4, 1.4);
        });
    }
    p.reset();
    Mriezka(obraz, SAlfou(QColor(90, 150, 105), 0.6));
    return obraz;
}

// 9: a pale sky with soft heaps of cloud: each cloud is a bunch of puffs, its edge frayed by noise
// and its underside a little grey.
QImage Oblaky() {
    QImage obraz = NovyObraz(true);
    struct Chumac {
        double x, y, r;
    };
    std::vector<Chumac> chumace;
    for (int i = 0; i < 5; ++i) {
        const double x = Nahodne(0, T), y = Nahodne(0, T), sirka = Nahodne(34, 60);
        const int pocet = 5 + nahoda::Random(5);
        for (int k = 0; k < pocet; ++k) {
            const double dx = Nahodne(-sirka, sirka), r = Nahodne(13, 22) * (1 - std::abs(dx) / sirka * 0.45);
            chumace.push_back({x + dx, y - Nahodne(0, r * 0.6), r});
        }
    }
    // Distance along one axis on the tile's ring, so the clouds wrap around the edges.
    auto okolo = [](double d) { return d - T * std::round(d / T); };
    auto hustota = [&](double x, double y) {
        double h = 0;
        for (const Chumac& c : chumace) {
            const double dx = okolo(x - c.x), dy = okolo(y - c.y) * 1.35;
            h += std::exp(-(dx * dx + dy * dy) / (c.r * c.r));
        }
        return h;
    };
    Fraktal okraj({12, 24, 48, 80}, 0.6), nebo({2, 4}, 0.5);
    const QColor modra(206, 228, 249), mrak(253, 254, 255), tien(222, 231, 243);
    Vypln(obraz, [&](double x, double y) {
        const double h = hustota(x, y) + (okraj(x, y) - 0.5) * 0.7;
        const double t = Hladko(Obmedz((h - 0.25) / 0.75));
        const double spodok = Hladko(Obmedz((hustota(x, y - 7) - hustota(x, y)) * 1.5 + 0.2)) * t;
        const QColor pozadie = Zmiesaj(modra, QColor(220, 236, 251), nebo(x, y));
        return Zmiesaj(Zmiesaj(pozadie, mrak, t), tien, spodok * 0.5);
    });
    Mriezka(obraz, SAlfou(QColor(105, 145, 195), 0.5));
    return obraz;
}

// The lettering of one button: a word in the hand-lettered font, centred, and for the hover look
// in ink with a pen stroke beneath.
QImage Tlacidlo(const QString& text, int sirka, const QFont& pismo, bool nad) {
    QImage obraz(sirka * K, 32 * K, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    QPainterPath slovo;
    slovo.addText(0, 0, pismo, text);
    const QRectF r = slovo.boundingRect();
    // A common baseline for all buttons; centred across.
    const double zaklad = 22.5;
    const double x = std::round((sirka - r.width()) / 2 - r.left());
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    Mierka(p);
    p.translate(x, zaklad);
    const QColor atrament = nad ? QColor(24, 58, 160) : QColor(0, 0, 0);
    p.fillPath(slovo, atrament);
    if (nad) {
        // A quick pen stroke under the word, a little shorter than it and not quite level.
        const double od = r.left() + r.width() * 0.06, po = r.right() - r.width() * 0.06;
        QPainterPath ciara(QPointF(od, 6.0));
        ciara.cubicTo(QPointF(Zmiesaj(od, po, 0.35), 4.8), QPointF(Zmiesaj(od, po, 0.7), 7.0),
                      QPointF(po, 5.2));
        p.strokePath(ciara, QPen(atrament, 1.5, Qt::SolidLine, Qt::RoundCap));
    }
    return obraz;
}

// The icon: a scrap of squared paper with a blue X and a red O, as if drawn by hand. It is drawn
// for each size (n x n pixels) from one design on a 64-unit square: the grid lines fall on whole
// pixels and no stroke gets thinner than a pixel or two, so the small sizes stay clear.
QImage Ikona(int n) {
    const double s = n / 64.0;
    QImage obraz(n, n, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(s, s);
    // At least `pixely` pixels wide, in the design's units.
    auto aspon = [s](double jednotky, double pixely) { return std::max(jednotky, pixely / s); };
    QPainterPath papier;
    const double okraj = aspon(2.5, 0.5);
    papier.addRoundedRect(QRectF(okraj, okraj, 64 - 2 * okraj, 64 - 2 * okraj), 7, 7);
    p.fillPath(papier, QColor(251, 249, 241));
    p.save();
    p.setClipPath(papier);
    // Grid lines a whole number of pixels wide, on whole pixels: an odd width centred on a pixel,
    // an even one on the edge between two.
    const int mriezka = std::max(1, static_cast<int>(s));
    p.setPen(QPen(QColor(150, 185, 225), mriezka / s));
    for (int k = 12; k < 64; k += 16) {
        const double c = (mriezka % 2 ? std::floor(k * s) + 0.5 : std::round(k * s)) / s;
        p.drawLine(QPointF(c, 0), QPointF(c, 64));
        p.drawLine(QPointF(0, c), QPointF(64, c));
    }
    p.restore();
    p.setPen(QPen(QColor(170, 160, 140), aspon(1.2, 1)));
    p.drawPath(papier);
    QPen modre(QColor(20, 60, 220), aspon(5, 2), Qt::SolidLine, Qt::RoundCap);
    QPainterPath x1(QPointF(9, 10));
    x1.quadTo(QPointF(19, 18.5), QPointF(30, 30.5));
    QPainterPath x2(QPointF(30.5, 9));
    x2.quadTo(QPointF(18, 21), QPointF(9.5, 31));
    p.strokePath(x1, modre);
    p.strokePath(x2, modre);
    QPainterPath o;
    o.moveTo(50, 37);
    o.cubicTo(QPointF(56, 44), QPointF(53, 56), QPointF(44, 55.5));
    o.cubicTo(QPointF(35, 55), QPointF(32.5, 45), QPointF(37.5, 39.5));
    o.cubicTo(QPointF(41, 35.5), QPointF(47, 34.5), QPointF(51.5, 39));
    p.strokePath(o, QPen(QColor(220, 30, 30), aspon(5, 2), Qt::SolidLine, Qt::RoundCap));
    return obraz;
}

struct Slovo {
    const char* meno;
    const char* text;
    int sirka;
};

// Written by libpng with no row filter: the game decodes the pictures at start-up, and undoing the
// adaptive filters a writer picks by default (Paeth, mostly) costs more than the inflating. Without
// them the files come out smaller in all: the paper's grain defeats the filters' predictions anyway.
bool ZapisPng(const QImage& obraz, const QString& cesta) {
    const bool alfa = obraz.hasAlphaChannel();
    const QImage riadky = obraz.convertToFormat(alfa ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    std::FILE* subor = std::fopen(QFile::encodeName(cesta).constData(), "wb");
    if (!subor) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // libpng reports an error by jumping back here with a non-zero value.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, subor);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 9);
        png_set_IHDR(png, info, static_cast<png_uint_32>(riadky.width()),
                     static_cast<png_uint_32>(riadky.height()), 8,
                     alfa ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = 0; y < riadky.height(); ++y) png_write_row(png, riadky.constScanLine(y));
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(subor) == 0 && ok;
}

bool Uloz(const QImage& obraz, const QDir& kam, const QString& meno) {
    const QString cesta = kam.filePath(meno + ".png");
    if (!ZapisPng(obraz, cesta)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(cesta));
        return false;
    }
    int priehladne = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) priehladne += qAlpha(obraz.pixel(x, y)) == 0;
    std::printf("%-40s %3dx%-3d %5.1f %% transparent\n", qPrintable(cesta), obraz.width(), obraz.height(),
                100.0 * priehladne / (obraz.width() * obraz.height()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacia(argc, argv);
    const QDir kam(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("src/render/pictures"));
    const QString subor =
        argc > 2 ? QString::fromLocal8Bit(argv[2])
                 : QStringLiteral("/usr/share/fonts/opentype/kaushanscript/KaushanScript-Regular.otf");
    const int id = QFontDatabase::addApplicationFont(subor);
    if (id < 0) {
        std::fprintf(stderr, "cannot load the font %s (apt-get install fonts-kaushanscript)\n",
                     qPrintable(subor));
        return 1;
    }
    if (!kam.exists()) {
        std::fprintf(stderr, "no such directory: %s\n", qPrintable(kam.path()));
        return 1;
    }

    const Slovo slova[] = {
        {"jeden_hrac", "Jeden hráč", 120},
        {"dvaja_hraci", "Dvaja hráči", 140},
        {"sietova_hra", "Sieťová hra", 140},
        {"nastavenia", "Nastavenia", 125},
        {"o_hre", "O hre", 65},
        {"koniec", "Koniec", 77},
        {"chat", "Chat", 55},
        {"odpojit_sa", "Odpojiť sa", 140},
        {"spustit_hru", "Spustiť hru", 140},
        {"nova_plocha", "Nová plocha", 140},
        {"skoncit_hru", "Skončiť hru", 140},
    };
    // One size for every word: the largest at which each fits its picture with some air around it,
    // which also keeps most of every picture clear.
    QFont pismo(QFontDatabase::applicationFontFamilies(id).value(0));
    int velkost = 26;
    for (; velkost > 10; --velkost) {
        pismo.setPixelSize(velkost);
        bool zmesti = true;
        for (const Slovo& s : slova) {
            QPainterPath cesta;
            cesta.addText(0, 0, pismo, QString::fromUtf8(s.text));
            zmesti &= cesta.boundingRect().width() <= s.sirka - 12;
        }
        if (zmesti) break;
    }
    pismo.setPixelSize(velkost);
    std::printf("lettering: %s, %d px\n", qPrintable(pismo.family()), velkost);

    bool ok = true;
    const std::vector<std::function<QImage()>> pozadia = {Papier, Srdiecka, BielaTabula,      Bubliny, Syr,
                                                          Drevo,  Voda,     IntegrovanyObvod, Oblaky};
    // Each picture once as it is and once twice as fine, "@2x", for screens of device pixel ratio 2.
    // Every background starts from its own seed, so both draw the same texture.
    for (int k : {1, 2}) {
        K = k;
        const QString pripona = k == 1 ? QString() : QStringLiteral("@2x");
        for (size_t i = 0; i < pozadia.size(); ++i) {
            nahoda::Nasej(static_cast<uint32_t>(101 * (i + 1)));
            ok &= Uloz(pozadia[i](), kam, QStringLiteral("pozadie%1").arg(i + 1) + pripona);
        }
        for (const Slovo& s : slova) {
            const QString text = QString::fromUtf8(s.text), meno = QString::fromLatin1(s.meno);
            ok &= Uloz(Tlacidlo(text, s.sirka, pismo, false), kam, meno + pripona);
            ok &= Uloz(Tlacidlo(text, s.sirka, pismo, true), kam, meno + "_nad" + pripona);
        }
    }
    // The sizes of the desktop's icon theme; 96 is the 48 of the About box on a HiDPI screen.
    for (int n : {16, 24, 32, 48, 64, 96, 128, 256})
        ok &= Uloz(Ikona(n), kam, QStringLiteral("ikona%1").arg(n));
    return ok ? 0 : 1;
}

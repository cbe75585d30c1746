// Draws the game's artwork: the nine background tiles, the eleven pairs of button pictures and the
// icon, as PNG files into src/render/pictures/, where the build compiles them into the program.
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

#include "core/Nahoda.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int T = 240;      // side of a background tile
constexpr int STVOREC = 24; // side of a square
constexpr double PI = std::numbers::pi;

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

// Fills every pixel from a function of its centre.
void Vypln(QImage& obraz, const std::function<QColor(double, double)>& farba) {
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) obraz.setPixelColor(x, y, farba(x + 0.5, y + 0.5));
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
    return p;
}

// The square borders: one-pixel lines in the last row and column of every square.
void Mriezka(QImage& obraz, const QColor& farba) {
    QPainter p(&obraz);
    for (int k = STVOREC - 1; k < T; k += STVOREC) {
        p.fillRect(QRect(k, 0, 1, T), farba);
        p.fillRect(QRect(0, k, T, 1), farba);
    }
}

QImage NovyObraz(bool alfa) {
    QImage obraz(T, T, alfa ? QImage::Format_ARGB32 : QImage::Format_RGB32);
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
            const double velkost = Nahodne(6.5, 9.5), uhol = Nahodne(-25, 25);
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

// 3: a whiteboard: bright, a soft sheen and the ghosts of wiped-off marker.
QImage BielaTabula() {
    QImage obraz = NovyObraz(true);
    Fraktal sum({6, 12}, 0.5);
    Vypln(obraz, [&](double x, double y) {
        const double lesk = std::sin(2 * PI * (x + y) / T) * 2.5 + (sum(x, y) - 0.5) * 3;
        return Farba(246 + lesk, 248 + lesk, 250 + lesk);
    });
    std::unique_ptr<QPainter> p(Stetec(obraz));
    const QColor fixy[] = {QColor(90, 100, 120), QColor(120, 140, 190), QColor(170, 110, 110)};
    for (int i = 0; i < 9; ++i) {
        const double x = Nahodne(0, T), y = Nahodne(0, T), d = Nahodne(25, 70), uhol = Nahodne(-0.4, 0.4);
        const QColor c = SAlfou(fixy[nahoda::Random(3)], Nahodne(0.035, 0.06));
        const double sirka = Nahodne(3, 7);
        Dookola(x, y, [&](QPointF s) {
            QPainterPath tah(s);
            tah.cubicTo(s + QPointF(d * 0.3, -8 * std::cos(uhol)), s + QPointF(d * 0.7, 8 * std::sin(uhol)),
                        s + QPointF(d, d * uhol));
            QPen pero(c, sirka, Qt::SolidLine, Qt::RoundCap);
            p->strokePath(tah, pero);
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

// 6: light maple boards, the grain running across.
QImage Drevo() {
    QImage obraz = NovyObraz(true);
    Fraktal krutenie({3, 6}, 0.5), vlakna({8, 40, 120}, 0.6), skvrny({5, 10}, 0.5);
    const QColor svetle(240, 220, 184), tmave(222, 192, 146);
    Vypln(obraz, [&](double x, double y) {
        const double posun = (krutenie(x, y) - 0.5) * 40;
        const double leto = 0.5 + 0.5 * std::sin(2 * PI * 7 * (y + posun) / T);
        const double t = Obmedz(std::pow(leto, 3) * 0.7 + (vlakna(x * 0.25, y * 4) - 0.5) * 0.6 +
                                (skvrny(x, y) - 0.5) * 0.3);
        return Zmiesaj(svetle, tmave, t);
    });
    Mriezka(obraz, SAlfou(QColor(150, 105, 60), 0.6));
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

// 8: an integrated circuit's board: copper traces on pale green, pads at their ends.
QImage IntegrovanyObvod() {
    QImage obraz = NovyObraz(true);
    Fraktal sum({8, 24}, 0.5);
    Vypln(obraz, [&](double x, double y) {
        const double v = (sum(x, y) - 0.5) * 6;
        return Farba(224 + v, 240 + v, 226 + v);
    });
    std::unique_ptr<QPainter> p(Stetec(obraz));
    const QColor med(214, 190, 140), meda(188, 160, 105);
    // Traces run along the middle lines between square centres and borders, turning by 45 degrees.
    for (int i = 0; i < 16; ++i) {
        double x = nahoda::Random(20) * 12.0, y = nahoda::Random(20) * 12.0;
        QPainterPath cesta(QPointF(x, y));
        int smer = nahoda::Random(4);
        const int kusy = 2 + nahoda::Random(3);
        for (int k = 0; k < kusy; ++k) {
            const double d = 12.0 * (1 + nahoda::Random(4));
            const double dx[] = {1, 0, -1, 0}, dy[] = {0, 1, 0, -1};
            x += dx[smer] * d;
            y += dy[smer] * d;
            cesta.lineTo(x, y);
            const int otocka = nahoda::Random(2) ? 1 : 3;
            const double dx2 = dx[(smer + otocka) % 4], dy2 = dy[(smer + otocka) % 4];
            x += (dx[smer] + dx2) * 6;
            y += (dy[smer] + dy2) * 6;
            cesta.lineTo(x, y);
            smer = (smer + otocka) % 4;
        }
        const QPointF zaciatok = cesta.elementAt(0), koniec(x, y);
        Dookola(0, 0, [&](QPointF s) {
            p->save();
            p->translate(s);
            p->strokePath(cesta, QPen(med, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            for (QPointF b : {zaciatok, koniec}) {
                p->setPen(QPen(meda, 1));
                p->setBrush(med);
                p->drawEllipse(b, 3, 3);
                p->setBrush(QColor(224, 240, 226));
                p->setPen(Qt::NoPen);
                p->drawEllipse(b, 1.1, 1.1);
            }
            p->restore();
        });
    }
    p.reset();
    Mriezka(obraz, SAlfou(QColor(90, 150, 105), 0.6));
    return obraz;
}

// 9: a pale sky with soft clouds.
QImage Oblaky() {
    QImage obraz = NovyObraz(true);
    Fraktal mraky({3, 6, 12, 24, 48}, 0.55);
    const QColor nebo(208, 230, 250), mrak(253, 254, 255), tien(228, 236, 246);
    Vypln(obraz, [&](double x, double y) {
        const double m = mraky(x, y);
        const double t = Hladko(Obmedz((m - 0.45) / 0.2));
        const double spodok = Hladko(Obmedz((mraky(x, y - 6) - m) * 8 + 0.5)) * t;
        return Zmiesaj(Zmiesaj(nebo, mrak, t), tien, spodok * 0.4);
    });
    Mriezka(obraz, SAlfou(QColor(110, 150, 200), 0.5));
    return obraz;
}

// The lettering of one button: a word in the hand-lettered font, centred, and for the hover look
// in ink with a pen stroke beneath.
QImage Tlacidlo(const QString& text, int sirka, const QFont& pismo, bool nad) {
    QImage obraz(sirka, 32, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    QPainterPath slovo;
    slovo.addText(0, 0, pismo, text);
    const QRectF r = slovo.boundingRect();
    // A common baseline for all buttons; centred across.
    const double zaklad = 22.5;
    const double x = std::round((sirka - r.width()) / 2 - r.left());
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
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

// The icon: a scrap of squared paper with a blue X and a red O, as if drawn by hand.
QImage Ikona() {
    QImage obraz(64, 64, QImage::Format_ARGB32);
    obraz.fill(Qt::transparent);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath papier;
    papier.addRoundedRect(QRectF(2.5, 2.5, 59, 59), 7, 7);
    p.fillPath(papier, QColor(251, 249, 241));
    p.save();
    p.setClipPath(papier);
    p.setPen(QPen(QColor(150, 185, 225), 1));
    for (int k = 12; k < 64; k += 16) {
        p.drawLine(QPointF(k + 0.5, 0), QPointF(k + 0.5, 64));
        p.drawLine(QPointF(0, k + 0.5), QPointF(64, k + 0.5));
    }
    p.restore();
    p.setPen(QPen(QColor(170, 160, 140), 1.2));
    p.drawPath(papier);
    QPen modre(QColor(20, 60, 220), 5, Qt::SolidLine, Qt::RoundCap);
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
    p.strokePath(o, QPen(QColor(220, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
    return obraz;
}

struct Slovo {
    const char* meno;
    const char* text;
    int sirka;
};

bool Uloz(const QImage& obraz, const QDir& kam, const QString& meno) {
    const QString cesta = kam.filePath(meno + ".png");
    if (!obraz.save(cesta, "PNG", 9)) {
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

    bool ok = true;
    const std::vector<std::function<QImage()>> pozadia = {Papier, Srdiecka, BielaTabula,      Bubliny, Syr,
                                                          Drevo,  Voda,     IntegrovanyObvod, Oblaky};
    for (size_t i = 0; i < pozadia.size(); ++i) {
        nahoda::Nasej(static_cast<uint32_t>(101 * (i + 1)));
        ok &= Uloz(pozadia[i](), kam, QStringLiteral("pozadie%1").arg(i + 1));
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
    for (const Slovo& s : slova) {
        const QString text = QString::fromUtf8(s.text);
        ok &= Uloz(Tlacidlo(text, s.sirka, pismo, false), kam, QString::fromLatin1(s.meno));
        ok &= Uloz(Tlacidlo(text, s.sirka, pismo, true), kam, QString::fromLatin1(s.meno) + "_nad");
    }
    ok &= Uloz(Ikona(), kam, QStringLiteral("ikona"));
    return ok ? 0 : 1;
}

#include "render/TPlatno.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

QColor NaQColor(TFarba farba) {
    return QColor(Cervena(farba), Zelena(farba), Modra(farba));
}
TFarba ZQColor(const QColor& farba) {
    return RGB(farba.red(), farba.green(), farba.blue());
}

namespace {

QRgb NaQRgb(TFarba farba) {
    return qRgb(Cervena(farba), Zelena(farba), Modra(farba));
}

// Pixels are written straight into the rows, so the picture must hold 32-bit pixels.
void Priprav(QImage& obraz) {
    switch (obraz.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return;
    default:
        const qreal pomer = obraz.devicePixelRatio();
        obraz.convertTo(obraz.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        obraz.setDevicePixelRatio(pomer);
    }
}

class Pisar {
  public:
    Pisar(QImage& obraz, QRgb farba) : Obraz(obraz), Farba(farba) {}
    void operator()(int x, int y) {
        if (!Obraz.valid(x, y)) return;
        if (y != Riadok) {
            Riadok = y;
            Pixely = reinterpret_cast<QRgb*>(Obraz.scanLine(y));
        }
        Pixely[x] = Farba;
        Oblast |= QRect(x, y, 1, 1);
    }
    QRect Oblast;

  private:
    QImage& Obraz;
    QRgb Farba;
    int Riadok = -1;
    QRgb* Pixely = nullptr;
};

// The straight one-pixel line, both ends included.
void TenkaCiara(Pisar& pisar, int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int chyba = dx + dy;
    for (;;) {
        pisar(x1, y1);
        if (x1 == x2 && y1 == y2) return;
        const int e2 = 2 * chyba;
        if (e2 >= dy) {
            chyba += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            chyba += dx;
            y1 += sy;
        }
    }
}

// A stroke of a round pen in device pixels: every pixel whose centre lies within `polomer` of the
// segment AB. Everything is in half device pixels, where the centre of device pixel p is 2p, so that
// a centre line on a pixel corner (an even pen) stays integral; `polomer` is half the pen's width
// in these units, its width in device pixels.
void SirokaCiara(Pisar& pisar, const QRect& platno, int64_t ax, int64_t ay, int64_t bx, int64_t by,
                 int64_t polomer) {
    const int64_t dx = bx - ax, dy = by - ay, dlzka2 = dx * dx + dy * dy;
    const int64_t polomer2 = polomer * polomer;
    // Device pixels whose centres may lie within reach, with a pixel to spare each way.
    auto pixel = [](int64_t polovice) {
        return static_cast<int>(polovice >= 0 ? polovice / 2 : (polovice - 1) / 2);
    };
    const QRect rozsah =
        QRect(QPoint(pixel(std::min(ax, bx) - polomer) - 1, pixel(std::min(ay, by) - polomer) - 1),
              QPoint(pixel(std::max(ax, bx) + polomer) + 1, pixel(std::max(ay, by) + polomer) + 1))
            .intersected(platno);
    // Exact in 64 bits for any segment that fits a few hundred thousand pixels; beyond that the
    // perpendicular test is made in floating point.
    const bool presne = dlzka2 < (int64_t(1) << 40);
    for (int py = rozsah.top(); py <= rozsah.bottom(); ++py) {
        for (int px = rozsah.left(); px <= rozsah.right(); ++px) {
            const int64_t vx = 2 * int64_t(px) - ax, vy = 2 * int64_t(py) - ay;
            const int64_t t = vx * dx + vy * dy;
            bool dnu;
            if (dlzka2 == 0 || t <= 0) {
                dnu = vx * vx + vy * vy <= polomer2;
            } else if (t >= dlzka2) {
                const int64_t wx = 2 * int64_t(px) - bx, wy = 2 * int64_t(py) - by;
                dnu = wx * wx + wy * wy <= polomer2;
            } else if (presne) {
                const int64_t krizom = vx * dy - vy * dx;
                dnu = krizom * krizom <= polomer2 * dlzka2;
            } else {
                const double krizom = double(vx) * double(dy) - double(vy) * double(dx);
                dnu = krizom * krizom <= double(polomer2) * double(dlzka2);
            }
            if (dnu) pisar(px, py);
        }
    }
}

// A box's corners in order, top left first, and in device pixels.
void Zariadenie(int pomer, int& x1, int& y1, int& x2, int& y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    x1 *= pomer;
    y1 *= pomer;
    x2 *= pomer;
    y2 *= pomer;
}

} // namespace

void TPlatno::NastavVelkost(int sirka, int vyska) {
    if (sirka * Pomer == Obraz.width() && vyska * Pomer == Obraz.height()) return;
    QImage novy(qMax(sirka, 0) * Pomer, qMax(vyska, 0) * Pomer, QImage::Format_RGB32);
    novy.setDevicePixelRatio(Pomer);
    novy.fill(Qt::white);
    if (!Obraz.isNull()) {
        QPainter p(&novy);
        p.drawImage(0, 0, Obraz);
    }
    Obraz = std::move(novy);
    Zmenene(QRect(0, 0, Sirka(), Vyska()));
}

void TPlatno::NastavPomer(int pomer) {
    pomer = std::max(pomer, 1);
    if (pomer == Pomer) return;
    const int sirka = Sirka(), vyska = Vyska();
    Pomer = pomer;
    Obraz = QImage();
    NastavVelkost(sirka, vyska);
}

void TPlatno::MoveTo(int x, int y) {
    PeroX = x;
    PeroY = y;
}

void TPlatno::LineTo(int x, int y) {
    Priprav(Obraz);
    Pisar pisar(Obraz, NaQRgb(PeroFarba));
    const int sirka = std::max(PeroSirka, 1);
    if (Pomer == 1 && sirka == 1) {
        TenkaCiara(pisar, PeroX, PeroY, x, y);
    } else {
        // A pixel's centre in half device pixels; an even pen's centre line runs through the lower
        // right corner of the pixel instead.
        const int64_t roh = sirka % 2 == 0 ? 1 : 0;
        auto polovice = [&](int v) { return int64_t(Pomer) * (2 * int64_t(v) + 1 + roh) - 1; };
        SirokaCiara(pisar, Obraz.rect(), polovice(PeroX), polovice(PeroY), polovice(x), polovice(y),
                    int64_t(Pomer) * sirka);
    }
    ZmeneneZariadenie(pisar.Oblast);
    MoveTo(x, y);
}

void TPlatno::Ellipse(int x1, int y1, int x2, int y2) {
    Zariadenie(Pomer, x1, y1, x2, y2);
    if (x2 == x1 || y2 == y1) return;
    // In half pixels: the curve's centre and semi-axes, and the outer and inner edges of the pen
    // around it, so that pixel centres (2p + 1) compare in integers.
    const int64_t sirka = int64_t(std::max(PeroSirka, 1)) * Pomer;
    const int64_t sx = int64_t(x1) + x2, sy = int64_t(y1) + y2;
    const int64_t a = int64_t(x2) - x1 + sirka, b = int64_t(y2) - y1 + sirka;
    const int64_t ai = int64_t(x2) - x1 - sirka, bi = int64_t(y2) - y1 - sirka;
    Priprav(Obraz);
    Pisar pero(Obraz, NaQRgb(PeroFarba)), stetec(Obraz, NaQRgb(StetecFarba));
    const int r = static_cast<int>(sirka / 2 + 1);
    const QRect rozsah = QRect(QPoint(x1 - r, y1 - r), QPoint(x2 + r, y2 + r)).intersected(Obraz.rect());
    for (int py = rozsah.top(); py <= rozsah.bottom(); ++py) {
        const int64_t dy = 2 * int64_t(py) + 1 - sy;
        for (int px = rozsah.left(); px <= rozsah.right(); ++px) {
            const int64_t dx = 2 * int64_t(px) + 1 - sx;
            if (dx * dx * b * b + dy * dy * a * a >= a * a * b * b) continue;
            const bool vnutri = ai > 0 && bi > 0 && dx * dx * bi * bi + dy * dy * ai * ai < ai * ai * bi * bi;
            if (!vnutri)
                pero(px, py);
            else if (StetecStyl == StylStetca::Plny)
                stetec(px, py);
        }
    }
    ZmeneneZariadenie(pero.Oblast | stetec.Oblast);
}

void TPlatno::Rectangle(int x1, int y1, int x2, int y2) {
    Zariadenie(Pomer, x1, y1, x2, y2);
    const int sirka = std::max(PeroSirka, 1) * Pomer;
    Priprav(Obraz);
    Pisar pero(Obraz, NaQRgb(PeroFarba)), stetec(Obraz, NaQRgb(StetecFarba));
    const QRect rozsah = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).intersected(Obraz.rect());
    for (int py = rozsah.top(); py <= rozsah.bottom(); ++py) {
        for (int px = rozsah.left(); px <= rozsah.right(); ++px) {
            if (px < x1 + sirka || px >= x2 - sirka || py < y1 + sirka || py >= y2 - sirka)
                pero(px, py);
            else if (StetecStyl == StylStetca::Plny)
                stetec(px, py);
        }
    }
    ZmeneneZariadenie(pero.Oblast | stetec.Oblast);
}

void TPlatno::FillRect(int x1, int y1, int x2, int y2) {
    Zariadenie(Pomer, x1, y1, x2, y2);
    const QRect oblast = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)).intersected(Obraz.rect());
    if (oblast.isEmpty()) return;
    Priprav(Obraz);
    const QRgb farba = NaQRgb(StetecFarba);
    for (int y = oblast.top(); y <= oblast.bottom(); ++y) {
        QRgb* riadok = reinterpret_cast<QRgb*>(Obraz.scanLine(y));
        std::fill(riadok + oblast.left(), riadok + oblast.right() + 1, farba);
    }
    ZmeneneZariadenie(oblast);
}

void TPlatno::Draw(int x, int y, const QImage& obrazok) {
    if (Obraz.isNull() || obrazok.isNull()) return;
    {
        // The painter works in pixels and places every device pixel of a picture of ratio Pomer.
        QPainter p(&Obraz);
        p.drawImage(x, y, obrazok);
    }
    Zmenene(QRectF(QPointF(x, y), obrazok.deviceIndependentSize()).toAlignedRect());
}

TFarba TPlatno::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || !Obraz.valid(x * Pomer, y * Pomer)) return 0;
    const QRgb p = Obraz.pixel(x * Pomer, y * Pomer);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

TPlatno::TVyrez TPlatno::Vyrez(const QRect& oblast) const {
    const QRect orezana = oblast.intersected(QRect(0, 0, Sirka(), Vyska()));
    if (orezana.isEmpty()) return {orezana.topLeft(), QImage()};
    // Every device pixel of the area, so that on a HiDPI screen the fine edges come back too.
    QImage pixely = Obraz.copy(QRect(orezana.topLeft() * Pomer, orezana.size() * Pomer));
    pixely.setDevicePixelRatio(Pomer);
    return {orezana.topLeft(), std::move(pixely)};
}

void TPlatno::Vloz(const TVyrez& vyrez) {
    if (Obraz.isNull() || vyrez.Pixely.isNull()) return;
    {
        QPainter p(&Obraz);
        // Copied, not blended: the pixels must come back exactly as they were.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(vyrez.Kde, vyrez.Pixely);
    }
    Zmenene(QRect(vyrez.Kde, vyrez.Pixely.deviceIndependentSize().toSize()));
}

void TPlatno::Zmenene(const QRect& oblast) {
    QRect orezana = oblast.intersected(QRect(0, 0, Sirka(), Vyska()));
    if (orezana.isEmpty()) return;
    Zmena = Zmena.united(orezana);
    if (PriZmene) PriZmene(orezana);
}

// Device pixels changed: the pixels that hold them.
void TPlatno::ZmeneneZariadenie(const QRect& oblast) {
    if (oblast.isEmpty()) return;
    Zmenene(QRect(QPoint(oblast.left() / Pomer, oblast.top() / Pomer),
                  QPoint(oblast.right() / Pomer, oblast.bottom() / Pomer)));
}

void TPlatno::Prekresli() {
    if (Zmena.isEmpty()) return;
    QRect oblast = Zmena;
    Zmena = QRect();
    if (PriPrekresleni) PriPrekresleni(oblast);
}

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
        obraz.convertTo(obraz.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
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

// A stroke of a round pen: every pixel whose centre lies within sirka/2 of the segment. The work is
// done in half-pixel units so that the centre line of an even pen (on a pixel corner) stays integral.
void SirokaCiara(Pisar& pisar, const QRect& platno, int x1, int y1, int x2, int y2, int sirka) {
    const int64_t o = sirka % 2 == 0 ? 1 : 0;
    const int64_t ax = 2 * int64_t(x1) + o, ay = 2 * int64_t(y1) + o;
    const int64_t bx = 2 * int64_t(x2) + o, by = 2 * int64_t(y2) + o;
    const int64_t dx = bx - ax, dy = by - ay, dlzka2 = dx * dx + dy * dy;
    const int64_t polomer2 = int64_t(sirka) * sirka;
    const int r = sirka / 2 + 1;
    const QRect rozsah = QRect(QPoint(std::min(x1, x2) - r, std::min(y1, y2) - r),
                               QPoint(std::max(x1, x2) + r, std::max(y1, y2) + r))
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

} // namespace

void TPlatno::NastavVelkost(int sirka, int vyska) {
    if (sirka == Obraz.width() && vyska == Obraz.height()) return;
    QImage novy(qMax(sirka, 0), qMax(vyska, 0), QImage::Format_RGB32);
    novy.fill(Qt::white);
    if (!Obraz.isNull()) {
        QPainter p(&novy);
        p.drawImage(0, 0, Obraz);
    }
    Obraz = std::move(novy);
    Zmenene(Obraz.rect());
}

void TPlatno::MoveTo(int x, int y) {
    PeroX = x;
    PeroY = y;
}

void TPlatno::LineTo(int x, int y) {
    Priprav(Obraz);
    Pisar pisar(Obraz, NaQRgb(PeroFarba));
    if (PeroSirka <= 1)
        TenkaCiara(pisar, PeroX, PeroY, x, y);
    else
        SirokaCiara(pisar, Obraz.rect(), PeroX, PeroY, x, y, PeroSirka);
    Zmenene(pisar.Oblast);
    MoveTo(x, y);
}

void TPlatno::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    // In half pixels: the curve's centre and semi-axes, and the outer and inner edges of the pen
    // around it, so that pixel centres (2p + 1) compare in integers.
    const int64_t sirka = std::max(PeroSirka, 1);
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
    Zmenene(pero.Oblast | stetec.Oblast);
}

void TPlatno::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int sirka = std::max(PeroSirka, 1);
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
    Zmenene(pero.Oblast | stetec.Oblast);
}

void TPlatno::FillRect(int x1, int y1, int x2, int y2) {
    const QRect oblast =
        QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1))
            .intersected(Obraz.rect());
    if (oblast.isEmpty()) return;
    Priprav(Obraz);
    const QRgb farba = NaQRgb(StetecFarba);
    for (int y = oblast.top(); y <= oblast.bottom(); ++y) {
        QRgb* riadok = reinterpret_cast<QRgb*>(Obraz.scanLine(y));
        std::fill(riadok + oblast.left(), riadok + oblast.right() + 1, farba);
    }
    Zmenene(oblast);
}

void TPlatno::Draw(int x, int y, const QImage& obrazok) {
    if (Obraz.isNull() || obrazok.isNull()) return;
    {
        QPainter p(&Obraz);
        p.drawImage(x, y, obrazok);
    }
    Zmenene(QRect(x, y, obrazok.width(), obrazok.height()));
}

TFarba TPlatno::Pixel(int x, int y) const {
    if (!Obraz.valid(x, y)) return 0;
    const QRgb p = Obraz.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

TPlatno::TVyrez TPlatno::Vyrez(const QRect& oblast) const {
    const QRect orezana = oblast.intersected(Obraz.rect());
    return {orezana.topLeft(), Obraz.copy(orezana)};
}

void TPlatno::Vloz(const TVyrez& vyrez) {
    if (Obraz.isNull() || vyrez.Pixely.isNull()) return;
    {
        QPainter p(&Obraz);
        // Copied, not blended: the pixels must come back exactly as they were.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(vyrez.Kde, vyrez.Pixely);
    }
    Zmenene(QRect(vyrez.Kde, vyrez.Pixely.size()));
}

void TPlatno::Zmenene(const QRect& oblast) {
    QRect orezana = oblast.intersected(Obraz.rect());
    if (orezana.isEmpty()) return;
    Zmena = Zmena.united(orezana);
    if (PriZmene) PriZmene(orezana);
}

void TPlatno::Prekresli() {
    if (Zmena.isEmpty()) return;
    QRect oblast = Zmena;
    Zmena = QRect();
    if (PriPrekresleni) PriPrekresleni(oblast);
}

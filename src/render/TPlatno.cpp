#include "render/TPlatno.h"

#include <QPainter>

QColor NaQColor(TFarba farba) { return QColor(Cervena(farba), Zelena(farba), Modra(farba)); }
TFarba ZQColor(const QColor& farba) { return RGB(farba.red(), farba.green(), farba.blue()); }

namespace {
QPen Pero(TFarba farba, int sirka) {
    QPen pero(NaQColor(farba));
    pero.setWidth(sirka);
    pero.setCapStyle(Qt::RoundCap);
    pero.setJoinStyle(Qt::RoundJoin);
    return pero;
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
    {
        QPainter p(&Obraz);
        p.setPen(Pero(PeroFarba, PeroSirka));
        p.drawLine(PeroX, PeroY, x, y);
    }
    int r = PeroSirka / 2 + 1;
    Zmenene(QRect(QPoint(qMin(PeroX, x) - r, qMin(PeroY, y) - r), QPoint(qMax(PeroX, x) + r, qMax(PeroY, y) + r)));
    MoveTo(x, y);
}

void TPlatno::Ellipse(int x1, int y1, int x2, int y2) {
    {
        QPainter p(&Obraz);
        p.setPen(Pero(PeroFarba, PeroSirka));
        if (StetecStyl == StylStetca::Plny) p.setBrush(NaQColor(StetecFarba));
        p.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    }
    Zmenene(QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(-PeroSirka, -PeroSirka, PeroSirka, PeroSirka));
}

void TPlatno::Rectangle(int x1, int y1, int x2, int y2) {
    {
        QPainter p(&Obraz);
        if (StetecStyl == StylStetca::Plny) p.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), NaQColor(StetecFarba));
        QPen pero(NaQColor(PeroFarba));
        pero.setWidth(PeroSirka);
        pero.setJoinStyle(Qt::MiterJoin);
        p.setPen(pero);
        p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 2, y2 - 2)));
    }
    Zmenene(QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(-PeroSirka, -PeroSirka, PeroSirka, PeroSirka));
}

void TPlatno::FillRect(int x1, int y1, int x2, int y2) {
    QRect oblast(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
    {
        QPainter p(&Obraz);
        p.fillRect(oblast, NaQColor(StetecFarba));
    }
    Zmenene(oblast);
}

void TPlatno::Draw(int x, int y, const QImage& obrazok) {
    {
        QPainter p(&Obraz);
        p.drawImage(x, y, obrazok);
    }
    Zmenene(QRect(x, y, obrazok.width(), obrazok.height()));
}

TFarba TPlatno::Pixel(int x, int y) const {
    if (!Obraz.valid(x, y)) return 0;
    return ZQColor(Obraz.pixelColor(x, y));
}

void TPlatno::Zmenene(const QRect& oblast) {
    QRect orezana = oblast.intersected(Obraz.rect());
    Zmena = Zmena.united(orezana);
    if (PriZmene && !orezana.isEmpty()) PriZmene(orezana);
}

void TPlatno::Prekresli() {
    if (Zmena.isEmpty()) return;
    QRect oblast = Zmena;
    Zmena = QRect();
    if (PriPrekresleni) PriPrekresleni(oblast);
}

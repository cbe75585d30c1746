#include "render/TImage.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* rodic) : QWidget(rodic) {
    setMouseTracking(true);
    Platno.PriZmene = [this](const QRect& oblast) { update(oblast); };
    Platno.PriPrekresleni = [this](const QRect& oblast) { repaint(oblast); };
}

void TImage::Zobraz(const QImage& obrazok) {
    Platno.Obraz = obrazok.copy();
    update();
}

void TImage::paintEvent(QPaintEvent* udalost) {
    QPainter p(this);
    const QRect oblast = udalost->rect();
    p.drawImage(oblast, Platno.Obraz, oblast);
}

void TImage::mousePressEvent(QMouseEvent* udalost) {
    Stlacene = true;
    const QPoint bod = udalost->position().toPoint();
    emit MouseDown(udalost->button(), bod.x(), bod.y());
}

void TImage::mouseReleaseEvent(QMouseEvent* udalost) {
    const QPoint bod = udalost->position().toPoint();
    emit MouseUp(udalost->button(), bod.x(), bod.y());
    const bool klik = Stlacene && rect().contains(bod);
    Stlacene = false;
    if (klik) emit Click();
}

void TImage::mouseMoveEvent(QMouseEvent* udalost) {
    const QPoint bod = udalost->position().toPoint();
    emit MouseMove(bod.x(), bod.y());
}

void TImage::enterEvent(QEnterEvent*) { emit MouseEnter(); }
void TImage::leaveEvent(QEvent*) { emit MouseLeave(); }

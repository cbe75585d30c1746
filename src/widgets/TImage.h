#pragma once
// An image control: shows a picture that keeps what is drawn on it and reports the mouse.

#include "render/TPlatno.h"

#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
  public:
    explicit TImage(QWidget* rodic = nullptr);

    TPlatno Platno;
    // Shows a copy of a picture (the surface takes its size; the control keeps its own).
    void Zobraz(const QImage& obrazok);

  signals:
    void MouseDown(Qt::MouseButton tlacidlo, int x, int y);
    void MouseUp(Qt::MouseButton tlacidlo, int x, int y);
    void MouseMove(int x, int y);
    void MouseEnter();
    void MouseLeave();
    void Click();

  protected:
    void paintEvent(QPaintEvent* udalost) override;
    void mousePressEvent(QMouseEvent* udalost) override;
    void mouseReleaseEvent(QMouseEvent* udalost) override;
    void mouseMoveEvent(QMouseEvent* udalost) override;
    void enterEvent(QEnterEvent* udalost) override;
    void leaveEvent(QEvent* udalost) override;
    void hideEvent(QHideEvent* udalost) override;
    void moveEvent(QMoveEvent* udalost) override;

  private:
    // Reports MouseLeave once when the pointer was over the control.
    void Opusti();

    bool Stlacene = false;
    bool PodMysou = false;
};

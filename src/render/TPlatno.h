#pragma once
// The board's drawing surface: a picture that keeps everything drawn on it, with a pen and a brush
// that keep their settings between calls, and a synchronous repaint of what changed. It knows no
// widget; the image control that shows it installs PriPrekresleni.

#include "core/Typy.h"

#include <QImage>
#include <QRect>
#include <functional>

class TPlatno {
  public:
    enum class StylStetca { Plny, Ziadny };

    TPlatno() = default;
    TPlatno(int sirka, int vyska) { NastavVelkost(sirka, vyska); }

    // Gives the picture a new size; what fits is kept, new area is white.
    void NastavVelkost(int sirka, int vyska);
    int Sirka() const { return Obraz.width(); }
    int Vyska() const { return Obraz.height(); }

    // Pen and brush, kept between calls.
    TFarba PeroFarba = 0;
    int PeroSirka = 1;
    TFarba StetecFarba = RGB(255, 255, 255);
    StylStetca StetecStyl = StylStetca::Plny;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    // Outline with the pen and, unless the brush is clear, filled with it; (x2, y2) is exclusive.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills with the brush colour, no outline; (x2, y2) is exclusive.
    void FillRect(int x1, int y1, int x2, int y2);
    // Draws a picture unscaled with its top-left corner at (x, y); alpha is blended.
    void Draw(int x, int y, const QImage& obrazok);
    TFarba Pixel(int x, int y) const;

    // Repaints the showing control at once, limited to what changed since the last repaint.
    void Prekresli();
    std::function<void(const QRect&)> PriPrekresleni;
    // Told of every change, for a deferred repaint by the showing control.
    std::function<void(const QRect&)> PriZmene;

    QImage Obraz;

  private:
    void Zmenene(const QRect& oblast);
    int PeroX = 0, PeroY = 0;
    QRect Zmena;
};

QColor NaQColor(TFarba farba);
TFarba ZQColor(const QColor& farba);

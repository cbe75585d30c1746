#pragma once
// The board's drawing surface: a picture that keeps everything drawn on it, with a pen and a brush
// that keep their settings between calls, and a synchronous repaint of what changed. It knows no
// widget; the image control that shows it installs PriPrekresleni.
//
// Geometry. Coordinates name pixels. A stroke of the pen from P to Q paints every pixel whose centre
// lies within half the pen's width of the segment PQ, so both end points are painted, the caps and
// joins are round and a stroke of zero length is a round dot of the pen's width. A pen of even width
// has no middle pixel; its centre line runs through the lower right corner of the named pixel, which
// keeps the stroke exactly as wide as the pen. A one-pixel pen paints the pixels of the straight line
// from P to Q, both ends included. Nothing is anti-aliased: every pixel is painted in the pen's colour
// or left alone, so the drawing is the same on every platform and at every step of an animation.
//
// Boxes (ellipse, rectangle, filled rectangle) take their right and bottom edges exclusive: the box
// (x1, y1)-(x2, y2) is the pixels x1 .. x2-1 by y1 .. y2-1. An ellipse is the curve inscribed in
// that box, stroked like a line with the pen centred on it; a rectangle's outline lies inside it.
//
// Device pixels. On a screen with Pomer device pixels to a pixel (2 on a HiDPI screen) the picture
// holds Pomer x Pomer device pixels for every pixel named above, and every shape is rasterised at
// device resolution by the same rule: a pen is Pomer times as many device pixels wide, its centre
// line and end points lie where they lie in pixels, and a device pixel is painted when its centre
// lies within the pen. So a one-pixel line covers exactly the device pixels of its pixels, and a
// diagonal or a ring has Pomer times finer edges, never a pixel-sized staircase. At Pomer 1 this is
// the picture described above, pixel for pixel.

#include "base/Typy.h"

#include <QImage>
#include <QRect>
#include <functional>

class TPlatno {
  public:
    enum class StylStetca { Plny, Ziadny };

    TPlatno() = default;
    TPlatno(int sirka, int vyska) { NastavVelkost(sirka, vyska); }

    // Gives the picture a new size in pixels; what fits is kept, new area is white.
    void NastavVelkost(int sirka, int vyska);
    int Sirka() const { return Obraz.width() / Pomer; }
    int Vyska() const { return Obraz.height() / Pomer; }

    // Device pixels to a pixel, 1 or more; a new ratio starts a white picture of the same size.
    void NastavPomer(int pomer);
    int Pomer = 1;

    // Pen and brush, kept between calls.
    TFarba PeroFarba = 0;
    int PeroSirka = 1;
    TFarba StetecFarba = RGB(255, 255, 255);
    StylStetca StetecStyl = StylStetca::Plny;

    void MoveTo(int x, int y);
    // A stroke from the pen's position to (x, y), which becomes the pen's position.
    void LineTo(int x, int y);
    // Outline with the pen and, unless the brush is clear, filled with it; (x2, y2) is exclusive.
    void Ellipse(int x1, int y1, int x2, int y2);
    void Rectangle(int x1, int y1, int x2, int y2);
    // Fills with the brush colour, no outline; (x2, y2) is exclusive.
    void FillRect(int x1, int y1, int x2, int y2);
    // Draws a picture with its top-left corner at (x, y); alpha is blended. A picture whose device
    // pixel ratio is Pomer lands unscaled, device pixel for device pixel.
    void Draw(int x, int y, const QImage& obrazok);
    // The colour of a pixel (of its top-left device pixel); 0 (black) outside the picture.
    TFarba Pixel(int x, int y) const;

    // A piece of the picture kept aside, to be put back pixel for pixel over whatever was drawn
    // there since (a move taken back).
    struct TVyrez {
        QPoint Kde;
        QImage Pixely;
    };
    TVyrez Vyrez(const QRect& oblast) const;
    void Vloz(const TVyrez& vyrez);

    // Repaints the showing control at once, limited to what changed since the last repaint.
    void Prekresli();
    // Both are told areas in pixels.
    std::function<void(const QRect&)> PriPrekresleni;
    // Told of every change, for a deferred repaint by the showing control.
    std::function<void(const QRect&)> PriZmene;

    // Device pixels; its device pixel ratio is Pomer.
    QImage Obraz;

  private:
    void Zmenene(const QRect& oblast);
    void ZmeneneZariadenie(const QRect& oblast);
    int PeroX = 0, PeroY = 0;
    QRect Zmena;
};

QColor NaQColor(TFarba farba);
TFarba ZQColor(const QColor& farba);

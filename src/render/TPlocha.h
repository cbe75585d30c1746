#pragma once
// The painter of the playing surface: cell geometry, the empty board (plain grid or a tiled
// background picture), the hand-drawn symbols and the strike-through of a five.

#include "base/Typy.h"

#include <QRect>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>

class TPlatno;

// Ends the program when a background picture cannot be loaded. The status is 1: the program could
// not go on, and a caller must not take that for a normal end. Tests replace it to see the call.
inline std::function<void(int)> UkonciProgram = [](int stav) { std::exit(stav); };

// The clock of the animation's step delays, and the sleep of the waiting thread until a deadline.
// Tests replace both to follow the deadlines without waiting; a measurement replaces the sleep to
// compare it with spinning.
namespace animacia {
using Hodiny = std::chrono::steady_clock;
extern std::function<Hodiny::time_point()> Teraz;
extern std::function<void(Hodiny::time_point)> SpiDo;
} // namespace animacia

class TPlocha {
  public:
    // Colours of X, of O and of the strike-through, and the surface to paint on.
    TPlocha(TFarba F1, TFarba F2, TFarba F3, TPlatno* I);

    // The column (row) containing a pixel column (row); a result outside 0..255 is a range error.
    uint8_t ZistiXP(int32_t X) const;
    uint8_t ZistiYP(int32_t Y) const;

    // Tiles background picture "pozadie<P>" over the board; a picture that cannot be had ends the
    // program after an error box.
    void VykresliPozadie(uint8_t P);
    // Plain white with a black grid on the cell borders.
    void VykresliMriezku();

    TFarba VratFarbu(bool Index) const { return Farby[Index]; }
    void NastavFarbu(bool Index, TFarba Value) { Farby[Index] = Value; }

    // The pixels a symbol drawn into cell (X, Y) can touch.
    QRect OblastSymbolu(uint8_t X, uint8_t Y) const;
    // X (Kto true) or O into cell (X, Y), as if by hand.
    void Kresli(uint8_t X, uint8_t Y, bool Kto);
    // The line through a five, from the centre of cell (X1, Y1) to the centre of cell (X2, Y2).
    void Preskrtni(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    // One random shift of a coordinate, 0 .. MieraKrivosti-1 (always 0 with the wobble off).
    uint8_t Krivost();
    // A line grown pixel step by pixel step, both coordinates stepping together, with a repaint
    // after every step; Prych adds a delay of 5..14 ms per step.
    void KresliCiaru(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool Prych);
    // A ring of round dots grown clockwise from its upper left, with a delay and a repaint per dot.
    void KresliKruznicu(int32_t X, int32_t Y, int32_t R);

    TPlatno* Image;
    PodlaStrany<TFarba> Farby;
    TFarba FarbaPresk;
    int32_t VelkostX = 0;
    int32_t VelkostY = 0;
    uint8_t VelkostStvorca = 0;
    uint8_t MieraKrivosti = 2;
    bool NastavenieKrivosti = true;
    bool NastavenieAnimacie = true;
    bool NastavenieFarebnosti = true;
    // Draws an animated symbol's strokes without the delays and the repaint after every step: the
    // same pixels at once, and the same values drawn from the generator (a replayed move).
    bool BezCakania = false;
};

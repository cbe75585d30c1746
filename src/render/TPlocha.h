#pragma once
// The painter of the playing surface: cell geometry, the empty board (plain grid or a tiled
// background picture), the hand-drawn symbols and the strike-through of a five.

#include "core/Typy.h"

#include <cstdint>

class TPlatno;

class TPlocha {
  public:
    // Colours of X, of O and of the strike-through, and the surface to paint on.
    TPlocha(TFarba F1, TFarba F2, TFarba F3, TPlatno* I);

    // The column (row) containing a pixel column (row); a result outside 0..255 is a range error.
    uint8_t ZistiXP(int32_t X) const;
    uint8_t ZistiYP(int32_t Y) const;

    void VykresliPozadie(uint8_t P);
    void VykresliMriezku();

    TFarba VratFarbu(bool Index) const { return Farby[Index]; }
    void NastavFarbu(bool Index, TFarba Value) { Farby[Index] = Value; }

    void Kresli(uint8_t X, uint8_t Y, bool Kto);
    void Preskrtni(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    uint8_t Krivost();
    void KresliCiaru(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool Prych);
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
};

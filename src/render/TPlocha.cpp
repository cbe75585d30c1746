#include "render/TPlocha.h"

#include "core/Nahoda.h"
#include "render/TPlatno.h"

TPlocha::TPlocha(TFarba F1, TFarba F2, TFarba F3, TPlatno* I) : Image(I), FarbaPresk(F3) {
    Farby[true] = F1;
    Farby[false] = F2;
}

uint8_t TPlocha::ZistiXP(int32_t X) const { return NaBajt(X / VelkostStvorca, "stlpec"); }
uint8_t TPlocha::ZistiYP(int32_t Y) const { return NaBajt(Y / VelkostStvorca, "riadok"); }

void TPlocha::VykresliMriezku() {
    Image->StetecStyl = TPlatno::StylStetca::Plny;
    Image->FillRect(0, 0, Image->Sirka(), Image->Vyska());
    Image->StetecStyl = TPlatno::StylStetca::Ziadny;
    Image->PeroFarba = 0;
    Image->PeroSirka = 1;
    const int S = VelkostStvorca;
    for (int i = 1; i <= VelkostX * S / S; ++i) {
        Image->MoveTo(i * S, 0);
        Image->LineTo(i * S, Image->Vyska());
    }
    for (int j = 1; j <= VelkostY * S / S; ++j) {
        Image->MoveTo(0, j * S);
        Image->LineTo(Image->Sirka(), j * S);
    }
}

// Drawing of pictures and symbols is not in place yet: these keep the interface the rules rely on.
void TPlocha::VykresliPozadie(uint8_t) { VykresliMriezku(); }
void TPlocha::Kresli(uint8_t, uint8_t, bool) {}
void TPlocha::Preskrtni(int32_t, int32_t, int32_t, int32_t) {}
uint8_t TPlocha::Krivost() { return NastavenieKrivosti ? static_cast<uint8_t>(nahoda::Random(MieraKrivosti)) : 0; }
void TPlocha::KresliCiaru(int32_t, int32_t, int32_t, int32_t, bool) {}
void TPlocha::KresliKruznicu(int32_t, int32_t, int32_t) {}

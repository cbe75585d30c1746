#include "widgets/TTlacidlo.h"

#include "render/Obrazky.h"
#include "widgets/TImage.h"

TTlacidlo::TTlacidlo(TImage* I, const std::string& Obr, const std::string& ObrH)
    : Image(I), Obrazok(obrazky::Nacitaj(Obr, I->Platno.Pomer)),
      ObrazokHover(obrazky::Nacitaj(ObrH, I->Platno.Pomer)) {
    Image->resize(Obrazok.deviceIndependentSize().toSize());
    Image->Zobraz(Obrazok);
}

void TTlacidlo::Hover() {
    if (UkazujeHover) return;
    UkazujeHover = true;
    Image->Zobraz(ObrazokHover);
}

void TTlacidlo::Left() {
    if (!UkazujeHover) return;
    UkazujeHover = false;
    Image->Zobraz(Obrazok);
}

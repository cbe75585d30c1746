#include "widgets/TTlacidlo.h"

#include "render/Obrazky.h"
#include "widgets/TImage.h"

TTlacidlo::TTlacidlo(TImage* I, const std::string& Obr, const std::string& ObrH)
    : Image(I), Obrazok(Obr), ObrazokHover(ObrH) {
    obrazky::Najdi(ObrazokHover); // an unknown name fails here, not at the first hover
    Image->resize(obrazky::Velkost(Obrazok));
    Image->ZobrazObrazok(Obrazok);
}

void TTlacidlo::Hover() {
    if (UkazujeHover) return;
    UkazujeHover = true;
    Image->ZobrazObrazok(ObrazokHover);
}

void TTlacidlo::Left() {
    if (!UkazujeHover) return;
    UkazujeHover = false;
    Image->ZobrazObrazok(Obrazok);
}

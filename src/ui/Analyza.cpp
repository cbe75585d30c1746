#include "ui/Analyza.h"

namespace analyza {
void PridajPolozky() {}
bool Zapnuta() { return false; }
void Prepni() {}
void Obnov() {}
void Prekrytia(std::vector<prekrytia::TPolozka>&) {}
std::string Verdikt(bool, const TVysledokHladania&) { return {}; }
std::optional<std::pair<bool, TVysledokHladania>> Vysledok() { return std::nullopt; }
void Zrus() {}
} // namespace analyza

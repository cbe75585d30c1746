#include "settings/CFGUnit.h"

// Not in place yet: loading keeps every value and saving writes nothing.
void NastavMiestaNastaveni(const TMiestaNastaveni&) {}
std::string NajdiHodnotuStr(const std::string&, const std::string&) { return {}; }
int32_t NajdiHodnotuInt(const std::string&, const std::string&) { return -2; }
void NacitajNastavenia(const std::string&) {}
bool UlozNastavenia(const std::string&) { return true; }

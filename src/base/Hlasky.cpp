#include "base/Hlasky.h"

#include <stdexcept>
#include <utility>

namespace hlasky {
namespace {
Odpovedac& Aktualny() {
    static Odpovedac odpovedac;
    return odpovedac;
}

std::function<void(bool)>& Sledovanie() {
    static std::function<void(bool)> sledovanie;
    return sledovanie;
}

bool Ukaz(Druh druh, const std::string& text) {
    if (!Aktualny()) throw std::logic_error("no message box responder installed for: " + text);
    struct TOtvorena {
        TOtvorena() {
            if (Sledovanie()) Sledovanie()(true);
        }
        ~TOtvorena() {
            if (Sledovanie()) Sledovanie()(false);
        }
    } otvorena;
    return Aktualny()(druh, text);
}
} // namespace

void NastavSledovanie(std::function<void(bool)> sledovanie) {
    Sledovanie() = std::move(sledovanie);
}

Odpovedac NastavOdpovedac(Odpovedac odpovedac) {
    return std::exchange(Aktualny(), std::move(odpovedac));
}

bool JeOtazka(Druh druh) {
    return druh == Druh::Otazka || druh == Druh::CudziaOtazka;
}

bool Otazka(const std::string& text) {
    return Ukaz(Druh::Otazka, text);
}
bool CudziaOtazka(const std::string& text) {
    return Ukaz(Druh::CudziaOtazka, text);
}
void Informacia(const std::string& text) {
    Ukaz(Druh::Informacia, text);
}
void Varovanie(const std::string& text) {
    Ukaz(Druh::Varovanie, text);
}
void Chyba(const std::string& text) {
    Ukaz(Druh::Chyba, text);
}

} // namespace hlasky

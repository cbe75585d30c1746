#include "ai/Rozbor.h"

#include <cstdlib>

namespace rozbor {
namespace {

// Below this a position counts as even: the value of about one open two.
constexpr int32_t VYROVNANE = 60;

std::string Tahov(int32_t n) {
    // Slovak counts: 1 ťah, 2 to 4 ťahy, 5 and more ťahov.
    const char* slovo = n == 1 ? " ťah" : (n >= 2 && n <= 4) ? " ťahy" : " ťahov";
    return std::to_string(n) + slovo;
}

} // namespace

TVerdikt Posud(bool Strana, const TVysledokHladania& v) {
    TVerdikt d;
    // Beyond ISTA_VYHRA a win is proven VYHRA - |Hodnota| plies from the five, the move to come the
    // first of them: the side to move makes its five on an odd ply, the other side on an even one.
    if (v.Hodnota > TMajster::ISTA_VYHRA) {
        d.Vitaz = Strana;
        d.Tahov = (TMajster::VYHRA - v.Hodnota + 1) / 2;
    } else if (v.Hodnota < -TMajster::ISTA_VYHRA) {
        d.Vitaz = !Strana;
        d.Tahov = (TMajster::VYHRA + v.Hodnota) / 2;
    }
    if (d.Vitaz && d.Tahov < 1) d.Tahov = 1;
    d.Hodnota = Strana ? v.Hodnota : -v.Hodnota;
    return d;
}

std::string Text(const TVerdikt& d) {
    if (d.Vitaz) return std::string(*d.Vitaz ? "X" : "O") + " vyhrá najneskôr za " + Tahov(d.Tahov);
    if (std::abs(d.Hodnota) < VYROVNANE) return "Vyrovnaná pozícia";
    // In tenths of a hundred points, as a reader of scores expects a small number.
    const int32_t desatiny = std::abs(d.Hodnota) / 10;
    return std::string("Lepšie stojí ") + (d.Hodnota > 0 ? "X" : "O") + " (+" + std::to_string(desatiny / 10) +
           "," + std::to_string(desatiny % 10) + ")";
}

} // namespace rozbor

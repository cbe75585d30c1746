#include "base/Dialogy.h"

#include <stdexcept>
#include <utility>

namespace dialogy {
namespace {
Vyberac& AktualnyVyberac() {
    static Vyberac vyberac;
    return vyberac;
}
TSchranka& AktualnaSchranka() {
    static TSchranka schranka;
    return schranka;
}
} // namespace

Vyberac NastavVyberac(Vyberac vyberac) {
    return std::exchange(AktualnyVyberac(), std::move(vyberac));
}

std::optional<std::string> VyberSubor(Druh druh, const std::string& Navrh) {
    if (!AktualnyVyberac()) throw std::logic_error("no file chooser installed");
    return AktualnyVyberac()(druh, Navrh);
}

TSchranka NastavSchranku(TSchranka schranka) {
    return std::exchange(AktualnaSchranka(), std::move(schranka));
}

std::optional<std::string> CitajSchranku() {
    if (!AktualnaSchranka().Citaj) throw std::logic_error("no clipboard installed");
    return AktualnaSchranka().Citaj();
}

void VlozDoSchranky(const std::string& text) {
    if (!AktualnaSchranka().Vloz) throw std::logic_error("no clipboard installed");
    AktualnaSchranka().Vloz(text);
}

} // namespace dialogy

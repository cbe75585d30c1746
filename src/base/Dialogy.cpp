#include "base/Dialogy.h"

#include <stdexcept>
#include <utility>

namespace dialogy {
namespace {
Vyberac& AktualnyVyberac() {
    static Vyberac vyberac;
    return vyberac;
}
} // namespace

Vyberac NastavVyberac(Vyberac vyberac) {
    return std::exchange(AktualnyVyberac(), std::move(vyberac));
}

std::optional<std::string> VyberSubor(Druh druh, const std::string& Navrh) {
    if (!AktualnyVyberac()) throw std::logic_error("no file chooser installed");
    return AktualnyVyberac()(druh, Navrh);
}

} // namespace dialogy

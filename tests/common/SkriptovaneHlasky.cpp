#include "SkriptovaneHlasky.h"

#include <algorithm>
#include <gtest/gtest.h>

SkriptovaneHlasky::SkriptovaneHlasky() {
    Predosly = hlasky::NastavOdpovedac([this](hlasky::Druh druh, const std::string& text) {
        Zaznamy.push_back({druh, text});
        if (KymJeOtvorena) KymJeOtvorena(Zaznamy.back());
        if (!hlasky::JeOtazka(druh)) return true;
        if (Odpovede.empty()) {
            ADD_FAILURE() << "unexpected question: " << text;
            return false;
        }
        const bool odpoved = Odpovede.front();
        Odpovede.pop_front();
        return odpoved;
    });
}

SkriptovaneHlasky::~SkriptovaneHlasky() { hlasky::NastavOdpovedac(std::move(Predosly)); }

std::vector<std::string> SkriptovaneHlasky::Texty() const {
    std::vector<std::string> texty;
    for (const auto& z : Zaznamy) texty.push_back(z.Text);
    return texty;
}

bool SkriptovaneHlasky::BolaText(const std::string& text) const {
    return std::any_of(Zaznamy.begin(), Zaznamy.end(), [&](const Zaznam& z) { return z.Text == text; });
}

#include "SkriptovaneDialogy.h"

#include <gtest/gtest.h>

SkriptovaneDialogy::SkriptovaneDialogy() {
    PredoslyVyberac = dialogy::NastavVyberac([this](dialogy::Druh druh, const std::string& navrh) {
        Dialogy.push_back({druh, navrh});
        if (Odpovede.empty()) {
            ADD_FAILURE() << "unexpected file dialog offering " << navrh;
            return std::optional<std::string>();
        }
        std::optional<std::string> odpoved = std::move(Odpovede.front());
        Odpovede.pop_front();
        return odpoved;
    });
    PredoslaSchranka = dialogy::NastavSchranku(
        {[this] { return Schranka; }, [this](const std::string& text) { Schranka = text; }});
}

SkriptovaneDialogy::~SkriptovaneDialogy() {
    dialogy::NastavVyberac(std::move(PredoslyVyberac));
    dialogy::NastavSchranku(std::move(PredoslaSchranka));
}

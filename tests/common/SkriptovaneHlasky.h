#pragma once
// A scripted stand-in for the message boxes: records every box and gives the answers a test chose.

#include "base/Hlasky.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class SkriptovaneHlasky {
  public:
    struct Zaznam {
        hlasky::Druh Druh;
        std::string Text;
        bool operator==(const Zaznam&) const = default;
    };

    SkriptovaneHlasky();
    ~SkriptovaneHlasky();
    SkriptovaneHlasky(const SkriptovaneHlasky&) = delete;
    SkriptovaneHlasky& operator=(const SkriptovaneHlasky&) = delete;

    // Queues the answer to the next question (true = Yes).
    void Odpovedz(bool ano) { Odpovede.push_back(ano); }
    // Called while a box is "open", before it answers: lets a test run what happens meanwhile, by
    // running the event loop as a modal box does (timers and receive steps behind the box).
    std::function<void(const Zaznam&)> KymJeOtvorena;

    std::vector<Zaznam> Zaznamy;
    std::vector<std::string> Texty() const;
    bool BolaText(const std::string& text) const;
    size_t NezodpovedaneOtazky() const { return Odpovede.size(); }

  private:
    std::deque<bool> Odpovede;
    hlasky::Odpovedac Predosly;
};

#pragma once
// A scripted stand-in for the message boxes and the file dialogs: records every box and dialog and
// gives the answers a test chose.

#include "base/Dialogy.h"
#include "base/Hlasky.h"

#include <deque>
#include <functional>
#include <optional>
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
    // Queues the file the next file dialog picks; none cancels it.
    void VyberSubor(std::optional<std::string> cesta) { Subory.push_back(std::move(cesta)); }
    // Called while a box is "open", before it answers: lets a test run what happens meanwhile, by
    // running the event loop as a modal box does (timers and receive steps behind the box).
    std::function<void(const Zaznam&)> KymJeOtvorena;

    std::vector<Zaznam> Zaznamy;
    std::vector<std::string> Texty() const;
    bool BolaText(const std::string& text) const;
    size_t NezodpovedaneOtazky() const { return Odpovede.size(); }
    // The file each dialog opened so far offered.
    std::vector<std::string> Dialogy;
    size_t NevybraneSubory() const { return Subory.size(); }

  private:
    std::deque<bool> Odpovede;
    std::deque<std::optional<std::string>> Subory;
    hlasky::Odpovedac Predosly;
    dialogy::Vyberac PredoslyVyberac;
};

#pragma once
// A scripted stand-in for the file dialogs and the clipboard: records every dialog with the name it
// offered, gives the names a test chose, and keeps the clipboard's text in a field.

#include "base/Dialogy.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class SkriptovaneDialogy {
  public:
    struct Dialog {
        dialogy::Druh Druh;
        std::string Navrh;
    };

    SkriptovaneDialogy();
    ~SkriptovaneDialogy();
    SkriptovaneDialogy(const SkriptovaneDialogy&) = delete;
    SkriptovaneDialogy& operator=(const SkriptovaneDialogy&) = delete;

    // Queues what the next file dialog gives: a name, or none as when it is cancelled.
    void Vyber(std::optional<std::string> cesta) { Odpovede.push_back(std::move(cesta)); }
    size_t NezodpovedaneDialogy() const { return Odpovede.size(); }

    std::vector<Dialog> Dialogy;
    // What the clipboard holds; none when it holds no text.
    std::optional<std::string> Schranka;

  private:
    std::deque<std::optional<std::string>> Odpovede;
    dialogy::Vyberac PredoslyVyberac;
    dialogy::TSchranka PredoslaSchranka;
};

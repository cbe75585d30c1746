#pragma once
// The file dialogs and the clipboard, as message boxes go through Hlasky.h: the windows install the
// real ones, tests install scripted ones and drive saving, opening, copying and pasting without them.

#include <functional>
#include <optional>
#include <string>

namespace dialogy {

// What the file is chosen for: a game to save or to open, a program the game is to run (the
// computer's opponent).
enum class Druh { Ulozit, Otvorit, Program };

// Asks for a file: the path chosen, none when the dialog was cancelled. `Navrh` is the name offered
// (for a program, the one chosen before, whose folder is where the dialog opens).
using Vyberac = std::function<std::optional<std::string>(Druh, const std::string& Navrh)>;
// Installs the chooser and returns the previous one.
Vyberac NastavVyberac(Vyberac vyberac);
std::optional<std::string> VyberSubor(Druh druh, const std::string& Navrh);

// The clipboard's text: what it holds (none when it holds no text), and putting a text into it.
struct TSchranka {
    std::function<std::optional<std::string>()> Citaj;
    std::function<void(const std::string&)> Vloz;
};
TSchranka NastavSchranku(TSchranka schranka);
std::optional<std::string> CitajSchranku();
void VlozDoSchranky(const std::string& text);

} // namespace dialogy

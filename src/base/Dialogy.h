#pragma once
// The file dialogs, as message boxes go through Hlasky.h: the windows install the real one, tests
// install a scripted one and pick a file without a dialog.

#include <functional>
#include <optional>
#include <string>

namespace dialogy {

// What the file is chosen for: a program the game is to run (the computer's opponent).
enum class Druh { Program };

// Asks for a file: the path chosen, none when the dialog was cancelled. `Navrh` is the file offered
// (its folder is where the dialog opens); empty when there is none.
using Vyberac = std::function<std::optional<std::string>(Druh, const std::string& Navrh)>;
// Installs the chooser and returns the previous one.
Vyberac NastavVyberac(Vyberac vyberac);
std::optional<std::string> VyberSubor(Druh druh, const std::string& Navrh);

} // namespace dialogy

#pragma once
// Every question and notice the user sees passes through here. The windows install a responder that
// shows real modal boxes captioned with the program's title; tests install a scripted one.

#include <functional>
#include <string>

namespace hlasky {

// A question has the buttons Yes and No; a notice (information, warning, error) one OK button.
enum class Druh { Otazka, CudziaOtazka, Informacia, Varovanie, Chyba };
bool JeOtazka(Druh druh);

// Shows one box and returns the answer: true for Yes; notices return true.
using Odpovedac = std::function<bool(Druh, const std::string& text)>;

// Installs the responder and returns the previous one.
Odpovedac NastavOdpovedac(Odpovedac odpovedac);

// Told when a box opens (true) and when it has been answered (false): the game's clocks stop meanwhile.
void NastavSledovanie(std::function<void(bool otvorena)> sledovanie);

// A confirmation with Yes and No; only Yes goes on. Yes is its default button.
bool Otazka(const std::string& text);
// The same for a request made on someone else's behalf (the peer's): No is its default button, so that
// Enter or Space pressed for something else, while it opened, does not accept it.
bool CudziaOtazka(const std::string& text);
void Informacia(const std::string& text);
void Varovanie(const std::string& text);
void Chyba(const std::string& text);

} // namespace hlasky

#pragma once
// Every question and notice the user sees passes through here. The windows install a responder that
// shows real modal boxes captioned with the program's title; tests install a scripted one.

#include <functional>
#include <string>

namespace hlasky {

enum class Druh { Otazka, Informacia, Varovanie, Chyba };

// Shows one box and returns the answer: true for Yes; notices (one OK button) return true.
using Odpovedac = std::function<bool(Druh, const std::string& text)>;

// Installs the responder and returns the previous one.
Odpovedac NastavOdpovedac(Odpovedac odpovedac);

// A confirmation with Yes and No; only Yes goes on.
bool Otazka(const std::string& text);
void Informacia(const std::string& text);
void Varovanie(const std::string& text);
void Chyba(const std::string& text);

} // namespace hlasky

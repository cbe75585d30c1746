#pragma once
// The players' clocks of a board: a time for each side and a few seconds added after each of its
// moves. Nothing here reads a clock: every call is given the time of now, so the time that passed
// is counted exactly and a test drives it. Time runs only for the side to move, and only while the
// clocks run (a box open over the board, or a replay shown in its place, stops them).

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace hodiny {

using TCas = std::chrono::steady_clock::time_point;
using TTrvanie = std::chrono::steady_clock::duration;

// A time control of the board's context menu: minutes per board for each side, seconds added per move.
struct TKontrola {
    const char* Kluc; // in the extras' file
    int Minut;        // 0: no clock
    int Pridavok;     // seconds
};
// None first; then each time without and with seconds added.
std::span<const TKontrola> Kontroly();
// The control of that key; none for a key that is no control.
const TKontrola* Kontrola(const std::string& Kluc);
// As the menu and the label beside the score show it: "5 min", "5 min + 3 s".
std::string Popis(const TKontrola& Kontrola);

class THodiny {
  public:
    // A board begins under Kontrola with Strana to move; the clocks stand until Spusti.
    void Zacni(const TKontrola& Kontrola, bool Strana);
    bool Aktivne() const { return Minut > 0; }

    // Both clocks stop, or run again from Teraz (the side to move's clock).
    void Zastav(TCas Teraz);
    void Spusti(TCas Teraz);
    bool Bezia() const { return Bezi; }

    // Strana has moved at Teraz: its time is charged, the seconds added, the other side's clock runs.
    void Tah(bool Strana, TCas Teraz);
    // A move of Strana's taken back: it is to move again; the time spent stays spent, the seconds
    // its move earned go.
    void Vrat(bool Strana, TCas Teraz);

    // The time left to a side at Teraz, never below zero.
    TTrvanie Zostava(bool Strana, TCas Teraz) const;
    // The side to move ran out of time by Teraz.
    std::optional<bool> Vyprsal(TCas Teraz) const;
    bool NaTahu() const { return Strana; }
    // The seconds added after a move.
    TTrvanie Pridavok() const { return std::chrono::seconds(Sekund); }
    TTrvanie NaPlochu() const { return std::chrono::minutes(Minut); }

  private:
    int Minut = 0;
    int Sekund = 0;
    bool Strana = true;
    bool Bezi = false;
    TCas Od{}; // since when the side to move's clock runs
    // Left when its clock last stopped; [1] is X.
    TTrvanie Zostatok[2]{};
};

// "4:59.8": minutes, seconds and tenths, rounded up, so that "0:00.0" shows only a clock that is out.
std::string Zapis(TTrvanie Zostava);

// Majster's time for a move from the time left on its clock: at most Najviac, a small part of what
// is left plus most of the seconds added, so that it never runs out, at least a few milliseconds.
std::chrono::milliseconds CasNaTah(TTrvanie Zostava, TTrvanie Pridavok, std::chrono::milliseconds Najviac);

} // namespace hodiny

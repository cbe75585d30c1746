#pragma once
// The computer's side of a game against the computer: the level the player chose in the board's
// context menu ("Súper"), the opponent object of that level for one game, and the road of its moves.
// "Bežný" is the pattern scorer `AI`, fed move by move and answering at once, exactly as it always
// has; the other levels are given a copy of the board and think on the thinking thread, and their
// answer is played when it comes back, unless the board it was asked about has changed since.

#include "ai/Majster.h"
#include "ai/Pozicia.h"
#include "base/Typy.h"
#include "core/HraUnit.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace super {

// How long and how far the computer thinks. Tests give the searches a node budget, which makes them
// deterministic, and may stand in for the search itself to hold it as long as they need.
struct TNastavenia {
    // Majster's time for a move, and the hint's.
    std::chrono::milliseconds CasMajstra{900};
    std::chrono::milliseconds CasRady{400};
    // A node budget for every search (0: none, the time decides).
    uint64_t MaxUzlov = 0;
    // The beginner's seed; none: the clock's.
    std::optional<uint64_t> Zarodok;
    // Another program: its time for a move (INFO timeout_turn), how long past it an answer is still
    // awaited, and the time for the answer to a command.
    std::chrono::milliseconds CasProgramu{2000};
    std::chrono::milliseconds RezervaProgramu{1000};
    std::chrono::milliseconds CasPrikazuProgramu{5000};
    // When set, Majster's search and the hint's run this instead of the engine.
    std::function<TVysledokHladania(const TPozicia&, bool Strana, const TLimitHladania&,
                                    const std::atomic<bool>*)>
        Hladanie;
};
extern TNastavenia Nastavenia;

// One of Majster's searches under the settings as they are when it is made (on the interface
// thread), given the time it must answer by. Majster's moves and the hint use it.
using THladanie = std::function<TVysledokHladania(TMajster&, const TPozicia&, bool Strana,
                                                  std::chrono::steady_clock::time_point Koniec,
                                                  const std::atomic<bool>& Zrus, pravidla::TPravidlo Pravidlo)>;
THladanie Hladanie();

// The hint's search has a table of its own, made afresh for every hint, so a hint depends only on
// the position (and, for a node budget, is the same as a fresh engine's answer).
inline constexpr size_t BAJTY_RADY = size_t{4} << 20;

// The "Súper" submenu and its shortcuts; once, when the main window's context menu exists.
void PridajPolozky();

// A game against the computer begins: the opponent of the chosen level is made (another program is
// started; when it cannot play, the game ends with a message).
void ZacniHru();
// The game ends: a search is cancelled and the opponent goes, with its tables or its program.
void SkonciHru();
// True while a game against the computer has its opponent.
bool Existuje();
// The computer is to move on the board as it stands, after the person's move TahHraca (none: it
// opens a fresh board). Bežný answers at once; another level thinks, and its move is played when it
// comes. Either way the move goes through OdpovedPocitaca (the game's flow).
void Odpovedz(std::optional<POINT> TahHraca);
// True while the computer thinks (or another program starts): clicks on the board play nothing.
bool Premysla();
// The board was rubbed out: a search of it is cancelled and the opponent forgets its stones.
void VygumujPlochu();
// A take-back is about to change the board: a search of it is cancelled, its answer never played.
void ZrusPremyslanie();
// The person's move (with the computer's answer, if it came) was taken back from the board.
void VratTah();
// Gives the opponent the moves now on the board, in the order played: a board that was laid out in
// another way than by the game's own moves (a replayed game) goes on against the computer from here.
void DajTahy(std::span<const THra::TTah> Tahy);

// The board as a position for a search: stones and blocked cells (of the game's board, or another).
TPozicia Snimka();
TPozicia Snimka(const THra& Hra);

// The level chosen, as the label beside the score names it: another program by its file's name.
std::string NazovUrovne();

// How many opponents that think (with their tables, or their program) exist now; tests see them go.
int PocetMozgov();

// Cancels every search and lets the thinking thread go: the main window closes. Nothing is left
// running, no program either.
void Ukonci();

} // namespace super

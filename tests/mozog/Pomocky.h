#pragma once
// What the engine protocol's tests share: the programs under test, a conversation with one of them
// through pipes, and what is left of the processes it started.

#include "ai/Pozicia.h"
#include "mozog/Proces.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

// Waits for what must come: long enough for a loaded machine under a sanitizer, and still bounded.
inline constexpr std::chrono::seconds DLHO{30};

// A program under test, on pipes, line by line.
class TRozhovor {
  public:
    explicit TRozhovor(const std::string& Cesta, const std::vector<std::string>& Argumenty = {});
    // Writes the lines, each with CR LF as a manager ends them.
    void Posli(const std::vector<std::string>& Riadky);
    void PosliBajty(const std::string& Bajty);
    // The next line, or "<koniec>" once the program closed its output, or "<nic>" after DLHO.
    std::string Citaj();
    // The next line that is no MESSAGE or DEBUG, as a manager reads an answer.
    std::string CitajOdpoved();
    TProces& Proces() { return FProces; }

  private:
    TProces FProces;
};

// The processes in group Skupina that still run (a zombie no longer runs), from /proc.
std::vector<pid_t> ZiveVSkupine(pid_t Skupina);
// Waits up to DLHO until nothing in group Skupina runs; true if so.
bool SkupinaSkoncila(pid_t Skupina);
// The processes that still run with Argument among their arguments (a zombie has none), from /proc:
// what a program started with a unique argument left, wherever it went (another group or session).
std::vector<pid_t> ZiveSArgumentom(const std::string& Argument);
// True when this process has no child at all, running or zombie.
bool ZiadneDieta();

// Whether Kto has five or more in a row in P.
bool MaPaticu(const TPozicia& P, TObsah Kto);

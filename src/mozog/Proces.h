#pragma once
// A program of the player's choice, run as a child on two pipes: its standard input and output are
// ours, its standard error stays the game's. It runs in a process group of its own, so whatever it
// starts in turn is ended with it.

#include "mozog/Riadky.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// How a child ended: its exit status, or the signal that killed it.
struct TKoniecProcesu {
    int KodKonca = -1; // -1 when killed by a signal
    int Signal = 0;    // 0 when it exited
    std::string Popis() const;
};

class TProces {
  public:
    TProces() = default;
    ~TProces() { Ukonci(false); }
    TProces(const TProces&) = delete;
    TProces& operator=(const TProces&) = delete;

    // Starts the program at Cesta exactly (no shell, no search of PATH) with Argumenty after its
    // own name. 0, or the system's error number when it could not be started.
    int Spusti(const std::string& Cesta, const std::vector<std::string>& Argumenty);
    bool Bezi() const { return FPid > 0; }
    pid_t Pid() const { return FPid; }

    TStav Zapis(std::string_view Text, const TCakanie& Cakanie);
    TStav CitajRiadok(std::string& Riadok, const TCakanie& Cakanie);
    bool PrilisDlhy() const { return FCitac && FCitac->PrilisDlhy(); }
    // The end of its input, as when the game goes away.
    void ZatvorVstup();

    // How it ended, waiting up to Cakaj for it to end; none while it runs. It stays a zombie until
    // Ukonci, so its process group cannot be taken by another program meanwhile.
    std::optional<TKoniecProcesu> Skoncil(std::chrono::milliseconds Cakaj);
    // A signal to its whole process group now, without waiting.
    void Signal(int Cislo) const;
    // Ends it and everything in its group and reaps it. Zdvorilo: it has had END; its input is
    // closed and it gets a moment to leave by itself. Then SIGTERM, a moment, and SIGKILL: at most
    // about one second in all.
    void Ukonci(bool Zdvorilo);

  private:
    pid_t FPid = -1;
    int FVstup = -1;  // our end of its standard input
    int FVystup = -1; // our end of its standard output
    std::optional<TCitacRiadkov> FCitac;
    std::optional<TKoniecProcesu> FKoniec;
};

// How long a child is given to leave after END, and again after SIGTERM.
inline constexpr std::chrono::milliseconds ZHOVIEVAVOST{400};

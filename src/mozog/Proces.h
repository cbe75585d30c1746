#pragma once
// A program of the player's choice, run on two pipes: its standard input and output are ours, its
// standard error stays the game's. It runs in a process group of its own, under a small warden
// process of ours that is the subreaper of everything the program starts: whatever has the warden as
// an ancestor (the program, its children, a child that left the group or the session, an orphan of
// theirs) is ended with it, and also when the game itself dies, since the warden ends it all once the
// game's end of its control pipe closes.

#include "mozog/Riadky.h"

#include <chrono>
#include <cstdint>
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

// One report of the warden's on its pipe (internal to TProces).
struct THlasenieStrazcu {
    int32_t Druh = 0; // 1: the program's start, 2: its end
    int32_t A = 0;    // start: the program's pid, -1 when it could not be started; end: its exit code
    int32_t B = 0;    // start: the system's error number; end: the signal that killed it, 0 if none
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
    bool Bezi() const { return FStrazca > 0; }
    pid_t Pid() const { return FPid; }

    TStav Zapis(std::string_view Text, const TCakanie& Cakanie);
    TStav CitajRiadok(std::string& Riadok, const TCakanie& Cakanie);
    bool PrilisDlhy() const { return FCitac && FCitac->PrilisDlhy(); }
    // The end of its input, as when the game goes away.
    void ZatvorVstup();

    // How it ended, waiting up to Cakaj for it to end; none while it runs. It stays a zombie until
    // Ukonci, so its pid and its process group cannot be taken by another program meanwhile.
    std::optional<TKoniecProcesu> Skoncil(std::chrono::milliseconds Cakaj);
    // A signal to it and to its process group now, without waiting.
    void Signal(int Cislo) const;
    // Ends it and everything it started, and reaps it. Zdvorilo: it has had END; its input is
    // closed and it gets a moment to leave by itself. Then SIGTERM to all of it, a moment, and
    // SIGKILL to all of it: under a second for any program, and bounded at about three even when
    // the warden itself would not end.
    void Ukonci(bool Zdvorilo);

  private:
    // The warden's next report, waiting until Koniec; false when none came (it has gone, or the time).
    bool CitajHlasenie(THlasenieStrazcu& H, THodiny::time_point Koniec);

    pid_t FPid = -1;     // the program
    pid_t FStrazca = -1; // the warden, our child
    int FVstup = -1;     // our end of its standard input
    int FVystup = -1;    // our end of its standard output
    int FRiadenie = -1;  // the warden's control: closing it ends everything
    int FHlasenia = -1;  // the warden's reports
    std::optional<TCitacRiadkov> FCitac;
    std::optional<TKoniecProcesu> FKoniec;
};

// How long a child is given to leave after END, and again after SIGTERM.
inline constexpr std::chrono::milliseconds ZHOVIEVAVOST{400};

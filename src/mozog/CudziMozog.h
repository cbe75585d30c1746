#pragma once
// Another brain program as the opponent: the game's side of the engine protocol.
//
//   TCudziMozog mozog(cesta);                           // nothing runs yet
//   auto v = mozog.Spusti(30, 23, &zrus);               // starts it: START or RECTSTART, then INFO
//   auto v = mozog.Tahni(pozicia, TObsah::Kruzok, &zrus); // its move for the board as it is now
//   mozog.Ukonci();                                     // or the destructor: END, SIGTERM, SIGKILL
//
// Every call blocks with a deadline (the time for a move and a grace, or the time for a command),
// and returns Zrusene within 100 ms once *zrus becomes true; so it suits a thinking thread. One
// thread at a time may use an object. Tahni follows the board, whatever happened to it: one new
// stone of the player's is TURN, a take-back TAKEBACK, a new board RESTART, anything else
// RESTART and BOARD; it starts the program when it does not run. A result other than Ziadna and
// Zrusene has already ended the program, and reaped it; so has the destructor. A cancelled call
// leaves the program stopping, and the next call starts it afresh.

#include "ai/Pozicia.h"
#include "base/Typy.h"
#include "mozog/Prikazy.h"
#include "mozog/Proces.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TChybaMozgu : uint8_t {
    Ziadna,         // Tahni: Tah is a legal move; Spusti: the program is ready
    Zrusene,        // the caller cancelled
    NedaSaSpustit,  // the program could not be started (Podrobnosti: the system's reason)
    OdmietolRozmer, // it refused the board's size (Podrobnosti: what it said)
    Spadol,         // it ended or closed its output (Koniec: its exit status or signal, if known)
    Neodpovedal,    // no answer within the time allowed and the grace
    Nezmysel,       // a line that answers nothing asked (Podrobnosti: the line), ERROR or UNKNOWN to a move
    NeplatnyTah,    // its move is off the board, on a cell that is not empty, or after PLAY not the cell it
                    // was told (Tah: that move)
};

struct TVysledokMozgu {
    TChybaMozgu Chyba = TChybaMozgu::Ziadna;
    std::optional<POINT> Tah;
    std::string Podrobnosti;
    std::optional<TKoniecProcesu> Koniec;
};

struct TNastaveniaMozgu {
    std::chrono::milliseconds CasNaTah{5000};    // INFO timeout_turn
    std::chrono::milliseconds Rezerva{1000};     // past CasNaTah before it counts as hung
    std::chrono::milliseconds CasNaPrikaz{5000}; // for the answer to START, RESTART or TAKEBACK
    bool HraPokracuje = false;                   // play goes on after a five, its cells blocked (INFO rule 2)
    std::chrono::milliseconds CasZapasu{0};      // INFO timeout_match: the program's time for a board, 0 none
    pravidla::TPravidlo Pravidlo = pravidla::TPravidlo::Volne; // INFO rule 1 (exactly five) or 4 (renju)
    uint64_t Pamat = uint64_t{256} << 20;        // INFO max_memory
};

class TCudziMozog {
  public:
    // Cesta is run as it is; Argumenty are for tests, a player's choice has none.
    explicit TCudziMozog(std::string Cesta, TNastaveniaMozgu Nastavenia = {},
                         std::vector<std::string> Argumenty = {});
    ~TCudziMozog() { Ukonci(); }
    TCudziMozog(const TCudziMozog&) = delete;
    TCudziMozog& operator=(const TCudziMozog&) = delete;

    // (Re)starts the program on an empty board of VelX x VelY.
    TVysledokMozgu Spusti(uint8_t VelX, uint8_t VelY, const std::atomic<bool>* Zrus = nullptr);
    // Its move in Plocha, where it plays Jeho (Krizik or Kruzok) and is to move; on a clock, Zostava
    // is its time left (INFO time_left).
    TVysledokMozgu Tahni(const TPozicia& Plocha, TObsah Jeho, const std::atomic<bool>* Zrus = nullptr,
                         std::optional<std::chrono::milliseconds> Zostava = std::nullopt);
    // END, then what TProces::Ukonci does; nothing when the program does not run.
    void Ukonci();

    // Its last MESSAGE, which the protocol means for the player (at most MAX_TEXT_ODPOVEDE bytes).
    const std::string& Sprava() const { return FSprava; }
    // The running program's process id, -1 when none (tests look for what is left of it).
    pid_t Pid() const { return FProces.Pid(); }

  private:
    // Ends the program and reports why.
    TVysledokMozgu Zlyhanie(TChybaMozgu Chyba, std::string Podrobnosti, std::optional<POINT> Tah = {});
    TVysledokMozgu Prerusene(TStav Stav);
    // Sends Riadky and waits up to Cas for the line that answers the last of them, skipping MESSAGE,
    // DEBUG and lines over the bound; that line is then in FRiadok and Odpoved. A result only when
    // that failed.
    std::optional<TVysledokMozgu> Posli(const std::vector<std::string>& Riadky, THodiny::duration Cas,
                                        const std::atomic<bool>* Zrus, TOdpoved& Odpoved);
    // An optional command (RESTART, TAKEBACK): Ok tells whether the program took it.
    std::optional<TVysledokMozgu> PosliVolitelny(const std::string& Riadok, const std::atomic<bool>* Zrus,
                                                 bool& Ok);
    // An empty board for the program: RESTART, or the program started again if it has none.
    std::optional<TVysledokMozgu> Vycisti(const std::atomic<bool>* Zrus);
    // TURN for one new stone of the player's, after TAKEBACK for stones taken back; false when the
    // change is no such thing or the program does not take TAKEBACK.
    std::optional<TVysledokMozgu> Nadvaz(const TPozicia& Plocha, TObsah Jeho, const std::atomic<bool>* Zrus,
                                         std::vector<std::string>& Ziadost, std::optional<POINT>& Novy);

    std::string FCesta;
    TNastaveniaMozgu FNastavenia;
    std::vector<std::string> FArgumenty;
    TProces FProces;
    // What the program believes the board is, in the game's symbols, and the order it learnt the
    // stones in; valid while FPripraveny.
    bool FPripraveny = false;
    TPozicia FZnama;
    TObsah FJeho = TObsah::Krizik;
    std::vector<POINT> FPoradie;
    std::string FSprava;
    std::string FRiadok; // the answer last read, as it came (bounded)
};

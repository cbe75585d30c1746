#pragma once
// Lines of the engine protocol over a pipe, both ways. Whatever arrives is outside input: a line is
// bounded, and every wait has a deadline and a cancel flag.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using THodiny = std::chrono::steady_clock;

// Longer lines are cut here (the protocol lets a reader cut very long lines). A BOARD line or a
// command needs a few dozen bytes; a brain's MESSAGE may be a sentence or two.
inline constexpr std::size_t MAX_RIADOK = 4096;

// Cuts bytes into lines. A line ends at CR, LF or CR LF; empty lines are skipped. A line that grows
// past the bound is handed out cut, once, and the rest of it up to its end is dropped, so the
// buffer never holds more than the bound and one chunk.
class TDelicRiadkov {
  public:
    explicit TDelicRiadkov(std::size_t MaxDlzka = MAX_RIADOK) : FMaxDlzka(MaxDlzka) {}
    void Pridaj(std::string_view Bajty) { FBuffer.append(Bajty); }
    // The next whole line, false when none is complete yet. Prilis dlhy is set for a cut line.
    bool Dalsi(std::string& Riadok, bool& PrilisDlhy);
    // At the end of the stream: what is left without a line end, if anything.
    bool Zvysok(std::string& Riadok, bool& PrilisDlhy);

  private:
    std::size_t FMaxDlzka;
    std::string FBuffer;
    bool FZahadzuj = false; // inside a cut line, dropping up to its end
};

// How long a blocking call may wait: until Koniec, or until *Zrus becomes true (looked at at least
// every 20 ms, so a cancel takes effect well within 100 ms).
struct TCakanie {
    THodiny::time_point Koniec = THodiny::time_point::max();
    const std::atomic<bool>* Zrus = nullptr;
};

// How a wait ended. Koniec: the other side closed its end of the pipe.
enum class TStav : uint8_t { Hotovo, Koniec, Vyprsal, Zrusene, Chyba };

// Reads lines from a descriptor it does not own.
class TCitacRiadkov {
  public:
    explicit TCitacRiadkov(int Fd, std::size_t MaxDlzka = MAX_RIADOK) : FFd(Fd), FDelic(MaxDlzka) {}
    // The next non-empty line without its end. Koniec: the writer closed (a last line without an
    // end is still handed out first).
    TStav Citaj(std::string& Riadok, const TCakanie& Cakanie = {});
    // Whether the line last read was cut at the bound.
    bool PrilisDlhy() const { return FPrilisDlhy; }

  private:
    int FFd;
    TDelicRiadkov FDelic;
    bool FPrilisDlhy = false;
    bool FKoniec = false;
};

// Waits until Fd is ready for Udalosti (poll's events): Hotovo when ready, or why not. Past the
// deadline it is Vyprsal even when Fd is ready, so a reader or writer that loops over it ends by
// the deadline however much the other side sends.
TStav CakajNa(int Fd, short Udalosti, const TCakanie& Cakanie);

// Writes all of Text to Fd (which may be non-blocking). A reader that has gone away gives Koniec,
// never SIGPIPE; one that takes nothing until the deadline gives Vyprsal.
TStav ZapisVsetko(int Fd, std::string_view Text, const TCakanie& Cakanie = {});

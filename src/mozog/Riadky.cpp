#include "mozog/Riadky.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

bool TDelicRiadkov::Dalsi(std::string& Riadok, bool& PrilisDlhy) {
    for (;;) {
        const std::size_t koniec = FBuffer.find_first_of("\r\n");
        if (FZahadzuj) {
            if (koniec == std::string::npos) {
                FBuffer.clear();
                return false;
            }
            FBuffer.erase(0, koniec + 1);
            FZahadzuj = false;
            continue;
        }
        if (koniec == std::string::npos || koniec > FMaxDlzka) {
            if (FBuffer.size() <= FMaxDlzka) return false;
            Riadok.assign(FBuffer, 0, FMaxDlzka);
            FBuffer.erase(0, FMaxDlzka);
            FZahadzuj = true;
            PrilisDlhy = true;
            return true;
        }
        Riadok.assign(FBuffer, 0, koniec);
        FBuffer.erase(0, koniec + 1);
        if (Riadok.empty()) continue; // the LF of a CR LF, or a blank line
        PrilisDlhy = false;
        return true;
    }
}

bool TDelicRiadkov::Zvysok(std::string& Riadok, bool& PrilisDlhy) {
    if (Dalsi(Riadok, PrilisDlhy)) return true;
    if (FZahadzuj || FBuffer.empty()) return false;
    Riadok.swap(FBuffer);
    FBuffer.clear();
    PrilisDlhy = false;
    return true;
}

namespace {

// A poll() slice: until the deadline, but short enough to look at the cancel flag in time.
int Usek(const TCakanie& Cakanie) {
    constexpr auto KROK = std::chrono::milliseconds(20);
    if (Cakanie.Koniec == THodiny::time_point::max())
        return Cakanie.Zrus ? static_cast<int>(KROK.count()) : -1;
    const auto zostava = std::chrono::ceil<std::chrono::milliseconds>(Cakanie.Koniec - THodiny::now());
    auto ms = std::max(zostava, std::chrono::milliseconds(0));
    if (Cakanie.Zrus) ms = std::min(ms, KROK);
    return static_cast<int>(std::min<long long>(ms.count(), 1000 * 1000));
}

} // namespace

TStav CakajNa(int Fd, short Udalosti, const TCakanie& Cakanie) {
    for (;;) {
        if (Cakanie.Zrus && Cakanie.Zrus->load()) return TStav::Zrusene;
        // Before every poll, not only when one times out: a writer that never stops (a flood of
        // lines, one endless line) keeps the descriptor ready, and must still meet the deadline.
        if (Cakanie.Koniec != THodiny::time_point::max() && THodiny::now() >= Cakanie.Koniec)
            return TStav::Vyprsal;
        const int ms = Usek(Cakanie);
        pollfd p{Fd, Udalosti, 0};
        const int r = poll(&p, 1, ms);
        if (r < 0) {
            if (errno == EINTR) continue;
            return TStav::Chyba;
        }
        // POLLHUP and POLLERR count as ready: the read or write that follows says what happened.
        if (r > 0) return TStav::Hotovo;
    }
}

TStav TCitacRiadkov::Citaj(std::string& Riadok, const TCakanie& Cakanie) {
    for (;;) {
        if (FDelic.Dalsi(Riadok, FPrilisDlhy)) return TStav::Hotovo;
        if (FKoniec) return FDelic.Zvysok(Riadok, FPrilisDlhy) ? TStav::Hotovo : TStav::Koniec;
        const TStav stav = CakajNa(FFd, POLLIN, Cakanie);
        if (stav != TStav::Hotovo) return stav;
        char kus[4096];
        const ssize_t n = read(FFd, kus, sizeof kus);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return TStav::Chyba;
        }
        if (n == 0) FKoniec = true;
        FDelic.Pridaj(std::string_view(kus, static_cast<std::size_t>(n)));
    }
}

namespace {

// SIGPIPE is blocked in this thread while writing, and one that the write raised is taken back
// before unblocking, so a closed reader is only EPIPE: the game's other threads keep their signals.
class TBezSigpipe {
  public:
    TBezSigpipe() {
        sigemptyset(&FPipe);
        sigaddset(&FPipe, SIGPIPE);
        sigset_t cakajuce;
        sigpending(&cakajuce);
        FUzCakal = sigismember(&cakajuce, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &FPipe, &FPredtym);
    }
    ~TBezSigpipe() {
        if (FVyvolany && !FUzCakal) {
            const timespec nula{0, 0};
            while (sigtimedwait(&FPipe, nullptr, &nula) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &FPredtym, nullptr);
    }
    void Vyvolany() { FVyvolany = true; }

  private:
    sigset_t FPipe, FPredtym;
    bool FUzCakal = false, FVyvolany = false;
};

} // namespace

TStav ZapisVsetko(int Fd, std::string_view Text, const TCakanie& Cakanie) {
    TBezSigpipe bezSigpipe;
    while (!Text.empty()) {
        const ssize_t n = write(Fd, Text.data(), Text.size());
        if (n >= 0) {
            Text.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (errno == EINTR) continue;
        if (errno == EPIPE) {
            bezSigpipe.Vyvolany();
            return TStav::Koniec;
        }
        if (errno != EAGAIN) return TStav::Chyba;
        const TStav stav = CakajNa(Fd, POLLOUT, Cakanie);
        if (stav != TStav::Hotovo) return stav;
    }
    return TStav::Hotovo;
}

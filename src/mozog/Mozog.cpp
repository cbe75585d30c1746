#include "mozog/Mozog.h"

#include "mozog/Relacia.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

// The manager's lines, read on a thread of their own so that the brain hears them while it thinks.
// Every line is queued and handled in order, after the search; but END ends the brain at once, and a
// stop (YXSTOP) makes the search it was sent after answer now with its best move so far.
class TVstup {
  public:
    struct TRiadok {
        std::string Text;
        bool PrilisDlhy = false;
        THodiny::time_point Prijaty;
        uint64_t Poradie = 0;
    };

    explicit TVstup(int Fd) : FCitac(Fd), FVlakno([this] { Citaj(); }) {}
    ~TVstup() { FVlakno.join(); }
    TVstup(const TVstup&) = delete;
    TVstup& operator=(const TVstup&) = delete;

    // The next line; none once END came (at once, whatever is queued) or the input has ended and
    // everything before its end was handled.
    std::optional<TRiadok> Dalsi() {
        std::unique_lock zamok(FZamok);
        FPodmienka.wait(zamok, [this] { return FKoniec || FKoniecVstupu || !FFronta.empty(); });
        if (FKoniec || FFronta.empty()) return std::nullopt;
        TRiadok r = std::move(FFronta.front());
        FFronta.pop_front();
        FSpracuvany = r.Poradie;
        return r;
    }
    // A search for the line handled now begins, or ends. It is cancelled at once when a stop or END
    // already came after that line.
    void Hlada(bool Ano) {
        std::lock_guard zamok(FZamok);
        FHlada = Ano;
        FZrus = Ano && (FKoniec || FPoslednyStop > FSpracuvany);
    }
    const std::atomic<bool>& Zrus() const { return FZrus; }
    // True once END came: nothing more is answered.
    bool Skoncene() {
        std::lock_guard zamok(FZamok);
        return FKoniec;
    }

  private:
    void Citaj() {
        std::string riadok;
        uint64_t poradie = 0;
        while (FCitac.Citaj(riadok) == TStav::Hotovo) {
            const TDruhPrikazu druh = PrikazRiadku(riadok);
            std::lock_guard zamok(FZamok);
            if (druh == TDruhPrikazu::End) {
                FKoniec = true;
                FZrus = true;
                FPodmienka.notify_all();
                return;
            }
            ++poradie;
            if (druh == TDruhPrikazu::Stop) {
                FPoslednyStop = poradie;
                if (FHlada) FZrus = true;
            }
            FFronta.push_back({riadok, FCitac.PrilisDlhy(), THodiny::now(), poradie});
            FPodmienka.notify_all();
        }
        std::lock_guard zamok(FZamok);
        FKoniecVstupu = true;
        FPodmienka.notify_all();
    }

    TCitacRiadkov FCitac; // the reading thread's only
    std::mutex FZamok;
    std::condition_variable FPodmienka;
    std::deque<TRiadok> FFronta; // under FZamok
    bool FKoniec = false;        // END came; under FZamok
    bool FKoniecVstupu = false;  // under FZamok
    bool FHlada = false;         // under FZamok
    uint64_t FPoslednyStop = 0;  // the last stop's place among the lines; under FZamok
    uint64_t FSpracuvany = 0;    // the place of the line handled now; under FZamok
    std::atomic<bool> FZrus{false};
    std::thread FVlakno; // last: it starts once everything it uses exists
};

// The searching level behind the session. Its tables are made at the start of a game, and made
// again when INFO max_memory changes their bound later: a smaller table is quick to make. A search
// stops early when the input says so, and then answers the best move it has found.
class TMajstrovHladac final : public THladac {
  public:
    explicit TMajstrovHladac(TVstup& Vstup) : FVstup(Vstup) {}
    TVysledokHladania Hladaj(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                             std::size_t BajtovTabuliek, pravidla::TPravidlo Pravidlo, bool Cierny) override {
        if (!FMajster || BajtovTabuliek != FBajtov) Vytvor(BajtovTabuliek);
        // Majster's renju forbids X: the brain playing white searches the board with the colours
        // swapped, as O.
        const bool obratit = Pravidlo == pravidla::TPravidlo::Renju && !Cierny;
        TPozicia obratena = Pozicia;
        if (obratit) {
            for (TObsah& o : obratena.Policka) {
                if (o == TObsah::Krizik)
                    o = TObsah::Kruzok;
                else if (o == TObsah::Kruzok)
                    o = TObsah::Krizik;
            }
        }
        FVstup.Hlada(true);
        TVysledokHladania v = FMajster->NajdiTah(obratena, obratit ? !Strana : Strana, Limit, &FVstup.Zrus(), Pravidlo);
        FVstup.Hlada(false);
        return v;
    }
    // INFO thread_num: at most one thread a core, the search's own bound applies beyond that.
    void NastavVlakna(int64_t Pocet) {
        const int64_t jadra = std::max<int64_t>(std::thread::hardware_concurrency(), 1);
        FVlakna = static_cast<int>(std::clamp<int64_t>(Pocet, 1, jadra));
        if (FMajster) FMajster->NastavVlakna(FVlakna);
    }
    void NovaHra(std::size_t BajtovTabuliek) override {
        if (FMajster && BajtovTabuliek == FBajtov)
            FMajster->Vycisti();
        else
            Vytvor(BajtovTabuliek);
    }

  private:
    void Vytvor(std::size_t BajtovTabuliek) {
        FMajster.reset();
        FMajster.emplace(BajtovTabuliek);
        FMajster->NastavVlakna(FVlakna);
        FBajtov = BajtovTabuliek;
    }

    TVstup& FVstup;
    std::optional<TMajster> FMajster;
    std::size_t FBajtov = 0;
    int FVlakna = 1;
};

} // namespace

int SpustiMozog(int Vstup, int Vystup) {
    TVstup vstup(Vstup);
    TMajstrovHladac hladac(vstup);
    TRelacia relacia(hladac);
    std::vector<std::string> odpovede;
    while (const std::optional<TVstup::TRiadok> r = vstup.Dalsi()) {
        odpovede.clear();
        const bool dalej = relacia.Spracuj(r->Text, r->PrilisDlhy, r->Prijaty, odpovede);
        // INFO thread_num comes on a line of its own before the move it is for.
        hladac.NastavVlakna(relacia.Vlakna());
        // An answer of a search that END cut short is not given.
        if (vstup.Skoncene()) break;
        std::string text;
        for (const std::string& o : odpovede) text += o + '\n';
        // The manager has gone. The reading thread may wait for input that never comes, and is not
        // waited for.
        if (ZapisVsetko(Vystup, text) != TStav::Hotovo) std::_Exit(1);
        if (!dalej) break;
    }
    // END came, or the input ended and all of it has been answered: the reading thread has stopped.
    return 0;
}

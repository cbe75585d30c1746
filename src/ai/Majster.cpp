#include "ai/Majster.h"

#include "ai/Doska.h"
#include "ai/Hrozby.h"
#include "ai/Strom.h"
#include "ai/Transpozicie.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

// The stages of a move and their shares of its time (of the way from the start to the deadline) or
// of its node budget, in order. The tree gets what the threat searches leave: once the other side's
// threat is found, its checks stop early enough to leave the tree a third of the move at least. A move
// of its own has no time to bank, so the tree starts new iterations until late in the move (a cut one
// still counts once its first move is searched, and that is the best move of the last); past
// NOVA_ITERACIA_ISTA it starts none once its move is settled (the same over several iterations, its
// value not falling), and past NOVA_ITERACIA none at all; past NOVA_ITERACIA_NAPATO when a threat
// search ran out before it could answer (a win of either side may be there, not yet proven): the
// position needs the time more than a quiet one does, and gets it even when the move looks settled.
constexpr double VLASTNE_STVORKY = 0.10;
constexpr double VLASTNE_HROZBY = 0.25;
constexpr double JEHO_HROZBY = 0.25;
constexpr double JEHO_HROZBY_NAJDENE = 0.30; // once one is found: the checks of the moves against it
constexpr double NOVA_ITERACIA_ISTA = 0.40;
constexpr double NOVA_ITERACIA = 0.95;
constexpr double NOVA_ITERACIA_NAPATO = 0.98;
// The threat searches without any limit given still end: a win that needs more is not found.
constexpr uint64_t BEZ_LIMITU_UZLOV = 2'000'000;
// The moves the root tries at most (the answers to an open three are never cut).
constexpr int32_t SIRKA_KORENA = 30;
constexpr int32_t HLBKA_STVORIEK = 30; // own fours: a line of fours is cheap to follow far
constexpr int32_t HLBKA_HROZIEB = 9;   // fours and threes
constexpr int32_t MAX_HLBKA = 40;

// What a check of one move against the other side's threats may always spend.
constexpr uint64_t MIN_UZLOV_KONTROLY = 1'500;
// How much lower the helper threads run than the thread they help (nice steps).
constexpr int NICE_POMOCNIKOV = 5;
// The share of the tables the threat searches keep; the tree's table takes the rest.
constexpr size_t PODIEL_HROZIEB = 4;

// A stage that starts `Od` of the way and takes the share `Podiel`.
THrozby::TObmedzenie Obmedzenie(const TStrazca& S, const TLimitHladania& L, double Od, double Podiel) {
    THrozby::TObmedzenie o;
    o.Koniec = S.Cast(Od + Podiel);
    if (L.MaxUzlov != 0) o.MaxUzlov = std::max<uint64_t>(1, static_cast<uint64_t>(static_cast<double>(L.MaxUzlov) * Podiel));
    else if (L.Koniec == TStrazca::THodiny::time_point::max()) o.MaxUzlov = BEZ_LIMITU_UZLOV;
    return o;
}

POINT NajblizsieStredu(const TDoska& D) {
    POINT najlepsi{0, 0};
    int32_t vzdialenost = INT32_MAX;
    for (int32_t x = 0; x < D.VelX(); ++x)
        for (int32_t y = 0; y < D.VelY(); ++y) {
            if (!D.Prazdne(D.Index(x, y))) continue;
            // The middle as the existing level opens: VelX / 2, VelY / 2.
            const int32_t dx = x - D.VelX() / 2, dy = y - D.VelY() / 2;
            if (dx * dx + dy * dy < vzdialenost) {
                vzdialenost = dx * dx + dy * dy;
                najlepsi = {x, y};
            }
        }
    return najlepsi;
}

int32_t NajblizsieStreduIndex(const TDoska& D) {
    const POINT b = NajblizsieStredu(D);
    return D.Index(b.X, b.Y);
}

} // namespace

TMajster::TMajster(size_t BajtovTabuliek)
    : Tabulka(std::make_unique<TTabulka>(BajtovTabuliek - BajtovTabuliek / PODIEL_HROZIEB)),
      Hrozieb(std::make_unique<TTabulka>(BajtovTabuliek / PODIEL_HROZIEB)) {}

// The helpers of the last search, and what they need, until they are waited for.
struct TMajster::TPomocnici {
    std::atomic<bool> Stop{false};
    TPozicia Pozicia;
    std::vector<int16_t> Tahy;
    TStrazca::THodiny::time_point Koniec;
    std::mutex Zamok; // over Uzly and Hotovych
    std::condition_variable Hotove;
    std::vector<uint64_t> Uzly;
    int Hotovych = 0;
    std::vector<std::thread> Vlakna;
};

TMajster::~TMajster() {
    Dokonci();
}

void TMajster::Dokonci() {
    if (!Pomocnici) return;
    Pomocnici->Stop.store(true, std::memory_order_relaxed);
    for (std::thread& t : Pomocnici->Vlakna) t.join();
    Pomocnici.reset();
}

size_t TMajster::BajtovTabuliek() const {
    return Tabulka->Bajtov() + Hrozieb->Bajtov();
}

void TMajster::NastavVlakna(int Pocet) {
    PocetVlakien = std::clamp(Pocet, 1, NAJVIAC_VLAKIEN);
}

void TMajster::Vycisti() {
    Dokonci();
    Tabulka->Vycisti();
    Hrozieb->Vycisti();
}

TVysledokHladania TMajster::NajdiTah(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                                     const std::atomic<bool>* Zrus, pravidla::TPravidlo Pravidlo) {
    // The helpers a cancel left have stopped long since; none may write to the tables from here on.
    Dokonci();
    TStrazca S(Limit, Zrus);
    TDoska D(Pozicia);
    TVysledokHladania v;
    const bool ja = Strana, on = !Strana;
    // The rule's points, all at the root: which five scores, which cell the rule forbids.
    const bool volne = Pravidlo == pravidla::TPravidlo::Volne;
    const std::optional<pravidla::TRozhodca> R = volne ? std::nullopt : std::optional(Pozicia.Rozhodca());
    auto smie = [&](int32_t i) {
        const POINT b = D.Bod(i);
        return volne || R->MozeHrat(Pravidlo, b.X, b.Y, ja);
    };
    auto patka = [&](bool strana, int32_t i) {
        const POINT b = D.Bod(i);
        return D.Trieda(strana, i) == TTrieda::Patka && (volne || R->JePatka(Pravidlo, b.X, b.Y, strana));
    };
    auto hotovo = [&](int32_t tah, int32_t hodnota, bool vynuteny) {
        if (!smie(tah)) {
            // A search below the root knows no forbidden cell: the most urgent allowed cell instead.
            int32_t najlepsi = -1;
            for (int16_t i : D.Kandidati())
                if (smie(i) && (najlepsi < 0 || Naliehavost(D, ja, i) > Naliehavost(D, ja, najlepsi))) najlepsi = i;
            for (int32_t i = 0; najlepsi < 0 && i < D.PocetPolicok(); ++i)
                if (D.Prazdne(i) && smie(i)) najlepsi = i;
            if (najlepsi >= 0) {
                tah = najlepsi;
                hodnota = 0;
                vynuteny = false;
                v.Variant.clear();
            }
        }
        v.Tah = D.Bod(tah);
        v.Hodnota = hodnota;
        v.Vynuteny = vynuteny;
        v.Uzly = S.PocetUzlov();
        if (v.Variant.empty()) v.Variant.push_back(*v.Tah);
        return v;
    };

    if (D.PocetPrazdnych() == 0) return v;
    if (D.PocetKamenov() == 0) {
        const POINT stred = NajblizsieStredu(D);
        return hotovo(D.Index(stred.X, stred.Y), 0, true);
    }
    if (volne) {
        if (const int32_t p = D.Najdi(ja, TTrieda::Patka); p >= 0) return hotovo(p, VYHRA - 1, true);
    } else {
        for (int16_t i : D.Hrozby(ja))
            if (patka(ja, i)) return hotovo(i, VYHRA - 1, true);
    }
    int32_t n = volne ? D.Pocet(on, TTrieda::Patka) : 0;
    if (!volne)
        for (int16_t i : D.Hrozby(on)) n += patka(on, i);
    if (n > 0) {
        // One four is blocked; against two the game is lost, and the block that builds most is played.
        int32_t najlepsi = -1;
        for (int16_t i : D.Hrozby(on))
            if (patka(on, i) && smie(i) && (najlepsi < 0 || Naliehavost(D, ja, i) > Naliehavost(D, ja, najlepsi)))
                najlepsi = i;
        // Under renju X's only block may be forbidden: the loss is certain, any allowed move will do.
        if (najlepsi >= 0) return hotovo(najlepsi, n >= 2 ? -(VYHRA - 2) : 0, true);
    }
    if (D.PocetPrazdnych() == 1) {
        const POINT jedine = NajblizsieStredu(D);
        return hotovo(D.Index(jedine.X, jedine.Y), 0, true);
    }
    // Under another rule the threat search below decides which of these threats scores.
    if (const int32_t w = D.Najdi(ja, TTrieda::Vyhra); w >= 0 && volne) return hotovo(w, VYHRA - 3, false);
    Tabulka->NovyVek();
    Hrozieb->NovyVek();
    THrozby H(D, S, *Hrozieb, Pravidlo);
    TStrom strom(D, S, *Tabulka, H);
    auto odStartu = [&S] {
        return std::chrono::duration_cast<std::chrono::microseconds>(TStrazca::THodiny::now() - S.Start()).count();
    };
    int32_t tah = -1;
    if (H.Vyhra(ja, THrozby::TDruh::Vcf, HLBKA_STVORIEK, Obmedzenie(S, Limit, 0, VLASTNE_STVORKY), &tah) ||
        H.Vyhra(ja, THrozby::TDruh::Vct, HLBKA_HROZIEB, Obmedzenie(S, Limit, VLASTNE_STVORKY, VLASTNE_HROZBY), &tah)) {
        v.Hlbka = 0;
        v.Rozpis.VlastneUs = odStartu();
        v.Rozpis.VlastneUzlov = S.PocetUzlov();
        return hotovo(tah, ISTA_VYHRA + 1, false);
    }
    bool napate = H.Preruseny();
    v.Rozpis.VlastneUs = odStartu();
    v.Rozpis.VlastneUzlov = S.PocetUzlov();

    std::vector<int16_t> tahy;
    strom.Tahy(ja, SIRKA_KORENA, strom.TahZTabulky(ja), 0, tahy);
    if (!volne) {
        std::erase_if(tahy, [&](int16_t m) { return !smie(m); });
        if (tahy.empty()) return hotovo(D.Kandidati().empty() ? NajblizsieStreduIndex(D) : D.Kandidati()[0], 0, false);
    }

    // The other side's threats, as if it were to move: moves that leave it a win are dropped. Fours
    // first (cheap), then threes. A move that does not defend leaves a win about as easy to find as
    // the one found now, so a check may spend a few times what that took (never less than a floor);
    // a check that runs out, or that the stage's share no longer allows, leaves the move unknown.
    // Moves proven to defend are kept; failing those, the unknown ones; failing those, all.
    const uint64_t zaciatokUzlov = S.PocetUzlov();
    THrozby::TObmedzenie etapa = Obmedzenie(S, Limit, VLASTNE_STVORKY + VLASTNE_HROZBY, JEHO_HROZBY);
    auto zostava = [&] {
        const uint64_t minute = S.PocetUzlov() - zaciatokUzlov;
        return etapa.MaxUzlov > minute ? etapa.MaxUzlov - minute : 0;
    };
    std::vector<int16_t> bunky;
    for (THrozby::TDruh druh : {THrozby::TDruh::Vcf, THrozby::TDruh::Vct}) {
        const int32_t hlbka = druh == THrozby::TDruh::Vcf ? HLBKA_STVORIEK : HLBKA_HROZIEB;
        THrozby::TObmedzenie obm = etapa;
        obm.MaxUzlov = zostava() / 2;
        const uint64_t pred = S.PocetUzlov();
        if (obm.MaxUzlov == 0 || !H.Vyhra(on, druh, hlbka, obm, nullptr)) continue;
        const uint64_t naKontrolu = std::max<uint64_t>(4 * (S.PocetUzlov() - pred), MIN_UZLOV_KONTROLY);
        // A threat found: the defence is what the move is about, and the checks may take the tree's share.
        etapa = Obmedzenie(S, Limit, VLASTNE_STVORKY + VLASTNE_HROZBY, JEHO_HROZBY_NAJDENE);
        obm = etapa;
        // The cells of the line found come first (its earliest threats first), the root's list may have
        // cut them; then our own fours; a move that touches neither leaves the line as it stands, so it
        // is checked last and, unknown, kept only when nothing else is.
        H.Postupnost(on, bunky);
        std::vector<int16_t> poradie, mimo;
        auto medzi = [](const std::vector<int16_t>& v, int16_t m) { return std::find(v.begin(), v.end(), m) != v.end(); };
        for (int16_t m : bunky)
            if (D.Prazdne(m) && smie(m) && !medzi(poradie, m)) poradie.push_back(m);
        for (int16_t m : tahy)
            if (!medzi(poradie, m)) (D.Trieda(ja, m) >= TTrieda::Stvorka ? poradie : mimo).push_back(m);
        const size_t vLinii = poradie.size();
        poradie.insert(poradie.end(), mimo.begin(), mimo.end());
        // Passes over the moves still unknown, each with four times the nodes of the last, while the
        // stage has nodes and none is proven to hold: the budget goes to the moves that resist.
        std::vector<int16_t> obrany, nezname, neznameMimo;
        std::vector<int16_t> skusane = poradie;
        size_t skusaneVLinii = vLinii;
        for (uint64_t naTah = naKontrolu;; naTah *= 4) {
            nezname.clear();
            neznameMimo.clear();
            for (size_t k = 0; k < skusane.size(); ++k) {
                const int16_t m = skusane[k];
                std::vector<int16_t>& neznamy = k < skusaneVLinii ? nezname : neznameMimo;
                obm.MaxUzlov = std::min(naTah, zostava());
                if (obm.MaxUzlov == 0 || S.Zastavene()) {
                    neznamy.push_back(m);
                    continue;
                }
                D.Poloz(m, ja);
                const bool prehra = H.Vyhra(on, druh, hlbka, obm, nullptr);
                const bool preruseny = H.Preruseny();
                D.Zober();
                if (preruseny) neznamy.push_back(m);
                else if (!prehra) obrany.push_back(m);
            }
            if (!obrany.empty() || zostava() == 0 || S.Zastavene() || (nezname.empty() && neznameMimo.empty()) ||
                TStrazca::THodiny::now() >= etapa.Koniec || naTah > std::min(zostava(), UINT64_MAX / 4))
                break;
            skusane = nezname;
            skusaneVLinii = nezname.size();
            skusane.insert(skusane.end(), neznameMimo.begin(), neznameMimo.end());
        }
        if (!nezname.empty() || !neznameMimo.empty()) napate = true;
        if (!obrany.empty()) tahy.swap(obrany);
        else if (!nezname.empty()) tahy.swap(nezname);
        else if (!neznameMimo.empty()) tahy.swap(neznameMimo);
    }
    v.Rozpis.JehoUs = odStartu() - v.Rozpis.VlastneUs;
    v.Rozpis.JehoUzlov = S.PocetUzlov() - v.Rozpis.VlastneUzlov;
    v.Rozpis.Napate = napate;
    // One move left that holds: nothing to weigh it against.
    if (tahy.size() == 1) {
        D.Poloz(tahy.front(), ja);
        const int32_t hodnota = -OhodnotListok(D, on);
        D.Zober();
        return hotovo(tahy.front(), hodnota, false);
    }

    // Lazy helpers: each searches the same root moves on a board of its own until this thread is done,
    // every other one a ply deeper than this thread, in a rotated order, and stores what it learns in
    // the shared table. Their nodes count in the result's, not in this thread's budget. Cancelled, this
    // thread returns at once and leaves them to end by themselves; the next call (or the destructor)
    // waits for them: on a busy machine a helper may wait many milliseconds for a processor to see its
    // stop.
    if (PocetVlakien > 1) {
        Pomocnici = std::make_unique<TPomocnici>();
        TPomocnici& p = *Pomocnici;
        p.Pozicia = Pozicia;
        p.Tahy = tahy;
        p.Koniec = Limit.Koniec;
        p.Uzly.assign(static_cast<size_t>(PocetVlakien - 1), 0);
        for (int k = 1; k < PocetVlakien; ++k)
            p.Vlakna.emplace_back([&p, this, ja, k, Pravidlo] {
                // A helper yields to the thread it helps: that one answers, and sees a cancel first.
                const int nice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
                setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), std::min(19, nice + NICE_POMOCNIKOV));
                TLimitHladania l;
                l.Koniec = p.Koniec;
                TStrazca s(l, &p.Stop);
                TDoska d(p.Pozicia);
                THrozby h(d, s, *Hrozieb, Pravidlo);
                TStrom st(d, s, *Tabulka, h);
                std::vector<int16_t> t = p.Tahy;
                std::rotate(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(k / 2) % t.size()),
                            t.end());
                st.Prehladaj(ja, t, MAX_HLBKA, TStrazca::THodiny::time_point::max(), 1 + k % 2);
                const std::lock_guard<std::mutex> z(p.Zamok);
                p.Uzly[static_cast<size_t>(k - 1)] = s.PocetUzlov();
                ++p.Hotovych;
                p.Hotove.notify_all();
            });
    }
    const uint64_t predStromom = S.PocetUzlov();
    const TStrom::TKoren koren =
        strom.Prehladaj(ja, tahy, MAX_HLBKA, S.Cast(napate ? NOVA_ITERACIA_NAPATO : NOVA_ITERACIA), 1,
                        napate ? TStrazca::THodiny::time_point::max() : S.Cast(NOVA_ITERACIA_ISTA));
    v.Rozpis.StromUzlov = S.PocetUzlov() - predStromom;
    // The helpers are waited for no later than shortly before the caller's deadline: a helper that has
    // not seen its stop by then (it waits for a processor) is left to the next call, its nodes uncounted.
    uint64_t uzlyPomocnikov = 0;
    if (Pomocnici) {
        TPomocnici& p = *Pomocnici;
        p.Stop.store(true, std::memory_order_relaxed);
        bool vsetci = false;
        if (Zrus == nullptr || !Zrus->load(std::memory_order_relaxed)) {
            std::unique_lock<std::mutex> z(p.Zamok);
            auto hotovi = [&] { return p.Hotovych == static_cast<int>(p.Vlakna.size()); };
            if (Limit.Koniec == TStrazca::THodiny::time_point::max()) {
                p.Hotove.wait(z, hotovi);
                vsetci = true;
            } else {
                // Half the guard's reserve: the answer must still be back by the deadline.
                vsetci = p.Hotove.wait_until(z, S.Termin() + (Limit.Koniec - S.Termin()) / 2, hotovi);
            }
            for (uint64_t u : p.Uzly) uzlyPomocnikov += u;
        }
        if (vsetci) Dokonci();
    }
    v.Rozpis.StromUs = odStartu() - v.Rozpis.VlastneUs - v.Rozpis.JehoUs;
    v.Rozpis.Orezana = koren.Orezana;
    v.Hlbka = koren.Hlbka;
    for (int16_t i : koren.Variant) v.Variant.push_back(D.Bod(i));
    hotovo(koren.Tah, koren.Hodnota, false);
    v.Uzly += uzlyPomocnikov;
    return v;
}

#include "stary/Majster.h"

#include "stary/Doska.h"
#include "stary/Hrozby.h"
#include "stary/Strom.h"
#include "stary/Transpozicie.h"

#include <algorithm>

namespace stary {

namespace {

// The stages of a move and their shares of its time (of the way from the start to the deadline) or
// of its node budget, in order. The tree gets what the threat searches leave, and starts no new
// iteration past NOVA_ITERACIA of the time, since one rarely finishes in what is left after it.
constexpr double VLASTNE_STVORKY = 0.10;
constexpr double VLASTNE_HROZBY = 0.25;
constexpr double JEHO_HROZBY = 0.25;
constexpr double NOVA_ITERACIA = 0.60;
// The threat searches without any limit given still end: a win that needs more is not found.
constexpr uint64_t BEZ_LIMITU_UZLOV = 2'000'000;
// The moves the root tries at most (the answers to an open three are never cut).
constexpr int32_t SIRKA_KORENA = 30;
constexpr int32_t HLBKA_STVORIEK = 30; // own fours: a line of fours is cheap to follow far
constexpr int32_t HLBKA_HROZIEB = 9;   // fours and threes
constexpr int32_t MAX_HLBKA = 40;

// What a check of one move against the other side's threats may always spend.
constexpr uint64_t MIN_UZLOV_KONTROLY = 1'500;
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

} // namespace

TMajster::TMajster(size_t BajtovTabuliek)
    : Tabulka(std::make_unique<TTabulka>(BajtovTabuliek - BajtovTabuliek / PODIEL_HROZIEB)),
      Hrozieb(std::make_unique<TTabulka>(BajtovTabuliek / PODIEL_HROZIEB)) {}

TMajster::~TMajster() = default;

size_t TMajster::BajtovTabuliek() const {
    return Tabulka->Bajtov() + Hrozieb->Bajtov();
}

void TMajster::Vycisti() {
    Tabulka->Vycisti();
    Hrozieb->Vycisti();
}

TVysledokHladania TMajster::NajdiTah(const TPozicia& Pozicia, bool Strana, const TLimitHladania& Limit,
                                     const std::atomic<bool>* Zrus) {
    TStrazca S(Limit, Zrus);
    TDoska D(Pozicia);
    TVysledokHladania v;
    const bool ja = Strana, on = !Strana;
    auto hotovo = [&](int32_t tah, int32_t hodnota, bool vynuteny) {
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
    if (const int32_t p = D.Najdi(ja, TTrieda::Patka); p >= 0) return hotovo(p, VYHRA - 1, true);
    if (const int32_t n = D.Pocet(on, TTrieda::Patka); n > 0) {
        // One four is blocked; against two the game is lost, and the block that builds most is played.
        int32_t najlepsi = -1;
        for (int16_t i : D.Hrozby(on))
            if (D.Trieda(on, i) == TTrieda::Patka &&
                (najlepsi < 0 || Naliehavost(D, ja, i) > Naliehavost(D, ja, najlepsi)))
                najlepsi = i;
        return hotovo(najlepsi, n >= 2 ? -(VYHRA - 2) : 0, true);
    }
    if (D.PocetPrazdnych() == 1) {
        const POINT jedine = NajblizsieStredu(D);
        return hotovo(D.Index(jedine.X, jedine.Y), 0, true);
    }
    if (const int32_t w = D.Najdi(ja, TTrieda::Vyhra); w >= 0) return hotovo(w, VYHRA - 3, false);

    Tabulka->NovyVek();
    Hrozieb->NovyVek();
    THrozby H(D, S, *Hrozieb);
    TStrom strom(D, S, *Tabulka, H);
    int32_t tah = -1;
    if (H.Vyhra(ja, THrozby::TDruh::Vcf, HLBKA_STVORIEK, Obmedzenie(S, Limit, 0, VLASTNE_STVORKY), &tah) ||
        H.Vyhra(ja, THrozby::TDruh::Vct, HLBKA_HROZIEB, Obmedzenie(S, Limit, VLASTNE_STVORKY, VLASTNE_HROZBY), &tah)) {
        v.Hlbka = 0;
        return hotovo(tah, ISTA_VYHRA + 1, false);
    }

    std::vector<int16_t> tahy;
    strom.Tahy(ja, SIRKA_KORENA, strom.TahZTabulky(ja), 0, tahy);

    // The other side's threats, as if it were to move: moves that leave it a win are dropped. Fours
    // first (cheap), then threes. A move that does not defend leaves a win about as easy to find as
    // the one found now, so a check may spend a few times what that took (never less than a floor);
    // a check that runs out, or that the stage's share no longer allows, leaves the move unknown.
    // Moves proven to defend are kept; failing those, the unknown ones; failing those, all.
    const uint64_t zaciatokUzlov = S.PocetUzlov();
    const THrozby::TObmedzenie etapa = Obmedzenie(S, Limit, VLASTNE_STVORKY + VLASTNE_HROZBY, JEHO_HROZBY);
    auto zostava = [&] {
        const uint64_t minute = S.PocetUzlov() - zaciatokUzlov;
        return etapa.MaxUzlov > minute ? etapa.MaxUzlov - minute : 0;
    };
    for (THrozby::TDruh druh : {THrozby::TDruh::Vcf, THrozby::TDruh::Vct}) {
        const int32_t hlbka = druh == THrozby::TDruh::Vcf ? HLBKA_STVORIEK : HLBKA_HROZIEB;
        THrozby::TObmedzenie obm = etapa;
        obm.MaxUzlov = zostava() / 2;
        const uint64_t pred = S.PocetUzlov();
        if (obm.MaxUzlov == 0 || !H.Vyhra(on, druh, hlbka, obm, nullptr)) continue;
        const uint64_t naKontrolu = std::max<uint64_t>(4 * (S.PocetUzlov() - pred), MIN_UZLOV_KONTROLY);
        std::vector<int16_t> obrany, nezname;
        for (int16_t m : tahy) {
            obm.MaxUzlov = std::min(naKontrolu, zostava());
            if (obm.MaxUzlov == 0 || S.Zastavene()) {
                nezname.push_back(m);
                continue;
            }
            D.Poloz(m, ja);
            const bool prehra = H.Vyhra(on, druh, hlbka, obm, nullptr);
            const bool preruseny = H.Preruseny();
            D.Zober();
            if (preruseny) nezname.push_back(m);
            else if (!prehra) obrany.push_back(m);
        }
        if (!obrany.empty()) tahy.swap(obrany);
        else if (!nezname.empty()) tahy.swap(nezname);
    }

    const TStrom::TKoren koren = strom.Prehladaj(ja, tahy, MAX_HLBKA, S.Cast(NOVA_ITERACIA));
    v.Hlbka = koren.Hlbka;
    for (int16_t i : koren.Variant) v.Variant.push_back(D.Bod(i));
    return hotovo(koren.Tah, koren.Hodnota, false);
}

} // namespace stary

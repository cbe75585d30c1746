#include "stary/Hrozby.h"

#include <algorithm>

namespace stary {

namespace {
// The depth stored for a failure that holds at any depth.
constexpr int32_t VYCERPANE = 127;
// Separate keys for the two kinds and the two attackers, so one table serves them all.
uint64_t Sol(bool Utocnik, THrozby::TDruh Druh) {
    return (Utocnik ? 0x5BD1E9955BD1E995ull : 0x27D4EB2F165667C5ull) ^
           (Druh == THrozby::TDruh::Vct ? 0x9E3779B97F4A7C15ull : 0);
}
} // namespace

THrozby::THrozby(TDoska& Doska, TStrazca& Strazca, TTabulka& Tabulka) : D(Doska), S(Strazca), T(Tabulka) {}

bool THrozby::Uzol() {
    if (Prerusene) return true;
    ++Uzly;
    if (S.Uzol() || Uzly >= Obm.MaxUzlov ||
        ((Uzly & 255) == 0 && Obm.Koniec != TStrazca::THodiny::time_point::max() &&
         TStrazca::THodiny::now() >= Obm.Koniec))
        Prerusene = true;
    return Prerusene;
}

bool THrozby::Vyhra(bool Utocnik, TDruh Druh_, int32_t Hlbka, const TObmedzenie& Obmedzenie, int32_t* Tah) {
    Druh = Druh_;
    Obm = Obmedzenie;
    Uzly = 0;
    Prerusene = false;
    Uroven = 0;
    // Deepening one threat at a time: a short win is found long before the full depth would have
    // searched its first wrong branch to the end, and the table keeps what each pass refuted.
    // A pass that no depth limit cut short has seen every threat there is: deeper ones would not differ.
    for (int32_t h = 1; h <= Hlbka && !Prerusene; ++h) {
        int32_t tah = -1;
        Orezane = false;
        if (Utok(Utocnik, h, &tah)) {
            if (Tah != nullptr) *Tah = tah;
            return true;
        }
        if (!Orezane) break;
    }
    return false;
}

void THrozby::Obrany(bool Utocnik, std::vector<int16_t>& Tahy) {
    Tahy.clear();
    if (Znacky.size() < static_cast<size_t>(D.PocetPolicok())) Znacky.assign(static_cast<size_t>(D.PocetPolicok()), 0);
    if (++Znacka == 0) {
        std::fill(Znacky.begin(), Znacky.end(), 0);
        Znacka = 1;
    }
    auto pridaj = [&](int32_t i) {
        uint32_t& z = Znacky[static_cast<size_t>(i)];
        if (z == Znacka || !D.Prazdne(i)) return;
        z = Znacka;
        Tahy.push_back(static_cast<int16_t>(i));
    };
    for (int16_t w : D.Hrozby(Utocnik)) {
        if (D.Trieda(Utocnik, w) < TTrieda::Vyhra) continue;
        pridaj(w);
        for (int32_t d = 0; d < 4; ++d) {
            if (D.Tvar(Utocnik, w, d) < TTvar::Stvorka) continue;
            // The four the threat would make lies within four cells of it on this line; a stone
            // anywhere else leaves that four's cells as they are.
            for (int32_t k = -4; k <= 4; ++k)
                if (k != 0) pridaj(w + k * D.Krok(d));
        }
    }
    for (int16_t f : D.Hrozby(!Utocnik))
        if (D.Trieda(!Utocnik, f) >= TTrieda::Stvorka) pridaj(f);
}

// Utocnik (Ja) to move. Blocks of the defender's fours cost no depth: they only answer.
bool THrozby::Utok(bool Ja, int32_t Hlbka, int32_t* Tah) {
    if (Uzol()) return false;
    const bool on = !Ja;
    if (const int32_t p = D.Najdi(Ja, TTrieda::Patka); p >= 0) {
        *Tah = p;
        return true;
    }
    if (const int32_t n = D.Pocet(on, TTrieda::Patka); n > 0) {
        if (n >= 2) return false;
        const int32_t b = D.Najdi(on, TTrieda::Patka);
        D.Poloz(b, Ja);
        const bool r = Obrana(Ja, Hlbka);
        D.Zober();
        *Tah = b;
        return r;
    }
    if (const int32_t v = D.Najdi(Ja, TTrieda::Vyhra); v >= 0) {
        *Tah = v;
        return true;
    }
    if (Hlbka <= 0) {
        Orezane = true;
        return false;
    }

    const uint64_t kluc = D.Hash() ^ Sol(Ja, Druh);
    if (const TTabulka::TZaznam* z = T.Najdi(kluc)) {
        if (z->Typ() == TTabulka::Dolna && z->Hlbka <= Hlbka && z->Tah >= 0 && D.Prazdne(z->Tah)) {
            *Tah = z->Tah;
            return true;
        }
        if (z->Typ() == TTabulka::Horna && z->Hlbka >= Hlbka) {
            if (z->Hlbka < VYCERPANE) Orezane = true;
            return false;
        }
    }
    // Whether this node's own search was cut by the depth, apart from what the caller's siblings saw.
    const bool predtym = Orezane;
    Orezane = false;

    if (Buffery.size() <= static_cast<size_t>(Uroven)) Buffery.resize(static_cast<size_t>(Uroven) + 1);
    std::vector<int16_t>& tahy = Buffery[static_cast<size_t>(Uroven)];
    tahy.clear();
    const TTrieda najmenej = Druh == TDruh::Vct ? TTrieda::Trojka : TTrieda::Stvorka;
    for (int16_t i : D.Hrozby(Ja))
        if (D.Trieda(Ja, i) >= najmenej) tahy.push_back(i);
    // Fours before threes (they leave one answer), then the cells worth most; the index breaks ties so
    // the order never depends on the lists' own.
    std::sort(tahy.begin(), tahy.end(), [&](int16_t a, int16_t b) {
        const bool sa = D.Trieda(Ja, a) >= TTrieda::Stvorka, sb = D.Trieda(Ja, b) >= TTrieda::Stvorka;
        if (sa != sb) return sa;
        const int32_t ha = D.Hodnota(Ja, a) + D.Hodnota(on, a), hb = D.Hodnota(Ja, b) + D.Hodnota(on, b);
        return ha != hb ? ha > hb : a < b;
    });

    bool vyhra = false;
    ++Uroven;
    for (size_t k = 0; k < tahy.size() && !vyhra; ++k) {
        const int32_t a = tahy[k];
        D.Poloz(a, Ja);
        vyhra = Obrana(Ja, Hlbka - 1);
        D.Zober();
        if (vyhra) *Tah = a;
        if (Prerusene) break;
    }
    --Uroven;
    const bool orezane = Orezane;
    Orezane = predtym || orezane;
    // A failure no depth limit touched holds for any depth.
    if (!Prerusene)
        T.Uloz(kluc, 0, vyhra ? *Tah : -1, vyhra || orezane ? Hlbka : VYCERPANE,
               vyhra ? TTabulka::Dolna : TTabulka::Horna);
    return vyhra && !Prerusene;
}

// The defender (not Ja) to move after a threat of Ja's. True when every answer still loses.
bool THrozby::Obrana(bool Ja, int32_t Hlbka) {
    if (Uzol()) return false;
    const bool on = !Ja;
    if (D.Ma(on, TTrieda::Patka)) return false;
    if (const int32_t n = D.Pocet(Ja, TTrieda::Patka); n > 0) {
        if (n >= 2) return true;
        const int32_t b = D.Najdi(Ja, TTrieda::Patka);
        D.Poloz(b, on);
        int32_t tah = -1;
        const bool r = Utok(Ja, Hlbka, &tah);
        D.Zober();
        return r;
    }
    // No four on the board: what is left is an open three, a threat only in a search for threes.
    if (Druh != TDruh::Vct || !D.Ma(Ja, TTrieda::Vyhra)) return false;
    if (Buffery.size() <= static_cast<size_t>(Uroven)) Buffery.resize(static_cast<size_t>(Uroven) + 1);
    std::vector<int16_t>& obrany = Buffery[static_cast<size_t>(Uroven)];
    Obrany(Ja, obrany);
    // The defender's strongest cells first: a refutation found early ends the node.
    std::sort(obrany.begin(), obrany.end(), [&](int16_t a, int16_t b) {
        const int32_t ha = D.Hodnota(on, a) + D.Hodnota(Ja, a), hb = D.Hodnota(on, b) + D.Hodnota(Ja, b);
        return ha != hb ? ha > hb : a < b;
    });
    ++Uroven;
    bool vsetky = true;
    for (size_t k = 0; k < obrany.size() && vsetky; ++k) {
        const int32_t o = obrany[k];
        D.Poloz(o, on);
        int32_t tah = -1;
        vsetky = Utok(Ja, Hlbka, &tah);
        D.Zober();
        if (Prerusene) vsetky = false;
    }
    --Uroven;
    return vsetky;
}

} // namespace stary

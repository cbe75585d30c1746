#include "ai/Hrozby.h"

#include <algorithm>

namespace {
// The depth stored for a failure that holds at any depth.
constexpr int32_t VYCERPANE = 127;
// How many fours deep the defender's own win is looked for against an open three.
constexpr int32_t HLBKA_PROTISTVORIEK = 12;
// ... and only when he has at least this many cells that make a four (two fours, or a four and more).
constexpr int32_t MIN_BUNIEK_PROTISTVORIEK = 3;
// Separate keys for the two kinds and the two attackers, so one table serves them all.
// Freestyle's keys stay as they were; another rule's entries are apart from them.
uint64_t Sol(bool Utocnik, THrozby::TDruh Druh, pravidla::TPravidlo Pravidlo) {
    return (Utocnik ? 0x5BD1E9955BD1E995ull : 0x27D4EB2F165667C5ull) ^
           (Druh == THrozby::TDruh::Vct ? 0x9E3779B97F4A7C15ull : 0) ^
           (Pravidlo == pravidla::TPravidlo::Volne ? 0
            : Pravidlo == pravidla::TPravidlo::Standard ? 0xC2B2AE3D27D4EB4Full
                                                        : 0x165667B19E3779F9ull);
}
} // namespace

THrozby::THrozby(TDoska& Doska, TStrazca& Strazca, TTabulka& Tabulka, pravidla::TPravidlo Pravidlo_)
    : D(Doska), S(Strazca), T(Tabulka), Pravidlo(Pravidlo_), FVolne(Pravidlo_ == pravidla::TPravidlo::Volne) {}

bool THrozby::Patka(bool Strana, int32_t I) const {
    if (D.Trieda(Strana, I) != TTrieda::Patka) return false;
    if (FVolne) return true;
    const POINT b = D.Bod(I);
    return R.JePatka(Pravidlo, b.X, b.Y, Strana);
}

int32_t THrozby::PocetPatiek(bool Strana) const {
    if (FVolne || D.Pocet(Strana, TTrieda::Patka) == 0) return D.Pocet(Strana, TTrieda::Patka);
    int32_t n = 0;
    for (int16_t i : D.Hrozby(Strana)) n += Patka(Strana, i);
    return n;
}

int32_t THrozby::NajdiPatku(bool Strana) const {
    if (FVolne || D.Pocet(Strana, TTrieda::Patka) == 0) return D.Najdi(Strana, TTrieda::Patka);
    for (int16_t i : D.Hrozby(Strana))
        if (Patka(Strana, i)) return i;
    return -1;
}

bool THrozby::Smie(bool Strana, int32_t I) const {
    if (FVolne) return true;
    const POINT b = D.Bod(I);
    return R.MozeHrat(Pravidlo, b.X, b.Y, Strana);
}

bool THrozby::MaVyhru(bool Strana, int32_t* Tah) {
    if (FVolne) {
        const int32_t v = D.Najdi(Strana, TTrieda::Vyhra);
        if (Tah != nullptr) *Tah = v;
        return v >= 0;
    }
    if (!D.Ma(Strana, TTrieda::Vyhra)) return false;
    // A copy: placing stones changes the board's lists.
    const std::vector<int16_t> hrozby(D.Hrozby(Strana).begin(), D.Hrozby(Strana).end());
    for (int16_t i : hrozby) {
        if (D.Trieda(Strana, i) < TTrieda::Vyhra || !Smie(Strana, i)) continue;
        Poloz(i, Strana);
        const bool dve = PocetPatiek(Strana) >= 2;
        Zober();
        if (dve) {
            if (Tah != nullptr) *Tah = i;
            return true;
        }
    }
    return false;
}

void THrozby::Zosulad() {
    if (!FVolne) R = D.Pozicia().Rozhodca();
}

uint64_t THrozby::SolPravidla() const {
    return Sol(false, TDruh::Vcf, Pravidlo) ^ Sol(false, TDruh::Vcf, pravidla::TPravidlo::Volne);
}

void THrozby::Poloz(int32_t I, bool Strana) {
    D.Poloz(I, Strana);
    if (FVolne) return;
    const POINT b = D.Bod(I);
    R.Nastav(b.X, b.Y, pravidla::KodStrany(Strana));
    Polozene.push_back(static_cast<int16_t>(I));
}

void THrozby::Zober() {
    D.Zober();
    if (FVolne) return;
    const POINT b = D.Bod(Polozene.back());
    Polozene.pop_back();
    R.Nastav(b.X, b.Y, pravidla::PRAZDNE);
}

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
    Zosulad();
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

void THrozby::Postupnost(bool Utocnik, std::vector<int16_t>& Bunky) {
    Bunky.clear();
    Zosulad();
    std::vector<int16_t>& obrany = ObranyLinie;
    // The cells are marked apart from Obrany's marks, which it renews at every call, and unmarked
    // at the end.
    std::vector<uint8_t>& mame = VLinii;
    if (mame.size() < static_cast<size_t>(D.PocetPolicok())) mame.assign(static_cast<size_t>(D.PocetPolicok()), 0);
    auto pridaj = [&](int32_t i) {
        if (i < 0 || mame[static_cast<size_t>(i)] != 0) return;
        mame[static_cast<size_t>(i)] = 1;
        Bunky.push_back(static_cast<int16_t>(i));
    };
    const bool on = !Utocnik;
    int32_t polozene = 0;
    auto poloz = [&](int32_t i, bool strana) {
        Poloz(i, strana);
        ++polozene;
    };
    // At most as many threats as a search goes deep, and never beyond a five.
    for (int32_t krok = 0; krok < 64; ++krok) {
        if (const int32_t p = NajdiPatku(Utocnik), q = NajdiPatku(on); p >= 0 || q >= 0) {
            // The attacker's five to come, or the block of the defender's four.
            const int32_t b = p >= 0 ? p : q;
            pridaj(b);
            if (p >= 0) break;
            poloz(b, Utocnik);
        } else {
            int32_t tah = -1;
            // An open three already standing: its answers are cells of the line too.
            if (MaVyhru(Utocnik, &tah)) {
                Obrany(Utocnik, obrany);
                for (int16_t o : obrany) pridaj(o);
            }
            if (tah < 0) {
                TTabulka::TZaznam z;
                if (!T.Najdi(D.Hash() ^ Sol(Utocnik, Druh, Pravidlo), z) || z.Typ() != TTabulka::Dolna || z.Tah < 0 ||
                    !D.Prazdne(z.Tah))
                    break;
                tah = z.Tah;
            }
            pridaj(tah);
            poloz(tah, Utocnik);
        }
        // The defender's answer: the block of a four, or the answers of a three (the first followed).
        if (const int32_t p = NajdiPatku(Utocnik); p >= 0) {
            pridaj(p);
            if (PocetPatiek(Utocnik) >= 2 || !Smie(on, p)) break;
            poloz(p, on);
            continue;
        }
        if (!MaVyhru(Utocnik, nullptr)) break;
        Obrany(Utocnik, obrany);
        for (int16_t o : obrany) pridaj(o);
        if (obrany.empty()) break;
        poloz(obrany.front(), on);
    }
    for (int32_t k = 0; k < polozene; ++k) Zober();
    // Against a win that needs threes the defender's own threes answer too: once he has one, the
    // attacker's next three meets a four.
    if (Druh == TDruh::Vct)
        for (int16_t i : D.Hrozby(on))
            if (D.Trieda(on, i) >= TTrieda::Trojka && Smie(on, i)) pridaj(i);
    for (int16_t i : Bunky) mame[static_cast<size_t>(i)] = 0;
}

// Whether Obranca, to move against an open three, wins by fours first: then the three forces nothing.
// The same search as the attacker's, for fours only, its table entries apart.
bool THrozby::ProtiStvorky(bool Obranca) {
    // A single four (its two cells) rarely wins and costs as much to refute as the three's answers.
    if (D.Pocet(Obranca, TTrieda::Stvorka) + D.Pocet(Obranca, TTrieda::StvorkaTrojka) +
            D.Pocet(Obranca, TTrieda::Vyhra) < MIN_BUNIEK_PROTISTVORIEK)
        return false;
    const TDruh druh = Druh;
    const bool orezane = Orezane;
    Druh = TDruh::Vcf;
    int32_t tah = -1;
    const bool r = Utok(Obranca, HLBKA_PROTISTVORIEK, &tah);
    Druh = druh;
    Orezane = orezane;
    return r && !Prerusene;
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
    if (const int32_t p = NajdiPatku(Ja); p >= 0) {
        *Tah = p;
        return true;
    }
    if (const int32_t n = PocetPatiek(on); n > 0) {
        if (n >= 2) return false;
        const int32_t b = NajdiPatku(on);
        // Under renju X's only answer may be forbidden: the four wins.
        if (!Smie(Ja, b)) return false;
        Poloz(b, Ja);
        const bool r = Obrana(Ja, Hlbka);
        Zober();
        *Tah = b;
        return r;
    }
    if (int32_t v = -1; MaVyhru(Ja, &v)) {
        *Tah = v;
        return true;
    }
    if (Hlbka <= 0) {
        Orezane = true;
        return false;
    }

    const uint64_t kluc = D.Hash() ^ Sol(Ja, Druh, Pravidlo);
    if (TTabulka::TZaznam z; T.Najdi(kluc, z)) {
        if (z.Typ() == TTabulka::Dolna && z.Hlbka <= Hlbka && z.Tah >= 0 && D.Prazdne(z.Tah)) {
            *Tah = z.Tah;
            return true;
        }
        if (z.Typ() == TTabulka::Horna && z.Hlbka >= Hlbka) {
            if (z.Hlbka < VYCERPANE) Orezane = true;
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
        if (D.Trieda(Ja, i) >= najmenej && Smie(Ja, i)) tahy.push_back(i);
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
        Poloz(a, Ja);
        vyhra = Obrana(Ja, Hlbka - 1);
        Zober();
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
    if (NajdiPatku(on) >= 0) return false;
    if (const int32_t n = PocetPatiek(Ja); n > 0) {
        if (n >= 2) return true;
        const int32_t b = NajdiPatku(Ja);
        if (!Smie(on, b)) return true;
        Poloz(b, on);
        int32_t tah = -1;
        const bool r = Utok(Ja, Hlbka, &tah);
        Zober();
        return r;
    }
    // No four on the board: what is left is an open three, a threat only in a search for threes.
    if (Druh != TDruh::Vct || !MaVyhru(Ja, nullptr)) return false;
    if (ProtiStvorky(on)) return false;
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
        if (!Smie(on, o)) continue;
        Poloz(o, on);
        int32_t tah = -1;
        vsetky = Utok(Ja, Hlbka, &tah);
        Zober();
        if (Prerusene) vsetky = false;
    }
    --Uroven;
    return vsetky;
}

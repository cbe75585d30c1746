#include "ai/Strom.h"

#include "ai/Hodnotenie.h"

#include <algorithm>

namespace {

constexpr uint64_t SOL_NA_TAHU = 0xA24BAED4963EE407ull;

// How many of the most urgent moves a node of this remaining depth tries; the answers to an open
// three are never cut. Fewer near the leaves, where the evaluation is what decides anyway.
int32_t SirkaUzla(int32_t Hlbka) {
    return Hlbka >= 4 ? 14 : Hlbka == 3 ? 12 : Hlbka == 2 ? 10 : 8;
}

// Where the other side's win by fours is looked for inside the tree: from this remaining depth on,
// with at most these nodes a look. Its threes are not: looking for them at every node cost more depth
// than the build-ups it met were worth (at 0.2 s a move against the baseline, 40 % against 52 %).
constexpr int32_t HLBKA_KONTROLY_STVORIEK = 2;
constexpr uint64_t UZLOV_KONTROLY_STVORIEK = 200;
constexpr int32_t HLBKA_STVORIEK = 30;
// The root's move counts as settled once this many finished iterations in a row chose it and its value
// did not fall by more than ISTY_POKLES in the last one: a deeper look rarely changes it then.
constexpr int32_t ISTE_ITERACIE = 4;
constexpr int32_t ISTY_POKLES = 40;

// Won and lost values count plies from the root; the table keeps them counted from the node.
int32_t DoTabulky(int32_t v, int32_t Ply) {
    return v > ISTA_VYHRA ? v + Ply : v < -ISTA_VYHRA ? v - Ply : v;
}
int32_t ZTabulky(int32_t v, int32_t Ply) {
    return v > ISTA_VYHRA ? v - Ply : v < -ISTA_VYHRA ? v + Ply : v;
}

} // namespace

TStrom::TStrom(TDoska& Doska, TStrazca& Strazca, TTabulka& Tabulka, THrozby& Hrozby)
    : D(Doska), S(Strazca), T(Tabulka), H(Hrozby), Buffery(MAX_PLY + 2), Obrany(MAX_PLY + 2) {
    for (auto& v : Vrahovia) v = {-1, -1};
}

uint64_t TStrom::Kluc(bool Ja) const {
    return D.Hash() ^ (Ja ? SOL_NA_TAHU : 0) ^ H.SolPravidla();
}

int32_t TStrom::TahZTabulky(bool Ja) const {
    TTabulka::TZaznam z;
    return T.Najdi(Kluc(Ja), z) && z.Tah >= 0 && D.Prazdne(z.Tah) ? z.Tah : -1;
}

bool TStrom::HrozbaSupera(bool Ja, std::vector<int16_t>& Obr) {
    const bool on = !Ja;
    THrozby::TObmedzenie o;
    o.MaxUzlov = UZLOV_KONTROLY_STVORIEK;
    if (!H.Vyhra(on, THrozby::TDruh::Vcf, HLBKA_STVORIEK, o, nullptr) || S.Zastavene()) return false;
    H.Postupnost(on, Obr);
    for (int16_t i : D.Hrozby(Ja))
        if (D.Trieda(Ja, i) >= TTrieda::Stvorka && std::find(Obr.begin(), Obr.end(), i) == Obr.end()) Obr.push_back(i);
    return !Obr.empty();
}

void TStrom::Tahy(bool Ja, int32_t Najviac, int32_t TahTabulky, int32_t Ply, std::vector<int16_t>& Vystup,
                  const std::vector<int16_t>* Len) {
    Vystup.clear();
    const bool on = !Ja;
    Zoradenie.clear();
    if (Len != nullptr && !D.Ma(on, TTrieda::Vyhra)) {
        for (int16_t i : *Len)
            if (D.Prazdne(i)) Zoradenie.emplace_back(Naliehavost(D, Ja, i), i);
        Najviac = static_cast<int32_t>(Zoradenie.size());
    } else if (D.Ma(on, TTrieda::Vyhra)) {
        // An open three (or a cell making two fours) of the other side: only its answers and our fours.
        H.Obrany(on, Vystup);
        for (int16_t i : Vystup) Zoradenie.emplace_back(Naliehavost(D, Ja, i), i);
        Najviac = static_cast<int32_t>(Zoradenie.size());
    } else {
        for (int16_t i : D.Kandidati()) Zoradenie.emplace_back(Naliehavost(D, Ja, i), i);
        if (Zoradenie.empty()) // stones only far apart, or none near: any empty cell
            for (int32_t x = 0; x < D.VelX() && Zoradenie.empty(); ++x)
                for (int32_t y = 0; y < D.VelY() && Zoradenie.empty(); ++y)
                    if (D.Prazdne(D.Index(x, y))) Zoradenie.emplace_back(0, static_cast<int16_t>(D.Index(x, y)));
    }
    // The table's move, then the killers, then by urgency; the cell number breaks ties so the order
    // never depends on the order the board keeps its lists in.
    const auto& vrahovia = Vrahovia[static_cast<size_t>(std::min(Ply, MAX_PLY))];
    for (auto& [skore, i] : Zoradenie) {
        if (i == TahTabulky) skore = INT32_MAX;
        else if (i == vrahovia[0]) skore = INT32_MAX - 1;
        else if (i == vrahovia[1]) skore = INT32_MAX - 2;
    }
    const size_t n = std::min(Zoradenie.size(), static_cast<size_t>(std::max(Najviac, 1)));
    auto poradie = [](const std::pair<int32_t, int16_t>& a, const std::pair<int32_t, int16_t>& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    };
    std::partial_sort(Zoradenie.begin(), Zoradenie.begin() + static_cast<std::ptrdiff_t>(n), Zoradenie.end(),
                      poradie);
    Vystup.clear();
    for (size_t k = 0; k < n; ++k) Vystup.push_back(Zoradenie[k].second);
}

int32_t TStrom::Hladaj(bool Ja, int32_t Hlbka, int32_t Alfa, int32_t Beta, int32_t Ply) {
    if (S.Uzol()) return 0;
    const bool on = !Ja;
    if (H.NajdiPatku(Ja) >= 0) return VYHRA - Ply - 1;
    const int32_t patky = H.PocetPatiek(on);
    if (patky >= 2) return -(VYHRA - Ply - 2);
    if (D.PocetPrazdnych() == 0) return 0;
    if (patky == 1) {
        // The one answer to a four costs no depth: a line of fours is seen to its end.
        const int32_t b = H.NajdiPatku(on);
        // Under renju X's only answer may be forbidden: the four wins.
        if (!H.Smie(Ja, b)) return -(VYHRA - Ply - 2);
        H.Poloz(b, Ja);
        const int32_t v = -Hladaj(on, Ply < MAX_PLY ? Hlbka : 0, -Beta, -Alfa, Ply + 1);
        H.Zober();
        return v;
    }
    if (H.MaVyhru(Ja, nullptr)) return VYHRA - Ply - 3;
    if (Hlbka <= 0 || Ply >= MAX_PLY) return OhodnotListok(D, Ja);

    const uint64_t kluc = Kluc(Ja);
    int32_t tahTabulky = -1;
    if (TTabulka::TZaznam z; T.Najdi(kluc, z)) {
        tahTabulky = z.Tah >= 0 && D.Prazdne(z.Tah) ? z.Tah : -1;
        if (z.Hlbka >= Hlbka) {
            const int32_t v = ZTabulky(z.Hodnota, Ply);
            if (z.Typ() == TTabulka::Presna || (z.Typ() == TTabulka::Dolna && v >= Beta) ||
                (z.Typ() == TTabulka::Horna && v <= Alfa))
                return v;
        }
    }

    std::vector<int16_t>& tahy = Buffery[static_cast<size_t>(Ply)];
    std::vector<int16_t>& obrany = Obrany[static_cast<size_t>(Ply)];
    const bool hrozba = Hlbka >= HLBKA_KONTROLY_STVORIEK && !D.Ma(on, TTrieda::Vyhra) && HrozbaSupera(Ja, obrany);
    if (S.Zastavene()) return 0;
    Tahy(Ja, SirkaUzla(Hlbka), tahTabulky, Ply, tahy, hrozba ? &obrany : nullptr);
    if (!H.Volne()) std::erase_if(tahy, [&](int16_t m) { return !H.Smie(Ja, m); });
    const int32_t alfa0 = Alfa;
    int32_t najlepsia = -VYHRA, najlepsi = -1;
    for (size_t k = 0; k < tahy.size(); ++k) {
        const int32_t m = tahy[k];
        H.Poloz(m, Ja);
        int32_t v;
        if (k == 0) {
            v = -Hladaj(on, Hlbka - 1, -Beta, -Alfa, Ply + 1);
        } else {
            v = -Hladaj(on, Hlbka - 1, -Alfa - 1, -Alfa, Ply + 1);
            if (v > Alfa && v < Beta && !S.Zastavene()) v = -Hladaj(on, Hlbka - 1, -Beta, -Alfa, Ply + 1);
        }
        H.Zober();
        if (S.Zastavene()) return 0;
        if (v > najlepsia) {
            najlepsia = v;
            najlepsi = m;
        }
        if (v > Alfa) Alfa = v;
        if (Alfa >= Beta) {
            auto& vr = Vrahovia[static_cast<size_t>(Ply)];
            if (vr[0] != m) {
                vr[1] = vr[0];
                vr[0] = static_cast<int16_t>(m);
            }
            break;
        }
    }
    if (najlepsi < 0) return OhodnotListok(D, Ja);
    // The defences to a threat sequence are the cells of the line the table still held: a loss among
    // them alone is worse than any evaluation, but not proven.
    if (hrozba && najlepsia < -ISTA_VYHRA) najlepsia = -(ISTA_VYHRA / 2) - 1;
    const TTabulka::TTyp typ = najlepsia >= Beta ? TTabulka::Dolna : najlepsia > alfa0 ? TTabulka::Presna : TTabulka::Horna;
    T.Uloz(kluc, DoTabulky(najlepsia, Ply), najlepsi, Hlbka, typ);
    return najlepsia;
}

TStrom::TKoren TStrom::Prehladaj(bool Ja, std::vector<int16_t> Tahy, int32_t MaxHlbka,
                                 TStrazca::THodiny::time_point Novu, int32_t OdHlbky,
                                 TStrazca::THodiny::time_point NovuIsty) {
    H.Zosulad();
    TKoren koren;
    koren.Tah = Tahy.front();
    const bool on = !Ja;
    std::vector<int32_t> hodnoty(Tahy.size(), 0);
    int32_t rovnakych = 0; // finished iterations in a row that chose koren.Tah
    for (int32_t hlbka = std::max(1, OdHlbky); hlbka <= MaxHlbka; ++hlbka) {
        if (hlbka > OdHlbky) {
            const TStrazca::THodiny::time_point teraz = TStrazca::THodiny::now();
            if (teraz >= Novu || (rovnakych >= ISTE_ITERACIE && teraz >= NovuIsty)) break;
        }
        int32_t alfa = -VYHRA - 1;
        int32_t najlepsia = -VYHRA - 1;
        size_t najlepsi = 0;
        bool cela = true;
        for (size_t k = 0; k < Tahy.size(); ++k) {
            H.Poloz(Tahy[k], Ja);
            int32_t v;
            if (k == 0) {
                v = -Hladaj(on, hlbka - 1, -VYHRA - 1, -alfa, 1);
            } else {
                v = -Hladaj(on, hlbka - 1, -alfa - 1, -alfa, 1);
                if (v > alfa && !S.Zastavene()) v = -Hladaj(on, hlbka - 1, -VYHRA - 1, -alfa, 1);
            }
            H.Zober();
            if (S.Zastavene()) {
                cela = false;
                koren.Orezana = true;
                break;
            }
            hodnoty[k] = v;
            if (v > najlepsia) {
                najlepsia = v;
                najlepsi = k;
                alfa = v;
            }
        }
        // A cut iteration still counts when it got past the previous best move (searched first): any
        // move that beat it is better at this depth too.
        if (!cela && najlepsia == -VYHRA - 1) break;
        const bool pokles = koren.Hlbka > 0 && najlepsia < koren.Hodnota - ISTY_POKLES;
        rovnakych = Tahy[najlepsi] == koren.Tah && !pokles ? rovnakych + 1 : 1;
        koren.Tah = Tahy[najlepsi];
        koren.Hodnota = najlepsia;
        koren.Hlbka = hlbka;
        if (!cela) break;
        // The best move first, the rest as they scored, for the next iteration.
        std::vector<size_t> poradie(Tahy.size());
        for (size_t k = 0; k < poradie.size(); ++k) poradie[k] = k;
        std::stable_sort(poradie.begin(), poradie.end(), [&](size_t a, size_t b) {
            if (a == najlepsi || b == najlepsi) return a == najlepsi && b != najlepsi;
            return hodnoty[a] > hodnoty[b];
        });
        std::vector<int16_t> tahy2;
        std::vector<int32_t> hodnoty2;
        for (size_t k : poradie) {
            tahy2.push_back(Tahy[k]);
            hodnoty2.push_back(hodnoty[k]);
        }
        Tahy.swap(tahy2);
        hodnoty.swap(hodnoty2);
        // A proven result does not change with more depth.
        if (najlepsia > ISTA_VYHRA || najlepsia < -ISTA_VYHRA) break;
    }
    // The principal variation, as far as the table still holds it.
    koren.Variant.push_back(static_cast<int16_t>(koren.Tah));
    bool strana = Ja;
    H.Poloz(koren.Tah, strana);
    int32_t polozene = 1;
    while (polozene < 32) {
        strana = !strana;
        TTabulka::TZaznam z;
        if (!T.Najdi(Kluc(strana), z) || z.Tah < 0 || !D.Prazdne(z.Tah)) break;
        koren.Variant.push_back(z.Tah);
        H.Poloz(z.Tah, strana);
        ++polozene;
    }
    for (int32_t k = 0; k < polozene; ++k) H.Zober();
    return koren;
}

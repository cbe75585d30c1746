#include "stary/Strom.h"

#include "stary/Hodnotenie.h"

#include <algorithm>

namespace stary {

namespace {

constexpr uint64_t SOL_NA_TAHU = 0xA24BAED4963EE407ull;

// How many of the most urgent moves a node of this remaining depth tries; the answers to an open
// three are never cut. Fewer near the leaves, where the evaluation is what decides anyway.
int32_t SirkaUzla(int32_t Hlbka) {
    return Hlbka >= 4 ? 14 : Hlbka == 3 ? 12 : Hlbka == 2 ? 10 : 8;
}

// Won and lost values count plies from the root; the table keeps them counted from the node.
int32_t DoTabulky(int32_t v, int32_t Ply) {
    return v > ISTA_VYHRA ? v + Ply : v < -ISTA_VYHRA ? v - Ply : v;
}
int32_t ZTabulky(int32_t v, int32_t Ply) {
    return v > ISTA_VYHRA ? v - Ply : v < -ISTA_VYHRA ? v + Ply : v;
}

} // namespace

TStrom::TStrom(TDoska& Doska, TStrazca& Strazca, TTabulka& Tabulka, THrozby& Hrozby)
    : D(Doska), S(Strazca), T(Tabulka), H(Hrozby), Buffery(MAX_PLY + 2) {
    for (auto& v : Vrahovia) v = {-1, -1};
}

uint64_t TStrom::Kluc(bool Ja) const {
    return D.Hash() ^ (Ja ? SOL_NA_TAHU : 0);
}

int32_t TStrom::TahZTabulky(bool Ja) const {
    const TTabulka::TZaznam* z = T.Najdi(Kluc(Ja));
    return z != nullptr && z->Tah >= 0 && D.Prazdne(z->Tah) ? z->Tah : -1;
}

void TStrom::Tahy(bool Ja, int32_t Najviac, int32_t TahTabulky, int32_t Ply, std::vector<int16_t>& Vystup) {
    Vystup.clear();
    const bool on = !Ja;
    Zoradenie.clear();
    if (D.Ma(on, TTrieda::Vyhra)) {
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
    if (D.Ma(Ja, TTrieda::Patka)) return VYHRA - Ply - 1;
    const int32_t patky = D.Pocet(on, TTrieda::Patka);
    if (patky >= 2) return -(VYHRA - Ply - 2);
    if (D.PocetPrazdnych() == 0) return 0;
    if (patky == 1) {
        // The one answer to a four costs no depth: a line of fours is seen to its end.
        const int32_t b = D.Najdi(on, TTrieda::Patka);
        D.Poloz(b, Ja);
        const int32_t v = -Hladaj(on, Ply < MAX_PLY ? Hlbka : 0, -Beta, -Alfa, Ply + 1);
        D.Zober();
        return v;
    }
    if (D.Ma(Ja, TTrieda::Vyhra)) return VYHRA - Ply - 3;
    if (Hlbka <= 0 || Ply >= MAX_PLY) return Ohodnot(D, Ja);

    const uint64_t kluc = Kluc(Ja);
    int32_t tahTabulky = -1;
    if (const TTabulka::TZaznam* z = T.Najdi(kluc)) {
        tahTabulky = z->Tah >= 0 && D.Prazdne(z->Tah) ? z->Tah : -1;
        if (z->Hlbka >= Hlbka) {
            const int32_t v = ZTabulky(z->Hodnota, Ply);
            if (z->Typ() == TTabulka::Presna || (z->Typ() == TTabulka::Dolna && v >= Beta) ||
                (z->Typ() == TTabulka::Horna && v <= Alfa))
                return v;
        }
    }

    std::vector<int16_t>& tahy = Buffery[static_cast<size_t>(Ply)];
    Tahy(Ja, SirkaUzla(Hlbka), tahTabulky, Ply, tahy);
    const int32_t alfa0 = Alfa;
    int32_t najlepsia = -VYHRA, najlepsi = -1;
    for (size_t k = 0; k < tahy.size(); ++k) {
        const int32_t m = tahy[k];
        D.Poloz(m, Ja);
        int32_t v;
        if (k == 0) {
            v = -Hladaj(on, Hlbka - 1, -Beta, -Alfa, Ply + 1);
        } else {
            v = -Hladaj(on, Hlbka - 1, -Alfa - 1, -Alfa, Ply + 1);
            if (v > Alfa && v < Beta && !S.Zastavene()) v = -Hladaj(on, Hlbka - 1, -Beta, -Alfa, Ply + 1);
        }
        D.Zober();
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
    if (najlepsi < 0) return Ohodnot(D, Ja);
    const TTabulka::TTyp typ = najlepsia >= Beta ? TTabulka::Dolna : najlepsia > alfa0 ? TTabulka::Presna : TTabulka::Horna;
    T.Uloz(kluc, DoTabulky(najlepsia, Ply), najlepsi, Hlbka, typ);
    return najlepsia;
}

TStrom::TKoren TStrom::Prehladaj(bool Ja, std::vector<int16_t> Tahy, int32_t MaxHlbka,
                                 TStrazca::THodiny::time_point Novu) {
    TKoren koren;
    koren.Tah = Tahy.front();
    const bool on = !Ja;
    std::vector<int32_t> hodnoty(Tahy.size(), 0);
    for (int32_t hlbka = 1; hlbka <= MaxHlbka; ++hlbka) {
        if (hlbka > 1 && TStrazca::THodiny::now() >= Novu) break;
        int32_t alfa = -VYHRA - 1;
        int32_t najlepsia = -VYHRA - 1;
        size_t najlepsi = 0;
        bool cela = true;
        for (size_t k = 0; k < Tahy.size(); ++k) {
            D.Poloz(Tahy[k], Ja);
            int32_t v;
            if (k == 0) {
                v = -Hladaj(on, hlbka - 1, -VYHRA - 1, -alfa, 1);
            } else {
                v = -Hladaj(on, hlbka - 1, -alfa - 1, -alfa, 1);
                if (v > alfa && !S.Zastavene()) v = -Hladaj(on, hlbka - 1, -VYHRA - 1, -alfa, 1);
            }
            D.Zober();
            if (S.Zastavene()) {
                cela = false;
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
    D.Poloz(koren.Tah, strana);
    int32_t polozene = 1;
    while (polozene < 32) {
        strana = !strana;
        const TTabulka::TZaznam* z = T.Najdi(Kluc(strana));
        if (z == nullptr || z->Tah < 0 || !D.Prazdne(z->Tah)) break;
        koren.Variant.push_back(z->Tah);
        D.Poloz(z->Tah, strana);
        ++polozene;
    }
    for (int32_t k = 0; k < polozene; ++k) D.Zober();
    return koren;
}

} // namespace stary

#include "ai/Doska.h"

#include <cassert>

namespace {

// splitmix64's finaliser: a fixed, well-mixed key for every (cell, content) pair.
uint64_t Zamiesaj(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

uint64_t ZobristKluc(int32_t X, int32_t Y, uint8_t Obsah) {
    return Zamiesaj((static_cast<uint64_t>(X) << 16) | (static_cast<uint64_t>(Y) << 8) | Obsah);
}

uint8_t KodObsahu(TObsah o) {
    switch (o) {
    case TObsah::Prazdne: return TDoska::PRAZDNE;
    case TObsah::Krizik: return TDoska::KRIZIK;
    case TObsah::Kruzok: return TDoska::KRUZOK;
    case TObsah::Zablokovane: break;
    }
    return TDoska::STENA;
}

} // namespace

void TDoska::TMnozina::Pridaj(int32_t I) {
    int16_t& m = Miesto[static_cast<size_t>(I)];
    if (m >= 0) return;
    m = static_cast<int16_t>(Prvky.size());
    Prvky.push_back(static_cast<int16_t>(I));
}

void TDoska::TMnozina::Odober(int32_t I) {
    int16_t& m = Miesto[static_cast<size_t>(I)];
    if (m < 0) return;
    const int16_t posledny = Prvky.back();
    Prvky[static_cast<size_t>(m)] = posledny;
    Miesto[static_cast<size_t>(posledny)] = m;
    Prvky.pop_back();
    m = -1;
}

TDoska::TDoska(const TPozicia& Pozicia)
    : FVelX(Pozicia.VelX), FVelY(Pozicia.VelY), Vyska(Pozicia.VelY + 2 * OKRAJ), TvaryKlucov(TabulkaTvarov()),
      Oceny(TabulkaOcien()) {
    Kroky = {1, Vyska, Vyska + 1, Vyska - 1};
    const size_t n = static_cast<size_t>((FVelX + 2 * OKRAJ) * Vyska);
    Policka.assign(n, STENA);
    Kluce.assign(n * 4, 0);
    Okolie.assign(n, 0);
    Blizke.Miesto.assign(n, -1);
    for (size_t s = 0; s < 2; ++s) {
        Baliky[s].assign(n, 0);
        Triedy[s].assign(n, TTrieda::Ziadna);
        Hodnoty[s].assign(n, 0);
        Zoznamy[s].Miesto.assign(n, -1);
        Zobrist[s].assign(n, 0);
    }
    for (int32_t x = 0; x < FVelX; ++x)
        for (int32_t y = 0; y < FVelY; ++y) {
            const int32_t i = Index(x, y);
            const uint8_t o = KodObsahu(Pozicia.Na(x, y));
            Policka[static_cast<size_t>(i)] = o;
            Zobrist[1][static_cast<size_t>(i)] = ZobristKluc(x, y, KRIZIK);
            Zobrist[0][static_cast<size_t>(i)] = ZobristKluc(x, y, KRUZOK);
            if (o != PRAZDNE) FHash ^= ZobristKluc(x, y, o);
            if (o == PRAZDNE) ++Prazdnych;
            if (o == KRIZIK || o == KRUZOK) ++Kamenov;
        }
    // Every line key of every cell, from the contents around it (the frame reads as STENA).
    for (int32_t i = 0; i < static_cast<int32_t>(n); ++i) {
        if (Policka[static_cast<size_t>(i)] == STENA) continue;
        for (int32_t d = 0; d < 4; ++d) {
            TKlucLinie kluc = 0;
            for (int32_t k = -4; k <= 4; ++k) {
                if (k == 0) continue;
                const int32_t j = i + k * Kroky[static_cast<size_t>(d)];
                kluc = static_cast<TKlucLinie>(kluc | (Policka[static_cast<size_t>(j)] << (2 * SlotSuseda(k))));
            }
            Kluce[static_cast<size_t>(i) * 4 + static_cast<size_t>(d)] = kluc;
        }
    }
    for (int32_t i = 0; i < static_cast<int32_t>(n); ++i) {
        const uint8_t o = Policka[static_cast<size_t>(i)];
        if (o == PRAZDNE) OcenCele(i);
        if (o == KRIZIK || o == KRUZOK) ZmenOkolie(i, +1);
    }
}

bool TDoska::Ma(bool Strana, TTrieda T) const {
    const auto& p = Pocty[S(Strana)];
    for (size_t t = static_cast<size_t>(T); t < p.size(); ++t)
        if (p[t] > 0) return true;
    return false;
}

int32_t TDoska::Najdi(bool Strana, TTrieda T) const {
    for (int16_t i : Hrozby(Strana))
        if (Trieda(Strana, i) >= T) return i;
    return -1;
}

TPozicia TDoska::Pozicia() const {
    TPozicia p(static_cast<uint8_t>(FVelX), static_cast<uint8_t>(FVelY));
    for (int32_t x = 0; x < FVelX; ++x)
        for (int32_t y = 0; y < FVelY; ++y) {
            const uint8_t o = Obsah(Index(x, y));
            p.Poloz(x, y, o == KRIZIK ? TObsah::Krizik : o == KRUZOK ? TObsah::Kruzok : o == STENA ? TObsah::Zablokovane
                                                                                                  : TObsah::Prazdne);
        }
    return p;
}

void TDoska::Zaradenie(size_t Strana, int32_t I, bool Zaradit) {
    if (Zaradit) Zoznamy[Strana].Pridaj(I);
    else Zoznamy[Strana].Odober(I);
}

void TDoska::ZapocitajTvary(size_t Strana, TBalikTvarov Balik, int32_t O) {
    for (int32_t d = 0; d < 4; ++d) PoctyTvarov[Strana][(Balik >> (4 * d)) & 0xF] += O;
}

void TDoska::NastavBalik(size_t Strana, int32_t I, TBalikTvarov Balik) {
    const size_t i = static_cast<size_t>(I);
    Baliky[Strana][i] = Balik;
    const TOcenaPolicka o = Oceny[Balik];
    Sumy[Strana] += o.Hodnota - Hodnoty[Strana][i];
    Hodnoty[Strana][i] = o.Hodnota;
    const TTrieda stara = Triedy[Strana][i];
    if (stara == o.Trieda) return;
    --Pocty[Strana][static_cast<size_t>(stara)];
    ++Pocty[Strana][static_cast<size_t>(o.Trieda)];
    Triedy[Strana][i] = o.Trieda;
    Zaradenie(Strana, I, o.Trieda >= TTrieda::Trojka);
}

// A cell that becomes empty (or starts so): all four lines from its keys, then its class and worth.
// It enters the sums and counts as a cell of worth 0 and class Ziadna, the shape counts with its shapes.
void TDoska::OcenCele(int32_t I) {
    const size_t i = static_cast<size_t>(I);
    TBalikTvarov b[2] = {0, 0};
    for (size_t d = 0; d < 4; ++d) {
        const uint8_t t = TvaryKlucov[Kluce[i * 4 + d]];
        b[1] = static_cast<TBalikTvarov>(b[1] | ((t & 0xF) << (4 * d)));
        b[0] = static_cast<TBalikTvarov>(b[0] | ((t >> 4) << (4 * d)));
    }
    for (size_t s = 0; s < 2; ++s) {
        Hodnoty[s][i] = 0;
        Triedy[s][i] = TTrieda::Ziadna;
        ++Pocty[s][0];
        ZapocitajTvary(s, b[s], +1);
        NastavBalik(s, I, b[s]);
    }
    if (Okolie[i] > 0) Blizke.Pridaj(I);
}

// A cell that gets a stone leaves the sums, the counts and the lists.
void TDoska::Vyrad(int32_t I) {
    const size_t i = static_cast<size_t>(I);
    for (size_t s = 0; s < 2; ++s) {
        Sumy[s] -= Hodnoty[s][i];
        --Pocty[s][static_cast<size_t>(Triedy[s][i])];
        ZapocitajTvary(s, Baliky[s][i], -1);
        Zoznamy[s].Odober(I);
        Hodnoty[s][i] = 0;
        Triedy[s][i] = TTrieda::Ziadna;
    }
    Blizke.Odober(I);
}

void TDoska::Prepocitaj(int32_t I, int32_t Smer) {
    const size_t i = static_cast<size_t>(I);
    const uint8_t t = TvaryKlucov[Kluce[i * 4 + static_cast<size_t>(Smer)]];
    const int32_t posun = 4 * Smer;
    const TBalikTvarov maska = static_cast<TBalikTvarov>(~(0xF << posun));
    const TBalikTvarov x = static_cast<TBalikTvarov>((Baliky[1][i] & maska) | ((t & 0xF) << posun));
    const TBalikTvarov o = static_cast<TBalikTvarov>((Baliky[0][i] & maska) | ((t >> 4) << posun));
    // Only this line's shape changes: its count moves here, not in NastavBalik.
    if (x != Baliky[1][i]) {
        --PoctyTvarov[1][(Baliky[1][i] >> posun) & 0xF];
        ++PoctyTvarov[1][t & 0xF];
        NastavBalik(1, I, x);
    }
    if (o != Baliky[0][i]) {
        --PoctyTvarov[0][(Baliky[0][i] >> posun) & 0xF];
        ++PoctyTvarov[0][t >> 4];
        NastavBalik(0, I, o);
    }
}

void TDoska::ZmenOkolie(int32_t I, int32_t O) {
    for (int32_t dx = -2; dx <= 2; ++dx)
        for (int32_t dy = -2; dy <= 2; ++dy) {
            const int32_t j = I + dx * Vyska + dy;
            uint8_t& n = Okolie[static_cast<size_t>(j)];
            n = static_cast<uint8_t>(n + O);
            // Only the first stone near a cell adds it, and only the last one's leaving drops it.
            if (Policka[static_cast<size_t>(j)] != PRAZDNE || n != (O > 0 ? 1 : 0)) continue;
            if (n == 0) Blizke.Odober(j);
            else Blizke.Pridaj(j);
        }
}

// Cell I now holds Kod: its slot in the line keys of the cells around it changes, and the empty ones
// among them get their shapes on that line anew.
void TDoska::PrepisKluce(int32_t I, uint8_t Kod) {
    for (int32_t d = 0; d < 4; ++d) {
        const int32_t krok = Kroky[static_cast<size_t>(d)];
        for (int32_t k = -4; k <= 4; ++k) {
            if (k == 0) continue;
            const int32_t j = I + k * krok;
            // I lies at offset -k from j.
            const int32_t posun = 2 * SlotSuseda(-k);
            TKlucLinie& kluc = Kluce[static_cast<size_t>(j) * 4 + static_cast<size_t>(d)];
            kluc = static_cast<TKlucLinie>((kluc & ~(3 << posun)) | (Kod << posun));
            if (Policka[static_cast<size_t>(j)] == PRAZDNE) Prepocitaj(j, d);
        }
    }
}

void TDoska::Poloz(int32_t I, bool Strana) {
    assert(Prazdne(I));
    const uint8_t kod = Strana ? KRIZIK : KRUZOK;
    Vyrad(I);
    Policka[static_cast<size_t>(I)] = kod;
    FHash ^= Zobrist[S(Strana)][static_cast<size_t>(I)];
    --Prazdnych;
    ++Kamenov;
    PrepisKluce(I, kod);
    ZmenOkolie(I, +1);
    Tahy.push_back(static_cast<int16_t>(I));
}

void TDoska::Zober() {
    assert(!Tahy.empty());
    const int32_t I = Tahy.back();
    Tahy.pop_back();
    const bool strana = Policka[static_cast<size_t>(I)] == KRIZIK;
    ZmenOkolie(I, -1);
    Policka[static_cast<size_t>(I)] = PRAZDNE;
    FHash ^= Zobrist[S(strana)][static_cast<size_t>(I)];
    ++Prazdnych;
    --Kamenov;
    PrepisKluce(I, PRAZDNE);
    OcenCele(I);
}

#include "pravidla/Pravidla.h"

#include <string>

namespace pravidla {

const char* KlucPravidla(TPravidlo Pravidlo) {
    switch (Pravidlo) {
    case TPravidlo::Volne:
        return "volne";
    case TPravidlo::Standard:
        return "standard";
    case TPravidlo::Renju:
        return "renju";
    }
    return "volne";
}

bool PravidloZKluca(std::string_view Kluc, TPravidlo& Pravidlo) {
    for (TPravidlo p : {TPravidlo::Volne, TPravidlo::Standard, TPravidlo::Renju})
        if (Kluc == KlucPravidla(p)) {
            Pravidlo = p;
            return true;
        }
    return false;
}

bool Boduje(TPravidlo Pravidlo, bool Strana, int32_t Dlzka) {
    switch (Pravidlo) {
    case TPravidlo::Volne:
        return Dlzka >= 5;
    case TPravidlo::Standard:
        return Dlzka == 5;
    case TPravidlo::Renju:
        return Strana ? Dlzka == 5 : Dlzka >= 5;
    }
    return false;
}

TRozhodca::TRozhodca(int32_t VelX, int32_t VelY) : FVelX(VelX), FVelY(VelY), Vyska(VelY + 2) {
    if (VelX < 0 || VelY < 0 || VelX > 256 || VelY > 256)
        throw std::out_of_range("rozmery rozhodcu mimo rozsahu: " + std::to_string(VelX) + "x" +
                                std::to_string(VelY));
    Kroky[0] = 1;
    Kroky[1] = Vyska;
    Kroky[2] = Vyska + 1;
    Kroky[3] = Vyska - 1;
    Policka.assign(static_cast<size_t>((VelX + 2) * Vyska), STENA);
    Vycisti();
}

void TRozhodca::Vycisti() {
    for (int32_t x = 0; x < FVelX; ++x)
        for (int32_t y = 0; y < FVelY; ++y) Policka[static_cast<size_t>(Index(x, y))] = PRAZDNE;
}

void TRozhodca::Nastav(int32_t X, int32_t Y, TKod Kod) {
    if (X < 0 || Y < 0 || X >= FVelX || Y >= FVelY)
        throw std::out_of_range("policko mimo rozhodcu: " + std::to_string(X) + ":" + std::to_string(Y));
    Policka[static_cast<size_t>(Index(X, Y))] = Kod;
}

TKod TRozhodca::Na(int32_t X, int32_t Y) const {
    if (X < 0 || Y < 0 || X >= FVelX || Y >= FVelY)
        throw std::out_of_range("policko mimo rozhodcu: " + std::to_string(X) + ":" + std::to_string(Y));
    return static_cast<TKod>(Policka[static_cast<size_t>(Index(X, Y))]);
}

// How many cells of Kod follow I in the direction Krok. The frame holds STENA, so no walk leaves it.
int32_t TRozhodca::Beh(int32_t I, int32_t Krok, uint8_t Kod) const {
    int32_t n = 0;
    for (int32_t j = I + Krok; Policka[static_cast<size_t>(j)] == Kod; j += Krok) ++n;
    return n;
}

int32_t TRozhodca::Dlzka(int32_t X, int32_t Y, bool Strana, int32_t Os) const {
    Na(X, Y);
    const int32_t i = Index(X, Y), k = Kroky[Os & 3];
    const uint8_t kod = KodStrany(Strana);
    return 1 + Beh(i, k, kod) + Beh(i, -k, kod);
}

bool TRozhodca::JePatka(TPravidlo Pravidlo, int32_t X, int32_t Y, bool Strana) const {
    for (int32_t os = 0; os < 4; ++os)
        if (Boduje(Pravidlo, Strana, Dlzka(X, Y, Strana, os))) return true;
    return false;
}

bool TRozhodca::JeZakazany(int32_t X, int32_t Y) const {
    if (Na(X, Y) != PRAZDNE) return false;
    return Zakazany(Index(X, Y));
}

bool TRozhodca::MozeHrat(TPravidlo Pravidlo, int32_t X, int32_t Y, bool Strana) const {
    if (Na(X, Y) != PRAZDNE) return false;
    return !(Pravidlo == TPravidlo::Renju && Strana && Zakazany(Index(X, Y)));
}

std::vector<POINT> TRozhodca::Zakazane() const {
    std::vector<POINT> v;
    for (int32_t x = 0; x < FVelX; ++x)
        for (int32_t y = 0; y < FVelY; ++y) {
            const int32_t i = Index(x, y);
            if (Policka[static_cast<size_t>(i)] == PRAZDNE && Zakazany(i)) v.push_back({x, y});
        }
    return v;
}

// A four is a line that one more stone makes exactly five. The stone that does it is the first empty
// cell on either side of I: past a second empty cell the five would not hold I. Both sides making
// five is one four when they are five apart (an open four, the same four stones) and two otherwise
// (X_XXX_X with I in the middle).
int32_t TRozhodca::Stvorky(int32_t I, int32_t Krok) const {
    const int32_t vzad = Beh(I, -Krok, KRIZIK), vpred = Beh(I, Krok, KRIZIK);
    if (vzad + vpred + 1 >= 5) return -1;
    int32_t n = 0;
    int32_t konce[2] = {};
    for (int32_t s : {-1, 1}) {
        const int32_t j = I + s * Krok * ((s < 0 ? vzad : vpred) + 1);
        if (Policka[static_cast<size_t>(j)] != PRAZDNE) continue;
        if (1 + Beh(j, Krok, KRIZIK) + Beh(j, -Krok, KRIZIK) == 5) konce[n++] = j;
    }
    if (n == 2 && (konce[1] - konce[0]) == 5 * Krok) return 1;
    return n;
}

// An open four through I: four stones exactly, both cells beyond them empty, and neither end
// making more than five.
bool TRozhodca::OtvorenaStvorka(int32_t I, int32_t Krok) const {
    const int32_t vzad = Beh(I, -Krok, KRIZIK), vpred = Beh(I, Krok, KRIZIK);
    if (vzad + vpred + 1 != 4) return false;
    const int32_t a = I - (vzad + 1) * Krok, b = I + (vpred + 1) * Krok;
    return Policka[static_cast<size_t>(a)] == PRAZDNE && Policka[static_cast<size_t>(b)] == PRAZDNE &&
           Policka[static_cast<size_t>(a - Krok)] != KRIZIK && Policka[static_cast<size_t>(b + Krok)] != KRIZIK;
}

// A three is a line that one more stone, itself allowed, makes an open four holding I. That stone
// is the first empty cell on either side of I, for the same reason as a four's.
bool TRozhodca::Trojka(int32_t I, int32_t Krok) const {
    for (int32_t s : {-1, 1}) {
        const int32_t j = I + s * Krok * (Beh(I, s * Krok, KRIZIK) + 1);
        auto& c = Policka[static_cast<size_t>(j)];
        if (c != PRAZDNE) continue;
        c = KRIZIK;
        const bool stvorka = OtvorenaStvorka(I, Krok);
        c = PRAZDNE;
        if (stvorka && !Zakazany(j)) return true;
    }
    return false;
}

bool TRozhodca::Zakazany(int32_t I) const {
    auto& c = Policka[static_cast<size_t>(I)];
    c = KRIZIK;
    struct TVrat {
        uint8_t& C;
        ~TVrat() { C = PRAZDNE; }
    } vrat{c};
    int32_t dlzky[4];
    for (int32_t o = 0; o < 4; ++o) {
        dlzky[o] = 1 + Beh(I, Kroky[o], KRIZIK) + Beh(I, -Kroky[o], KRIZIK);
        if (dlzky[o] == 5) return false; // a five is always allowed, whatever else the move makes
    }
    for (int32_t d : dlzky)
        if (d > 5) return true;
    int32_t stvorky = 0;
    bool moznaTrojka[4] = {};
    int32_t moznych = 0;
    for (int32_t o = 0; o < 4; ++o) {
        const int32_t n = Stvorky(I, Kroky[o]);
        stvorky += n;
        if (stvorky >= 2) return true;
        // A line with too few stones near I can hold no three; the costly test is left for the rest.
        if (n == 0 && dlzky[o] <= 3) {
            int32_t kamene = 0;
            for (int32_t s : {-1, 1})
                for (int32_t k = 1; k <= 3; ++k) {
                    const uint8_t v = Policka[static_cast<size_t>(I + s * k * Kroky[o])];
                    if (v == KRIZIK) ++kamene;
                    else if (v != PRAZDNE) break;
                }
            if (kamene >= 2) {
                moznaTrojka[o] = true;
                ++moznych;
            }
        }
    }
    if (moznych < 2) return false;
    int32_t trojky = 0;
    for (int32_t o = 0; o < 4; ++o)
        if (moznaTrojka[o] && Trojka(I, Kroky[o]) && ++trojky >= 2) return true;
    return false;
}

} // namespace pravidla

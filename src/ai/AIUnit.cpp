#include "ai/AIUnit.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// A stone is stored as one bit per symbol, so one requirement mask can accept either symbol or both.
constexpr uint8_t KodKamena(bool Symbol) {
    return Symbol ? 2 : 1;
}
constexpr uint8_t LubovolnyKamen = 3;

std::vector<MAT> Kopie(std::span<const std::span<const int32_t>> tabulky) {
    std::vector<MAT> kopie;
    kopie.reserve(tabulky.size());
    for (std::span<const int32_t> t : tabulky) kopie.emplace_back(t.begin(), t.end());
    return kopie;
}

} // namespace

TTrelunAI::TTrelunAI(bool Symbol, uint8_t VelX, uint8_t VelY, TPlatno* Im)
    : Image(Im), Ohodnotenie(VelX, std::vector<int32_t>(VelY, 0)),
      MojSymbol(Symbol), Matice{Kopie(TabulkySuper), Kopie(TabulkyMoja)}, FVelX(VelX), FVelY(VelY) {
    PripravVzory();
    VygumujPlochu();
}

TTrelunAI::~TTrelunAI() = default;

int32_t TTrelunAI::Clamp(int32_t Value, int32_t Min, int32_t Max) {
    if (Value < Min) return Min;
    if (Value > Max) return Max;
    return Value;
}

MAT TTrelunAI::RotujMaticu90(const MAT& M) {
    const int32_t k = StranaMatice(M.size());
    MAT vysledok(M.size(), 0);
    for (size_t i = 0; i < M.size(); ++i) {
        const int32_t x = static_cast<int32_t>(i) % k;
        const int32_t y = static_cast<int32_t>(i) / k;
        vysledok[static_cast<size_t>(x * k + (k - 1 - y))] = M[i];
    }
    return vysledok;
}

bool TTrelunAI::OtestujHrany(const MAT& W, int32_t Vlavo, int32_t Vpravo, int32_t Hore, int32_t Dole) {
    const int32_t k = StranaMatice(W.size());
    for (int32_t r = 0; r < k; ++r)
        for (int32_t c = 0; c < k; ++c) {
            const bool odrezana = c < Vlavo || c >= k - Vpravo || r < Hore || r >= k - Dole;
            if (odrezana && W[static_cast<size_t>(r * k + c)] != 0) return false;
        }
    return true;
}

// Instead of turning every table again for every candidate, the four orientations are turned once here
// and reduced to the list of their non-zero cells as offsets into the framed copy. The frame of empty
// cells stands in for the edge test: a requirement beyond the edge lands on an empty frame cell, which
// satisfies no requirement, so the orientation fails exactly as if it had not been tested.
void TTrelunAI::PripravVzory() {
    Ram = 1; // at least the neighbours must lie inside the copy
    for (const auto& rodina : Matice)
        for (const MAT& M : rodina) {
            const int32_t m = StranaMatice(M.size()) / 2;
            while (Ram < m && !OtestujHrany(M, m - Ram, m - Ram, m - Ram, m - Ram)) ++Ram;
        }
    VyskaStlpca = FVelY + 2 * Ram;
    Mriezka.assign(static_cast<size_t>((FVelX + 2 * Ram) * VyskaStlpca), 0);

    const std::array<TPosunMatice, 8> smery{
        {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
    for (size_t s = 0; s < smery.size(); ++s) Susedia[s] = smery[s].dx * VyskaStlpca + smery[s].dy;

    const uint8_t moj = KodKamena(MojSymbol);
    const uint8_t superov = KodKamena(!MojSymbol);
    for (size_t rodina = 0; rodina < Matice.size(); ++rodina)
        for (const MAT& M : Matice[rodina]) {
            MAT W = M;
            for (int otocenie = 0; otocenie < 4; ++otocenie) {
                W = RotujMaticu90(W);
                const int32_t k = StranaMatice(W.size());
                const int32_t m = k / 2;
                const size_t stred = W.size() / 2;
                std::vector<TPoziadavka> vlastne;
                int suseda = -1; // direction of the first requirement on a neighbour
                uint8_t maskaSuseda = 0;
                for (size_t i = 0; i < W.size(); ++i) {
                    if (i == stred || W[i] == 0) continue;
                    const int32_t dx = static_cast<int32_t>(i) % k - m;
                    const int32_t dy = static_cast<int32_t>(i) / k - m;
                    uint8_t maska;
                    if (rodina == 0)
                        maska = W[i] == 1 ? superov : LubovolnyKamen;
                    else
                        maska = W[i] == 1 ? LubovolnyKamen : moj;
                    if (suseda < 0 && std::abs(dx) <= 1 && std::abs(dy) <= 1) {
                        for (size_t s = 0; s < smery.size(); ++s)
                            if (smery[s].dx == dx && smery[s].dy == dy) suseda = static_cast<int>(s);
                        maskaSuseda = maska;
                        continue;
                    }
                    vlastne.push_back({dx * VyskaStlpca + dy, maska});
                }
                const TVzor vzor{W[stred], static_cast<uint32_t>(Poziadavky.size()),
                                 static_cast<uint32_t>(Poziadavky.size() + vlastne.size())};
                Poziadavky.insert(Poziadavky.end(), vlastne.begin(), vlastne.end());
                if (suseda < 0) {
                    BezSuseda.push_back(vzor);
                    continue;
                }
                for (uint8_t kod : {KodKamena(false), KodKamena(true)})
                    if (maskaSuseda & kod) Skupiny[static_cast<size_t>(suseda * 2 + kod - 1)].push_back(vzor);
            }
        }
}

void TTrelunAI::OverPolicko(int32_t X, int32_t Y, const char* operacia) const {
    if (X < 0 || X >= FVelX || Y < 0 || Y >= FVelY)
        throw std::out_of_range(std::string(operacia) + ": políčko (" + std::to_string(X) + ", " +
                                std::to_string(Y) + ") leží mimo plochy " + std::to_string(FVelX) + " × " +
                                std::to_string(FVelY));
}

std::ptrdiff_t TTrelunAI::Index(int32_t X, int32_t Y) const {
    return static_cast<std::ptrdiff_t>(X + Ram) * VyskaStlpca + (Y + Ram);
}

void TTrelunAI::VygumujPlochu() {
    Historia.clear();
    std::fill(Mriezka.begin(), Mriezka.end(), 0);
    for (auto& stlpec : Ohodnotenie) std::fill(stlpec.begin(), stlpec.end(), 0);
}

void TTrelunAI::ZaznacTah(int32_t HX, int32_t HY, bool Symbol) {
    OverPolicko(HX, HY, "ZaznacTah");
    Mriezka[static_cast<size_t>(Index(HX, HY))] = KodKamena(Symbol);
    Ohodnotenie[static_cast<size_t>(HX)][static_cast<size_t>(HY)] = -1;
}

std::optional<int32_t> TTrelunAI::Policko(int32_t X, int32_t Y) const {
    OverPolicko(X, Y, "Policko");
    const uint8_t kod = Mriezka[static_cast<size_t>(Index(X, Y))];
    if (kod == 0) return std::nullopt;
    return kod == KodKamena(true) ? 1 : 0;
}

int32_t TTrelunAI::Zhody(const uint8_t* stred, const std::vector<TVzor>& vzory) const {
    int32_t sucet = 0;
    const TPoziadavka* poziadavky = Poziadavky.data();
    for (const TVzor& vzor : vzory) {
        uint32_t i = vzor.Od;
        while (i < vzor.Do && (stred[poziadavky[i].Posun] & poziadavky[i].Maska)) ++i;
        if (i == vzor.Do) sucet += vzor.Vaha;
    }
    return sucet;
}

int32_t TTrelunAI::Skore(int32_t X, int32_t Y) const {
    const uint8_t* stred = Mriezka.data() + Index(X, Y);
    int32_t sucet = Zhody(stred, BezSuseda);
    for (size_t s = 0; s < Susedia.size(); ++s)
        if (const uint8_t kod = stred[Susedia[s]]) sucet += Zhody(stred, Skupiny[s * 2 + kod - 1]);
    return sucet;
}

void TTrelunAI::AplikujMatice(int32_t HX, int32_t HY) {
    OverPolicko(HX, HY, "AplikujMatice");
    Ohodnotenie[static_cast<size_t>(HX)][static_cast<size_t>(HY)] = Skore(HX, HY);
}

void TTrelunAI::OhodnotPolicka(int32_t HX, int32_t HY) {
    OverPolicko(HX, HY, "OhodnotPolicka");
    const int32_t x0 = Clamp(HX - VzdialenostOhodnotenia, 0, FVelX - 1);
    const int32_t x1 = Clamp(HX + VzdialenostOhodnotenia, 0, FVelX - 1);
    const int32_t y0 = Clamp(HY - VzdialenostOhodnotenia, 0, FVelY - 1);
    const int32_t y1 = Clamp(HY + VzdialenostOhodnotenia, 0, FVelY - 1);
    for (int32_t x = x0; x <= x1; ++x) {
        std::vector<int32_t>& stlpec = Ohodnotenie[static_cast<size_t>(x)];
        for (int32_t y = y0; y <= y1; ++y) {
            if (x == HX && y == HY) continue;
            int32_t& skore = stlpec[static_cast<size_t>(y)];
            if (skore != -1) skore = Skore(x, y);
        }
    }
}

POINT TTrelunAI::MaxOhodnotenie() const {
    int32_t najlepsie = -1;
    POINT tah{0, 0};
    for (int32_t x = 0; x < FVelX; ++x)
        for (int32_t y = 0; y < FVelY; ++y) {
            const int32_t skore = Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)];
            if (skore > najlepsie && !(Nesmie && Nesmie(x, y))) {
                najlepsie = skore;
                tah = {x, y};
            }
        }
    return tah;
}

POINT TTrelunAI::UrobTah(int32_t HX, int32_t HY) {
    POINT tah;
    const bool odpoved = HX != -1 && HY != -1;
    if (!odpoved) {
        // The other coordinate is either the marker too or must still be a column or row of the board.
        OverPolicko(HX == -1 ? 0 : HX, HY == -1 ? 0 : HY, "UrobTah");
        tah = {FVelX / 2, FVelY / 2};
    } else {
        OverPolicko(HX, HY, "UrobTah");
        ZaznacLudsky(HX, HY);
        tah = MaxOhodnotenie();
    }
    if (odpoved) Historia.back().Odpoved = Zapamataj(tah.X, tah.Y);
    ZaznacTah(tah.X, tah.Y, MojSymbol);
    OhodnotPolicka(tah.X, tah.Y);
    return tah;
}

void TTrelunAI::ZaznacVymenu(int32_t HX, int32_t HY, int32_t OX, int32_t OY) {
    OverPolicko(HX, HY, "ZaznacVymenu");
    OverPolicko(OX, OY, "ZaznacVymenu");
    ZaznacLudsky(HX, HY);
    Historia.back().Odpoved = Zapamataj(OX, OY);
    ZaznacTah(OX, OY, MojSymbol);
    OhodnotPolicka(OX, OY);
}

void TTrelunAI::ZaznacLudsky(int32_t HX, int32_t HY) {
    Historia.emplace_back().Ludsky = Zapamataj(HX, HY);
    ZaznacTah(HX, HY, !MojSymbol);
    OhodnotPolicka(HX, HY);
}

TTrelunAI::TStopa TTrelunAI::Zapamataj(int32_t X, int32_t Y) const {
    TStopa stopa;
    stopa.Index = Index(X, Y);
    stopa.Kamen = Mriezka[static_cast<size_t>(stopa.Index)];
    // The square OhodnotPolicka rescores; it holds the stone's own cell too.
    stopa.X0 = Clamp(X - VzdialenostOhodnotenia, 0, FVelX - 1);
    stopa.X1 = Clamp(X + VzdialenostOhodnotenia, 0, FVelX - 1);
    stopa.Y0 = Clamp(Y - VzdialenostOhodnotenia, 0, FVelY - 1);
    stopa.Y1 = Clamp(Y + VzdialenostOhodnotenia, 0, FVelY - 1);
    size_t i = 0;
    for (int32_t x = stopa.X0; x <= stopa.X1; ++x)
        for (int32_t y = stopa.Y0; y <= stopa.Y1; ++y)
            stopa.Skore[i++] = Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)];
    return stopa;
}

void TTrelunAI::Obnov(const TStopa& stopa) {
    Mriezka[static_cast<size_t>(stopa.Index)] = stopa.Kamen;
    size_t i = 0;
    for (int32_t x = stopa.X0; x <= stopa.X1; ++x)
        for (int32_t y = stopa.Y0; y <= stopa.Y1; ++y)
            Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)] = stopa.Skore[i++];
}

bool TTrelunAI::VratTah() {
    if (Historia.empty()) return false;
    // The answer went down after the human's stone, so it comes up first.
    Obnov(Historia.back().Odpoved);
    Obnov(Historia.back().Ludsky);
    Historia.pop_back();
    return true;
}

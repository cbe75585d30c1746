#include "DoslovnyAI.h"

#include <cmath>

TDoslovnyAI::TDoslovnyAI(bool Symbol, uint8_t VelX_, uint8_t VelY_) : VelX(VelX_), VelY(VelY_) {
    MojSymbol = Symbol;
    Mriezka.resize(VelX);
    for (auto& stlpec : Mriezka) stlpec.resize(VelY);
    Ohodnotenie.assign(VelX, std::vector<int32_t>(VelY, 0));
    VygumujPlochu();
    Matice.resize(2);
    for (std::span<const int32_t> t : TabulkySuper) Matice[0].emplace_back(t.begin(), t.end());
    for (std::span<const int32_t> t : TabulkyMoja) Matice[1].emplace_back(t.begin(), t.end());
}

int32_t TDoslovnyAI::Clamp(int32_t Value, int32_t Min, int32_t Max) {
    if (Value < Min) return Min;
    if (Value > Max) return Max;
    return Value;
}

MAT TDoslovnyAI::RotujMaticu90(const MAT& M) {
    const int32_t k = static_cast<int32_t>(std::sqrt(static_cast<double>(M.size())));
    MAT R(M.size());
    for (int32_t i = 0; i < static_cast<int32_t>(M.size()); ++i) {
        const int32_t x = i % k;
        const int32_t y = i / k;
        R[static_cast<size_t>(x * k + (k - 1 - y))] = M[static_cast<size_t>(i)];
    }
    return R;
}

void TDoslovnyAI::VygumujPlochu() {
    for (auto& stlpec : Mriezka)
        for (auto& bunka : stlpec) bunka.reset();
    for (auto& stlpec : Ohodnotenie)
        for (auto& skore : stlpec) skore = 0;
}

void TDoslovnyAI::ZaznacTah(int32_t HX, int32_t HY, bool Symbol) {
    Mriezka[static_cast<size_t>(HX)][static_cast<size_t>(HY)] = std::make_unique<int32_t>(Symbol ? 1 : 0);
    Ohodnotenie[static_cast<size_t>(HX)][static_cast<size_t>(HY)] = -1;
}

void TDoslovnyAI::AplikujMatice(int32_t HX, int32_t HY) {
    int32_t& skore = Ohodnotenie[static_cast<size_t>(HX)][static_cast<size_t>(HY)];
    skore = 0;
    const int32_t moj = MojSymbol ? 1 : 0;
    const int32_t superov = MojSymbol ? 0 : 1;
    for (int32_t f = 0; f <= 1; ++f)
        for (const MAT& matica : Matice[static_cast<size_t>(f)]) {
            MAT W = matica;
            const int32_t k = static_cast<int32_t>(std::sqrt(static_cast<double>(W.size())));
            const int32_t m = k / 2;
            const int32_t xmin = Clamp(HX - m, 0, VelX - 1);
            const int32_t xmax = Clamp(HX + m, 0, VelX - 1);
            const int32_t ymin = Clamp(HY - m, 0, VelY - 1);
            const int32_t ymax = Clamp(HY + m, 0, VelY - 1);
            const int32_t vlavo = HX - m <= 0 ? m - HX : 0;
            const int32_t vpravo = HX + m - (VelX - 1) > 0 ? HX + m - (VelX - 1) : 0;
            const int32_t hore = HY - m <= 0 ? m - HY : 0;
            const int32_t dole = HY + m - (VelY - 1) > 0 ? HY + m - (VelY - 1) : 0;
            for (int opakovanie = 0; opakovanie < 4; ++opakovanie) {
                W = RotujMaticu90(W);
                auto v = [&](int32_t riadok, int32_t stlpec) {
                    return W[static_cast<size_t>(riadok * k + stlpec)];
                };

                bool hranaPrekaza = false;
                for (int32_t r = 0; r < k; ++r)
                    for (int32_t c = 0; c < k; ++c) {
                        const bool odrezana = c < vlavo || c > k - 1 - vpravo || r < hore || r > k - 1 - dole;
                        if (odrezana && v(r, c) != 0) hranaPrekaza = true;
                    }
                if (hranaPrekaza) continue;

                bool zlyhala = false;
                for (int32_t y = ymin; y <= ymax && !zlyhala; ++y)
                    for (int32_t x = xmin; x <= xmax && !zlyhala; ++x) {
                        if (x == HX && y == HY) continue;
                        const int32_t hodnota = v(y - HY + m, x - HX + m);
                        const int32_t* kamen = Mriezka[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
                        if ((hodnota == 1 || hodnota == -1) && kamen == nullptr)
                            zlyhala = true;
                        else if (f == 0 && hodnota == 1 && *kamen == moj)
                            zlyhala = true;
                        else if (f == 1 && hodnota == -1 && *kamen == superov)
                            zlyhala = true;
                    }
                if (!zlyhala) skore += W[W.size() / 2];
            }
        }
}

void TDoslovnyAI::OhodnotPolicka(int32_t HX, int32_t HY) {
    for (int32_t x = Clamp(HX - 5, 0, VelX - 1); x <= Clamp(HX + 5, 0, VelX - 1); ++x)
        for (int32_t y = Clamp(HY - 5, 0, VelY - 1); y <= Clamp(HY + 5, 0, VelY - 1); ++y) {
            if (x == HX && y == HY) continue;
            if (Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)] != -1) AplikujMatice(x, y);
        }
}

POINT TDoslovnyAI::MaxOhodnotenie() const {
    int32_t best = -1;
    for (int32_t x = 0; x < VelX; ++x)
        for (int32_t y = 0; y < VelY; ++y)
            if (Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)] > best)
                best = Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)];
    if (best == -1) return {0, 0};
    for (int32_t x = 0; x < VelX; ++x)
        for (int32_t y = 0; y < VelY; ++y)
            if (Ohodnotenie[static_cast<size_t>(x)][static_cast<size_t>(y)] == best) return {x, y};
    return {0, 0};
}

POINT TDoslovnyAI::UrobTah(int32_t HX, int32_t HY) {
    POINT Tah;
    if (HX == -1 || HY == -1) {
        Tah = {VelX / 2, VelY / 2};
    } else {
        ZaznacTah(HX, HY, !MojSymbol);
        OhodnotPolicka(HX, HY);
        Tah = MaxOhodnotenie();
    }
    ZaznacTah(Tah.X, Tah.Y, MojSymbol);
    OhodnotPolicka(Tah.X, Tah.Y);
    return Tah;
}

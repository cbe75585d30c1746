#include "ai/Rada.h"

#include "ai/AIUnit.h"

std::optional<POINT> PoradTah(uint8_t VelX, uint8_t VelY, std::span<const TKamen> Kamene, bool Strana) {
    TTrelunAI ai(Strana, VelX, VelY, nullptr);
    if (Kamene.empty()) return ai.UrobTah(-1, -1);
    for (const TKamen& k : Kamene) {
        ai.ZaznacTah(k.X, k.Y, k.Symbol);
        ai.OhodnotPolicka(k.X, k.Y);
    }
    const POINT volba = ai.MaxOhodnotenie();
    if (ai.Ohodnotenie[static_cast<size_t>(volba.X)][static_cast<size_t>(volba.Y)] == -1) return std::nullopt;
    return volba;
}

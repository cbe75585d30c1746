#pragma once
// A position handed to a search: a value the caller copies to the thinking thread, so the board the
// person sees can change while the computer thinks.

#include "pravidla/Pravidla.h"

#include <cstdint>
#include <vector>

// Krizik is X (side true), Kruzok is O (side false). Zablokovane: a cell of a scored five on a board
// where play goes on; it belongs to nobody and no later five may use it.
enum class TObsah : uint8_t { Prazdne = 0, Krizik = 1, Kruzok = 2, Zablokovane = 3 };

inline constexpr TObsah KamenStrany(bool Strana) {
    return Strana ? TObsah::Krizik : TObsah::Kruzok;
}

struct TPozicia {
    // The searches size their arrays by the board, not by this bound; it keeps a position's cell
    // count and every padded index well inside 16 bits.
    static constexpr uint8_t MAX_ROZMER = 100;

    uint8_t VelX = 0, VelY = 0;
    std::vector<TObsah> Policka; // [x * VelY + y]

    TPozicia() = default;
    // All cells empty. A side of 0 or above MAX_ROZMER is a range error.
    TPozicia(uint8_t VelX, uint8_t VelY);
    // A cell outside the board is a range error, for reading as for writing.
    TObsah Na(int32_t X, int32_t Y) const;
    void Poloz(int32_t X, int32_t Y, TObsah O);
    bool NaPloche(int32_t X, int32_t Y) const { return X >= 0 && Y >= 0 && X < VelX && Y < VelY; }
    // How many cells hold a stone of X or O (blocked cells not counted).
    int32_t PocetKamenov() const;
    // The referee of this position: its stones, blocked cells and edge.
    pravidla::TRozhodca Rozhodca() const;
};

#pragma once
// The referee of the rules of the field: which line scores a five (five or more, exactly five, or
// renju's exactly five for X and five or more for O), and which cells renju forbids X (an overline,
// two fours, two open threes; a move that completes a five is always allowed). The board, the
// computer's levels, the replay and the console brain all ask this one object.
//
// Blocked cells (of a five already scored on a board where play goes on) and the board's edge stop
// a line exactly as a stone of the other side does.

#include "base/Typy.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace pravidla {

// The values are those kept in the extras' file and in a game's record.
enum class TPravidlo : uint8_t { Volne = 0, Standard = 1, Renju = 2 };

// What a cell holds, for the referee.
enum TKod : uint8_t { PRAZDNE = 0, KRIZIK = 1, KRUZOK = 2, STENA = 3 };

inline constexpr TKod KodStrany(bool Strana) {
    return Strana ? KRIZIK : KRUZOK;
}

// The rule's word in the extras' file and in a game's record: "volne", "standard", "renju".
const char* KlucPravidla(TPravidlo Pravidlo);
// False, leaving Pravidlo, when the word names no rule.
bool PravidloZKluca(std::string_view Kluc, TPravidlo& Pravidlo);

// Whether an unbroken line of Dlzka stones of Strana scores under Pravidlo.
bool Boduje(TPravidlo Pravidlo, bool Strana, int32_t Dlzka);

class TRozhodca {
  public:
    TRozhodca() = default;
    // An empty board of VelX columns by VelY rows.
    TRozhodca(int32_t VelX, int32_t VelY);

    int32_t VelX() const { return FVelX; }
    int32_t VelY() const { return FVelY; }
    // A cell outside the board is a range error.
    void Nastav(int32_t X, int32_t Y, TKod Kod);
    TKod Na(int32_t X, int32_t Y) const;
    // Every cell empty.
    void Vycisti();

    // The length of the unbroken line of Strana's stones through (X, Y) along axis Os (0 vertical,
    // 1 horizontal, 2 and 3 the diagonals), (X, Y) counted as Strana's whatever it holds.
    int32_t Dlzka(int32_t X, int32_t Y, bool Strana, int32_t Os) const;
    // Whether a stone of Strana on (X, Y) makes a line that scores under Pravidlo.
    bool JePatka(TPravidlo Pravidlo, int32_t X, int32_t Y, bool Strana) const;
    // Renju: whether X may not play on the empty cell (X, Y). False for an occupied cell.
    bool JeZakazany(int32_t X, int32_t Y) const;
    // Whether Strana may play on (X, Y) under Pravidlo: the cell is empty and not forbidden.
    bool MozeHrat(TPravidlo Pravidlo, int32_t X, int32_t Y, bool Strana) const;
    // The cells forbidden to X now, column by column.
    std::vector<POINT> Zakazane() const;

  private:
    int32_t Index(int32_t X, int32_t Y) const { return (X + 1) * Vyska + Y + 1; }
    int32_t Beh(int32_t I, int32_t Krok, uint8_t Kod) const;
    // The forbidden test on a cell of the framed array; stones it tries are put back.
    bool Zakazany(int32_t I) const;
    // How many fours a stone of X on I (already placed) makes along Krok; -1 for a five or longer.
    int32_t Stvorky(int32_t I, int32_t Krok) const;
    bool Trojka(int32_t I, int32_t Krok) const;
    bool OtvorenaStvorka(int32_t I, int32_t Krok) const;

    int32_t FVelX = 0, FVelY = 0, Vyska = 0;
    int32_t Kroky[4] = {};
    // The board column after column, framed by one cell of STENA. Mutable: the forbidden test tries
    // stones on it and always takes them back.
    mutable std::vector<uint8_t> Policka;
};

} // namespace pravidla

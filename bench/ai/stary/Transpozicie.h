#pragma once
// The transposition table: what a search learnt of a position (a bound on its value, the depth that
// bound holds to, the best move), found again by the position's Zobrist key. A fixed number of
// entries, allocated once: it never grows during a game.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace stary {

class TTabulka {
  public:
    enum TTyp : uint8_t { Presna = 0, Dolna = 1, Horna = 2 }; // exact, at least, at most
    struct TZaznam {
        uint64_t Kluc = 0;
        int32_t Hodnota = 0;
        int16_t Tah = -1;
        int8_t Hlbka = 0;
        uint8_t TypAVek = 0; // TTyp in the low two bits, the search's age above them
        TTyp Typ() const { return static_cast<TTyp>(TypAVek & 3); }
    };
    static_assert(sizeof(TZaznam) == 16);

    // As many entries as fit the bytes (at least one).
    explicit TTabulka(size_t Bajtov);
    size_t Bajtov() const { return Zaznamy.size() * sizeof(TZaznam); }

    // The entry of this key, or nullptr.
    const TZaznam* Najdi(uint64_t Kluc) const {
        const TZaznam& z = Zaznamy[Miesto(Kluc)];
        return z.Kluc == Kluc ? &z : nullptr;
    }
    void Uloz(uint64_t Kluc, int32_t Hodnota, int32_t Tah, int32_t Hlbka, TTyp Typ);
    // A new search begins: entries of earlier searches give way to its own.
    void NovyVek() { Vek = static_cast<uint8_t>((Vek + 1) & 0x3F); }
    void Vycisti();

  private:
    // The key's high 32 bits scaled to the table's length: any length below 2^32 entries, no power
    // of two needed. The low bits stay free of the choice, and the whole key is compared.
    size_t Miesto(uint64_t Kluc) const { return static_cast<size_t>(((Kluc >> 32) * Zaznamy.size()) >> 32); }
    std::vector<TZaznam> Zaznamy;
    uint8_t Vek = 0;
};

} // namespace stary

#pragma once
// The transposition table: what a search learnt of a position (a bound on its value, the depth that
// bound holds to, the best move), found again by the position's Zobrist key. A fixed number of
// entries, allocated once: it never grows during a game. Several threads may read and write it at
// once: an entry is two atomic words, the key stored XOR the data, so an entry torn by two writers
// reads as no entry at all rather than as a wrong one.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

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

    // As many entries as fit the bytes (at least one).
    explicit TTabulka(size_t Bajtov);
    size_t Bajtov() const { return Pocet * sizeof(TMiesto); }

    // The entry of this key into Zaznam; false when none.
    bool Najdi(uint64_t Kluc, TZaznam& Zaznam) const {
        const TMiesto& m = Miesta[Miesto(Kluc)];
        const uint64_t data = m.Data.load(std::memory_order_relaxed);
        if ((m.Kluc.load(std::memory_order_relaxed) ^ data) != Kluc) return false;
        Zaznam = Rozbal(Kluc, data);
        return true;
    }
    void Uloz(uint64_t Kluc, int32_t Hodnota, int32_t Tah, int32_t Hlbka, TTyp Typ);
    // A new search begins: entries of earlier searches give way to its own. Only between searches.
    void NovyVek() { Vek.store(static_cast<uint8_t>((Vek.load() + 1) & 0x3F)); }
    // Only while no search runs.
    void Vycisti();

  private:
    struct TMiesto {
        std::atomic<uint64_t> Kluc{0}; // the key XOR Data
        std::atomic<uint64_t> Data{0};
    };
    static_assert(sizeof(TMiesto) == 16);
    static uint64_t Zbal(const TZaznam& z) {
        return static_cast<uint64_t>(static_cast<uint32_t>(z.Hodnota)) |
               (static_cast<uint64_t>(static_cast<uint16_t>(z.Tah)) << 32) |
               (static_cast<uint64_t>(static_cast<uint8_t>(z.Hlbka)) << 48) | (static_cast<uint64_t>(z.TypAVek) << 56);
    }
    static TZaznam Rozbal(uint64_t Kluc, uint64_t d) {
        TZaznam z;
        z.Kluc = Kluc;
        z.Hodnota = static_cast<int32_t>(static_cast<uint32_t>(d));
        z.Tah = static_cast<int16_t>(static_cast<uint16_t>(d >> 32));
        z.Hlbka = static_cast<int8_t>(static_cast<uint8_t>(d >> 48));
        z.TypAVek = static_cast<uint8_t>(d >> 56);
        return z;
    }
    // The key's high 32 bits scaled to the table's length: any length below 2^32 entries, no power
    // of two needed. The low bits stay free of the choice, and the whole key is compared.
    size_t Miesto(uint64_t Kluc) const { return static_cast<size_t>(((Kluc >> 32) * Pocet) >> 32); }
    size_t Pocet = 0;
    std::unique_ptr<TMiesto[]> Miesta;
    std::atomic<uint8_t> Vek{0};
};

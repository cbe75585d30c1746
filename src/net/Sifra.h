#pragma once
// The cipher of every message: Twofish-256 keyed by the SHA-512 digest of a key text, used byte by byte
// in 8-bit cipher feedback, and carried as Base64 text. A cipher object is made for one text and wiped.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct gcry_cipher_handle;

class TSifra {
  public:
    TSifra() = default;
    ~TSifra() { Burn(); }
    TSifra(const TSifra&) = delete;
    TSifra& operator=(const TSifra&) = delete;

    // Derives the key and IV from KeyText and sets CV := IV; wipes a previous key first.
    void InitStr(std::string_view KeyText);
    // Both continue from CV, so one object turns one text into exactly the bytes of the wire.
    // An uninitialised object and an empty text give empty text.
    std::string EncryptString(std::string_view Plain);
    std::string DecryptString(std::string_view Encoded);
    // Wipes key schedule, IV and CV. The schedule lives inside libgcrypt's handle, which wipes its
    // whole context when it is closed; IV and CV are ours and are overwritten with $FF.
    void Burn();

    bool Inicializovana() const { return FInicializovana; }

  private:
    void PosunCV(std::string_view Sifrovane);

    gcry_cipher_handle* FKluc = nullptr; // key schedule, in 8-bit CFB mode
    std::array<uint8_t, 16> FIV{};
    std::array<uint8_t, 16> FCV{};
    bool FInicializovana = false;
};

// Overwrites memory with $FF through volatile stores, which the compiler must keep.
void Vymaz(void* Pamat, std::size_t Dlzka);
void Vymaz(std::string& Text);

// Makes sure libgcrypt is set up; safe to call from any thread, any number of times.
void ZaistiGcrypt();

// The connection key: 64 characters from '0' (48) to 'z' (122).
inline constexpr std::size_t DLZKA_KLUCA = 64;
// Turns one random byte into a key character, or rejects it; the 225 accepted values give each of the
// 75 characters exactly three times, so every character has the same chance.
std::optional<char> ZnakKluca(uint8_t Bajt);
// A fresh connection key from libgcrypt's strong random source.
std::string NahodnyKluc();

// The connection-key blob: Base64 text of the key encrypted under the passphrase, 88 characters.
inline constexpr std::size_t DLZKA_VEREJNEJ_SIFRY = 88;
std::string ZabalKluc(std::string_view Heslo, std::string_view Kluc);

// One message each way. Both recover the connection key from the blob under the passphrase, make a
// fresh message cipher from it, use it for this one text and wipe everything.
std::string ZabalSpravu(std::string_view Heslo, std::string_view VerejnaSifra, std::string_view Sprava);
std::string RozbalSpravu(std::string_view Heslo, std::string_view VerejnaSifra, std::string_view Text);

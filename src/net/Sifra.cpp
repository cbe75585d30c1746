#include "net/Sifra.h"

#include "net/Base64.h"

#include <gcrypt.h>

#include <algorithm>

void Vymaz(void* Pamat, std::size_t Dlzka) {
    volatile unsigned char* p = static_cast<volatile unsigned char*>(Pamat);
    for (std::size_t i = 0; i < Dlzka; ++i) p[i] = 0xFF;
}

void Vymaz(std::string& Text) {
    // The whole buffer: a text that shrank or was moved from keeps its old characters past its length.
    Text.resize(Text.capacity());
    Vymaz(Text.data(), Text.size());
    Text.clear();
}

void ZaistiGcrypt() {
    static const bool pripraveny = [] {
        // Random bytes straight from the kernel's generator. libgcrypt's own pool, once in use,
        // stirs itself on every cipher and digest opened, which would make each message several
        // times dearer.
        gcry_control(GCRYCTL_SET_PREFERRED_RNG_TYPE, GCRY_RNG_TYPE_SYSTEM);
        gcry_check_version(GCRYPT_VERSION);
        // Keys live only briefly in ordinary memory that we wipe; the locked pool is not needed.
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        return true;
    }();
    (void)pripraveny;
}

void TSifra::InitStr(std::string_view KeyText) {
    if (FInicializovana || FKluc) Burn();
    ZaistiGcrypt();

    std::array<uint8_t, 64> digest;
    gcry_md_hash_buffer(GCRY_MD_SHA512, digest.data(), KeyText.data(), KeyText.size());
    constexpr std::size_t dlzkaKluca = 32;

    // IV: the encryption of one zero block, made with a one-block handle that is closed right away.
    gcry_cipher_hd_t blok = nullptr;
    bool ok = gcry_cipher_open(&blok, GCRY_CIPHER_TWOFISH, GCRY_CIPHER_MODE_ECB, 0) == 0;
    ok = ok && gcry_cipher_setkey(blok, digest.data(), dlzkaKluca) == 0;
    const std::array<uint8_t, 16> nuly{};
    ok = ok && gcry_cipher_encrypt(blok, FIV.data(), FIV.size(), nuly.data(), nuly.size()) == 0;
    if (blok) gcry_cipher_close(blok);

    ok = ok && gcry_cipher_open(&FKluc, GCRY_CIPHER_TWOFISH, GCRY_CIPHER_MODE_CFB8, 0) == 0;
    ok = ok && gcry_cipher_setkey(FKluc, digest.data(), dlzkaKluca) == 0;
    Vymaz(digest.data(), digest.size());
    if (!ok) {
        Burn();
        return;
    }
    FCV = FIV;
    FInicializovana = true;
}

void TSifra::PosunCV(std::string_view Sifrovane) {
    const std::size_t n = Sifrovane.size();
    if (n >= FCV.size()) {
        std::copy(Sifrovane.end() - FCV.size(), Sifrovane.end(), FCV.begin());
    } else {
        std::copy(FCV.begin() + n, FCV.end(), FCV.begin());
        std::copy(Sifrovane.begin(), Sifrovane.end(), FCV.end() - n);
    }
}

std::string TSifra::EncryptString(std::string_view Plain) {
    if (!FInicializovana || Plain.empty()) return {};
    std::string sifrovane(Plain.size(), '\0');
    if (gcry_cipher_setiv(FKluc, FCV.data(), FCV.size()) != 0 ||
        gcry_cipher_encrypt(FKluc, sifrovane.data(), sifrovane.size(), Plain.data(), Plain.size()) != 0)
        return {};
    PosunCV(sifrovane);
    return base64::Zakoduj(sifrovane);
}

std::string TSifra::DecryptString(std::string_view Encoded) {
    if (!FInicializovana) return {};
    const std::string sifrovane = base64::Dekoduj(Encoded);
    if (sifrovane.empty()) return {};
    std::string plain(sifrovane.size(), '\0');
    if (gcry_cipher_setiv(FKluc, FCV.data(), FCV.size()) != 0 ||
        gcry_cipher_decrypt(FKluc, plain.data(), plain.size(), sifrovane.data(), sifrovane.size()) != 0)
        return {};
    PosunCV(sifrovane);
    return plain;
}

void TSifra::Burn() {
    if (FKluc) {
        gcry_cipher_close(FKluc);
        FKluc = nullptr;
    }
    Vymaz(FIV.data(), FIV.size());
    Vymaz(FCV.data(), FCV.size());
    FInicializovana = false;
}

std::optional<char> ZnakKluca(uint8_t Bajt) {
    constexpr int pocet = 'z' - '0' + 1;
    if (Bajt >= 256 / pocet * pocet) return std::nullopt;
    return static_cast<char>('0' + Bajt % pocet);
}

std::string NahodnyKluc() {
    ZaistiGcrypt();
    std::string kluc;
    kluc.reserve(DLZKA_KLUCA);
    std::array<uint8_t, 64> nahodne;
    while (kluc.size() < DLZKA_KLUCA) {
        gcry_randomize(nahodne.data(), nahodne.size(), GCRY_STRONG_RANDOM);
        for (uint8_t b : nahodne) {
            if (kluc.size() == DLZKA_KLUCA) break;
            if (auto znak = ZnakKluca(b)) kluc += *znak;
        }
    }
    Vymaz(nahodne.data(), nahodne.size());
    return kluc;
}

std::string ZabalKluc(std::string_view Heslo, std::string_view Kluc) {
    TSifra sifra;
    sifra.InitStr(Heslo);
    return sifra.EncryptString(Kluc);
}

namespace {

void PripravSifruSpravy(TSifra& Sprava, std::string_view Heslo, std::string_view VerejnaSifra) {
    std::string kluc;
    {
        TSifra heslo;
        heslo.InitStr(Heslo);
        kluc = heslo.DecryptString(VerejnaSifra);
    }
    Sprava.InitStr(kluc);
    Vymaz(kluc);
}

} // namespace

std::string ZabalSpravu(std::string_view Heslo, std::string_view VerejnaSifra, std::string_view Sprava) {
    TSifra sifra;
    PripravSifruSpravy(sifra, Heslo, VerejnaSifra);
    return sifra.EncryptString(Sprava);
}

std::string RozbalSpravu(std::string_view Heslo, std::string_view VerejnaSifra, std::string_view Text) {
    TSifra sifra;
    PripravSifruSpravy(sifra, Heslo, VerejnaSifra);
    return sifra.DecryptString(Text);
}

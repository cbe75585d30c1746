// The cipher, Base64 and the message envelope against published values and against the byte-by-byte
// feedback loop written out here on single Twofish blocks.

#include "net/Base64.h"
#include "net/Sifra.h"

#include <gcrypt.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::string ZHex(const std::string& hex) {
    std::string out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

std::string NaHex(const std::string& b) {
    static const char* h = "0123456789abcdef";
    std::string out;
    for (unsigned char c : b) {
        out += h[c >> 4];
        out += h[c & 15];
    }
    return out;
}

// One ECB block operation of a libgcrypt cipher.
std::string Blok(int Algoritmus, const std::string& Kluc, const std::string& Vstup) {
    ZaistiGcrypt();
    gcry_cipher_hd_t h;
    EXPECT_EQ(gcry_cipher_open(&h, Algoritmus, GCRY_CIPHER_MODE_ECB, 0), 0u);
    EXPECT_EQ(gcry_cipher_setkey(h, Kluc.data(), Kluc.size()), 0u);
    std::string out(Vstup.size(), '\0');
    EXPECT_EQ(gcry_cipher_encrypt(h, out.data(), out.size(), Vstup.data(), Vstup.size()), 0u);
    gcry_cipher_close(h);
    return out;
}

std::string Sha512(const std::string& Text) {
    ZaistiGcrypt();
    std::string d(64, '\0');
    gcry_md_hash_buffer(GCRY_MD_SHA512, d.data(), Text.data(), Text.size());
    return d;
}

// The feedback loop byte by byte, from single block encryptions: O := E(CV); c := p xor O[0];
// CV := CV[1..15] + c. The key and IV derived from the key text as the envelope does it.
std::string ReferencnaSifra(const std::string& KeyText, const std::string& Plain) {
    const std::string k = Sha512(KeyText).substr(0, 32);
    std::string cv = Blok(GCRY_CIPHER_TWOFISH, k, std::string(16, '\0'));
    std::string out;
    for (char p : Plain) {
        const char c = static_cast<char>(p ^ Blok(GCRY_CIPHER_TWOFISH, k, cv)[0]);
        out += c;
        cv = cv.substr(1) + c;
    }
    return out;
}

} // namespace

TEST(Primitivy, Sha512FipsExamples) {
    EXPECT_EQ(NaHex(Sha512("abc")), "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                                    "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(NaHex(Sha512("abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmno"
                           "ijklmnopjklmnopqklmnopqrlmnopqrsmnopqrstnopqrstu")),
              "8e959b75dae313da8cf4f72814fc143f8f7779c6eb9f7fa17299aeadb6889018"
              "501d289e4900f7e4331b99dec4b5433ac7d329eeb6dd26545e96e55b874be909");
}

TEST(Primitivy, Twofish256PublishedValues) {
    struct Pripad {
        const char* kluc;
        const char* vstup;
        const char* vystup;
    };
    const Pripad pripady[] = {
        {"0000000000000000000000000000000000000000000000000000000000000000",
         "00000000000000000000000000000000", "57ff739d4dc92c1bd7fc01700cc8216f"},
        {"0000000000000000000000000000000000000000000000000000000000000000",
         "57ff739d4dc92c1bd7fc01700cc8216f", "d43bb7556ea32e46f2a282b7d45b4e0d"},
        {"0123456789abcdeffedcba987654321000112233445566778899aabbccddeeff",
         "00000000000000000000000000000000", "37527be0052334b89f0cfccae87cfa20"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(NaHex(Blok(GCRY_CIPHER_TWOFISH, ZHex(p.kluc), ZHex(p.vstup))), p.vystup) << p.kluc;
}

TEST(Primitivy, LibgcryptCfb8IsTheNistMode) {
    // The 8-bit CFB example for AES-128 in NIST SP 800-38A, through the same libgcrypt mode the
    // cipher object uses for Twofish.
    ZaistiGcrypt();
    gcry_cipher_hd_t h;
    ASSERT_EQ(gcry_cipher_open(&h, GCRY_CIPHER_AES128, GCRY_CIPHER_MODE_CFB8, 0), 0u);
    const std::string kluc = ZHex("2b7e151628aed2a6abf7158809cf4f3c");
    const std::string iv = ZHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = ZHex("6bc1bee22e409f96e93d7e117393172aae2d");
    gcry_cipher_setkey(h, kluc.data(), kluc.size());
    gcry_cipher_setiv(h, iv.data(), iv.size());
    std::string out(plain.size(), '\0');
    gcry_cipher_encrypt(h, out.data(), out.size(), plain.data(), plain.size());
    gcry_cipher_close(h);
    EXPECT_EQ(NaHex(out), "3b79424c9c0dd436bace9e0ed4586a4f32b9");
}

TEST(Base64, Rfc4648Examples) {
    const std::map<std::string, std::string> priklady = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bajty, text] : priklady) {
        EXPECT_EQ(base64::Zakoduj(bajty), text);
        EXPECT_EQ(base64::Dekoduj(text), bajty);
    }
}

TEST(Base64, DecodesGroupByGroup) {
    // Padded texts joined decode to their bytes joined.
    EXPECT_EQ(base64::Dekoduj("Zg==Zm8=Zm9v"), "ffofoo");
    // Characters after the last complete group are ignored.
    EXPECT_EQ(base64::Dekoduj("Zm9vYm"), "foo");
    EXPECT_EQ(base64::Dekoduj("Zm9vY"), "foo");
    // "=" in the third place leaves one byte whatever follows it.
    EXPECT_EQ(base64::Dekoduj("Zg=A"), "f");
    // Every byte value round-trips, at every length remainder.
    std::string vsetky;
    for (int i = 0; i < 256; ++i) vsetky += static_cast<char>(i);
    for (std::size_t n : {0u, 1u, 2u, 3u, 254u, 255u, 256u})
        EXPECT_EQ(base64::Dekoduj(base64::Zakoduj(vsetky.substr(0, n))), vsetky.substr(0, n));
}

TEST(Base64, ForeignCharactersStopDecodingSafely) {
    const std::map<std::string, std::string> priklady = {
        {"Zm9v!!!!Zm9v", "foo"},                 // a group with a foreign character ends decoding
        {"Zm9vZm\x80v", "foo"},                  // a byte outside ASCII
        {std::string("Zm9v\0\0\0\0", 8), "foo"}, // NUL bytes
        {"=AAA", ""},                            // padding where no byte count allows it
        {"Z===", ""},
        {"Zm9v-_-_", "foo"}, // the URL-safe alphabet is not this one
        {"Zm 9v", ""},       // no white space inside a group
    };
    for (const auto& [text, bajty] : priklady) EXPECT_EQ(base64::Dekoduj(text), bajty) << text;
}

TEST(Sifra, EqualsTheByteByByteFeedbackLoop) {
    std::string plain;
    for (int n = 0; n <= 70; ++n) {
        for (const char* kluc :
             {"", "abc", "TestovacieHesloPreObalkuSprav0123456789PevnyVektorNaDroteabcdefg"}) {
            TSifra s;
            s.InitStr(kluc);
            const std::string wire = s.EncryptString(plain);
            ASSERT_EQ(base64::Dekoduj(wire), ReferencnaSifra(kluc, plain)) << "n=" << n << " key=" << kluc;
            TSifra d;
            d.InitStr(kluc);
            ASSERT_EQ(d.DecryptString(wire), plain);
        }
        plain += static_cast<char>(n * 37 + 11);
    }
}

TEST(Sifra, FeedbackContinuesAcrossCallsOnOneObject) {
    // CV carries over, so a text in pieces gives the same bytes as the text at once, for pieces
    // shorter and longer than a block.
    std::string text;
    for (int i = 0; i < 80; ++i) text += static_cast<char>('A' + i % 50);
    TSifra cela;
    cela.InitStr("kluc");
    const std::string naraz = base64::Dekoduj(cela.EncryptString(text));
    for (std::size_t rez : {1u, 3u, 15u, 16u, 17u, 40u}) {
        TSifra s;
        s.InitStr("kluc");
        std::string poCastiach = base64::Dekoduj(s.EncryptString(text.substr(0, rez)));
        poCastiach += base64::Dekoduj(s.EncryptString(text.substr(rez, 7)));
        poCastiach += base64::Dekoduj(s.EncryptString(text.substr(rez + 7)));
        EXPECT_EQ(poCastiach, naraz) << rez;
    }
}

TEST(Sifra, EnvelopeProperties) {
    auto zasifruj = [](const std::string& kluc, const std::string& text) {
        TSifra s;
        s.InitStr(kluc);
        return s.EncryptString(text);
    };
    EXPECT_EQ(zasifruj("k", "/hra/3:4"), zasifruj("k", "/hra/3:4"));
    EXPECT_NE(zasifruj("k", "/hra/3:4"), zasifruj("j", "/hra/3:4"));
    EXPECT_EQ(zasifruj("k", ""), "");
    // Texts sharing a prefix share their ciphertext prefix.
    const std::string a = base64::Dekoduj(zasifruj("k", "/spr/ahoj svet"));
    const std::string b = base64::Dekoduj(zasifruj("k", "/spr/ahoj tebe"));
    EXPECT_EQ(a.substr(0, 10), b.substr(0, 10));
    EXPECT_NE(a.substr(10), b.substr(10));

    // Two wire texts joined: the first message, then the second garbled for one block only.
    const std::string m1 = "/spr/prva sprava", m2 = "/hra/12:34 a este kus textu";
    TSifra d;
    d.InitStr("k");
    const std::string spolu = d.DecryptString(zasifruj("k", m1) + zasifruj("k", m2));
    ASSERT_EQ(spolu.size(), m1.size() + m2.size());
    EXPECT_EQ(spolu.substr(0, m1.size()), m1);
    EXPECT_NE(spolu.substr(m1.size(), 16), m2.substr(0, 16));
    EXPECT_EQ(spolu.substr(m1.size() + 16), m2.substr(16));
}

TEST(Sifra, BurnForgetsTheKeyAndInitStrStartsAgain) {
    TSifra s;
    EXPECT_EQ(s.EncryptString("x"), "");
    s.InitStr("k");
    const std::string prvy = s.EncryptString("/hra/1:1");
    s.Burn();
    EXPECT_FALSE(s.Inicializovana());
    EXPECT_EQ(s.EncryptString("/hra/1:1"), "");
    EXPECT_EQ(s.DecryptString(prvy), "");
    s.InitStr("k");
    EXPECT_EQ(s.EncryptString("/hra/1:1"), prvy);
    // InitStr on a used object starts from the IV again.
    s.InitStr("k");
    EXPECT_EQ(s.EncryptString("/hra/1:1"), prvy);
}

TEST(Sifra, WipeOverwritesWithFF) {
    std::string tajne = "tajny kluc";
    char* p = tajne.data();
    const std::size_t n = tajne.size();
    Vymaz(p, n);
    EXPECT_EQ(std::string(p, n), std::string(n, '\xFF'));
}

// A text that shrank, or that was moved from while short (its characters live in the string itself
// and stay there but for the first), still holds a secret past its length.
TEST(Sifra, WipingATextOverwritesItsWholeBuffer) {
    std::string zmenseny = "K7QF2M9D4XK7QF2M9D4XK7QF2M9D4X";
    zmenseny.resize(3);
    std::string presunuty = "K7QF2M9D4X";
    const std::string ciel = std::move(presunuty);
    for (std::string* text : {&zmenseny, &presunuty}) {
        const char* p = text->data();
        const std::size_t kapacita = text->capacity();
        Vymaz(*text);
        EXPECT_TRUE(text->empty());
        EXPECT_EQ(std::string_view(p, kapacita).find("M9D4X"), std::string_view::npos);
    }
}

TEST(Kluc, EveryCharacterHasExactlyTheSameChance) {
    // All 256 byte values: each of the 75 characters from '0' to 'z' comes from exactly three of them,
    // and the remaining 31 are drawn again.
    std::map<char, int> pocty;
    int zamietnute = 0;
    for (int b = 0; b < 256; ++b) {
        if (auto z = ZnakKluca(static_cast<uint8_t>(b)))
            ++pocty[*z];
        else
            ++zamietnute;
    }
    EXPECT_EQ(pocty.size(), 75u);
    EXPECT_EQ(pocty.begin()->first, '0');
    EXPECT_EQ(pocty.rbegin()->first, 'z');
    for (const auto& [znak, pocet] : pocty) EXPECT_EQ(pocet, 3) << znak;
    EXPECT_EQ(zamietnute, 31);
}

TEST(Kluc, RandomKeyAndItsBlob) {
    const std::string k1 = NahodnyKluc(), k2 = NahodnyKluc();
    ASSERT_EQ(k1.size(), 64u);
    for (char c : k1) EXPECT_TRUE(c >= '0' && c <= 'z') << c;
    EXPECT_NE(k1, k2);
    const std::string blob = ZabalKluc("heslo", k1);
    ASSERT_EQ(blob.size(), DLZKA_VEREJNEJ_SIFRY);
    EXPECT_EQ(blob.substr(86), "==");
    TSifra s;
    s.InitStr("heslo");
    EXPECT_EQ(s.DecryptString(blob), k1);
}

TEST(Obalka, FixedWireVector) {
    // Pinned bytes of the wire: any change to key derivation, feedback mode or Base64 shows here.
    const std::string heslo = "TestovacieHesloPreObalkuSprav0123456789PevnyVektorNaDroteabcdefg";
    const std::string kluc = "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnz";
    const std::string blob = ZabalKluc(heslo, kluc);
    EXPECT_EQ(blob,
              "PXXleBRccPRu7AqqPhdoLNW8jvGCUVIIxVgunzsvKgxb5a51zJqcR8DFQghSyzZp3RLA7QI9wtU8YHu2iBmyaA==");
    const std::string wire = ZabalSpravu(heslo, blob, "/hra/12:34");
    EXPECT_EQ(wire, "814APEDhGw8Tpw==");
    EXPECT_EQ(RozbalSpravu(heslo, blob, wire), "/hra/12:34");
    // The same wire from the byte-by-byte loop, with the connection key recovered by hand.
    EXPECT_EQ(base64::Dekoduj(blob), ReferencnaSifra(heslo, kluc));
    EXPECT_EQ(base64::Dekoduj(wire), ReferencnaSifra(kluc, "/hra/12:34"));
}

TEST(Obalka, WrongPassphraseGivesGarbage) {
    const std::string blob = ZabalKluc("heslo A", NahodnyKluc());
    const std::string wire = ZabalSpravu("heslo A", blob, "/spr/ahoj");
    EXPECT_EQ(RozbalSpravu("heslo A", blob, wire), "/spr/ahoj");
    const std::string zle = RozbalSpravu("heslo B", blob, wire);
    EXPECT_EQ(zle.size(), 9u);
    EXPECT_NE(zle.substr(0, 5), "/spr/");
}

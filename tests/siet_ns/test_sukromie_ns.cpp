// Private games from outside through the home router's mapping, with a man in the middle on the
// friend's side that records and changes the bytes (tests/siet_ns/medzi): what it sees, what a
// changed byte does to a private game and to a public one, and a wrong code.

#include "SieteNs.h"

#include "net/Base64.h"
#include "net/KodHry.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"
#include "ui/siet/TextySukromia.h"

#include <algorithm>
#include <cstdint>
#include <thread>

namespace {

const std::string CHYBA_SPOJENIA = "box Nastala chyba v spojení s vašim protihráčom, boli ste odpojený.";

std::string Zaznam(TProces& Hrac) {
    std::string z;
    for (const std::string& r : Hrac.Riadky()) z += "\n    " + r;
    return z;
}

bool Videl(TProces& Hrac, const std::string& Riadok) {
    const std::vector<std::string>& r = Hrac.Riadky();
    return std::find(r.begin(), r.end(), Riadok) != r.end();
}

std::string Hex(const std::string& Bajty) {
    static constexpr char CIFRY[] = "0123456789abcdef";
    std::string h;
    for (unsigned char b : Bajty) {
        h += CIFRY[b >> 4];
        h += CIFRY[b & 15];
    }
    return h;
}

std::string ZHexu(const std::string& Hex) {
    std::string b;
    for (std::size_t i = 0; i + 1 < Hex.size(); i += 2)
        b += static_cast<char>(std::stoi(Hex.substr(i, 2), nullptr, 16));
    return b;
}

class SukromieNs : public SietNs {
  protected:
    // The home's server; with Sukromne only players with its code. The code from its line for the friend.
    std::string Hostuj(bool Sukromne) {
        doma = Hrac("domov");
        doma->Prikaz(std::string("server Jana 7072") + (Sukromne ? " sukromne" : ""));
        const auto pozvanka = doma->Riadok("pozvanka " + std::string(VEREJNA) + ":7072 ");
        EXPECT_TRUE(pozvanka) << Zaznam(*doma);
        if (!pozvanka) return {};
        return pozvanka->substr(pozvanka->rfind(' ') + 1);
    }
    // The man in the middle in the friend's namespace, forwarding to the router's public address.
    void Medzi() {
        medzi = std::make_unique<TProces>(VSieti(Ns("vonku"), {MEDZI, VEREJNA, "7072"}));
        const auto port = medzi->Riadok("port ");
        ASSERT_TRUE(port);
        portMedzi = port->substr(5);
    }
    void MedziPrikaz(const std::string& Riadok) {
        medzi->Posli(Riadok + "\n");
        ASSERT_TRUE(medzi->Riadok("hotovo"));
    }
    // What the middle forwarded in the direction so far (0 to the host, 1 to the friend).
    std::string Zaznamenane(int Smer) {
        medzi->Posli("zaznam\n");
        const auto z0 = medzi->Riadok("zaznam0 ");
        const auto z1 = medzi->Riadok("zaznam1 ");
        EXPECT_TRUE(z0 && z1 && medzi->Riadok("hotovo"));
        if (!z0 || !z1) return {};
        return ZHexu((Smer == 0 ? *z0 : *z1).substr(8));
    }
    // Whether the direction's sender has closed its end (0 the friend, 1 the host).
    bool Zatvorene(int Smer) {
        medzi->Posli("stav\n");
        const auto z0 = medzi->Riadok("zatvorene0 ");
        const auto z1 = medzi->Riadok("zatvorene1 ");
        EXPECT_TRUE(z0 && z1 && medzi->Riadok("hotovo"));
        if (!z0 || !z1) return false;
        return (Smer == 0 ? *z0 : *z1).back() == '1';
    }
    // The friend joins through the middle, with the code when given; both told the other's nickname.
    void Spoj(const std::string& Kod) {
        vonku = Hrac("vonku");
        vonku->Prikaz("pripoj Peter 127.0.0.1 " + portMedzi + (Kod.empty() ? "" : " " + Kod));
        ASSERT_TRUE(doma->Riadok("chat Nick vášho protihráča je Peter", 20s)) << Zaznam(*doma);
        ASSERT_TRUE(vonku->Riadok("chat Nick vášho protihráča je Jana")) << Zaznam(*vonku);
    }
    void ZacniHru() {
        vonku->Prikaz("hraj");
        ASSERT_TRUE(doma->Riadok("box Peter chce začať hrať. Chcete aj vy?")) << Zaznam(*doma);
        ASSERT_TRUE(doma->Riadok("chat Hra sa začala.")) << Zaznam(*doma);
        ASSERT_TRUE(vonku->Riadok("chat Hra sa začala.")) << Zaznam(*vonku);
        vonku->Prikaz("tah 0 0");
        ASSERT_TRUE(doma->Riadok("policko 0 0 1")) << Zaznam(*doma);
    }

    std::unique_ptr<THrac> doma, vonku;
    std::unique_ptr<TProces> medzi;
    std::string portMedzi;
};

TEST_F(SukromieNs, APrivateGameFromOutsideLeavesTheMiddleNothingToRead) {
    const std::string kod = Hostuj(true);
    ASSERT_TRUE(NormalizujKod(kod)) << kod;
    ASSERT_NO_FATAL_FAILURE(Medzi());
    ASSERT_NO_FATAL_FAILURE(Spoj(kod));
    EXPECT_TRUE(doma->Riadok("chat Spojenie je súkromné")) << Zaznam(*doma);
    EXPECT_TRUE(vonku->Riadok("chat Spojenie je súkromné")) << Zaznam(*vonku);
    ASSERT_NO_FATAL_FAILURE(ZacniHru());
    doma->Prikaz("tah 4 4");
    ASSERT_TRUE(vonku->Riadok("policko 4 4 0")) << Zaznam(*vonku);
    vonku->Prikaz("chat Tajomstvo medzi nami dvoma");
    ASSERT_TRUE(doma->Riadok("chat <Peter>: Tajomstvo medzi nami dvoma")) << Zaznam(*doma);

    const std::string zaznam = Zaznamenane(0) + Zaznamenane(1);
    ASSERT_GT(zaznam.size(), 1000u);
    EXPECT_EQ(static_cast<unsigned char>(Zaznamenane(0)[0]), 0x16) << "a TLS hello first";
    for (const char* tajne : {"Peter", "Jana", "Tajomstvo", "/nck/", "/hra/", "/spr/"})
        EXPECT_EQ(zaznam.find(tajne), std::string::npos) << tajne;
    // Everything the public envelope puts on the wire is Base64 text, the key blob 88 characters of
    // it and a nickname or a chat line at least 16: the recording holds no run of 16, but for the
    // salt of the code's key, which the hello names in the clear (32 hexadecimal digits).
    std::vector<std::string> behy;
    std::string beh;
    for (char c : zaznam + '\0') {
        if (base64::Hodnota(c) >= 0 || c == '=') {
            beh += c;
            continue;
        }
        if (beh.size() >= 16) behy.push_back(beh);
        beh.clear();
    }
    ASSERT_EQ(behy.size(), 1u) << behy.back();
    EXPECT_EQ(behy[0].size(), 32u);
    EXPECT_EQ(behy[0].find_first_not_of("0123456789abcdef"), std::string::npos) << behy[0];
}

struct PripadPrevratu {
    const char* nazov;
    int smer;  // 0: the friend's message to the host, 1: the host's to the friend
    bool chat;
};

class PrevratNs : public SukromieNs, public ::testing::WithParamInterface<PripadPrevratu> {};

TEST_P(PrevratNs, AFlippedByteBreaksTheLinkOnBothSidesAndNoWrongStoneIsPlayed) {
    const PripadPrevratu& p = GetParam();
    const std::string kod = Hostuj(true);
    ASSERT_NO_FATAL_FAILURE(Medzi());
    ASSERT_NO_FATAL_FAILURE(Spoj(kod));
    ASSERT_NO_FATAL_FAILURE(ZacniHru());
    THrac& odosielatel = p.smer == 0 ? *vonku : *doma;
    THrac& prijemca = p.smer == 0 ? *doma : *vonku;
    if (p.smer == 0) {
        // The friend's turn comes after the host's.
        doma->Prikaz("tah 5 5");
        ASSERT_TRUE(vonku->Riadok("policko 5 5 0")) << Zaznam(*vonku);
    }
    MedziPrikaz("prevrat " + std::to_string(p.smer));
    odosielatel.Prikaz(p.chat ? "chat Zmenená správa" : "tah 2 7");
    EXPECT_TRUE(doma->Riadok(CHYBA_SPOJENIA)) << Zaznam(*doma);
    EXPECT_TRUE(vonku->Riadok(CHYBA_SPOJENIA)) << Zaznam(*vonku);
    EXPECT_TRUE(doma->Riadok("menu"));
    EXPECT_TRUE(vonku->Riadok("menu"));
    for (const std::string& r : prijemca.Riadky()) {
        EXPECT_FALSE(r.starts_with("policko 2 7") || r.starts_with("chat <")) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Smery, PrevratNs,
                         ::testing::Values(PripadPrevratu{"move_to_the_host", 0, false},
                                           PripadPrevratu{"chat_to_the_host", 0, true},
                                           PripadPrevratu{"move_to_the_friend", 1, false},
                                           PripadPrevratu{"chat_to_the_friend", 1, true}),
                         [](const auto& info) { return std::string(info.param.nazov); });

// The same change on a public game: the envelope lets the move through changed, and the host's board
// shows a stone the friend never played. This is what the private channel is for.
TEST_F(SukromieNs, OnAPublicGameTheSameChangeMovesTheStone) {
    Hostuj(false);
    ASSERT_NO_FATAL_FAILURE(Medzi());
    ASSERT_NO_FATAL_FAILURE(Spoj(""));
    EXPECT_TRUE(doma->Riadok("chat Spojenie je verejné")) << Zaznam(*doma);
    ASSERT_NO_FATAL_FAILURE(ZacniHru());
    doma->Prikaz("tah 5 5");
    ASSERT_TRUE(vonku->Riadok("policko 5 5 0")) << Zaznam(*vonku);
    // The key blob is the host's first 88 characters to the friend.
    const std::string blob = Zaznamenane(1).substr(0, DLZKA_VEREJNEJ_SIFRY);
    const std::string povodne = ZabalSpravu(Sukromna_Sifra, blob, "/hra/2:7");
    std::string bajty = base64::Dekoduj(povodne);
    bajty.back() ^= 0x01; // '7' becomes '6'
    MedziPrikaz("nahrad 0 " + Hex(povodne) + " " + Hex(base64::Zakoduj(bajty)));
    vonku->Prikaz("tah 2 7");
    EXPECT_TRUE(doma->Riadok("policko 2 6 1")) << Zaznam(*doma);
    EXPECT_FALSE(Videl(*doma, "policko 2 7 1"));
    EXPECT_FALSE(Videl(*doma, CHYBA_SPOJENIA));
}

TEST_F(SukromieNs, AWrongCodeIsToldOnBothSidesAndTheHostStillWaitsForTheFriend) {
    const std::string kod = Hostuj(true);
    std::string iny = *NormalizujKod(kod);
    iny[0] = iny[0] == 'A' ? 'B' : 'A';
    vonku = Hrac("vonku");
    vonku->Prikaz("pripoj Peter " + std::string(VEREJNA) + " 7072 " + NapisKod(iny));
    EXPECT_TRUE(vonku->Riadok("box Kód hry nesedí.", 20s)) << Zaznam(*vonku);
    EXPECT_TRUE(doma->Riadok("box Kód hry nesedí: niekto sa pokúsil pripojiť s iným kódom.")) << Zaznam(*doma);
    vonku->Prikaz("pripoj Peter " + std::string(VEREJNA) + " 7072 " + kod);
    EXPECT_TRUE(doma->Riadok("chat Nick vášho protihráča je Peter", 20s)) << Zaznam(*doma);
    EXPECT_TRUE(vonku->Riadok("chat Nick vášho protihráča je Jana")) << Zaznam(*vonku);
}

// Whether Bajty are whole TLS records and nothing else: type 20 to 23, the version, the length.
bool LenZaznamyTls(const std::string& Bajty) {
    std::size_t i = 0;
    while (i < Bajty.size()) {
        if (i + 5 > Bajty.size()) return false;
        const auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(Bajty[i + k]); };
        if (b(0) < 20 || b(0) > 23 || b(1) != 3) return false;
        i += 5 + (std::size_t(b(3)) << 8 | b(4));
    }
    return i == Bajty.size();
}

// The middle answers the friend's private hello as a server of the plain protocol does, with a key
// blob: the friend says why it cannot join and never speaks the plain protocol.
TEST_F(SukromieNs, AFriendWithACodeRefusesAPlainServerInTheMiddleAndNeverFallsBack) {
    const std::string kod = Hostuj(true);
    ASSERT_NO_FATAL_FAILURE(Medzi());
    const std::string blob = ZabalKluc(Sukromna_Sifra, NahodnyKluc());
    MedziPrikaz("odpovedz 0 " + Hex(blob));
    vonku = Hrac("vonku");
    vonku->Prikaz("pripoj Peter 127.0.0.1 " + portMedzi + " " + kod);
    EXPECT_TRUE(vonku->Riadok(std::string("box ") + texty_sukromia::VEREJNY_SERVER, 20s)) << Zaznam(*vonku);
    vonku->Prikaz("pozri");
    EXPECT_FALSE(Videl(*vonku, "spojene")) << Zaznam(*vonku);
    const std::string poslane = Zaznamenane(0);
    ASSERT_FALSE(poslane.empty());
    EXPECT_EQ(static_cast<unsigned char>(poslane[0]), ZACIATOK_HANDSHAKE);
    EXPECT_TRUE(LenZaznamyTls(poslane)) << Hex(poslane);
    EXPECT_EQ(poslane.find(ZabalSpravu(Sukromna_Sifra, blob, "/nck/Peter")), std::string::npos);
    EXPECT_EQ(Zaznamenane(1), "") << "nothing of the host reached the friend";
}

// A player of the plain protocol only (tests/siet_ui/surovy_peer) from outside: its writes are the
// plain protocol's messages, one a write; what the home sends it arrives on its output.
class VerejnyHracNs : public SukromieNs {
  protected:
    static std::string Zapis(const std::string& Bajty) {
        const auto n = static_cast<std::uint32_t>(Bajty.size());
        return std::string{char(n >> 24), char(n >> 16 & 0xff), char(n >> 8 & 0xff), char(n & 0xff)} + Bajty;
    }
    void Posli(const std::string& Sprava) { peer->Posli(Zapis(ZabalSpravu(Sukromna_Sifra, blob, Sprava))); }
    // Waits until the home has sent the message to the peer, as the plain protocol writes it.
    bool Prijal(const std::string& Sprava) {
        const std::string hladane = ZabalSpravu(Sukromna_Sifra, blob, Sprava);
        const auto koniec = std::chrono::steady_clock::now() + 10s;
        while (prijate.find(hladane) == std::string::npos) {
            if (std::chrono::steady_clock::now() > koniec) return false;
            prijate += peer->Bajty(1 << 16, 100ms);
        }
        prijate.erase(0, prijate.find(hladane) + hladane.size());
        return true;
    }
    std::unique_ptr<TProces> peer;
    std::string blob, prijate;
};

TEST_F(VerejnyHracNs, AHostThatAllowsPublicPlayersPlaysAPlainPeerMoveForMove) {
    Hostuj(false);
    peer = std::make_unique<TProces>(VSieti(Ns("vonku"), {SUROVY_PEER, "pripoj", "7072", VEREJNA, "zapisy"}));
    blob = peer->Bajty(DLZKA_VEREJNEJ_SIFRY, 10s);
    ASSERT_EQ(blob.size(), DLZKA_VEREJNEJ_SIFRY) << "the plain protocol's key blob first";
    Posli("/nck/Peter");
    ASSERT_TRUE(doma->Riadok("chat Nick vášho protihráča je Peter")) << Zaznam(*doma);
    EXPECT_TRUE(doma->Riadok(std::string("chat ") + texty_sukromia::SPOJENIE_VEREJNE)) << Zaznam(*doma);
    EXPECT_TRUE(Prijal("/nck/Jana"));
    Posli("/hra/*11");
    ASSERT_TRUE(doma->Riadok("chat Hra sa začala.")) << Zaznam(*doma);
    const std::pair<int, int> jeho[] = {{0, 0}, {2, 7}, {9, 3}}, jej[] = {{4, 4}, {6, 6}, {12, 1}};
    for (int i = 0; i < 3; ++i) {
        const auto [x, y] = jeho[i];
        Posli("/hra/" + std::to_string(x) + ":" + std::to_string(y));
        ASSERT_TRUE(doma->Riadok("policko " + std::to_string(x) + " " + std::to_string(y) + " 1")) << Zaznam(*doma);
        const auto [u, v] = jej[i];
        doma->Prikaz("tah " + std::to_string(u) + " " + std::to_string(v));
        ASSERT_TRUE(doma->Riadok("policko " + std::to_string(u) + " " + std::to_string(v) + " 0")) << Zaznam(*doma);
        ASSERT_TRUE(Prijal("/hra/" + std::to_string(u) + ":" + std::to_string(v))) << i;
    }
    Posli("/spr/Dobrá hra");
    EXPECT_TRUE(doma->Riadok("chat <Peter>: Dobrá hra")) << Zaznam(*doma);
    EXPECT_FALSE(Videl(*doma, CHYBA_SPOJENIA));
}

// Without public players the host closes the plain peer before a byte goes its way: the middle sees
// the host's side end with nothing from it.
TEST_F(VerejnyHracNs, AHostWithoutPublicPlayersClosesAPlainPeerWithNothingSent) {
    Hostuj(true);
    ASSERT_NO_FATAL_FAILURE(Medzi());
    peer = std::make_unique<TProces>(VSieti(Ns("vonku"), {SUROVY_PEER, "pripoj", portMedzi}));
    const auto koniec = std::chrono::steady_clock::now() + TPripojenie::CAKANIE_NA_POZDRAV + 10s;
    while (!Zatvorene(1) && std::chrono::steady_clock::now() < koniec) std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(Zatvorene(1)) << "the host closed the link";
    EXPECT_EQ(Hex(Zaznamenane(1)), "") << "not one byte came from the host";
    EXPECT_EQ(peer->Bajty(1, 1s), "");
    doma->Prikaz("pozri");
    EXPECT_FALSE(Videl(*doma, "spojene")) << Zaznam(*doma);
}

} // namespace

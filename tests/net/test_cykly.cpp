// Connections made and ended 500 times in every way they can end, against raw loopback peers:
// afterwards the process holds exactly the descriptors and threads it held before.

#include "Pomocky.h"
#include "Zdroje.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"

#include <gtest/gtest.h>
#include <optional>

using namespace pomocky;

namespace {

enum class Koniec {
    MyOdideme,      // we send "/odp/" and close
    PeerOdide,      // the peer sends "/odp/" and closes
    PeerZmizne,     // the peer closes without a word
    NikohoNedockame // the set-up is abandoned before anyone came
};

// A connection of ours and a raw peer at its other end.
struct TSpojenie {
    std::unique_ptr<TSurovyServer> Pocuvajuci; // the peer's listener when ours is the client
    std::unique_ptr<TPripojenie> Nase;
    std::optional<TSurovySoket> Peer;
    std::string Blob;
    std::string Zabal(const std::string& Sprava) const { return ZabalSpravu(Sukromna_Sifra, Blob, Sprava); }
};

// Ours as the server or the client, linked, the key handed over and both nicknames exchanged.
void Spoj(bool AkoServer, TSpojenie& S) {
    if (AkoServer) {
        const std::string port = VolnyPort();
        S.Nase = TPripojenie::Create(false, "Server", "Serverko", port, "127.0.0.1");
        S.Peer.emplace();
        ASSERT_TRUE(CakajNa([&] { return S.Peer->Pripoj(port); }, 10s));
        S.Blob = S.Peer->Citaj(DLZKA_VEREJNEJ_SIFRY, 10s);
        ASSERT_EQ(S.Blob.size(), DLZKA_VEREJNEJ_SIFRY);
        ASSERT_TRUE(CakajNa([&] { return S.Nase->FSpojenie.load(); }, 10s));
        S.Peer->Posli(S.Zabal("/nck/Peter"));
        ASSERT_EQ(DalsiaSprava(*S.Nase, 10s), "/nck/Peter");
    } else {
        S.Pocuvajuci = std::make_unique<TSurovyServer>();
        S.Nase = TPripojenie::Create(false, "Klient", "Serverko", S.Pocuvajuci->Port(), "127.0.0.1");
        S.Peer.emplace(S.Pocuvajuci->Prijmi(10s));
        ASSERT_GE(S.Peer->Fd(), 0);
        ASSERT_TRUE(CakajNa([&] { return S.Nase->FSpojenie.load(); }, 10s));
        S.Blob = ZabalKluc(Sukromna_Sifra, NahodnyKluc());
        S.Peer->Posli(S.Blob);
        ASSERT_TRUE(CakajNa(
            [&] {
                return S.Nase->MozeCitat(10) && S.Nase->Prijat().empty() && !S.Nase->FVerejna_Sifra.empty();
            },
            10s));
    }
    const std::string nick = S.Zabal("/nck/Serverko");
    ASSERT_EQ(S.Peer->Citaj(nick.size(), 10s), nick);
    if (!AkoServer) {
        S.Peer->Posli(S.Zabal("/nck/Peter"));
        ASSERT_EQ(DalsiaSprava(*S.Nase, 10s), "/nck/Peter");
    }
}

void Ukonci(Koniec Ako, TSpojenie& S) {
    switch (Ako) {
    case Koniec::MyOdideme: {
        S.Nase->OdosliOdpojit();
        const std::string odp = S.Zabal("/odp/");
        EXPECT_EQ(S.Peer->Citaj(odp.size() + 1, 10s), odp) << "the goodbye, then the end of the stream";
        break;
    }
    case Koniec::PeerOdide:
        S.Peer->Posli(S.Zabal("/odp/"));
        S.Peer->Zavri();
        EXPECT_EQ(DalsiaSprava(*S.Nase, 10s), "/odp/");
        S.Nase->Odpoj();
        break;
    case Koniec::PeerZmizne:
        S.Peer->Zavri();
        EXPECT_TRUE(CakajNa(
            [&] {
                if (S.Nase->MozeCitat(10)) S.Nase->Prijat();
                return S.Nase->ChybaSpojenia();
            },
            10s));
        S.Nase->Odpoj();
        break;
    case Koniec::NikohoNedockame:
        break;
    }
}

// Round I: ours as the server in even rounds, as the client in odd ones, each way of ending in turn.
void Kolo(int I) {
    const bool akoServer = I % 2 == 0;
    const Koniec ako = static_cast<Koniec>(I / 2 % 4);
    if (ako == Koniec::NikohoNedockame) {
        // The server is abandoned while it waits; the client's connect is refused (nothing listens).
        auto nase =
            TPripojenie::Create(false, akoServer ? "Server" : "Klient", "Serverko", VolnyPort(), "127.0.0.1");
        if (akoServer) {
            nase->Terminate();
            nase->Odpoj();
        } else {
            EXPECT_TRUE(CakajNa([&] { return nase->FStav.Prazdny(); }, 10s));
        }
        return;
    }
    TSpojenie s;
    ASSERT_NO_FATAL_FAILURE(Spoj(akoServer, s));
    Ukonci(ako, s);
}

} // namespace

TEST(Cykly, FiveHundredConnectionsLeaveNoDescriptorOrThread) {
    // One round of each kind first: libraries open what they keep for the process's life.
    for (int i = 0; i < 8; ++i) ASSERT_NO_FATAL_FAILURE(Kolo(i)) << i;
    const int deskriptory = PocetDeskriptorov(), vlakna = PocetVlakien();
    for (int i = 0; i < 500; ++i) {
        ASSERT_NO_FATAL_FAILURE(Kolo(i)) << i;
        // A leak shows at once, not only at the end.
        ASSERT_LE(PocetDeskriptorov(), deskriptory) << "after round " << i;
    }
    EXPECT_EQ(PocetDeskriptorov(), deskriptory);
    EXPECT_EQ(PocetVlakien(), vlakna);
}

// The connection on loopback: set-up and abandoning it, the key and nickname exchange, the filter of
// received messages, and peers that send more, less or other than one message per write.

#include "Pomocky.h"
#include "Zdroje.h"
#include "base/Nahoda.h"
#include "net/Adresa.h"
#include "net/PrijemSprav.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace pomocky;

namespace {

using Hodiny = std::chrono::steady_clock;

// True while something listens on 127.0.0.1:Port (a bind there is refused).
bool PortPocuva(const std::string& Port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(std::stoi(Port)));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool obsadeny = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) < 0 && errno == EADDRINUSE;
    close(fd);
    return obsadeny;
}

// A server connection listening on a free loopback port (another port is tried if one was taken
// meanwhile by someone else).
std::unique_ptr<TPripojenie> SpustiServer(std::string& Port, const std::string& Nick = "Serverko") {
    for (int pokus = 0; pokus < 5; ++pokus) {
        Port = VolnyPort();
        auto server = TPripojenie::Create(false, "Server", Nick, Port, "127.0.0.1");
        if (CakajNa([&] { return PortPocuva(Port) || server->FStav.Prazdny(); }, 10s) &&
            !server->FStav.Prazdny())
            return server;
    }
    ADD_FAILURE() << "no server could listen";
    return nullptr;
}

// What returns at once, as the person sees it, even on a busy machine: far below the seconds a
// connect that nobody answers or an accept could hold the owner.
constexpr Milisekundy HNED{1000};

// Abandons a set-up as a dialog does (Terminate, Odpoj, release) or by releasing it only; how long
// the owner was held.
Milisekundy Opusti(std::unique_ptr<TPripojenie>& Pripojenie, bool LenUvolnit) {
    const auto zaciatok = Hodiny::now();
    if (!LenUvolnit) {
        Pripojenie->Terminate();
        Pripojenie->Odpoj();
    }
    Pripojenie.reset();
    return std::chrono::duration_cast<Milisekundy>(Hodiny::now() - zaciatok);
}

class Spojenie : public ::testing::Test {
  protected:
    // Server and client linked, the key handed over and both nicknames exchanged.
    void Spoj() {
        server = SpustiServer(port);
        ASSERT_TRUE(server);
        klient = TPripojenie::Create(false, "Klient", "Klientko", port, "127.0.0.1");
        ASSERT_TRUE(CakajNa([&] { return server->FSpojenie && klient->FSpojenie; }, 10s));
        ASSERT_TRUE(CakajNa(
            [&] {
                return klient->MozeCitat(10) && klient->Prijat().empty() && !klient->FVerejna_Sifra.empty();
            },
            10s));
        ASSERT_EQ(DalsiaSprava(*server, 10s), "/nck/Klientko");
        ASSERT_EQ(DalsiaSprava(*klient, 10s), "/nck/Serverko");
    }

    std::string port;
    std::unique_ptr<TPripojenie> server, klient;
};

// Our server against a peer written here byte by byte: it reads the blob and sends whatever texts
// it likes, wrapped under the real key, in whatever writes it likes.
class SurovyKlient : public ::testing::Test {
  protected:
    void SetUp() override { Spoj(); }
    // A new server and the peer linked to it; with Mss the peer's segments are that small.
    void Spoj(int Mss = 0) {
        server.reset();
        peer.Zavri();
        server = SpustiServer(port);
        ASSERT_TRUE(server);
        ASSERT_TRUE(peer.Pripoj(port, Mss));
        blob = peer.Citaj(88, 10s);
        ASSERT_EQ(blob.size(), 88u);
        ASSERT_TRUE(CakajNa([&] { return server->FSpojenie.load(); }, 10s));
    }
    std::string Zabal(const std::string& Text) const { return ZabalSpravu(Sukromna_Sifra, blob, Text); }
    // Every non-empty text the server hands out until "/spr/koniec" (sent after the texts) arrives.
    std::vector<std::string> PrijmiPoKoniec() {
        peer.Posli(Zabal("/spr/koniec"));
        std::vector<std::string> out;
        for (;;) {
            std::string s = DalsiaSprava(*server, 10s);
            if (s.empty() || s == "/spr/koniec") break;
            out.push_back(s);
        }
        return out;
    }

    std::string port, blob;
    std::unique_ptr<TPripojenie> server;
    TSurovySoket peer;
};

} // namespace

TEST_F(Spojenie, KeyAndNicknameExchange) {
    ASSERT_NO_FATAL_FAILURE(Spoj());
    EXPECT_EQ(server->FVerejna_Sifra.size(), 88u);
    EXPECT_EQ(server->FVerejna_Sifra.substr(86), "==");
    EXPECT_EQ(klient->FVerejna_Sifra, server->FVerejna_Sifra);
    EXPECT_EQ(server->FNickProtihrac, "Klientko");
    EXPECT_EQ(klient->FNickProtihrac, "Serverko");
    EXPECT_EQ(server->FStav.Text(), "Server");
    EXPECT_EQ(klient->FStav.Text(), "Klient");
    EXPECT_FALSE(server->ChybaSpojenia());
    EXPECT_FALSE(klient->ChybaSpojenia());
}

TEST_F(Spojenie, MessagesBothWaysAndDisconnect) {
    ASSERT_NO_FATAL_FAILURE(Spoj());
    const std::string chat = "Ahoj, zahráme si?\r\nĎalší riadok /###/ ostáva";
    EXPECT_TRUE(klient->OdosliChat(chat));
    EXPECT_EQ(DalsiaSprava(*server, 10s), "/spr/" + chat);
    EXPECT_FALSE(server->Pise());
    EXPECT_TRUE(server->OdosliHra("12:34"));
    EXPECT_EQ(DalsiaSprava(*klient, 10s), "/hra/12:34");

    EXPECT_TRUE(klient->OdosliPisem());
    EXPECT_TRUE(
        CakajNa([&] { return server->MozeCitat(10) && server->Prijat().empty() && server->Pise(); }, 10s));
    EXPECT_FALSE(server->Pise()); // read and reset

    server->OdosliOdpojit();
    EXPECT_TRUE(server->FStav.Prazdny());
    EXPECT_FALSE(server->FSpojenie);
    EXPECT_FALSE(server->OdosliChat("po odpojeni"));
    EXPECT_EQ(DalsiaSprava(*klient, 10s), "/odp/");
}

TEST_F(Spojenie, OnlyOneOpponent) {
    ASSERT_NO_FATAL_FAILURE(Spoj());
    TSurovySoket druhy;
    EXPECT_FALSE(druhy.Pripoj(port));
}

TEST_F(Spojenie, PeerClosingIsFoundByTheLinkCheck) {
    // What was sent before closing is handed out before the link check reports the break, also a
    // last message without padding whose end only the closing shows. Polled as the main window does.
    for (const std::string chat : {"zbohom", "zbohom!"}) {
        ASSERT_NO_FATAL_FAILURE(Spoj());
        klient->OdosliChat(chat);
        klient.reset();
        std::vector<std::string> prijate;
        EXPECT_TRUE(CakajNa(
            [&] {
                if (server->MozeCitat(50)) {
                    if (std::string s = server->Prijat(); !s.empty()) prijate.push_back(s);
                }
                return server->ChybaSpojenia();
            },
            10s));
        EXPECT_EQ(prijate, std::vector<std::string>{"/spr/" + chat});
    }
}

TEST_F(Spojenie, WritingToAClosedPeerRecordsAnErrorWithoutSigpipe) {
    ASSERT_NO_FATAL_FAILURE(Spoj());
    klient.reset();
    // A SIGPIPE would end this test program here.
    EXPECT_TRUE(CakajNa(
        [&] {
            EXPECT_TRUE(server->OdosliChat("je tam niekto?"));
            return server->ChybaSpojenia();
        },
        10s));
}

TEST_F(Spojenie, DifferentPassphrasesNeverUnderstandEachOther) {
    const std::string povodna = Sukromna_Sifra;
    const std::string heslo_a(64, 'A'), heslo_b(64, 'B');
    Sukromna_Sifra = heslo_a;
    server = SpustiServer(port);
    ASSERT_TRUE(server);
    klient = TPripojenie::Create(false, "Klient", "Klientko", port, "127.0.0.1");
    ASSERT_TRUE(CakajNa([&] { return server->FSpojenie && klient->FSpojenie; }, 10s));
    std::vector<std::string> prijate;
    const auto koniec = Hodiny::now() + 500ms;
    bool poslane = false;
    while (Hodiny::now() < koniec) {
        Sukromna_Sifra = heslo_b;
        if (klient->MozeCitat(10)) {
            if (auto s = klient->Prijat(); !s.empty()) prijate.push_back(s);
        }
        Sukromna_Sifra = heslo_a;
        if (!poslane) poslane = server->OdosliChat("pocujes ma?");
        if (server->MozeCitat(10)) {
            if (auto s = server->Prijat(); !s.empty()) prijate.push_back(s);
        }
    }
    Sukromna_Sifra = povodna;
    EXPECT_FALSE(klient->FVerejna_Sifra.empty()); // the client did take the blob and sent its nickname
    EXPECT_TRUE(prijate.empty());
    EXPECT_EQ(server->FNickProtihrac, "");
    EXPECT_EQ(klient->FNickProtihrac, "");
}

TEST_F(SurovyKlient, FilterAndTypingMarkers) {
    peer.Posli(Zabal("/nck/Peter"));
    ASSERT_EQ(DalsiaSprava(*server, 10s), "/nck/Peter");
    // The server answered with its own nickname.
    EXPECT_EQ(ZabalSpravu(Sukromna_Sifra, blob, "/nck/Serverko"), peer.Citaj(20, 10s));
    struct Pripad {
        std::string poslane;
        std::vector<std::string> prijate;
        bool pise;
    };
    const std::vector<Pripad> pripady = {
        {"/spr/ahoj", {"/spr/ahoj"}, false},
        {"/spr/a /###/ b", {"/spr/a /###/ b"}, false},
        {"/hra/3:4", {"/hra/3:4"}, false},
        {"/hra/3:4/###/", {"/hra/3:4"}, true},
        {"/odp/", {"/odp/"}, false},
        {"/odp/x", {}, false},
        {"/###/", {}, true},
        {"/###//###/", {}, true},
        {"/nck/Druhy", {}, false}, // a second nickname is ignored
        {"/abc/neznama", {}, false},
        {"kratke", {}, false},
    };
    for (const Pripad& p : pripady) {
        peer.Posli(Zabal(p.poslane));
        EXPECT_EQ(PrijmiPoKoniec(), p.prijate) << p.poslane;
        EXPECT_EQ(server->Pise(), p.pise) << p.poslane;
    }
    EXPECT_EQ(server->FNickProtihrac, "Peter");
}

TEST_F(SurovyKlient, APeersNicknameIsKeptToTwentyCharacters) {
    // Accented: 18 characters in 23 bytes arrive whole; a hostile peer's longer one is cut between
    // characters.
    peer.Posli(Zabal("/nck/ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ"));
    EXPECT_EQ(DalsiaSprava(*server, 10s), "/nck/ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ");
    EXPECT_EQ(server->FNickProtihrac, "ŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽŽ");

    TSurovyServer surovy;
    TPripojenie klient("Klient", "Klientko", surovy.Port(), "127.0.0.1");
    klient.Start();
    TSurovySoket druhy = surovy.Prijmi(10s);
    ASSERT_TRUE(CakajNa([&] { return klient.FSpojenie.load(); }, 10s));
    druhy.Posli(blob + Zabal("/nck/Ďalší_Protihráč_X1"));
    EXPECT_EQ(DalsiaSprava(klient, 10s), "/nck/Ďalší_Protihráč_X1");
    EXPECT_EQ(klient.FNickProtihrac, "Ďalší_Protihráč_X1");
}

TEST_F(SurovyKlient, CoalescedAndSplitWrites) {
    // Three messages in one write, the unpadded ones included; then one message in two writes cut
    // inside a group.
    const std::vector<std::string> tri = {"/hra/12:3", "/spr/dve slova", "/hra/1:23"};
    peer.Posli(Zabal(tri[0]) + Zabal(tri[1]) + Zabal(tri[2]));
    for (const auto& s : tri) EXPECT_EQ(DalsiaSprava(*server, 10s), s);

    const std::string dlha = Zabal("/spr/" + std::string(300, 'x'));
    peer.Posli(dlha.substr(0, 101));
    // The first part is read and kept: no message yet, however long the rest takes.
    ASSERT_TRUE(server->MozeCitat(1000));
    EXPECT_EQ(server->Prijat(), "");
    EXPECT_EQ(DalsiaSprava(*server, 200ms), "");
    peer.Posli(dlha.substr(101));
    EXPECT_EQ(DalsiaSprava(*server, 10s), "/spr/" + std::string(300, 'x'));
}

TEST_F(SurovyKlient, WholeMessagesAreHandedOutOnTheReadThatBringsThem) {
    // No settling time for what arrived whole: an unpadded move, and two messages in one write whose
    // last one is unpadded, come out of the very read that brought them.
    for (const std::vector<std::string>& spravy :
         {std::vector<std::string>{"/hra/12:3"}, std::vector<std::string>{"/hra/1:1", "/hra/12:3"},
          std::vector<std::string>{"/spr/" + std::string(394, 'k')}}) { // 532 characters
        std::string spolu;
        for (const auto& sprava : spravy) spolu += Zabal(sprava);
        ASSERT_EQ(spolu.back() == '=', false);
        peer.Posli(spolu);
        ASSERT_TRUE(server->MozeCitat(2000));
        for (const auto& sprava : spravy) {
            ASSERT_TRUE(server->MozeCitat(0));
            EXPECT_EQ(server->Prijat(), sprava);
        }
        EXPECT_FALSE(server->MozeCitat(0));
    }
}

TEST_F(SurovyKlient, LongMessagesInPartsUpTo300msApartArriveWhole) {
    // Chats longer than a segment, sent as a stack sends them when it must wait (for the window, for
    // a lost segment): a first part of whole full segments, the rest up to 300 ms later; padded or
    // not. A first part that stops inside a group is shorter than a segment. The peer's segments are
    // made small with TCP_MAXSEG, and the server is polled as the window polls it.
    struct Pripad {
        std::size_t bajtov;
        int mss;
        std::size_t segmentov; // in the first part; 0: the first part is rez characters
        std::size_t rez;
        int pauza_ms;
    };
    const std::vector<Pripad> pripady = {
        {2997, 1460, 1, 0, 300},    // the segments of a common path, no padding
        {2997, 1460, 2, 0, 300},    // two segments, then the rest
        {2998, 1460, 1, 0, 300},    // the same with padding
        {2997, 2012, 1, 0, 300},    // halves
        {2997, 548, 1, 0, 250},     // segments of the smallest common size
        {2997, 1460, 0, 1401, 300}, // inside a group
        {1995, 1412, 1, 0, 120},
    };
    // The rest must come within the receiver's wait, whose shortest is USTALENIE. A busy machine can
    // hold the peer's thread past it, and then the first part rightly comes out alone: such a try
    // says nothing of the receiver and is made again.
    constexpr int POKUSOV = 5;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.bajtov) + " bytes, MSS " + std::to_string(p.mss));
        ASSERT_LT(Milisekundy(p.pauza_ms), TPrijemSprav::USTALENIE);
        int pokus = 0;
        for (bool vcas = false; !vcas; ++pokus) {
            ASSERT_LT(pokus, POKUSOV) << "the peer's rest never came within the wait";
            Spoj(p.mss);
            if (HasFatalFailure()) return;
            const std::size_t segment = peer.Segment();
            ASSERT_GT(segment, 0u);
            const std::size_t rez = p.segmentov > 0 ? p.segmentov * segment : p.rez;
            const std::string sprava = "/spr/" + std::string(p.bajtov, 'd');
            const std::string wire = Zabal(sprava);
            ASSERT_LT(rez, wire.size());
            Milisekundy medzera{};
            std::thread pisar([&] {
                const auto pred = Hodiny::now();
                peer.Posli(wire.substr(0, rez));
                std::this_thread::sleep_for(Milisekundy(p.pauza_ms));
                peer.Posli(wire.substr(rez));
                medzera = std::chrono::duration_cast<Milisekundy>(Hodiny::now() - pred);
            });
            std::vector<std::string> prijate;
            const auto koniec = Hodiny::now() + 2s;
            while (Hodiny::now() < koniec && prijate.empty()) {
                if (server->MozeCitat(100)) {
                    if (std::string s = server->Prijat(); !s.empty()) prijate.push_back(s);
                }
            }
            pisar.join();
            if (std::string s = DalsiaSprava(*server, 600ms); !s.empty()) prijate.push_back(s);
            vcas = medzera < TPrijemSprav::USTALENIE;
            if (!vcas) continue;
            ASSERT_EQ(prijate.size(), 1u) << "cut at " << rez;
            EXPECT_TRUE(prijate[0] == sprava) << "a part of " << prijate[0].size() << " bytes came out";
        }
    }
}

TEST_F(SurovyKlient, AReceiverBusyPastTheWaitStillReadsTheRestFirst) {
    // The first full segment of a long chat is read; the receiver is then busy (an animation) while
    // the rest arrives. When it looks again, its deadline has passed, but the rest waits in the socket.
    Spoj(1460);
    if (HasFatalFailure()) return;
    const std::string sprava = "/spr/" + std::string(2997, 'b');
    const std::string wire = Zabal(sprava);
    peer.Posli(wire.substr(0, peer.Segment()));
    ASSERT_TRUE(server->MozeCitat(2000));
    EXPECT_EQ(server->Prijat(), "");
    std::this_thread::sleep_for(100ms);
    peer.Posli(wire.substr(peer.Segment()));
    std::this_thread::sleep_for(TPrijemSprav::USTALENIE + 200ms);
    ASSERT_TRUE(server->MozeCitat(0));
    EXPECT_TRUE(server->Prijat() == sprava);
}

TEST_F(SurovyKlient, APeerThatStopsReadingBreaksTheLinkWithinOneWriteTimeOut) {
    // The peer never reads: once the buffers are full a send waits for room for the whole time-out,
    // then the link is broken and no later send waits at all. The time-out is long enough that no
    // send which does not wait can take it on a busy machine.
    constexpr int CAKANIE_MS = 1000;
    const int malo = 4096;
    setsockopt(peer.Fd(), SOL_SOCKET, SO_RCVBUF, &malo, sizeof malo);
    setsockopt(server->FKlient->Handle(), SOL_SOCKET, SO_SNDBUF, &malo, sizeof malo);
    server->FKlient->NastavCakanieNaZapis(CAKANIE_MS);
    const std::string chat(3000, 'c');
    Milisekundy najdlhsie{0};
    int poslane = 0;
    for (; poslane < 10000 && !server->ChybaSpojenia(); ++poslane) {
        const auto zaciatok = Hodiny::now();
        EXPECT_TRUE(server->OdosliChat(chat));
        najdlhsie = std::max(najdlhsie, std::chrono::duration_cast<Milisekundy>(Hodiny::now() - zaciatok));
    }
    ASSERT_TRUE(server->ChybaSpojenia()) << poslane << " messages went out without a break";
    EXPECT_GE(najdlhsie, Milisekundy(CAKANIE_MS)) << "the last send gave up only after the time-out";
    const auto zaciatok = Hodiny::now();
    EXPECT_FALSE(server->OdosliPisem());
    EXPECT_FALSE(server->OdosliChat(chat));
    EXPECT_LT(Hodiny::now() - zaciatok, Milisekundy(CAKANIE_MS)) << "a broken link holds no send";
    EXPECT_FALSE(server->MozeCitat(0));
    EXPECT_TRUE(server->ChybaSpojenia()) << "a readiness check does not clear the break";
}

TEST_F(SurovyKlient, BufferedMessagesAreHandedOutWithoutNewData) {
    peer.Posli(Zabal("/hra/1:1") + Zabal("/hra/2:2") + Zabal("/hra/3:3"));
    ASSERT_EQ(DalsiaSprava(*server, 10s), "/hra/1:1");
    // Nothing new on the socket, yet the two others are ready at once.
    for (const char* s : {"/hra/2:2", "/hra/3:3"}) {
        ASSERT_TRUE(server->MozeCitat(0));
        EXPECT_EQ(server->Prijat(), s);
    }
    EXPECT_FALSE(server->MozeCitat(0));
}

TEST_F(SurovyKlient, GarbageFromThePeerIsDropped) {
    nahoda::Nasej(3);
    peer.Posli(NahodneBajty(1 << 20));
    peer.Posli(std::string(200000, 'A'));
    peer.Posli(Zabal("/spr/po smeti"));
    EXPECT_EQ(DalsiaSprava(*server, 5s), "/spr/po smeti");
    EXPECT_FALSE(server->ChybaSpojenia());
}

namespace {

// What the receiver did while the window's receive step ran: the texts handed out, whether the
// broken link was reported, and how many steps ran. A step runs whenever MozeCitat finds something to
// do, as the window re-posts its step; a receive path that finds work it never does would run
// thousands of them.
struct TKroky {
    std::vector<std::string> Spravy;
    bool Zatvorene = false;
    int Pocet = 0;
};

// Runs steps until Dost holds, the link is reported broken or Limit passes; true unless Limit passed.
bool Krokuj(TPripojenie& Pripojenie, TKroky& Kroky, const std::function<bool()>& Dost, Milisekundy Limit) {
    const auto koniec = Hodiny::now() + Limit;
    while (!Dost() && !Kroky.Zatvorene) {
        if (Hodiny::now() >= koniec) return false;
        if (Pripojenie.MozeCitat(10)) {
            ++Kroky.Pocet;
            if (std::string s = Pripojenie.Prijat(); !s.empty()) Kroky.Spravy.push_back(std::move(s));
        }
        Kroky.Zatvorene = Pripojenie.ChybaSpojenia();
    }
    return true;
}

} // namespace

TEST_F(SurovyKlient, AMessageOfTheLongestLengthNeverWedgesTheReceivePath) {
    // A chat exactly as long as a message may be, then, each part read before the next comes: what
    // may be the start of the next message (4 of its 7 characters), its rest, another chat and the
    // close; or that chat alone, in full segments so that it may go on, and the close. Every text
    // comes out, the close is reported, and the steps are those the arrivals and messages need.
    const std::size_t dlzka = TPrijemSprav::NAJDLHSIA_SPRAVA;
    // 12288 bytes give exactly that many characters of Base64, without padding.
    const std::string chat = "/spr/" + std::string(dlzka / 4 * 3 - 5, 'c');
    struct Pripad {
        const char* nazov;
        int mss;
        // What is written, each part once the one before has been read, under the key of the link.
        std::function<std::vector<std::string>()> casti;
        std::vector<std::string> spravy;
    };
    const std::vector<Pripad> pripady = {
        {"a start cut after 4 characters follows", 0,
         [&] {
             const std::string tah = Zabal("/hra/1:1");
             return std::vector{Zabal(chat) + tah.substr(0, 4), tah.substr(4), Zabal("/spr/halo")};
         },
         {chat, "/hra/1:1", "/spr/halo"}},
        // The peer's full segments are 1024 bytes, which the chat fills exactly.
        {"alone, in full segments", 1036, [&] { return std::vector{Zabal(chat)}; }, {chat}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        Spoj(p.mss);
        if (HasFatalFailure()) return;
        ASSERT_EQ(Zabal(chat).size(), dlzka);
        if (p.mss > 0) {
            ASSERT_EQ(dlzka % peer.Segment(), 0u) << peer.Segment();
        }
        const std::vector<std::string> casti = p.casti();
        TKroky kroky;
        uint64_t poslane = PrijateBajty(*server);
        for (const std::string& cast : casti) {
            peer.Posli(cast);
            poslane += cast.size();
            EXPECT_TRUE(Krokuj(
                *server, kroky, [&] { return PrijateBajty(*server) >= poslane && NicNecaka(*server); }, 5s))
                << "not all was read: " << PrijateBajty(*server) << " of " << poslane << " bytes";
        }
        if (p.mss > 0) {
            EXPECT_TRUE(server->TerminSpravy()) << "the chat was to wait for a rest that may come";
        }
        peer.Zavri();
        EXPECT_TRUE(Krokuj(*server, kroky, [] { return false; }, 5s)) << "the close was never reported";
        EXPECT_TRUE(kroky.Zatvorene);
        EXPECT_EQ(kroky.Spravy.size(), p.spravy.size());
        for (std::size_t i = 0; i < std::min(kroky.Spravy.size(), p.spravy.size()); ++i)
            EXPECT_TRUE(kroky.Spravy[i] == p.spravy[i]) << i << ": " << kroky.Spravy[i].substr(0, 20) << "…, "
                                                        << kroky.Spravy[i].size() << " bytes";
        // A step for each arrival and for each message, with room for arrivals the kernel splits.
        EXPECT_LE(kroky.Pocet, 4 * static_cast<int>(casti.size() + p.spravy.size() + 1));
    }
}

TEST(Klient, KeyBlobTogetherWithTheFirstMessage) {
    TSurovyServer surovy;
    TPripojenie klient("Klient", "Klientko", surovy.Port(), "127.0.0.1");
    klient.Start();
    TSurovySoket peer = surovy.Prijmi(10s);
    ASSERT_GE(peer.Fd(), 0);
    ASSERT_TRUE(CakajNa([&] { return klient.FSpojenie.load(); }, 10s));
    const std::string blob = ZabalKluc(Sukromna_Sifra, NahodnyKluc());
    peer.Posli(blob + ZabalSpravu(Sukromna_Sifra, blob, "/nck/Surovy"));
    // The blob: empty text, and the client's nickname goes out at once.
    ASSERT_TRUE(CakajNa(
        [&] { return klient.MozeCitat(10) && klient.Prijat().empty() && !klient.FVerejna_Sifra.empty(); },
        10s));
    EXPECT_EQ(klient.FVerejna_Sifra, blob);
    const std::string nick = ZabalSpravu(Sukromna_Sifra, blob, "/nck/Klientko");
    EXPECT_EQ(peer.Citaj(nick.size(), 10s), nick);
    // The message that came with it.
    EXPECT_EQ(DalsiaSprava(klient, 10s), "/nck/Surovy");
    EXPECT_EQ(klient.FNickProtihrac, "Surovy");
}

TEST(Klient, KeyBlobInPieces) {
    TSurovyServer surovy;
    TPripojenie klient("Klient", "Klientko", surovy.Port(), "127.0.0.1");
    klient.Start();
    TSurovySoket peer = surovy.Prijmi(10s);
    ASSERT_TRUE(CakajNa([&] { return klient.FSpojenie.load(); }, 10s));
    const std::string blob = ZabalKluc(Sukromna_Sifra, NahodnyKluc());
    peer.Posli(blob.substr(0, 40));
    EXPECT_TRUE(CakajNa([&] { return klient.MozeCitat(10) && klient.Prijat().empty(); }, 10s));
    EXPECT_TRUE(klient.FVerejna_Sifra.empty());
    peer.Posli(blob.substr(40));
    EXPECT_TRUE(CakajNa(
        [&] { return klient.MozeCitat(10) && klient.Prijat().empty() && !klient.FVerejna_Sifra.empty(); },
        10s));
    EXPECT_EQ(klient.FVerejna_Sifra, blob);
}

TEST(Nastavenie, CreatedSuspendedWaitsForStart) {
    const std::string port = VolnyPort();
    const int vlakna = PocetVlakien();
    TPripojenie server("Server", "Serverko", port, "127.0.0.1");
    EXPECT_EQ(server.FVerejna_Sifra.size(), 88u);
    // Nothing runs that could listen later: no thread was started.
    EXPECT_EQ(PocetVlakien(), vlakna);
    EXPECT_FALSE(PortPocuva(port));
    server.Start();
    EXPECT_TRUE(CakajNa([&] { return PortPocuva(port); }, 10s));
}

TEST(Nastavenie, PortInUseFailsAtOnce) {
    TSurovyServer obsadeny;
    TPripojenie server("Server", "Serverko", obsadeny.Port(), "127.0.0.1");
    server.Start();
    EXPECT_TRUE(CakajNa([&] { return server.FStav.Prazdny(); }, 2s));
    EXPECT_FALSE(server.FSpojenie);
}

TEST(Nastavenie, ConnectFailures) {
    struct Pripad {
        const char* nazov;
        std::string ip, port;
    };
    const std::vector<Pripad> pripady = {
        {"nothing listens", "127.0.0.1", VolnyPort()},
        {"not an address", "127.0.0", VolnyPort()},
        {"not a port", "127.0.0.1", "70000"},
    };
    for (const Pripad& p : pripady) {
        TPripojenie klient("Klient", "Klientko", p.port, p.ip);
        klient.Start();
        EXPECT_TRUE(CakajNa([&] { return klient.FStav.Prazdny(); }, 10s)) << p.nazov;
        EXPECT_FALSE(klient.FSpojenie) << p.nazov;
        EXPECT_EQ(klient.FSock->Handle(), -1) << p.nazov;
    }
}

TEST(Nastavenie, NothingIsSentOrReceivedBeforeTheLinkOrAfterIt) {
    std::string port;
    auto server = SpustiServer(port);
    ASSERT_TRUE(server);
    EXPECT_FALSE(server->OdosliChat("nikto"));
    EXPECT_FALSE(server->OdosliHra("1:1"));
    EXPECT_FALSE(server->OdosliPisem());
    EXPECT_FALSE(server->MozeCitat(10));
    EXPECT_EQ(server->Prijat(), "");
    EXPECT_FALSE(server->ChybaSpojenia());
    server->Terminate();
    server->Odpoj();
    EXPECT_FALSE(server->OdosliChat("nikto"));
    EXPECT_FALSE(server->MozeCitat(10));
    EXPECT_FALSE(server->ChybaSpojenia());
}

TEST(Opustenie, WhileWaitingForAnOpponent) {
    const int deskriptory = PocetDeskriptorov();
    for (bool lenUvolnit : {false, true}) {
        std::string port;
        auto server = SpustiServer(port);
        ASSERT_TRUE(server);
        std::this_thread::sleep_for(50ms);
        EXPECT_LT(Opusti(server, lenUvolnit), HNED) << lenUvolnit;
        EXPECT_FALSE(PortPocuva(port));
        EXPECT_EQ(PocetDeskriptorov(), deskriptory);
    }
}

TEST(Opustenie, WhileAConnectIsNeverAnswered) {
    // A listener with a backlog of 0 whose one queued connection is never accepted: further SYNs
    // are dropped, so a connect to it stays pending for the operating system's whole time-out.
    TSurovyServer plny(0);
    TSurovySoket prvy;
    ASSERT_TRUE(prvy.Pripoj(plny.Port()));
    const int deskriptory = PocetDeskriptorov();
    for (bool lenUvolnit : {false, true}) {
        auto klient = TPripojenie::Create(false, "Klient", "Klientko", plny.Port(), "127.0.0.1");
        ASSERT_TRUE(CakajNa([&] { return PripajanieCaka(plny.Port()); }, 10s)) << "no connect under way";
        ASSERT_EQ(klient->FStav.Text(), "Klient") << "the connect was expected to hang";
        ASSERT_FALSE(klient->FSpojenie);
        EXPECT_LT(Opusti(klient, lenUvolnit), HNED) << lenUvolnit;
        EXPECT_EQ(PocetDeskriptorov(), deskriptory);
    }
}

TEST(Soket, AddressAndPortRules) {
    const std::vector<std::pair<std::string, std::optional<uint32_t>>> adresy = {
        {"127.0.0.1", 0x7F000001u},
        {" 127 . 0 .0. 1 ", 0x7F000001u},
        {"010.001.000.255", 0x0A0100FFu},
        {"0.0.0.0", 0u},
        {"1.2.3", std::nullopt},
        {"1.2.3.4.5", std::nullopt},
        {"256.1.1.1", std::nullopt},
        {"1..2.3", std::nullopt},
        {"", std::nullopt},
        {"a.b.c.d", std::nullopt},
        {"1.2.3.-4", std::nullopt},
        {"localhost", std::nullopt},
    };
    for (const auto& [text, hodnota] : adresy) EXPECT_EQ(ParsujIPv4(text), hodnota) << text;
    EXPECT_EQ(TTcpSoket::ParsujPort("7072"), 7072u);
    EXPECT_EQ(TTcpSoket::ParsujPort("65535"), 65535u);
    EXPECT_EQ(TTcpSoket::ParsujPort("65536"), std::nullopt);
    EXPECT_EQ(TTcpSoket::ParsujPort("12a"), std::nullopt);
    EXPECT_EQ(TTcpSoket::ParsujPort(""), std::nullopt);
}

TEST(Soket, ErrorsAreRecordedNeverRaised) {
    TTcpSoket s;
    s.SendString("nic");
    EXPECT_NE(s.LastError(), 0);
    EXPECT_FALSE(s.CanRead(0));
    EXPECT_EQ(s.RecvPacket(0), "");
    EXPECT_NE(s.LastError(), 0);
    s.AbortSocket(); // closing no socket
    EXPECT_EQ(s.LastError(), 0);
    s.Connect("127.0.0.1", "nie");
    EXPECT_EQ(s.LastError(), EINVAL);
}

TEST(Soket, LingerGivenBeforeTheSocketExists) {
    TTcpSoket s;
    s.SetLinger(true, 2500);
    s.Bind("127.0.0.1", "0");
    ASSERT_EQ(s.LastError(), 0);
    linger l{};
    socklen_t d = sizeof l;
    ASSERT_EQ(getsockopt(s.Handle(), SOL_SOCKET, SO_LINGER, &l, &d), 0);
    EXPECT_EQ(l.l_onoff, 1);
    EXPECT_EQ(l.l_linger, 2);
}

TEST(Soket, RecvPacketTimeOutAndPeerClosed) {
    TSurovyServer surovy;
    TTcpSoket s;
    s.Connect("127.0.0.1", surovy.Port());
    ASSERT_EQ(s.LastError(), 0);
    TSurovySoket peer = surovy.Prijmi(10s);
    EXPECT_EQ(s.RecvPacket(20), "");
    EXPECT_EQ(s.LastError(), ETIMEDOUT);
    peer.Posli("abc");
    EXPECT_TRUE(s.CanRead(1000));
    EXPECT_EQ(s.RecvPacket(0), "abc");
    EXPECT_EQ(s.LastError(), 0);
    peer.Zavri();
    EXPECT_EQ(s.RecvPacket(1000), "");
    EXPECT_EQ(s.LastError(), ECONNRESET);
}

TEST_F(Spojenie, DisconnectReachesThePeerEvenWithUnreadInput) {
    ASSERT_NO_FATAL_FAILURE(Spoj());
    // The client's markers are still unread on the server when it leaves.
    for (int i = 0; i < 5; ++i) klient->OdosliPisem();
    ASSERT_TRUE(CakajNa([&] { return server->FKlient->CanRead(0); }, 10s));
    server->OdosliOdpojit();
    EXPECT_EQ(DalsiaSprava(*klient, 10s), "/odp/");
}

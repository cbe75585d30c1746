// Private games: the game code and the host's line, and the private channel under the protocol on
// loopback, with a node in the middle that records and changes bytes.

#include "Medzi.h"
#include "Pomocky.h"
#include "net/Base64.h"
#include "net/Kanal.h"
#include "net/KodHry.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <netinet/in.h>
#include <set>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace pomocky;

namespace {

using Hodiny = std::chrono::steady_clock;

// One row of the table below: a code as a player might type it, and the ten bare symbols it must
// come down to. The test branches on the pointer itself, so a refused row needs nullptr; an empty
// string would count as an expected code.
struct PripadKodu {
    const char* text;
    const char* kod; // nullptr: refused
};

class KodHry : public ::testing::TestWithParam<PripadKodu> {};

TEST_P(KodHry, TypedCaseInsensitiveWithoutSpacesAndDashes) {
    const PripadKodu& p = GetParam();
    const std::optional<std::string> kod = NormalizujKod(p.text);
    // A refused row ends here, because there is no code to compare and kod must not be
    // dereferenced while it is empty.
    if (!p.kod) {
        EXPECT_FALSE(kod) << p.text;
        return;
    }
    ASSERT_TRUE(kod) << p.text;
    EXPECT_EQ(*kod, p.kod);
}

// A dash or a space may stand anywhere, while an underscore refuses the code and is not skipped.
// The row ending in \xc3\xa1 has nine symbols and then one accented letter of two bytes: ten
// characters to the eye, but not ten symbols of the alphabet.
INSTANTIATE_TEST_SUITE_P(Tabulka, KodHry,
                         ::testing::Values(PripadKodu{"K7QF2-M9D4X", "K7QF2M9D4X"},
                                           PripadKodu{"k7qf2m9d4x", "K7QF2M9D4X"},
                                           PripadKodu{"  k7qf2 - m9d4x ", "K7QF2M9D4X"},
                                           PripadKodu{"K-7-Q-F-2-M-9-D-4-X", "K7QF2M9D4X"},
                                           PripadKodu{"K7QF2-M9D4", nullptr},       // nine
                                           PripadKodu{"K7QF2-M9D4XA", nullptr},     // eleven
                                           PripadKodu{"K7QF0-M9D4X", nullptr},      // 0 is not in it
                                           PripadKodu{"K7QFO-M9D4X", nullptr},      // nor O
                                           PripadKodu{"K7QF1-M9D4X", nullptr},      // nor 1
                                           PripadKodu{"K7QFI-M9D4X", nullptr},      // nor I
                                           PripadKodu{"K7QF2_M9D4X", nullptr},
                                           PripadKodu{"K7QF2-M9D4\xc3\xa1", nullptr},
                                           PripadKodu{"", nullptr}));

TEST(KodHry, FreshCodesAreTenOfThirtyTwoSymbolsEachEquallyLikely) {
    EXPECT_EQ(ABECEDA_KODU.size(), 32u) << "fifty bits in ten characters";
    std::map<char, int> pocty;
    std::set<std::string> rozne;
    constexpr int POCET = 3200;
    for (int i = 0; i < POCET; ++i) {
        const std::string kod = NovyKod();
        ASSERT_EQ(kod.size(), DLZKA_KODU);
        const std::string napisany = NapisKod(kod);
        // Ten symbols and the dash after the fifth make eleven. This has to be an ASSERT, since
        // the next line reads index 5.
        ASSERT_EQ(napisany.size(), 11u);
        EXPECT_EQ(napisany[5], '-');
        // Going back through NormalizujKod also proves that each symbol drawn is one the reader
        // accepts, so a host never hands out a code that cannot be typed in.
        EXPECT_EQ(NormalizujKod(napisany), kod);
        for (char c : kod) ++pocty[c];
        rozne.insert(kod);
    }
    // With 2^50 possible codes, 3200 draws make about five million pairs, and the chance that any
    // two agree is below one in a hundred million. A repeat here points to the generator and not
    // to bad luck.
    EXPECT_EQ(rozne.size(), static_cast<std::size_t>(POCET));
    // The map holds only symbols that turned up, so one that is never drawn would be missed by the
    // loop below; the size catches it.
    ASSERT_EQ(pocty.size(), 32u);
    // 1000 expected of each; a symbol twice as likely as another would stand far outside this.
    for (const auto& [znak, pocet] : pocty) {
        // 3200 codes of ten symbols are 32000 draws, and a fair count strays from 1000 by about 31
        // (the root of 32000 · 1/32 · 31/32). Bounds 180 away are nearly six such deviations out,
        // so chance alone practically never fails the test.
        EXPECT_GT(pocet, 820) << znak;
        EXPECT_LT(pocet, 1180) << znak;
    }
}

// One row of the invitation table. Where platna is false the test returns before it reads the
// three strings, so those rows leave them empty.
struct PripadPozvanky {
    const char* text;
    bool platna;
    const char *adresa, *port, *kod;
};

class Pozvanka : public ::testing::TestWithParam<PripadPozvanky> {};

TEST_P(Pozvanka, TheHostsWholeLineGivesAddressPortAndCode) {
    const PripadPozvanky& p = GetParam();
    const std::optional<TPozvanka> pozvanka = CitajPozvanku(p.text);
    // Comparing the two flags checks both directions at once: a bad line that was read and a good
    // line that was refused. After it, an empty pozvanka can only be an expected refusal.
    ASSERT_EQ(pozvanka.has_value(), p.platna) << p.text;
    if (!pozvanka) return;
    EXPECT_EQ(pozvanka->Adresa, p.adresa);
    EXPECT_EQ(pozvanka->Port, p.port);
    EXPECT_EQ(pozvanka->Kod, p.kod);
    // What NapisPozvanku writes must be readable by CitajPozvanku, or a host would copy out a line
    // that the friend's game refuses.
    EXPECT_EQ(CitajPozvanku(NapisPozvanku(*pozvanka))->Kod, p.kod);
}

// The port rows sit on the edges: 1024 and 65535 are taken, 1023 and 65536 are not. The address
// with leading zeros shows that its parts are read as decimal, so 010 becomes 10 and not the octal
// 8. Something must part the port from the code, though spaces inside the code are allowed as in
// the table above.
INSTANTIATE_TEST_SUITE_P(
    Tabulka, Pozvanka,
    ::testing::Values(PripadPozvanky{"203.0.113.5:7072 K7QF2-M9D4X", true, "203.0.113.5", "7072", "K7QF2M9D4X"},
                      PripadPozvanky{" 10.0.0.1:1024  k7qf2m9d4x ", true, "10.0.0.1", "1024", "K7QF2M9D4X"},
                      PripadPozvanky{"192.168.001.010:65535 K7QF2 M9D4X", true, "192.168.1.10", "65535",
                                     "K7QF2M9D4X"},
                      PripadPozvanky{"203.0.113.5:7072", false, "", "", ""},
                      PripadPozvanky{"203.0.113.5 K7QF2-M9D4X", false, "", "", ""},
                      PripadPozvanky{"203.0.113.5:1023 K7QF2-M9D4X", false, "", "", ""},
                      PripadPozvanky{"203.0.113.5:65536 K7QF2-M9D4X", false, "", "", ""},
                      PripadPozvanky{"203.0.113.5:7072K7QF2-M9D4X", false, "", "", ""},
                      PripadPozvanky{"203.0.113.256:7072 K7QF2-M9D4X", false, "", "", ""},
                      PripadPozvanky{"203.0.113.5:7072 K7QF2-M9D4", false, "", "", ""}));

// Two equal codes give equal keys under one salt, and another code or salt another key.
TEST(KlucKodu, DependsOnTheCodeAndTheSalt) {
    std::array<std::uint8_t, 16> sol{};
    std::array<std::uint8_t, 32> a{}, b{}, c{}, d{};
    ASSERT_TRUE(OdvodKluc("K7QF2M9D4X", sol, a));
    ASSERT_TRUE(OdvodKluc("K7QF2M9D4X", sol, b));
    // This code differs from the first in its last symbol only, and the salt below in its last
    // byte only. A derivation that cut off the tail of either would give equal keys here.
    ASSERT_TRUE(OdvodKluc("K7QF2M9D4Y", sol, c));
    // The salt may change only now: a, b and c must share one salt, or their comparison would say
    // nothing about the code.
    sol[15] = 1;
    ASSERT_TRUE(OdvodKluc("K7QF2M9D4X", sol, d));
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(a, d);
}

// The channel's handshake alone, on a socket pair.
class Handshake : public ::testing::Test {
  protected:
    // A connected socket pair stands in for the network, so these tests need no port. They use
    // par[0] as the client's end and par[1] as the server's.
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, par), 0);
        prebudenie = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        // SukromnyKlient takes this ready key, while SukromnyServer takes the text of the code.
        // The literal here and the ones passed to the server therefore have to stay the same, or
        // the handshakes that should succeed would fail.
        ASSERT_TRUE(NovyKlucKodu("K7QF2M9D4X", kluc));
    }
    void TearDown() override {
        close(par[0]);
        close(par[1]);
        close(prebudenie);
    }
    // The descriptors start at -1 because TearDown runs even when an ASSERT stops SetUp halfway.
    // Closing -1 does nothing, whereas a leftover 0 would close standard input.
    int par[2] = {-1, -1};
    int prebudenie = -1;
    TKlucKodu kluc;
};

TEST_F(Handshake, APeerThatStallsIsDroppedAtTheLimit) {
    // The other end takes the hello and answers nothing.
    const auto zaciatok = Hodiny::now();
    const TPokusKanala pokus = SukromnyKlient(par[0], -1, kluc, 400ms);
    const auto trvalo = Hodiny::now() - zaciatok;
    EXPECT_EQ(pokus.Vysledok, TVysledokKanala::Zlyhalo);
    EXPECT_FALSE(pokus.Kanal);
    // The lower bound shows that the call really waited out its 400 ms and did not fail early for
    // another reason. The upper one is loose on purpose, to leave room for a slow machine.
    EXPECT_GE(trvalo, 400ms);
    EXPECT_LT(trvalo, 5s);
    char prvy = 0;
    // The client has already given up, so its first byte must be lying in the buffer. MSG_DONTWAIT
    // turns a missing byte into a failed check instead of a test that hangs.
    ASSERT_EQ(recv(par[1], &prvy, 1, MSG_DONTWAIT), 1);
    EXPECT_EQ(static_cast<std::uint8_t>(prvy), ZACIATOK_HANDSHAKE) << "the client speaks first";

    // A server given the start of a hello waits no longer than its limit either.
    int druhy[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, druhy), 0);
    const auto zaciatok2 = Hodiny::now();
    // This end stays open until the server call has returned. Closed earlier, it would give the
    // server an end of stream, and the test would no longer show that the time limit ends the
    // wait.
    send(druhy[0], "\x16\x03\x01\x02\x00\x01", 6, MSG_NOSIGNAL);
    const TPokusKanala server = SukromnyServer(druhy[1], -1, "K7QF2M9D4X", 400ms);
    close(druhy[0]);
    close(druhy[1]);
    EXPECT_EQ(server.Vysledok, TVysledokKanala::Zlyhalo);
    EXPECT_GE(Hodiny::now() - zaciatok2, 400ms);
    EXPECT_LT(Hodiny::now() - zaciatok2, 5s);
}

TEST_F(Handshake, TheWakeUpEndsAWaitingHandshakeAtOnce) {
    // The delay gives the handshake time to start waiting before it is woken. Nothing ever answers
    // on par[1], so with a limit of 60 s only the wake-up can bring the call back within the 10 s
    // checked below.
    std::thread budic([&] {
        std::this_thread::sleep_for(100ms);
        // An eventfd takes its writes as a 64-bit number, and a counter above zero is what makes
        // the descriptor readable to the waiting side.
        const uint64_t jeden = 1;
        [[maybe_unused]] const ssize_t n = write(prebudenie, &jeden, sizeof jeden);
    });
    const auto zaciatok = Hodiny::now();
    const TPokusKanala pokus = SukromnyKlient(par[0], prebudenie, kluc, 60s);
    // The thread is joined before any check, since destroying a std::thread that is still joinable
    // ends the whole program.
    budic.join();
    EXPECT_EQ(pokus.Vysledok, TVysledokKanala::Zrusene);
    EXPECT_LT(Hodiny::now() - zaciatok, 10s);
}

TEST_F(Handshake, RecordsComeOutOneAWriteAndAChangedOneEndsTheLink) {
    TPokusKanala server;
    // Each side waits for the other's messages, so the server needs a thread of its own; run one
    // after the other, they would both stall. The result in server may be read only after join,
    // which also makes the thread's writes visible here.
    std::thread t([&] { server = SukromnyServer(par[1], -1, "K7QF2M9D4X"); });
    TPokusKanala klient = SukromnyKlient(par[0], -1, kluc);
    t.join();
    ASSERT_EQ(klient.Vysledok, TVysledokKanala::Spojene);
    ASSERT_EQ(server.Vysledok, TVysledokKanala::Spojene);
    ASSERT_TRUE(klient.Kanal->Sukromny() && klient.Kanal->Zaznamy());

    // Three writes in a row arrive as three records, however the socket joined them.
    for (const char* text : {"prvy", "druhy", "treti"}) ASSERT_TRUE(klient.Kanal->Posli(text));
    for (const char* text : {"prvy", "druhy", "treti"}) {
        // The first read may already have taken all 14 bytes of the three texts off the socket.
        // MozeCitat must still say yes for the second and the third, or a caller that waits on it
        // would leave received messages lying.
        ASSERT_TRUE(server.Kanal->MozeCitat(5000));
        const TPrecitane p = server.Kanal->Citaj();
        ASSERT_EQ(p.Stav, TPrecitane::TStav::Data);
        EXPECT_EQ(p.Data, text);
    }
    // With everything read, asking and reading must both come back at once: Nic means that nothing
    // is there now, which a caller must be able to tell from a broken link.
    EXPECT_FALSE(server.Kanal->MozeCitat(0));
    EXPECT_EQ(server.Kanal->Citaj().Stav, TPrecitane::TStav::Nic);
}

// GnuTLS writes every session's secrets to the file an environment variable names (a habit of
// browsers' users, for reading their traffic): a private game's must not go there.
TEST_F(Handshake, TheSessionSecretsGoToNoKeyLogFile) {
    // The process number keeps test runs side by side out of each other's file. A leftover of that
    // name is removed first, as its contents would be taken for fresh secrets.
    const std::filesystem::path subor =
        std::filesystem::temp_directory_path() / ("trelun-kluce-" + std::to_string(getpid()));
    std::filesystem::remove(subor);
    // Both variables are set before the server's thread starts and cleared after it is joined,
    // because changing the environment while another thread reads it is a race. They belong to the
    // whole process, so left set they would reach the tests that follow.
    setenv("SSLKEYLOGFILE", subor.c_str(), 1);
    setenv("GNUTLS_KEYLOGFILE", subor.c_str(), 1);
    TPokusKanala server;
    std::thread t([&] { server = SukromnyServer(par[1], -1, "K7QF2M9D4X"); });
    TPokusKanala klient = SukromnyKlient(par[0], -1, kluc);
    t.join();
    unsetenv("SSLKEYLOGFILE");
    unsetenv("GNUTLS_KEYLOGFILE");
    // Without two finished handshakes there would be no session secrets at all, and an empty file
    // would prove nothing.
    ASSERT_EQ(klient.Vysledok, TVysledokKanala::Spojene);
    ASSERT_EQ(server.Vysledok, TVysledokKanala::Spojene);
    std::error_code chyba;
    const bool je = std::filesystem::exists(subor);
    // A file that was never made and one left empty both count as zero. If the size cannot be
    // read, file_size returns the largest number there is, so the check below fails and does not
    // pass by mistake.
    const auto velkost = je ? std::filesystem::file_size(subor, chyba) : 0;
    std::filesystem::remove(subor, chyba);
    EXPECT_EQ(velkost, 0u) << "secrets written to " << subor;
}

// Our connections on loopback, the client's link through the node in the middle.
class Sukromie : public ::testing::Test {
  protected:
    // A server of ours listening on a free port; another is tried when a test running beside this
    // one took the port meanwhile.
    std::unique_ptr<TPripojenie> Server(const std::string& Kod, bool Verejni = false) {
        // The port that worked stays in the member port, where the tests find it for their
        // clients. After ten failed tries the result is null, so each caller checks it first.
        // ADD_FAILURE is used because an ASSERT cannot stand in a function that returns a value.
        for (int pokus = 0; pokus < 10; ++pokus) {
            port = VolnyPort();
            auto s = TPripojenie::Create(true, "Server", "Serverko", port, "127.0.0.1");
            // The code has to be set before Start. An empty one leaves NastavKod uncalled, and
            // that is how the tests ask for a public game.
            if (!Kod.empty()) s->NastavKod(Kod, Verejni);
            s->Start();
            // The wait ends either when the state goes empty, meaning this attempt gave up, or
            // when the port is really listening. The state is looked at once more afterwards, so
            // an attempt that died is dropped and the loop picks a new port.
            if (CakajNa([&] { return s->FStav.Prazdny() || PocuvameMy(); }, 10s) && !s->FStav.Prazdny()) return s;
        }
        ADD_FAILURE() << "no server could listen";
        return nullptr;
    }
    // A socket of this process listens on the port.
    bool PocuvameMy() const {
        // Someone listening on the port is not enough, as it may be another process. The inodes of
        // our own sockets are collected first and then looked up among the listening ones. Reading
        // /proc also spares a trial connection, which the server would have to treat as a player.
        std::set<std::string> nase;
        for (const auto& z : std::filesystem::directory_iterator("/proc/self/fd")) {
            // A descriptor can be closed by another thread between listing and reading it. With
            // the error code that gives an empty path, which the next test passes over, and no
            // exception.
            std::error_code e;
            const std::string ciel = std::filesystem::read_symlink(z.path(), e).string();
            // The link reads like socket:[12345]. The part before the number is 8 characters, and
            // with the closing bracket 9 are not digits, so the 14 characters here leave 5, the
            // inode 12345.
            if (ciel.starts_with("socket:[")) nase.insert(ciel.substr(8, ciel.size() - 9));
        }
        char hladane[8];
        // The kernel's table writes ports as four hexadecimal digits after a colon, so 7072 is
        // looked for as :1BA0.
        std::snprintf(hladane, sizeof hladane, ":%04X", std::stoi(port));
        std::ifstream tcp("/proc/net/tcp");
        std::string riadok;
        while (std::getline(tcp, riadok)) {
            std::istringstream polia(riadok);
            std::string poradie, miestna, vzdialena, stav, x, inode;
            // Five columns between the state and the inode are read into x and thrown away. The
            // table's heading goes through the same parsing but never matches, since only the
            // state 0A, a listening socket, is accepted.
            polia >> poradie >> miestna >> vzdialena >> stav >> x >> x >> x >> x >> x >> inode;
            if (stav == "0A" && miestna.ends_with(hladane) && nase.count(inode)) return true;
        }
        return false;
    }
    // Returns right after Start without waiting for a link, so that a test can also watch an
    // attempt that must fail. The port is a parameter because a client goes either straight to the
    // server or to the node in the middle.
    std::unique_ptr<TPripojenie> Klient(const std::string& Port, const std::string& Kod, const std::string& Nick = "Klientko") {
        auto k = TPripojenie::Create(true, "Klient", Nick, Port, "127.0.0.1");
        if (!Kod.empty()) k->NastavKod(Kod);
        k->Start();
        return k;
    }
    // Both linked, the key blob handed over and the nicknames exchanged.
    void Spoj(TPripojenie& S, TPripojenie& K) {
        // Spoj uses ASSERT, which leaves only this helper; callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_TRUE(CakajNa([&] { return S.FSpojenie && K.FSpojenie; }, 20s));
        // The blob is the first thing the client receives. Prijat hands out no message for it but
        // fills FVerejna_Sifra. After that the nicknames are read off too, so the first
        // DalsiaSprava in a test returns the test's own message.
        ASSERT_TRUE(CakajNa([&] { return K.MozeCitat(10) && K.Prijat().empty() && !K.FVerejna_Sifra.empty(); }, 10s));
        ASSERT_EQ(DalsiaSprava(S, 10s), "/nck/" + K.FNickMoj);
        ASSERT_EQ(DalsiaSprava(K, 10s), "/nck/" + S.FNickMoj);
    }
    // Polls both as the windows do until each has found its link broken; false if one never does.
    // Whatever either hands out meanwhile is collected.
    bool ObaPrerusene(TPripojenie& A, TPripojenie& B, std::vector<std::string>& Prijate) {
        return CakajNa(
            [&] {
                // Both ends are read on every round, and MozeCitat(0) does not wait, so a quiet
                // end cannot hold up the other. The texts are kept so that the caller can prove
                // that nothing of a changed message came out.
                for (TPripojenie* p : {&A, &B})
                    if (p->MozeCitat(0)) {
                        std::string s = p->Prijat();
                        if (!s.empty()) Prijate.push_back(s);
                    }
                return A.ChybaSpojenia() && B.ChybaSpojenia();
            },
            10s);
    }
    std::string port;
};

TEST_F(Sukromie, APrivateGameCarriesTheProtocolUnchangedAndTheMiddleSeesNoneOfIt) {
    const std::string kod = NovyKod();
    auto server = Server(kod);
    ASSERT_TRUE(server);
    TMedzi medzi(port);
    auto klient = Klient(medzi.Port(), kod);
    ASSERT_NO_FATAL_FAILURE(Spoj(*server, *klient));
    EXPECT_TRUE(server->Sukromne());
    EXPECT_TRUE(klient->Sukromne());
    EXPECT_EQ(klient->FVerejna_Sifra, server->FVerejna_Sifra) << "the key blob went inside the channel";

    // Written at once, so that the socket joins them: each still comes out alone.
    ASSERT_TRUE(klient->OdosliChat("x"));
    ASSERT_TRUE(klient->OdosliHra("7:9"));
    ASSERT_TRUE(klient->OdosliHra("*11"));
    ASSERT_TRUE(server->OdosliChat("tajná správa pre kamaráta"));
    EXPECT_EQ(DalsiaSprava(*server, 10s), "/spr/x");
    EXPECT_EQ(DalsiaSprava(*server, 10s), "/hra/7:9");
    EXPECT_EQ(DalsiaSprava(*server, 10s), "/hra/*11");
    EXPECT_EQ(DalsiaSprava(*klient, 10s), "/spr/tajná správa pre kamaráta");

    // What the public envelope would have put on the wire, and the plain texts: none of it is there.
    const std::string zaznam = medzi.Zaznam(TMedzi::KuServeru) + medzi.Zaznam(TMedzi::KuKlientovi);
    // Every search below expects to find nothing, and an empty recording would pass them all. This
    // makes sure that the traffic really went through the middle.
    ASSERT_GT(zaznam.size(), 500u);
    const std::string& blob = server->FVerejna_Sifra;
    std::vector<std::string> hladane = {blob, blob.substr(0, 20), "Klientko", "Serverko", "tajn", "7:9"};
    for (const char* s : {"/nck/Klientko", "/nck/Serverko", "/spr/x", "/hra/7:9", "/hra/*11",
                                 "/spr/tajná správa pre kamaráta"}) {
        // The same key blob and text give the same envelope, which the public game's test further
        // down relies on too. So this is exactly what a public game would have sent. Its first
        // eight characters and its decoded bytes are searched for as well, in case it was cut or
        // sent raw.
        const std::string obalka = ZabalSpravu(Sukromna_Sifra, blob, s);
        hladane.push_back(obalka);
        hladane.push_back(obalka.substr(0, 8));
        hladane.push_back(base64::Dekoduj(obalka));
        hladane.push_back(s);
    }
    for (const std::string& h : hladane) EXPECT_EQ(zaznam.find(h), std::string::npos) << h;
    // Decrypting the recording with the built-in passphrase, at every offset, gives no tag.
    for (std::size_t i = 0; i + 16 < zaznam.size(); i += 1) {
        // Nobody can tell from the stream where a message would begin, so each offset is tried as
        // a start. RozbalSpravu expects Base64, hence the encoding; 16 bytes are more than the
        // five-character tag needs.
        const std::string kus = base64::Zakoduj(zaznam.substr(i, 16));
        const std::string rozbalene = RozbalSpravu(Sukromna_Sifra, blob, kus);
        for (std::string_view z : {TPripojenie::CNick, TPripojenie::CHra, TPripojenie::CSprava})
            ASSERT_NE(rozbalene.substr(0, 5), z) << "at " << i;
    }
}

// A bit flipped on the way, in a move or in a chat, each way: both ends find the link broken and the
// changed message is handed out on neither.
struct PripadPrevratu {
    TMedzi::Smer smer;
    bool chat;
};

// Sukromie is already a ::testing::Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base and make the fixture ambiguous.
class Prevrat : public Sukromie, public ::testing::WithParamInterface<PripadPrevratu> {};

TEST_P(Prevrat, AChangedRecordBreaksTheLinkOnBothSidesAndNothingOfItArrives) {
    const std::string kod = NovyKod();
    auto server = Server(kod);
    ASSERT_TRUE(server);
    TMedzi medzi(port);
    auto klient = Klient(medzi.Port(), kod);
    ASSERT_NO_FATAL_FAILURE(Spoj(*server, *klient));
    // The sender is the end whose bytes travel in the direction being changed: the client towards
    // the server, or the server towards the client.
    TPripojenie& odosielatel = GetParam().smer == TMedzi::KuServeru ? *klient : *server;
    TPripojenie& prijemca = GetParam().smer == TMedzi::KuServeru ? *server : *klient;
    // One message gets through whole first, so the flip lands in the next one.
    ASSERT_TRUE(odosielatel.OdosliHra("3:4"));
    ASSERT_EQ(DalsiaSprava(prijemca, 10s), "/hra/3:4");
    medzi.PrevratDalsi(GetParam().smer);
    // Sending still succeeds, since the byte is changed only later, on its way through the middle,
    // and the sender cannot know of it yet.
    ASSERT_TRUE(GetParam().chat ? odosielatel.OdosliChat("ahoj") : odosielatel.OdosliHra("7:9"));
    std::vector<std::string> prijate;
    EXPECT_TRUE(ObaPrerusene(*server, *klient, prijate));
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty vector.
    EXPECT_TRUE(prijate.empty()) << prijate.front();
    EXPECT_FALSE(odosielatel.OdosliHra("8:8")) << "a broken link sends nothing more";
}

INSTANTIATE_TEST_SUITE_P(Smery, Prevrat,
                         ::testing::Values(PripadPrevratu{TMedzi::KuServeru, false},
                                           PripadPrevratu{TMedzi::KuServeru, true},
                                           PripadPrevratu{TMedzi::KuKlientovi, false},
                                           PripadPrevratu{TMedzi::KuKlientovi, true}));

// The same flip on a public game: the envelope lets the move through changed. This is why private
// games have their own channel.
TEST_F(Sukromie, OnAPublicGameTheSameFlipChangesTheMove) {
    auto server = Server("");
    ASSERT_TRUE(server);
    TMedzi medzi(port);
    auto klient = Klient(medzi.Port(), "");
    ASSERT_NO_FATAL_FAILURE(Spoj(*server, *klient));
    EXPECT_FALSE(server->Sukromne());
    // The envelope can be worked out in advance because the client will use the same blob and the
    // same text. Nahrad has to know it before the move is sent.
    const std::string povodne = ZabalSpravu(Sukromna_Sifra, server->FVerejna_Sifra, "/hra/7:9");
    std::string bajty = base64::Dekoduj(povodne);
    // It has to be the last byte. In CFB-8 a changed byte also garbles the ones decrypted after
    // it, and here none follow, so only 0x39 turns into 0x38.
    bajty.back() ^= 0x01; // CFB-8: the same bit of the plain text, '9' becomes '8'
    medzi.Nahrad(TMedzi::KuServeru, povodne, base64::Zakoduj(bajty));
    ASSERT_TRUE(klient->OdosliHra("7:9"));
    EXPECT_EQ(DalsiaSprava(*server, 10s), "/hra/7:8");
    EXPECT_FALSE(server->ChybaSpojenia());
}

TEST_F(Sukromie, AWrongCodeIsToldOnBothSidesAndTheHostWaitsForTheRightOne) {
    const std::string kod = NovyKod();
    auto server = Server(kod);
    ASSERT_TRUE(server);
    std::string iny = kod;
    // The choice between two symbols makes the code differ from kod whatever NovyKod drew, while
    // its length stays right.
    iny[0] = iny[0] == 'A' ? 'B' : 'A';
    auto zly = Klient(port, iny, "Zlodej");
    ASSERT_TRUE(CakajNa([&] { return zly->FStav.Prazdny(); }, 20s));
    EXPECT_FALSE(zly->FSpojenie);
    EXPECT_EQ(zly->FDovod.load(), TDovodZlyhania::ZlyKod);
    // The server counts on its own thread and may be behind the client, so the count is waited for
    // and not read at once.
    ASSERT_TRUE(CakajNa([&] { return server->FZleKody.load() == 1; }, 10s));
    EXPECT_FALSE(server->FSpojenie);
    EXPECT_FALSE(server->FStav.Prazdny()) << "the server goes on waiting";

    auto dobry = Klient(port, kod);
    ASSERT_NO_FATAL_FAILURE(Spoj(*server, *dobry));
    EXPECT_TRUE(dobry->Sukromne());
}

TEST_F(Sukromie, FiveWrongCodesInARowStopTheServer) {
    const std::string kod = NovyKod();
    auto server = Server(kod);
    ASSERT_TRUE(server);
    std::string iny = kod;
    // Here the last symbol is wrong, where the test above changes the first, so between them both
    // ends of the code are shown to matter.
    iny[9] = iny[9] == 'Z' ? 'Y' : 'Z';
    for (int i = 1; i <= TPripojenie::NAJVIAC_ZLYCH_KODOV; ++i) {
        auto zly = Klient(port, iny);
        ASSERT_TRUE(CakajNa([&] { return zly->FStav.Prazdny(); }, 20s)) << i;
        EXPECT_EQ(zly->FDovod.load(), TDovodZlyhania::ZlyKod) << i;
        // The next client starts only when this attempt has been counted. Overlapping attempts
        // could carry the count past i between two looks, and the wait for equality would run out.
        ASSERT_TRUE(CakajNa([&] { return server->FZleKody.load() == i; }, 10s)) << i;
    }
    ASSERT_TRUE(CakajNa([&] { return server->FStav.Prazdny(); }, 10s));
    EXPECT_EQ(server->FDovod.load(), TDovodZlyhania::PrilisVelaZlychKodov);
    EXPECT_FALSE(server->FSpojenie);
}

TEST_F(Sukromie, AClientWithACodeNeverFallsBackToAPlainServer) {
    TSurovyServer surovy;
    auto klient = Klient(surovy.Port(), NovyKod());
    TSurovySoket s = surovy.Prijmi(10s);
    ASSERT_GE(s.Fd(), 0);
    // The plain protocol's server speaks first: the key blob.
    const std::string blob = ZabalKluc(Sukromna_Sifra, NahodnyKluc());
    s.Posli(blob);
    ASSERT_TRUE(CakajNa([&] { return klient->FStav.Prazdny(); }, 15s));
    EXPECT_FALSE(klient->FSpojenie);
    // The reason differs from ZlyKod, so a player who reached a public game is not told that the
    // code was mistyped.
    EXPECT_EQ(klient->FDovod.load(), TDovodZlyhania::VerejnyServer);
    const std::string prijate = s.CitajVsetko(300ms);
    ASSERT_FALSE(prijate.empty());
    EXPECT_EQ(static_cast<std::uint8_t>(prijate[0]), ZACIATOK_HANDSHAKE);
    // This is the envelope a plain client would send once it had the blob, with the default
    // nickname of Klient. Finding it would mean that the client had gone over to the plain
    // protocol.
    EXPECT_EQ(prijate.find(ZabalSpravu(Sukromna_Sifra, blob, "/nck/Klientko")), std::string::npos)
        << "nothing of the plain protocol was sent";
}

TEST_F(Sukromie, APlainPlayerJoinsOnlyWhenTheHostAllowsIt) {
    const std::string kod = NovyKod();
    {
        // The inner block ends this server and its player before the second server starts with the
        // same code and the permission turned off.
        auto server = Server(kod, true);
        ASSERT_TRUE(server);
        auto verejny = Klient(port, "");
        ASSERT_NO_FATAL_FAILURE(Spoj(*server, *verejny));
        // Sukromne speaks of the link that was made and not of the settings: the server has a code
        // here and still reports a public link.
        EXPECT_FALSE(server->Sukromne());
        EXPECT_FALSE(verejny->Sukromne());
        ASSERT_TRUE(verejny->OdosliHra("1:2"));
        EXPECT_EQ(DalsiaSprava(*server, 10s), "/hra/1:2");
    }
    auto server = Server(kod, false);
    ASSERT_TRUE(server);
    TSurovySoket verejny;
    ASSERT_TRUE(verejny.Pripoj(port));
    // The plain player waits for the key; it is closed with nothing sent.
    const auto zaciatok = Hodiny::now();
    // The limit is 3 s longer than the server's own wait for a greeting. An empty result in less
    // than that time means the server closed the link; running to the limit would mean that it
    // left the player hanging.
    EXPECT_EQ(verejny.CitajVsetko(TPripojenie::CAKANIE_NA_POZDRAV + 3s), "");
    EXPECT_LT(Hodiny::now() - zaciatok, TPripojenie::CAKANIE_NA_POZDRAV + 3s) << "closed, not left waiting";
    EXPECT_FALSE(server->FSpojenie);
    // A player without a code is not a wrong guess, so such visits do not bring the server closer
    // to stopping after NAJVIAC_ZLYCH_KODOV.
    EXPECT_EQ(server->FZleKody.load(), 0);
    auto priatel = Klient(port, kod);
    ASSERT_NO_FATAL_FAILURE(Spoj(*server, *priatel));
    EXPECT_TRUE(server->Sukromne());
}

} // namespace

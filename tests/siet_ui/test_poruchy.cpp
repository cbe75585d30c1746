// The fault matrix of a network game, seen from the real windows: a peer in a process of its own on
// loopback closes in the middle of a message, is killed during a game, during the key exchange or
// while we send, connects and says nothing, or sends without end; set-ups are abandoned half-way.
// Each case must end as a broken link, a warning or the plain menu, with nothing left behind.

#include "PeerProces.h"
#include "Pomocky.h"
#include "SietFixture.h"
#include "Zdroje.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"
#include "ui/Texty.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/PripojitUnit.h"
#include "ui/siet/VytvoritServerUnit.h"

#include <QElapsedTimer>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <linux/tcp.h> // tcp_info with the bytes received
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Hodiny = std::chrono::steady_clock;

const std::set<std::string> HLAVNE_MENU{"Jeden hráč", "Dvaja hráči", "Sieťová hra",
                                        "Nastavenia", "O hre",       "Koniec"};

// Threads of this process but those of Qt's own pool, which come and go with painting.
int PocetNasichVlakien() {
    int n = 0;
    for (const auto& z : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string meno;
        std::getline(std::ifstream(z.path() / "comm"), meno);
        n += meno != "Thread (pooled)";
    }
    return n;
}

// The descriptors of our own: each of Qt's pooled threads (the raster painter's, which come and go
// with the machine's load and cores) holds the eventfd of its event dispatcher.
int PocetNasichDeskriptorov() {
    return PocetDeskriptorov() - (PocetVlakien() - PocetNasichVlakien());
}

// The longest hold-up of a window that still counts as usable. ThreadSanitizer runs our code several
// times slower, so there the same work holds the window longer without anything being wrong; a window
// that stops answering still fails.
#if defined(__SANITIZE_THREAD__)
constexpr qint64 NAJDLHSIE_UNOSNE_ZDRZANIE_MS = 2500;
#else
constexpr qint64 NAJDLHSIE_UNOSNE_ZDRZANIE_MS = 500;
#endif

// Runs the event loop for Milisekundy and gives the longest time it was held up, measured by a timer
// of 10 ms: how long the window would have been frozen.
qint64 NajdlhsieZdrzanie(int Milisekundy) {
    QElapsedTimer odPoslednej;
    odPoslednej.start();
    qint64 najdlhsie = 0;
    QTimer casovac;
    QObject::connect(&casovac, &QTimer::timeout,
                     [&] { najdlhsie = std::max(najdlhsie, odPoslednej.restart()); });
    casovac.start(10);
    Pobez(Milisekundy);
    return std::max(najdlhsie, odPoslednej.elapsed());
}

// Bytes our data socket has received so far, and whether none of them waits unread.
uint64_t PrijateBajty() {
    tcp_info info{};
    socklen_t dlzka = sizeof info;
    if (!Pripojenie || getsockopt(Pripojenie->DatovyDeskriptor(), IPPROTO_TCP, TCP_INFO, &info, &dlzka) != 0)
        return 0;
    return info.tcpi_bytes_received;
}
bool NicNecaka() {
    int necitane = -1;
    return Pripojenie && ioctl(Pripojenie->DatovyDeskriptor(), FIONREAD, &necitane) == 0 && necitane == 0;
}

// Public, so that the tables of cases can act on the fixture.
class Poruchy : public OknaTest {
  public:
    void TearDown() override {
        peer.reset();
        OknaTest::TearDown();
    }

    std::string Zabal(const std::string& Sprava) const { return ZabalSpravu(Sukromna_Sifra, blob, Sprava); }
    // What the peer read next is exactly this message of ours.
    void OcakavajOdNas(const std::string& Sprava) {
        const std::string drot = Zabal(Sprava);
        ASSERT_EQ(peer->Citaj(drot.size()), drot) << Sprava;
    }

    // Our window is the client: the connect dialog joins a listening peer (whose segments are no
    // longer than Mss, when given).
    void PripojSa(int Mss = 0) {
        peer = std::make_unique<TPeerProces>("", Mss);
        ASSERT_FALSE(peer->Port().empty());
        PripojitForm->show();
        PripojitForm->EditNick->setText(QStringLiteral("Jana"));
        PripojitForm->EditIp->setText(QStringLiteral("127.0.0.1"));
        PripojitForm->EditPort->setText(QString::fromStdString(peer->Port()));
        PripojitForm->ButtonPripojit->click();
        ASSERT_TRUE(Cakaj([] { return TypHry == 3; }));
    }
    // The peer as a server: it hands over its key, we introduce ourselves, it answers.
    void OdovzdajKluc() {
        blob = ZabalKluc(Sukromna_Sifra, NahodnyKluc());
        peer->Posli(blob);
        ASSERT_NO_FATAL_FAILURE(OcakavajOdNas("/nck/Jana"));
        peer->Posli(Zabal("/nck/Peter"));
        ASSERT_TRUE(Cakaj([] { return Pripojenie && Pripojenie->FNickProtihrac == "Peter"; }));
    }
    // Our window is the server: the server dialog waits and the peer connects.
    void VytvorServer() {
        const std::string port = VolnyPort();
        VytvoritServerForm->show();
        VytvoritServerForm->EditNick->setText(QStringLiteral("Jana"));
        VytvoritServerForm->EditPort->setText(QString::fromStdString(port));
        // The peer speaks the plain protocol: the host must allow it.
        VytvoritServerForm->CheckBoxVerejni->setChecked(true);
        VytvoritServerForm->ButtonVytvorit->click();
        ASSERT_TRUE(Cakaj([&] { return Pocuva(port); }));
        peer = std::make_unique<TPeerProces>(port);
        ASSERT_TRUE(Cakaj([] { return TypHry == 3; }));
    }
    // The peer as a client: it takes our key and introduces itself; we answer.
    void PrevezmiKluc() {
        blob = peer->Citaj(DLZKA_VEREJNEJ_SIFRY);
        ASSERT_EQ(blob.size(), DLZKA_VEREJNEJ_SIFRY);
        peer->Posli(Zabal("/nck/Peter"));
        ASSERT_NO_FATAL_FAILURE(OcakavajOdNas("/nck/Jana"));
        ASSERT_TRUE(Cakaj([] { return Pripojenie && Pripojenie->FNickProtihrac == "Peter"; }));
    }
    void Spoj(bool AkoServer) {
        if (AkoServer) {
            ASSERT_NO_FATAL_FAILURE(VytvorServer());
            ASSERT_NO_FATAL_FAILURE(PrevezmiKluc());
        } else {
            ASSERT_NO_FATAL_FAILURE(PripojSa());
            ASSERT_NO_FATAL_FAILURE(OdovzdajKluc());
        }
    }
    // The peer asks for a game on the middle board and we agree; then one move each.
    void HrajSa() {
        peer->Posli(Zabal("/hra/*11"));
        hlasky.Odpovedz(true);
        ASSERT_NO_FATAL_FAILURE(OcakavajOdNas("/hra/*11"));
        ASSERT_TRUE(Hra->HraSa);
        if (MojSymbol) {
            KlikNaPolicko(3, 3);
            ASSERT_NO_FATAL_FAILURE(OcakavajOdNas("/hra/3:3"));
        }
        peer->Posli(Zabal("/hra/4:4"));
        ASSERT_TRUE(Cakaj([] { return Hra->Mriezka[4][4].has_value(); }));
    }

    // The network game ended as a broken link: the error box once and last, no game, no connection,
    // no timer, the chat window closed and the main menu back.
    void OverPrerusenie(int Milisekundy = 10000) {
        ASSERT_TRUE(Cakaj([] { return TypHry == 0; }, Milisekundy));
        EXPECT_EQ(Pripojenie, nullptr);
        ASSERT_FALSE(hlasky.Zaznamy.empty());
        EXPECT_EQ(hlasky.Zaznamy.back(),
                  (SkriptovaneHlasky::Zaznam{hlasky::Druh::Chyba, texty::CHYBA_SPOJENIA}));
        EXPECT_EQ(std::count(hlasky.Zaznamy.begin(), hlasky.Zaznamy.end(), hlasky.Zaznamy.back()), 1);
        OverMenu();
    }
    void OverMenu() {
        EXPECT_EQ(TypHry, 0);
        EXPECT_FALSE(MainForm->Timer1->isActive());
        EXPECT_FALSE(Hra->HraSa);
        EXPECT_FALSE(ChatForm->isVisible());
        EXPECT_EQ(ViditelneTlacidla(), HLAVNE_MENU);
    }
    // Back to the start for the next case of a table.
    void Znova() {
        peer.reset();
        hlasky.Zaznamy.clear();
        ASSERT_EQ(hlasky.NezodpovedaneOtazky(), 0u);
    }

    std::unique_ptr<TPeerProces> peer;
    std::string blob;
};

} // namespace

TEST_F(Poruchy, AMessageThatMayGoOnIsShownByItsOwnTimer) {
    // The peer's segments carry 536 bytes, and a chat of exactly two of them may be the start of a
    // longer run: it waits for its rest, and nothing more comes. Its deadline shows it even when the
    // receive loop's tick would not come for an hour.
    ASSERT_NO_FATAL_FAILURE(PripojSa(548));
    ASSERT_NO_FATAL_FAILURE(OdovzdajKluc());
    MainForm->Timer1->start(3600 * 1000);
    const std::string text(799, 'w');
    ASSERT_EQ(Zabal("/spr/" + text).size(), 2 * 536u);
    peer->Posli(Zabal("/spr/" + text));
    EXPECT_TRUE(Cakaj([&] { return ChatForm->MemoHistoria->toPlainText().contains(QString::fromStdString(text)); }));
}

TEST_F(Poruchy, ALongChatCutAtAFullSegmentBehindAnAnimatedMoveArrivesWhole) {
    // The peer's segments carry 536 bytes. Its move and the start of a long chat fill exactly one of
    // them, as a sender with a full congestion window would cut them; the chat's rest comes 300 ms
    // later, while the window is still drawing the move. The cut falls between Base64 groups, so its
    // first part, shorter than any segment, would unwrap as a chat of its own: it must wait for its
    // rest.
    ASSERT_NO_FATAL_FAILURE(PripojSa(548));
    ASSERT_NO_FATAL_FAILURE(OdovzdajKluc());
    ASSERT_NO_FATAL_FAILURE(HrajSa());
    ASSERT_TRUE(Hra->HraSa);
    ASSERT_EQ(Hra->NaTahu, MojSymbol);
    KlikNaPolicko(5, 5);
    ASSERT_NO_FATAL_FAILURE(OcakavajOdNas("/hra/5:5"));
    Hra->NastavAnimacie(true);

    // 1000 characters in 2004 bytes: 2672 characters on the wire, no padding.
    std::string text;
    for (int i = 0; i < 999; ++i) text += "č";
    text += "a";
    const std::string chat = Zabal("/spr/" + text);
    const std::string tah = Zabal("/hra/12:3");
    ASSERT_NE(chat.back(), '=');
    const size_t prvych = 536 - tah.size();
    ASSERT_LT(prvych, chat.size());
    peer->Posli(tah + chat.substr(0, prvych));
    // From a thread: a peer's rest does not wait for our window.
    std::thread zvysok([&] {
        std::this_thread::sleep_for(300ms);
        peer->Posli(chat.substr(prvych));
    });

    // The lines of the peer, each after its time stamp.
    const auto odPeera = [] {
        return ChatForm->MemoHistoria->toPlainText().split(QLatin1Char('\n')).filter(QStringLiteral("] <Peter>: "));
    };
    const bool prisiel = Cakaj([&] { return !odPeera().isEmpty(); });
    zvysok.join();
    ASSERT_TRUE(prisiel);
    EXPECT_TRUE(odPeera().front().endsWith(QStringLiteral("] <Peter>: ") + QString::fromStdString(text)))
        << "the chat line was cut: " << odPeera().front().size() << " characters";
    EXPECT_TRUE(Hra->Mriezka[12][3].has_value());
    // Whatever came of it came before this line.
    peer->Posli(Zabal("/spr/znacka"));
    ASSERT_TRUE(Cakaj([&] { return odPeera().back().endsWith(QStringLiteral("] <Peter>: znacka")); }));
    EXPECT_EQ(odPeera().size(), 2) << "the chat came once";
}

TEST_F(Poruchy, PeerClosesInTheMiddleOfAMessage) {
    // A long chat cut inside a Base64 group, then an orderly close.
    const std::string text = "/spr/" + std::string(1500, 'x');
    for (const size_t rez : {size_t{701}}) {
        ASSERT_NO_FATAL_FAILURE(Spoj(false));
        const uint64_t pred = PrijateBajty();
        peer->Posli(Zabal(text).substr(0, rez));
        // The window has read the part before the close comes after it.
        ASSERT_TRUE(Cakaj([&] { return PrijateBajty() >= pred + rez && NicNecaka(); })) << rez;
        peer->Zatvor();
        ASSERT_NO_FATAL_FAILURE(OverPrerusenie()) << rez;
        EXPECT_FALSE(ChatForm->MemoHistoria->toPlainText().contains(QStringLiteral("xxxxxxxx")))
            << "a cut message is no message, " << rez;
        ASSERT_NO_FATAL_FAILURE(Znova());
    }
}

TEST_F(Poruchy, PeerKilledDuringAGame) {
    for (const bool akoServer : {false, true}) {
        ASSERT_NO_FATAL_FAILURE(Spoj(akoServer));
        ASSERT_NO_FATAL_FAILURE(HrajSa());
        peer->Zabi();
        ASSERT_NO_FATAL_FAILURE(OverPrerusenie()) << akoServer;
        EXPECT_EQ(Body[true] + Body[false], 0) << "a broken link scores nothing";
        ASSERT_NO_FATAL_FAILURE(Znova());
    }
}

TEST_F(Poruchy, PeerSendsABurstOfLinesAndGoes) {
    // Every line sent before the end is shown, in order, none twice; the history keeps the newest of
    // them; then the link is reported broken.
    ASSERT_NO_FATAL_FAILURE(Spoj(false));
    const int pocet = TChatForm::MAX_RIADKOV_HISTORIE + 500;
    std::string davka;
    for (int i = 0; i < pocet; ++i) davka += Zabal("/spr/riadok " + std::to_string(i));
    peer->Posli(davka);
    peer->Zatvor();
    // A step per line, each unwrapped with its own key derivation: seconds on a loaded machine under
    // a sanitizer. What is checked is that none is lost, not how fast they come.
    ASSERT_NO_FATAL_FAILURE(OverPrerusenie(60000));
    const QStringList riadky = ChatForm->MemoHistoria->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(riadky.size(), TChatForm::MAX_RIADKOV_HISTORIE);
    for (int i = 0; i < riadky.size(); ++i) {
        const int cislo = pocet - TChatForm::MAX_RIADKOV_HISTORIE + i;
        ASSERT_TRUE(riadky[i].endsWith(QStringLiteral(" <Peter>: riadok %1").arg(cislo)))
            << riadky[i].toStdString();
    }
}

TEST_F(Poruchy, PeerKilledDuringTheKeyExchange) {
    struct Pripad {
        const char* nazov;
        bool akoServer;
        std::function<void(Poruchy&)> predSmrtou;
    };
    const Pripad pripady[] = {
        {"half of its key sent", false,
         [](Poruchy& t) { t.peer->Posli(ZabalKluc(Sukromna_Sifra, NahodnyKluc()).substr(0, 40)); }},
        {"key sent, our nickname read, its own never sent", false,
         [](Poruchy& t) {
             t.blob = ZabalKluc(Sukromna_Sifra, NahodnyKluc());
             t.peer->Posli(t.blob);
             t.OcakavajOdNas("/nck/Jana");
         }},
        {"connected, our key never read", true, [](Poruchy&) {}},
        {"our key read, its nickname never sent", true,
         [](Poruchy& t) { ASSERT_EQ(t.peer->Citaj(DLZKA_VEREJNEJ_SIFRY).size(), DLZKA_VEREJNEJ_SIFRY); }},
    };
    for (const Pripad& p : pripady) {
        if (p.akoServer)
            ASSERT_NO_FATAL_FAILURE(VytvorServer()) << p.nazov;
        else
            ASSERT_NO_FATAL_FAILURE(PripojSa()) << p.nazov;
        ASSERT_NO_FATAL_FAILURE(p.predSmrtou(*this)) << p.nazov;
        peer->Zabi();
        ASSERT_NO_FATAL_FAILURE(OverPrerusenie()) << p.nazov;
        ASSERT_NO_FATAL_FAILURE(Znova());
    }
}

TEST_F(Poruchy, PeerKilledWhileWeAreSending) {
    ASSERT_NO_FATAL_FAILURE(Spoj(false));
    // The peer reads nothing more: fill the link until it takes no more bytes.
    const int soket = Pripojenie->FSock->Handle();
    const auto zapisovatelny = [soket] {
        pollfd p{soket, POLLOUT, 0};
        return poll(&p, 1, 0) == 1;
    };
    const std::string riadok(TChatForm::MAX_DLZKA_SPRAVY, 'z');
    for (int i = 0; zapisovatelny() && i < 100000; ++i) Pripojenie->OdosliChat(riadok);
    ASSERT_FALSE(zapisovatelny());

    // A line sent from the chat window now waits for room; the peer dies meanwhile.
    std::atomic<bool> zabity{false};
    std::thread vrah([&] {
        std::this_thread::sleep_for(300ms);
        peer->Zabi();
        zabity = true;
    });
    ChatForm->MemoSprava->setPlainText(QString::fromStdString(riadok));
    const auto zaciatok = Hodiny::now();
    ChatForm->ButtonOdoslat->click();
    const auto trvanie = Hodiny::now() - zaciatok;
    vrah.join();
    EXPECT_TRUE(zabity);
    EXPECT_LT(trvanie, 3s) << "the send must end when the peer is gone";
    ASSERT_NO_FATAL_FAILURE(OverPrerusenie());
}

TEST_F(Poruchy, SetUpAbandonedHalfWay) {
    // An opponent connected (the worker accepted it, or the connect succeeded), but the dialog is
    // left before its watch saw it: by the server's cancel button, or by closing either dialog.
    struct Pripad {
        const char* nazov;
        bool akoServer;
        std::function<void()> opusti;
    };
    const Pripad pripady[] = {
        {"server cancelled", true, [] { VytvoritServerForm->ButtonZrusit->click(); }},
        {"server dialog closed", true, [] { VytvoritServerForm->close(); }},
        {"connect dialog closed", false, [] { PripojitForm->close(); }},
    };
    const int deskriptory = PocetNasichDeskriptorov(), vlakna = PocetNasichVlakien();
    for (const Pripad& p : pripady) {
        std::string port;
        if (p.akoServer) {
            port = VolnyPort();
            VytvoritServerForm->show();
            VytvoritServerForm->EditNick->setText(QStringLiteral("Jana"));
            VytvoritServerForm->EditPort->setText(QString::fromStdString(port));
            // The peer speaks the plain protocol: the host must allow it.
            VytvoritServerForm->CheckBoxVerejni->setChecked(true);
            VytvoritServerForm->ButtonVytvorit->click();
            ASSERT_TRUE(Cakaj([&] { return Pocuva(port); })) << p.nazov;
            peer = std::make_unique<TPeerProces>(port);
        } else {
            peer = std::make_unique<TPeerProces>();
            PripojitForm->show();
            PripojitForm->EditNick->setText(QStringLiteral("Jana"));
            PripojitForm->EditIp->setText(QStringLiteral("127.0.0.1"));
            PripojitForm->EditPort->setText(QString::fromStdString(peer->Port()));
            PripojitForm->ButtonPripojit->click();
        }
        // Without the event loop, so that the dialog's watch cannot run first.
        const auto koniec = Hodiny::now() + 5s;
        while (!Pripojenie->FSpojenie && Hodiny::now() < koniec) std::this_thread::sleep_for(1ms);
        ASSERT_TRUE(Pripojenie->FSpojenie) << p.nazov;
        p.opusti();
        EXPECT_EQ(Pripojenie, nullptr) << p.nazov;
        EXPECT_TRUE(peer->Skoncil()) << p.nazov << ": the peer sees the link closed";
        // Nothing is left that could report later: no watch runs and no connection remains.
        EXPECT_FALSE(VytvoritServerForm->Timer1->isActive()) << p.nazov;
        EXPECT_FALSE(PripojitForm->Timer1->isActive()) << p.nazov;
        EXPECT_TRUE(hlasky.Zaznamy.empty()) << p.nazov;
        OverMenu();
        ASSERT_NO_FATAL_FAILURE(Znova());
    }
    EXPECT_EQ(PocetNasichDeskriptorov(), deskriptory);
    EXPECT_EQ(PocetNasichVlakien(), vlakna);
}

TEST_F(Poruchy, ConnectAbandonedWhileNobodyAnswers) {
    // A listener whose one queued connection is never accepted: a further connect stays pending
    // for the operating system's whole time-out.
    pomocky::TSurovyServer plny(0);
    pomocky::TSurovySoket prvy;
    ASSERT_TRUE(prvy.Pripoj(plny.Port()));
    const int deskriptory = PocetNasichDeskriptorov(), vlakna = PocetNasichVlakien();
    PripojitForm->show();
    PripojitForm->EditNick->setText(QStringLiteral("Jana"));
    PripojitForm->EditIp->setText(QStringLiteral("127.0.0.1"));
    PripojitForm->EditPort->setText(QString::fromStdString(plny.Port()));
    PripojitForm->ButtonPripojit->click();
    ASSERT_TRUE(Cakaj([&] { return pomocky::PripajanieCaka(plny.Port()); })) << "no connect under way";
    ASSERT_NE(Pripojenie, nullptr);
    ASSERT_FALSE(Pripojenie->FSpojenie) << "the connect was expected to hang";
    const auto zaciatok = Hodiny::now();
    PripojitForm->close();
    EXPECT_LT(Hodiny::now() - zaciatok, 250ms);
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_TRUE(hlasky.Zaznamy.empty());
    OverMenu();
    EXPECT_EQ(PocetNasichDeskriptorov(), deskriptory);
    EXPECT_EQ(PocetNasichVlakien(), vlakna);
}

TEST_F(Poruchy, PeerThatConnectsAndSaysNothing) {
    // Nothing limits the wait: the window stays usable and the user leaves when he likes.
    for (const bool akoServer : {false, true}) {
        if (akoServer)
            ASSERT_NO_FATAL_FAILURE(VytvorServer());
        else
            ASSERT_NO_FATAL_FAILURE(PripojSa());
        EXPECT_LT(NajdlhsieZdrzanie(1500), NAJDLHSIE_UNOSNE_ZDRZANIE_MS) << akoServer;
        EXPECT_EQ(TypHry, 3);
        EXPECT_NE(Pripojenie, nullptr);
        EXPECT_TRUE(hlasky.Zaznamy.empty());

        hlasky.Odpovedz(true);
        Stlac(MainForm->ImageOdpojitSa);
        if (akoServer) {
            // Our key is known to the peer, so our goodbye is readable to it.
            blob = peer->Citaj(DLZKA_VEREJNEJ_SIFRY);
            OcakavajOdNas("/odp/");
        }
        EXPECT_TRUE(peer->Skoncil()) << akoServer;
        EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{texty::ODPOJIT});
        OverMenu();
        ASSERT_NO_FATAL_FAILURE(Znova());
    }
}

TEST_F(Poruchy, PeerThatSendsWithoutEnd) {
    // Garbage, a message that never ends, and whole chat lines: whatever comes, as fast as we take
    // it, memory stays flat and the window usable.
    struct Pripad {
        const char* nazov;
        // What is sent once, then what is sent again and again, round the list.
        std::function<std::pair<std::string, std::vector<std::string>>(Poruchy&)> prud;
        // Whole lines fill the chat history, which rightly grows until it holds its most lines;
        // memory is measured only once it is full, however slow the machine.
        bool riadky = false;
    };
    const Pripad pripady[] = {
        {"garbage",
         [](Poruchy&) {
             std::vector<std::string> kusy;
             for (int i = 0; i < 16; ++i) kusy.push_back(pomocky::NahodneBajty(65536));
             return std::make_pair(std::string(), kusy);
         }},
        {"a message without end",
         [](Poruchy& t) { return std::make_pair(t.Zabal("/spr/a"), std::vector{std::string(65536, 'A')}); }},
        {"chat lines",
         [](Poruchy& t) {
             return std::make_pair(std::string(), std::vector{t.Zabal("/spr/" + std::string(100, 'q'))});
         },
         true},
    };
    for (const Pripad& p : pripady) {
        ASSERT_NO_FATAL_FAILURE(Spoj(false));
        const auto [zaciatok, kusy] = p.prud(*this);
        std::atomic<bool> dost{false};
        std::thread zdroj([&, vstup = peer->Vstup()] {
            auto posli = [&](const std::string& d) {
                for (size_t hotovo = 0; hotovo < d.size() && !dost;) {
                    pollfd pf{vstup, POLLOUT, 0};
                    if (poll(&pf, 1, 50) != 1) continue;
                    // Room for PIPE_BUF bytes is what POLLOUT promises; more could block past "dost".
                    const ssize_t n =
                        write(vstup, d.data() + hotovo, std::min<size_t>(d.size() - hotovo, PIPE_BUF));
                    if (n <= 0) return;
                    hotovo += static_cast<size_t>(n);
                }
            };
            posli(zaciatok);
            for (size_t i = 0; !dost; ++i) posli(kusy[i % kusy.size()]);
        });
        if (p.riadky)
            EXPECT_TRUE(Cakaj(
                [&] {
                    return ChatForm->MemoHistoria->document()->blockCount() >=
                           TChatForm::MAX_RIADKOV_HISTORIE;
                },
                60000))
                << ChatForm->MemoHistoria->document()->blockCount() << " lines";
        else
            Pobez(1000);
        const std::size_t pamat = PamatVPouziti();
        const qint64 zdrzanie = NajdlhsieZdrzanie(3000);
        const std::size_t potom = PamatVPouziti();
        dost = true;
        zdroj.join();
        EXPECT_LT(zdrzanie, NAJDLHSIE_UNOSNE_ZDRZANIE_MS) << p.nazov;
        // A receive buffer that kept what it read would grow by 600 KB a second here.
        EXPECT_LT(potom, pamat + 1024 * 1024) << p.nazov << ": " << pamat << " bytes in use, then " << potom;
        EXPECT_EQ(TypHry, 3) << p.nazov;
        EXPECT_TRUE(hlasky.Zaznamy.empty()) << p.nazov;
        // The user has had enough and leaves.
        hlasky.Odpovedz(true);
        Stlac(MainForm->ImageOdpojitSa);
        EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{texty::ODPOJIT});
        OverMenu();
        ASSERT_NO_FATAL_FAILURE(Znova());
    }
}

TEST_F(Poruchy, ConnectionsComeAndGoWithoutLeaks) {
    // Every way a network game ends, on both sides, again and again: afterwards the process holds
    // the same descriptors and threads as before.
    enum class Koniec { MyOdideme, PeerOdide, PeerZomrie, PeerZatvori };
    ASSERT_NO_FATAL_FAILURE(Spoj(false));
    peer->Zabi();
    ASSERT_NO_FATAL_FAILURE(OverPrerusenie());
    ASSERT_NO_FATAL_FAILURE(Znova());
    const int deskriptory = PocetNasichDeskriptorov(), vlakna = PocetNasichVlakien();
    for (int kolo = 0; kolo < 12; ++kolo) {
        const bool akoServer = kolo % 2 == 1;
        const Koniec koniec = static_cast<Koniec>(kolo / 2 % 4);
        ASSERT_NO_FATAL_FAILURE(Spoj(akoServer)) << kolo;
        switch (koniec) {
        case Koniec::MyOdideme:
            hlasky.Odpovedz(true);
            Stlac(MainForm->ImageOdpojitSa);
            OcakavajOdNas("/odp/");
            break;
        case Koniec::PeerOdide:
            peer->Posli(Zabal("/odp/"));
            break;
        case Koniec::PeerZomrie:
            peer->Zabi();
            break;
        case Koniec::PeerZatvori:
            peer->Zatvor();
            break;
        }
        ASSERT_TRUE(Cakaj([] { return TypHry == 0; })) << kolo;
        OverMenu();
        ASSERT_NO_FATAL_FAILURE(Znova());
    }
    EXPECT_EQ(PocetNasichDeskriptorov(), deskriptory);
    EXPECT_EQ(PocetNasichVlakien(), vlakna);
}

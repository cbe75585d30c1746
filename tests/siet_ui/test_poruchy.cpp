// The fault matrix of a network game, seen from the real windows: a peer in a process of its own on
// loopback closes in the middle of a message, is killed during a game, during the key exchange or
// while we send, connects and says nothing, or sends without end; set-ups are abandoned half-way.
// Each case must end as a broken link, a warning or the plain menu, with nothing left behind.

#include "PeerProces.h"
#include "Pomocky.h"
#include "SietFixture.h"
#include "UstaleneZdroje.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"
#include "ui/Texty.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/PripojitUnit.h"
#include "ui/siet/VytvoritServerUnit.h"

#include <QEventLoop>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <climits>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Hodiny = std::chrono::steady_clock;

const std::set<std::string> HLAVNE_MENU{"Jeden hráč", "Dvaja hráči", "Sieťová hra",
                                        "Nastavenia", "O hre",       "Koniec"};

// The longest hold-up of a window that still counts as usable. ThreadSanitizer runs our code several
// times slower, so there the same work holds the window longer without anything being wrong; a window
// that stops answering still fails.
#if defined(__SANITIZE_THREAD__)
constexpr qint64 NAJDLHSIE_UNOSNE_ZDRZANIE_MS = 2500;
#else
constexpr qint64 NAJDLHSIE_UNOSNE_ZDRZANIE_MS = 500;
#endif

// How long this thread has waited for a processor while it could run (the scheduler's own count),
// zero where the kernel keeps none.
std::chrono::nanoseconds CakanieNaProcesor() {
    std::ifstream subor("/proc/thread-self/schedstat");
    long long beh = 0, cakanie = 0;
    subor >> beh >> cakanie;
    return std::chrono::nanoseconds(subor ? cakanie : 0);
}

// Runs the event loop for Milisekundy and gives the longest time in milliseconds it was held up,
// measured by a timer of 10 ms: how long the window would have been frozen by what it does. The time
// the machine's other work kept it from a processor is not counted, so a busy machine with few cores
// is not taken for a window that stops answering.
qint64 NajdlhsieZdrzanie(int Milisekundy) {
    auto posledna = Hodiny::now();
    auto cakaloPred = CakanieNaProcesor();
    Hodiny::duration najdlhsie{};
    const auto tik = [&] {
        const auto teraz = Hodiny::now();
        const auto cakalo = CakanieNaProcesor();
        najdlhsie = std::max(najdlhsie, (teraz - posledna) - (cakalo - cakaloPred));
        posledna = teraz;
        cakaloPred = cakalo;
    };
    QTimer casovac;
    QObject::connect(&casovac, &QTimer::timeout, tik);
    casovac.start(10);
    Pobez(Milisekundy);
    tik();
    return std::chrono::duration_cast<std::chrono::milliseconds>(najdlhsie).count();
}

// The share of Milisekundy in which the window's thread, its event loop left to wait for events,
// could not rest: it ran or waited for a processor. A receive step that posts itself again and again
// holds it at one on any machine; an idle window rests nearly all the time.
double PodielNepokoja(int Milisekundy) {
    std::ifstream pred("/proc/thread-self/schedstat");
    long long behPred = 0, cakaniePred = 0;
    pred >> behPred >> cakaniePred;
    const auto zaciatok = Hodiny::now();
    QEventLoop slucka;
    QTimer::singleShot(Milisekundy, &slucka, &QEventLoop::quit);
    slucka.exec();
    std::ifstream po("/proc/thread-self/schedstat");
    long long beh = 0, cakanie = 0;
    po >> beh >> cakanie;
    const auto trvanie = std::chrono::duration_cast<std::chrono::nanoseconds>(Hodiny::now() - zaciatok).count();
    return static_cast<double>((beh - behPred) + (cakanie - cakaniePred)) / static_cast<double>(trvanie);
}

// Bytes our data socket has received so far, and whether none of them waits unread.
uint64_t PrijateBajty() {
    return Pripojenie ? pomocky::PrijateBajty(*Pripojenie) : 0;
}
bool NicNecaka() {
    return Pripojenie && pomocky::NicNecaka(*Pripojenie);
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
    // A busy machine can hold the peer's thread past the window's wait for the rest (USTALENIE), and
    // then the first part rightly comes out alone: such a try says nothing and is made again.
    constexpr int POKUSOV = 5;
    for (int pokus = 0;; ++pokus) {
        ASSERT_LT(pokus, POKUSOV) << "the peer's rest never came within the wait";
        ASSERT_NO_FATAL_FAILURE(PripojSa(548));
        ASSERT_NO_FATAL_FAILURE(OdovzdajKluc());
        ASSERT_NO_FATAL_FAILURE(HrajSa());
        ASSERT_TRUE(Hra->HraSa);
        ASSERT_EQ(Hra->NaTahu, MojSymbol);
        KlikNaPolicko(5, 5);
        ASSERT_NO_FATAL_FAILURE(OcakavajOdNas("/hra/5:5"));
        Hra->NastavAnimacie(true);
        ChatForm->MemoHistoria->clear();

        // 1000 characters in 2004 bytes: 2672 characters on the wire, no padding.
        std::string text;
        for (int i = 0; i < 999; ++i) text += "č";
        text += "a";
        const std::string chat = Zabal("/spr/" + text);
        const std::string tah = Zabal("/hra/12:3");
        ASSERT_NE(chat.back(), '=');
        const size_t prvych = 536 - tah.size();
        ASSERT_LT(prvych, chat.size());
        const auto poslane = Hodiny::now();
        peer->Posli(tah + chat.substr(0, prvych));
        // From a thread: a peer's rest does not wait for our window.
        Hodiny::duration medzera{};
        std::thread zvysok([&] {
            std::this_thread::sleep_for(300ms);
            peer->Posli(chat.substr(prvych));
            medzera = Hodiny::now() - poslane;
        });

        // The lines of the peer, each after its time stamp.
        const auto odPeera = [] {
            return ChatForm->MemoHistoria->toPlainText().split(QLatin1Char('\n')).filter(QStringLiteral("] <Peter>: "));
        };
        const bool prisiel = Cakaj([&] { return !odPeera().isEmpty(); });
        zvysok.join();
        if (medzera >= TPrijemSprav::USTALENIE) {
            Hra->NastavAnimacie(false);
            peer->Zabi();
            ASSERT_NO_FATAL_FAILURE(OverPrerusenie());
            ASSERT_NO_FATAL_FAILURE(Znova());
            continue;
        }
        ASSERT_TRUE(prisiel);
        EXPECT_TRUE(odPeera().front().endsWith(QStringLiteral("] <Peter>: ") + QString::fromStdString(text)))
            << "the chat line was cut: " << odPeera().front().size() << " characters";
        EXPECT_TRUE(Hra->Mriezka[12][3].has_value());
        // Whatever came of it came before this line.
        peer->Posli(Zabal("/spr/znacka"));
        ASSERT_TRUE(Cakaj([&] { return odPeera().back().endsWith(QStringLiteral("] <Peter>: znacka")); }));
        EXPECT_EQ(odPeera().size(), 2) << "the chat came once";
        return;
    }
}

TEST_F(Poruchy, AMessageOfTheLongestLengthThenPartOfAStartNeitherWedgesNorSpins) {
    // A chat as long as a message may be and 4 of the 7 characters that may start the next message,
    // read before anything follows; then the rest of that message, a move, another chat and the close.
    ASSERT_NO_FATAL_FAILURE(Spoj(false));
    ASSERT_NO_FATAL_FAILURE(HrajSa());
    const std::string text(TPrijemSprav::NAJDLHSIA_SPRAVA / 4 * 3 - 5, 'c');
    const std::string chat = Zabal("/spr/" + text), tah = Zabal("/hra/1:1");
    ASSERT_EQ(chat.size(), TPrijemSprav::NAJDLHSIA_SPRAVA);
    const uint64_t pred = PrijateBajty();
    peer->Posli(chat + tah.substr(0, 4));
    ASSERT_TRUE(Cakaj([&] { return PrijateBajty() >= pred + chat.size() + 4 && NicNecaka(); }));
    peer->Posli(tah.substr(4));
    EXPECT_TRUE(Cakaj([] { return Hra->Mriezka[1][1].has_value(); })) << "the move after the chat";
    // All that came is handled: the window rests, it does not spin on what it cannot read.
    EXPECT_LT(PodielNepokoja(500), 0.5);
    peer->Posli(Zabal("/spr/halo"));
    peer->Zatvor();
    ASSERT_NO_FATAL_FAILURE(OverPrerusenie());
    const QStringList riadky = ChatForm->MemoHistoria->toPlainText().split(QLatin1Char('\n')).filter(
        QStringLiteral("] <Peter>: "));
    ASSERT_EQ(riadky.size(), 2) << riadky.join(QLatin1Char('\n')).left(200).toStdString();
    EXPECT_TRUE(riadky[0].endsWith(QStringLiteral("] <Peter>: ") + QString::fromStdString(text)));
    EXPECT_TRUE(riadky[1].endsWith(QStringLiteral("] <Peter>: halo")));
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
    const TZdroje zdroje = UstaleneZdroje();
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
    EXPECT_EQ(UstaleneZdroje(), zdroje);
}

TEST_F(Poruchy, ConnectAbandonedWhileNobodyAnswers) {
    // A listener whose one queued connection is never accepted: a further connect stays pending
    // for the operating system's whole time-out.
    pomocky::TSurovyServer plny(0);
    pomocky::TSurovySoket prvy;
    ASSERT_TRUE(prvy.Pripoj(plny.Port()));
    const TZdroje zdroje = UstaleneZdroje();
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
    // At once, as the person sees it, even on a busy machine; the connect would hold it for minutes.
    EXPECT_LT(Hodiny::now() - zaciatok, 1s);
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_TRUE(hlasky.Zaznamy.empty());
    OverMenu();
    EXPECT_EQ(UstaleneZdroje(), zdroje);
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
    const TZdroje zdroje = UstaleneZdroje();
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
    EXPECT_EQ(UstaleneZdroje(), zdroje);
}

TEST_F(Poruchy, TheLeakCheckSeesEachSocketAndThreadOfOurs) {
    // The comparison the tests above rest on: after a game has painted (Qt's pool at work), one
    // connection left waiting for an opponent is seen as its thread, its socket and its wake-up, and
    // one socket more as a socket; released, nothing is left over.
    ASSERT_NO_FATAL_FAILURE(Spoj(false));
    ASSERT_NO_FATAL_FAILURE(HrajSa());
    peer->Zabi();
    ASSERT_NO_FATAL_FAILURE(OverPrerusenie());
    ASSERT_NO_FATAL_FAILURE(Znova());
    const TZdroje pred = UstaleneZdroje();

    const std::string port = VolnyPort();
    auto unikly = TPripojenie::Create(false, "Server", "Jana", port, "127.0.0.1");
    ASSERT_TRUE(Cakaj([&] { return Pocuva(port); }));
    pomocky::TSurovySoket soket;
    ASSERT_TRUE(soket.Pripoj(port));
    // The connection takes that one and closes its listener: wait until it has.
    ASSERT_TRUE(Cakaj([&] { return unikly->FSpojenie.load(); }));
    TZdroje cakane = pred;
    cakane.Sokety += 2; // the accepted connection's two ends
    cakane.Udalosti += 1;
    // The worker ends once it has accepted; a socket of ours leaks all the same.
    Cakaj([&] { return UstaleneZdroje() == cakane; });
    EXPECT_EQ(UstaleneZdroje(), cakane);

    // Painting again, as a game does, changes none of it.
    Pobez(200);
    MainForm->repaint();
    EXPECT_EQ(UstaleneZdroje(), cakane);

    // A worker waiting in accept is a thread of ours.
    const std::string druhyPort = VolnyPort();
    auto druhy = TPripojenie::Create(false, "Server", "Jana", druhyPort, "127.0.0.1");
    ASSERT_TRUE(Cakaj([&] { return Pocuva(druhyPort); }));
    TZdroje sVlaknom = cakane;
    sVlaknom.Sokety += 1;
    sVlaknom.Udalosti += 1;
    sVlaknom.Vlakna += 1;
    EXPECT_EQ(UstaleneZdroje(), sVlaknom);

    druhy.reset();
    unikly.reset();
    soket.Zavri();
    EXPECT_EQ(UstaleneZdroje(), pred);
}

// The network game seen from the real main window, against a scripted peer on loopback.

#include "SietFixture.h"
#include "ui/siet/ChatUnit.h"

#include "net/Sifra.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <sys/socket.h>
#include <thread>

namespace {
using Riadky = std::vector<std::string>;
std::string Text(QLabel* l) {
    return l->text().toStdString();
}
} // namespace

TEST_F(SietTest, NicknamesAreExchangedAndShown) {
    EXPECT_EQ(ChatRiadky(), Riadky{": Nick vášho protihráča je Peter"});
    EXPECT_EQ(Text(ChatForm->LabelPise), "Peter píše...");
    EXPECT_EQ(Text(MainForm->LabelBodyX), "Jana: 0");
    EXPECT_EQ(Text(MainForm->LabelBodyO), "Peter: 0");
    EXPECT_EQ(ViditelneTlacidla(), (std::set<std::string>{"Spustiť hru", "Chat", "Odpojiť sa", "Koniec"}));
}

TEST_F(SietTest, StartRequestsAcceptedAndRefused) {
    PeerPosli("*01");
    hlasky.Odpovedz(false);
    EXPECT_EQ(OdPeera(), "/hra/#");
    EXPECT_EQ(hlasky.Texty(), Riadky{"Peter chce začať hrať. Chcete aj vy?"});
    EXPECT_FALSE(Hra->HraSa);

    ZacniHruOdPeera(true);
    EXPECT_EQ(MainForm->size(), QSize(720, 552));
    EXPECT_EQ(ChatRiadky().back(), ": Hra sa začala.");
    EXPECT_EQ(Text(MainForm->LabelTah), "Ste na ťahu") << "the client plays X and opens";
}

TEST_F(SietTest, OwnRequestAnsweredByTheEchoOrByARefusal) {
    ChcemHrat = true;
    Pripojenie->OdosliHra("*21");
    EXPECT_EQ(OdPeera(), "/hra/*21");
    PeerPosli("#");
    ASSERT_TRUE(Cakaj([] { return !ChcemHrat; }));
    EXPECT_EQ(ChatRiadky().back(), ": Peter zrušil hru.");
    EXPECT_EQ(Body[true] + Body[false], 0) << "a refusal scores nothing";

    ChcemHrat = true;
    PeerPosli("*20");
    ASSERT_TRUE(Cakaj([] { return Hra->HraSa; }));
    EXPECT_FALSE(Hra->ModHry);
    EXPECT_EQ(Hra->PocetStlpcov(), 40);
    EXPECT_FALSE(ChcemHrat);
    EXPECT_TRUE(hlasky.Zaznamy.empty()) << "an answer is not asked again";
}

TEST_F(SietTest, MovesBothWaysAndAFiveScoresForX) {
    ZacniHruOdPeera(true);
    for (int i = 0; i < 4; ++i) {
        KlikNaPolicko(i, 0);
        EXPECT_EQ(OdPeera(), "/hra/" + std::to_string(i) + ":0");
        EXPECT_TRUE(MainForm->LabelTah->isHidden());
        KlikNaPolicko(10, 10); // not our turn: ignored
        PeerPosli(std::to_string(i) + ":1");
        ASSERT_TRUE(Cakaj([&] { return Pocet(false) == i + 1; }));
        EXPECT_EQ(Text(MainForm->LabelTah), "Ste na ťahu");
    }
    EXPECT_FALSE(Hra->Mriezka[10][10].has_value());
    KlikNaPolicko(4, 0);
    EXPECT_EQ(OdPeera(), "/hra/4:0");
    EXPECT_EQ(hlasky.Texty().back(), "Bol Vám prirátaný jeden bod.");
    EXPECT_EQ(Text(MainForm->LabelBodyX), "Jana: 1");
    EXPECT_FALSE(Hra->HraSa);

    // A click on the finished board asks for a new one, once.
    KlikNaPolicko(7, 7);
    KlikNaPolicko(8, 8);
    EXPECT_EQ(OdPeera(), "/hra/+");
    PeerPosli("+");
    ASSERT_TRUE(Cakaj([] { return Hra->HraSa; }));
    EXPECT_FALSE(ChcemNovuPlochu);
    EXPECT_EQ(Pocet(true) + Pocet(false), 0);
    EXPECT_EQ(DoZnacky(), Riadky{}) << "the second click sent nothing";
}

TEST_F(SietTest, PeersFiveScoresForTheOpponent) {
    ZacniHruOdPeera(false);
    for (int i = 0; i < 5; ++i) {
        KlikNaPolicko(i, 5);
        ASSERT_EQ(OdPeera(), "/hra/" + std::to_string(i) + ":5");
        if (i == 4) break;
        PeerPosli(std::to_string(i) + ":6");
        ASSERT_TRUE(Cakaj([&] { return Pocet(false) == i + 1; }));
    }
    EXPECT_EQ(Body[true], 1);
    PeerPosli("9:9");
    ASSERT_TRUE(Cakaj([] { return Hra->Mriezka[9][9].has_value(); }));
    EXPECT_TRUE(Hra->HraSa) << "play goes on on the same board";
}

TEST_F(SietTest, NewBoardRequestsAcceptedAndRefused) {
    ZacniHruOdPeera(true);
    KlikNaPolicko(2, 2);
    OdPeera();

    PeerPosli("+");
    hlasky.Odpovedz(false);
    EXPECT_EQ(OdPeera(), "/hra/+-");
    EXPECT_EQ(Pocet(true), 1);

    PeerPosli("+");
    hlasky.Odpovedz(true);
    EXPECT_EQ(OdPeera(), "/hra/+");
    EXPECT_EQ(Pocet(true), 0);
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Peter chce začať kresliť na novú plochu. Chcete aj vy?");

    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageNovaPlocha);
    EXPECT_EQ(OdPeera(), "/hra/+");
    PeerPosli("+-");
    ASSERT_TRUE(Cakaj([] { return !ChcemNovuPlochu; }));
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Peter nechce novú plochu.");
}

TEST_F(SietTest, EndingAGameGivesTheOtherSideItsPoint) {
    ZacniHruOdPeera(true);
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageSkoncitHru);
    EXPECT_EQ(OdPeera(), "/hra/#");
    EXPECT_EQ(Body[false], 1);
    EXPECT_EQ(TypHry, 3);
    EXPECT_EQ(ViditelneTlacidla(), (std::set<std::string>{"Spustiť hru", "Chat", "Odpojiť sa", "Koniec"}));

    ZacniHruOdPeera(true);
    PeerPosli("#");
    ASSERT_TRUE(Cakaj([] { return !Hra->HraSa; }));
    EXPECT_EQ(Body[true], 1) << "the peer ended the game: our side gains the point";
    EXPECT_EQ(Text(MainForm->LabelBodyX), "Jana: 1");
}

TEST_F(SietTest, DisconnectMessageEndsTheGameWithAWarningOnly) {
    ZacniHruOdPeera(true);
    peer->OdosliOdpojit();
    ASSERT_TRUE(Cakaj([] { return TypHry == 0; }));
    EXPECT_EQ(hlasky.Texty(), (Riadky{"Peter chce začať hrať. Chcete aj vy?", "Peter sa odpojil."}));
    EXPECT_EQ(hlasky.Zaznamy.back().Druh, hlasky::Druh::Varovanie);
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_FALSE(MainForm->Timer1->isActive());
    EXPECT_FALSE(ChatForm->isVisible());
    EXPECT_EQ(ViditelneTlacidla(), (std::set<std::string>{"Jeden hráč", "Dvaja hráči", "Sieťová hra",
                                                          "Nastavenia", "O hre", "Koniec"}));
}

TEST_F(SietTest, PeerDyingIsABrokenLink) {
    peer.reset();
    ASSERT_TRUE(Cakaj([] { return TypHry == 0; }));
    EXPECT_EQ(hlasky.Texty(), Riadky{"Nastala chyba v spojení s vašim protihráčom, boli ste odpojený."});
    EXPECT_EQ(hlasky.Zaznamy.back().Druh, hlasky::Druh::Chyba);
    EXPECT_EQ(Pripojenie, nullptr);
}

TEST_F(SietTest, DisconnectArrivingWhileAQuestionIsOpen) {
    // The question stays open while the peer's "/odp/" is handled by a step nested inside it.
    bool odpojeny = false;
    hlasky.KymJeOtvorena = [&](const SkriptovaneHlasky::Zaznam& z) {
        if (!hlasky::JeOtazka(z.Druh)) return;
        peer->OdosliOdpojit();
        odpojeny = Cakaj([] { return TypHry == 0; });
    };
    hlasky.Odpovedz(true);
    PeerPosli("*11");
    ASSERT_TRUE(Cakaj([&] { return hlasky.Zaznamy.size() >= 2 && hlasky.NezodpovedaneOtazky() == 0; }));
    EXPECT_TRUE(odpojeny) << "the disconnection was not handled while the question was open";
    // No step runs once the link is gone, so no box can follow.
    EXPECT_FALSE(MainForm->Timer1->isActive());
    EXPECT_EQ(hlasky.Texty(), (Riadky{"Peter chce začať hrať. Chcete aj vy?", "Peter sa odpojil."}));
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_FALSE(Hra->HraSa) << "the Yes that came after the disconnection starts nothing";
    EXPECT_EQ(MainForm->size(), QSize(720, 552));
}

TEST_F(SietTest, MalformedMovesAndStartActionsChangeNothing) {
    PeerPosli("*31");
    EXPECT_EQ(OdPeera(), "/hra/#") << "a bad size is refused before any question";
    PeerPosli("*1x");
    EXPECT_EQ(OdPeera(), "/hra/#");
    PeerPosli("*");
    EXPECT_EQ(OdPeera(), "/hra/#");
    EXPECT_TRUE(hlasky.Zaznamy.empty());
    EXPECT_FALSE(Hra->HraSa);

    ZacniHruOdPeera(true);
    KlikNaPolicko(0, 0);
    OdPeera();
    for (const char* zly : {"30:5", "5:23", "256:1", "-1:2", "a:b", "3:", ":3", "3", "1:2:3", "",
                            "99999999999:1", " 4:4", "4 :4"})
        PeerPosli(zly);
    PeerPosli("4:4");
    ASSERT_TRUE(Cakaj([] { return Hra->Mriezka[4][4].has_value(); }));
    EXPECT_EQ(Pocet(false), 1) << "only the one well-formed move was played";
    EXPECT_EQ(TypHry, 3);
}

TEST_F(SietTest, ClosingTheWindowWhileConnected) {
    hlasky.Odpovedz(false);
    EXPECT_FALSE(MainForm->close());
    EXPECT_NE(Pripojenie, nullptr);
    EXPECT_TRUE(MainForm->Timer1->isActive());

    hlasky.Odpovedz(true);
    EXPECT_TRUE(MainForm->close());
    EXPECT_EQ(OdPeera(), "/odp/");
    EXPECT_EQ(hlasky.Texty(),
              (Riadky{"Naozaj sa chcete odpojiť a zavrieť hru?", "Naozaj sa chcete odpojiť a zavrieť hru?"}));
}

TEST_F(SietTest, DisconnectButton) {
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageOdpojitSa);
    EXPECT_EQ(OdPeera(), "/odp/");
    EXPECT_EQ(TypHry, 0);
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_FALSE(ChatForm->isVisible());
    EXPECT_TRUE(MainForm->ImageJedenHrac->isVisible());
}

namespace {
class DlhyNick : public SietTest {
  protected:
    DlhyNick() { nickPeera = "Ďalší_Protihráč_X1"; } // 18 characters, 23 bytes
};
} // namespace

TEST_F(DlhyNick, AnAccentedNicknameArrivesWholeAndTheLabelShowsFifteenCharacters) {
    EXPECT_EQ(ChatRiadky(), Riadky{": Nick vášho protihráča je Ďalší_Protihráč_X1"});
    EXPECT_EQ(Text(ChatForm->LabelPise), "Ďalší_Protihráč píše...");
    EXPECT_EQ(Text(MainForm->LabelBodyO), "Ďalší_Protihráč_X1: 0");
}

TEST_F(SietTest, APeerThatStopsReadingEndsTheGameAsABrokenLink) {
    // From here on the peer reads nothing. Every line the chat window sends goes out at once until the
    // buffers are full; then one send waits the whole write time-out, the link is broken, and the
    // next step ends the game with the error box. No other action waits: the time-out is long enough
    // that none which does not wait can take it on a busy machine.
    constexpr int CAKANIE_MS = 1000;
    const int malo = 4096;
    setsockopt(peer->FKlient->Handle(), SOL_SOCKET, SO_RCVBUF, &malo, sizeof malo);
    setsockopt(Pripojenie->FSock->Handle(), SOL_SOCKET, SO_SNDBUF, &malo, sizeof malo);
    Pripojenie->FSock->NastavCakanieNaZapis(CAKANIE_MS);
    using Hodiny = std::chrono::steady_clock;
    int dlhych = 0, akcii = 0;
    for (; akcii < 3000 && TypHry == 3; ++akcii) {
        const auto zaciatok = Hodiny::now();
        ChatForm->MemoSprava->setPlainText(QString(1000, QLatin1Char('r')));
        ChatForm->ButtonOdoslat->click();
        if (Hodiny::now() - zaciatok >= std::chrono::milliseconds(CAKANIE_MS)) ++dlhych;
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(Cakaj([] { return TypHry == 0; })) << akcii << " lines sent without a break";
    EXPECT_EQ(dlhych, 1) << "actions that waited for the peer";
    EXPECT_EQ(hlasky.Texty(), Riadky{"Nastala chyba v spojení s vašim protihráčom, boli ste odpojený."});
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_EQ(ViditelneTlacidla(), (std::set<std::string>{"Jeden hráč", "Dvaja hráči", "Sieťová hra",
                                                          "Nastavenia", "O hre", "Koniec"}));
}

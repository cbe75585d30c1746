// A network game saved from either side's record and replayed while it goes on: the replay sends the
// peer nothing, the peer's moves reach the game behind it, and play cannot go on from a replayed move
// while the link stands.

#include "SietFixture.h"
#include "Vstup.h"
#include "base/Subory.h"
#include "ui/Prehravanie.h"

#include <QMenu>
#include <QTest>

using namespace ovladanie_test;
using Obsah = std::vector<TPolozka>;

TEST_F(SietTest, AReplayDuringANetworkGameSendsNothingAndTheGameGoesOnBehindIt) {
    ASSERT_TRUE(AktivujOkno());
    ZacniHruOdPeera(true);
    KlikNaPolicko(5, 5);
    ASSERT_EQ(OdPeera(), "/hra/5:5");
    PeerPosli("6:6");
    ASSERT_TRUE(Cakaj([] { return Hra->Tahy.size() == 2; }));
    KlikNaPolicko(5, 6);
    ASSERT_EQ(OdPeera(), "/hra/5:6");

    // Saved from this side's record, with both nicknames in the order of play.
    const std::string subor = (priecinok.path() + "/siet.psq").toStdString();
    dialogy.Vyber(subor);
    Klaves(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    std::string obsah;
    ASSERT_EQ(PrecitajSubor(subor, obsah, 1 << 20), TCitanie::Precitany);
    EXPECT_NE(obsah.find("\r\nJana\r\nPeter\r\n0\r\n"), std::string::npos) << obsah;

    PravyKlikNaPolicko(0, 0);
    VyberZPodponuky("Partia", "Prehrať partiu");
    ASSERT_TRUE(prehravanie::Aktivne());
    Klaves(Qt::Key_Left);
    Klaves(Qt::Key_Home);
    Klaves(Qt::Key_End);
    Klaves(Qt::Key_Left);
    PravyKlikNaPolicko(0, 0);
    const Obsah obsahPonuky = ObsahPonuky();
    const auto polozka = [&](const std::string& text) {
        for (const TPolozka& p : obsahPonuky)
            if (p.Text == text) return p;
        return TPolozka{};
    };
    EXPECT_EQ(polozka("Hrať odtiaľto proti počítaču"), (TPolozka{"Hrať odtiaľto proti počítaču", "", false}));
    EXPECT_EQ(polozka("Hrať odtiaľto vo dvojici"), (TPolozka{"Hrať odtiaľto vo dvojici", "", false}));
    Klaves(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return OtvorenaPonuka() == nullptr; }));

    // The peer plays meanwhile: its move reaches the game, and the replayed board stays as it is.
    const QImage prehravana = MainForm->ImagePlocha->Zobrazene().Obraz.copy();
    PeerPosli("7:7");
    ASSERT_TRUE(Cakaj([] { return Hra->Tahy.size() == 4; }));
    EXPECT_TRUE(prehravanie::Aktivne());
    EXPECT_EQ(prehravanie::Pocet(), 3u);
    EXPECT_TRUE(MainForm->ImagePlocha->Zobrazene().Obraz == prehravana);

    Klaves(Qt::Key_Escape);
    ASSERT_FALSE(prehravanie::Aktivne());
    EXPECT_TRUE(MainForm->ImagePlocha->Zobrazene().Obraz == MainForm->ImagePlocha->Platno.Obraz);
    // Nothing went to the peer from the replay: the next thing it hears is the next move.
    KlikNaPolicko(5, 7);
    EXPECT_EQ(OdPeera(), "/hra/5:7");
    EXPECT_EQ(Hra->Tahy.size(), 5u);
}

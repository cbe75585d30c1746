// The swap2 opening through the real main window: two players led step by step with both of the
// second player's ways, and against every level, the person opening the first board and the computer
// the next, its choices its own; no take-back during the opening or into it.

#include "OknaFixture.h"
#include "Vstup.h"
#include "settings/Doplnky.h"
#include "ui/PomocHracovi.h"
#include "ui/Super.h"
#include "ui/Swap2.h"

#include <QLabel>
#include <QTest>

using namespace ovladanie_test;

namespace {

class Swap2Okna : public OknaTest {
  protected:
    void SetUp() override {
        OknaTest::SetUp();
        ASSERT_TRUE(AktivujOkno());
        Doplnky.Swap2 = true;
    }
    void TearDown() override {
        OknaTest::TearDown();
        Doplnky = TDoplnky{};
    }
    static std::string Riadok() {
        return MainForm->LabelOtvorenie->isHidden() ? "" : MainForm->LabelOtvorenie->text().toStdString();
    }
    static std::vector<bool> Strany() {
        std::vector<bool> v;
        for (const auto& t : Hra->Tahy) v.push_back(t.Strana);
        return v;
    }
};

TEST_F(Swap2Okna, TwoPlayersTakeASideAfterThreeStones) {
    ZacniHru(2, TVelkost::Mala, true);
    EXPECT_EQ(Riadok(), swap2::TRI_DVAJA);
    KlikNaPolicko(9, 8);
    KlikNaPolicko(10, 8);
    EXPECT_EQ(Riadok(), swap2::TRI_DVAJA);
    KlikNaPolicko(9, 9);
    EXPECT_EQ(Riadok(), swap2::VOLBA_DVAJA);
    EXPECT_EQ(Strany(), (std::vector<bool>{true, false, true}));
    // A click while a side is to be chosen plays nothing; neither does a take-back.
    KlikNaPolicko(3, 3);
    EXPECT_EQ(Hra->Tahy.size(), 3u);
    EXPECT_FALSE(MozeVratitTah());
    PravyKlikNaPolicko(0, 0);
    const std::vector<TPolozka> ponuka = ObsahPonuky();
    EXPECT_NE(std::find(ponuka.begin(), ponuka.end(), TPolozka{swap2::HRAT_O, "O", true}), ponuka.end());
    VyberZPonuky(swap2::HRAT_O);
    EXPECT_EQ(Riadok(), "");
    EXPECT_EQ(MainForm->LabelTah->text().toStdString(), "Na ťahu je O");
    KlikNaPolicko(3, 3);
    EXPECT_EQ(Hra->Tahy.size(), 4u);
    EXPECT_TRUE(MozeVratitTah());
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Hra->Tahy.size(), 3u);
    EXPECT_FALSE(MozeVratitTah()) << "the opening's stones stay";
}

TEST_F(Swap2Okna, TwoPlayersPlaceTwoMoreAndTheFirstChooses) {
    ZacniHru(2, TVelkost::Stredna, false);
    for (const POINT& b : {POINT{14, 11}, POINT{15, 11}, POINT{14, 12}}) KlikNaPolicko(b.X, b.Y);
    Klaves(Qt::Key_D);
    EXPECT_EQ(Riadok(), swap2::DVA_DVAJA);
    KlikNaPolicko(13, 12);
    KlikNaPolicko(16, 10);
    EXPECT_EQ(Riadok(), swap2::VOLBA2_DVAJA);
    EXPECT_EQ(Strany(), (std::vector<bool>{true, false, true, false, true}));
    PravyKlikNaPolicko(0, 0);
    const std::vector<TPolozka> ponuka = ObsahPonuky();
    EXPECT_EQ(std::find_if(ponuka.begin(), ponuka.end(), [](const TPolozka& p) { return p.Text == swap2::DALSIE_DVA; }),
              ponuka.end())
        << "only one round of two more stones";
    Klaves(Qt::Key_Escape);
    Klaves(Qt::Key_D);
    EXPECT_EQ(Riadok(), swap2::VOLBA2_DVAJA);
    Klaves(Qt::Key_X);
    EXPECT_EQ(Riadok(), "");
    KlikNaPolicko(2, 2);
    EXPECT_EQ(Strany().back(), false) << "O moves after five stones";
}

TEST_F(Swap2Okna, TheSwitchAppliesFromTheNextBoard) {
    Doplnky.Swap2 = false;
    ZacniHru(2, TVelkost::Mala, true);
    Klaves(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_TRUE(Doplnky.Swap2);
    EXPECT_EQ(Riadok(), "");
    KlikNaPolicko(5, 5);
    KlikNaPolicko(6, 6);
    EXPECT_EQ(Hra->Tahy.size(), 2u) << "the board in play has no opening";
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageNovaPlocha);
    EXPECT_EQ(Riadok(), swap2::TRI_DVAJA);
}

class Swap2ProtiPocitacu : public Swap2Okna, public testing::WithParamInterface<const char*> {};

TEST_P(Swap2ProtiPocitacu, ThePersonOpensThenTheComputerAndEachChoiceIsPlayedOut) {
    Doplnky.Super = GetParam();
    ZacniHru(1, TVelkost::Mala, true);
    EXPECT_EQ(Riadok(), swap2::TRI_VY);
    for (const POINT& b : {POINT{9, 8}, POINT{10, 8}, POINT{8, 9}}) KlikNaPolicko(b.X, b.Y);
    // The computer chose at once: a side, or two more stones and the person's choice.
    if (Riadok() == swap2::VOLBA2_VY) {
        EXPECT_EQ(Hra->Tahy.size(), 5u);
        Klaves(Qt::Key_O);
    }
    const std::string povedal = Riadok();
    ASSERT_TRUE(povedal == swap2::POCITAC_X || povedal == swap2::POCITAC_O) << povedal;
    EXPECT_EQ(MojSymbol, povedal == swap2::POCITAC_O);
    // O is to move: the person, or the computer's answer comes.
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla() && Hra->NaTahu == MojSymbol; }, 30000));
    EXPECT_GE(Hra->Tahy.size(), Hra->Otvorenie);
    const size_t pred = Hra->Tahy.size();
    for (int x = 0; x < 20 && Hra->Tahy.size() == pred; ++x) KlikNaPolicko(x, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !super::Premysla() && Hra->Tahy.size() >= pred + 2; }, 30000))
        << "the person's move and the computer's answer";

    // The next board the computer opens, and the person chooses.
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageNovaPlocha);
    ASSERT_TRUE(QTest::qWaitFor([] { return Hra->Tahy.size() == 3; }, 30000));
    EXPECT_EQ(Strany(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Riadok(), swap2::VOLBA_VY);
    KlikNaPolicko(0, 0);
    EXPECT_EQ(Hra->Tahy.size(), 3u) << "a choice is awaited, not a stone";
    Klaves(Qt::Key_D);
    EXPECT_EQ(Riadok(), swap2::DVA_VY);
    KlikNaPolicko(0, 0);
    KlikNaPolicko(19, 15);
    // The computer took a side from its evaluation.
    const std::string volba = Riadok();
    ASSERT_TRUE(volba == swap2::POCITAC_X || volba == swap2::POCITAC_O) << volba;
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla() && Hra->NaTahu == MojSymbol; }, 30000));
    EXPECT_FALSE(hlasky.BolaText("Vášmu protihráčovi bol prirátaný jeden bod."));
}

INSTANTIATE_TEST_SUITE_P(Urovne, Swap2ProtiPocitacu, testing::Values("zaciatocnik", "bezny", "majster"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

} // namespace

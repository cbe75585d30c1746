// Games at one computer driven through the real main window: two players and against the computer.

#include "OknaFixture.h"
#include "ai/AIUnit.h"
#include "ui/NastaveniaUnit.h"

#include <QCheckBox>
#include <QLabel>

namespace {
std::string Text(QLabel* l) {
    return l->text().toStdString();
}
} // namespace

TEST_F(OknaTest, TwoPlayersTurnLabelScoreAndNewBoardAfterAFive) {
    ZacniHru(2, TVelkost::Stredna, true);
    EXPECT_EQ(Text(MainForm->LabelTah), "Na ťahu je X");
    EXPECT_EQ(Text(MainForm->LabelBodyX), "X: 0");
    EXPECT_EQ(Text(MainForm->LabelBodyO), "O: 0");

    // X on row 5, O on row 6, alternating; X completes the five with its fifth stone.
    for (int i = 0; i < 4; ++i) {
        KlikNaPolicko(i, 5);
        EXPECT_EQ(Text(MainForm->LabelTah), "Na ťahu je O");
        KlikNaPolicko(i, 6);
        EXPECT_EQ(Text(MainForm->LabelTah), "Na ťahu je X");
    }
    KlikNaPolicko(0, 5); // occupied: nothing placed, the label is refreshed unchanged
    EXPECT_EQ(Text(MainForm->LabelTah), "Na ťahu je X");
    EXPECT_EQ(Pocet(true), 4);

    KlikNaPolicko(4, 5);
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{"Hráčovi krížik bol prirátaný jeden bod."});
    EXPECT_EQ(hlasky.Zaznamy[0].Druh, hlasky::Druh::Informacia);
    EXPECT_EQ(Text(MainForm->LabelBodyX), "X: 1");
    EXPECT_TRUE(MainForm->LabelTah->isHidden());
    EXPECT_FALSE(Hra->HraSa);

    // The next click on the finished board only starts a new one; O, who did not score, opens.
    KlikNaPolicko(10, 10);
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_EQ(Pocet(true) + Pocet(false), 0);
    EXPECT_FALSE(Hra->NaTahu);
    EXPECT_EQ(Text(MainForm->LabelTah), "Na ťahu je O");
}

TEST_F(OknaTest, SameBoardModeBlocksTheFiveAndPlayGoesOn) {
    ZacniHru(2, TVelkost::Mala, false);
    for (int i = 0; i < 4; ++i) {
        KlikNaPolicko(i, 0);
        KlikNaPolicko(i, 1);
    }
    KlikNaPolicko(4, 0);
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_EQ(Hra->Mriezka[2][0], THra::ZABLOKOVANE);
    EXPECT_EQ(Text(MainForm->LabelTah), "Na ťahu je O");
    KlikNaPolicko(10, 10);
    EXPECT_EQ(Text(MainForm->LabelTah), "Na ťahu je X");
    EXPECT_EQ(Text(MainForm->LabelBodyX), "X: 1");
}

TEST_F(OknaTest, WinNoticeOffCountsWithoutTelling) {
    NastaveniaForm->CheckBoxVyhra->setChecked(false);
    ZacniHru(2, TVelkost::Stredna, true);
    for (int i = 0; i < 4; ++i) {
        KlikNaPolicko(i, 0);
        KlikNaPolicko(i, 1);
    }
    KlikNaPolicko(4, 0);
    EXPECT_TRUE(hlasky.Zaznamy.empty());
    EXPECT_EQ(Text(MainForm->LabelBodyX), "X: 1");
}

TEST_F(OknaTest, TurnLabelOffIsNeverShownNorHidden) {
    NastaveniaForm->CheckBoxZobrazTah->setChecked(false);
    ZacniHru(2, TVelkost::Stredna, true);
    EXPECT_TRUE(MainForm->LabelTah->isHidden());
    KlikNaPolicko(1, 1);
    EXPECT_TRUE(MainForm->LabelTah->isHidden());
}

TEST_F(OknaTest, NewBoardAndEndGameQuestions) {
    ZacniHru(2, TVelkost::Stredna, true);
    KlikNaPolicko(1, 1);
    Body[true] = 3;

    hlasky.Odpovedz(false);
    Stlac(MainForm->ImageNovaPlocha);
    EXPECT_EQ(Pocet(true), 1) << "No keeps the board";

    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageNovaPlocha);
    EXPECT_EQ(Pocet(true), 0);
    EXPECT_FALSE(Hra->NaTahu) << "the side to move stays";
    EXPECT_EQ(Body[true], 3) << "the score stays";
    EXPECT_EQ(hlasky.Texty(),
              (std::vector<std::string>{"Naozaj chcete vymazať súčasnú plochu a kresliť na novú plochu?",
                                        "Naozaj chcete vymazať súčasnú plochu a kresliť na novú plochu?"}));

    hlasky.Odpovedz(false);
    Stlac(MainForm->ImageSkoncitHru);
    EXPECT_EQ(TypHry, 2);
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Naozaj chcete skončiť hru?");

    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageSkoncitHru);
    EXPECT_EQ(TypHry, 0);
    EXPECT_FALSE(Hra->HraSa);
    EXPECT_TRUE(Hra->NaTahu);

    // A new local game starts from 0 : 0.
    ZacniHru(2, TVelkost::Stredna, true);
    EXPECT_EQ(Text(MainForm->LabelBodyX), "X: 0");
}

TEST_F(OknaTest, FinishedBoardEndsAndRenewsWithoutQuestions) {
    ZacniHru(2, TVelkost::Stredna, true);
    for (int i = 0; i < 4; ++i) {
        KlikNaPolicko(i, 0);
        KlikNaPolicko(i, 1);
    }
    KlikNaPolicko(4, 0);
    hlasky.Zaznamy.clear();
    Stlac(MainForm->ImageNovaPlocha);
    EXPECT_TRUE(hlasky.Zaznamy.empty());
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_EQ(Pocet(true), 0);
    KlikNaPolicko(0, 0);
    for (int i = 1; i < 5; ++i) {
        KlikNaPolicko(i, 5);
        KlikNaPolicko(i, 0);
    }
    EXPECT_FALSE(Hra->HraSa) << "O completed a five";
    hlasky.Zaznamy.clear();
    Stlac(MainForm->ImageSkoncitHru);
    EXPECT_TRUE(hlasky.Zaznamy.empty());
    EXPECT_EQ(TypHry, 0);
}

// --- against the computer ------------------------------------------------------------------------

TEST_F(OknaTest, ComputerAnswersEveryMove) {
    ZacniHru(1, TVelkost::Stredna, true);
    EXPECT_TRUE(MojSymbol);
    KlikNaPolicko(10, 10);
    EXPECT_EQ(Hra->Mriezka[9][9], 0) << "the computer blocks at the first best neighbour";
    EXPECT_TRUE(Hra->NaTahu);
    EXPECT_TRUE(MainForm->LabelTah->isHidden()) << "no turn label against the computer";
    KlikNaPolicko(10, 10); // occupied: no answer
    EXPECT_EQ(Pocet(false), 1);
}

TEST_F(OknaTest, PersonsFiveFinishesTheBoardAndTheComputerOpensTheNext) {
    ZacniHru(1, TVelkost::Mala, true);
    // The computer answers next to the last stone; play five apart so its answers never block.
    const POINT moje[] = {{1, 1}, {1, 3}, {1, 5}, {1, 7}};
    for (const POINT& b : moje) KlikNaPolicko(b.X, b.Y);
    // Place the person's four in a row directly, then complete it by a click.
    for (int x = 10; x < 14; ++x) {
        Hra->NaTahu = true;
        Hra->Mriezka[x][14] = 1;
    }
    Hra->NaTahu = true;
    const int predtym = Pocet(false);
    KlikNaPolicko(14, 14);
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{"Bol Vám prirátaný jeden bod."});
    EXPECT_EQ(Pocet(false), predtym) << "the computer does not answer a finished board";
    EXPECT_EQ(Body[true], 1);
    EXPECT_FALSE(Hra->HraSa);

    KlikNaPolicko(0, 0);
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_EQ(Pocet(false), 1);
    EXPECT_EQ(Hra->Mriezka[10][8], 0) << "the computer opens in the middle of a 20 x 16 board";
    EXPECT_TRUE(Hra->NaTahu);
}

TEST_F(OknaTest, ComputersFiveIsAnnouncedAndTheComputerAnswersAWinInTheSameBoardMode) {
    ZacniHru(1, TVelkost::Stredna, false);
    // Four stones of the computer in a row, known to both boards; the person plays far away.
    for (int x = 5; x <= 8; ++x) {
        Hra->NaTahu = false;
        ASSERT_EQ(Hra->UrobTah(x, 3), 1);
        AI->ZaznacTah(x, 3, false);
        AI->OhodnotPolicka(x, 3);
    }
    Hra->NaTahu = true;
    KlikNaPolicko(25, 20);
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{"Vášmu protihráčovi bol prirátaný jeden bod."});
    EXPECT_EQ(Body[false], 1);
    EXPECT_TRUE(Hra->HraSa) << "play goes on on the same board";
    EXPECT_TRUE(Hra->NaTahu);

    // The person's own five is answered too in this mode.
    for (int y = 10; y < 14; ++y) {
        Hra->Mriezka[20][y] = 1;
        AI->ZaznacTah(20, y, true);
    }
    hlasky.Zaznamy.clear();
    const int predtym = Pocet(false);
    KlikNaPolicko(20, 14);
    EXPECT_EQ(hlasky.Texty().front(), "Bol Vám prirátaný jeden bod.");
    EXPECT_EQ(Pocet(false), predtym + 1);
}

// The rule of the field through the real main window: chosen in the context menu's "Pravidlá" and
// kept, applied from the next empty board, shown beside the score, the cells renju forbids X marked
// while X is to move and a click on one refused; a network game stays freestyle.

#include "OknaFixture.h"
#include "Vstup.h"
#include "base/Subory.h"
#include "settings/Doplnky.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "ui/Swap2.h"
#include "ui/PravidlaHry.h"

#include <QLabel>
#include <QTest>

using namespace ovladanie_test;
using pravidla::TPravidlo;

namespace {

// Drives the real main window with clicks, keys and menu choices, then checks both the game's
// state and what the board shows. The chosen rule lives in the settings global and the rule in
// force in the game on the board; the tests set the first, start a board, and compare the second.
// The same eight opening moves recur in three tests: they leave X to move with one cell, (5, 4),
// that would make a double three. Settings and game type are shared globals, so each test has to
// leave them as the next expects.
class PravidlaOkna : public OknaTest {
  protected:
    void SetUp() override {
        OknaTest::SetUp();
        // A fatal failure here skips the test body; Qt delivers window shortcuts such as Shift+F6
        // only to an active window.
        ASSERT_TRUE(AktivujOkno());
    }
    void TearDown() override {
        OknaTest::TearDown();
        // The settings outlive the window, so a rule chosen in one test would otherwise be the
        // starting rule of the next.
        Doplnky = TDoplnky{};
    }
    static std::vector<POINT> Oznacene() {
        std::vector<POINT> v;
        for (int i = 0;; ++i) {
            // The marks are read by consecutive identifiers up to the first one absent, so a gap
            // in the numbering would hide those after it.
            const auto z = MainForm->ImagePlocha->Znacka(ZNACKA_ZAKAZANE + i);
            if (!z) return v;
            // Cells are 24 pixels wide and high; integer division turns a mark's corner back into
            // column and row, so a corner at x = 120 to 143 gives column 5.
            v.push_back({z->Oblast.x() / 24, z->Oblast.y() / 24});
        }
    }
    // The text beside the score, where the rule is one of its parts.
    static std::string Stav() {
        const auto z = MainForm->ImagePlocha->Znacka(ZNACKA_STAV);
        return z ? z->Text.toStdString() : "";
    }
    static bool StitokUkazany() {
        const std::string s = Stav();
        return s.find(pravidla_hry::STITOK_RENJU) != std::string::npos ||
               s.find(pravidla_hry::STITOK_STANDARD) != std::string::npos;
    }
    std::string Doplnkov() const {
        std::string obsah;
        PrecitajSubor((priecinok.path() + "/doplnky.cfg").toStdString(), obsah, 1 << 16);
        return obsah;
    }
};

TEST_F(PravidlaOkna, FreestyleIsTheDefaultAndMarksNothing) {
    PravyKlikNaPolicko(0, 0);
    const std::vector<TPolozka> podponuka = ObsahPodponuky(pravidla_hry::PONUKA);
    EXPECT_EQ(podponuka, (std::vector<TPolozka>{{pravidla_hry::VOLNE, "Shift+F5", true},
                                                {pravidla_hry::STANDARD, "Shift+F6", true},
                                                {pravidla_hry::RENJU, "Shift+F7", true},
                                                {swap2::PREPINAC, "Shift+F8", true}}));
    Klaves(Qt::Key_Escape);
    ZacniHru(2, TVelkost::Mala, true);
    EXPECT_EQ(Hra->Pravidlo, TPravidlo::Volne);
    EXPECT_FALSE(StitokUkazany());
    // A double three for X: freestyle plays it.
    for (const POINT& b : {POINT{3, 4}, POINT{12, 12}, POINT{4, 4}, POINT{14, 12}, POINT{5, 2}, POINT{16, 12},
                           POINT{5, 3}, POINT{18, 12}})
        KlikNaPolicko(b.X, b.Y);
    // Eight moves are played and X is to move, so the rule, not the turn, is why no mark appears.
    EXPECT_TRUE(Oznacene().empty());
    KlikNaPolicko(5, 4);
    EXPECT_EQ(Hra->Tahy.size(), 9u);
    EXPECT_TRUE(hlasky.Texty().empty());
}

TEST_F(PravidlaOkna, RenjuMarksTheForbiddenCellsWhileXIsToMoveAndRefusesAClickThere) {
    PravyKlikNaPolicko(0, 0);
    VyberZPodponuky(pravidla_hry::PONUKA, pravidla_hry::RENJU);
    EXPECT_EQ(Doplnky.Pravidlo, TPravidlo::Renju);
    // The choice must reach the settings file at once, before any game starts.
    EXPECT_NE(Doplnkov().find("pravidlo = renju\n"), std::string::npos) << Doplnkov();
    ZacniHru(2, TVelkost::Mala, true);
    ASSERT_EQ(Hra->Pravidlo, TPravidlo::Renju);
    ASSERT_TRUE(StitokUkazany());
    EXPECT_EQ(Stav(), pravidla_hry::STITOK_RENJU) << "two players without a clock: the rule alone";
    // One move fewer than the full opening: X's four stones already stand, but the turn is O's.
    for (const POINT& b : {POINT{3, 4}, POINT{12, 12}, POINT{4, 4}, POINT{14, 12}, POINT{5, 2}, POINT{16, 12},
                           POINT{5, 3}})
        KlikNaPolicko(b.X, b.Y);
    EXPECT_TRUE(Oznacene().empty()) << "O is to move";
    // O's eighth move hands the turn to X, and the mark must appear without any other action.
    KlikNaPolicko(18, 12);
    const std::vector<POINT> oznacene = Oznacene();
    ASSERT_EQ(oznacene.size(), 1u);
    EXPECT_EQ(oznacene[0], (POINT{5, 4}));
    // A deep copy with its own pixels, so painting after the click cannot change the picture it is
    // compared with.
    const QImage pred = MainForm->ImagePlocha->Platno.Obraz.copy();
    KlikNaPolicko(5, 4);
    // Comparing the whole list also proves that no other message was shown before this one.
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{pravidla_hry::ZAKAZANY_TAH});
    EXPECT_EQ(Hra->Tahy.size(), 8u) << "nothing is played";
    EXPECT_TRUE(Hra->NaTahu);
    EXPECT_TRUE(MainForm->ImagePlocha->Platno.Obraz == pred);
    // An allowed cell is still accepted, so the refusal left X on the move rather than blocking
    // the board.
    KlikNaPolicko(6, 6);
    EXPECT_EQ(Hra->Tahy.size(), 9u);
    EXPECT_TRUE(Oznacene().empty()) << "O is to move again";
    // A take-back brings X's turn and the mark back.
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Oznacene().size(), 1u);
}

TEST_F(PravidlaOkna, ARuleChosenDuringAGameAppliesFromTheNextEmptyBoard) {
    ZacniHru(2, TVelkost::Mala, false);
    Klaves(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Doplnky.Pravidlo, TPravidlo::Standard);
    EXPECT_EQ(Hra->Pravidlo, TPravidlo::Volne) << "the board in play keeps its rule";
    EXPECT_FALSE(StitokUkazany());
    // The answer is prepared before the click, because a question asked during the click needs it
    // already there.
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageNovaPlocha);
    ASSERT_EQ(Hra->Pravidlo, TPravidlo::Standard);
    ASSERT_TRUE(StitokUkazany());
    EXPECT_EQ(Stav(), pravidla_hry::STITOK_STANDARD);
    // Six for X scores nothing; exactly five does.
    for (const POINT& b : {POINT{1, 1}, POINT{1, 10}, POINT{2, 1}, POINT{3, 10}, POINT{3, 1}, POINT{5, 10},
                           POINT{5, 1}, POINT{7, 10}, POINT{6, 1}, POINT{9, 10}, POINT{4, 1}})
        KlikNaPolicko(b.X, b.Y);
    EXPECT_EQ(Hra->Tahy.size(), 11u);
    EXPECT_EQ(Body[true], 0);
    EXPECT_FALSE(hlasky.BolaText("Hráčovi krížik bol prirátaný jeden bod."));
    // O moves first here, since X made the eleventh move. X then takes columns 2 to 6 of row 5,
    // exactly five, and the score goes from 0 to 1.
    for (const POINT& b : {POINT{11, 10}, POINT{2, 5}, POINT{13, 10}, POINT{3, 5}, POINT{15, 10}, POINT{4, 5},
                           POINT{17, 10}, POINT{5, 5}, POINT{19, 14}, POINT{6, 5}})
        KlikNaPolicko(b.X, b.Y);
    EXPECT_EQ(Body[true], 1);
    // Back in the menu the label goes; the choice stays for the next run.
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageSkoncitHru);
    EXPECT_FALSE(StitokUkazany());
    EXPECT_NE(Doplnkov().find("pravidlo = standard\n"), std::string::npos) << Doplnkov();
}

TEST_F(PravidlaOkna, ANetworkGameStaysFreestyleAndTheMenuSaysSo) {
    Doplnky.Pravidlo = TPravidlo::Renju;
    // The game type is set directly, without a connection; the new empty board is what takes the
    // rule, so it has to come after.
    TypHry = 3;
    NovaPrazdnaPlocha();
    EXPECT_EQ(Hra->Pravidlo, TPravidlo::Volne);
    PravyKlikNaPolicko(0, 0);
    const std::vector<TPolozka> podponuka = ObsahPodponuky(pravidla_hry::PONUKA);
    // The four usual entries keep their shortcuts but are disabled, and a fifth, disabled too,
    // gives the reason.
    EXPECT_EQ(podponuka, (std::vector<TPolozka>{{pravidla_hry::VOLNE, "Shift+F5", false},
                                                {pravidla_hry::STANDARD, "Shift+F6", false},
                                                {pravidla_hry::RENJU, "Shift+F7", false},
                                                {swap2::PREPINAC, "Shift+F8", false},
                                                {pravidla_hry::V_SIETI, "", false}}));
    Klaves(Qt::Key_Escape);
    // Renju was set beforehand so that a working shortcut would show as a change to standard.
    Klaves(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(Doplnky.Pravidlo, TPravidlo::Renju) << "the key changes nothing while connected";
    // Put back by hand because TearDown here resets only the settings; the checks above are
    // non-fatal, so a failed one still lets this line run.
    TypHry = 0;
}

// A game of ours keeps its rule: reopened, it replays under it (a six that scored nothing scores
// nothing again, the forbidden cell is marked), and goes on under it whatever is chosen now.
TEST_F(PravidlaOkna, ASavedGameReplaysAndGoesOnUnderItsRule) {
    Doplnky.Pravidlo = TPravidlo::Renju;
    ZacniHru(2, TVelkost::Mala, false);
    for (const POINT& b : {POINT{3, 4}, POINT{12, 12}, POINT{4, 4}, POINT{14, 12}, POINT{5, 2}, POINT{16, 12},
                           POINT{5, 3}, POINT{18, 12}})
        KlikNaPolicko(b.X, b.Y);
    const std::string subor = (priecinok.path() + "/renju.psq").toStdString();
    dialogy.Vyber(subor);
    Klaves(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    std::string obsah;
    ASSERT_EQ(PrecitajSubor(subor, obsah, 1 << 16), TCitanie::Precitany);
    // The line breaks on both sides make this match a whole line of the saved file, not part of a
    // longer one.
    EXPECT_NE(obsah.find("\r\ntrelun pravidlo renju\r\n"), std::string::npos) << obsah;
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageSkoncitHru);

    // With freestyle chosen now, renju in the reopened game can only have come from the file.
    Doplnky.Pravidlo = TPravidlo::Volne;
    dialogy.Vyber(subor);
    Klaves(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    ASSERT_NE(prehravanie::Zobrazena(), nullptr);
    EXPECT_EQ(prehravanie::Zobrazena()->Pravidlo, TPravidlo::Renju);
    // The reopened game stands after its eighth move with X to move, so the mark is back where it
    // was before saving.
    EXPECT_EQ(Oznacene(), (std::vector<POINT>{POINT{5, 4}}));
    PravyKlikNaPolicko(0, 0);
    VyberZPonuky("Hrať odtiaľto vo dvojici");
    ASSERT_EQ(TypHry, 2);
    EXPECT_EQ(Hra->Pravidlo, TPravidlo::Renju);
    EXPECT_TRUE(StitokUkazany());
    // The game continued from the replay must also enforce the rule, not just carry its name: the
    // click adds no ninth move.
    KlikNaPolicko(5, 4);
    EXPECT_TRUE(hlasky.BolaText(pravidla_hry::ZAKAZANY_TAH));
    EXPECT_EQ(Hra->Tahy.size(), 8u);
}

} // namespace

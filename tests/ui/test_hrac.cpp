// Take-back, hint, keyboard play and the board's context menu, driven by real keys and mouse buttons
// on the real main window: against the computer and with two players, on every board size.

#include "OknaFixture.h"
#include "Vstup.h"
#include "ai/AIUnit.h"
#include "ai/Majster.h"
#include "base/Konstanty.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/NastaveniaUnit.h"
#include "ui/OhreUnit.h"
#include "ui/Ovladanie.h"
#include "ui/PomocHracovi.h"
#include "ui/Super.h"
#include "ui/QtHlasky.h"
#include "ui/siet/SietovaHraUnit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

using namespace ovladanie_test;
using Obsah = std::vector<TPolozka>;

namespace {

struct TPripad {
    uint8_t TypHry;
    TVelkost Velkost;
};

std::string NazovPripadu(const testing::TestParamInfo<TPripad>& info) {
    static const char* const VELKOSTI[] = {"mala", "stredna", "velka"};
    return std::string(info.param.TypHry == 1 ? "pocitac_" : "dvaja_") +
           VELKOSTI[static_cast<int>(info.param.Velkost)];
}

// What a take-back must bring back.
struct TStav {
    QImage Obraz;
    std::vector<std::vector<THra::TPolicko>> Mriezka;
    bool NaTahu;
    bool TahVidno;
    std::string Tah;
    int32_t BodyX, BodyO;
};

// Each part that differs is a failure of its own, named.
void Porovnaj(const TStav& a, const TStav& b, const char* kde) {
    EXPECT_TRUE(a.Obraz == b.Obraz) << kde << ": the picture";
    EXPECT_TRUE(a.Mriezka == b.Mriezka) << kde << ": the cells";
    EXPECT_EQ(a.NaTahu, b.NaTahu) << kde << ": the side to move";
    EXPECT_EQ(a.TahVidno, b.TahVidno) << kde << ": the turn label shown";
    EXPECT_EQ(a.Tah, b.Tah) << kde << ": the turn label";
    EXPECT_EQ(a.BodyX, b.BodyX) << kde << ": the points of X";
    EXPECT_EQ(a.BodyO, b.BodyO) << kde << ": the points of O";
}

// The strongest level's choice for the side to move on the game's board: a fresh Majster with the
// hint's table, searching to the tests' node budget.
POINT Vzor() {
    TMajster majster(super::BAJTY_RADY);
    TLimitHladania limit;
    limit.MaxUzlov = OknaTest::UZLY_HLADANIA;
    return majster.NajdiTah(super::Snimka(), Hra->NaTahu, limit).Tah.value_or(POINT{-1, -1});
}

std::optional<QRect> Rada() {
    const auto z = MainForm->ImagePlocha->Znacka(ZNACKA_RADA);
    if (!z) return std::nullopt;
    return z->Oblast;
}

// The hint is sought on the thinking thread: it shows once the search has answered.
std::optional<QRect> CakajNaRadu() {
    EXPECT_TRUE(QTest::qWaitFor([] { return Rada().has_value(); }, 30000)) << "no hint came";
    return Rada();
}

class HracTest : public OknaTest, public testing::WithParamInterface<TPripad> {
  protected:
    void SetUp() override {
        OknaTest::SetUp();
        ASSERT_TRUE(AktivujOkno());
    }
    void Zacni(bool novaPlochaPoVyhre = true) {
        ZacniHru(GetParam().TypHry, GetParam().Velkost, novaPlochaPoVyhre);
        ASSERT_TRUE(Hra->HraSa);
        // The desktop gives the keys back to the main window when the dialog closes.
        ASSERT_TRUE(AktivujOkno());
    }
    bool ProtiPocitacu() const { return GetParam().TypHry == 1; }
    static int32_t Stlpcov() { return Hra->PocetStlpcov(); }
    static int32_t Riadkov() { return Hra->PocetRiadkov(); }
    static POINT Stred() { return {Stlpcov() / 2, Riadkov() / 2}; }

    // The next free cell of a walk around the middle, a few cells apart, inside even the small board.
    POINT DalsieVolne() {
        static const POINT POSUNY[] = {{-4, -3}, {3, 2},  {-2, 4}, {4, -4},  {0, -5}, {-5, 1}, {2, -1},
                                       {5, 4},   {-3, 0}, {1, 3},  {-1, -2}, {4, 0},  {-4, 4}, {0, 2}};
        for (;;) {
            const POINT p = POSUNY[dalsi++ % std::size(POSUNY)];
            const POINT b{Stred().X + p.X, Stred().Y + p.Y};
            if (!Hra->Mriezka[b.X][b.Y].has_value()) return b;
        }
    }
    // One move of the person (against the computer, also its answer).
    void Hraj() {
        const POINT b = DalsieVolne();
        const size_t pred = Hra->Tahy.size();
        KlikNaPolicko(b.X, b.Y);
        ASSERT_EQ(Hra->Tahy.size(), pred + (ProtiPocitacu() ? 2 : 1));
    }
    static TStav Stav() {
        return {MainForm->ImagePlocha->Platno.Obraz.copy(),
                Hra->Mriezka,
                Hra->NaTahu,
                MainForm->LabelTah->isVisible(),
                MainForm->LabelTah->text().toStdString(),
                Body[true],
                Body[false]};
    }
    // Moves the cursor with the arrows from where it stands to the cell.
    static void KurzorNa(POINT ciel) {
        ASSERT_TRUE(ovladanie::Kurzor().has_value());
        for (int i = 0; i < 2 * (Stlpcov() + Riadkov()) && ovladanie::Kurzor() != ciel; ++i) {
            const POINT k = *ovladanie::Kurzor();
            if (k.X != ciel.X)
                Klaves(k.X < ciel.X ? Qt::Key_Right : Qt::Key_Left);
            else
                Klaves(k.Y < ciel.Y ? Qt::Key_Down : Qt::Key_Up);
        }
        ASSERT_EQ(ovladanie::Kurzor(), ciel);
    }

    size_t dalsi = 0;
};

// --- take back -----------------------------------------------------------------------------------

TEST_P(HracTest, TakeBackRestoresThePictureTheTurnAndTheComputer) {
    Zacni();
    Hra->NastavKrivost(true); // a symbol drawn again would not come out the same
    const int ostane = ProtiPocitacu() ? 2 : 3;
    for (int i = 0; i < ostane; ++i) Hraj();
    const TStav pred = Stav();
    const std::vector<THra::TTah> tahyPred = Hra->Tahy;

    const int spat = ProtiPocitacu() ? 2 : 3;
    for (int i = 0; i < spat; ++i) Hraj();
    // By the shortcut and from the board's context menu, in turn.
    for (int i = 0; i < spat; ++i) {
        if (i % 2 == 0) {
            Klaves(Qt::Key_Z, Qt::ControlModifier);
        } else {
            PravyKlikNaPolicko(0, 0);
            VyberZPonuky("Vrátiť ťah");
        }
    }
    Porovnaj(Stav(), pred, "after the take-backs");
    ASSERT_EQ(Hra->Tahy.size(), tahyPred.size());
    for (size_t i = 0; i < tahyPred.size(); ++i) {
        EXPECT_EQ(Hra->Tahy[i].X, tahyPred[i].X);
        EXPECT_EQ(Hra->Tahy[i].Y, tahyPred[i].Y);
    }
    if (!ProtiPocitacu()) return;

    // The computer is as if the two exchanges had never been: a fresh one fed the moves that remain
    // answers them alike and holds the same scores, and both answer the next move alike.
    TTrelunAI cerstvy(false, NaBajt(Stlpcov(), "x"), NaBajt(Riadkov(), "y"), nullptr);
    for (size_t i = 0; i + 1 < Hra->Tahy.size(); i += 2) {
        ASSERT_TRUE(Hra->Tahy[i].Strana);
        EXPECT_EQ(cerstvy.UrobTah(Hra->Tahy[i].X, Hra->Tahy[i].Y),
                  (POINT{Hra->Tahy[i + 1].X, Hra->Tahy[i + 1].Y}));
    }
    EXPECT_EQ(AI->Ohodnotenie, cerstvy.Ohodnotenie);
    const POINT b = DalsieVolne();
    const POINT odpoved = cerstvy.UrobTah(b.X, b.Y);
    KlikNaPolicko(b.X, b.Y);
    EXPECT_EQ(Hra->Mriezka[odpoved.X][odpoved.Y], 0) << "the computer's next answer";
    EXPECT_EQ(Hra->Tahy.back().X, odpoved.X);
    EXPECT_EQ(Hra->Tahy.back().Y, odpoved.Y);
}

TEST_P(HracTest, TakeBackNeverReachesBehindTheLastFiveNorTouchesTheScore) {
    Zacni(false);
    PravyKlikNaPolicko(3, 3);
    ASSERT_FALSE(ObsahPonuky().empty());
    EXPECT_EQ(ObsahPonuky().front(), (TPolozka{"Vrátiť ťah", "Ctrl+Z", false})) << "nothing to take back yet";
    Klaves(Qt::Key_Escape);
    ASSERT_EQ(OtvorenaPonuka(), nullptr);
    EXPECT_TRUE(Hra->Tahy.empty()) << "the right button plays nothing";

    // X completes a five on the top row; O plays the second row (or the computer answers elsewhere,
    // knowing the four stones given to it).
    if (ProtiPocitacu()) {
        for (int x = 0; x < 4; ++x) {
            Hra->Mriezka[x][0] = 1;
            AI->ZaznacTah(x, 0, true);
        }
    } else {
        for (int x = 0; x < 4; ++x) {
            KlikNaPolicko(x, 0);
            KlikNaPolicko(x, 1);
        }
    }
    KlikNaPolicko(4, 0);
    ASSERT_EQ(Body[true], 1);
    ASSERT_TRUE(Hra->HraSa) << "play goes on on the same board";
    const TStav poPatke = Stav();
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    Porovnaj(Stav(), poPatke, "the five and the moves before it stay");

    Hraj();
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    Porovnaj(Stav(), poPatke, "the move after the five taken back");
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    Porovnaj(Stav(), poPatke, "nothing more");
    EXPECT_EQ(Body[true], 1);
    PravyKlikNaPolicko(3, 3);
    ASSERT_FALSE(ObsahPonuky().empty());
    EXPECT_FALSE(ObsahPonuky().front().Povolena);
    Klaves(Qt::Key_Escape);
}

// --- hint ----------------------------------------------------------------------------------------

TEST_P(HracTest, HintMarksMajstersChoiceOverThePictureUntilTheNextMove) {
    Zacni();
    for (int i = 0; i < 3; ++i) Hraj();
    // With two players O is to move now: the hint is for the side to move.
    EXPECT_EQ(Hra->NaTahu, ProtiPocitacu());
    const QImage obraz = MainForm->ImagePlocha->Platno.Obraz.copy();
    const POINT vzor = Vzor();

    Klaves(Qt::Key_H);
    ASSERT_EQ(CakajNaRadu(), OblastPolicka(vzor));
    EXPECT_EQ(MainForm->ImagePlocha->Platno.Obraz, obraz) << "the hint is not drawn into the picture";
    // It is on the screen: the control shows the hint's colour where the picture is plain paper.
    const QPoint bod = OblastPolicka(vzor).topLeft() + QPoint(6, 6);
    const QColor ukazane = MainForm->ImagePlocha->grab(QRect(bod, QSize(1, 1))).toImage().pixelColor(0, 0);
    EXPECT_NE(ukazane, MainForm->ImagePlocha->Platno.Obraz.pixelColor(bod));
    EXPECT_GT(ukazane.green(), ukazane.red());
    ASSERT_TRUE(CasovacRady()->isActive());
    EXPECT_EQ(CasovacRady()->interval(), 3000);
    EXPECT_TRUE(CasovacRady()->isSingleShot());

    Hraj();
    EXPECT_EQ(Rada(), std::nullopt) << "the next move takes the hint away";

    // From the context menu, and gone on its own after three seconds.
    PravyKlikNaPolicko(0, 0);
    const POINT dalsiVzor = Vzor();
    VyberZPonuky("Poradiť ťah");
    ASSERT_EQ(CakajNaRadu(), OblastPolicka(dalsiVzor));
    EXPECT_TRUE(QTest::qWaitFor([] { return !Rada(); }, 10000));
}

// --- keyboard ------------------------------------------------------------------------------------

TEST_P(HracTest, CursorMovesOverTheBoardStopsAtItsEdgesAndPlaysAsAClick) {
    Zacni();
    ASSERT_EQ(QApplication::focusWidget(), MainForm->ImagePlocha) << "a new game gives the board the keys";
    EXPECT_EQ(ovladanie::Kurzor(), std::nullopt) << "the game was started with the mouse";
    const QImage obraz = MainForm->ImagePlocha->Platno.Obraz.copy();

    Klaves(Qt::Key_Left);
    EXPECT_EQ(ovladanie::Kurzor(), Stred()) << "the first key only shows the cursor, in the middle";
    for (int i = 0; i < Stlpcov(); ++i) Klaves(Qt::Key_Left);
    for (int i = 0; i < Riadkov(); ++i) Klaves(Qt::Key_Up);
    EXPECT_EQ(ovladanie::Kurzor(), (POINT{0, 0}));
    Klaves(Qt::Key_End);
    EXPECT_EQ(ovladanie::Kurzor(), (POINT{Stlpcov() - 1, 0}));
    for (int i = 0; i < Riadkov() + 2; ++i) Klaves(Qt::Key_Down);
    Klaves(Qt::Key_Right);
    EXPECT_EQ(ovladanie::Kurzor(), (POINT{Stlpcov() - 1, Riadkov() - 1}));
    Klaves(Qt::Key_Home);
    EXPECT_EQ(ovladanie::Kurzor(), (POINT{0, Riadkov() - 1}));
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_KURZOR)->Oblast, OblastPolicka({0, Riadkov() - 1}));
    EXPECT_EQ(MainForm->ImagePlocha->Platno.Obraz, obraz) << "the cursor is not drawn into the picture";

    // Enter plays where the cursor stands, as a click there: against the computer it answers.
    const POINT ciel{Stred().X - 2, Stred().Y + 1};
    KurzorNa(ciel);
    TTrelunAI cerstvy(false, NaBajt(Stlpcov(), "x"), NaBajt(Riadkov(), "y"), nullptr);
    Klaves(Qt::Key_Return);
    EXPECT_EQ(Hra->Mriezka[ciel.X][ciel.Y], 1);
    if (ProtiPocitacu()) {
        const POINT odpoved = cerstvy.UrobTah(ciel.X, ciel.Y);
        EXPECT_EQ(Hra->Mriezka[odpoved.X][odpoved.Y], 0);
        EXPECT_EQ(Hra->Tahy.size(), 2u);
    } else {
        EXPECT_EQ(MainForm->LabelTah->text().toStdString(), "Na ťahu je O");
    }
    // Space on the occupied cell changes nothing; Space beside it plays.
    const size_t tahov = Hra->Tahy.size();
    Klaves(Qt::Key_Space);
    EXPECT_EQ(Hra->Tahy.size(), tahov);
    KurzorNa({ciel.X, ciel.Y - 3});
    Klaves(Qt::Key_Space);
    EXPECT_EQ(Hra->Tahy.size(), tahov + (ProtiPocitacu() ? 2 : 1));

    // The mouse takes the cursor away; the next key brings it back where it was, without moving it.
    const POINT kde = *ovladanie::Kurzor();
    PohybMysiNadPolickom(1, 1);
    EXPECT_EQ(ovladanie::Kurzor(), std::nullopt);
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_KURZOR), std::nullopt);
    Klaves(Qt::Key_Return);
    EXPECT_EQ(ovladanie::Kurzor(), kde);
    EXPECT_EQ(Hra->Tahy.size(), tahov + (ProtiPocitacu() ? 2 : 1)) << "nothing played on an unseen cell";
}

TEST_P(HracTest, TabGoesThroughTheBoardAndTheButtonsAndSpacePressesThem) {
    Zacni();
    const std::vector<QWidget*> poradie{MainForm->ImagePlocha, MainForm->ImageNovaPlocha,
                                        MainForm->ImageSkoncitHru, MainForm->ImageKoniec};
    // The game was started with the mouse: the first Tab shows the cursor where the focus is.
    ASSERT_EQ(QApplication::focusWidget(), MainForm->ImagePlocha);
    EXPECT_EQ(ovladanie::Kurzor(), std::nullopt);
    Klaves(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), MainForm->ImagePlocha);
    EXPECT_EQ(ovladanie::Kurzor(), Stred());
    for (size_t i = 1; i <= poradie.size(); ++i) {
        Klaves(Qt::Key_Tab);
        QWidget* ma = poradie[i % poradie.size()];
        ASSERT_EQ(QApplication::focusWidget(), ma) << "Tab number " << i;
        if (ma != MainForm->ImagePlocha) {
            EXPECT_TRUE(static_cast<TImage*>(ma)->Znacka(ZNACKA_FOKUS).has_value()) << "focus is shown";
        }
    }
    EXPECT_EQ(ovladanie::Kurzor(), Stred()) << "reached by Tab, the board shows its cursor";
    // The mouse hides the marks; a focused button's frame comes back with the first Tab, which
    // does not move on.
    Klaves(Qt::Key_Tab);
    PohybMysiNadPolickom(2, 2);
    EXPECT_FALSE(MainForm->ImageNovaPlocha->Znacka(ZNACKA_FOKUS).has_value());
    Klaves(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), MainForm->ImageNovaPlocha);
    EXPECT_TRUE(MainForm->ImageNovaPlocha->Znacka(ZNACKA_FOKUS).has_value());
    Klaves(Qt::Key_Backtab, Qt::ShiftModifier);
    Klaves(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), MainForm->ImageKoniec);
    EXPECT_FALSE(MainForm->ImageNovaPlocha->Znacka(ZNACKA_FOKUS).has_value());

    // Each button pressed with Space asks its question; No keeps the game.
    const std::vector<std::string> otazky{"Naozaj chcete vymazať súčasnú plochu a kresliť na novú plochu?",
                                          "Naozaj chcete skončiť hru?",
                                          "Naozaj sa chcete ukončiť rozohratú hru?"};
    for (size_t i = 1; i < poradie.size(); ++i) {
        poradie[i]->setFocus(Qt::TabFocusReason);
        hlasky.Odpovedz(false);
        Klaves(Qt::Key_Space);
        EXPECT_EQ(hlasky.Zaznamy.back().Text, otazky[i - 1]);
    }
    EXPECT_EQ(hlasky.NezodpovedaneOtazky(), 0u);
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_TRUE(MainForm->isVisible());
}

// --- the context menu ----------------------------------------------------------------------------

TEST_P(HracTest, ContextMenuOffersTheGamesEntriesWithTheirShortcuts) {
    Zacni();
    PravyKlikNaPolicko(5, 5);
    ASSERT_NE(OtvorenaPonuka(), nullptr);
    Obsah ocakavane{{"Vrátiť ťah", "Ctrl+Z", false},
                    {"Poradiť ťah", "H", true},
                    {"Súper", "", true},
                    {"Hodiny", "", true},
                    {"Analýza", "A", true},
                    {"Pravidlá", "", true},
                    {"Partia", "", true},
                    {"Čísla ťahov", "N", true},
                    {"Označiť posledný ťah", "L", true},
                    {"Súradnice", "K", true},
                    {"Nová plocha", "Ctrl+N", true},
                    {"Skončiť hru", "Ctrl+W", true},
                    {"Koniec", "Ctrl+Q", true}};
    // The side against the computer is chosen with the level; two players have none to choose.
    if (ProtiPocitacu()) ocakavane.insert(ocakavane.begin() + 3, {"Hrám za", "", true});
    EXPECT_EQ(ObsahPonuky(), ocakavane);
    Klaves(Qt::Key_Escape);
    EXPECT_EQ(OtvorenaPonuka(), nullptr);
    EXPECT_TRUE(Hra->Tahy.empty()) << "the right button plays nothing";

    Hraj();
    // From the keyboard the menu opens at the cursor.
    Klaves(Qt::Key_Menu);
    ASSERT_FALSE(ObsahPonuky().empty());
    EXPECT_TRUE(ObsahPonuky().front().Povolena) << "a move to take back";
    // A button's entry does what the button does.
    hlasky.Odpovedz(false);
    VyberZPonuky("Nová plocha");
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Naozaj chcete vymazať súčasnú plochu a kresliť na novú plochu?");
    // And its shortcut too.
    hlasky.Odpovedz(true);
    Klaves(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Hra->Tahy.empty());
    EXPECT_EQ(hlasky.NezodpovedaneOtazky(), 0u);
}

// --- a whole game from the keyboard --------------------------------------------------------------

TEST_P(HracTest, WholeGameFromTheKeyboardAlone) {
    // From the main menu: Tab to the game's button, Space, and the new-game dialog by its keys.
    TImage* tlacidlo = ProtiPocitacu() ? MainForm->ImageJedenHrac : MainForm->ImageDvajaHraci;
    for (int i = 0; i < 10 && QApplication::focusWidget() != tlacidlo; ++i) Klaves(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tlacidlo);
    KymJeModalne([velkost = static_cast<int>(GetParam().Velkost)] {
        [&] {
            ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == NastaveniaHryForm; }));
            for (int i = 0; i < 5 && QApplication::focusWidget() != NastaveniaHryForm->ComboBoxVelkost; ++i)
                Klaves(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), NastaveniaHryForm->ComboBoxVelkost);
            for (int i = 0; i < 3; ++i) Klaves(Qt::Key_Up);
            for (int i = 0; i < velkost; ++i) Klaves(Qt::Key_Down);
            Klaves(Qt::Key_Return);
        }();
        // A failed step must not leave the dialog waiting for ever.
        if (NastaveniaHryForm->isVisible()) NastaveniaHryForm->close();
    });
    Klaves(Qt::Key_Space);
    ASSERT_TRUE(Hra->HraSa);
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == MainForm; }))
        << "the closed dialog hands the keys back to the main window";
    ASSERT_EQ(Hra->PocetStlpcov(), Rozmery[static_cast<size_t>(GetParam().Velkost)].StvorcekyX);
    EXPECT_EQ(QApplication::focusWidget(), MainForm->ImagePlocha);
    EXPECT_EQ(ovladanie::Kurzor(), Stred()) << "started from the keyboard, the cursor shows at once";

    // Play the hints until someone completes a five: the hint's cell, reached by the arrows, Enter.
    // Each Enter plays the side to move there, once, and against the computer brings its answer.
    Hra->NastavAnimacie(false);
    int tahov = 0;
    while (Hra->HraSa && tahov < 300) {
        Klaves(Qt::Key_H);
        ASSERT_TRUE(CakajNaRadu().has_value()) << "move " << tahov;
        const POINT ciel{Rada()->x() / VELKOST_STVORCA, Rada()->y() / VELKOST_STVORCA};
        KurzorNa(ciel);
        const bool strana = Hra->NaTahu;
        const size_t kamenov = Hra->Tahy.size();
        const int32_t body = Body[strana];
        Klaves(Qt::Key_Return);
        ASSERT_EQ(Hra->Mriezka[ciel.X][ciel.Y], strana ? 1 : 0) << "move " << tahov;
        // The computer answers every move but one that completed a five.
        const bool odpoved = ProtiPocitacu() && Body[strana] == body;
        ASSERT_EQ(Hra->Tahy.size(), kamenov + (odpoved ? 2 : 1)) << "move " << tahov;
        ++tahov;
    }
    ASSERT_FALSE(Hra->HraSa) << "no five in " << tahov << " moves";
    EXPECT_EQ(hlasky.Zaznamy.size(), 1u) << "the point is announced";

    // Enter on the finished board starts the next one, as a click does.
    Klaves(Qt::Key_Return);
    EXPECT_TRUE(Hra->HraSa);
    // Tab to "Skončiť hru", Space, Yes: back in the main menu.
    for (int i = 0; i < 5 && QApplication::focusWidget() != MainForm->ImageSkoncitHru; ++i)
        Klaves(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), MainForm->ImageSkoncitHru);
    hlasky.Odpovedz(true);
    Klaves(Qt::Key_Space);
    EXPECT_EQ(TypHry, 0);
    EXPECT_TRUE(MainForm->ImageJedenHrac->isVisible());
    EXPECT_EQ(ovladanie::Kurzor(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Hry, HracTest,
                         testing::Values(TPripad{1, TVelkost::Mala}, TPripad{1, TVelkost::Stredna},
                                         TPripad{1, TVelkost::Velka}, TPripad{2, TVelkost::Mala},
                                         TPripad{2, TVelkost::Stredna}, TPripad{2, TVelkost::Velka}),
                         NazovPripadu);

// --- outside a game ------------------------------------------------------------------------------

TEST_F(OknaTest, MainMenuFromTheKeyboardAndTheBoardsMenu) {
    ASSERT_TRUE(AktivujOkno());
    // The board is not in the Tab order outside a game; the buttons are, in reading order.
    const std::vector<TImage*> poradie{MainForm->ImageJedenHrac,  MainForm->ImageDvajaHraci,
                                       MainForm->ImageSietovaHra, MainForm->ImageNastavenia,
                                       MainForm->ImageOhre,       MainForm->ImageKoniec};
    MainForm->ImageKoniec->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(MainForm->ImageKoniec->Znacka(ZNACKA_FOKUS).has_value()) << "no key pressed yet";
    Klaves(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), MainForm->ImageKoniec) << "the first Tab shows the focus";
    EXPECT_TRUE(MainForm->ImageKoniec->Znacka(ZNACKA_FOKUS).has_value());
    for (TImage* ma : poradie) {
        Klaves(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), ma);
    }
    Klaves(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), MainForm->ImageOhre);
    Klaves(Qt::Key_Space);
    EXPECT_TRUE(OhreForm->isVisible());
    OhreForm->close();

    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    PravyKlikNaPolicko(10, 10);
    EXPECT_EQ(ObsahPonuky(), (Obsah{{"Vrátiť ťah", "Ctrl+Z", false},
                                    {"Poradiť ťah", "H", false},
                                    {"Súper", "", true},
                                    {"Hrám za", "", true},
                                    {"Hodiny", "", true},
                                    {"Analýza", "A", true},
                                    {"Pravidlá", "", true},
                                    {"Partia", "", true},
                                    {"Čísla ťahov", "N", true},
                                    {"Označiť posledný ťah", "L", true},
                                    {"Súradnice", "K", true},
                                    {"Jeden hráč", "Ctrl+1", true},
                                    {"Dvaja hráči", "Ctrl+2", true},
                                    {"Sieťová hra", "Ctrl+3", true},
                                    {"Nastavenia", "Ctrl+,", true},
                                    {"O hre", "F1", true},
                                    {"Koniec", "Ctrl+Q", true}}));
    VyberZPonuky("O hre");
    EXPECT_TRUE(OhreForm->isVisible());
    OhreForm->close();
    // Shortcuts that do not apply do nothing.
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    Klaves(Qt::Key_H);
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_RADA), std::nullopt);
    EXPECT_EQ(ovladanie::Kurzor(), std::nullopt);
}

TEST_F(OknaTest, FeaturesAddEntriesInSubmenusWithChecksAndShortcuts) {
    ASSERT_TRUE(AktivujOkno());
    int volba = 0;
    bool prepinac = false;
    auto vzdy = [] { return true; };
    ovladanie::PridajPolozky({
        {"Prvá", QKeySequence(Qt::Key_F9), vzdy, vzdy, [&] { volba = 0; }, "Pokus",
         [&] { return volba == 0; }, true},
        {"Druhá", QKeySequence(Qt::Key_F11), vzdy, vzdy, [&] { volba = 1; }, "Pokus",
         [&] { return volba == 1; }, true},
        {"Prepínač", QKeySequence(Qt::Key_F12), vzdy, vzdy, [&] { prepinac = !prepinac; }, "",
         [&] { return prepinac; }},
        {"Skrytá", QKeySequence(), [] { return false; }, vzdy, [] {}},
    });
    PravyKlikNaPolicko(10, 10);
    // The features' entries stand between the board's own and the buttons', after those that came
    // before them.
    const Obsah obsah = ObsahPonuky();
    const auto pokusVObsahu =
        std::find_if(obsah.begin(), obsah.end(), [](const TPolozka& p) { return p.Text == "Pokus"; });
    ASSERT_NE(pokusVObsahu, obsah.end());
    const size_t i = static_cast<size_t>(pokusVObsahu - obsah.begin());
    ASSERT_LT(i + 2, obsah.size());
    EXPECT_EQ(obsah[1], (TPolozka{"Poradiť ťah", "H", false}));
    EXPECT_GT(i, 1u);
    EXPECT_EQ(obsah[i], (TPolozka{"Pokus", "", true}));
    EXPECT_EQ(obsah[i + 1], (TPolozka{"Prepínač", "F12", true}));
    EXPECT_EQ(obsah[i + 2], (TPolozka{"Jeden hráč", "Ctrl+1", true}));
    EXPECT_EQ(obsah.size(), i + 8);
    QMenu* ponuka = OtvorenaPonuka();
    ASSERT_NE(ponuka, nullptr);
    auto polozka = [](QMenu* m, const char* text) {
        for (QAction* a : m->actions())
            if (a->text() == QString::fromUtf8(text)) return a;
        return static_cast<QAction*>(nullptr);
    };
    ASSERT_NE(polozka(ponuka, "Pokus"), nullptr);
    QMenu* pokus = polozka(ponuka, "Pokus")->menu();
    ASSERT_NE(pokus, nullptr);
    ASSERT_EQ(pokus->actions().size(), 2);
    for (QAction* a : pokus->actions()) {
        EXPECT_TRUE(a->isCheckable());
        ASSERT_NE(a->actionGroup(), nullptr);
        EXPECT_TRUE(a->actionGroup()->isExclusive());
    }
    EXPECT_TRUE(pokus->actions().at(0)->isChecked());
    EXPECT_FALSE(pokus->actions().at(1)->isChecked());
    pokus->actions().at(1)->trigger();
    EXPECT_EQ(volba, 1);
    Klaves(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return OtvorenaPonuka() == nullptr; }));

    // The shortcuts work with the menu closed, and the menu shows what they changed.
    Klaves(Qt::Key_F9);
    EXPECT_EQ(volba, 0);
    Klaves(Qt::Key_F12);
    EXPECT_TRUE(prepinac);
    PravyKlikNaPolicko(10, 10);
    ponuka = OtvorenaPonuka();
    ASSERT_NE(ponuka, nullptr);
    ASSERT_NE(polozka(ponuka, "Prepínač"), nullptr);
    EXPECT_TRUE(polozka(ponuka, "Prepínač")->isChecked());
    EXPECT_TRUE(polozka(ponuka, "Pokus")->menu()->actions().at(0)->isChecked());
    VyberZPonuky("Prepínač");
    EXPECT_FALSE(prepinac);
}

// --- while a dialog or box is modal ----------------------------------------------------------------

// The keys of every picture button and of the board's own entries.
const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> KLAVESY_OKNA = {
    {Qt::Key_1, Qt::ControlModifier},     {Qt::Key_2, Qt::ControlModifier}, {Qt::Key_3, Qt::ControlModifier},
    {Qt::Key_Comma, Qt::ControlModifier}, {Qt::Key_F1, Qt::NoModifier},     {Qt::Key_Q, Qt::ControlModifier},
    {Qt::Key_T, Qt::ControlModifier},     {Qt::Key_D, Qt::ControlModifier}, {Qt::Key_S, Qt::ControlModifier},
    {Qt::Key_N, Qt::ControlModifier},     {Qt::Key_W, Qt::ControlModifier}, {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_H, Qt::NoModifier}};

// Closes every modal window but the one expected and names it: a shortcut that wrongly opens one over
// the dialog shows as a failure instead of a test waiting for ever.
class TStrazModalnych {
  public:
    explicit TStrazModalnych(QWidget* ocakavane)
        : Ocakavane([ocakavane](QWidget* m) { return m == ocakavane; }) {
        QObject::connect(&Casovac, &QTimer::timeout, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || Ocakavane(m)) return;
            Otvorene.push_back(m->windowTitle().toStdString());
            m->close();
        });
        Casovac.start(10);
    }
    std::function<bool(QWidget*)> Ocakavane;
    std::vector<std::string> Otvorene;

  private:
    QTimer Casovac;
};

// Every key of the window pressed in the modal window that has the keyboard; it stays open.
void StlacKlavesyOkna(QWidget* modalne) {
    ASSERT_TRUE(QTest::qWaitFor([=] { return QApplication::activeWindow() == modalne; }));
    for (const auto& [klaves, modifikatory] : KLAVESY_OKNA) {
        Klaves(klaves, modifikatory);
        ASSERT_TRUE(modalne->isVisible()) << QKeySequence(klaves | modifikatory).toString().toStdString();
    }
}

TEST_F(OknaTest, NoShortcutOfTheMainWindowActsWhileTheNewGameDialogIsOpen) {
    // The dialog is a tool window of the main window, which may hand its parent's shortcuts on; none
    // may act: "Dvaja hráči" would change the game being set up, others open windows over it.
    ASSERT_TRUE(AktivujOkno());
    TStrazModalnych straz(NastaveniaHryForm);
    KymJeModalne([] {
        StlacKlavesyOkna(NastaveniaHryForm);
        if (NastaveniaHryForm->isVisible()) NastaveniaHryForm->ButtonSpustit->click();
    });
    Stlac(MainForm->ImageJedenHrac);
    EXPECT_EQ(straz.Otvorene, std::vector<std::string>{}) << "windows opened over the dialog";
    EXPECT_EQ(TypHry, 1) << "the game set up is still against the computer";
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_NE(AI, nullptr);
    for (QWidget* okno : std::initializer_list<QWidget*>{NastaveniaForm, OhreForm, SietovaHraForm})
        EXPECT_FALSE(okno->isVisible()) << okno->windowTitle().toStdString();
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(hlasky.Zaznamy.empty());
}

TEST_F(OknaTest, NoShortcutOfTheMainWindowActsWhileABoxIsOpen) {
    // A real question box over a game of two; every key of the window is pressed in it, then No.
    ZacniHru(2, TVelkost::Mala, true);
    ASSERT_TRUE(AktivujOkno());
    KlikNaPolicko(3, 3);
    hlasky::InstalujQtOkna();
    QPointer<QMessageBox> box;
    TStrazModalnych straz(nullptr);
    straz.Ocakavane = [&](QWidget* m) {
        if (!box) box = qobject_cast<QMessageBox*>(m);
        return m == box;
    };
    KymJeModalne([&] {
        ASSERT_TRUE(QTest::qWaitFor([&] { return box != nullptr; }));
        StlacKlavesyOkna(box);
        if (box) box->button(QMessageBox::No)->click();
    });
    Stlac(MainForm->ImageSkoncitHru);
    EXPECT_EQ(straz.Otvorene, std::vector<std::string>{}) << "windows opened over the box";
    EXPECT_EQ(TypHry, 2);
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_EQ(Hra->Tahy.size(), 1u) << "the move is not taken back";
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_RADA), std::nullopt) << "no hint";
    for (QWidget* okno : std::initializer_list<QWidget*>{NastaveniaForm, OhreForm, SietovaHraForm})
        EXPECT_FALSE(okno->isVisible()) << okno->windowTitle().toStdString();
}

TEST_F(OknaTest, NoEntryOfTheMainWindowActsWhileADialogIsModal) {
    // Whatever triggers them, the window's shortcuts and the entries of a menu opened before the
    // dialog do nothing while it is open: here every one of them, in a game where each applies.
    ZacniHru(2, TVelkost::Mala, true);
    ASSERT_TRUE(AktivujOkno());
    KlikNaPolicko(3, 3);
    PravyKlikNaPolicko(5, 5);
    ASSERT_NE(OtvorenaPonuka(), nullptr);
    std::vector<QPointer<QAction>> polozky;
    for (QAction* a : OtvorenaPonuka()->actions())
        if (!a->isSeparator()) polozky.emplace_back(a);
    for (QAction* a : MainForm->actions()) polozky.emplace_back(a);
    Klaves(Qt::Key_Escape);
    ASSERT_GT(polozky.size(), 10u);

    TStrazModalnych straz(NastaveniaHryForm);
    int spustene = 0;
    KymJeModalne([&] {
        for (const QPointer<QAction>& a : polozky) {
            if (!a) continue;
            a->trigger();
            ++spustene;
        }
        NastaveniaHryForm->close();
    });
    NastaveniaHryForm->ShowModal();
    EXPECT_EQ(spustene, static_cast<int>(polozky.size()));
    EXPECT_EQ(straz.Otvorene, std::vector<std::string>{});
    EXPECT_TRUE(hlasky.Zaznamy.empty()) << hlasky.Zaznamy.front().Text;
    EXPECT_EQ(Hra->Tahy.size(), 1u) << "the move is not taken back";
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_RADA), std::nullopt) << "no hint";
    EXPECT_EQ(TypHry, 2);
    EXPECT_TRUE(Hra->HraSa);
    for (QWidget* okno : std::initializer_list<QWidget*>{NastaveniaForm, OhreForm, SietovaHraForm})
        EXPECT_FALSE(okno->isVisible()) << okno->windowTitle().toStdString();
    EXPECT_TRUE(MainForm->isVisible());
}

} // namespace

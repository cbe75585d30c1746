// The player's table through the real main window: the side against the computer, the clocks on a
// clock the test drives, the replay's banner and the line a click shows, the level and the clock
// beside the score, the coordinates read against the position string, the numbers' contrast on
// every symbol colour, the chat's mark and the analysis.

#include "OknaFixture.h"
#include "Taktika.h"
#include "Vstup.h"
#include "base/Konstanty.h"
#include "partia/Pozicia.h"
#include "settings/Doplnky.h"
#include "ui/Analyza.h"
#include "ui/HodinyHry.h"
#include "ui/Partie.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "ui/Prekrytia.h"
#include "ui/Premyslanie.h"
#include "ui/Super.h"
#include "ui/Swap2.h"
#include "ui/siet/ChatUnit.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <thread>

using namespace ovladanie_test;
using namespace std::chrono;

namespace {

constexpr int DLHO_MS = 30000;

std::string Obsah(const QString& subor) {
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

std::string Text(int kluc) {
    const auto z = MainForm->ImagePlocha->Znacka(kluc);
    return z ? z->Text.toStdString() : std::string();
}

class StolTest : public OknaTest {
  protected:
    void SetUp() override {
        OknaTest::SetUp();
        ASSERT_TRUE(AktivujOkno());
        hodiny_hry::Teraz = [this] { return teraz; };
    }
    void TearDown() override {
        while (QWidget* ponuka = QApplication::activePopupWidget()) ponuka->close();
        OknaTest::TearDown();
        hodiny_hry::Teraz = [] { return steady_clock::now(); };
        super::Nastavenia.Hladanie = nullptr;
    }
    void Zvol(const std::string& podponuka, const std::string& text) {
        PravyKlikNaPolicko(2, 2);
        ASSERT_NE(OtvorenaPonuka(), nullptr);
        VyberZPodponuky(podponuka, text);
        ASSERT_TRUE(QTest::qWaitFor([] { return OtvorenaPonuka() == nullptr; }));
    }
    static bool CakajNaTahy(size_t pocet) {
        return QTest::qWaitFor([=] { return Hra->Tahy.size() >= pocet && !super::Premysla(); }, DLHO_MS);
    }
    // The time passes and the clocks' timer looks.
    void Uplynie(nanoseconds cas) {
        teraz += cas;
        hodiny_hry::Tik();
    }
    hodiny::TCas teraz{hours(1)};
};

// --- the side -------------------------------------------------------------------------------------

class StranaTest : public StolTest, public testing::WithParamInterface<const char*> {};

// As O against each level: the computer opens as X, the person's moves are O's, a take-back goes back
// to the person's move, the hint is O's, the saved game names the players by side, and going on
// from a replay keeps the side: the person's five there is the person's point.
TEST_P(StranaTest, AsOTheComputerOpensAndEverythingFollowsTheSide) {
    const std::map<std::string, std::string> klavesy = {{"zaciatocnik", "Začiatočník"}, {"bezny", "Bežný"}, {"majster", "Majster"}};
    Zvol("Súper", klavesy.at(GetParam()));
    Zvol("Hrám za", "O (krúžok), počítač začína");
    EXPECT_FALSE(Doplnky.HramZaX);
    EXPECT_NE(Obsah("doplnky.cfg").find("strana = o"), std::string::npos) << Obsah("doplnky.cfg");
    ZacniHru(1, TVelkost::Mala, true);
    ASSERT_TRUE(AktivujOkno());
    EXPECT_FALSE(MojSymbol);
    ASSERT_TRUE(CakajNaTahy(1));
    ASSERT_EQ(Hra->Tahy.size(), 1u);
    EXPECT_TRUE(Hra->Tahy[0].Strana) << "the computer opens as X";
    EXPECT_FALSE(Hra->NaTahu);
    // The person's move is O's; the computer answers as X.
    const POINT b = Hra->Tahy[0].X > 2 ? POINT{1, 1} : POINT{18, 14};
    KlikNaPolicko(b.X, b.Y);
    ASSERT_TRUE(CakajNaTahy(3));
    EXPECT_FALSE(Hra->Tahy[1].Strana);
    EXPECT_TRUE(Hra->Tahy[2].Strana);
    EXPECT_EQ(partie::ZaznamPlochy().Hraci, (std::array<std::string, 2>{"počítač", "hráč"}));
    // The hint is for O, the side to move.
    Klaves(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([] { return MainForm->ImagePlocha->Znacka(ZNACKA_RADA).has_value(); }, DLHO_MS));
    // Back to before the person's move; the computer's opening stays, it answered nothing.
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Hra->Tahy.size(), 1u);
    EXPECT_FALSE(Hra->NaTahu);

    // A position where O makes five: going on against the computer, the five is the person's.
    hlasky.Odpovedz(true);
    dialogy.Schranka = "a10c3c10d3e10e3g10f3i10";
    Klaves(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    PravyKlikNaPolicko(10, 10);
    VyberZPonuky("Hrať odtiaľto proti počítaču");
    ASSERT_FALSE(prehravanie::Aktivne());
    EXPECT_FALSE(MojSymbol);
    EXPECT_FALSE(Hra->NaTahu) << "O, the person, is to move";
    EXPECT_FALSE(super::Premysla());
    KlikNaPolicko(6, 2);
    EXPECT_EQ(Body[false], 1);
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Bol Vám prirátaný jeden bod.");
    // Play goes on on the same board: the computer, X, answers.
    ASSERT_TRUE(CakajNaTahy(11));
    EXPECT_TRUE(Hra->Tahy.back().Strana);
}

INSTANTIATE_TEST_SUITE_P(Urovne, StranaTest, testing::Values("zaciatocnik", "bezny", "majster"),
                         [](const auto& i) { return std::string(i.param); });

TEST_F(StolTest, XIsTheDefaultAndTheComputerWaitsForThePersonsFirstMove) {
    EXPECT_TRUE(Doplnky.HramZaX);
    ZacniHru(1, TVelkost::Mala, true);
    EXPECT_TRUE(MojSymbol);
    EXPECT_TRUE(Hra->Tahy.empty());
    EXPECT_TRUE(Hra->NaTahu);
}

// --- the clocks -----------------------------------------------------------------------------------

// Two players on 3 minutes: each side's clock holds what it has not thought, to the tenth; the side
// to move's is the one that runs; a side out of time loses the board as if the other had made a five.
TEST_F(StolTest, TwoPlayersClocksRunForTheSideToMoveAndTimeOutLosesTheBoard) {
    Zvol("Hodiny", "3 min + 2 s");
    EXPECT_NE(Obsah("doplnky.cfg").find("hodiny = 3+2"), std::string::npos);
    ZacniHru(2, TVelkost::Mala, true);
    EXPECT_EQ(Text(ZNACKA_HODINY), "3:00.0");
    EXPECT_EQ(Text(ZNACKA_STAV), "3 min + 2 s");
    Uplynie(milliseconds(12'300));
    EXPECT_EQ(Text(ZNACKA_HODINY), "2:47.7");
    KlikNaPolicko(5, 5);
    EXPECT_EQ(Text(ZNACKA_HODINY), "2:49.7") << "2 s added after the move";
    Uplynie(milliseconds(4'050));
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "2:56.0") << "O's clock runs, rounded up to the tenth";
    EXPECT_EQ(Text(ZNACKA_HODINY), "2:49.7") << "X's stands";
    KlikNaPolicko(6, 6);
    // X thinks too long.
    Uplynie(milliseconds(169'600));
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_EQ(Text(ZNACKA_HODINY), "0:00.1");
    Uplynie(milliseconds(100));
    EXPECT_EQ(Body[false], 1);
    EXPECT_EQ(Body[true], 0);
    EXPECT_FALSE(Hra->HraSa) << "the board is finished";
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Hráčovi krížik vypršal čas. Hráčovi krúžok bol prirátaný jeden bod.");
    // X, who ran out, opens the next board, with full clocks.
    KlikNaPolicko(3, 3);
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_TRUE(Hra->Tahy.empty());
    EXPECT_TRUE(Hra->NaTahu);
    EXPECT_EQ(Text(ZNACKA_HODINY), "3:00.0");
}

// With play going on after a five, the board goes on after a time-out, both clocks full again; O out.
TEST_F(StolTest, OnTheSameBoardPlayGoesOnAfterATimeOut) {
    Zvol("Hodiny", "3 min");
    ZacniHru(2, TVelkost::Mala, false);
    KlikNaPolicko(5, 5);
    Uplynie(minutes(3));
    EXPECT_EQ(Body[true], 1);
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Hráčovi krúžok vypršal čas. Hráčovi krížik bol prirátaný jeden bod.");
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_FALSE(Hra->NaTahu);
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "3:00.0");
    KlikNaPolicko(6, 6);
    EXPECT_EQ(Hra->Tahy.size(), 2u);
}

// A box over the board and a replay in its place stop the clocks; nothing of that time is charged.
TEST_F(StolTest, ClocksStopWhileABoxIsOpenAndDuringReplay) {
    Zvol("Hodiny", "3 min");
    ZacniHru(2, TVelkost::Mala, true);
    KlikNaPolicko(5, 5);
    Uplynie(seconds(10));
    hlasky.KymJeOtvorena = [this](const SkriptovaneHlasky::Zaznam&) { Uplynie(minutes(10)); };
    hlasky.Odpovedz(false);
    Klaves(Qt::Key_N, Qt::ControlModifier);
    hlasky.KymJeOtvorena = nullptr;
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Naozaj chcete vymazať súčasnú plochu a kresliť na novú plochu?");
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_EQ(Body[true], 0);
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "2:50.0");
    partie::Prehraj();
    ASSERT_TRUE(prehravanie::Aktivne());
    Uplynie(minutes(10));
    EXPECT_TRUE(Text(ZNACKA_HODINY + 1).empty()) << "no clocks over a replay";
    prehravanie::Skonci();
    Uplynie(milliseconds(500));
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "2:49.5");
    EXPECT_EQ(Body[true], 0);
}

// Against the computer: the person's time out and the computer's, each scored and told as the side says.
TEST_F(StolTest, AgainstTheComputerEitherSideCanRunOut) {
    Zvol("Hodiny", "5 min");
    Zvol("Súper", "Majster");
    // Majster thinks until it is stopped: only the clock can end its move.
    std::atomic<int> zacate{0}, zrusene{0};
    super::Nastavenia.Hladanie = [&](const TPozicia&, bool, const TLimitHladania&, const std::atomic<bool>* zrus) {
        ++zacate;
        while (!zrus->load()) std::this_thread::sleep_for(milliseconds(1));
        ++zrusene;
        return TVysledokHladania{};
    };
    ZacniHru(1, TVelkost::Mala, true);
    EXPECT_EQ(Text(ZNACKA_STAV), "Majster · 5 min");
    Uplynie(minutes(5));
    EXPECT_EQ(Body[false], 1);
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Vypršal Vám čas. Vášmu protihráčovi bol prirátaný jeden bod.");
    // The person, out of time, opens the next board.
    KlikNaPolicko(3, 3);
    EXPECT_TRUE(Hra->Tahy.empty());
    KlikNaPolicko(3, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zacate.load() == 1; }, DLHO_MS));
    ASSERT_TRUE(super::Premysla());
    Uplynie(minutes(5));
    EXPECT_EQ(Body[true], 1);
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Počítaču vypršal čas. Bol Vám prirátaný jeden bod.");
    EXPECT_FALSE(super::Premysla()) << "its thinking is stopped";
    ASSERT_TRUE(QTest::qWaitFor([&] { return zrusene.load() == 1; }, DLHO_MS));
    EXPECT_EQ(Hra->Tahy.size(), 1u) << "its answer never comes";
    // The computer, out of time, opens the next board.
    KlikNaPolicko(8, 8);
    ASSERT_TRUE(QTest::qWaitFor([&] { return zacate.load() == 2; }, DLHO_MS));
    EXPECT_TRUE(Hra->Tahy.empty());
    // No search may still run the stand-in, whose counters go with the test.
    UkonciPremyslanie();
    super::Nastavenia.Hladanie = nullptr;
}

// Going on from a replay: both sides start with their whole time; the moves laid out earned nothing.
TEST_F(StolTest, PlayGoingOnFromAReplayStartsWithFullClocks) {
    Zvol("Hodiny", "5 min + 3 s");
    dialogy.Schranka = "h8i9j10k11l12";
    Klaves(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    PravyKlikNaPolicko(3, 3);
    VyberZPonuky("Hrať odtiaľto vo dvojici");
    ASSERT_EQ(Hra->Tahy.size(), 5u);
    EXPECT_EQ(Text(ZNACKA_HODINY), "5:00.0");
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "5:00.0");
    Uplynie(seconds(4));
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "4:56.0") << "O, to move, runs";
    KlikNaPolicko(1, 1);
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "4:59.0");
}

TEST_F(StolTest, ANetworkGameHasNoClockAndTheMenuSaysSo) {
    TypHry = 3;
    PravyKlikNaPolicko(2, 2);
    const auto hodiny = ObsahPodponuky("Hodiny");
    ASSERT_FALSE(hodiny.empty());
    EXPECT_EQ(hodiny.back(), (TPolozka{"Sieťová hra sa hrá bez hodín", "", false}));
    for (const TPolozka& p : hodiny) EXPECT_FALSE(p.Povolena) << p.Text;
    Klaves(Qt::Key_Escape);
    TypHry = 0;
}

// --- the state shown ------------------------------------------------------------------------------

TEST_F(StolTest, AReplayShowsItsMoveAndAClickTellsHowToGoOnOrLeave) {
    dialogy.Schranka = "h8i9j10k11";
    Klaves(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    EXPECT_EQ(Text(ZNACKA_PREHRAVANIE), "Prehrávanie: ťah 4 z 4");
    Klaves(Qt::Key_Left);
    EXPECT_EQ(Text(ZNACKA_PREHRAVANIE), "Prehrávanie: ťah 3 z 4");
    EXPECT_TRUE(Text(ZNACKA_POKYN).empty());
    KlikNaPolicko(3, 3);
    EXPECT_EQ(Text(ZNACKA_POKYN), "← → ťahy, Esc koniec; pokračovať: pravé tlačidlo, Hrať odtiaľto…");
    EXPECT_EQ(prehravanie::Krok(), 3u) << "the click plays nothing";
    Klaves(Qt::Key_Home);
    EXPECT_EQ(Text(ZNACKA_PREHRAVANIE), "Prehrávanie: ťah 0 z 4");
    EXPECT_TRUE(Text(ZNACKA_POKYN).empty()) << "a step takes the line away";
    Klaves(Qt::Key_Escape);
    EXPECT_TRUE(Text(ZNACKA_PREHRAVANIE).empty());
}

// The letters and numbers along the edges are those of the position string, on the largest board too.
TEST_F(StolTest, CoordinatesAlongTheEdgesReadAsThePositionString) {
    ZacniHru(2, TVelkost::Velka, true);
    Klaves(Qt::Key_K);
    EXPECT_TRUE(Doplnky.Suradnice);
    KlikNaPolicko(7, 7);
    KlikNaPolicko(39, 27);
    KlikNaPolicko(26, 0);
    Klaves(Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(dialogy.Schranka, "h8an28aa1");
    // The coordinate drawn at a point of the board.
    // The coordinate drawn at a point of the board: a column's letters, or a row's number.
    auto na = [](QPoint bod, bool pismena) {
        std::string t;
        for (int k = ZNACKA_SURADNICA; k < ZNACKA_CISLO; ++k)
            if (const auto z = MainForm->ImagePlocha->Znacka(k);
                z && z->Oblast.contains(bod) && z->Text.at(0).isLetter() == pismena)
                t = z->Text.toStdString();
        return t;
    };
    std::string zapis;
    for (const THra::TTah& t : Hra->Tahy) {
        const std::string stlpec = na({t.X * 24 + 12, 3}, true);
        EXPECT_EQ(stlpec, na({t.X * 24 + 12, 28 * 24 - 3}, true)) << "top and bottom agree";
        const std::string riadok = na({3, t.Y * 24 + 12}, false);
        EXPECT_EQ(riadok, na({40 * 24 - 3, t.Y * 24 + 12}, false)) << "left and right agree";
        zapis += stlpec + riadok;
    }
    EXPECT_EQ(zapis, dialogy.Schranka);
    // Over the picture only.
    const QImage s = MainForm->ImagePlocha->Platno.Obraz.copy();
    Klaves(Qt::Key_K);
    EXPECT_TRUE(na({12, 3}, true).empty());
    EXPECT_TRUE(MainForm->ImagePlocha->Platno.Obraz == s);
}

TEST_F(StolTest, TheLevelIsShownBesideTheScoreWhileABoardIsPlayed) {
    ZacniHru(1, TVelkost::Mala, true);
    EXPECT_EQ(Text(ZNACKA_STAV), "Bežný");
    const QRect stav = MainForm->ImagePlocha->Znacka(ZNACKA_STAV)->Oblast;
    EXPECT_FALSE(stav.intersects(MainForm->LabelBodyX->geometry()));
    EXPECT_FALSE(stav.intersects(MainForm->LabelPremysla->geometry()));
    hlasky.Odpovedz(true);
    Klaves(Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(Text(ZNACKA_STAV).empty()) << "none in the menu";
    ZacniHru(2, TVelkost::Mala, true);
    EXPECT_TRUE(Text(ZNACKA_STAV).empty()) << "two players without a clock have nothing to show";
}

// The web's contrast ratio of two colours.
double Kontrast(const QColor& a, const QColor& b) {
    auto jas = [](const QColor& c) {
        auto z = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * z(c.red()) + 0.7152 * z(c.green()) + 0.0722 * z(c.blue());
    };
    const double x = jas(a), y = jas(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// A number reads on its symbol in every colour the settings allow (any of the 16 million, here a
// grid through them and the hardest greys): at least the 4.5 : 1 the web asks of text, and its halo
// stands out as much from the number itself.
TEST_F(StolTest, NumbersStandOutFromTheirSymbolInEveryColour) {
    ZacniHru(2, TVelkost::Mala, true);
    Klaves(Qt::Key_N);
    KlikNaPolicko(5, 5);
    KlikNaPolicko(6, 6);
    Hra->NastavFarebnost(true);
    std::vector<QColor> farby;
    for (int r = 0; r <= 255; r += 17)
        for (int g = 0; g <= 255; g += 17)
            for (int b = 0; b <= 255; b += 17) farby.emplace_back(r, g, b);
    for (int v = 100; v <= 130; ++v) farby.emplace_back(v, v, v);
    double najmensi = 21;
    for (const QColor& f : farby) {
        Hra->NastavFarbu(true, RGB(f.red(), f.green(), f.blue()));
        Hra->NastavFarbu(false, RGB(255 - f.red(), f.green(), 255 - f.blue()));
        prekrytia::Obnov();
        for (int i = 0; i < 2; ++i) {
            const auto z = MainForm->ImagePlocha->Znacka(ZNACKA_CISLO + i);
            ASSERT_TRUE(z.has_value());
            const QColor symbol = NaQColor(Hra->VratFarbu(i == 0));
            najmensi = std::min(najmensi, Kontrast(z->Farba, symbol));
            ASSERT_GE(Kontrast(z->Farba, symbol), 4.5) << symbol.name().toStdString();
            ASSERT_GE(Kontrast(z->Farba, z->Obrys), 4.5);
        }
    }
    // Black symbols when colours are off.
    Hra->NastavFarebnost(false);
    prekrytia::Obnov();
    EXPECT_GE(Kontrast(MainForm->ImagePlocha->Znacka(ZNACKA_CISLO)->Farba, Qt::black), 4.5);
    RecordProperty("najmensi_kontrast", std::to_string(najmensi));
}

TEST_F(StolTest, AChatLineWhileTheChatIsClosedMarksTheChatButtonUntilItIsOpened) {
    ASSERT_FALSE(ChatForm->isVisible());
    TImage& chat = *MainForm->ImageChat;
    const QImage obrazok = chat.Platno.Obraz.copy();
    PridajSpravu("Hra sa začala.", "");
    EXPECT_FALSE(chat.Znacka(ZNACKA_NOVA_SPRAVA).has_value()) << "an event of the game is no line of the peer's";
    PridajSpravu("ahoj", "Peter");
    EXPECT_TRUE(chat.Znacka(ZNACKA_NOVA_SPRAVA).has_value());
    EXPECT_TRUE(chat.Platno.Obraz == obrazok) << "the button's picture stays";
    ChatForm->show();
    EXPECT_FALSE(chat.Znacka(ZNACKA_NOVA_SPRAVA).has_value());
    PridajSpravu("ešte", "Peter");
    EXPECT_FALSE(chat.Znacka(ZNACKA_NOVA_SPRAVA).has_value()) << "read as it comes";
    ChatForm->close();
}

// --- the analysis ---------------------------------------------------------------------------------

TEST_F(StolTest, TheAnalysisShowsItsMoveLineAndVerdictAndStartsAfreshOnEveryMove) {
    ZacniHru(2, TVelkost::Mala, true);
    for (const POINT& b : {POINT{5, 5}, POINT{9, 9}, POINT{6, 5}, POINT{9, 10}, POINT{7, 5}})
        KlikNaPolicko(b.X, b.Y);
    const QImage obraz = MainForm->ImagePlocha->Platno.Obraz.copy();
    Klaves(Qt::Key_A);
    ASSERT_TRUE(analyza::Zapnuta());
    ASSERT_TRUE(QTest::qWaitFor([] { return analyza::Vysledok().has_value(); }, DLHO_MS));
    EXPECT_FALSE(analyza::Vysledok()->first) << "for O, to move";
    EXPECT_TRUE(MainForm->ImagePlocha->Znacka(ZNACKA_ANALYZA).has_value());
    EXPECT_TRUE(MainForm->ImagePlocha->Znacka(ZNACKA_VARIANT).has_value());
    EXPECT_FALSE(Text(ZNACKA_VERDIKT).empty());
    EXPECT_TRUE(MainForm->ImagePlocha->Platno.Obraz == obraz);
    // X's open three on row 5 with O to move: O must block, and the best move is an end of it.
    const POINT tah = *analyza::Vysledok()->second.Tah;
    EXPECT_EQ(tah.Y, 5);
    EXPECT_TRUE(tah.X == 4 || tah.X == 8 || tah.X == 3 || tah.X == 9) << tah.X;
    // A move: what was found goes at once, and the analysis is for X now.
    KlikNaPolicko(8, 5);
    EXPECT_FALSE(MainForm->ImagePlocha->Znacka(ZNACKA_ANALYZA).has_value());
    ASSERT_TRUE(QTest::qWaitFor([] { return analyza::Vysledok().has_value(); }, DLHO_MS));
    EXPECT_TRUE(analyza::Vysledok()->first);
    // A take-back, likewise.
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return analyza::Vysledok() && !analyza::Vysledok()->first; }, DLHO_MS));
    // Off: its marks go and the thinking thread rests.
    Klaves(Qt::Key_A);
    EXPECT_FALSE(MainForm->ImagePlocha->Znacka(ZNACKA_ANALYZA).has_value());
    EXPECT_TRUE(Text(ZNACKA_VERDIKT).empty());
    ASSERT_TRUE(QTest::qWaitFor([] { return !Premyslanie().Pracuje(); }, DLHO_MS));
}

// Against the computer it rests while the computer thinks, and it is never in a network game.
TEST_F(StolTest, TheAnalysisRestsWhileTheComputerThinksAndNeverHelpsInANetworkGame) {
    Zvol("Súper", "Majster");
    std::atomic<bool> pusti{false};
    super::Nastavenia.Hladanie = [&](const TPozicia& p, bool, const TLimitHladania&, const std::atomic<bool>* zrus) {
        while (!pusti.load() && !zrus->load()) std::this_thread::sleep_for(milliseconds(1));
        TVysledokHladania v;
        for (int32_t x = 0; x < p.VelX && !v.Tah; ++x)
            for (int32_t y = 0; y < p.VelY && !v.Tah; ++y)
                if (p.Na(x, y) == TObsah::Prazdne) v.Tah = POINT{x, y};
        return v;
    };
    ZacniHru(1, TVelkost::Mala, true);
    Klaves(Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([] { return analyza::Vysledok().has_value(); }, DLHO_MS));
    KlikNaPolicko(9, 9);
    ASSERT_TRUE(super::Premysla());
    EXPECT_FALSE(analyza::Vysledok().has_value());
    EXPECT_FALSE(MainForm->ImagePlocha->Znacka(ZNACKA_ANALYZA).has_value());
    pusti = true;
    ASSERT_TRUE(QTest::qWaitFor([] { return Hra->Tahy.size() == 2 && !super::Premysla(); }, DLHO_MS));
    ASSERT_TRUE(QTest::qWaitFor([] { return analyza::Vysledok().has_value(); }, DLHO_MS));
    EXPECT_TRUE(analyza::Vysledok()->first) << "for the person, X";
    UkonciPremyslanie();
    super::Nastavenia.Hladanie = nullptr;
    hlasky.Odpovedz(true);
    Klaves(Qt::Key_W, Qt::ControlModifier);
    // A network game: the switch does not apply and nothing is shown.
    TypHry = 3;
    prekrytia::Obnov();
    EXPECT_FALSE(analyza::Vysledok().has_value());
    PravyKlikNaPolicko(2, 2);
    for (const TPolozka& p : ObsahPonuky())
        if (p.Text == "Analýza") {
            EXPECT_FALSE(p.Povolena);
        }
    Klaves(Qt::Key_Escape);
    TypHry = 0;
}

// On every position of the tactics table with a known forced win, laid out on the board of two
// players, the analysis announces the win for the side to move.
class AnalyzaTaktikyTest : public StolTest, public testing::WithParamInterface<TUloha> {};

TEST_P(AnalyzaTaktikyTest, AnnouncesTheKnownForcedWin) {
    const TUloha& u = GetParam();
    ZacniHru(2, TVelkost::Mala, false);
    const TPozicia p = PoziciaUlohy(u);
    ASSERT_EQ(p.VelX, Hra->PocetStlpcov());
    for (int32_t x = 0; x < p.VelX; ++x)
        for (int32_t y = 0; y < p.VelY; ++y) {
            const TObsah o = p.Na(x, y);
            Hra->Mriezka[x][y] = o == TObsah::Prazdne  ? THra::TPolicko()
                                 : o == TObsah::Krizik ? THra::TPolicko(1)
                                 : o == TObsah::Kruzok ? THra::TPolicko(0)
                                                       : THra::TPolicko(THra::ZABLOKOVANE);
        }
    Hra->NaTahu = u.NaTahu;
    Klaves(Qt::Key_A);
    const std::string vyhra = std::string(u.NaTahu ? "X" : "O") + " vyhrá najneskôr za ";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Text(ZNACKA_VERDIKT).rfind(vyhra, 0) == 0; }, DLHO_MS))
        << Text(ZNACKA_VERDIKT);
    ASSERT_TRUE(analyza::Vysledok().has_value());
    const POINT tah = *analyza::Vysledok()->second.Tah;
    EXPECT_EQ(p.Na(tah.X, tah.Y), TObsah::Prazdne);
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_ANALYZA)->Oblast, OblastPolicka(tah));
    Klaves(Qt::Key_A);
}

std::vector<TUloha> UlohySVyhrou() {
    std::vector<TUloha> v;
    for (const TUloha& u : Ulohy())
        if (u.Druh != TDruhUlohy::Obrana) v.push_back(u);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Ulohy, AnalyzaTaktikyTest, testing::ValuesIn(UlohySVyhrou()),
                         [](const testing::TestParamInfo<TUloha>& i) { return std::string(i.param.Nazov); });


// --- the table under the rules --------------------------------------------------------------------



using pravidla::TPravidlo;

std::string Riadok() {
    return MainForm->LabelOtvorenie->isHidden() ? "" : MainForm->LabelOtvorenie->text().toStdString();
}

std::vector<POINT> Oznacene() {
    std::vector<POINT> v;
    for (int i = 0; i < 1000; ++i)
        if (const auto z = MainForm->ImagePlocha->Znacka(ZNACKA_ZAKAZANE + i))
            v.push_back({z->Oblast.x() / VELKOST_STVORCA, z->Oblast.y() / VELKOST_STVORCA});
    return v;
}

// X's moves on the board in play that a referee of its own, on the board before each, forbids.
std::string Vypis(const std::vector<POINT>& v) {
    std::string s;
    for (const POINT& b : v) s += std::to_string(b.X) + ":" + std::to_string(b.Y) + " ";
    return s;
}

std::vector<POINT> ZakazaneTahyX() {
    pravidla::TRozhodca r(Hra->PocetStlpcov(), Hra->PocetRiadkov());
    std::vector<POINT> zle;
    for (const THra::TTah& t : Hra->Tahy) {
        if (t.Strana && r.JeZakazany(t.X, t.Y)) zle.push_back({t.X, t.Y});
        // A five blocks its cells, which this referee does not follow: the moves up to it are judged.
        if (r.JePatka(TPravidlo::Renju, t.X, t.Y, t.Strana)) break;
        r.Nastav(t.X, t.Y, pravidla::KodStrany(t.Strana));
    }
    return zle;
}

struct TStolPodPravidlom {
    const char* Nazov;
    bool HramZaX;
    bool Swap2;
    TPravidlo Pravidlo;
    const char* Stav; // the text beside the score against Bežný on 3 minutes
};

class StolPodPravidlom : public StolTest, public testing::WithParamInterface<TStolPodPravidlom> {
  protected:
    void TearDown() override {
        StolTest::TearDown();
        Doplnky = TDoplnky{};
    }
};

// The side, swap2 and the rule together against the computer: with swap2 the opening decides the
// sides whatever "Hrám za" says (the person opens the first board), the clocks stand through it and
// start full; without it the chosen side holds. The rule stands beside the score with the level and
// the clock; the forbidden cells are marked only while the person is to play X, and the computer as
// X never plays one.
TEST_P(StolPodPravidlom, TheSideTheOpeningAndTheRulePlayTogether) {
    const TStolPodPravidlom& u = GetParam();
    Doplnky.Super = "bezny";
    Doplnky.HramZaX = u.HramZaX;
    Doplnky.Swap2 = u.Swap2;
    Doplnky.Pravidlo = u.Pravidlo;
    Doplnky.Hodiny = "3";
    ZacniHru(1, TVelkost::Mala, true);
    ASSERT_TRUE(AktivujOkno());
    EXPECT_EQ(Text(ZNACKA_STAV), u.Stav);
    if (u.Swap2) {
        EXPECT_EQ(Riadok(), swap2::TRI_VY) << "the person opens whatever side was chosen";
        EXPECT_TRUE(Hra->Tahy.empty());
        for (const POINT& b : {POINT{9, 8}, POINT{10, 8}, POINT{8, 9}}) {
            Uplynie(seconds(20));
            KlikNaPolicko(b.X, b.Y);
        }
        if (Riadok() == swap2::VOLBA2_VY) Klaves(u.HramZaX ? Qt::Key_X : Qt::Key_O);
        const std::string volba = Riadok();
        ASSERT_TRUE(volba == swap2::POCITAC_X || volba == swap2::POCITAC_O) << volba;
        EXPECT_EQ(MojSymbol, volba == swap2::POCITAC_O);
        ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla() && Hra->NaTahu == MojSymbol; }, DLHO_MS));
        // The opening took a minute and more of nobody's time.
        EXPECT_EQ(Text(ZNACKA_HODINY + (MojSymbol ? 0 : 1)), "3:00.0");
    } else {
        EXPECT_EQ(MojSymbol, u.HramZaX);
        ASSERT_TRUE(CakajNaTahy(u.HramZaX ? 0 : 1));
        EXPECT_EQ(Hra->Tahy.size(), u.HramZaX ? 0u : 1u);
    }
    // The person's clock runs while the person thinks.
    const std::string pred = Text(ZNACKA_HODINY + (MojSymbol ? 0 : 1));
    Uplynie(seconds(5));
    EXPECT_NE(Text(ZNACKA_HODINY + (MojSymbol ? 0 : 1)), pred);
    // A few exchanges: the person plays along the edge, the computer as it likes.
    for (int x = 0; x < Hra->PocetStlpcov() && Hra->Tahy.size() < 16 && Hra->HraSa; ++x) {
        ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
        if (Hra->NaTahu != MojSymbol) continue;
        const bool oznacene = !Oznacene().empty();
        EXPECT_EQ(oznacene, MojSymbol && !Hra->ZakazanePolicka().empty()) << x;
        KlikNaPolicko(x, 0);
        hlasky.Odpovedz(true);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return !super::Premysla(); }, DLHO_MS));
    if (u.Pravidlo == TPravidlo::Renju) { EXPECT_EQ(Vypis(ZakazaneTahyX()), ""); }
    // The computer's turn shows no marks, whoever X is.
    if (Hra->NaTahu != MojSymbol) { EXPECT_TRUE(Oznacene().empty()); }
    // A take-back goes back to the person's move, never into the opening.
    while (Hra->MozeVratit()) {
        const size_t tahov = Hra->Tahy.size();
        Klaves(Qt::Key_Z, Qt::ControlModifier);
        if (Hra->Tahy.size() == tahov) break;
        EXPECT_EQ(Hra->NaTahu, MojSymbol);
    }
    EXPECT_GE(Hra->Tahy.size(), Hra->Otvorenie);
    if (u.Swap2) { EXPECT_GE(Hra->Tahy.size(), 3u); }
}

const TStolPodPravidlom STOLY[] = {
    {"X_renju", true, false, TPravidlo::Renju, "Bežný · Renju · 3 min"},
    {"O_renju", false, false, TPravidlo::Renju, "Bežný · Renju · 3 min"},
    {"O_swap2_renju", false, true, TPravidlo::Renju, "Bežný · Renju · 3 min"},
    {"X_swap2_standard", true, true, TPravidlo::Standard, "Bežný · Presne päť · 3 min"},
    {"O_swap2_volne", false, true, TPravidlo::Volne, "Bežný · 3 min"},
};
INSTANTIATE_TEST_SUITE_P(Kombinacie, StolPodPravidlom, testing::ValuesIn(STOLY),
                         [](const testing::TestParamInfo<TStolPodPravidlom>& i) { return std::string(i.param.Nazov); });

class LakadloTest : public StolTest, public testing::WithParamInterface<const char*> {
  protected:
    void TearDown() override {
        StolTest::TearDown();
        Doplnky = TDoplnky{};
    }
};

// A renju game goes on against each level with the person as O and the computer, X, to move where
// its strongest move, a double three, is forbidden: it plays another cell, the person sees no marks
// on the computer's turn, and the analysis never suggests the forbidden cell.
TEST_P(LakadloTest, TheComputerAsXNeverPlaysAForbiddenCellAndTheAnalysisNeverSuggestsOne) {
    Doplnky.Pravidlo = TPravidlo::Renju;
    ZacniHru(2, TVelkost::Mala, false);
    for (const POINT& b : {POINT{3, 4}, POINT{19, 0}, POINT{4, 4}, POINT{19, 15}, POINT{5, 2}, POINT{0, 15},
                           POINT{5, 3}, POINT{10, 15}})
        KlikNaPolicko(b.X, b.Y);
    ASSERT_EQ(Oznacene(), (std::vector<POINT>{POINT{5, 4}})) << "X, a player, is to move";
    // The analysis for X under renju: a move and a line X may play.
    Klaves(Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([] { return analyza::Vysledok().has_value(); }, DLHO_MS));
    const auto rozbor = analyza::Vysledok();
    ASSERT_TRUE(rozbor->second.Tah.has_value());
    EXPECT_NE(*rozbor->second.Tah, (POINT{5, 4})) << "the double three freestyle would play";
    EXPECT_FALSE(Hra->JeZakazany(rozbor->second.Tah->X, rozbor->second.Tah->Y));
    Klaves(Qt::Key_A);

    const std::string subor = (priecinok.path() + "/lakadlo.psq").toStdString();
    dialogy.Vyber(subor);
    Klaves(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageSkoncitHru);
    Doplnky.Pravidlo = TPravidlo::Volne;
    Doplnky.HramZaX = false;
    Doplnky.Super = GetParam();
    dialogy.Vyber(subor);
    Klaves(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    PravyKlikNaPolicko(0, 0);
    VyberZPonuky("Hrať odtiaľto proti počítaču");
    ASSERT_FALSE(prehravanie::Aktivne());
    ASSERT_EQ(Hra->Pravidlo, TPravidlo::Renju);
    EXPECT_FALSE(MojSymbol);
    ASSERT_TRUE(CakajNaTahy(9));
    EXPECT_NE((POINT{Hra->Tahy[8].X, Hra->Tahy[8].Y}), (POINT{5, 4}));
    EXPECT_TRUE(Oznacene().empty()) << "O, the person, is to move";
    // The person leaves the cell open; the computer still keeps off it.
    for (int x = 0; x < 6 && Hra->HraSa; ++x) {
        const size_t tahov = Hra->Tahy.size();
        KlikNaPolicko(x, 15);
        hlasky.Odpovedz(true);
        if (Hra->Tahy.size() > tahov) { ASSERT_TRUE(CakajNaTahy(tahov + 2)); }
        EXPECT_TRUE(Oznacene().empty());
    }
    EXPECT_EQ(Vypis(ZakazaneTahyX()), "");
}

INSTANTIATE_TEST_SUITE_P(Urovne, LakadloTest, testing::Values("zaciatocnik", "bezny", "majster"),
                         [](const auto& i) { return std::string(i.param); });

// In a replay nobody plays: the cells renju forbids X are marked whenever X is to move in the
// position shown, also when the game behind it is played against the computer with the person as O
// (as in a replay opened from a file); the live game still marks nothing on the person's turn as O.
TEST_F(StolTest, AReplayOfAGameAsOMarksTheCellsForbiddenToX) {
    Doplnky.Pravidlo = TPravidlo::Renju;
    ZacniHru(2, TVelkost::Mala, false);
    for (const POINT& b : {POINT{3, 4}, POINT{19, 0}, POINT{4, 4}, POINT{19, 15}, POINT{5, 2}, POINT{0, 15},
                           POINT{5, 3}, POINT{10, 15}})
        KlikNaPolicko(b.X, b.Y);
    const std::string subor = (priecinok.path() + "/za_o.psq").toStdString();
    dialogy.Vyber(subor);
    Klaves(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageSkoncitHru);
    Doplnky.HramZaX = false;
    Doplnky.Super = "bezny";
    dialogy.Vyber(subor);
    Klaves(Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    PravyKlikNaPolicko(0, 0);
    VyberZPonuky("Hrať odtiaľto proti počítaču");
    ASSERT_FALSE(prehravanie::Aktivne());
    ASSERT_EQ(TypHry, 1);
    ASSERT_FALSE(MojSymbol);
    ASSERT_TRUE(CakajNaTahy(9));
    ASSERT_EQ(Hra->Tahy.size(), 9u);
    EXPECT_TRUE(Oznacene().empty()) << "the person, O, is to move";

    Zvol("Partia", "Prehrať partiu");
    ASSERT_TRUE(prehravanie::Aktivne());
    ASSERT_EQ(prehravanie::Krok(), 9u);
    EXPECT_TRUE(Oznacene().empty()) << "O is to move in the position shown";
    Klaves(Qt::Key_Left);
    ASSERT_EQ(prehravanie::Krok(), 8u);
    EXPECT_EQ(Oznacene(), (std::vector<POINT>{POINT{5, 4}})) << "X is to move in the position shown";
    Klaves(Qt::Key_Left);
    EXPECT_TRUE(Oznacene().empty()) << "O is to move again";
    Klaves(Qt::Key_Escape);
    ASSERT_FALSE(prehravanie::Aktivne());
    EXPECT_TRUE(Oznacene().empty()) << "back in the game the person, O, is to move";
}

// Two players with swap2 on a clock: the clocks stand while the opening's stones are placed and the
// side chosen; from there the side to move's runs from its whole time, and a take-back gives back
// no time spent and never reaches into the opening.
TEST_F(StolTest, ClocksStandThroughTheSwap2OpeningAndATakeBackStopsAtIt) {
    Doplnky.Swap2 = true;
    Zvol("Hodiny", "3 min + 2 s");
    ZacniHru(2, TVelkost::Mala, true);
    EXPECT_EQ(Riadok(), swap2::TRI_DVAJA);
    for (const POINT& b : {POINT{9, 8}, POINT{10, 8}, POINT{8, 9}}) {
        Uplynie(seconds(30));
        KlikNaPolicko(b.X, b.Y);
    }
    Uplynie(seconds(30));
    EXPECT_EQ(Text(ZNACKA_HODINY), "3:00.0");
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "3:00.0");
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Hra->Tahy.size(), 3u) << "no take-back during the opening";
    Klaves(Qt::Key_O);
    ASSERT_EQ(Hra->Otvorenie, 3u);
    EXPECT_FALSE(Hra->NaTahu);
    Uplynie(seconds(10));
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "2:50.0") << "O, to move, runs from its whole time";
    EXPECT_EQ(Text(ZNACKA_HODINY), "3:00.0");
    KlikNaPolicko(1, 1);
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "2:52.0");
    Uplynie(seconds(1));
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Hra->Tahy.size(), 3u);
    EXPECT_EQ(Text(ZNACKA_HODINY + 1), "2:50.0") << "the seconds the move earned go with it";
    EXPECT_EQ(Text(ZNACKA_HODINY), "2:59.0") << "X's second of thought stays spent";
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Hra->Tahy.size(), 3u) << "never into the opening";
    Doplnky = TDoplnky{};
}

} // namespace

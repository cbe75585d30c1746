// Games kept in files, replayed, continued, copied and pasted, and the board's overlays, driven through
// the real main window with its keys and its context menu, the file dialogs and the clipboard scripted.
// A replayed board is compared pixel for pixel with the board as it was played, at every move.

#include "OknaFixture.h"
#include "Vstup.h"
#include "ai/AIUnit.h"
#include "base/Konstanty.h"
#include "base/Subory.h"
#include "render/TPlocha.h"
#include "settings/Doplnky.h"
#include "ui/Ovladanie.h"
#include "ui/PomocHracovi.h"
#include "ui/Prehravanie.h"
#include "ui/QtHlasky.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <fstream>
#include <sys/stat.h>

using namespace ovladanie_test;

namespace {

using Hodiny = animacia::Hodiny;

std::string Citaj(const std::string& cesta) {
    std::string obsah;
    EXPECT_EQ(PrecitajSubor(cesta, obsah, 1 << 22), TCitanie::Precitany) << cesta;
    return obsah;
}

void Zapis(const std::string& cesta, const std::string& obsah) {
    std::ofstream(cesta, std::ios::binary) << obsah;
}

// The windows with the animation's clock moving only when it is slept on, so that an animated game
// costs no time, and the file dialogs and the clipboard scripted.
class PartieTest : public OknaTest {
  protected:
    void SetUp() override {
        povodneTeraz = animacia::Teraz;
        povodneSpiDo = animacia::SpiDo;
        animacia::Teraz = [this] { return teraz; };
        animacia::SpiDo = [this](Hodiny::time_point kedy) { teraz = kedy; };
        OknaTest::SetUp();
        ASSERT_TRUE(AktivujOkno());
    }
    void TearDown() override {
        OknaTest::TearDown();
        // The extras are the program's globals: the next test starts from their defaults.
        Doplnky = TDoplnky{};
        animacia::Teraz = povodneTeraz;
        animacia::SpiDo = povodneSpiDo;
    }

    std::string Cesta(const char* meno) const { return (priecinok.path() + "/" + meno).toStdString(); }
    // The picture the board shows: the replayed one, or the game's.
    static QImage Obraz() { return MainForm->ImagePlocha->Zobrazene().Obraz.copy(); }
    static QImage ObrazHry() { return MainForm->ImagePlocha->Platno.Obraz.copy(); }

    void Zacni(uint8_t typ, TVelkost velkost, bool novaPlocha) {
        ZacniHru(typ, velkost, novaPlocha);
        ASSERT_TRUE(Hra->HraSa);
        ASSERT_TRUE(AktivujOkno());
        // Drawn as a player sees it: animated, with the wobble.
        Hra->NastavAnimacie(true);
        Hra->NastavKrivost(true);
        // The game's picture after every move, as the board's moves change.
        obrazy = {ObrazHry()};
        auto predosly = Hra->PoZmeneTahov;
        Hra->PoZmeneTahov = [this, predosly] {
            if (predosly) predosly();
            obrazy.resize(Hra->Tahy.size() + 1);
            obrazy.back() = ObrazHry();
        };
    }

    void Uloz(const std::string& cesta) {
        dialogy.Vyber(cesta);
        Klaves(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(dialogy.NezodpovedaneDialogy(), 0u) << "the shortcut opened the dialog";
    }
    void Otvor(const std::string& cesta) {
        dialogy.Vyber(cesta);
        Klaves(Qt::Key_O, Qt::ControlModifier);
        EXPECT_EQ(dialogy.NezodpovedaneDialogy(), 0u) << "the shortcut opened the dialog";
    }

    // From the last move shown back to the first with the keys, and forward again: the picture after
    // every move is the one the game had after it.
    void OverKrokovanie(const char* kde) {
        ASSERT_TRUE(prehravanie::Aktivne()) << kde;
        const size_t n = obrazy.size() - 1;
        ASSERT_EQ(prehravanie::Pocet(), n) << kde;
        ASSERT_EQ(prehravanie::Krok(), n) << kde;
        EXPECT_TRUE(Obraz() == obrazy[n]) << kde << ": the last move";
        for (size_t k = n; k-- > 0;) {
            Klaves(k % 2 ? Qt::Key_Left : Qt::Key_PageUp);
            ASSERT_EQ(prehravanie::Krok(), k) << kde;
            EXPECT_TRUE(Obraz() == obrazy[k]) << kde << ": back to move " << k;
        }
        for (size_t k = 1; k <= n; ++k) {
            Klaves(k % 2 ? Qt::Key_Right : Qt::Key_PageDown);
            EXPECT_TRUE(Obraz() == obrazy[k]) << kde << ": forward to move " << k;
        }
        Klaves(Qt::Key_Home);
        EXPECT_TRUE(Obraz() == obrazy[0]) << kde << ": the empty board";
        Klaves(Qt::Key_End);
        EXPECT_TRUE(Obraz() == obrazy[n]) << kde << ": the end again";
    }

    std::vector<QImage> obrazy;
    Hodiny::time_point teraz{};
    std::function<Hodiny::time_point()> povodneTeraz;
    std::function<void(Hodiny::time_point)> povodneSpiDo;
};

// --- replay, pixel for pixel ---------------------------------------------------------------------

struct TPripad {
    uint8_t Typ;
    TVelkost Velkost;
    bool NovaPlocha;
};

class PrehravanieTest : public PartieTest, public ::testing::WithParamInterface<TPripad> {
  protected:
    // Two players: X makes a vertical five with its fifth stone, O one beside it on the same board
    // after that. Against the computer: the person's clicks around the middle until the board ends.
    void Zahraj() {
        const POINT s{Hra->PocetStlpcov() / 2, Hra->PocetRiadkov() / 2 - 2};
        if (GetParam().Typ == 2) {
            const POINT tahy[] = {{s.X, s.Y},         {s.X + 2, s.Y},     {s.X, s.Y + 1},
                                  {s.X + 2, s.Y + 1}, {s.X, s.Y + 2},     {s.X + 2, s.Y + 2},
                                  {s.X, s.Y + 3},     {s.X + 2, s.Y + 3}, {s.X, s.Y + 4},
                                  {s.X + 2, s.Y + 4}, {s.X - 1, s.Y + 2}, {s.X + 1, s.Y + 2},
                                  {s.X - 1, s.Y + 3}, {s.X - 3, s.Y - 3}};
            for (const POINT& t : tahy) {
                if (!Hra->HraSa) break;
                KlikNaPolicko(t.X, t.Y);
            }
            EXPECT_EQ(Hra->PoslednaPatka, GetParam().NovaPlocha ? 9u : 10u) << "the fives were made";
        } else {
            const POINT posuny[] = {{0, 0}, {1, 1},  {-1, 1}, {2, 0},  {0, 2},  {-2, -1}, {1, -2},
                                    {3, 3}, {-3, 2}, {2, 3},  {-1, 4}, {4, -1}, {0, -3},  {-4, 0}};
            for (const POINT& p : posuny) {
                if (!Hra->HraSa) break;
                if (!Hra->Mriezka[s.X + p.X][s.Y + p.Y]) KlikNaPolicko(s.X + p.X, s.Y + p.Y);
            }
        }
        ASSERT_GE(Hra->Tahy.size(), 9u);
        ASSERT_EQ(obrazy.size(), Hra->Tahy.size() + 1);
    }
};

TEST_P(PrehravanieTest, AGamePlayedIsReplayedAsItWasDrawnAlsoAfterSavingAndOpening) {
    Zacni(GetParam().Typ, GetParam().Velkost, GetParam().NovaPlocha);
    Zahraj();
    const QImage hra = ObrazHry();
    const QSize velkost = MainForm->size();

    // The game in progress, replayed from the board's menu.
    PravyKlikNaPolicko(0, 0);
    VyberZPodponuky("Partia", "Prehrať partiu");
    OverKrokovanie("replayed in place");
    Klaves(Qt::Key_Escape);
    ASSERT_FALSE(prehravanie::Aktivne());
    EXPECT_TRUE(ObrazHry() == hra) << "the game's picture untouched";
    EXPECT_EQ(MainForm->size(), velkost);

    // Saved, and opened again over the game.
    const std::string subor = Cesta("partia.psq");
    Uloz(subor);
    Otvor(subor);
    OverKrokovanie("opened");
    Klaves(Qt::Key_Escape);

    // Opened by a fresh program, as after a restart.
    ZrusOkna();
    VytvorOkna();
    MainForm->show();
    ASSERT_TRUE(AktivujOkno());
    Otvor(subor);
    OverKrokovanie("opened after a restart");
    EXPECT_EQ(MainForm->size(), velkost) << "the window takes the game's board";
    Klaves(Qt::Key_Escape);
    EXPECT_EQ(MainForm->size(), QSize(720, 552)) << "and the menu's board again";
}

std::string NazovPripadu(const testing::TestParamInfo<TPripad>& info) {
    static const char* const VELKOSTI[] = {"mala", "stredna", "velka"};
    return std::string(info.param.Typ == 1 ? "pocitac_" : "dvaja_") +
           VELKOSTI[static_cast<int>(info.param.Velkost)] + (info.param.NovaPlocha ? "_nova" : "_ista");
}

INSTANTIATE_TEST_SUITE_P(
    Partie, PrehravanieTest,
    ::testing::Values(TPripad{2, TVelkost::Mala, true}, TPripad{2, TVelkost::Mala, false},
                      TPripad{2, TVelkost::Velka, false}, TPripad{1, TVelkost::Mala, true},
                      TPripad{1, TVelkost::Stredna, false}, TPripad{1, TVelkost::Velka, true}),
    NazovPripadu);

// --- going on from a replayed move ---------------------------------------------------------------

// The computer's copy and scores, compared cell by cell.
void OverPocitac(const TTrelunAI& ai, const TTrelunAI& vzor, const char* kde) {
    for (int32_t x = 0; x < vzor.VelX(); ++x)
        for (int32_t y = 0; y < vzor.VelY(); ++y) {
            ASSERT_EQ(ai.Policko(x, y), vzor.Policko(x, y)) << kde << " " << x << ":" << y;
            ASSERT_EQ(ai.Ohodnotenie[x][y], vzor.Ohodnotenie[x][y]) << kde << " " << x << ":" << y;
        }
}

TEST_F(PartieTest, PlayGoesOnAgainstTheComputerAsIfTheMovesHadBeenPlayed) {
    Zacni(1, TVelkost::Mala, false);
    // The person's moves, on cells the computer has left free.
    std::vector<POINT> ludske;
    for (const POINT& b : {POINT{10, 8}, POINT{11, 9}, POINT{9, 9}, POINT{12, 6}, POINT{8, 10}, POINT{13, 11},
                           POINT{7, 7}, POINT{14, 5}, POINT{6, 12}, POINT{15, 3}}) {
        if (ludske.size() == 5) break;
        if (Hra->Mriezka[b.X][b.Y]) continue;
        KlikNaPolicko(b.X, b.Y);
        ludske.push_back(b);
    }
    ASSERT_EQ(Hra->Tahy.size(), 10u);
    ASSERT_EQ(Hra->PoslednaPatka, 0u) << "no five: every exchange can be taken back";
    const std::vector<THra::TTah> povodne = Hra->Tahy;
    const std::vector<QImage> povodneObrazy = obrazy;
    // What the computer was after k exchanges of that game.
    auto vzor = [&](size_t k) {
        auto ai = std::make_unique<TTrelunAI>(false, 20, 16, nullptr);
        for (size_t i = 0; i < k; ++i) ai->UrobTah(ludske[i].X, ludske[i].Y);
        return ai;
    };
    const std::string subor = Cesta("proti_pocitacu.psq");
    Uloz(subor);

    // From move 6, the person to move: the game as it stood, the computer as it was.
    Otvor(subor);
    prehravanie::Na(6);
    PravyKlikNaPolicko(0, 0);
    hlasky.Odpovedz(true);
    VyberZPonuky("Hrať odtiaľto proti počítaču");
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Naozaj sa chcete ukončiť rozohratú hru?");
    ASSERT_FALSE(prehravanie::Aktivne());
    ASSERT_EQ(TypHry, 1);
    ASSERT_EQ(Hra->Tahy.size(), 6u);
    EXPECT_TRUE(ObrazHry() == povodneObrazy[6]) << "every move drawn as it was";
    ASSERT_NE(AI, nullptr);
    OverPocitac(*AI, *vzor(3), "after going on");
    // The next move draws the answer the computer gave then; two take-backs go back exchange by exchange.
    KlikNaPolicko(ludske[3].X, ludske[3].Y);
    ASSERT_EQ(Hra->Tahy.size(), 8u);
    EXPECT_EQ((POINT{Hra->Tahy[7].X, Hra->Tahy[7].Y}), (POINT{povodne[7].X, povodne[7].Y}));
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(ObrazHry() == povodneObrazy[6]);
    OverPocitac(*AI, *vzor(3), "one exchange taken back");
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(Hra->Tahy.size(), 4u);
    EXPECT_TRUE(ObrazHry() == povodneObrazy[4]);
    OverPocitac(*AI, *vzor(2), "a replayed exchange taken back");

    // From move 5, the computer to move: it answers at once, as it did.
    Otvor(subor);
    prehravanie::Na(5);
    PravyKlikNaPolicko(0, 0);
    hlasky.Odpovedz(true);
    VyberZPonuky("Hrať odtiaľto proti počítaču");
    ASSERT_EQ(Hra->Tahy.size(), 6u);
    EXPECT_EQ((POINT{Hra->Tahy[5].X, Hra->Tahy[5].Y}), (POINT{povodne[5].X, povodne[5].Y}));
    OverPocitac(*AI, *vzor(3), "after the answer");
    EXPECT_EQ(hlasky.NezodpovedaneOtazky(), 0u);
}

TEST_F(PartieTest, PlayGoesOnWithTwoPlayersWithTheBoardsPointsAndTurn) {
    // A file from elsewhere: X's five, then two moves more on the same board.
    const std::string subor = Cesta("cudzia.psq");
    Zapis(subor,
          "Piskvorky 20x16, 11:11, 0\r\n5,5,0\r\n1,1,0\r\n5,6,0\r\n2,1,0\r\n5,7,0\r\n3,1,0\r\n5,8,0\r\n"
          "4,1,0\r\n5,9,0\r\n10,10,0\r\n11,11,0\r\n");
    Otvor(subor);
    ASSERT_TRUE(prehravanie::Aktivne());
    EXPECT_EQ(prehravanie::Pocet(), 11u);
    PravyKlikNaPolicko(0, 0);
    VyberZPonuky("Hrať odtiaľto vo dvojici");
    EXPECT_TRUE(hlasky.Texty().empty()) << "no game was on: nothing to ask";
    ASSERT_EQ(TypHry, 2);
    EXPECT_EQ(Hra->Tahy.size(), 11u);
    EXPECT_FALSE(Hra->ModHry) << "play went on after the five: the same board";
    EXPECT_EQ(Body[true], 1);
    EXPECT_EQ(Body[false], 0);
    EXPECT_EQ(MainForm->LabelTah->text().toStdString(), "Na ťahu je O");
    EXPECT_EQ(Hra->Mriezka[4][6], THra::ZABLOKOVANE) << "the five is blocked";
    KlikNaPolicko(12, 12);
    EXPECT_EQ(Hra->Tahy.size(), 12u);
    EXPECT_EQ(MainForm->LabelTah->text().toStdString(), "Na ťahu je X");
}

TEST_F(PartieTest, AFileWhoseLinesEndInCRAloneOpensAsItsGame) {
    const std::string subor = Cesta("mac.psq");
    Zapis(subor, "Piskvorky 30x23, 11:11, 0\r5,5,0\r6,6,0\r5,6,0\rAnna\rBoris\r0\r");
    Otvor(subor);
    EXPECT_TRUE(hlasky.Texty().empty());
    ASSERT_TRUE(prehravanie::Aktivne());
    EXPECT_EQ(prehravanie::Pocet(), 3u);
    EXPECT_EQ(prehravanie::Zaznam().Hraci, (std::array<std::string, 2>{"Anna", "Boris"}));
    EXPECT_EQ(prehravanie::Zobrazena()->PocetStlpcov(), 30);
}

// --- the overlays --------------------------------------------------------------------------------

TEST_F(PartieTest, NumbersAndTheLastMoveMarkLieOverThePictureAndAreRemembered) {
    Zacni(2, TVelkost::Mala, false);
    for (const POINT& b : {POINT{5, 5}, POINT{6, 6}, POINT{5, 6}, POINT{7, 7}}) KlikNaPolicko(b.X, b.Y);
    TImage& plocha = *MainForm->ImagePlocha;
    const QImage pred = ObrazHry();
    // The last move's mark is on in a new installation; the numbers are switched on.
    EXPECT_TRUE(Doplnky.PoslednyTah);
    Klaves(Qt::Key_N);
    EXPECT_TRUE(Doplnky.CislaTahov && Doplnky.PoslednyTah);
    EXPECT_TRUE(ObrazHry() == pred) << "the picture is never drawn on";
    for (int i = 0; i < 4; ++i) {
        const auto cislo = plocha.Znacka(ZNACKA_CISLO + i);
        ASSERT_TRUE(cislo.has_value());
        EXPECT_EQ(cislo->Text, QString::number(i + 1));
        EXPECT_EQ(cislo->Oblast.topLeft(), QPoint(Hra->Tahy[i].X * 24, Hra->Tahy[i].Y * 24));
    }
    auto poslednyNa = [&](POINT b) {
        const auto z = plocha.Znacka(ZNACKA_POSLEDNY_TAH);
        return z && QRect(b.X * 24, b.Y * 24, 24, 24).contains(z->Oblast);
    };
    EXPECT_TRUE(poslednyNa({7, 7}));
    const std::string doplnky = Citaj(Cesta("doplnky.cfg"));
    EXPECT_NE(doplnky.find("cisla_tahov = 1"), std::string::npos) << doplnky;
    EXPECT_NE(doplnky.find("posledny_tah = 1"), std::string::npos) << doplnky;

    // A take-back: its number goes, the mark goes back, the picture is as before the move.
    KlikNaPolicko(9, 9);
    EXPECT_TRUE(plocha.Znacka(ZNACKA_CISLO + 4).has_value());
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(plocha.Znacka(ZNACKA_CISLO + 4).has_value());
    EXPECT_TRUE(poslednyNa({7, 7}));
    EXPECT_TRUE(ObrazHry() == pred);
    // A hint shows over them and goes with the next move as it always does.
    Klaves(Qt::Key_H);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plocha.Znacka(ZNACKA_RADA).has_value(); }, 30000));
    // A five and its strike-through, then the overlays off: nothing on the picture came from them.
    for (const POINT& b : {POINT{5, 7}, POINT{9, 1}, POINT{5, 8}, POINT{10, 1}, POINT{5, 9}})
        KlikNaPolicko(b.X, b.Y);
    EXPECT_FALSE(plocha.Znacka(ZNACKA_RADA).has_value());
    EXPECT_EQ(Hra->PoslednaPatka, 9u);
    const QImage sPatkou = ObrazHry();
    Klaves(Qt::Key_N);
    Klaves(Qt::Key_L);
    EXPECT_FALSE(plocha.Znacka(ZNACKA_CISLO).has_value());
    EXPECT_FALSE(plocha.Znacka(ZNACKA_POSLEDNY_TAH).has_value());
    EXPECT_TRUE(ObrazHry() == sPatkou);
    Klaves(Qt::Key_N);

    // Remembered by the next run, and shown on a replayed board too.
    ZrusOkna();
    Doplnky = TDoplnky{};
    VytvorOkna();
    MainForm->show();
    ASSERT_TRUE(AktivujOkno());
    EXPECT_TRUE(Doplnky.CislaTahov);
    EXPECT_FALSE(Doplnky.PoslednyTah);
    dialogy.Schranka = "h8i9";
    Klaves(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    EXPECT_EQ(MainForm->ImagePlocha->Znacka(ZNACKA_CISLO + 1)->Text, "2");
    Klaves(Qt::Key_Left);
    EXPECT_FALSE(MainForm->ImagePlocha->Znacka(ZNACKA_CISLO + 1).has_value());
    Klaves(Qt::Key_Escape);
    EXPECT_FALSE(MainForm->ImagePlocha->Znacka(ZNACKA_CISLO).has_value()) << "the menu's board is empty";
    Doplnky = TDoplnky{};
}

// --- what bad input gets -------------------------------------------------------------------------

struct TZlySubor {
    const char* Nazov;
    std::function<void(const std::string& cesta)> Priprav;
    std::string Hlaska;
};

class ZlySuborTest : public PartieTest, public ::testing::WithParamInterface<TZlySubor> {};

TEST_P(ZlySuborTest, GetsAClearMessageAndNothingChanges) {
    Zacni(2, TVelkost::Stredna, true);
    for (const POINT& b : {POINT{5, 5}, POINT{6, 6}, POINT{7, 7}}) KlikNaPolicko(b.X, b.Y);
    const QImage pred = Obraz();
    const QSize velkost = MainForm->size();
    const std::string cesta = Cesta("zly.psq");
    GetParam().Priprav(cesta);
    Otvor(cesta);
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{GetParam().Hlaska});
    EXPECT_EQ(hlasky.Zaznamy.back().Druh, hlasky::Druh::Chyba);
    EXPECT_FALSE(prehravanie::Aktivne());
    EXPECT_TRUE(Obraz() == pred);
    EXPECT_EQ(MainForm->size(), velkost);
    EXPECT_EQ(Hra->Tahy.size(), 3u);
    EXPECT_EQ(TypHry, 2);
    // The game goes on.
    KlikNaPolicko(8, 8);
    EXPECT_EQ(Hra->Tahy.size(), 4u);
}

auto Text(std::string obsah) {
    return [obsah](const std::string& cesta) { Zapis(cesta, obsah); };
}

const std::string HLAVICKA = "Piskvorky 20x16, 11:11, 0\r\n";
const std::string NEOTVORENA = "Partiu sa nepodarilo otvoriť: ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Partie, ZlySuborTest, ::testing::Values(
    TZlySubor{"neexistuje", [](const std::string&) {}, NEOTVORENA + "súbor neexistuje."},
    TZlySubor{"priecinok", [](const std::string& c) { ASSERT_EQ(mkdir(c.c_str(), 0700), 0); },
              NEOTVORENA + "to nie je obyčajný súbor."},
    TZlySubor{"rura", [](const std::string& c) { ASSERT_EQ(mkfifo(c.c_str(), 0600), 0); },
              NEOTVORENA + "to nie je obyčajný súbor."},
    TZlySubor{"velky", [](const std::string& c) {
                  std::string s = HLAVICKA;
                  while (s.size() <= (1u << 20)) s += "1,1,0\r\n";
                  Zapis(c, s);
              }, NEOTVORENA + "súbor je príliš veľký, partia má nanajvýš 1 MB."},
    TZlySubor{"binarny", Text(std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16)),
              NEOTVORENA + "súbor nie je partia vo formáte psq."},
    TZlySubor{"prazdny", Text(""), NEOTVORENA + "súbor nie je partia vo formáte psq."},
    TZlySubor{"smeti_v_hlavicke", Text("Piskvorky 20x16, 11:11, 0 a ešte niečo\r5,5,0\r"),
              NEOTVORENA + "súbor nie je partia vo formáte psq."},
    TZlySubor{"velkost", Text("Piskvorky 15x15, 11:11, 0\r\n8,8,0\r\n"),
              NEOTVORENA + "partia sa hrala na ploche 15 × 15, hrať sa dá len na plochách 20 × 16, 30 × 23 a 40 × 28."},
    TZlySubor{"dlhy_riadok", Text(HLAVICKA + "5,5,0\r\n" + std::string(5000, 'a') + "\r\n"),
              NEOTVORENA + "riadok 3 je príliš dlhý."},
    TZlySubor{"mimo", Text(HLAVICKA + "5,5,0\r\n21,1,0\r\n"), NEOTVORENA + "ťah 2 na riadku 3 leží mimo plochy."},
    TZlySubor{"obsadene", Text(HLAVICKA + "5,5,0\r\n6,6,0\r\n5,5,0\r\n"),
              NEOTVORENA + "ťah 3 na riadku 4 je na obsadenom políčku."},
    TZlySubor{"useknuty", Text(HLAVICKA + "5,5,0\r\n6,6,0\r\n7,"), NEOTVORENA + "riadok 4 nie je ťah v tvare stĺpec,riadok,čas."},
    TZlySubor{"po_patke", Text(HLAVICKA + "1,1,0\r\n2,2,0\r\n1,2,0\r\n3,3,0\r\n1,3,0\r\n4,4,0\r\n1,4,0\r\n6,6,0\r\n"
                               "1,5,0\r\n9,9,0\r\nA\r\nB\r\n1\r\ntrelun partia zacina=x plocha=nova\r\n"),
              NEOTVORENA + "ťah 10 nasleduje po pätici, ktorá plochu ukončila."}),
    [](const auto& info) { return std::string(info.param.Nazov); });
// clang-format on

TEST_F(PartieTest, SavingNeverReplacesAFileWithoutAskingAndSaysWhenItFails) {
    Zacni(2, TVelkost::Mala, true);
    // Nothing to save on an empty board: the entry is off and its key does nothing.
    Klaves(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(dialogy.Dialogy.empty());
    KlikNaPolicko(3, 3);

    const std::string subor = Cesta("moja.psq");
    Zapis(subor, "niečo iné");
    hlasky.Odpovedz(false);
    Uloz(subor);
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{"Súbor „moja.psq“ už existuje. Chcete ho nahradiť?"});
    EXPECT_EQ(Citaj(subor), "niečo iné");
    hlasky.Odpovedz(true);
    Uloz(subor);
    EXPECT_EQ(Citaj(subor).substr(0, 31), "Piskvorky 20x16, 11:11, 0\r\n4,4,");
    ASSERT_EQ(dialogy.Dialogy.size(), 2u);
    EXPECT_EQ(dialogy.Dialogy[0].Druh, dialogy::Druh::Ulozit);
    EXPECT_EQ(dialogy.Dialogy[1].Navrh, (priecinok.path() + "/partia.psq").toStdString())
        << "the next dialog starts where the last file was";

    // Cancelled: nothing written, nothing said.
    dialogy.Vyber(std::nullopt);
    Klaves(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(hlasky.Zaznamy.size(), 2u);
    Uloz(Cesta("nie_je/partia.psq"));
    EXPECT_EQ(hlasky.Texty().back(), "Partiu sa nepodarilo uložiť do súboru „partia.psq“.");
    EXPECT_FALSE(Existuje(Cesta("nie_je")));
}

// --- copying and pasting positions ---------------------------------------------------------------

TEST_F(PartieTest, APositionIsCopiedAndPastedAsTheCommonNotation) {
    Zacni(2, TVelkost::Velka, false);
    for (const POINT& b : {POINT{7, 7}, POINT{8, 8}, POINT{9, 9}, POINT{39, 27}, POINT{26, 0}})
        KlikNaPolicko(b.X, b.Y);
    Klaves(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(dialogy.Schranka, "h8i9j10an28aa1");

    // Pasted on the board shown, it is replayed at its last move; the game waits behind it.
    const QImage hra = ObrazHry();
    dialogy.Schranka = "T16 a1,b2";
    Klaves(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    const THra& p = *prehravanie::Zobrazena();
    EXPECT_EQ(p.PocetStlpcov(), 40);
    ASSERT_EQ(p.Tahy.size(), 3u);
    EXPECT_EQ((POINT{p.Tahy[0].X, p.Tahy[0].Y}), (POINT{19, 15}));
    EXPECT_TRUE(p.Tahy[0].Strana) << "X moves first";
    // Copied from the replay: the moves shown.
    Klaves(Qt::Key_Left);
    Klaves(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(dialogy.Schranka, "t16a1");
    Klaves(Qt::Key_Escape);
    EXPECT_TRUE(ObrazHry() == hra);
    EXPECT_TRUE(hlasky.Texty().empty());
}

struct TZlaPozicia {
    const char* Nazov;
    std::optional<std::string> Schranka;
    std::string Hlaska;
};

class ZlaPoziciaTest : public PartieTest, public ::testing::WithParamInterface<TZlaPozicia> {};

TEST_P(ZlaPoziciaTest, GetsAClearMessageAndNothingChanges) {
    Zacni(2, TVelkost::Mala, false);
    KlikNaPolicko(7, 7);
    const QImage pred = Obraz();
    dialogy.Schranka = GetParam().Schranka;
    Klaves(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{GetParam().Hlaska});
    EXPECT_FALSE(prehravanie::Aktivne());
    EXPECT_TRUE(Obraz() == pred);
    EXPECT_EQ(Hra->Tahy.size(), 1u);
}

const std::string NEVLOZENA = "Pozíciu sa nepodarilo vložiť: ";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Partie, ZlaPoziciaTest, ::testing::Values(
    TZlaPozicia{"ziadny_text", std::nullopt, NEVLOZENA + "schránka neobsahuje žiadny text."},
    TZlaPozicia{"len_medzery", " \n", NEVLOZENA + "text neobsahuje žiadny ťah."},
    TZlaPozicia{"dlha", std::string(9000, 'h'), NEVLOZENA + "text je príliš dlhý na pozíciu."},
    TZlaPozicia{"veta", "Ahoj, ako sa máš?", NEVLOZENA + "ťah 1 „Ahoj“ nie je v tvare písmeno stĺpca a číslo riadku, napríklad h8."},
    TZlaPozicia{"mimo_plochy", "h8u1", NEVLOZENA + "ťah 2 „u1“ leží mimo plochy 20 × 16."},
    TZlaPozicia{"obsadene", "h8i9h8", NEVLOZENA + "ťah 3 „h8“ je na obsadenom políčku."}),
    [](const auto& info) { return std::string(info.param.Nazov); });
// clang-format on

// --- what the player sees while a message is open ------------------------------------------------

// A paste, an open or a save that ends in a message: while the message is open, with the event loop
// running behind it as a modal box runs it, the window shows exactly what it showed before, and so
// it does after. The board is the large one with a background picture, the game's or a replay's.
class SpravaTest;
struct TSprava {
    const char* Nazov;
    bool Prehravanie; // a replay is shown when it starts
    std::function<void(SpravaTest&, const std::string& cesta)> Urob;
};

// With the scripted responder, and with the real box, whose own loop runs behind it and which takes
// the activation from the window.
class SpravaTest : public PartieTest, public ::testing::WithParamInterface<std::tuple<TSprava, bool>> {
  public:
    using PartieTest::Otvor;
    using PartieTest::Uloz;
    void Vloz(std::optional<std::string> text) {
        dialogy.Schranka = std::move(text);
        Klaves(Qt::Key_V, Qt::ControlModifier);
    }
    void Odpovedz(bool ano) { hlasky.Odpovedz(ano); }
};

// What the player sees of the window, painted as the screen would be.
QImage Videne() {
    return MainForm->grab().toImage();
}

TEST_P(SpravaTest, ChangesNothingThePlayerSeesWhileItIsOpen) {
    const auto& [sprava, skutocna] = GetParam();
    Zacni(2, TVelkost::Velka, false);
    ASSERT_NE(Hra->VratPozadie(), 0) << "a background picture";
    for (const POINT& b : {POINT{5, 5}, POINT{6, 6}, POINT{7, 5}, POINT{39, 27}}) KlikNaPolicko(b.X, b.Y);
    // The keys are in use: the board's cursor is shown before the shortcut, which would show it too.
    // The numbers and the last move's mark (on by default) lie over the board.
    Klaves(Qt::Key_Right);
    Klaves(Qt::Key_Left);
    Klaves(Qt::Key_N);
    ASSERT_TRUE(Doplnky.CislaTahov && Doplnky.PoslednyTah);
    if (sprava.Prehravanie) {
        Vloz("a1b2c3");
        ASSERT_TRUE(prehravanie::Aktivne());
        ASSERT_EQ(prehravanie::Zobrazena()->PocetStlpcov(), 40);
    }
    QCoreApplication::processEvents();
    const QImage pred = Videne();
    const THra* zobrazena = prehravanie::Zobrazena();
    const size_t tahov = zobrazena->Tahy.size();

    std::vector<QImage> pocasSpravy;
    std::vector<std::string> texty;
    if (skutocna) {
        hlasky::InstalujQtOkna();
        // Every box that opens is looked at behind and answered No (a notice has only OK).
        std::function<void()> cakaj = [&] {
            QMessageBox* box = nullptr;
            if (!QTest::qWaitFor(
                    [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); },
                    5000))
                return;
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            pocasSpravy.push_back(Videne());
            texty.push_back(box->text().toStdString());
            QAbstractButton* nie = box->button(QMessageBox::No);
            (nie ? nie : box->button(QMessageBox::Ok))->click();
        };
        KymJeModalne(cakaj);
    } else {
        hlasky.KymJeOtvorena = [&](const SkriptovaneHlasky::Zaznam& z) {
            // What is posted or deferred behind the box is painted now, as the box's own loop paints it.
            for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
            pocasSpravy.push_back(Videne());
            texty.push_back(z.Text);
        };
    }
    sprava.Urob(*this, Cesta("partia.psq"));
    hlasky.KymJeOtvorena = nullptr;

    ASSERT_EQ(pocasSpravy.size(), 1u) << "one message was shown";
    EXPECT_TRUE(pocasSpravy[0] == pred) << texty[0];
    QCoreApplication::processEvents();
    EXPECT_TRUE(Videne() == pred) << "after the message";
    EXPECT_EQ(prehravanie::Zobrazena(), zobrazena);
    EXPECT_EQ(prehravanie::Zobrazena()->Tahy.size(), tahov);
}

// clang-format off
const TSprava SPRAVY[] = {
    {"vlozit_vetu", false, [](auto& t, auto&) { t.Vloz("Ahoj, ako sa máš?"); }},
    {"vlozit_nic", false, [](auto& t, auto&) { t.Vloz(std::nullopt); }},
    {"vlozit_obsadene", false, [](auto& t, auto&) { t.Vloz("h8i9h8"); }},
    {"vlozit_mimo", true, [](auto& t, auto&) { t.Vloz("h8ao1"); }},
    {"otvorit_zly", false, [](auto& t, const std::string& c) {
         Zapis(c, HLAVICKA + "5,5,0\r\n6,6,0\r\n5,5,0\r\n");
         t.Otvor(c);
     }},
    {"otvorit_zlu_hlavicku", true, [](auto& t, const std::string& c) {
         Zapis(c, "Piskvorky 40x28 a viac\r5,5,0\r");
         t.Otvor(c);
     }},
    // Its moves are drawn on a board of their own before the five that ended the board is found.
    {"otvorit_po_patke", false, [](auto& t, const std::string& c) {
         Zapis(c, "Piskvorky 40x28, 11:11, 0\r\n1,1,0\r\n2,2,0\r\n1,2,0\r\n3,3,0\r\n1,3,0\r\n4,4,0\r\n"
                  "1,4,0\r\n6,6,0\r\n1,5,0\r\n9,9,0\r\nA\r\nB\r\n1\r\ntrelun partia zacina=x plocha=nova\r\n");
         t.Otvor(c);
     }},
    {"otvorit_nic", true, [](auto& t, const std::string& c) { t.Otvor(c + ".nie"); }},
    {"ulozit_neprepisat", false, [](auto& t, const std::string& c) {
         Zapis(c, "niečo");
         t.Odpovedz(false); // the scripted box; the real one is answered No
         t.Uloz(c);
     }},
    {"ulozit_nejde", true, [](auto& t, const std::string& c) { t.Uloz(c + ".nie/partia.psq"); }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Partie, SpravaTest,
                         ::testing::Combine(::testing::ValuesIn(SPRAVY), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Nazov) +
                                    (std::get<1>(info.param) ? "_okno" : "");
                         });

// --- replay's keys, and leaving it ---------------------------------------------------------------

TEST_F(PartieTest, ReplayOverAGameTakesNoKeyOrClickOfTheGameAndLeavesItAsItWas) {
    Zacni(1, TVelkost::Velka, true);
    KlikNaPolicko(20, 14);
    KlikNaPolicko(21, 15);
    ASSERT_EQ(Hra->Tahy.size(), 4u);
    // The cursor shown by the keyboard, a hint on the board.
    Klaves(Qt::Key_Left);
    const std::optional<POINT> kurzor = ovladanie::Kurzor();
    ASSERT_TRUE(kurzor.has_value());
    const QImage hra = ObrazHry();
    const QSize velkost = MainForm->size();
    const std::string text = MainForm->LabelBodyX->text().toStdString();

    dialogy.Schranka = "a1b2c3";
    Klaves(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    EXPECT_EQ(MainForm->size(), velkost) << "the board shown is the game's size";
    EXPECT_EQ(ovladanie::Kurzor(), std::nullopt) << "no cursor over a replay";
    // Nothing of the game: no cursor key, no move by Enter or a click, no take-back or hint.
    Klaves(Qt::Key_Down);
    Klaves(Qt::Key_Return);
    KlikNaPolicko(30, 20);
    Klaves(Qt::Key_Z, Qt::ControlModifier);
    Klaves(Qt::Key_H);
    EXPECT_EQ(Hra->Tahy.size(), 4u);
    EXPECT_FALSE(MainForm->ImagePlocha->Znacka(ZNACKA_RADA).has_value());
    EXPECT_EQ(prehravanie::Krok(), 3u) << "Down and Enter step nothing";
    Klaves(Qt::Key_Home);
    EXPECT_EQ(prehravanie::Krok(), 0u);

    Klaves(Qt::Key_Escape);
    ASSERT_FALSE(prehravanie::Aktivne());
    EXPECT_TRUE(ObrazHry() == hra);
    EXPECT_TRUE(Obraz() == hra);
    EXPECT_EQ(MainForm->size(), velkost);
    EXPECT_EQ(MainForm->LabelBodyX->text().toStdString(), text);
    // The keyboard was in use last (Ctrl+Z): the cursor is back where it stood, and its keys work.
    EXPECT_EQ(ovladanie::Kurzor(), kurzor);
    Klaves(Qt::Key_Left);
    EXPECT_EQ(ovladanie::Kurzor(), (POINT{kurzor->X - 1, kurzor->Y}));
    // A game's button leaves a replay before it acts.
    Klaves(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    hlasky.Odpovedz(false);
    Stlac(MainForm->ImageNovaPlocha);
    EXPECT_FALSE(prehravanie::Aktivne());
    EXPECT_EQ(hlasky.Texty().back(), "Naozaj chcete vymazať súčasnú plochu a kresliť na novú plochu?");
}

TEST_F(PartieTest, AReplayFromTheMenuOfAnotherSizeReturnsToTheMenu) {
    const QSize menu = MainForm->size();
    dialogy.Schranka = "a1";
    Klaves(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(prehravanie::Aktivne());
    EXPECT_EQ(MainForm->size(), menu) << "pasted on the board shown";
    const std::string subor = Cesta("mala.psq");
    Zapis(subor, "Piskvorky 20x16, 11:11, 0\r\n1,1,0\r\n");
    Otvor(subor);
    EXPECT_EQ(MainForm->size(), QSize(480, 384)) << "one replay gives way to the next";
    EXPECT_TRUE(MainForm->ImageJedenHrac->isVisible()) << "the menu's buttons stay";
    Klaves(Qt::Key_Escape);
    EXPECT_EQ(MainForm->size(), menu);
    EXPECT_EQ(MainForm->ImagePlocha->Platno.Sirka(), 720) << "the menu's board kept its size";
    // Starting a game ends a replay.
    Otvor(subor);
    ZacniHru(2, TVelkost::Stredna, true);
    EXPECT_FALSE(prehravanie::Aktivne());
    EXPECT_EQ(MainForm->size(), menu);
}

} // namespace

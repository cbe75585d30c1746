// The client that plays another brain program: against pbrain-trelun itself, and against a small
// brain that misbehaves on purpose (zly_mozog.cpp). After every case no process it started is left,
// running or zombie.

#include "Pomocky.h"

#include "mozog/CudziMozog.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

const std::string PBRAIN = PBRAIN_TRELUN;
const std::string ZLY = ZLY_MOZOG;

// Short moves, so a game is quick; a long grace and long commands, so a loaded machine is never
// taken for a hung program. Cases about hanging shorten the grace.
TNastaveniaMozgu Nastavenia(std::chrono::milliseconds CasNaTah = 100ms,
                            std::chrono::milliseconds Rezerva = std::chrono::milliseconds(DLHO)) {
    TNastaveniaMozgu n;
    n.CasNaTah = CasNaTah;
    n.Rezerva = Rezerva;
    n.CasNaPrikaz = DLHO;
    return n;
}

// A board of VelX x VelY with the stones given as (x, y, symbol).
TPozicia Plocha(uint8_t VelX, uint8_t VelY, std::initializer_list<std::tuple<int, int, TObsah>> Kamene) {
    TPozicia p(VelX, VelY);
    for (const auto& [x, y, o] : Kamene) p.Poloz(x, y, o);
    return p;
}

constexpr TObsah X = TObsah::Krizik, O = TObsah::Kruzok, B = TObsah::Zablokovane;

// The lines a test brain wrote to its log since the last call, INFO lines left out unless asked for.
class TZaznam {
  public:
    TZaznam() : FCesta(testing::TempDir() + "zly_mozog_" + std::to_string(getpid()) + ".log") {
        std::remove(FCesta.c_str());
    }
    ~TZaznam() { std::remove(FCesta.c_str()); }
    const std::string& Cesta() const { return FCesta; }
    std::vector<std::string> Nove(bool SInfo = false) {
        std::ifstream subor(FCesta);
        std::vector<std::string> vsetky, nove;
        for (std::string r; std::getline(subor, r);) vsetky.push_back(r);
        for (std::size_t i = FPrecitane; i < vsetky.size(); ++i)
            if (SInfo || vsetky[i].rfind("INFO", 0) != 0) nove.push_back(vsetky[i]);
        FPrecitane = vsetky.size();
        return nove;
    }

  private:
    std::string FCesta;
    std::size_t FPrecitane = 0;
};

using TRiadky = std::vector<std::string>;

TEST(CudziMozog, PlaysAGameOfPbrainTrelunAgainstItself) {
    {
        TCudziMozog krizik(PBRAIN, Nastavenia()), kruzok(PBRAIN, Nastavenia());
        TPozicia p(15, 15);
        TObsah naTahu = X;
        for (int tah = 0; tah < 40 && !MaPaticu(p, X) && !MaPaticu(p, O); ++tah) {
            const TVysledokMozgu v = (naTahu == X ? krizik : kruzok).Tahni(p, naTahu);
            ASSERT_EQ(v.Chyba, TChybaMozgu::Ziadna) << "move " << tah << ": " << v.Podrobnosti;
            ASSERT_TRUE(v.Tah && p.NaPloche(v.Tah->X, v.Tah->Y) &&
                        p.Na(v.Tah->X, v.Tah->Y) == TObsah::Prazdne);
            p.Poloz(v.Tah->X, v.Tah->Y, naTahu);
            naTahu = naTahu == X ? O : X;
        }
        EXPECT_GE(p.PocetKamenov(), 9);
    }
    EXPECT_TRUE(ZiadneDieta());
}

// What the brain is told follows the game's board exactly: one new stone, a take-back, blocked cells,
// a new board, swapped sides, another size. The brain's MESSAGE shows the board as it understood it.
TEST(CudziMozog, TellsTheBrainEveryChangeOfTheBoard) {
    TZaznam zaznam;
    {
        TCudziMozog m(ZLY, Nastavenia(), {"dobry", zaznam.Cesta()});
        ASSERT_EQ(m.Spusti(10, 8).Chyba, TChybaMozgu::Ziadna);
        const pid_t prvy = m.Pid();
        const TVysledokMozgu otvorenie = m.Tahni(TPozicia(10, 8), X);
        ASSERT_EQ(otvorenie.Chyba, TChybaMozgu::Ziadna) << otvorenie.Podrobnosti;
        EXPECT_EQ(otvorenie.Tah, (POINT{0, 0}));
        EXPECT_EQ(zaznam.Nove(true),
                  (TRiadky{"RECTSTART 10,8", "INFO timeout_turn 100", "INFO timeout_match 0",
                           "INFO max_memory 268435456", "INFO game_type 0", "INFO rule 0",
                           "INFO time_left 2147483647", "BEGIN"}));

        struct TKrok {
            const char* Co;
            TPozicia Plocha;
            TObsah Jeho;
            TRiadky Prikazy;
            std::string JehoMapa; // the brain's MESSAGE
            POINT Tah;
        };
        const TKrok kroky[] = {
            {"one new stone", Plocha(10, 8, {{0, 0, X}, {5, 5, O}}), X, {"TURN 5,5"}, "0,0,1;5,5,2;", {0, 1}},
            {"a take-back and a new stone",
             Plocha(10, 8, {{0, 0, X}, {6, 6, O}}),
             X,
             {"TAKEBACK 0,1", "TAKEBACK 5,5", "TURN 6,6"},
             "0,0,1;6,6,2;",
             {0, 1}},
            {"blocked cells",
             Plocha(10, 8, {{0, 0, X}, {0, 1, X}, {6, 6, O}, {3, 3, B}, {3, 4, B}, {7, 7, O}}),
             X,
             {"RESTART", "BOARD", "0,0,1", "6,6,2", "0,1,1", "7,7,2", "3,3,3", "3,4,3", "DONE"},
             "0,0,1;0,1,1;3,3,3;3,4,3;6,6,2;7,7,2;",
             {0, 2}},
            {"a new board that the player opens",
             Plocha(10, 8, {{4, 4, O}}),
             X,
             {"RESTART", "TURN 4,4"},
             "4,4,2;",
             {0, 0}},
            {"an empty new board", TPozicia(10, 8), X, {"RESTART", "BEGIN"}, "", {0, 0}},
            {"the brain now plays O",
             Plocha(10, 8, {{2, 2, X}}),
             O,
             {"RESTART", "TURN 2,2"},
             "2,2,2;",
             {0, 0}},
            {"its stones now as O",
             Plocha(10, 8, {{0, 0, O}, {2, 2, X}, {3, 3, X}}),
             O,
             {"TURN 3,3"},
             "0,0,1;2,2,2;3,3,2;",
             {0, 1}},
        };
        for (const TKrok& k : kroky) {
            const TVysledokMozgu v = m.Tahni(k.Plocha, k.Jeho);
            ASSERT_EQ(v.Chyba, TChybaMozgu::Ziadna) << k.Co << ": " << v.Podrobnosti;
            EXPECT_EQ(zaznam.Nove(), k.Prikazy) << k.Co;
            EXPECT_EQ(m.Sprava(), k.JehoMapa) << k.Co;
            EXPECT_EQ(v.Tah, k.Tah) << k.Co;
            EXPECT_EQ(m.Pid(), prvy) << k.Co << ": the same program plays on";
        }

        // Another size is another program's start.
        const TVysledokMozgu v = m.Tahni(Plocha(12, 12, {{5, 5, O}}), X);
        ASSERT_EQ(v.Chyba, TChybaMozgu::Ziadna) << v.Podrobnosti;
        EXPECT_NE(m.Pid(), prvy);
        EXPECT_EQ(zaznam.Nove(), (TRiadky{"END", "START 12", "TURN 5,5"}));
    }
    EXPECT_EQ(zaznam.Nove(), (TRiadky{"END"}));
    EXPECT_TRUE(ZiadneDieta());
}

// A brain without the optional RESTART and TAKEBACK is started again and told the board whole.
// On a clock the brain is told the board's time (timeout_match) when it starts and its time left
// before every move; without one, no limit.
TEST(CudziMozog, OnAClockTheBrainIsToldItsTimeLeft) {
    TZaznam zaznam;
    {
        TNastaveniaMozgu n = Nastavenia();
        n.CasZapasu = std::chrono::minutes(5);
        TCudziMozog m(ZLY, n, {"dobry", zaznam.Cesta()});
        ASSERT_EQ(m.Spusti(10, 8).Chyba, TChybaMozgu::Ziadna);
        ASSERT_EQ(m.Tahni(TPozicia(10, 8), X, nullptr, std::chrono::milliseconds(299'500)).Chyba, TChybaMozgu::Ziadna);
        const TRiadky riadky = zaznam.Nove(true);
        EXPECT_NE(std::find(riadky.begin(), riadky.end(), "INFO timeout_match 300000"), riadky.end());
        EXPECT_NE(std::find(riadky.begin(), riadky.end(), "INFO time_left 299500"), riadky.end());
        ASSERT_EQ(m.Tahni(Plocha(10, 8, {{0, 0, X}, {5, 5, O}}), X, nullptr, std::chrono::milliseconds(41'200)).Chyba,
                  TChybaMozgu::Ziadna);
        EXPECT_EQ(zaznam.Nove(true), (TRiadky{"INFO time_left 41200", "TURN 5,5"}));
    }
    EXPECT_TRUE(ZiadneDieta());
}

TEST(CudziMozog, StartsABrainWithoutRestartAgainForATakeBack) {
    TZaznam zaznam;
    {
        TCudziMozog m(ZLY, Nastavenia(), {"bez_volitelnych", zaznam.Cesta()});
        ASSERT_EQ(m.Tahni(Plocha(9, 9, {{4, 4, O}}), X).Chyba, TChybaMozgu::Ziadna);
        ASSERT_EQ(m.Tahni(Plocha(9, 9, {{4, 4, O}, {0, 0, X}, {5, 5, O}}), X).Chyba, TChybaMozgu::Ziadna);
        const pid_t prvy = m.Pid();
        zaznam.Nove();

        const TVysledokMozgu v = m.Tahni(Plocha(9, 9, {{4, 4, O}, {0, 0, X}, {6, 6, O}}), X);
        ASSERT_EQ(v.Chyba, TChybaMozgu::Ziadna) << v.Podrobnosti;
        EXPECT_EQ(zaznam.Nove(), (TRiadky{"TAKEBACK 0,1", "RESTART", "END", "START 9", "BOARD", "4,4,2",
                                          "0,0,1", "6,6,2", "DONE"}));
        EXPECT_EQ(m.Sprava(), "0,0,1;4,4,2;6,6,2;");
        EXPECT_NE(m.Pid(), prvy);
        EXPECT_TRUE(ZiveVSkupine(prvy).empty());
    }
    EXPECT_TRUE(ZiadneDieta());
}

struct TZlyMozog {
    const char* Rezim;
    int DobrychTahov; // before it misbehaves; -1: already at its start
    TChybaMozgu Chyba;
    std::string Podrobnosti; // when it says something worth checking
};

// Only a brain that hangs is given a short grace, to keep the test short; one that ends may take its
// time to end (a sanitizer's leak check at exit on a loaded machine), and must still count as ended.
std::chrono::milliseconds Rezerva(const TZlyMozog& Z) {
    return Z.Chyba == TChybaMozgu::Neodpovedal ? 300ms : std::chrono::milliseconds(DLHO);
}

class ZlyMozog : public testing::TestWithParam<TZlyMozog> {};

// Each kind of misbehaviour ends the game with its own result, and the program with everything it
// started is ended and reaped: SIGTERM for one that hangs, SIGKILL for one that ignores SIGTERM.
TEST_P(ZlyMozog, EndsTheGameWithItsOwnResultAndLeavesNoProcess) {
    const TZlyMozog& z = GetParam();
    pid_t skupina = -1;
    {
        TCudziMozog m(ZLY, Nastavenia(100ms, Rezerva(z)), {z.Rezim});
        TVysledokMozgu v = m.Spusti(10, 8);
        skupina = m.Pid();
        if (z.Rezim == std::string("potomok")) {
            EXPECT_EQ(ZiveVSkupine(skupina).size(), 2u) << "the brain and the child it started";
        }
        TPozicia p(10, 8);
        for (int tah = 0; tah <= z.DobrychTahov; ++tah) {
            p.Poloz(5, tah, O);
            v = m.Tahni(p, X);
            if (tah == z.DobrychTahov) break;
            ASSERT_EQ(v.Chyba, TChybaMozgu::Ziadna) << v.Podrobnosti;
            p.Poloz(v.Tah->X, v.Tah->Y, X);
        }
        EXPECT_EQ(v.Chyba, z.Chyba) << v.Podrobnosti;
        if (!z.Podrobnosti.empty()) {
            EXPECT_EQ(v.Podrobnosti, z.Podrobnosti);
        }
        EXPECT_EQ(m.Pid(), -1) << "ended before the result";
        if (z.Chyba == TChybaMozgu::NeplatnyTah) {
            EXPECT_TRUE(v.Tah.has_value());
        }
    }
    if (skupina > 0) {
        EXPECT_TRUE(SkupinaSkoncila(skupina));
    }
    EXPECT_TRUE(ZiadneDieta());
}

void PrintTo(const TZlyMozog& z, std::ostream* os) {
    *os << z.Rezim;
}

INSTANTIATE_TEST_SUITE_P(
    Rezimy, ZlyMozog,
    testing::Values(TZlyMozog{"odmietni", -1, TChybaMozgu::OdmietolRozmer, "no such board here"},
                    TZlyMozog{"spadni", 0, TChybaMozgu::Spadol, ""},
                    TZlyMozog{"skonci", 1, TChybaMozgu::Spadol, "exit status 3"},
                    TZlyMozog{"zamrzni", 0, TChybaMozgu::Neodpovedal, ""},
                    TZlyMozog{"tvrdohlavy", 0, TChybaMozgu::Neodpovedal, ""},
                    TZlyMozog{"potomok", 0, TChybaMozgu::Neodpovedal, ""},
                    TZlyMozog{"zatvor", 0, TChybaMozgu::Spadol, ""},
                    TZlyMozog{"nezmysel", 0, TChybaMozgu::Nezmysel, "ahoj svet"},
                    TZlyMozog{"mimo", 0, TChybaMozgu::NeplatnyTah, "10,0"},
                    TZlyMozog{"obsadene", 0, TChybaMozgu::NeplatnyTah, "5,0"},
                    TZlyMozog{"navrhni_inak", 0, TChybaMozgu::NeplatnyTah, "0,1"}),
    [](const testing::TestParamInfo<TZlyMozog>& i) { return std::string(i.param.Rezim); });

// A brain that keeps the game waiting however it can: it says nothing, talks without end, writes one
// line that never ends, ignores SIGTERM after leaving its group for the game's own, or leaves a
// grandchild in a session of its own. The wait ends by the time allowed and the grace, plus a second
// to end it all, and nothing it started is left, wherever it went. Each brain is started with an
// argument of its own (the log's path), which its children keep, so what is left of it is found.
class ZdrzujuciMozog : public testing::TestWithParam<const char*> {};

TEST_P(ZdrzujuciMozog, IsEndedByItsDeadlineWithAllItStarted) {
    const std::string rezim = GetParam();
    TZaznam zaznam;
    const TNastaveniaMozgu n = Nastavenia(100ms, 300ms);
    {
        TCudziMozog m(ZLY, n, {rezim, zaznam.Cesta()});
        ASSERT_EQ(m.Spusti(10, 8).Chyba, TChybaMozgu::Ziadna);
        if (rezim == "utecie") {
            EXPECT_EQ(getpgid(m.Pid()), getpgrp()) << "it has moved into the game's group";
        }
        if (rezim == "sedenie") {
            const std::vector<pid_t> zive = ZiveSArgumentom(zaznam.Cesta());
            ASSERT_EQ(zive.size(), 2u) << "the brain and its grandchild";
            EXPECT_NE(getsid(zive[0]), getsid(zive[1])) << "in a session of its own";
        }
        const auto zaciatok = THodiny::now();
        const TVysledokMozgu v = m.Tahni(Plocha(10, 8, {{5, 5, O}}), X);
        const auto trvalo = THodiny::now() - zaciatok;
        EXPECT_EQ(v.Chyba, TChybaMozgu::Neodpovedal) << v.Podrobnosti;
        EXPECT_LT(trvalo, n.CasNaTah + n.Rezerva + 1s);
        EXPECT_GE(trvalo, n.CasNaTah + n.Rezerva) << "not before its time";
        EXPECT_EQ(m.Pid(), -1);
        EXPECT_EQ(ZiveSArgumentom(zaznam.Cesta()), std::vector<pid_t>{}) << "ended before the result";
    }
    EXPECT_TRUE(ZiadneDieta());
}

INSTANTIATE_TEST_SUITE_P(Rezimy, ZdrzujuciMozog,
                         testing::Values("zamrzni", "zaplava", "nekonecny", "tvrdohlavy", "potomok", "utecie",
                                         "sedenie"));

// The game dies with the brain thinking: the warden sees its control pipe close and ends the brain
// and what it started, though nobody asks it to.
TEST(CudziMozog, ABrainOutlivesNoGameThatDied) {
    TZaznam zaznam;
    const pid_t hra = fork();
    if (hra == 0) {
        TCudziMozog m(ZLY, Nastavenia(), {"sedenie", zaznam.Cesta()});
        m.Spusti(10, 8);
        std::_Exit(m.Pid() > 0 && ZiveSArgumentom(zaznam.Cesta()).size() == 2 ? 7 : 1);
    }
    ASSERT_GT(hra, 0);
    int stav = 0;
    ASSERT_EQ(waitpid(hra, &stav, 0), hra);
    ASSERT_TRUE(WIFEXITED(stav));
    ASSERT_EQ(WEXITSTATUS(stav), 7) << "the game started the brain and its grandchild";
    const auto koniec = THodiny::now() + DLHO;
    while (!ZiveSArgumentom(zaznam.Cesta()).empty() && THodiny::now() < koniec)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(ZiveSArgumentom(zaznam.Cesta()), std::vector<pid_t>{});
}

TEST(CudziMozog, TellsHowACrashedBrainEnded) {
    TCudziMozog m(ZLY, Nastavenia(), {"spadni"});
    const TVysledokMozgu v = m.Tahni(TPozicia(10, 8), X);
    ASSERT_EQ(v.Chyba, TChybaMozgu::Spadol);
    ASSERT_TRUE(v.Koniec.has_value());
    EXPECT_EQ(v.Koniec->Signal, SIGABRT);
}

// A brain that dies while it waits for the player: the next move finds it gone, and the game does
// not die of the broken pipe.
TEST(CudziMozog, FindsABrainKilledBetweenMoves) {
    {
        TCudziMozog m(PBRAIN, Nastavenia());
        ASSERT_EQ(m.Tahni(Plocha(20, 16, {{3, 3, O}}), X).Chyba, TChybaMozgu::Ziadna);
        kill(m.Pid(), SIGKILL);
        const TVysledokMozgu v = m.Tahni(Plocha(20, 16, {{3, 3, O}, {4, 4, O}}), X);
        EXPECT_EQ(v.Chyba, TChybaMozgu::Spadol) << v.Podrobnosti;
        ASSERT_TRUE(v.Koniec.has_value());
        EXPECT_EQ(v.Koniec->Signal, SIGKILL);
    }
    EXPECT_TRUE(ZiadneDieta());
}

TEST(CudziMozog, ReportsAProgramThatCannotBeStarted) {
    const std::string neSpustitelny = testing::TempDir() + "nie_je_program_" + std::to_string(getpid());
    std::ofstream(neSpustitelny) << "#!/bin/sh\necho OK\n";
    chmod(neSpustitelny.c_str(), 0644);
    for (const std::string& cesta : {std::string("/nonexistent/pbrain"), std::string("/"), neSpustitelny}) {
        TCudziMozog m(cesta, Nastavenia());
        const TVysledokMozgu v = m.Spusti(20, 16);
        EXPECT_EQ(v.Chyba, TChybaMozgu::NedaSaSpustit) << cesta;
        EXPECT_FALSE(v.Podrobnosti.empty()) << cesta;
        EXPECT_TRUE(ZiadneDieta()) << cesta;
    }
    std::remove(neSpustitelny.c_str());
}

// A brain may suggest; the manager tells it to play what it suggested, and that is its move.
TEST(CudziMozog, PlaysWhatABrainSuggests) {
    TZaznam zaznam;
    TCudziMozog m(ZLY, Nastavenia(), {"navrhni", zaznam.Cesta()});
    const TVysledokMozgu v = m.Tahni(Plocha(10, 10, {{0, 0, O}}), X);
    ASSERT_EQ(v.Chyba, TChybaMozgu::Ziadna) << v.Podrobnosti;
    EXPECT_EQ(v.Tah, (POINT{0, 1}));
    const TRiadky prikazy = zaznam.Nove();
    ASSERT_FALSE(prikazy.empty());
    EXPECT_EQ(prikazy.back(), "PLAY 0,1");
}

// Overlong lines and floods of DEBUG before a move: the move still counts, and what is kept of
// them is bounded.
TEST(CudziMozog, BoundsWhatATalkativeBrainSays) {
    TCudziMozog m(ZLY, Nastavenia(), {"dlhy"});
    for (int tah = 0; tah < 3; ++tah) {
        TPozicia p(10, 10);
        p.Poloz(9, tah, O);
        for (int i = 0; i < tah; ++i) p.Poloz(0, i, X);
        const TVysledokMozgu v = m.Tahni(p, X);
        ASSERT_EQ(v.Chyba, TChybaMozgu::Ziadna) << v.Podrobnosti;
        EXPECT_EQ(v.Tah, (POINT{0, tah}));
        EXPECT_LE(m.Sprava().size(), MAX_TEXT_ODPOVEDE);
    }
}

// A cancel ends the wait for a program that thinks for a minute, and the program is stopped; a
// call after it starts the program afresh and plays on.
TEST(CudziMozog, ACancelEndsTheWaitAndTheNextMoveStartsAfresh) {
    for (const char* rezim : {"zamrzni", "tvrdohlavy"}) {
        pid_t skupina = -1;
        {
            TCudziMozog m(ZLY, Nastavenia(std::chrono::minutes(1), std::chrono::minutes(1)), {rezim});
            ASSERT_EQ(m.Spusti(10, 8).Chyba, TChybaMozgu::Ziadna) << rezim;
            skupina = m.Pid();
            std::atomic<bool> zrus{false};
            THodiny::time_point zrusene{};
            std::thread zrusenie([&] {
                std::this_thread::sleep_for(200ms);
                zrusene = THodiny::now();
                zrus = true;
            });
            const TVysledokMozgu v = m.Tahni(Plocha(10, 8, {{5, 5, O}}), X, &zrus);
            const auto vratene = THodiny::now();
            zrusenie.join();
            EXPECT_EQ(v.Chyba, TChybaMozgu::Zrusene) << rezim;
            // Far less than the minute it was allowed; the 100 ms bound itself is not a test's to time.
            EXPECT_LT(vratene - zrusene, std::chrono::seconds(10)) << rezim;
        }
        // Destroyed while the program was still in the middle of its answer.
        EXPECT_TRUE(SkupinaSkoncila(skupina)) << rezim;
        EXPECT_TRUE(ZiadneDieta()) << rezim;
    }

    TCudziMozog m(ZLY, Nastavenia(), {"dobry"});
    std::atomic<bool> zrus{true};
    EXPECT_EQ(m.Spusti(10, 8, &zrus).Chyba, TChybaMozgu::Zrusene);
    const TVysledokMozgu v = m.Tahni(Plocha(10, 8, {{5, 5, O}}), X);
    ASSERT_EQ(v.Chyba, TChybaMozgu::Ziadna) << v.Podrobnosti;
    EXPECT_EQ(m.Sprava(), "5,5,2;");
}

} // namespace

namespace {

// The game's rule reaches the program as INFO rule: exactly five 1, renju 4, play going on after a
// five adds 2.
TEST(CudziMozog, TellsTheBrainTheRuleOfTheBoard) {
    const std::tuple<pravidla::TPravidlo, bool, const char*> pripady[] = {
        {pravidla::TPravidlo::Volne, true, "INFO rule 2"},
        {pravidla::TPravidlo::Standard, false, "INFO rule 1"},
        {pravidla::TPravidlo::Standard, true, "INFO rule 3"},
        {pravidla::TPravidlo::Renju, false, "INFO rule 4"},
        {pravidla::TPravidlo::Renju, true, "INFO rule 6"},
    };
    for (const auto& [pravidlo, pokracuje, riadok] : pripady) {
        TZaznam zaznam;
        {
            TNastaveniaMozgu n = Nastavenia();
            n.Pravidlo = pravidlo;
            n.HraPokracuje = pokracuje;
            TCudziMozog m(ZLY, n, {"dobry", zaznam.Cesta()});
            ASSERT_EQ(m.Spusti(10, 8).Chyba, TChybaMozgu::Ziadna);
            ASSERT_EQ(m.Tahni(TPozicia(10, 8), X).Chyba, TChybaMozgu::Ziadna);
        }
        const TRiadky riadky = zaznam.Nove(true);
        EXPECT_NE(std::find(riadky.begin(), riadky.end(), riadok), riadky.end()) << riadok;
    }
    EXPECT_TRUE(ZiadneDieta());
}

} // namespace

// pbrain-trelun as a manager runs it: through pipes, line by line. Every command, the sizes it takes
// and refuses, faulty input of each kind, the line ends and bounds of the protocol, the time it is
// given, and the ends of a conversation.

#include "Pomocky.h"

#include "base/Typy.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>

namespace {

using namespace std::chrono_literals;

const std::string PBRAIN = PBRAIN_TRELUN;

// One line sent and what must answer it: a regular expression, TAH for a legal move, nothing for no
// answer (a test looks for stray lines with the ABOUT that ends every script).
struct TKrok {
    std::string Posli;
    std::string Caka;
};
const std::string TAH = "TAH";
const std::string OK = "^OK$";
const std::string CHYBA = "^ERROR .+";
const std::string NIC;

struct TScenar {
    const char* Nazov;
    std::vector<TKrok> Kroky;
};

// The cells a script has filled, from what it sent and what was answered: the judge of a move.
class TSledovac {
  public:
    void Poslane(const TKrok& K) {
        int x = 0, y = 0, z = 0;
        const bool prijate = K.Caka != CHYBA;
        if (std::sscanf(K.Posli.c_str(), "START %d", &x) == 1 && prijate) {
            Zacni(x, x);
        } else if (std::sscanf(K.Posli.c_str(), "RECTSTART %d,%d", &x, &y) == 2 && prijate) {
            Zacni(x, y);
        } else if (K.Posli == "RESTART" && prijate) {
            FPlne.clear();
        } else if (K.Posli == "BOARD") {
            FDoska = true;
            FNove.clear();
        } else if (FDoska && K.Posli == "DONE") {
            FDoska = false;
            if (prijate) FPlne = FNove;
        } else if (FDoska && std::sscanf(K.Posli.c_str(), "%d,%d,%d", &x, &y, &z) == 3) {
            FNove.insert({x, y});
        } else if ((std::sscanf(K.Posli.c_str(), "TURN %d,%d", &x, &y) == 2 ||
                    std::sscanf(K.Posli.c_str(), "PLAY %d,%d", &x, &y) == 2) &&
                   prijate) {
            FPlne.insert({x, y});
        } else if (std::sscanf(K.Posli.c_str(), "TAKEBACK %d,%d", &x, &y) == 2 && prijate) {
            FPlne.erase({x, y});
        }
    }
    // Whether Odpoved is a move on an empty cell of the board; it is then filled.
    bool Tah(const std::string& Odpoved) {
        int x = -1, y = -1;
        char zvysok = 0;
        if (std::sscanf(Odpoved.c_str(), "%d,%d%c", &x, &y, &zvysok) != 2) return false;
        if (x < 0 || y < 0 || x >= FSirka || y >= FVyska) return false;
        return FPlne.insert({x, y}).second;
    }

  private:
    void Zacni(int X, int Y) {
        FSirka = X;
        FVyska = Y;
        FPlne.clear();
    }
    int FSirka = 0, FVyska = 0;
    bool FDoska = false;
    std::set<std::pair<int, int>> FPlne, FNove;
};

const std::string ABOUT =
    "^name=\"Trelun\", version=\"[0-9.]+\", author=\"Trelun\", country=\"SK\", www=\"[^\"]+\"$";

class Pbrain : public testing::TestWithParam<TScenar> {};

TEST_P(Pbrain, AnswersEveryLineAsTheProtocolAsks) {
    TRozhovor r(PBRAIN);
    TSledovac sledovac;
    std::vector<TKrok> kroky = GetParam().Kroky;
    kroky.push_back({"INFO timeout_turn 100", NIC}); // the end of every script: nothing more came
    kroky.push_back({"ABOUT", ABOUT});
    for (const TKrok& k : kroky) {
        r.Posli({k.Posli});
        sledovac.Poslane(k);
        if (k.Caka.empty()) continue;
        const std::string odpoved = r.CitajOdpoved();
        if (k.Caka == TAH) {
            EXPECT_TRUE(sledovac.Tah(odpoved)) << k.Posli << " -> " << odpoved;
        } else {
            EXPECT_TRUE(std::regex_match(odpoved, std::regex(k.Caka))) << k.Posli << " -> " << odpoved;
        }
    }
    r.Posli({"END"});
    EXPECT_EQ(r.Citaj(), "<koniec>");
    const auto koniec = r.Proces().Skoncil(DLHO);
    ASSERT_TRUE(koniec.has_value());
    EXPECT_EQ(koniec->Popis(), "exit status 0");
}

void PrintTo(const TScenar& s, std::ostream* os) {
    *os << s.Nazov;
}

const TScenar SCENARE[] = {
    {"kazdy_prikaz",
     {{"START 20", OK},
      {"INFO timeout_turn 200", NIC},
      {"INFO timeout_match 100000", NIC},
      {"INFO time_left 100000", NIC},
      {"INFO max_memory 83886080", NIC},
      {"INFO game_type 1", NIC},
      {"INFO rule 0", NIC},
      {"INFO rule 2", NIC},
      {"INFO folder /tmp/pbrain trelun", NIC},
      {"INFO evaluate 1,1", NIC},
      {"INFO a_key_of_tomorrow 5", NIC},
      {"BEGIN", TAH},
      {"TURN 0,0", TAH},
      {"TAKEBACK 0,0", OK},
      {"TURN 0,1", TAH},
      {"BOARD", NIC},
      {"10,10,1", NIC},
      {"11,11,2", NIC},
      {"12,12,3", NIC},
      {"DONE", TAH},
      {"PLAY 0,19", "^0,19$"},
      {"TURN 19,19", TAH},
      {"RESTART", OK},
      {"TURN 19,0", TAH},
      {"RECTSTART 30,23", OK},
      {"TURN 29,22", TAH},
      {"ABOUT", ABOUT},
      {"about", ABOUT}}},
    {"rozmery",
     {{"START 5", OK},
      {"BEGIN", TAH},
      {"START 100", OK},
      {"TURN 99,99", TAH},
      {"START 4", CHYBA},
      {"START 101", CHYBA},
      {"START 0", CHYBA},
      {"START 4294967296", CHYBA},
      {"RECTSTART 100,5", OK},
      {"TURN 99,4", TAH},
      {"RECTSTART 5,101", CHYBA},
      {"RECTSTART 0,0", CHYBA},
      {"RECTSTART 40,28", OK},
      {"TURN 39,27", TAH},
      {"START 20", OK},
      {"TURN 19,19", TAH}}},
    {"pred_startom",
     {{"BEGIN", CHYBA},
      {"TURN 1,1", CHYBA},
      {"TAKEBACK 1,1", CHYBA},
      {"RESTART", CHYBA},
      {"PLAY 1,1", CHYBA},
      {"BOARD", NIC},
      {"1,1,1", NIC},
      {"DONE", CHYBA},
      {"START 20", OK},
      {"BEGIN", TAH}}},
    {"zle_tahy",
     {{"START 20", OK},
      {"TURN 20,0", CHYBA},
      {"TURN 0,20", CHYBA},
      {"TURN 5,5", TAH},
      {"TURN 5,5", CHYBA},
      {"TURN 1", CHYBA},
      {"TURN a,b", CHYBA},
      {"TURN -1,3", CHYBA},
      {"TURN 99999999999,1", CHYBA},
      // 15,15 and 12,12 lie beyond the two cells around a stone where the brain's answers fall, so
      // they are empty whatever it answered.
      {"TAKEBACK 15,15", CHYBA},
      {"TAKEBACK 20,20", CHYBA},
      {"PLAY 5,5", CHYBA},
      {"TURN 12,12", TAH}}},
    {"zle_plochy",
     {{"START 15", OK},
      {"BOARD", NIC},
      {"1,1,1", NIC},
      {"1,1,2", NIC},
      {"DONE", CHYBA},
      {"BOARD", NIC},
      {"15,0,1", NIC},
      {"DONE", CHYBA},
      {"BOARD", NIC},
      {"1,1,7", NIC},
      {"DONE", CHYBA},
      {"BOARD", NIC},
      {"what is this", NIC},
      {"DONE", CHYBA},
      {"BOARD", NIC},
      {"1,1,1", NIC},
      {"2,2,2", NIC},
      {"DONE", TAH}}},
    {"nezmysly",
     {{"START 20", OK},
      {"hello", "^UNKNOWN .+"},
      {std::string("\x00\x01\xff\xfe", 4), "^UNKNOWN .+"},
      {"SWAP2BOARD", "^UNKNOWN .+"},
      {"DONE", CHYBA},
      {"5,5,1", CHYBA},
      // An INFO it cannot honour is no answer: at most a MESSAGE, which a manager passes by.
      {"INFO timeout_turn abc", NIC},
      {"INFO rule 5", NIC},
      {"INFO rule 8", NIC},
      {"INFO max_memory -5", NIC},
      {"INFO thread_num -2", NIC},
      {"INFO", NIC},
      {"YXSTOP", NIC}, // nothing to stop
      {"   ", NIC},
      {"begin", TAH}}},
};

INSTANTIATE_TEST_SUITE_P(Scenare, Pbrain, testing::ValuesIn(SCENARE),
                         [](const testing::TestParamInfo<TScenar>& i) { return std::string(i.param.Nazov); });

// The line a manager saw one answer too late: INFO answered nothing, and the rule it does not play
// is told in a MESSAGE, which a manager shows and passes by.
TEST(PbrainInfo, AnInfoItCannotHonourIsNoAnswer) {
    TRozhovor r(PBRAIN);
    r.Posli({"START 20", "INFO rule 8", "INFO timeout_turn x", "INFO timeout_turn 100", "BEGIN"});
    EXPECT_EQ(r.Citaj(), "OK");
    EXPECT_EQ(r.Citaj(),
              "MESSAGE INFO rule 8 is not played: it plays five or more in a row (freestyle), exactly five (1) "
              "or renju (4), each with 2 to play on after a five");
    EXPECT_EQ(r.Citaj(), "MESSAGE INFO not taken: INFO timeout_turn needs a whole number");
    EXPECT_EQ(r.Citaj(), "10,10");
    r.Posli({"INFO " + std::string(10000, 'r'), "ABOUT"});
    EXPECT_EQ(r.Citaj(), "MESSAGE INFO not taken: line too long");
    EXPECT_TRUE(std::regex_match(r.Citaj(), std::regex(ABOUT)));
}

// The manager ends lines with CR LF, but a line may end with either alone, and a long line is cut
// and answered once.
TEST(PbrainRiadky, TakesEveryLineEndAndBoundsLongLines) {
    TRozhovor r(PBRAIN);
    r.PosliBajty("START 10\rABOUT\nINFO timeout_turn 50\r\n\r\nRESTART\n\r");
    EXPECT_EQ(r.Citaj(), "OK");
    EXPECT_TRUE(std::regex_match(r.Citaj(), std::regex(ABOUT)));
    EXPECT_EQ(r.Citaj(), "OK");
    r.PosliBajty(std::string(100000, 'T') + "\r\nBOARD\r\n" + std::string(10000, '1') +
                 "\r\n1,1,1\r\nDONE\r\nABOUT\r\n");
    EXPECT_EQ(r.Citaj(), "ERROR line too long");
    EXPECT_EQ(r.Citaj(), "ERROR BOARD not taken: line too long in BOARD");
    EXPECT_TRUE(std::regex_match(r.Citaj(), std::regex(ABOUT)));
}

// The end of its input ends the brain at once, as END does, even between BOARD and DONE.
TEST(PbrainKoniec, EndsCleanlyOnEndAndOnClosedInput) {
    for (int sposob = 0; sposob < 3; ++sposob) {
        TRozhovor r(PBRAIN);
        r.Posli({"START 20"});
        ASSERT_EQ(r.Citaj(), "OK");
        if (sposob == 0) r.Posli({"END"});
        if (sposob == 1) r.Posli({"BOARD", "1,1,1", "END"});
        if (sposob == 2) r.Proces().ZatvorVstup();
        EXPECT_EQ(r.Citaj(), "<koniec>") << sposob;
        const auto koniec = r.Proces().Skoncil(DLHO);
        ASSERT_TRUE(koniec.has_value()) << sposob;
        EXPECT_EQ(koniec->Popis(), "exit status 0") << sposob;
    }
}

// A position that keeps a search busy for the whole of a long limit: three stones apart on a 20 x 20
// board, nothing forced and nothing a threat search proves.
std::vector<std::string> RozohranaPlocha() {
    std::vector<std::string> r = {"BOARD"};
    const int kamene[][3] = {{9, 9, 2}, {10, 10, 1}, {5, 5, 2}};
    for (const auto& k : kamene)
        r.push_back(std::to_string(k[0]) + "," + std::to_string(k[1]) + "," + std::to_string(k[2]));
    r.push_back("DONE");
    return r;
}

// It reads while it thinks: given ten minutes, YXSTOP sent in the middle of the search makes it
// answer its best move so far at once; an ABOUT sent before the stop waits for the search and is
// answered after the move, in order.
TEST(PbrainStop, AStopAnswersTheBestMoveSoFarAndOtherLinesWaitForTheSearch) {
    TRozhovor r(PBRAIN);
    r.Posli({"START 20", "INFO timeout_turn 600000"});
    ASSERT_EQ(r.Citaj(), "OK");
    r.Posli(RozohranaPlocha());
    // Only so that the stop comes while it thinks; the answer does not depend on the pause.
    std::this_thread::sleep_for(200ms);
    r.Posli({"ABOUT", "YXSTOP"});
    const std::string tah = r.Citaj();
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(tah.c_str(), "%d,%d", &x, &y), 2) << tah;
    EXPECT_TRUE(x >= 0 && x < 20 && y >= 0 && y < 20) << tah;
    const std::vector<std::string> plocha = RozohranaPlocha();
    for (auto k = plocha.begin() + 1; k + 1 != plocha.end(); ++k)
        EXPECT_NE(k->substr(0, k->rfind(',')), tah) << "on a stone";
    EXPECT_TRUE(std::regex_match(r.Citaj(), std::regex(ABOUT)));
    // A stop with no search running has nothing to answer.
    r.Posli({"YXSTOP", "ABOUT"});
    EXPECT_TRUE(std::regex_match(r.Citaj(), std::regex(ABOUT)));
}

// END ends it at once, in the middle of a ten-minute search, and the move is never given; the end of
// its input instead lets the search answer first, as a script piped to it expects.
TEST(PbrainStop, EndEndsItAtOnceAndTheEndOfInputAfterTheAnswer) {
    for (const bool end : {true, false}) {
        TRozhovor r(PBRAIN);
        r.Posli({"START 20", "INFO timeout_turn " + std::string(end ? "600000" : "300")});
        ASSERT_EQ(r.Citaj(), "OK");
        r.Posli(RozohranaPlocha());
        if (end) {
            std::this_thread::sleep_for(200ms);
            r.Posli({"END"});
        } else {
            r.Proces().ZatvorVstup();
            EXPECT_TRUE(std::regex_match(r.Citaj(), std::regex("^[0-9]+,[0-9]+$")));
        }
        EXPECT_EQ(r.Citaj(), "<koniec>") << end;
        const auto koniec = r.Proces().Skoncil(DLHO);
        ASSERT_TRUE(koniec.has_value()) << end;
        EXPECT_EQ(koniec->Popis(), "exit status 0") << end;
    }
}

// The threads of the process while it searches a ten-minute move: INFO thread_num 2 gives the search
// a helper beside the main thread and the reading one (every machine has two cores); without it the
// search keeps to one.
TEST(PbrainVlakna, SearchesOnTheThreadsInfoThreadNumGives) {
    const auto vlakien = [](pid_t Pid) {
        int n = 0;
        if (DIR* d = opendir(("/proc/" + std::to_string(Pid) + "/task").c_str())) {
            while (const dirent* e = readdir(d)) n += e->d_name[0] != '.';
            closedir(d);
        }
        return n;
    };
    for (const int pocet : {1, 2}) {
        TRozhovor r(PBRAIN);
        r.Posli({"START 20", "INFO timeout_turn 600000"});
        if (pocet != 1) r.Posli({"INFO thread_num " + std::to_string(pocet)});
        ASSERT_EQ(r.Citaj(), "OK");
        r.Posli(RozohranaPlocha());
        // The most seen over a while of the search (all of it for one thread): the helpers start with
        // it and live until it ends.
        int najviac = 0;
        for (const auto koniec = std::chrono::steady_clock::now() + 1500ms;
             std::chrono::steady_clock::now() < koniec && (pocet == 1 || najviac < pocet + 1);)
            najviac = std::max(najviac, vlakien(r.Proces().Pid()));
        r.Posli({"YXSTOP"});
        int x = -1, y = -1;
        EXPECT_EQ(std::sscanf(r.Citaj().c_str(), "%d,%d", &x, &y), 2) << pocet;
        EXPECT_EQ(najviac, pocet + 1) << "the main thread, the reading one and the helpers";
    }
}

// On the largest board of the game with many stones, it answers within the time it is given, and
// follows a change of it; the exact deadline it computes is the session's test, here only that it
// keeps to it through pipes. Each limit follows a much longer one, which a brain that missed the
// change would use.
TEST(PbrainCas, AnswersWithinTheTimeItIsGiven) {
    TRozhovor r(PBRAIN);
    r.Posli({"RECTSTART 40,28"});
    ASSERT_EQ(r.Citaj(), "OK");
    std::vector<std::string> doska = {"BOARD"};
    for (int i = 0; i < 60; ++i)
        doska.push_back(std::to_string(5 + i % 10 * 3) + "," + std::to_string(4 + i / 10 * 3) + "," +
                        std::to_string(1 + (i + i / 10) % 2));
    doska.push_back("DONE");
    const std::pair<std::vector<std::string>, std::chrono::milliseconds> pripady[] = {
        {{"INFO timeout_turn 60000", "INFO timeout_match 100000", "INFO time_left 1500"}, 100ms},
        {{"INFO timeout_match 0", "INFO timeout_turn 300"}, 300ms},
    };
    for (const auto& [info, cas] : pripady) {
        // A new game, and then its limits, as a manager sends time_left before every move.
        r.Posli({"RESTART"});
        ASSERT_EQ(r.Citaj(), "OK");
        r.Posli(info);
        const auto zaciatok = THodiny::now();
        r.Posli(doska);
        const std::string odpoved = r.Citaj();
        const auto trvalo = THodiny::now() - zaciatok;
        EXPECT_TRUE(std::regex_match(odpoved, std::regex("^[0-9]+,[0-9]+$"))) << odpoved;
        // Two seconds more for a loaded machine under a sanitizer; the long limits are a minute.
        EXPECT_LT(trvalo, cas + 2s) << info.back();
    }
}

// The fields of BOARD as the search sees them: 1 its own, 2 the opponent's, 3 a blocked cell. With
// an open four of each side it completes its own five; with its own four blocked at one end it
// completes at the other; with only the opponent's four it blocks it.
TEST(PbrainPlocha, PlaysTheFieldsOfBoardAsOwnOpponentsAndBlocked) {
    struct TPripad {
        const char* Co;
        std::vector<std::string> Plocha;
        std::set<std::string> Tahy;
    };
    const auto stvorka = [](int Y, int Pole) {
        std::vector<std::string> r;
        for (int x = 5; x <= 8; ++x)
            r.push_back(std::to_string(x) + "," + std::to_string(Y) + "," + std::to_string(Pole));
        return r;
    };
    const auto spoj = [](std::vector<std::string> A, const std::vector<std::string>& B) {
        A.insert(A.end(), B.begin(), B.end());
        return A;
    };
    const TPripad pripady[] = {
        {"both have an open four", spoj(stvorka(5, 1), spoj(stvorka(12, 2), {"15,15,2"})), {"4,5", "9,5"}},
        {"its four blocked at one end",
         spoj(stvorka(5, 1), spoj(stvorka(12, 2), {"4,5,3", "15,15,2"})),
         {"9,5"}},
        {"only the opponent has a four",
         spoj(stvorka(12, 2), {"15,15,1", "16,3,1", "2,17,1"}),
         {"4,12", "9,12"}},
    };
    for (const TPripad& p : pripady) {
        TRozhovor r(PBRAIN);
        std::vector<std::string> riadky = {"START 20", "INFO timeout_turn 1000", "BOARD"};
        riadky.insert(riadky.end(), p.Plocha.begin(), p.Plocha.end());
        riadky.push_back("DONE");
        r.Posli(riadky);
        ASSERT_EQ(r.Citaj(), "OK") << p.Co;
        const std::string tah = r.Citaj();
        EXPECT_TRUE(p.Tahy.count(tah)) << p.Co << ": " << tah;
    }
}

// A game through the protocol: against a player who scatters stones along the edges and never
// blocks, it makes five in a row of its own stones within a few moves.
TEST(PbrainHra, MakesFiveAgainstAPlayerWhoNeverBlocks) {
    TRozhovor r(PBRAIN);
    r.Posli({"START 20", "INFO timeout_turn 200", "BEGIN"});
    ASSERT_EQ(r.Citaj(), "OK");
    TPozicia p(20, 20);
    const POINT hrac[] = {{0, 0},   {19, 0}, {0, 19}, {19, 19}, {0, 9},
                          {19, 10}, {10, 0}, {9, 19}, {0, 4},   {19, 15}};
    for (const POINT h : hrac) {
        const std::string tah = r.Citaj();
        int x = -1, y = -1;
        ASSERT_EQ(std::sscanf(tah.c_str(), "%d,%d", &x, &y), 2) << tah;
        ASSERT_TRUE(p.NaPloche(x, y) && p.Na(x, y) == TObsah::Prazdne) << tah;
        p.Poloz(x, y, TObsah::Krizik);
        if (MaPaticu(p, TObsah::Krizik)) return;
        ASSERT_EQ(p.Na(h.X, h.Y), TObsah::Prazdne) << "the test's player moves where the brain played";
        p.Poloz(h.X, h.Y, TObsah::Kruzok);
        r.Posli({"TURN " + std::to_string(h.X) + "," + std::to_string(h.Y)});
    }
    ADD_FAILURE() << "no five after " << std::size(hrac) << " moves of its own";
}

} // namespace

namespace {

// Under INFO rule the brain plays that rule: the answer is checked by the referee.
struct TPravidlovyPripad {
    const char* Nazov;
    const char* Pravidlo;
    std::vector<std::string> Plocha; // BOARD lines, the brain to move
    pravidla::TPravidlo Rozhoduje;
    std::string Caka; // the only right answer, when there is one
};

void PrintTo(const TPravidlovyPripad& p, std::ostream* os) {
    *os << p.Nazov;
}

class PbrainPravidla : public testing::TestWithParam<TPravidlovyPripad> {};

TEST_P(PbrainPravidla, PlaysTheRuleItIsTold) {
    const TPravidlovyPripad& p = GetParam();
    TRozhovor r(PBRAIN);
    r.Posli({"START 15", "INFO timeout_turn 300", p.Pravidlo, "BOARD"});
    r.Posli(p.Plocha);
    r.Posli({"DONE"});
    EXPECT_EQ(r.Citaj(), "OK");
    const std::string odpoved = r.Citaj();
    int x = -1, y = -1;
    ASSERT_EQ(std::sscanf(odpoved.c_str(), "%d,%d", &x, &y), 2) << odpoved;
    pravidla::TRozhodca rozhodca(15, 15);
    for (const std::string& l : p.Plocha) {
        int a = 0, b = 0, c = 0;
        ASSERT_EQ(std::sscanf(l.c_str(), "%d,%d,%d", &a, &b, &c), 3);
        // The brain opened in these positions: its stones are black's.
        rozhodca.Nastav(a, b, c == 1 ? pravidla::KRIZIK : c == 2 ? pravidla::KRUZOK : pravidla::STENA);
    }
    EXPECT_TRUE(rozhodca.MozeHrat(p.Rozhoduje, x, y, true)) << odpoved;
    if (!p.Caka.empty()) {
        EXPECT_EQ(odpoved, p.Caka);
    }
    r.Posli({"ABOUT"});
    EXPECT_TRUE(std::regex_match(r.Citaj(), std::regex(ABOUT))) << "no stray line";
}

const TPravidlovyPripad PRAVIDLOVE_PRIPADY[] = {
    // Two open threes in one move would win; renju forbids the brain, which opened, that cell.
    {"renju_dvojita_trojka", "INFO rule 4",
     {"3,4,1", "4,4,1", "5,2,1", "5,3,1", "10,10,2", "12,10,2", "10,12,2", "12,13,2"},
     pravidla::TPravidlo::Renju, ""},
    {"renju_dvojita_trojka_pokracuje", "INFO rule 6",
     {"3,4,1", "4,4,1", "5,2,1", "5,3,1", "10,10,2", "12,10,2", "10,12,2", "12,13,2"},
     pravidla::TPravidlo::Renju, ""},
    // The gap makes six, the far end exactly five: only the five wins (five or more would take the gap).
    {"presne_pat", "INFO rule 1",
     {"1,5,1", "3,5,1", "4,5,1", "5,5,1", "6,5,1", "10,10,2", "12,10,2", "10,12,2", "12,13,2", "0,14,2"},
     pravidla::TPravidlo::Standard, "7,5"},
    {"renju_presne_pat", "INFO rule 4",
     {"1,5,1", "3,5,1", "4,5,1", "5,5,1", "6,5,1", "10,10,2", "12,10,2", "10,12,2", "12,13,2", "0,14,2"},
     pravidla::TPravidlo::Renju, "7,5"},
};

INSTANTIATE_TEST_SUITE_P(Pravidla, PbrainPravidla, testing::ValuesIn(PRAVIDLOVE_PRIPADY),
                         [](const testing::TestParamInfo<TPravidlovyPripad>& i) { return std::string(i.param.Nazov); });

} // namespace

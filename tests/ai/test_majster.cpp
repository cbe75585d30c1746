// The searching level: the tactics of Taktika.h within their node budgets (wins played out to the
// five against a defender that searches too), the moves it must answer without a search, blocked
// cells, a search that is deterministic for a budget, that stops when cancelled, and bounded tables.

#include "Rozhodca.h"
#include "Taktika.h"
#include "ai/Doska.h"
#include "ai/Hrozby.h"
#include "ai/Majster.h"
#include "ai/Strom.h"
#include "ai/Transpozicie.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <chrono>
#include <future>
#include <thread>

namespace {

TLimitHladania Uzly(uint64_t n) {
    TLimitHladania l;
    l.MaxUzlov = n;
    return l;
}

// The tests' tables: small, so that each test does not first clear the game's 16 MiB.
constexpr size_t BAJTY = size_t{1} << 20;

bool Prazdne(const TPozicia& p, POINT b) {
    return p.NaPloche(b.X, b.Y) && p.Na(b.X, b.Y) == TObsah::Prazdne;
}

class Taktika : public testing::TestWithParam<TUloha> {};

// A win must be announced as proven and then made: the attacker, asked move by move, makes five by its
// Tahov-th move against a defender that searches as well (and answers fours at once). The attacker plays
// the first winning line its threat search finds, not the shortest: against a defender that resists
// well it may take a move longer than the table's, as the analysis' count may, never more.
TEST_P(Taktika, SolvedWithinItsNodeBudget) {
    const TUloha& u = GetParam();
    TPozicia p = PoziciaUlohy(u);
    TMajster utocnik(BAJTY);
    TVysledokHladania v = utocnik.NajdiTah(p, u.NaTahu, Uzly(u.Uzly));
    ASSERT_TRUE(v.Tah.has_value());
    ASSERT_TRUE(Prazdne(p, *v.Tah));
    if (u.Druh == TDruhUlohy::Obrana) {
        EXPECT_NE(std::find(u.Spravne.begin(), u.Spravne.end(), *v.Tah), u.Spravne.end())
            << "played " << v.Tah->X << ":" << v.Tah->Y;
        EXPECT_LE(v.Hodnota, TMajster::ISTA_VYHRA) << "a defence is no win";
        return;
    }
    EXPECT_GT(v.Hodnota, TMajster::ISTA_VYHRA) << "the win is not announced";
    TMajster obranca(BAJTY);
    bool strana = u.NaTahu;
    for (int32_t tah = 1;; ++tah) {
        ASSERT_LE(tah, u.Tahov + 1) << "no five by move " << u.Tahov + 1;
        ASSERT_TRUE(v.Tah.has_value() && Prazdne(p, *v.Tah));
        p.Poloz(v.Tah->X, v.Tah->Y, KamenStrany(strana));
        if (JePatka(p, v.Tah->X, v.Tah->Y)) break;
        const TVysledokHladania o = obranca.NajdiTah(p, !strana, Uzly(2'000));
        ASSERT_TRUE(o.Tah.has_value() && Prazdne(p, *o.Tah));
        p.Poloz(o.Tah->X, o.Tah->Y, KamenStrany(!strana));
        ASSERT_FALSE(JePatka(p, o.Tah->X, o.Tah->Y)) << "the defender made five";
        v = utocnik.NajdiTah(p, strana, Uzly(u.Uzly));
        // A four of the defender's must be blocked at once, and that answer carries no value.
        if (!v.Vynuteny) {
            EXPECT_GT(v.Hodnota, TMajster::ISTA_VYHRA) << "the win was lost after " << tah << " moves";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ulohy, Taktika, testing::ValuesIn(Ulohy()),
                         [](const testing::TestParamInfo<TUloha>& i) { return std::string(i.param.Nazov); });
INSTANTIATE_TEST_SUITE_P(DlheUlohy, Taktika, testing::ValuesIn(DlheUlohy()),
                         [](const testing::TestParamInfo<TUloha>& i) { return std::string(i.param.Nazov); });

// Moves that need no search: answered with no node spent and marked forced.
struct TVynutene {
    const char* Nazov;
    std::vector<const char*> Obraz; // the whole 9 x 7 board
    bool NaTahu;
    std::vector<POINT> Spravne;
    int32_t Hodnota;
};

// clang-format off
const TVynutene VYNUTENE[] = {
    {"OwnFiveBeforeBlockingHisFour", {
        ".........",
        ".XXXX....",
        ".........",
        ".OOOO....",
        ".........",
        ".........",
        ".........",
     }, true, {{0, 1}, {5, 1}}, TMajster::VYHRA - 1},
    {"BlockTheOnlyFour", {
        ".........",
        "..X......",
        ".........",
        "XOOOO....",
        "..X......",
        ".........",
        ".........",
     }, true, {{5, 3}}, 0},
    {"AnOpenFourIsLostButStillBlocked", {
        ".........",
        "..X.X....",
        ".........",
        ".OOOO....",
        ".........",
        "..X......",
        ".........",
     }, true, {{0, 3}, {5, 3}}, -(TMajster::VYHRA - 2)},
    {"TheLastEmptyCell", {
        "XOXOXOXOX",
        "XOXOXOXOX",
        "OXOXOXOXO",
        "OXOXOXOXO",
        "XOXOXOXOX",
        "XOXOXOXOX",
        "OXOXOXOX.",
     }, false, {{8, 6}}, 0},
    {"EmptyBoardOpensInTheMiddle", {
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
        ".........",
     }, true, {{4, 3}}, 0},
};
// clang-format on

TPozicia ZObrazu(const std::vector<const char*>& obraz) {
    TPozicia p(static_cast<uint8_t>(std::string(obraz[0]).size()), static_cast<uint8_t>(obraz.size()));
    for (size_t y = 0; y < obraz.size(); ++y)
        for (size_t x = 0; obraz[y][x] != 0; ++x) {
            const char c = obraz[y][x];
            if (c != '.') p.Poloz(static_cast<int32_t>(x), static_cast<int32_t>(y),
                                  c == 'X' ? TObsah::Krizik : c == 'O' ? TObsah::Kruzok : TObsah::Zablokovane);
        }
    return p;
}

void PrintTo(const TVynutene& v, std::ostream* os) {
    *os << v.Nazov;
}

class Vynutene : public testing::TestWithParam<TVynutene> {};

TEST_P(Vynutene, AnsweredAtOnceWithoutASearch) {
    TMajster m(BAJTY);
    const TVysledokHladania v = m.NajdiTah(ZObrazu(GetParam().Obraz), GetParam().NaTahu, Uzly(1'000'000));
    ASSERT_TRUE(v.Tah.has_value());
    const auto& s = GetParam().Spravne;
    EXPECT_NE(std::find(s.begin(), s.end(), *v.Tah), s.end()) << v.Tah->X << ":" << v.Tah->Y;
    EXPECT_TRUE(v.Vynuteny);
    EXPECT_EQ(v.Uzly, 0u);
    EXPECT_EQ(v.Hodnota, GetParam().Hodnota);
}

INSTANTIATE_TEST_SUITE_P(Tahy, Vynutene, testing::ValuesIn(VYNUTENE),
                         [](const testing::TestParamInfo<TVynutene>& i) { return std::string(i.param.Nazov); });

TEST(Majster, AFullBoardHasNoMove) {
    TPozicia p(5, 5);
    for (int32_t x = 0; x < 5; ++x)
        for (int32_t y = 0; y < 5; ++y) p.Poloz(x, y, (x + 2 * y) % 3 == 0 ? TObsah::Zablokovane : TObsah::Krizik);
    TMajster m(BAJTY);
    EXPECT_FALSE(m.NajdiTah(p, false, Uzly(1'000)).Tah.has_value());
}

// Blocked cells belong to nobody: were they counted as either side's stones, (0, 1) would complete
// X's five and (1, 3) or (7, 3) O's.
TEST(Majster, BlockedCellsNeitherCompleteNorCarryAFive) {
    const TPozicia p = ZObrazu({
        ".........",
        ".XXX#....",
        ".........",
        "..OO#OO..",
        ".........",
        ".........",
        ".........",
    });
    TMajster m(BAJTY);
    const TVysledokHladania x = m.NajdiTah(p, true, Uzly(3'000));
    EXPECT_FALSE(x.Vynuteny) << "X's three beside a blocked cell is no four";
    EXPECT_LE(x.Hodnota, TMajster::ISTA_VYHRA);
    const TVysledokHladania o = m.NajdiTah(p, false, Uzly(3'000));
    EXPECT_FALSE(o.Vynuteny) << "O's line broken by a blocked cell is no four";
    EXPECT_LE(o.Hodnota, TMajster::ISTA_VYHRA);
}

// The same position and budget give the same answer, on a fresh object and on a cleared one.
TEST(Majster, DeterministicForANodeBudget) {
    const TPozicia p = PoziciaUlohy(Ulohy().front());
    TPozicia stred = p;
    stred.Poloz(3, 3, TObsah::Krizik);
    stred.Poloz(4, 4, TObsah::Kruzok);
    TMajster a(BAJTY), b(BAJTY);
    const TVysledokHladania va = a.NajdiTah(stred, false, Uzly(3'000));
    b.NajdiTah(p, true, Uzly(2'000)); // what b's tables learn here is cleared below
    b.Vycisti();
    const TVysledokHladania vb = b.NajdiTah(stred, false, Uzly(3'000));
    ASSERT_TRUE(va.Tah && vb.Tah);
    EXPECT_EQ(*va.Tah, *vb.Tah);
    EXPECT_EQ(va.Hodnota, vb.Hodnota);
    EXPECT_EQ(va.Hlbka, vb.Hlbka);
    EXPECT_EQ(va.Uzly, vb.Uzly);
    EXPECT_EQ(va.Variant, vb.Variant);
    EXPECT_LE(va.Uzly, 3'000u);
}

// A small budget still answers the threat on the board: an open split three of the other side.
TEST(Majster, ASmallBudgetStillAnswersAThreat) {
    const TUloha& u = *std::find_if(Ulohy().begin(), Ulohy().end(),
                                    [](const TUloha& x) { return std::string(x.Nazov) == "obrana_delenej_trojky"; });
    for (uint64_t n : {1u, 50u, 300u}) {
        TMajster m(BAJTY);
        const TVysledokHladania v = m.NajdiTah(PoziciaUlohy(u), u.NaTahu, Uzly(n));
        ASSERT_TRUE(v.Tah.has_value());
        EXPECT_NE(std::find(u.Spravne.begin(), u.Spravne.end(), *v.Tah), u.Spravne.end())
            << n << " nodes: " << v.Tah->X << ":" << v.Tah->Y;
    }
}

// Scattered stones on the largest board, no three of a side in a line: nothing can be proven, so the
// search would deepen for ever. The side to move is O.
TPozicia Rozhadzane() {
    TPozicia p(40, 28);
    const POINT kamene[] = {{20, 14}, {21, 14}, {22, 16}, {19, 13}, {18, 12}, {20, 16}, {21, 17}, {23, 15}};
    bool strana = true;
    for (const POINT& k : kamene) {
        p.Poloz(k.X, k.Y, KamenStrany(strana));
        strana = !strana;
    }
    return p;
}

class Vlakna : public testing::TestWithParam<int> {};

// A search without any limit returns once cancelled, on one thread as on several; a cancel set before
// the call still leaves a move on an empty cell. The bound is generous: it says the search stops, not
// how fast.
TEST_P(Vlakna, ReturnsOnceCancelled) {
    const TPozicia p = Rozhadzane();
    const bool strana = false;
    TMajster m(BAJTY);
    m.NastavVlakna(GetParam());
    std::atomic<bool> zrus{false};
    auto hladanie = std::async(std::launch::async, [&] { return m.NajdiTah(p, strana, TLimitHladania{}, &zrus); });
    // Let it get into the search: it must still be running.
    EXPECT_EQ(hladanie.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    zrus = true;
    ASSERT_EQ(hladanie.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    hladanie.get();

    std::atomic<bool> uz{true};
    const TVysledokHladania v = m.NajdiTah(p, strana, TLimitHladania{}, &uz);
    ASSERT_TRUE(v.Tah.has_value());
    EXPECT_TRUE(Prazdne(p, *v.Tah));
}

// The helpers search beside the main thread, whose budget alone ends the search: their nodes come on
// top of it, and none without helpers.
TEST_P(Vlakna, HelpersSearchBesideTheBudget) {
    TMajster m(BAJTY);
    m.NastavVlakna(GetParam());
    const TVysledokHladania v = m.NajdiTah(Rozhadzane(), false, Uzly(30'000));
    ASSERT_TRUE(v.Tah.has_value());
    if (GetParam() == 1) EXPECT_LE(v.Uzly, 30'000u);
    else EXPECT_GT(v.Uzly, 30'000u);
}

// On several threads sharing the table the tactics are still solved: each win announced, each
// defence one of the moves that hold. A defence that one thread plays only once its whole budget is
// spent was picked by a tree cut short, not proven; helpers change what the tree sees, so on several
// threads such a pick may differ and only the proven ones are asked for.
TEST_P(Vlakna, SolveTheTactics) {
    int32_t overenych = 0;
    for (const TUloha& u : VsetkyUlohy()) {
        if (u.Druh == TDruhUlohy::Obrana && GetParam() > 1) {
            TMajster jeden(BAJTY);
            if (jeden.NajdiTah(PoziciaUlohy(u), u.NaTahu, Uzly(u.Uzly)).Uzly >= u.Uzly) continue;
        }
        ++overenych;
        TMajster m(BAJTY);
        m.NastavVlakna(GetParam());
        const TVysledokHladania v = m.NajdiTah(PoziciaUlohy(u), u.NaTahu, Uzly(u.Uzly));
        ASSERT_TRUE(v.Tah.has_value()) << u.Nazov;
        if (u.Druh == TDruhUlohy::Obrana)
            EXPECT_NE(std::find(u.Spravne.begin(), u.Spravne.end(), *v.Tah), u.Spravne.end())
                << u.Nazov << ": " << v.Tah->X << ":" << v.Tah->Y << ", value " << v.Hodnota;
        else
            EXPECT_GT(v.Hodnota, TMajster::ISTA_VYHRA) << u.Nazov;
    }
    // Every win and the defences proven within their budgets are still asked for.
    EXPECT_GE(overenych, static_cast<int32_t>(VsetkyUlohy().size()) / 2);
}

INSTANTIATE_TEST_SUITE_P(Majster, Vlakna, testing::Values(1, 3),
                         [](const testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "_vlakna"; });

// The cells of the other side's win, as the threat search gives them, hold every defence of the
// tactics: a move that touches none of them leaves the win standing. Two of the defences against a
// win by threes are threes of the defender's own, off the attacker's line.
TEST(Hrozby, TheLineOfAWinHoldsEveryDefence) {
    int32_t obran = 0;
    for (const TUloha& u : VsetkyUlohy()) {
        if (u.Druh != TDruhUlohy::Obrana) continue;
        TDoska d(PoziciaUlohy(u));
        TStrazca s(TLimitHladania{}, nullptr);
        TTabulka t(BAJTY);
        THrozby h(d, s, t);
        THrozby::TObmedzenie o;
        o.MaxUzlov = 200'000;
        const bool on = !u.NaTahu;
        ASSERT_TRUE(h.Vyhra(on, THrozby::TDruh::Vcf, 30, o, nullptr) || h.Vyhra(on, THrozby::TDruh::Vct, 12, o, nullptr))
            << u.Nazov << ": the other side's win is not found";
        std::vector<int16_t> bunky;
        h.Postupnost(on, bunky);
        for (const POINT& b : u.Spravne)
            EXPECT_NE(std::find(bunky.begin(), bunky.end(), d.Index(b.X, b.Y)), bunky.end())
                << u.Nazov << ": " << b.X << ":" << b.Y << " is not among the line's " << bunky.size() << " cells";
        ++obran;
    }
    EXPECT_GE(obran, 10);
}

// A position of a game on 40 x 28 (the picture from 14:7 on), X to move: the searches for X's own win
// run out, and O has a win by threats that the checks of X's moves against it cannot settle within
// their share. They stop early enough that the tree still gets a third of the budget.
TEST(Majster, AnUnprovenThreatLeavesTheTreeAThird) {
    const char* obraz[] = {
        ".O..........",
        "............",
        "...OX.......",
        ".X.XO..XO...",
        ".OOXO.OXO...",
        "..XOOOXXXX#.",
        ".XXXOXOOOX#.",
        "..OOXOXXOO#.",
        "..XOOXXXXO#.",
        ".OXXXXOXO.#.",
        "#####X.#####",
        ".#####OO....",
        ".....O......",
    };
    TPozicia p(40, 28);
    for (int32_t y = 0; y < static_cast<int32_t>(std::size(obraz)); ++y)
        for (int32_t x = 0; obraz[y][x] != '\0'; ++x) {
            const char c = obraz[y][x];
            if (c != '.') p.Poloz(14 + x, 7 + y, c == 'X' ? TObsah::Krizik : c == 'O' ? TObsah::Kruzok : TObsah::Zablokovane);
        }
    constexpr uint64_t ROZPOCET = 20'000;
    TMajster m(BAJTY);
    const TVysledokHladania v = m.NajdiTah(p, true, Uzly(ROZPOCET));
    ASSERT_TRUE(v.Tah.has_value());
    // Otherwise the position no longer tests what it is here for.
    EXPECT_TRUE(v.Rozpis.Napate);
    EXPECT_GT(v.Rozpis.VlastneUzlov, ROZPOCET / 4);
    EXPECT_GT(v.Rozpis.JehoUzlov, ROZPOCET / 4);
    EXPECT_GE(v.Rozpis.StromUzlov, ROZPOCET / 3);
    EXPECT_LE(v.Uzly, ROZPOCET);
}

// Past the point for a settled move, the tree starts no new iteration once the same move has won
// several in a row: it returns with nodes of its budget left, where without that point it searches
// deeper until the budget ends. The point lies in the past: no clock decides.
TEST(Strom, ASettledMoveEndsTheDeepening) {
    // Ten stones of a game on 40 x 28, X to move.
    TPozicia p(40, 28);
    const POINT x[] = {{20, 12}, {22, 12}, {20, 14}, {19, 16}, {20, 16}};
    const POINT o[] = {{24, 11}, {23, 12}, {22, 13}, {22, 14}, {20, 15}};
    for (const POINT& k : x) p.Poloz(k.X, k.Y, TObsah::Krizik);
    for (const POINT& k : o) p.Poloz(k.X, k.Y, TObsah::Kruzok);
    auto hladaj = [&](TStrazca::THodiny::time_point NovuIsty, uint64_t& Uzlov) {
        TDoska d(p);
        TStrazca s(Uzly(400'000), nullptr);
        TTabulka t(BAJTY);
        THrozby h(d, s, t);
        TStrom strom(d, s, t, h);
        std::vector<int16_t> tahy;
        strom.Tahy(true, 30, -1, 0, tahy);
        const TStrom::TKoren k = strom.Prehladaj(true, tahy, 40, TStrazca::THodiny::time_point::max(), 1, NovuIsty);
        Uzlov = s.PocetUzlov();
        return k;
    };
    uint64_t usadeny = 0, cely = 0;
    const TStrom::TKoren a = hladaj(TStrazca::THodiny::time_point::min(), usadeny);
    const TStrom::TKoren b = hladaj(TStrazca::THodiny::time_point::max(), cely);
    EXPECT_FALSE(a.Orezana);
    EXPECT_GE(a.Hlbka, 4);
    EXPECT_LT(usadeny, 400'000u);
    EXPECT_TRUE(b.Orezana);
    EXPECT_GE(b.Hlbka, a.Hlbka); // its last iteration may be cut before its first move counts
    EXPECT_EQ(cely, 400'000u);
}

TEST(Majster, TablesStayWithinTheirBytes) {
    for (size_t bajty : {size_t{1} << 10, size_t{1} << 20, TMajster::PREDVOLENE_BAJTY}) {
        TMajster m(bajty);
        EXPECT_LE(m.BajtovTabuliek(), bajty);
        EXPECT_GT(m.BajtovTabuliek(), bajty / 2);
    }
}

} // namespace

// The referee of the rules: renju's forbidden cells in positions drawn from the international rules'
// definitions, and against the tests' own slow referee on random positions of every board size.

#include "PomalyRozhodca.h"
#include "pravidla/Pravidla.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <ostream>
#include <vector>

using pravidla::TPravidlo;
using pravidla::TRozhodca;

namespace {

// A position as rows of text: '.' empty, 'X', 'O', '#' blocked; '*' an empty cell X may not play,
// '+' an empty cell X may play. Every other empty cell is held against the slow referee.
struct TPripad {
    const char* Nazov;
    std::vector<std::string> Riadky;
};

void PrintTo(const TPripad& p, std::ostream* os) {
    *os << p.Nazov;
}

struct TDvaRozhodcovia {
    TRozhodca Rychly;
    TPomalyRozhodca Pomaly;
    TDvaRozhodcovia(int32_t x, int32_t y) : Rychly(x, y), Pomaly(x, y) {}
    void Poloz(int32_t x, int32_t y, char c) {
        Pomaly.Na(x, y) = c;
        Rychly.Nastav(x, y,
                      c == 'X'   ? pravidla::KRIZIK
                      : c == 'O' ? pravidla::KRUZOK
                      : c == '#' ? pravidla::STENA
                                 : pravidla::PRAZDNE);
    }
};

class Zakazane : public testing::TestWithParam<TPripad> {};

TEST_P(Zakazane, TheRefereeForbidsExactlyTheMarkedCells) {
    const TPripad& p = GetParam();
    const int32_t vy = static_cast<int32_t>(p.Riadky.size()), vx = static_cast<int32_t>(p.Riadky[0].size());
    TDvaRozhodcovia r(vx, vy);
    for (int32_t y = 0; y < vy; ++y)
        for (int32_t x = 0; x < vx; ++x) {
            const char c = p.Riadky[static_cast<size_t>(y)][static_cast<size_t>(x)];
            r.Poloz(x, y, c == '*' || c == '+' ? '.' : c);
        }
    int32_t oznacene = 0;
    for (int32_t y = 0; y < vy; ++y)
        for (int32_t x = 0; x < vx; ++x) {
            const char c = p.Riadky[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (c == '*' || c == '+') {
                ++oznacene;
                EXPECT_EQ(r.Rychly.JeZakazany(x, y), c == '*') << "cell " << x << ":" << y;
                EXPECT_EQ(r.Rychly.MozeHrat(TPravidlo::Renju, x, y, true), c == '+') << "cell " << x << ":" << y;
                EXPECT_TRUE(r.Rychly.MozeHrat(TPravidlo::Renju, x, y, false)) << "O is never forbidden";
                EXPECT_TRUE(r.Rychly.MozeHrat(TPravidlo::Standard, x, y, true));
            }
            if (r.Pomaly.Na(x, y) == '.') {
                EXPECT_EQ(r.Rychly.JeZakazany(x, y), r.Pomaly.Zakazany(x, y)) << "cell " << x << ":" << y;
            }
        }
    EXPECT_GT(oznacene, 0);
}

// clang-format off
const TPripad PRIPADY[] = {
    {"dvojita_trojka", {
        ".........",
        ".........",
        ".....X...",
        ".....X...",
        "...XX*...",
        ".........",
        ".........",
        ".........",
        "........."}},
    // Two open threes through the cell, one of them split.
    {"dvojita_trojka_delena", {
        "..........",
        "..........",
        "....X.....",
        "..........",
        "....*.XX..",
        "....X.....",
        "..........",
        ".........."}},
    // Three stones against the top edge are no three: the open four has no room above.
    {"okraj_zastavi_zvislu_trojku", {
        ".X.........",
        ".X.........",
        ".+XX.......",
        "...........",
        "...........",
        "..........."}},
    // The three blocked by O on one side and open on the other is still a three.
    {"trojka_zavreta_z_jednej_strany_je_stale_trojka", {
        "..........",
        ".....X....",
        ".....X....",
        ".O.XX*....",
        "..........",
        "..........",
        ".........."}},
    // The only cell that would make the open four is an overline for X: no three.
    {"nepravdiva_trojka_stvorka_na_zakazanom_policku", {
        "..........",
        "......X...",
        "......X...",
        "......X...",
        ".O.XX+*...",
        ".....XX...",
        ".....XX...",
        "..........",
        ".........."}},
    // The only open four would be five plus one beyond: its end is an overline, no three.
    {"nepravdiva_trojka_koniec_by_bol_dlhy_rad", {
        "...........",
        ".....X.....",
        ".....X.....",
        ".O.XX+..X..",
        "...........",
        "...........",
        "..........."}},
    // The edge stops the three as O does: with no room there is no open four.
    {"okraj_zastavi_trojku", {
        "..X...",
        "..X...",
        "......",
        ".XX+.O",
        "......",
        "......"}},
    {"zablokovane_policko_zastavi_trojku", {
        "...X....",
        "...X....",
        "........",
        "#XX+..#.",
        "........",
        "........"}},
    {"dve_stvorky_v_jednom_rade", {
        ".........",
        ".........",
        ".X.X*X.X.",
        ".........",
        "........."}},
    {"dve_stvorky_v_dvoch_radoch", {
        "....O....",
        "....X....",
        "....X....",
        "....X....",
        "OXXX*....",
        ".........",
        "........."}},
    // An open four and another four through the same cell.
    {"otvorena_stvorka_a_stvorka", {
        "..........",
        ".O........",
        "..X.......",
        "...X......",
        "....X.....",
        "..XXX*....",
        "..........",
        ".........."}},
    {"stvorka_a_trojka_je_dovolena", {
        "....O.....",
        "....X.....",
        "....X.....",
        "....X.....",
        "..XX+.....",
        "..........",
        ".........."}},
    {"dlhy_rad", {
        "..........",
        ".XXX*XX...",
        ".........."}},
    {"dlhy_rad_pri_okraji", {
        "X.",
        "X.",
        "X.",
        "*.",
        "X.",
        "X.",
        ".."}},
    // A five wins even where the same stone makes fours or an overline elsewhere.
    {"patka_s_dvomi_stvorkami", {
        "....O....",
        "....X....",
        "....X....",
        "....X....",
        "XXXX+....",
        "...X.....",
        "..X......",
        ".X.......",
        "........."}},
    {"patka_s_dlhym_radom", {
        ".....",
        "....X",
        "....X",
        "....X",
        "XXXX+",
        "....X",
        "....X",
        "....."}},
    // A blocked cell breaks what would be an overline: the move is a five.
    {"zablokovane_policko_zastavi_dlhy_rad", {
        "X#XXXX+..",
        "........."}},
    {"dlhy_rad_pri_zablokovanom", {
        "#XXX*XX..",
        "........."}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Renju, Zakazane, testing::ValuesIn(PRIPADY),
                         [](const testing::TestParamInfo<TPripad>& i) { return std::string(i.param.Nazov); });

struct TVelkost {
    int32_t X, Y;
};

void PrintTo(const TVelkost& v, std::ostream* os) {
    *os << v.X << "x" << v.Y;
}

class NahodnePozicie : public testing::TestWithParam<TVelkost> {};

// Stones crowd a window of the board at a random place (the edges and corners included) around
// the cell tested; how crowded varies from position to position, so that threes, fours, overlines
// and their mixtures all come up. Cells farther off stay empty and are cleared again after.
TEST_P(NahodnePozicie, TheRefereeAgreesWithTheSlowOneOnEveryPosition) {
    const TVelkost v = GetParam();
    TDvaRozhodcovia r(v.X, v.Y);
    std::mt19937 g(20270105u + static_cast<uint32_t>(v.X));
    constexpr int32_t POZICII = 100000, R = 5;
    int32_t zakazanych = 0, dovolenych = 0;
    for (int32_t n = 0; n < POZICII; ++n) {
        const int32_t cx = static_cast<int32_t>(g() % static_cast<uint32_t>(v.X));
        const int32_t cy = static_cast<int32_t>(g() % static_cast<uint32_t>(v.Y));
        const uint32_t hustota = 15 + g() % 40, biele = g() % 3, steny = g() % 8 == 0;
        for (int32_t x = cx - R; x <= cx + R; ++x)
            for (int32_t y = cy - R; y <= cy + R; ++y) {
                if (!r.Pomaly.NaPloche(x, y) || (x == cx && y == cy)) continue;
                const uint32_t h = g() % 100;
                char c = '.';
                if (h < hustota) c = 'X';
                else if (h < hustota + biele * 6) c = 'O';
                else if (steny && h < hustota + biele * 6 + 3) c = '#';
                r.Poloz(x, y, c);
            }
        const bool rychly = r.Rychly.JeZakazany(cx, cy);
        ASSERT_EQ(rychly, r.Pomaly.Zakazany(cx, cy)) << "position " << n << " cell " << cx << ":" << cy;
        (rychly ? zakazanych : dovolenych)++;
        for (int32_t x = cx - R; x <= cx + R; ++x)
            for (int32_t y = cy - R; y <= cy + R; ++y)
                if (r.Pomaly.NaPloche(x, y)) r.Poloz(x, y, '.');
    }
    // Both answers come often, or the comparison would say little.
    EXPECT_GT(zakazanych, POZICII / 20);
    EXPECT_GT(dovolenych, POZICII / 20);
}

INSTANTIATE_TEST_SUITE_P(Renju, NahodnePozicie, testing::Values(TVelkost{20, 16}, TVelkost{30, 23}, TVelkost{40, 28}),
                         [](const testing::TestParamInfo<TVelkost>& i) {
                             return std::to_string(i.param.X) + "x" + std::to_string(i.param.Y);
                         });

struct TRad {
    TPravidlo Pravidlo;
    bool Strana;
    int32_t Dlzka;
    bool Boduje;
};

class Patky : public testing::TestWithParam<TRad> {};

TEST_P(Patky, ALineScoresByTheRuleAndTheSide) {
    const TRad& t = GetParam();
    EXPECT_EQ(pravidla::Boduje(t.Pravidlo, t.Strana, t.Dlzka), t.Boduje);
    // The same line laid on a board, its last stone the one asked about, on every axis.
    static constexpr int32_t SMERY[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
    for (const auto& s : SMERY) {
        TRozhodca r(20, 16);
        for (int32_t k = 1; k < t.Dlzka; ++k) r.Nastav(3 + k * s[0], 7 + k * s[1], pravidla::KodStrany(t.Strana));
        EXPECT_EQ(r.JePatka(t.Pravidlo, 3, 7, t.Strana), t.Boduje);
        EXPECT_EQ(r.Dlzka(3, 7, t.Strana, s[0] == 0 ? 0 : s[1] == 0 ? 1 : s[1] == 1 ? 2 : 3), t.Dlzka);
    }
}

INSTANTIATE_TEST_SUITE_P(Pravidla, Patky,
                         testing::Values(TRad{TPravidlo::Volne, true, 4, false}, TRad{TPravidlo::Volne, true, 5, true},
                                         TRad{TPravidlo::Volne, false, 6, true}, TRad{TPravidlo::Volne, true, 7, true},
                                         TRad{TPravidlo::Standard, true, 5, true}, TRad{TPravidlo::Standard, false, 5, true},
                                         TRad{TPravidlo::Standard, true, 6, false}, TRad{TPravidlo::Standard, false, 6, false},
                                         TRad{TPravidlo::Renju, true, 5, true}, TRad{TPravidlo::Renju, true, 6, false},
                                         TRad{TPravidlo::Renju, false, 5, true}, TRad{TPravidlo::Renju, false, 6, true}));

TEST(Pravidla, ABlockedCellStopsALineAndTheEdgeIsNoStone) {
    TRozhodca r(20, 16);
    for (int32_t x : {0, 1, 2, 3}) r.Nastav(x, 0, pravidla::KRIZIK);
    r.Nastav(5, 0, pravidla::STENA);
    EXPECT_EQ(r.Dlzka(4, 0, true, 1), 5);
    r.Nastav(4, 0, pravidla::KRIZIK);
    EXPECT_EQ(r.Dlzka(6, 0, true, 1), 1) << "the blocked cell breaks the line";
    EXPECT_THROW(r.Nastav(20, 0, pravidla::KRIZIK), std::out_of_range);
    EXPECT_THROW(r.Na(0, 16), std::out_of_range);
}

} // namespace

// The computer opponent's scores and answers in hand-checked positions, run against both the production
// scorer and the reference scorer (so the reference is known to be right before it judges the other),
// and the production scorer's refusal of cells off the board.

#include "DoslovnyAI.h"
#include "ai/AIUnit.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

template <class AI> std::unique_ptr<AI> Nove(bool symbol, uint8_t velX, uint8_t velY);
template <> std::unique_ptr<TTrelunAI> Nove(bool symbol, uint8_t velX, uint8_t velY) {
    return std::make_unique<TTrelunAI>(symbol, velX, velY, nullptr);
}
template <> std::unique_ptr<TDoslovnyAI> Nove(bool symbol, uint8_t velX, uint8_t velY) {
    return std::make_unique<TDoslovnyAI>(symbol, velX, velY);
}

struct THodnota {
    POINT bunka;
    int32_t skore;
};

// Stones are recorded one by one, each followed by rescoring around it, as the game does.
struct TPozicia {
    const char* nazov;
    std::vector<POINT> superove; // the opponent's (true) stones
    std::vector<POINT> moje;     // the computer's own (false) stones
    std::vector<THodnota> skore;
    std::optional<POINT> volba;
};

std::vector<POINT> Rad(int32_t x0, int32_t x1, int32_t y) {
    std::vector<POINT> body;
    for (int32_t x = x0; x <= x1; ++x) body.push_back({x, y});
    return body;
}

const TPozicia Pozicie[] = {
    {"one stone in the open: every neighbour scores 1",
     {{10, 10}},
     {},
     {{{9, 9}, 1},
      {{10, 9}, 1},
      {{11, 9}, 1},
      {{9, 10}, 1},
      {{11, 10}, 1},
      {{9, 11}, 1},
      {{10, 11}, 1},
      {{11, 11}, 1},
      {{8, 10}, 0},
      {{12, 12}, 0}},
     POINT{9, 9}},
    {"one stone in the corner", {{0, 0}}, {}, {{{1, 0}, 1}, {{0, 1}, 1}, {{1, 1}, 1}}, POINT{0, 1}},
    {"a three is blocked at its first open end",
     {{10, 10}, {10, 11}, {10, 12}},
     {},
     {{{10, 9}, 51}, {{10, 13}, 51}},
     POINT{10, 9}},
    {"the edge is no blocker for a three",
     {{1, 5}, {2, 5}, {3, 5}},
     {},
     {{{0, 5}, 51}, {{4, 5}, 51}},
     POINT{0, 5}},
    {"the gap between two pairs",
     {{8, 10}, {9, 10}, {11, 10}, {12, 10}},
     {},
     {{{10, 10}, 252}},
     POINT{10, 10}},
    {"blocking the opponent's four beats completing an own five",
     Rad(5, 8, 12),
     Rad(5, 8, 3),
     {{{4, 3}, 102}, {{9, 3}, 102}, {{4, 12}, 126}, {{9, 12}, 126}},
     POINT{4, 12}},
    {"the fork with its diagonal turned clockwise",
     {},
     {{12, 10}, {13, 10}, {11, 11}, {12, 12}},
     {{{10, 10}, 50 + 2 + 10}},
     std::nullopt},
    {"the mirrored fork earns only its parts",
     {},
     {{12, 10}, {13, 10}, {11, 9}, {12, 8}},
     {{{10, 10}, 2 + 10}},
     std::nullopt},
};

// Both sides with an open four: a position with plenty of stones and scores to lose.
const TPozicia& DveStvorky = Pozicie[5];

template <class AI> class Ohodnotenie : public testing::Test {};
using Implementacie = testing::Types<TTrelunAI, TDoslovnyAI>;
class NazvyImplementacii {
  public:
    template <class T> static std::string GetName(int) {
        return std::is_same_v<T, TTrelunAI> ? "Produkcia" : "Doslovny";
    }
};
TYPED_TEST_SUITE(Ohodnotenie, Implementacie, NazvyImplementacii);

template <class AI> void Poloz(AI& ai, const TPozicia& p) {
    for (POINT b : p.superove) {
        ai.ZaznacTah(b.X, b.Y, true);
        ai.OhodnotPolicka(b.X, b.Y);
    }
    for (POINT b : p.moje) {
        ai.ZaznacTah(b.X, b.Y, false);
        ai.OhodnotPolicka(b.X, b.Y);
    }
}

template <class AI> int32_t Skore(const AI& ai, POINT b) {
    return ai.Ohodnotenie[static_cast<size_t>(b.X)][static_cast<size_t>(b.Y)];
}

} // namespace

TYPED_TEST(Ohodnotenie, HandCheckedPositionsScoreAndChooseExactly) {
    for (const TPozicia& p : Pozicie) {
        SCOPED_TRACE(p.nazov);
        auto ai = Nove<TypeParam>(false, 30, 23);
        Poloz(*ai, p);
        for (const THodnota& h : p.skore)
            EXPECT_EQ(Skore(*ai, h.bunka), h.skore) << "cell (" << h.bunka.X << ", " << h.bunka.Y << ")";
        if (p.volba) {
            EXPECT_EQ(ai->MaxOhodnotenie(), *p.volba);
        }
    }
}

// The same positions seen by a computer playing the other symbol: own and opponent swap with it.
TYPED_TEST(Ohodnotenie, ScoresFollowTheComputersSymbol) {
    for (const TPozicia& p : Pozicie) {
        SCOPED_TRACE(p.nazov);
        auto ai = Nove<TypeParam>(true, 30, 23);
        for (POINT b : p.superove) {
            ai->ZaznacTah(b.X, b.Y, false);
            ai->OhodnotPolicka(b.X, b.Y);
        }
        for (POINT b : p.moje) {
            ai->ZaznacTah(b.X, b.Y, true);
            ai->OhodnotPolicka(b.X, b.Y);
        }
        for (const THodnota& h : p.skore) EXPECT_EQ(Skore(*ai, h.bunka), h.skore);
    }
}

TYPED_TEST(Ohodnotenie, AnswersToFirstMovesAndOpenings) {
    struct Pripad {
        uint8_t velX, velY;
        POINT ludsky, odpoved;
    };
    const Pripad pripady[] = {
        {30, 23, {-1, -1}, {15, 11}}, {20, 16, {-1, -1}, {10, 8}},  {40, 28, {-1, -1}, {20, 14}},
        {30, 23, {-1, 5}, {15, 11}},  {30, 23, {5, -1}, {15, 11}},  {30, 23, {10, 10}, {9, 9}},
        {30, 23, {0, 0}, {0, 1}},     {20, 16, {19, 15}, {18, 14}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message()
                     << int{p.velX} << "x" << int{p.velY} << " (" << p.ludsky.X << ", " << p.ludsky.Y << ")");
        auto ai = Nove<TypeParam>(false, p.velX, p.velY);
        EXPECT_EQ(ai->UrobTah(p.ludsky.X, p.ludsky.Y), p.odpoved);
        EXPECT_EQ(Skore(*ai, p.odpoved), -1) << "the answer is recorded before it is returned";
    }
}

TYPED_TEST(Ohodnotenie, ErasingForgetsEveryStoneAndScore) {
    auto ai = Nove<TypeParam>(false, 30, 23);
    Poloz(*ai, DveStvorky);
    ai->UrobTah(20, 20);
    ai->VygumujPlochu();
    for (const auto& stlpec : ai->Ohodnotenie)
        for (int32_t skore : stlpec) ASSERT_EQ(skore, 0);
    EXPECT_EQ(ai->MaxOhodnotenie(), (POINT{0, 0}));
    EXPECT_EQ(ai->UrobTah(10, 10), (POINT{9, 9})) << "an erased copy answers like a new one";
}

TYPED_TEST(Ohodnotenie, FullBoardAnswersTheOrigin) {
    auto ai = Nove<TypeParam>(false, 30, 23);
    for (int32_t x = 0; x < 30; ++x)
        for (int32_t y = 0; y < 23; ++y)
            if (x != 29 || y != 22) ai->ZaznacTah(x, y, (x + 2 * y) % 3 == 0);
    EXPECT_EQ(ai->UrobTah(29, 22), (POINT{0, 0}));
    EXPECT_EQ(ai->MaxOhodnotenie(), (POINT{0, 0}));
    EXPECT_EQ(ai->UrobTah(5, 5), (POINT{0, 0})) << "a move over a stone changes nothing of that";
}

TEST(Ohodnotenie, ClampKeepsValuesInsideTheBounds) {
    const int32_t pripady[][4] = {
        {-3, 0, 29, 0}, {0, 0, 29, 0}, {17, 0, 29, 17}, {29, 0, 29, 29}, {35, 0, 29, 29}};
    for (const auto& p : pripady) EXPECT_EQ(TTrelunAI::Clamp(p[0], p[1], p[2]), p[3]) << p[0];
}

TEST(Ohodnotenie, RecordedStonesAreReadBackBySymbol) {
    TTrelunAI ai(false, 20, 16, nullptr);
    EXPECT_EQ(ai.UrobTah(-1, -1), (POINT{10, 8}));
    EXPECT_EQ(ai.Policko(10, 8), 0);
    ai.ZaznacTah(19, 15, true);
    EXPECT_EQ(ai.Policko(19, 15), 1);
    ai.ZaznacTah(19, 15, false);
    EXPECT_EQ(ai.Policko(19, 15), 0) << "a new record replaces the old one";
    EXPECT_EQ(ai.Policko(0, 0), std::nullopt);
    ai.VygumujPlochu();
    EXPECT_EQ(ai.Policko(10, 8), std::nullopt);
}

// A cell off the board is refused before anything changes, whatever operation receives it.
TEST(Ohodnotenie, CellsOffTheBoardRaiseARangeErrorAndChangeNothing) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    struct Pripad {
        const char* nazov;
        std::function<void(TTrelunAI&)> volanie;
    };
    const Pripad pripady[] = {
        {"UrobTah past the last column", [](TTrelunAI& ai) { ai.UrobTah(30, 0); }},
        {"UrobTah past the last row", [](TTrelunAI& ai) { ai.UrobTah(0, 23); }},
        {"UrobTah with -2", [](TTrelunAI& ai) { ai.UrobTah(-2, 4); }},
        {"UrobTah opening with a row off the board", [](TTrelunAI& ai) { ai.UrobTah(-1, 23); }},
        {"UrobTah opening with a column off the board", [](TTrelunAI& ai) { ai.UrobTah(MAX, -1); }},
        {"UrobTah with the smallest integer", [](TTrelunAI& ai) { ai.UrobTah(MIN, MIN); }},
        {"ZaznacTah at -1", [](TTrelunAI& ai) { ai.ZaznacTah(-1, -1, true); }},
        {"ZaznacTah past the corner", [](TTrelunAI& ai) { ai.ZaznacTah(30, 23, false); }},
        {"AplikujMatice past the last row", [](TTrelunAI& ai) { ai.AplikujMatice(29, 23); }},
        {"OhodnotPolicka left of the board", [](TTrelunAI& ai) { ai.OhodnotPolicka(-1, 0); }},
        {"OhodnotPolicka far away", [](TTrelunAI& ai) { ai.OhodnotPolicka(1000, 1000); }},
        {"Policko past the last column", [](TTrelunAI& ai) { ai.Policko(30, 0); }},
    };
    TTrelunAI ai(false, 30, 23, nullptr);
    Poloz(ai, DveStvorky);
    const auto skorePred = ai.Ohodnotenie;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazov);
        EXPECT_THROW(p.volanie(ai), std::out_of_range);
        EXPECT_EQ(ai.Ohodnotenie, skorePred);
    }
    for (POINT b : DveStvorky.superove) EXPECT_EQ(ai.Policko(b.X, b.Y), 1);
    for (POINT b : DveStvorky.moje) EXPECT_EQ(ai.Policko(b.X, b.Y), 0);
    EXPECT_EQ(ai.MaxOhodnotenie(), (POINT{4, 12})) << "the copy still plays on";
}

// The players' clocks on a clock the test drives: every tenth accounted for over a whole board, the
// seconds added per move, clocks that stand while stopped, a take-back, the moment a side runs out,
// the clock's text, and the computer's time per move that never runs out.

#include "core/Hodiny.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using namespace std::chrono;
using hodiny::TCas;
using hodiny::THodiny;

const hodiny::TKontrola& K(const char* kluc) {
    const hodiny::TKontrola* k = hodiny::Kontrola(kluc);
    if (!k) throw std::invalid_argument(kluc);
    return *k;
}

class Kontroly : public testing::TestWithParam<hodiny::TKontrola> {};

// A whole board of random thinking times, with boxes opened now and then (the clocks stop): each
// side's clock holds the board's time, less what it thought, plus its seconds per move, to the
// nanosecond; nothing of a pause is charged.
TEST_P(Kontroly, EveryMomentOfABoardIsChargedToTheSideToMoveOnly) {
    const hodiny::TKontrola& k = GetParam();
    std::mt19937_64 nahoda(k.Minut * 100 + k.Pridavok);
    THodiny h;
    TCas t{};
    h.Zacni(k, true);
    EXPECT_FALSE(h.Bezia()) << "the clocks stand until the board is played";
    t += seconds(7);
    h.Spusti(t);
    nanoseconds minute[2]{};
    int tahov[2]{};
    bool strana = true;
    for (int i = 0; i < 60; ++i) {
        const nanoseconds mysli(nahoda() % 2'000'000'000);
        t += mysli;
        minute[strana] += mysli;
        if (i % 7 == 3) {
            // A box over the board: time passes, nobody's clock runs.
            h.Zastav(t);
            t += seconds(30);
            EXPECT_EQ(h.Zostava(strana, t), h.Zostava(strana, t - seconds(30)));
            h.Spusti(t);
        }
        h.Tah(strana, t);
        ++tahov[strana];
        strana = !strana;
        EXPECT_EQ(h.NaTahu(), strana);
    }
    for (bool s : {true, false}) {
        const auto ocakavane = minutes(k.Minut) - minute[s] + seconds(k.Pridavok) * tahov[s];
        EXPECT_EQ(h.Zostava(s, t), ocakavane) << (s ? "X" : "O");
    }
    // The side to move's clock runs on, the other's stands.
    EXPECT_EQ(h.Zostava(strana, t + milliseconds(100)), h.Zostava(strana, t) - milliseconds(100));
    EXPECT_EQ(h.Zostava(!strana, t + milliseconds(100)), h.Zostava(!strana, t));
}

// Out of time exactly when its time is spent, not a nanosecond before; only the side to move.
TEST_P(Kontroly, ASideRunsOutTheMomentItsTimeIsSpent) {
    const hodiny::TKontrola& k = GetParam();
    for (bool prva : {true, false}) {
        THodiny h;
        TCas t{};
        h.Zacni(k, prva);
        h.Spusti(t);
        t += seconds(3);
        h.Tah(prva, t);
        const TCas koniec = t + minutes(k.Minut);
        EXPECT_EQ(h.Vyprsal(koniec - nanoseconds(1)), std::nullopt);
        EXPECT_EQ(h.Vyprsal(koniec), std::optional<bool>(!prva));
        EXPECT_EQ(h.Zostava(!prva, koniec + seconds(5)), nanoseconds(0)) << "never below zero";
        EXPECT_GT(h.Zostava(prva, koniec), nanoseconds(0)) << "the other side's clock stood";
        // Stopped, a clock does not run out.
        h.Zastav(koniec - seconds(1));
        EXPECT_EQ(h.Vyprsal(koniec + minutes(10)), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(SHodinami, Kontroly,
                         testing::ValuesIn(hodiny::Kontroly().begin() + 1, hodiny::Kontroly().end()),
                         [](const auto& i) {
                             std::string n = i.param.Kluc;
                             for (char& c : n)
                                 if (c == '+') c = '_';
                             return "min" + n;
                         });

TEST(Hodiny, NoControlNeverRunsNorRunsOut) {
    THodiny h;
    h.Zacni(K("ziadne"), true);
    h.Spusti(TCas{});
    EXPECT_FALSE(h.Bezia());
    EXPECT_EQ(h.Vyprsal(TCas{} + hours(5)), std::nullopt);
}

// A take-back gives no time back, and takes the seconds the move earned: playing again earns nothing.
TEST(Hodiny, ATakeBackKeepsTheTimeSpentAndTakesTheSecondsTheMoveEarned) {
    THodiny h;
    TCas t{};
    h.Zacni(K("5+3"), true);
    h.Spusti(t);
    t += seconds(10);
    h.Tah(true, t);
    EXPECT_EQ(h.Zostava(true, t), minutes(5) - seconds(10) + seconds(3));
    t += seconds(2);
    h.Vrat(true, t);
    EXPECT_TRUE(h.NaTahu());
    EXPECT_EQ(h.Zostava(true, t), minutes(5) - seconds(10));
    EXPECT_EQ(h.Zostava(false, t), minutes(5) - seconds(2)) << "O thought those 2 s";
    t += seconds(1);
    EXPECT_EQ(h.Zostava(true, t), minutes(5) - seconds(11)) << "X's clock runs again";
}

TEST(Hodiny, TheClocksTextShowsTenthsRoundedUp) {
    const std::pair<nanoseconds, const char*> pripady[] = {
        {minutes(20), "20:00.0"},        {minutes(5) - milliseconds(200), "4:59.8"},
        {milliseconds(59'950), "1:00.0"}, {milliseconds(9'001), "0:09.1"},
        {nanoseconds(1), "0:00.1"},      {nanoseconds(0), "0:00.0"},
    };
    for (const auto& [z, text] : pripady) EXPECT_EQ(hodiny::Zapis(z), text) << z.count();
}

TEST(Hodiny, TheKeysOfTheExtrasFileNameTheControls) {
    EXPECT_EQ(hodiny::Kontroly().front().Minut, 0);
    EXPECT_EQ(hodiny::Popis(K("10+5")), "10 min + 5 s");
    EXPECT_EQ(hodiny::Popis(K("3")), "3 min");
    EXPECT_EQ(hodiny::Kontrola("7"), nullptr);
}

// The computer answering with the time it gives itself, plus the way of the answer to the board
// (30 ms), move after move up to a full small board: it never runs out on any control.
TEST(Hodiny, TheComputersTimePerMoveNeverRunsOutOfTheClock) {
    for (const hodiny::TKontrola& k : hodiny::Kontroly()) {
        if (k.Minut == 0) continue;
        THodiny h;
        TCas t{};
        h.Zacni(k, true);
        h.Spusti(t);
        for (int tah = 0; tah < 160; ++tah) {
            const auto cas = hodiny::CasNaTah(h.Zostava(true, t), h.Pridavok(), milliseconds(900));
            EXPECT_LE(cas, milliseconds(900));
            t += cas + milliseconds(30);
            ASSERT_EQ(h.Vyprsal(t), std::nullopt) << k.Kluc << " move " << tah;
            h.Tah(true, t);
            h.Tah(false, t);
        }
    }
}

} // namespace

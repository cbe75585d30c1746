// The shapes the searching level reads off a line: each case is a line of nine cells around an empty
// middle, and the shape a stone there makes, for either side and either reading direction.

#include "ai/Tvary.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct TPripad {
    const char* Nazov;
    const char* Linia; // 'x' the side's stones, 'o' the other side's, '#' the edge or a blocked cell
    TTvar Tvar;
};

// The key of the line for the side playing 'x'; with Vymen the sides trade symbols.
TKlucLinie Kluc(const std::string& linia, bool Vymen) {
    TKlucLinie kluc = 0;
    for (int32_t k = -4; k <= 4; ++k) {
        if (k == 0) continue;
        const char c = linia[static_cast<size_t>(k + 4)];
        uint32_t kod = c == '.' ? 0 : c == '#' ? 3 : (c == 'x') != Vymen ? 1 : 2;
        kluc = static_cast<TKlucLinie>(kluc | (kod << (2 * SlotSuseda(k))));
    }
    return kluc;
}

class Tvary : public testing::TestWithParam<TPripad> {};

TEST_P(Tvary, ShapeOfAStoneInTheMiddleForEitherSideAndDirection) {
    const std::string linia = GetParam().Linia;
    ASSERT_EQ(linia.size(), 9u);
    ASSERT_EQ(linia[4], '.');
    const std::string obratena(linia.rbegin(), linia.rend());
    for (const std::string& l : {linia, obratena}) {
        EXPECT_EQ(TvarLinie(Kluc(l, false), true), GetParam().Tvar) << l << " for X";
        EXPECT_EQ(TvarLinie(Kluc(l, true), false), GetParam().Tvar) << l << " for O";
    }
}

// clang-format off
const TPripad PRIPADY[] = {
    {"Five",                     "xxxx.....", TTvar::Patka},
    {"FiveFromBothSides",        "..xx.xx..", TTvar::Patka},
    {"SixCountsAsFive",          "xxxx.x...", TTvar::Patka},
    {"OpenFour",                 ".xxx.....", TTvar::StvorkaOtvorena},
    {"TwoFivesInOneLine",        "x.xx.x.x.", TTvar::StvorkaOtvorena},
    {"FourClosedByStone",        "oxxx.....", TTvar::Stvorka},
    {"FourClosedByEdge",         "#xxx.....", TTvar::Stvorka},
    {"FourWithGap",              ".xx..x...", TTvar::Stvorka},
    {"OpenThree",                "..xx.....", TTvar::TrojkaOtvorena},
    {"SplitOpenThree",           "..x..x...", TTvar::TrojkaOtvorena},
    {"ThreeClosedByStone",       "oxx......", TTvar::Trojka},
    {"BlockedCellBreaksTheLine", "..x#.xx..", TTvar::Trojka},
    {"WithoutTheBlockedCell",    "..x..xx..", TTvar::Stvorka},
    {"OpenTwo",                  "...x.....", TTvar::DvojkaOtvorena},
    {"ClosedTwo",                "...x.o...", TTvar::Dvojka},
    {"LoneStone",                ".........", TTvar::Jednotka},
    {"NoRoomForFive",            "ox...o...", TTvar::Ziadny},
    {"NoRoomAtTheEdge",          "###x.o...", TTvar::Ziadny},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Linie, Tvary, testing::ValuesIn(PRIPADY),
                         [](const testing::TestParamInfo<TPripad>& i) { return std::string(i.param.Nazov); });

// A cell's class across its four lines: two fours or an open four win, a four and an open three
// come next, two open threes below a lone four.
TEST(Triedy, ClassesOfCombinedLinesOrderedByHowMuchTheyForce) {
    auto balik = [](std::initializer_list<TTvar> tvary) {
        TBalikTvarov b = 0;
        int32_t d = 0;
        for (TTvar t : tvary) b = static_cast<TBalikTvarov>(b | (static_cast<uint32_t>(t) << (4 * d++)));
        return b;
    };
    using T = TTvar;
    EXPECT_EQ(OcenPolicko(balik({T::Patka, T::Ziadny, T::Ziadny, T::Ziadny})).Trieda, TTrieda::Patka);
    EXPECT_EQ(OcenPolicko(balik({T::Stvorka, T::Stvorka, T::Ziadny, T::Ziadny})).Trieda, TTrieda::Vyhra);
    EXPECT_EQ(OcenPolicko(balik({T::Jednotka, T::StvorkaOtvorena, T::Ziadny, T::Ziadny})).Trieda, TTrieda::Vyhra);
    EXPECT_EQ(OcenPolicko(balik({T::Stvorka, T::TrojkaOtvorena, T::Dvojka, T::Ziadny})).Trieda,
              TTrieda::StvorkaTrojka);
    EXPECT_EQ(OcenPolicko(balik({T::Stvorka, T::Trojka, T::Dvojka, T::Ziadny})).Trieda, TTrieda::Stvorka);
    EXPECT_EQ(OcenPolicko(balik({T::TrojkaOtvorena, T::TrojkaOtvorena, T::Ziadny, T::Ziadny})).Trieda,
              TTrieda::DvojitaTrojka);
    EXPECT_EQ(OcenPolicko(balik({T::TrojkaOtvorena, T::Trojka, T::Ziadny, T::Ziadny})).Trieda, TTrieda::Trojka);
    EXPECT_EQ(OcenPolicko(balik({T::Trojka, T::Trojka, T::DvojkaOtvorena, T::Jednotka})).Trieda, TTrieda::Ziadna);
    // The threats that win outweigh those that only force: the search tries them first.
    EXPECT_GT(OcenPolicko(balik({T::Stvorka, T::Stvorka, T::Ziadny, T::Ziadny})).Hodnota,
              OcenPolicko(balik({T::Stvorka, T::TrojkaOtvorena, T::Jednotka, T::Jednotka})).Hodnota);
    EXPECT_GT(OcenPolicko(balik({T::Stvorka, T::TrojkaOtvorena, T::Ziadny, T::Ziadny})).Hodnota,
              OcenPolicko(balik({T::TrojkaOtvorena, T::TrojkaOtvorena, T::Ziadny, T::Ziadny})).Hodnota);
}

} // namespace

// The pattern tables, the quarter turn and the store the computer opponent fills from them.

#include "DoslovnyAI.h"
#include "ai/AIMatice.h"
#include "ai/AIUnit.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

using Bunky = std::map<std::pair<int32_t, int32_t>, int32_t>; // (dx, dy) -> value, centre left out

Bunky NenuloveBunky(std::span<const int32_t> M) {
    const int32_t k = StranaMatice(M.size());
    const int32_t m = k / 2;
    Bunky bunky;
    for (size_t i = 0; i < M.size(); ++i)
        if (i != M.size() / 2 && M[i] != 0)
            bunky[{static_cast<int32_t>(i) % k - m, static_cast<int32_t>(i) / k - m}] = M[i];
    return bunky;
}

const std::array<std::span<const std::span<const int32_t>>, 2> Rodiny{TabulkySuper, TabulkyMoja};

} // namespace

TEST(Matice, SideIsTheExactIntegerSquareRootOfTheLength) {
    const std::pair<size_t, int32_t> pripady[] = {{9, 3}, {25, 5}, {49, 7}, {81, 9},  {121, 11},
                                                  {0, 0}, {1, 1},  {8, 2},  {120, 10}};
    for (auto [dlzka, strana] : pripady) EXPECT_EQ(StranaMatice(dlzka), strana) << "length " << dlzka;
}

TEST(Matice, EveryTableIsAnOddSquareOfZeroOneAndMinusOneAroundItsWeight) {
    for (size_t f = 0; f < Rodiny.size(); ++f)
        for (size_t i = 0; i < Rodiny[f].size(); ++i) {
            SCOPED_TRACE(testing::Message() << "family " << f << " table " << i);
            const auto M = Rodiny[f][i];
            const int32_t k = StranaMatice(M.size());
            EXPECT_EQ(static_cast<size_t>(k * k), M.size());
            EXPECT_EQ(k % 2, 1);
            EXPECT_NE(M[M.size() / 2], 0);
            const Bunky bunky = NenuloveBunky(M);
            EXPECT_FALSE(bunky.empty());
            for (const auto& [posun, hodnota] : bunky) EXPECT_TRUE(hodnota == 1 || hodnota == -1);
        }
}

// A negative weight only corrects a positive table: wherever it matches, a positive table of the same
// family matches too, so it must repeat every requirement of one of them.
TEST(Matice, EveryNegativeTableExtendsAPositiveOneOfItsFamily) {
    for (size_t f = 0; f < Rodiny.size(); ++f)
        for (size_t i = 0; i < Rodiny[f].size(); ++i) {
            const auto M = Rodiny[f][i];
            if (M[M.size() / 2] > 0) continue;
            const Bunky negativna = NenuloveBunky(M);
            bool najdena = false;
            for (const auto& P : Rodiny[f]) {
                if (P[P.size() / 2] <= 0) continue;
                const Bunky pozitivna = NenuloveBunky(P);
                bool obsahuje = pozitivna.size() < negativna.size();
                for (const auto& [posun, hodnota] : pozitivna) {
                    const auto it = negativna.find(posun);
                    obsahuje = obsahuje && it != negativna.end() && it->second == hodnota;
                }
                najdena = najdena || obsahuje;
            }
            EXPECT_TRUE(najdena) << "family " << f << " table " << i;
        }
}

TEST(Matice, QuarterTurnOfTheSingleNeighbourMovesItToTheRight) {
    const MAT M(MaticaSuper0.begin(), MaticaSuper0.end());
    const MAT R = TTrelunAI::RotujMaticu90(M);
    EXPECT_EQ(R, (MAT{0, 0, 0, 0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(NenuloveBunky(R), (Bunky{{{1, 0}, 1}}));
    EXPECT_EQ(M, (MAT{0, 1, 0, 0, 1, 0, 0, 0, 0})) << "the input stays as it was";
}

TEST(Matice, QuarterTurnOfTheForkKeepsItsWeight) {
    const MAT R = TTrelunAI::RotujMaticu90(MAT(MaticaMoja35.begin(), MaticaMoja35.end()));
    EXPECT_EQ(NenuloveBunky(R), (Bunky{{{0, 2}, -1}, {{0, 3}, -1}, {{-1, 1}, -1}, {{-2, 2}, -1}}));
    EXPECT_EQ(R[R.size() / 2], 50);
}

// Every table, in both implementations of the turn: (dx, dy) goes to (-dy, dx) and four turns give back
// the table.
TEST(Matice, QuarterTurnMapsEveryOffsetClockwiseAndFourTurnsAreIdentity) {
    for (const auto& rodina : Rodiny)
        for (const auto& tabulka : rodina) {
            const MAT M(tabulka.begin(), tabulka.end());
            Bunky ocakavane;
            for (const auto& [posun, hodnota] : NenuloveBunky(M))
                ocakavane[{-posun.second, posun.first}] = hodnota;
            const MAT R = TTrelunAI::RotujMaticu90(M);
            EXPECT_EQ(NenuloveBunky(R), ocakavane);
            EXPECT_EQ(R[R.size() / 2], M[M.size() / 2]);
            EXPECT_EQ(R, TDoslovnyAI::RotujMaticu90(M));
            MAT W = M;
            for (int i = 0; i < 4; ++i) W = TTrelunAI::RotujMaticu90(W);
            EXPECT_EQ(W, M);
        }
}

TEST(Matice, EdgeTestRejectsOnlyCutOffsHoldingARequirement) {
    const MAT M(MaticaSuper2.begin(), MaticaSuper2.end()); // 7 x 7, stones above the centre in column 3
    struct Pripad {
        int32_t vlavo, vpravo, hore, dole;
        bool testovat;
    };
    const Pripad pripady[] = {
        {0, 0, 0, 0, true},  {3, 0, 0, 0, true},  {0, 3, 0, 0, true}, {0, 0, 0, 3, true},
        {0, 0, 1, 0, false}, {0, 0, 3, 0, false}, {3, 3, 0, 3, true},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(TTrelunAI::OtestujHrany(M, p.vlavo, p.vpravo, p.hore, p.dole), p.testovat)
            << p.vlavo << " " << p.vpravo << " " << p.hore << " " << p.dole;
}

TEST(Matice, StoreHoldsCopiesOfBothFamiliesInIndexOrder) {
    const TTrelunAI ai(false, 30, 23, nullptr);
    ASSERT_EQ(ai.Matice.size(), 2u);
    ASSERT_EQ(ai.Matice[0].size(), 24u);
    ASSERT_EQ(ai.Matice[1].size(), 40u);
    for (size_t f = 0; f < 2; ++f)
        for (size_t i = 0; i < ai.Matice[f].size(); ++i)
            EXPECT_EQ(ai.Matice[f][i], MAT(Rodiny[f][i].begin(), Rodiny[f][i].end())) << f << " " << i;
    EXPECT_EQ(ai.Matice[0][18], MAT(MaticaSuper18.begin(), MaticaSuper18.end()));
    EXPECT_EQ(ai.Matice[1][39], MAT(MaticaMoja39.begin(), MaticaMoja39.end()));
}

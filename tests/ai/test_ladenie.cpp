// The fit behind the leaves' weights (bench/ai/Ladenie.h): on outcomes drawn from known weights it
// must find those weights again, and leave the weights it is told to hold.

#include "Ladenie.h"

#include "ai/Doska.h"
#include "ai/Hodnotenie.h"
#include "ai/VahyListka.h"

#include <gtest/gtest.h>
#include <random>

namespace {

constexpr size_t N = 4;
using TPriklad = ladenie::TPriklad<N>;
// Weights of the sizes the leaves have: a held one, a small one, a negative one, a large one.
const std::vector<double> PRAVE = {7, 30, -50, 400};
constexpr double K = 0.004;

// Counts spread as a board's are: many of the small kinds, few of the large. With Vyber the outcome
// is a game's, won or lost with the expected score's odds; without, the expected score itself.
std::vector<TPriklad> Data(size_t Pocet, bool Vyber, uint32_t Zarodok) {
    std::mt19937 g(Zarodok);
    std::vector<TPriklad> v;
    for (size_t k = 0; k < Pocet; ++k) {
        TPriklad p;
        p.Znaky = {static_cast<int32_t>(g() % 50), static_cast<int32_t>(g() % 30), static_cast<int32_t>(g() % 20),
                   static_cast<int32_t>(g() % 4)};
        const double s = ladenie::Sigmoida(K * ladenie::Hodnota(p.Znaky, PRAVE));
        p.Vysledok = Vyber ? (std::uniform_real_distribution<double>(0, 1)(g) < s ? 1.0 : 0.0) : s;
        v.push_back(p);
    }
    return v;
}

struct TPripad {
    const char* Nazov;
    size_t Pocet;
    bool Vyber;
    double Tolerancia; // of a weight's size
};

class Ladenie : public testing::TestWithParam<TPripad> {};

TEST_P(Ladenie, FindsTheWeightsTheOutcomesCameFrom) {
    const TPripad& c = GetParam();
    const std::vector<TPriklad> data = Data(c.Pocet, c.Vyber, 7);
    // Far from the truth, the large weight a quarter of it and the negative one of the wrong sign.
    const std::vector<double> zaciatok = {7, 5, 10, 100};
    const std::vector<bool> volne = {false, true, true, true};
    const std::vector<double> w = ladenie::Prisposob(data, zaciatok, volne, K);
    EXPECT_EQ(w[0], 7);
    for (size_t i = 1; i < N; ++i)
        EXPECT_NEAR(w[i], PRAVE[i], c.Tolerancia * std::abs(PRAVE[i])) << "weight " << i;
    EXPECT_LT(ladenie::Chyba(data, w, K), ladenie::Chyba(data, zaciatok, K));
    // With the right weights the scale found is the one the outcomes were drawn with.
    EXPECT_NEAR(ladenie::NajdiK(data, PRAVE), K, c.Tolerancia * K);
}

INSTANTIATE_TEST_SUITE_P(Syntetika, Ladenie,
                         testing::Values(TPripad{"ExpectedScores", 2000, false, 0.02},
                                         TPripad{"GameOutcomes", 20000, true, 0.1}),
                         [](const testing::TestParamInfo<TPripad>& i) { return i.param.Nazov; });

// What the fit weighs is what the search's leaves see: the counts the tuning program records, weighed
// by the weights in the source, give the leaves' value, for either side to move.
TEST(Ladenie, TheFittedModelIsTheLeavesEvaluation) {
    std::mt19937 g(3);
    TPozicia p(30, 23);
    TDoska d(p);
    const std::vector<double> w(VAHY_LISTKA.begin(), VAHY_LISTKA.end());
    for (int32_t k = 0; k < 40; ++k) {
        const int32_t i = d.Index(10 + static_cast<int32_t>(g() % 10), 7 + static_cast<int32_t>(g() % 9));
        if (!d.Prazdne(i)) continue;
        d.Poloz(i, k % 2 == 0);
        for (bool s : {true, false})
            ASSERT_EQ(ladenie::Hodnota(ZnakyListka(d, s), w), OhodnotListok(d, s)) << "move " << k << " side " << s;
    }
    EXPECT_NE(OhodnotListok(d, true), OhodnotListok(d, false));
}

} // namespace

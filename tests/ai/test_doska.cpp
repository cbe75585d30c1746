// The searching level's board keeps its line shapes, classes, worths, lists and key stone by stone;
// after any moves and take-backs it must hold exactly what a board built afresh from its stones holds.

#include "ai/Doska.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <random>
#include <tuple>
#include <vector>

namespace {

struct TRozmer {
    uint8_t X, Y;
};
const TRozmer ROZMERY[] = {{20, 16}, {30, 23}, {40, 28}};

std::vector<int16_t> Zoradene(std::span<const int16_t> s) {
    std::vector<int16_t> v(s.begin(), s.end());
    std::sort(v.begin(), v.end());
    return v;
}

void PorovnajSCerstvou(const TDoska& d, const std::string& kde) {
    const TDoska f(d.Pozicia());
    ASSERT_EQ(d.Hash(), f.Hash()) << kde;
    ASSERT_EQ(d.PocetPrazdnych(), f.PocetPrazdnych()) << kde;
    ASSERT_EQ(d.PocetKamenov(), f.PocetKamenov()) << kde;
    ASSERT_EQ(Zoradene(d.Kandidati()), Zoradene(f.Kandidati())) << kde;
    for (bool s : {true, false}) {
        ASSERT_EQ(d.Suma(s), f.Suma(s)) << kde;
        for (uint8_t t = 0; t <= static_cast<uint8_t>(TTrieda::Patka); ++t)
            ASSERT_EQ(d.Pocet(s, static_cast<TTrieda>(t)), f.Pocet(s, static_cast<TTrieda>(t))) << kde;
        ASSERT_EQ(Zoradene(d.Hrozby(s)), Zoradene(f.Hrozby(s))) << kde;
        // The kept shape counts against a count over every empty cell's lines.
        std::array<int32_t, POCET_TVAROV> tvary{};
        for (int32_t x = 0; x < d.VelX(); ++x)
            for (int32_t y = 0; y < d.VelY(); ++y)
                if (const int32_t i = d.Index(x, y); d.Prazdne(i))
                    for (int32_t smer = 0; smer < 4; ++smer) ++tvary[static_cast<size_t>(d.Tvar(s, i, smer))];
        for (int32_t t = 0; t < POCET_TVAROV; ++t)
            ASSERT_EQ(d.PocetTvarov(s, static_cast<TTvar>(t)), tvary[static_cast<size_t>(t)]) << kde << " shape " << t;
        for (int32_t x = 0; x < d.VelX(); ++x)
            for (int32_t y = 0; y < d.VelY(); ++y) {
                const int32_t i = d.Index(x, y);
                ASSERT_EQ(d.Obsah(i), f.Obsah(i)) << kde;
                if (!d.Prazdne(i)) continue;
                for (int32_t smer = 0; smer < 4; ++smer)
                    ASSERT_EQ(d.Tvar(s, i, smer), f.Tvar(s, i, smer)) << kde << " " << x << ":" << y;
                ASSERT_EQ(d.Trieda(s, i), f.Trieda(s, i)) << kde << " " << x << ":" << y;
                ASSERT_EQ(d.Hodnota(s, i), f.Hodnota(s, i)) << kde << " " << x << ":" << y;
            }
    }
}

class Doska : public testing::TestWithParam<std::tuple<int, uint32_t>> {};

// Stones crowd the middle so that fours and fives form, blocked cells sit among them, and a third of
// the steps take the last stone back.
TEST_P(Doska, IncrementalStateEqualsABoardBuiltAfresh) {
    const TRozmer r = ROZMERY[std::get<0>(GetParam())];
    std::mt19937 g(std::get<1>(GetParam()));
    TPozicia p(r.X, r.Y);
    auto blizko = [&](int32_t stred, int32_t dosah) { return stred - dosah + static_cast<int32_t>(g() % (2 * dosah + 1)); };
    for (int32_t k = 0; k < 6; ++k) p.Poloz(blizko(r.X / 2, 5), blizko(r.Y / 2, 5), TObsah::Zablokovane);
    // A stone at the very edge and in a corner: the frame must read as the edge.
    p.Poloz(0, 0, TObsah::Krizik);
    p.Poloz(r.X - 1, r.Y / 2, TObsah::Kruzok);
    TDoska d(p);
    PorovnajSCerstvou(d, "start");
    for (int32_t krok = 0; krok < 80; ++krok) {
        if (d.PocetTahov() > 0 && g() % 3 == 0) {
            d.Zober();
        } else {
            const int32_t x = std::clamp(blizko(r.X / 2, 4), 0, r.X - 1), y = std::clamp(blizko(r.Y / 2, 4), 0, r.Y - 1);
            if (!d.Prazdne(d.Index(x, y))) continue;
            d.Poloz(d.Index(x, y), g() % 2 == 0);
        }
        PorovnajSCerstvou(d, "step " + std::to_string(krok));
        if (HasFatalFailure()) return;
    }
    while (d.PocetTahov() > 0) d.Zober();
    EXPECT_EQ(d.Hash(), TDoska(p).Hash());
    PorovnajSCerstvou(d, "all taken back");
}

INSTANTIATE_TEST_SUITE_P(Nahodne, Doska, testing::Combine(testing::Range(0, 3), testing::Values(1u, 2u)),
                         [](const testing::TestParamInfo<std::tuple<int, uint32_t>>& i) {
                             const TRozmer r = ROZMERY[std::get<0>(i.param)];
                             return std::to_string(r.X) + "x" + std::to_string(r.Y) + "_seed" +
                                    std::to_string(std::get<1>(i.param));
                         });

// A blocked cell is neither side's stone nor empty: it neither completes a five nor leaves room for one.
TEST(Doska, BlockedCellsCompleteNothingAndCloseLines) {
    TPozicia p(20, 16);
    for (int32_t x = 5; x < 9; ++x) p.Poloz(x, 3, TObsah::Krizik); // X: four in row 3, both ends free
    for (int32_t x = 5; x < 8; ++x) p.Poloz(x, 7, TObsah::Kruzok); // O: three in row 7, then (8, 7), then a blocked cell
    p.Poloz(9, 7, TObsah::Zablokovane);
    p.Poloz(2, 10, TObsah::Kruzok); // O: (2, 10) (3, 10) [blocked] (5, 10) (6, 10)
    p.Poloz(3, 10, TObsah::Kruzok);
    p.Poloz(4, 10, TObsah::Zablokovane);
    p.Poloz(5, 10, TObsah::Kruzok);
    p.Poloz(6, 10, TObsah::Kruzok);
    const TDoska d(p);
    EXPECT_EQ(d.Trieda(true, d.Index(4, 3)), TTrieda::Patka);
    EXPECT_EQ(d.Trieda(true, d.Index(9, 3)), TTrieda::Patka);
    EXPECT_EQ(d.Pocet(true, TTrieda::Patka), 2);
    // (8, 7) makes four O stones whose other end, (9, 7), can never take a stone: a four, not open.
    EXPECT_EQ(d.Tvar(false, d.Index(8, 7), 1), TTvar::Stvorka);
    // Neither (1, 10) nor (7, 10) completes a five through the blocked (4, 10).
    EXPECT_EQ(d.Pocet(false, TTrieda::Patka), 0);
    EXPECT_NE(d.Trieda(false, d.Index(1, 10)), TTrieda::Patka);
    EXPECT_NE(d.Trieda(false, d.Index(7, 10)), TTrieda::Patka);
    EXPECT_FALSE(d.Prazdne(d.Index(9, 7)));
    EXPECT_EQ(d.PocetKamenov(), 11);
    EXPECT_EQ(d.PocetPrazdnych(), 20 * 16 - 13);
}

} // namespace

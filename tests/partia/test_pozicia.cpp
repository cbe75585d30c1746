// The position string: columns "a".."z" and on as "aa".."an", rows from 1 at the top; read back as
// written on every board, refused with the move that is wrong otherwise.

#include "partia/Pozicia.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

using namespace partia;

// Read in a failure: where the reader stopped and why.
namespace partia {
void PrintTo(const TChybaPozicie& ch, std::ostream* os) {
    *os << "{druh " << static_cast<int>(ch.Druh) << ", tah " << ch.Tah << ", \"" << ch.Zapis << "\"}";
}
} // namespace partia

namespace {

TEST(Pozicia, ColumnsGoOnPastZAsSpreadsheetsDo) {
    const std::pair<int32_t, const char*> stlpce[] = {{0, "a"},   {7, "h"},    {19, "t"},   {25, "z"},
                                                      {26, "aa"}, {29, "ad"},  {39, "an"},  {51, "az"},
                                                      {52, "ba"}, {701, "zz"}, {702, "aaa"}};
    for (const auto& [x, nazov] : stlpce) EXPECT_EQ(NazovStlpca(x), nazov) << x;
}

TEST(Pozicia, TheCommonNotationOnASmallBoard) {
    const std::vector<POINT> tahy = {{7, 7}, {8, 8}, {9, 9}, {19, 15}, {0, 0}};
    EXPECT_EQ(ZapisPoziciu(tahy), "h8i9j10t16a1");
}

TEST(Pozicia, EveryCellOfEveryBoardReadsBackAsWritten) {
    for (const auto& [stlpcov, riadkov] : {std::pair{20, 16}, std::pair{30, 23}, std::pair{40, 28}}) {
        std::vector<POINT> tahy;
        // Every cell once, in an order that mixes long and short names.
        for (int32_t y = riadkov - 1; y >= 0; --y)
            for (int32_t x = 0; x < stlpcov; ++x) tahy.push_back({(x * 7) % stlpcov, y});
        const std::string text = ZapisPoziciu(tahy);
        EXPECT_LE(text.size(), NAJDLHSIA_POZICIA);
        const auto spat = CitajPoziciu(text, stlpcov, riadkov);
        ASSERT_TRUE(std::holds_alternative<std::vector<POINT>>(spat)) << stlpcov;
        EXPECT_EQ(std::get<std::vector<POINT>>(spat), tahy);
    }
}

TEST(Pozicia, CapitalsSpacesAndCommasAreTaken) {
    const auto tahy = CitajPoziciu("  H8 i9,J10;\tan28\r\n", 40, 28);
    ASSERT_TRUE(std::holds_alternative<std::vector<POINT>>(tahy));
    EXPECT_EQ(std::get<std::vector<POINT>>(tahy), (std::vector<POINT>{{7, 7}, {8, 8}, {9, 9}, {39, 27}}));
}

struct TZla {
    const char* Nazov;
    std::string Text;
    int32_t Stlpcov, Riadkov;
    TChybaPozicie Chyba;
};

class ZlaPozicia : public ::testing::TestWithParam<TZla> {};

TEST_P(ZlaPozicia, IsRefusedWithTheMoveThatIsWrong) {
    const auto vysledok = CitajPoziciu(GetParam().Text, GetParam().Stlpcov, GetParam().Riadkov);
    ASSERT_TRUE(std::holds_alternative<TChybaPozicie>(vysledok));
    EXPECT_EQ(std::get<TChybaPozicie>(vysledok), GetParam().Chyba);
}

using D = TChybaPozicie::TDruh;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pozicia, ZlaPozicia, ::testing::Values(
    TZla{"prazdna", "", 20, 16, {D::Prazdna, 0, ""}},
    TZla{"medzery", " ,\n ", 20, 16, {D::Prazdna, 0, ""}},
    TZla{"dlha", std::string(NAJDLHSIA_POZICIA + 1, 'a'), 40, 28, {D::PrilisDlha, 0, ""}},
    TZla{"bez_riadku", "h8i", 20, 16, {D::ZlyZapis, 2, "i"}},
    TZla{"bez_stlpca", "h8 9", 20, 16, {D::ZlyZapis, 2, "9"}},
    TZla{"nula", "h0", 20, 16, {D::ZlyZapis, 1, "h0"}},
    TZla{"nula_vpredu", "h8i09", 20, 16, {D::ZlyZapis, 2, "i09"}},
    TZla{"styri_pismena", "abcd1", 40, 28, {D::ZlyZapis, 1, "abcd1"}},
    TZla{"pat_cifier", "a12345", 40, 28, {D::ZlyZapis, 1, "a12345"}},
    TZla{"ine_znaky", "h8-i9", 20, 16, {D::ZlyZapis, 2, "-i9"}},
    TZla{"diakritika", "h8\xC4\x8D" "5", 20, 16, {D::ZlyZapis, 2, "\xC4\x8D" "5"}},
    TZla{"riadiace", "h8\x01\x02x", 20, 16, {D::ZlyZapis, 2, "x"}},
    TZla{"stlpec_mimo", "h8u1", 20, 16, {D::MimoPlochy, 2, "u1"}},
    TZla{"dlhy_stlpec_mimo", "ae1", 30, 23, {D::MimoPlochy, 1, "ae1"}},
    TZla{"riadok_mimo", "h17", 20, 16, {D::MimoPlochy, 1, "h17"}},
    TZla{"velky_riadok", "a9999", 40, 28, {D::MimoPlochy, 1, "a9999"}},
    TZla{"obsadene", "h8i9H8", 20, 16, {D::Obsadene, 3, "H8"}}),
    [](const auto& info) { return std::string(info.param.Nazov); });
// clang-format on

} // namespace

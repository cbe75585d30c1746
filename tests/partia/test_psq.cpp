// The .psq game file: what is written is what the field's tools expect (moves counted from 1, one a
// line, the footer after them) and reads back as the same game; files written by hand from the
// format's description are read; anything else is refused with the line and the move that is wrong.

#include "partia/Psq.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

using namespace partia;

// Read in a failure: where the reader stopped and why.
namespace partia {
void PrintTo(const TChyba& ch, std::ostream* os) {
    *os << "{druh " << static_cast<int>(ch.Druh) << ", riadok " << ch.Riadok << ", tah " << ch.Tah
        << ", plocha " << ch.Plocha.Stlpcov << "x" << ch.Plocha.Riadkov << "}";
}
} // namespace partia

namespace {

const TRozmer PLOCHY[] = {{20, 16}, {30, 23}, {40, 28}};

std::variant<TPartia, TChyba> Citaj(const std::string& text) {
    return CitajPsq(text, PLOCHY);
}

TPartia Partia(int32_t stlpcov, int32_t riadkov, std::vector<TTah> tahy) {
    TPartia p;
    p.Stlpcov = stlpcov;
    p.Riadkov = riadkov;
    p.Tahy = std::move(tahy);
    return p;
}

TEST(Psq, AGameIsWrittenAsTheFieldsToolsReadIt) {
    TPartia p = Partia(20, 16,
                       {{9, 7, 0, TKresba{true, true, {1, 0, 0, 1, 7, 1, 1, 0, 1, 12}}},
                        {0, 15, 2350, TKresba{false, false, {}}},
                        {19, 0, 41, std::nullopt}});
    p.ZacinaX = false;
    p.PatkaKonciPlochu = true;
    p.Hraci = {"Anna", "krúžok"};
    p.Vysledok = TVysledok::Druhy;
    // A value no digit can hold is not written: that move is drawn afresh when the file is read.
    EXPECT_EQ(ZapisPsq(p), "Piskvorky 20x16, 11:11, 0\r\n"
                           "10,8,0\r\n"
                           "1,16,2350\r\n"
                           "20,1,41\r\n"
                           "Anna\r\n"
                           "krúžok\r\n"
                           "2\r\n"
                           "trelun partia zacina=o plocha=nova\r\n"
                           "trelun kresba 2 --\r\n");
}

TEST(Psq, WhatIsWrittenReadsBackAsTheSameGame) {
    std::vector<TPartia> partie;
    partie.push_back(Partia(30, 23, {}));
    TPartia plna = Partia(20, 16, {});
    for (int32_t x = 0; x < 20; ++x)
        for (int32_t y = 0; y < 16; ++y)
            plna.Tahy.push_back(
                {x, y, int64_t{x} * 1000 + y, TKresba{(x + y) % 2 == 0, x % 3 == 0, {x % 2, y % 10}}});
    plna.Hraci = {"krížik", "Počítač"};
    plna.Vysledok = TVysledok::Prvy;
    partie.push_back(plna);
    TPartia velka = Partia(40, 28, {{39, 27, 9223372036854775807, std::nullopt}, {0, 0, -5, TKresba{}}});
    velka.ZacinaX = false;
    velka.PatkaKonciPlochu = true;
    velka.Hraci = {"Žofia Ďurčeková", "Ľubo"};
    partie.push_back(velka);
    for (const TPartia& p : partie) {
        const auto precitana = Citaj(ZapisPsq(p));
        ASSERT_TRUE(std::holds_alternative<TPartia>(precitana)) << ZapisPsq(p);
        EXPECT_EQ(std::get<TPartia>(precitana), p);
    }
}

// The rule of a game of ours is a line of its own after the footer; freestyle writes none, and a file
// without the line (another program's) reads as freestyle, as does a word that names no rule.
TEST(Psq, TheRuleIsKeptInALineOfOurs) {
    TPartia p = Partia(20, 16, {{9, 7, 0, std::nullopt}, {10, 8, 10, std::nullopt}});
    for (auto pravidlo : {pravidla::TPravidlo::Standard, pravidla::TPravidlo::Renju}) {
        p.Pravidlo = pravidlo;
        const std::string text = ZapisPsq(p);
        EXPECT_NE(text.find(std::string("\r\ntrelun pravidlo ") + pravidla::KlucPravidla(pravidlo) + "\r\n"),
                  std::string::npos)
            << text;
        const auto precitana = Citaj(text);
        ASSERT_TRUE(std::holds_alternative<TPartia>(precitana));
        EXPECT_EQ(std::get<TPartia>(precitana), p);
    }
    p.Pravidlo = pravidla::TPravidlo::Volne;
    EXPECT_EQ(ZapisPsq(p).find("pravidlo"), std::string::npos);
    // A swap2 opening of three stones cannot be written for two moves; of none nothing is written.
    p.Otvorenie = 3;
    EXPECT_EQ(ZapisPsq(p).find("otvorenie"), std::string::npos);
    p.Tahy.push_back({1, 1, 0, std::nullopt});
    {
        const auto precitana = Citaj(ZapisPsq(p));
        ASSERT_TRUE(std::holds_alternative<TPartia>(precitana));
        EXPECT_EQ(std::get<TPartia>(precitana), p);
    }
    p.Otvorenie = 0;
    for (const char* text : {"Piskvorky 20x16, 11:11, 0\r\n10,8,0\r\n11,9,10\r\nA\r\nB\r\n0\r\n",
                             "Piskvorky 20x16, 11:11, 0\r\n10,8,0\r\nA\r\nB\r\n0\r\ntrelun pravidlo caro\r\n"}) {
        const auto precitana = Citaj(text);
        ASSERT_TRUE(std::holds_alternative<TPartia>(precitana)) << text;
        EXPECT_EQ(std::get<TPartia>(precitana).Pravidlo, pravidla::TPravidlo::Volne) << text;
    }
}

TEST(Psq, NamesAreKeptAsALineCanHoldThem) {
    TPartia p = Partia(20, 16, {{1, 1, 0, std::nullopt}});
    p.Hraci = {"  1,2,3\x01\t", std::string(70, 'a') + "\xC5\xBE"};
    const TPartia spat = std::get<TPartia>(Citaj(ZapisPsq(p)));
    EXPECT_EQ(spat.Hraci[0], "1 2 3") << "a name never reads as a move";
    EXPECT_EQ(spat.Hraci[1], std::string(64, 'a'));
    EXPECT_EQ(spat.Tahy, p.Tahy);
}

// The same file with its lines ended as each system ends them: the same game, drawings included.
class KonceRiadkov : public ::testing::TestWithParam<const char*> {};

TEST_P(KonceRiadkov, EndTheLinesOfTheSameGame) {
    TPartia p = Partia(30, 23,
                       {{9, 7, 15, TKresba{true, false, {3, 1, 4}}},
                        {10, 8, 2, std::nullopt},
                        {11, 9, 0, TKresba{false, true, {}}}});
    p.ZacinaX = false;
    p.PatkaKonciPlochu = true;
    p.Hraci = {"Anna", "Boris"};
    p.Vysledok = TVysledok::Prvy;
    std::string text = ZapisPsq(p);
    std::string prepisany;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\r\n") == 0) {
            prepisany += GetParam();
            ++i;
        } else {
            prepisany += text[i];
        }
    }
    const auto precitana = Citaj(prepisany);
    ASSERT_TRUE(std::holds_alternative<TPartia>(precitana));
    EXPECT_EQ(std::get<TPartia>(precitana), p);
}

INSTANTIATE_TEST_SUITE_P(Psq, KonceRiadkov, ::testing::Values("\n", "\r", "\r\n"), [](const auto& info) {
    return std::string(info.param[0] == '\n' ? "lf" : info.param[1] == '\n' ? "crlf" : "cr");
});

// Files written by hand from the format's description, as other programs write it.
struct TCudzi {
    const char* Nazov;
    std::string Text;
    size_t Tahov;
    std::array<std::string, 2> Hraci;
    TVysledok Vysledok;
};

class CudziSubor : public ::testing::TestWithParam<TCudzi> {};

TEST_P(CudziSubor, IsReadAsAGameOnTheSameBoard) {
    const auto precitana = Citaj(GetParam().Text);
    ASSERT_TRUE(std::holds_alternative<TPartia>(precitana));
    const TPartia& p = std::get<TPartia>(precitana);
    EXPECT_EQ(p.Tahy.size(), GetParam().Tahov);
    EXPECT_EQ(p.Hraci, GetParam().Hraci);
    EXPECT_EQ(p.Vysledok, GetParam().Vysledok);
    EXPECT_TRUE(p.ZacinaX) << "X opens a game from elsewhere";
    EXPECT_FALSE(p.PatkaKonciPlochu) << "moves after a five go on on the same board";
    for (const TTah& t : p.Tahy) EXPECT_FALSE(t.Kresba.has_value()) << "drawn afresh";
    if (!p.Tahy.empty()) {
        EXPECT_EQ(p.Tahy[0].X, 9);
        EXPECT_EQ(p.Tahy[0].Y, 7);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Psq, CudziSubor, ::testing::Values(
    TCudzi{"crlf_s_patou", "Piskvorky 20x16, 11:11, 0\r\n10,8,1015\r\n11,9,0\r\n12,10,3\r\nbrain1.exe\r\nbrain2.exe\r\n-1\r\n",
           3, {"brain1.exe", "brain2.exe"}, TVysledok::ZiadnaPatka},
    TCudzi{"lf_bez_paty", "Piskvorky 30x23, 11:11, 0\n10,8,0\n11,8,0", 2, {"", ""}, TVysledok::ZiadnaPatka},
    TCudzi{"bom_a_medzery", "\xEF\xBB\xBFPiskvorky 40x28, 11:11, 0 \t\n 10 , 8 , 5 \n\t11,8,0\n\n\n", 2, {"", ""}, TVysledok::ZiadnaPatka},
    // Lines ended as an old Macintosh ends them, and as a file pieced together from several systems.
    TCudzi{"len_cr", "Piskvorky 20x16, 11:11, 0\r10,8,1015\r11,9,0\r12,10,3\rbrain1\rbrain2\r2\r",
           3, {"brain1", "brain2"}, TVysledok::Druhy},
    TCudzi{"len_cr_bez_konca", "Piskvorky 30x23, 3:17, 1\r10,8,0\r11,8,0", 2, {"", ""}, TVysledok::ZiadnaPatka},
    TCudzi{"zmiesane", "Piskvorky 20x16, 11:11, 0\r\n10,8,0\r11,9,0\n12,10,0\r\nA\rB\n1\r\n\r\n", 3, {"A", "B"}, TVysledok::Prvy},
    TCudzi{"ine_cisla", "Piskvorky 20x16, 0:123456789, 42\n10,8,0\n", 1, {"", ""}, TVysledok::ZiadnaPatka},
    TCudzi{"len_hlavicka", "Piskvorky 20x16, 11:11, 0\r\n", 0, {"", ""}, TVysledok::ZiadnaPatka},
    TCudzi{"vysledok", "Piskvorky 20x16, 0:0, 1\n10,8,0\nA\nB\n1\nC:\\\\hra\\\\d.exe\n", 1, {"A", "B"}, TVysledok::Prvy},
    // X's five ends on the fifth X; two more moves follow it.
    TCudzi{"po_patke", "Piskvorky 20x16, 11:11, 0\n10,8,0\n1,1,0\n10,9,0\n2,1,0\n10,10,0\n3,1,0\n10,11,0\n4,1,0\n10,12,0\n15,15,0\n16,15,0\n",
           11, {"", ""}, TVysledok::ZiadnaPatka}),
    [](const auto& info) { return std::string(info.param.Nazov); });
// clang-format on

struct TZly {
    const char* Nazov;
    std::string Text;
    TChyba Chyba;
};

class ZlySubor : public ::testing::TestWithParam<TZly> {};

TEST_P(ZlySubor, IsRefusedWithWhereItIsWrong) {
    const auto precitana = Citaj(GetParam().Text);
    ASSERT_TRUE(std::holds_alternative<TChyba>(precitana));
    EXPECT_EQ(std::get<TChyba>(precitana), GetParam().Chyba);
}

using D = TChyba::TDruh;
const std::string H = "Piskvorky 20x16, 11:11, 0\n";

TChyba Ch(D druh, size_t riadok, size_t tah = 0, TRozmer plocha = {}) {
    return TChyba{druh, riadok, tah, plocha};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Psq, ZlySubor, ::testing::Values(
    TZly{"prazdny", "", Ch(D::NieJePsq, 1)},
    TZly{"binarny", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Ch(D::NieJePsq, 1)},
    TZly{"nula_za_hlavickou", H + std::string("10,8,0\n\0", 8), Ch(D::NieJePsq, 1)},
    TZly{"ina_hlavicka", "Gomoku 20x16\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"zla_velkost", "Piskvorky 20x16x3\n", Ch(D::NieJePsq, 1)},
    // A header that only begins like the field's is some other file, whatever follows it.
    TZly{"len_velkost", "Piskvorky 20x16\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"smeti_za_hlavickou", "Piskvorky 20x16, 11:11, 0 x\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"ciarka_za_hlavickou", "Piskvorky 20x16, 11:11, 0,\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"bez_medzier", "Piskvorky 20x16,11:11,0\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"bez_posledneho", "Piskvorky 20x16, 11:11\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"pismena_v_hlavicke", "Piskvorky 20x16, a:b, c\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"zaporne_v_hlavicke", "Piskvorky 20x16, -1:11, 0\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"bodkociarka", "Piskvorky 20x16; 11:11, 0\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"medzera_vo_velkosti", "Piskvorky 20 x 16, 11:11, 0\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"velke_pismeno", "PISKVORKY 20x16, 11:11, 0\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"medzera_pred", " Piskvorky 20x16, 11:11, 0\n10,8,0\n", Ch(D::NieJePsq, 1)},
    TZly{"riadiaci_znak_za_hlavickou", "Piskvorky 20x16, 11:11, 0 \x01\r10,8,0\r", Ch(D::NieJePsq, 1)},
    TZly{"bez_velkosti", "Piskvorky \n", Ch(D::NieJePsq, 1)},
    TZly{"dlha_hlavicka", "Piskvorky 20x16, " + std::string(2000, '1') + "\n", Ch(D::NieJePsq, 1)},
    TZly{"velkost_15", "Piskvorky 15x15, 11:11, 0\n8,8,0\n", Ch(D::Velkost, 1, 0, {15, 15})},
    TZly{"velkost_20x20", "Piskvorky 20x20, 11:11, 0\n", Ch(D::Velkost, 1, 0, {20, 20})},
    TZly{"otocena", "Piskvorky 16x20, 11:11, 0\n", Ch(D::Velkost, 1, 0, {16, 20})},
    TZly{"dlhy_riadok", H + "10,8,0\nmeno" + std::string(1100, 'x') + "\n", Ch(D::DlhyRiadok, 3)},
    TZly{"nula", H + "10,8,0\n0,5,0\n", Ch(D::MimoPlochy, 3, 2)},
    TZly{"za_okrajom", H + "21,8,0\n", Ch(D::MimoPlochy, 2, 1)},
    TZly{"pod_okrajom", H + "10,8,0\n11,9,0\n5,17,0\n", Ch(D::MimoPlochy, 4, 3)},
    TZly{"obrovske", H + "999999999,1,0\n", Ch(D::MimoPlochy, 2, 1)},
    TZly{"obsadene", H + "10,8,0\n11,8,0\n10,8,0\n", Ch(D::Obsadene, 4, 3)},
    TZly{"pokazeny_tah", H + "10,8,0\n10,x8,0\n11,8,0\nA\n", Ch(D::ZlyRiadok, 3)},
    TZly{"prazdny_riadok_medzi", H + "10,8,0\n\n11,8,0\n", Ch(D::ZlyRiadok, 3)},
    TZly{"useknuty", H + "10,8,0\n11,8", Ch(D::ZlyRiadok, 3)},
    TZly{"styri_cisla", H + "10,8,0,1\n", Ch(D::ZlyRiadok, 2)},
    TZly{"zaporny", H + "-1,8,0\n", Ch(D::ZlyRiadok, 2)},
    TZly{"dlhy_cas", H + "10,8,9223372036854775808\n", Ch(D::ZlyRiadok, 2)},
    // Lines ended by CR alone are counted as any others.
    TZly{"obsadene_cr", "Piskvorky 20x16, 11:11, 0\r10,8,0\r11,8,0\r10,8,0\r", Ch(D::Obsadene, 4, 3)},
    TZly{"pokazeny_tah_crlf_a_cr", "Piskvorky 20x16, 11:11, 0\r\n10,8,0\r10,x8,0\r\n11,8,0\n", Ch(D::ZlyRiadok, 3)},
    TZly{"dlhy_riadok_cr", "Piskvorky 20x16, 11:11, 0\r10,8,0\rmeno" + std::string(1100, 'x') + "\r", Ch(D::DlhyRiadok, 3)}),
    [](const auto& info) { return std::string(info.param.Nazov); });
// clang-format on

TEST(Psq, ADamagedLineOfOursIsSkippedAndOnlyThatMoveIsDrawnAfresh) {
    const std::string text = H +
                             "10,8,0\n11,8,0\n12,8,0\nA\nB\n0\n"
                             "trelun partia zacina=y plocha=nova\n"
                             "trelun partia zacina=o plocha=nova\n"
                             "trelun partia zacina=x plocha=ista\n"
                             "trelun kresba 1 ak 0110\n"
                             "trelun kresba 1 -- 1\n"
                             "trelun kresba 2 xk 1\n"
                             "trelun kresba 3 a- 1a\n"
                             "trelun kresba 4 ak 1\n"
                             "trelun kresba 03 ak 1\n"
                             "trelun kresba 3 ak " +
                             std::string(65, '1') +
                             "\n"
                             "trelun kresba 2\n";
    const TPartia p = std::get<TPartia>(Citaj(text));
    EXPECT_FALSE(p.ZacinaX) << "the first sound line of the game counts";
    EXPECT_TRUE(p.PatkaKonciPlochu);
    ASSERT_EQ(p.Tahy.size(), 3u);
    EXPECT_EQ(p.Tahy[0].Kresba, (TKresba{true, true, {0, 1, 1, 0}})) << "the first drawing of a move counts";
    EXPECT_FALSE(p.Tahy[1].Kresba.has_value());
    EXPECT_FALSE(p.Tahy[2].Kresba.has_value());
}

} // namespace

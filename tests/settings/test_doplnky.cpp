// The extras' file: what the context menu's choices keep across runs, and that a file the game did
// not read is never replaced.

#include "settings/Doplnky.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class SuborDoplnkov : public ::testing::Test {
  protected:
    void SetUp() override {
        char vzor[] = "/tmp/trelun_doplnky_XXXXXX";
        ASSERT_NE(mkdtemp(vzor), nullptr);
        Adresar = vzor;
        Subor = (Adresar / "doplnky.cfg").string();
        Doplnky = TDoplnky{};
    }
    void TearDown() override {
        Doplnky = TDoplnky{};
        std::error_code e;
        fs::remove_all(Adresar, e);
    }
    void Zapis(const std::string& obsah) const { std::ofstream(Subor, std::ios::binary) << obsah; }
    std::string Obsah() const {
        std::ifstream f(Subor, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    fs::path Adresar;
    std::string Subor;
};

bool Rovnake(const TDoplnky& a, const TDoplnky& b) {
    return a.Super == b.Super && a.CudziProgram == b.CudziProgram && a.CislaTahov == b.CislaTahov &&
           a.PoslednyTah == b.PoslednyTah && a.HramZaX == b.HramZaX && a.Hodiny == b.Hodiny &&
           a.Suradnice == b.Suradnice && a.VerejniHraci == b.VerejniHraci && a.Pravidlo == b.Pravidlo &&
           a.Swap2 == b.Swap2;
}

TEST_F(SuborDoplnkov, AMissingFileLeavesTheDefaultsAndSavingMakesAPrivateFile) {
    ASSERT_TRUE(NacitajDoplnky(Subor));
    EXPECT_TRUE(Rovnake(Doplnky, TDoplnky{}));
    EXPECT_EQ(Doplnky.Super, "bezny");
    EXPECT_FALSE(Doplnky.VerejniHraci) << "a host takes only players with the code unless it says so";
    ASSERT_TRUE(UlozDoplnky(Subor));
    struct stat st {};
    ASSERT_EQ(::stat(Subor.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(SuborDoplnkov, EveryValueComesBackAsItWasSaved) {
    const TDoplnky pripady[] = {
        {"majster", "", true, false, false, "5+3", true, true, pravidla::TPravidlo::Renju, true},
        {"zaciatocnik", "/usr/bin/pbrain", false, true, true, "ziadne", false, false, pravidla::TPravidlo::Standard, false},
        {"iny", " /opt/moje hry/mozog;x=1 ", true, true, false, "20+10", true, true, pravidla::TPravidlo::Volne, false},
        {"iny", "/home/jána/Plocha/môj mozog", false, false, true, "3", false, false, pravidla::TPravidlo::Renju, true},
    };
    for (const TDoplnky& d : pripady) {
        Doplnky = d;
        ASSERT_TRUE(UlozDoplnky(Subor));
        Doplnky = TDoplnky{};
        ASSERT_TRUE(NacitajDoplnky(Subor));
        EXPECT_TRUE(Rovnake(Doplnky, d)) << d.Super << " [" << d.CudziProgram << "]";
    }
}

TEST_F(SuborDoplnkov, ValuesThatDoNotFitKeepTheirEntrysDefault) {
    Zapis("super = velmajster\r\ncisla_tahov = 2\r\nposledny_tah = 1\r\nneznamy = 7\r\n"
          "  cudzi_program   = /bin/true\r\nsuper = majster\r\n");
    ASSERT_TRUE(NacitajDoplnky(Subor));
    // The first line of a key counts, as in the settings file.
    EXPECT_EQ(Doplnky.Super, "bezny");
    EXPECT_FALSE(Doplnky.CislaTahov);
    EXPECT_TRUE(Doplnky.PoslednyTah);
    EXPECT_EQ(Doplnky.CudziProgram, "/bin/true");
}

// The last move's mark is on in a new installation; a file that has it off keeps it off, and one
// written before the mark had a default (no entry for it) gets the new default.
TEST_F(SuborDoplnkov, TheLastMovesMarkIsOnByDefaultAndAnExistingChoiceIsKept) {
    ASSERT_TRUE(NacitajDoplnky(Subor));
    EXPECT_TRUE(Doplnky.PoslednyTah);
    EXPECT_TRUE(Doplnky.HramZaX);
    EXPECT_EQ(Doplnky.Hodiny, "ziadne");
    EXPECT_FALSE(Doplnky.Suradnice);
    Zapis("super = majster\ncisla_tahov = 1\nposledny_tah = 0\n");
    ASSERT_TRUE(NacitajDoplnky(Subor));
    EXPECT_FALSE(Doplnky.PoslednyTah);
    Doplnky = TDoplnky{};
    Zapis("super = majster\nstrana = O\nhodiny = 4\nsuradnice = ano\n");
    ASSERT_TRUE(NacitajDoplnky(Subor));
    EXPECT_TRUE(Doplnky.PoslednyTah);
    // Values that do not fit keep their defaults.
    EXPECT_TRUE(Doplnky.HramZaX);
    EXPECT_EQ(Doplnky.Hodiny, "ziadne");
    EXPECT_FALSE(Doplnky.Suradnice);
}

TEST_F(SuborDoplnkov, TheRuleComesBackAndAWordOfNoRuleKeepsFreestyle) {
    for (auto p : {pravidla::TPravidlo::Standard, pravidla::TPravidlo::Renju, pravidla::TPravidlo::Volne}) {
        Doplnky.Pravidlo = p;
        ASSERT_TRUE(UlozDoplnky(Subor));
        Doplnky = TDoplnky{};
        Doplnky.Pravidlo = p == pravidla::TPravidlo::Volne ? pravidla::TPravidlo::Renju : pravidla::TPravidlo::Volne;
        ASSERT_TRUE(NacitajDoplnky(Subor));
        EXPECT_EQ(Doplnky.Pravidlo, p) << Obsah();
    }
    Zapis("pravidlo = gomoku\npravidlo = renju\n");
    Doplnky = TDoplnky{};
    ASSERT_TRUE(NacitajDoplnky(Subor));
    EXPECT_EQ(Doplnky.Pravidlo, pravidla::TPravidlo::Volne);
}

TEST_F(SuborDoplnkov, APathWithALineEndCannotAddAnEntry) {
    Doplnky.CudziProgram = "/tmp/x\nsuper = iny";
    ASSERT_TRUE(UlozDoplnky(Subor));
    Doplnky = TDoplnky{};
    ASSERT_TRUE(NacitajDoplnky(Subor));
    EXPECT_EQ(Doplnky.Super, "bezny");
    EXPECT_EQ(Doplnky.CudziProgram, "");
}

TEST_F(SuborDoplnkov, AFileThatWasNotReadIsNeverReplaced) {
    struct TPripad {
        const char* Nazov;
        std::function<void(const std::string&)> Priprav;
    };
    const TPripad pripady[] = {
        {"FIFO", [](const std::string& s) { ASSERT_EQ(::mkfifo(s.c_str(), 0600), 0); }},
        {"over 64 KiB",
         [](const std::string& s) { std::ofstream(s) << "super = majster\n"
                                                     << std::string(70000, '#'); }},
        {"a directory", [](const std::string& s) { fs::create_directory(s); }},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Nazov);
        std::error_code e;
        fs::remove_all(Subor, e);
        p.Priprav(Subor);
        const auto typ = fs::status(Subor).type();
        const auto velkost = fs::is_regular_file(Subor) ? fs::file_size(Subor) : 0;
        Doplnky = TDoplnky{};
        EXPECT_FALSE(NacitajDoplnky(Subor));
        EXPECT_EQ(Doplnky.Super, "bezny");
        Doplnky.Super = "majster";
        EXPECT_FALSE(UlozDoplnky(Subor));
        EXPECT_EQ(fs::status(Subor).type(), typ);
        if (fs::is_regular_file(Subor)) {
            EXPECT_EQ(fs::file_size(Subor), velkost);
        }
    }
    // Once the file is read again, it is written again.
    std::error_code e;
    fs::remove_all(Subor, e);
    ASSERT_TRUE(NacitajDoplnky(Subor));
    Doplnky.Super = "majster";
    ASSERT_TRUE(UlozDoplnky(Subor));
    EXPECT_NE(Obsah().find("super = majster\n"), std::string::npos) << Obsah();
}

} // namespace

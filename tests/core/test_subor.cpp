// Files read within a bound and replaced in one step: nothing but a regular file is read, nothing
// blocks, nothing beyond the bound is kept, and a save without leave to overwrite never replaces a
// file that is there.

#include "base/Subor.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SuborTest : public ::testing::Test {
  protected:
    std::string Cesta(const char* meno) const { return (priecinok.path() + "/" + meno).toStdString(); }
    static void Zapis(const std::string& cesta, const std::string& obsah) {
        std::ofstream(cesta, std::ios::binary) << obsah;
    }
    QTemporaryDir priecinok;
};

TEST_F(SuborTest, OnlyARegularFileWithinTheBoundIsRead) {
    std::string obsah = "x";
    Zapis(Cesta("maly"), "12345");
    EXPECT_EQ(subor::Precitaj(Cesta("maly"), 5, obsah), subor::TCitanie::Precitany);
    EXPECT_EQ(obsah, "12345");
    EXPECT_EQ(subor::Precitaj(Cesta("maly"), 4, obsah), subor::TCitanie::PrilisVelky);
    EXPECT_TRUE(obsah.empty()) << "nothing of it is kept";
    EXPECT_EQ(subor::Precitaj(Cesta("nie_je"), 5, obsah), subor::TCitanie::Chyba);
    EXPECT_EQ(subor::Precitaj(priecinok.path().toStdString(), 5, obsah), subor::TCitanie::NieJeSubor);
    EXPECT_EQ(subor::Precitaj("/dev/zero", 5, obsah), subor::TCitanie::NieJeSubor);
    // A FIFO nobody writes to would block an ordinary open for ever.
    ASSERT_EQ(mkfifo(Cesta("rura").c_str(), 0600), 0);
    EXPECT_EQ(subor::Precitaj(Cesta("rura"), 5, obsah), subor::TCitanie::NieJeSubor);
    if (geteuid() != 0) {
        Zapis(Cesta("zamknuty"), "tajne");
        ASSERT_EQ(chmod(Cesta("zamknuty").c_str(), 0), 0);
        EXPECT_EQ(subor::Precitaj(Cesta("zamknuty"), 5, obsah), subor::TCitanie::Necitatelny);
    }
}

TEST_F(SuborTest, AReplacementNeverOverwritesWithoutLeave) {
    const std::string cesta = Cesta("partia.psq");
    EXPECT_EQ(subor::ZapisNahradou(cesta, "prva", 0644, false), subor::TZapis::Zapisany);
    EXPECT_TRUE(subor::Existuje(cesta));
    EXPECT_EQ(subor::ZapisNahradou(cesta, "druha", 0644, false), subor::TZapis::Existuje);
    std::string obsah;
    ASSERT_EQ(subor::Precitaj(cesta, 100, obsah), subor::TCitanie::Precitany);
    EXPECT_EQ(obsah, "prva");
    EXPECT_EQ(subor::ZapisNahradou(cesta, "tretia", 0644, true), subor::TZapis::Zapisany);
    ASSERT_EQ(subor::Precitaj(cesta, 100, obsah), subor::TCitanie::Precitany);
    EXPECT_EQ(obsah, "tretia");
    // No file of the attempts is left beside it.
    EXPECT_EQ(QDir(priecinok.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"partia.psq"});

    // The permissions asked for, less the umask; the settings stay their owner's.
    const mode_t predosla = umask(022);
    EXPECT_EQ(subor::ZapisNahradou(Cesta("verejny"), "", 0666, false), subor::TZapis::Zapisany);
    EXPECT_EQ(subor::ZapisNahradou(Cesta("sukromny"), "", 0600, false), subor::TZapis::Zapisany);
    umask(predosla);
    struct stat st {};
    ASSERT_EQ(stat(Cesta("verejny").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(stat(Cesta("sukromny").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_EQ(subor::ZapisNahradou(Cesta("nie_je/partia.psq"), "x", 0644, false), subor::TZapis::Chyba);
}

} // namespace

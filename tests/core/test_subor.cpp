// Files read within a bound and replaced in one step: why a file was not read is told apart for the
// player's messages, and a save without leave to overwrite never replaces a file that is there.

#include "base/Subory.h"

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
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

// The reason a file was not read; Precitany and NieJe give none.
std::optional<TPreco> Preco(const std::string& cesta, size_t najviac, std::string& obsah) {
    TPreco preco{};
    const TCitanie c = PrecitajSubor(cesta, obsah, najviac, &preco);
    if (c != TCitanie::Neprecitany) return std::nullopt;
    return preco;
}

TEST_F(SuborTest, WhyAFileThatIsThereWasNotReadIsToldApart) {
    std::string obsah = "x";
    Zapis(Cesta("maly"), "12345");
    EXPECT_EQ(Preco(Cesta("maly"), 5, obsah), std::nullopt);
    EXPECT_EQ(obsah, "12345");
    EXPECT_EQ(Preco(Cesta("maly"), 4, obsah), TPreco::PrilisVelky);
    EXPECT_TRUE(obsah.empty()) << "nothing of it is kept";
    EXPECT_EQ(PrecitajSubor(Cesta("nie_je"), obsah, 5), TCitanie::NieJe);
    EXPECT_EQ(Preco(priecinok.path().toStdString(), 5, obsah), TPreco::NieJeSubor);
    EXPECT_EQ(Preco("/dev/zero", 5, obsah), TPreco::NieJeSubor);
    // A FIFO nobody writes to would block an ordinary open for ever.
    ASSERT_EQ(mkfifo(Cesta("rura").c_str(), 0600), 0);
    EXPECT_EQ(Preco(Cesta("rura"), 5, obsah), TPreco::NieJeSubor);
    // Root reads any file whatever its permissions.
    if (geteuid() != 0) {
        Zapis(Cesta("zamknuty"), "tajne");
        ASSERT_EQ(chmod(Cesta("zamknuty").c_str(), 0), 0);
        EXPECT_EQ(Preco(Cesta("zamknuty"), 5, obsah), TPreco::Necitatelny);
    }
}

TEST_F(SuborTest, AReplacementNeverOverwritesWithoutLeave) {
    const std::string cesta = Cesta("partia.psq");
    EXPECT_EQ(ZapisNahradou(cesta, "prva", 0644, false), TZapis::Zapisany);
    EXPECT_TRUE(Existuje(cesta));
    EXPECT_EQ(ZapisNahradou(cesta, "druha", 0644, false), TZapis::Existuje);
    std::string obsah;
    ASSERT_EQ(PrecitajSubor(cesta, obsah, 100), TCitanie::Precitany);
    EXPECT_EQ(obsah, "prva");
    EXPECT_EQ(ZapisNahradou(cesta, "tretia", 0644, true), TZapis::Zapisany);
    ASSERT_EQ(PrecitajSubor(cesta, obsah, 100), TCitanie::Precitany);
    EXPECT_EQ(obsah, "tretia");
    // No file of the attempts is left beside it.
    EXPECT_EQ(QDir(priecinok.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"partia.psq"});

    // The permissions asked for, less what the umask takes from others; the owner keeps his own.
    const mode_t predosla = umask(0266);
    EXPECT_EQ(ZapisNahradou(Cesta("verejny"), "", 0666, false), TZapis::Zapisany);
    EXPECT_TRUE(ZapisNahradou(Cesta("sukromny"), ""));
    umask(predosla);
    struct stat st {};
    ASSERT_EQ(stat(Cesta("verejny").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(Cesta("sukromny").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EXPECT_EQ(ZapisNahradou(Cesta("nie_je/partia.psq"), "x", 0644, false), TZapis::Chyba);
}

} // namespace

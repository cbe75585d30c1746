// The settings file: lookup of entries, loading into the program's places, saving that never loses
// the previous file, and the passphrase entry.

#include "base/Utf8.h"
#include "settings/CFGUnit.h"

#include "core/HraUnit.h"
#include "render/TPlatno.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string SIFRA_A(64, 'a');
const std::string SIFRA_B = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01";

// Everything the settings file touches, as one comparable value.
struct Stav {
    std::string Nick, PortVytvorit, IpAdresaPripojit, PortPripojit;
    bool Krivost, Animacie, Farebnost, ZobrazTah, Vyhra;
    int Pozadie;
    TFarba FarbaX, FarbaO, FarbaPresk;
    std::string Sifra;
    bool operator==(const Stav&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Stav& s) {
    return o << "{" << s.Nick << "|" << s.PortVytvorit << "|" << s.IpAdresaPripojit << "|" << s.PortPripojit
             << "|" << s.Krivost << s.Animacie << s.Farebnost << s.ZobrazTah << s.Vyhra << "|" << s.Pozadie
             << "|" << s.FarbaX << "|" << s.FarbaO << "|" << s.FarbaPresk << "|" << s.Sifra << "}";
}

// The program's state before any file was read.
const Stav POCIATOCNY{"", "7072", "", "7072", true, true, true, true, true, 3, 16711680, 255, 65535, SIFRA_A};
// A state in which every value differs from the initial one.
const Stav INY{"Ľubomír", "5000", "192.168.100.200", "65535", false,   false,  false, false,
               false,     9,      1234567,           0,       8421504, SIFRA_B};

class Nastavenia : public ::testing::Test {
  protected:
    void SetUp() override {
        char vzor[] = "/tmp/trelun_cfg_XXXXXX";
        ASSERT_NE(mkdtemp(vzor), nullptr);
        Adresar = vzor;
        Subor = (Adresar / "nastavenia.cfg").string();
        TMiestaNastaveni m;
        m.Nick = &nick;
        m.PortVytvorit = &portVytvorit;
        m.IpAdresaPripojit = &ipAdresa;
        m.PortPripojit = &portPripojit;
        m.Hra = &hra;
        m.VratZobrazTah = [this] { return zobrazTah; };
        m.NastavZobrazTah = [this](bool h) { zobrazTah = h; };
        m.VratVyhra = [this] { return vyhra; };
        m.NastavVyhra = [this](bool h) { vyhra = h; };
        m.SukromnaSifra = &sifra;
        NastavMiestaNastaveni(m);
    }
    void TearDown() override {
        NastavMiestaNastaveni({});
        std::error_code e;
        fs::permissions(Adresar, fs::perms::owner_all, e);
        fs::remove_all(Adresar, e);
    }

    Stav Zachyt() const {
        return {nick,
                portVytvorit,
                ipAdresa,
                portPripojit,
                hra.VratKrivost(),
                hra.VratAnimacie(),
                hra.VratFarebnost(),
                zobrazTah,
                vyhra,
                hra.VratPozadie(),
                hra.VratFarbu(true),
                hra.VratFarbu(false),
                hra.VratFarbaPresk(),
                sifra};
    }
    void Nastav(const Stav& s) {
        nick = s.Nick;
        portVytvorit = s.PortVytvorit;
        ipAdresa = s.IpAdresaPripojit;
        portPripojit = s.PortPripojit;
        hra.NastavKrivost(s.Krivost);
        hra.NastavAnimacie(s.Animacie);
        hra.NastavFarebnost(s.Farebnost);
        zobrazTah = s.ZobrazTah;
        vyhra = s.Vyhra;
        hra.NastavPozadie(static_cast<uint8_t>(s.Pozadie));
        hra.NastavFarbu(true, s.FarbaX);
        hra.NastavFarbu(false, s.FarbaO);
        hra.NastavFarbaPresk(s.FarbaPresk);
        sifra = s.Sifra;
    }

    void ZapisSubor(const std::string& obsah) const { std::ofstream(Subor, std::ios::binary) << obsah; }
    std::string CitajSubor() const {
        std::ifstream f(Subor, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Loads a hand-written file.
    void Nacitaj(const std::string& obsah) {
        ZapisSubor(obsah);
        NacitajNastavenia(Subor);
    }
    std::vector<std::string> OstatneSubory() const {
        std::vector<std::string> v;
        for (const auto& z : fs::directory_iterator(Adresar))
            if (z.path() != Subor) v.push_back(z.path().filename().string());
        return v;
    }
    fs::perms Prava() const { return fs::status(Subor).permissions() & fs::perms::all; }

    fs::path Adresar;
    std::string Subor;
    TPlatno platno{48, 48};
    THra hra{&platno};
    std::string nick, portVytvorit = "7072", ipAdresa, portPripojit = "7072", sifra = SIFRA_A;
    bool zobrazTah = true, vyhra = true;
};

TEST_F(Nastavenia, InitialStateIsTheDocumentedDefaults) {
    EXPECT_EQ(Zachyt(), POCIATOCNY);
}

TEST_F(Nastavenia, DefaultFileHoldsTheThirteenEntriesAndThePassphrase) {
    ASSERT_TRUE(UlozNastavenia(Subor));
    EXPECT_EQ(CitajSubor(), "nick = ;\n"
                            "port_vytvorit = 7072;\n"
                            "ip_adresa_pripojit = ;\n"
                            "port_pripojit = 7072;\n"
                            "krivost = 1;\n"
                            "animacie = 1;\n"
                            "farebnost = 1;\n"
                            "vypisovat_tah = 1;\n"
                            "oznamovat_vyhru = 1;\n"
                            "pozadie = 3;\n"
                            "farba_x = 16711680;\n"
                            "farba_o = 255;\n"
                            "farba_preskrtnutie = 65535;\n"
                            "sukromna_sifra = " +
                                SIFRA_A + ";\n");
}

TEST_F(Nastavenia, EveryValueSurvivesARoundTrip) {
    Nastav(INY);
    ASSERT_TRUE(UlozNastavenia(Subor));
    Nastav(POCIATOCNY);
    NacitajNastavenia(Subor);
    EXPECT_EQ(Zachyt(), INY);
}

TEST_F(Nastavenia, ANegativeColourIsWrittenSignedAndReadBack) {
    hra.NastavFarbu(true, 0xFFFFFFFFu);
    ASSERT_TRUE(UlozNastavenia(Subor));
    EXPECT_NE(CitajSubor().find("farba_x = -1;\n"), std::string::npos);
    hra.NastavFarbu(true, 0);
    NacitajNastavenia(Subor);
    EXPECT_EQ(hra.VratFarbu(true), 0xFFFFFFFFu);
}

TEST_F(Nastavenia, MissingFileChangesNothing) {
    Nastav(INY);
    NacitajNastavenia(Subor);
    EXPECT_EQ(Zachyt(), INY);
}

// A file that exists but cannot be used as one is treated as if it were missing.
TEST_F(Nastavenia, UnreadableFileChangesNothing) {
    Nastav(INY);
    fs::create_directory(Subor);
    NacitajNastavenia(Subor);
    EXPECT_EQ(Zachyt(), INY);
    fs::remove(Subor);

    ASSERT_EQ(mkfifo(Subor.c_str(), 0600), 0); // nobody writes: must not hang
    NacitajNastavenia(Subor);
    EXPECT_EQ(Zachyt(), INY);
}

// A file that is there but is not read keeps what it holds: saving reports a failure instead of
// replacing it with settings that never came from it, until a load reads the name again.
TEST_F(Nastavenia, AFileThatWasNotReadIsNeverReplaced) {
    Nastav(INY);
    ASSERT_EQ(mkfifo(Subor.c_str(), 0600), 0);
    EXPECT_FALSE(NacitajNastavenia(Subor));
    EXPECT_FALSE(UlozNastavenia(Subor));
    EXPECT_TRUE(fs::is_fifo(Subor));
    fs::remove(Subor);

    const std::string velky = "nick = moj;\n" + std::string(2 << 20, '#');
    ZapisSubor(velky);
    EXPECT_FALSE(NacitajNastavenia(Subor));
    EXPECT_FALSE(UlozNastavenia(Subor));
    EXPECT_EQ(CitajSubor(), velky);
    EXPECT_EQ(Zachyt(), INY);
    EXPECT_TRUE(OstatneSubory().empty());

    fs::remove(Subor);
    EXPECT_TRUE(NacitajNastavenia(Subor)) << "a missing file is no failure";
    EXPECT_TRUE(UlozNastavenia(Subor));
    Nastav(POCIATOCNY);
    EXPECT_TRUE(NacitajNastavenia(Subor));
    EXPECT_EQ(Zachyt(), INY);
    EXPECT_TRUE(UlozNastavenia(Subor)) << "a file that was read is written";
}

// Root reads every file, so the load and the save run as an ordinary user in a child process.
TEST_F(Nastavenia, AFileWithoutReadPermissionIsNeverReplaced) {
    const std::string obsah = "nick = moj;\npozadie = 5;\n";
    ZapisSubor(obsah);
    fs::permissions(Subor, fs::perms::none);
    fs::permissions(Adresar, fs::perms::all); // the ordinary user may create and rename files here
    const pid_t dieta = fork();
    ASSERT_NE(dieta, -1);
    if (dieta == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        const bool nacitane = NacitajNastavenia(Subor);
        const bool ulozene = UlozNastavenia(Subor);
        _exit(nacitane ? 2 : ulozene ? 1 : 0);
    }
    int stav = 0;
    ASSERT_EQ(waitpid(dieta, &stav, 0), dieta);
    ASSERT_TRUE(WIFEXITED(stav));
    EXPECT_EQ(WEXITSTATUS(stav), 0) << "2: the file was read, 1: it was replaced, 3: no ordinary user";
    fs::permissions(Subor, fs::perms::owner_read);
    EXPECT_EQ(CitajSubor(), obsah);
    EXPECT_TRUE(OstatneSubory().empty());
}

// -2 is the lookup's missing value: written in the file it changes no setting.
TEST_F(Nastavenia, MinusTwoIsAMissingValue) {
    Stav ocakavany = INY;
    ocakavany.Nick = ocakavany.PortVytvorit = ocakavany.IpAdresaPripojit = ocakavany.PortPripojit = "";
    for (const char* kluc : {"krivost", "animacie", "farebnost", "vypisovat_tah", "oznamovat_vyhru",
                             "pozadie", "farba_x", "farba_o", "farba_preskrtnutie"}) {
        Nastav(INY);
        Nacitaj(std::string(kluc) + " = -2;");
        EXPECT_EQ(Zachyt(), ocakavany) << kluc;
    }
    EXPECT_EQ(NajdiHodnotuInt("farba_x = -2;", "farba_x"), -2);
}

struct PripadKrivosti {
    std::string Riadok;
    bool Krivost; // expected, starting from on
    friend std::ostream& operator<<(std::ostream& o, const PripadKrivosti& p) { return o << p.Riadok; }
};

class ZapisKrivosti : public Nastavenia, public ::testing::WithParamInterface<PripadKrivosti> {};

TEST_P(ZapisKrivosti, OnlyTheExactKeyWithAnIntegerValueCounts) {
    Nacitaj(GetParam().Riadok);
    EXPECT_EQ(hra.VratKrivost(), GetParam().Krivost) << GetParam().Riadok;
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, ZapisKrivosti,
    ::testing::Values(PripadKrivosti{"krivost=0;", false}, PripadKrivosti{"krivost = 0;", false},
                      PripadKrivosti{"krivost =      0;", false}, PripadKrivosti{"krivost      =0;", false},
                      PripadKrivosti{"   krivost = 0;", false}, PripadKrivosti{"krivost = 0", false},
                      PripadKrivosti{"nick = x; krivost = 0;", false},
                      PripadKrivosti{"nick = x;\r\nkrivost = 0;\r\n", false},
                      PripadKrivosti{"nick = x;\rkrivost = 0;\r", false},
                      // not recognised: wrong case, spaces after the value, not a number
                      PripadKrivosti{"Krivost = 0;", true}, PripadKrivosti{"krivost = 0 ;", true},
                      PripadKrivosti{"krivost = nie;", true}, PripadKrivosti{"krivost = ;", true},
                      // the key's text inside something else is no key
                      PripadKrivosti{"xkrivost = 0;", true}, PripadKrivosti{"nick = krivost = 0;", true},
                      PripadKrivosti{"nick = a krivost = 0;", true}));

TEST_F(Nastavenia, SwitchesLookAtTheLowestByteAndAreSavedAsZeroOrOne) {
    Nacitaj("krivost = 2; animacie = 256; farebnost = -1; vypisovat_tah = 512; oznamovat_vyhru = 257;");
    EXPECT_TRUE(hra.VratKrivost());
    EXPECT_FALSE(hra.VratAnimacie());
    EXPECT_TRUE(hra.VratFarebnost());
    EXPECT_FALSE(zobrazTah);
    EXPECT_TRUE(vyhra);
    ASSERT_TRUE(UlozNastavenia(Subor));
    const std::string s = CitajSubor();
    for (const char* riadok : {"krivost = 1;\n", "animacie = 0;\n", "farebnost = 1;\n",
                               "vypisovat_tah = 0;\n", "oznamovat_vyhru = 1;\n"})
        EXPECT_NE(s.find(riadok), std::string::npos) << riadok;
}

TEST_F(Nastavenia, TextValuesAreCutToTheirByteLimits) {
    Nacitaj("nick = abcdefghijklmnopqrstuvwxy;\n"
            "port_vytvorit = 123456;\n"
            "ip_adresa_pripojit = 1234567890123456789;\n"
            "port_pripojit = 65535x;\n");
    EXPECT_EQ(nick, "abcdefghijklmnopqrst");
    EXPECT_EQ(portVytvorit, "12345");
    EXPECT_EQ(ipAdresa, "123456789012345");
    EXPECT_EQ(portPripojit, "65535");
}

TEST_F(Nastavenia, ANicknameIsNeverCutInsideACharacter) {
    // "ľ" is two bytes: at an odd limit the last one would be split.
    Nacitaj("nick = aľľľľľľľľľľ;");
    EXPECT_EQ(nick, "aľľľľľľľľľ"); // 19 bytes
    Nacitaj("nick = ľľľľľľľľľľľ;");
    EXPECT_EQ(nick, "ľľľľľľľľľľ"); // exactly 20
}

TEST(OrezNaBajty, KeepsWholeCharactersOnly) {
    const std::string euro = "\xE2\x82\xAC", smajlik = "\xF0\x9F\x98\x80";
    struct Pripad {
        std::string Text;
        size_t Limit;
        std::string Vysledok;
    };
    for (const Pripad& p : std::vector<Pripad>{
             {"abc", 5, "abc"},
             {"abcdef", 3, "abc"},
             {"ab" + euro, 3, "ab"},
             {"ab" + euro, 4, "ab"},
             {"ab" + euro, 5, "ab" + euro},
             {"a" + smajlik + "b", 4, "a"},
             {"a" + smajlik + "b", 5, "a" + smajlik},
             {smajlik, 2, ""},
             {"abc\x80\x80\x80\x80z", 5, "abc\x80\x80"}, // no character to keep whole: plain bytes
         })
        EXPECT_EQ(OrezNaBajty(p.Text, p.Limit), p.Vysledok) << p.Text << " / " << p.Limit;
}

TEST_F(Nastavenia, ASemicolonEndsAHandWrittenNickname) {
    Nacitaj("nick = ab;cd;\nport_vytvorit = 7000;");
    EXPECT_EQ(nick, "ab");
    EXPECT_EQ(portVytvorit, "7000");
}

// Whatever the nickname holds, saving and loading it touches no other setting.
class NickAkoKluc : public Nastavenia, public ::testing::WithParamInterface<std::string> {};

TEST_P(NickAkoKluc, ChangesNothingElse) {
    Stav s = INY;
    s.Nick = GetParam();
    Nastav(s);
    ASSERT_TRUE(UlozNastavenia(Subor));
    Nastav(POCIATOCNY);
    NacitajNastavenia(Subor);
    Stav ocakavany = INY;
    ocakavany.Nick = OrezNaBajty(GetParam().substr(0, GetParam().find(';')), 20);
    EXPECT_EQ(Zachyt(), ocakavany);
}

INSTANTIATE_TEST_SUITE_P(Kluce, NickAkoKluc,
                         ::testing::Values("nick", "port_vytvorit", "ip_adresa_pripojit", "port_pripojit",
                                           "krivost", "animacie", "farebnost", "vypisovat_tah",
                                           "oznamovat_vyhru", "pozadie", "farba_x", "farba_o",
                                           "farba_preskrtnutie", "sukromna_sifra", "farba_x = 0",
                                           "a;krivost = 1", "x;farba_o", "a;pozadie = 0;"));

TEST_F(Nastavenia, AKeyInsideAHandWrittenNicknameIsIgnored) {
    Nacitaj("nick = farba_x;\nport_vytvorit = 7072;\nfarba_x = 255;\n");
    EXPECT_EQ(nick, "farba_x");
    EXPECT_EQ(hra.VratFarbu(true), 255u);
}

TEST_F(Nastavenia, FileWithOnlyTheBackgroundEmptiesTheTextsAndKeepsTheRest) {
    Nastav(INY);
    Nacitaj("pozadie = 5;");
    Stav ocakavany = INY;
    ocakavany.Nick = ocakavany.PortVytvorit = ocakavany.IpAdresaPripojit = ocakavany.PortPripojit = "";
    ocakavany.Pozadie = 5;
    EXPECT_EQ(Zachyt(), ocakavany);
}

TEST_F(Nastavenia, EntriesInAnyOrderSeveralPerLineFirstOneWins) {
    Nacitaj("farba_o = 1; krivost = 0;  pozadie = 7;\n"
            "krivost = 1; farba_o = 2;\n"
            "pozadie = 8;nick = prvy;nick = druhy;");
    EXPECT_EQ(hra.VratFarbu(false), 1u);
    EXPECT_FALSE(hra.VratKrivost());
    EXPECT_EQ(hra.VratPozadie(), 7);
    EXPECT_EQ(nick, "prvy");
}

TEST_F(Nastavenia, AnEntryWithoutItsSemicolonRunsOnIntoTheNextLine) {
    const std::string text = "krivost = 0\nanimacie = 0;\n";
    EXPECT_EQ(NajdiHodnotuStr(text, "krivost"), "0animacie = 0");
    EXPECT_EQ(NajdiHodnotuInt(text, "krivost"), -2);
    Nacitaj(text);
    EXPECT_TRUE(hra.VratKrivost());
    EXPECT_FALSE(hra.VratAnimacie());
    // a value split over two lines is joined
    EXPECT_EQ(NajdiHodnotuStr("nick = Fe\nro;", "nick"), "Fero");
}

TEST(NajdiHodnotu, IntegersAreWholeSigned32BitNumbers) {
    struct Pripad {
        std::string Text;
        int32_t Vysledok;
    };
    for (const Pripad& p : std::vector<Pripad>{{"pozadie = 5;", 5},
                                               {"pozadie = -17;", -17},
                                               {"pozadie = +4;", 4},
                                               {"pozadie = 2147483647;", 2147483647},
                                               {"pozadie = -2147483648;", INT32_MIN},
                                               {"pozadie = 2147483648;", -2},
                                               {"pozadie = 99999999999999999999;", -2},
                                               {"pozadie = 5x;", -2},
                                               {"pozadie = -;", -2},
                                               {"pozadie = ;", -2},
                                               {"pozadie", -2},
                                               {"", -2},
                                               {"nick = x;", -2}})
        EXPECT_EQ(NajdiHodnotuInt(p.Text, "pozadie"), p.Vysledok) << p.Text;
    EXPECT_EQ(NajdiHodnotuStr("nick = x;", "port_vytvorit"), "");
    EXPECT_EQ(NajdiHodnotuStr("nick =   x y ;", "nick"), "x y ");
}

TEST_F(Nastavenia, BackgroundOutsideAByteIsIgnored) {
    struct Pripad {
        const char* Text;
        int Pozadie;
    };
    for (const Pripad& p :
         {Pripad{"pozadie = 256;", 3}, Pripad{"pozadie = -1;", 3}, Pripad{"pozadie = 0;", 0},
          Pripad{"pozadie = 10;", 10}, Pripad{"pozadie = 255;", 255}}) {
        hra.NastavPozadie(3);
        Nacitaj(p.Text);
        EXPECT_EQ(hra.VratPozadie(), p.Pozadie) << p.Text;
    }
}

TEST_F(Nastavenia, PassphraseIsTakenOnlyWhenItIs64LettersOrDigits) {
    struct Pripad {
        std::string Hodnota;
        bool Prijata;
    };
    for (const Pripad& p : std::vector<Pripad>{{SIFRA_B, true},
                                               {std::string(64, 'Z'), true},
                                               {std::string(64, '7'), true},
                                               {SIFRA_B.substr(1), false},
                                               {SIFRA_B + "x", false},
                                               {SIFRA_B.substr(1) + "-", false},
                                               {SIFRA_B.substr(1) + " ", false},
                                               {SIFRA_B.substr(2) + "á", false},
                                               {"", false}}) {
        sifra = SIFRA_A;
        Nacitaj("sukromna_sifra = " + p.Hodnota + ";");
        EXPECT_EQ(sifra, p.Prijata ? p.Hodnota : SIFRA_A) << p.Hodnota;
    }
    sifra = SIFRA_A;
    Nacitaj("nick = x;");
    EXPECT_EQ(sifra, SIFRA_A) << "a missing passphrase keeps the one in use";
}

TEST_F(Nastavenia, FileIsForItsOwnerOnlyAlsoWhenReplacingAnother) {
    const mode_t predosla = umask(022);
    ASSERT_TRUE(UlozNastavenia(Subor));
    EXPECT_EQ(Prava(), fs::perms::owner_read | fs::perms::owner_write);

    fs::remove(Subor);
    ZapisSubor("nick = stary;\n");
    fs::permissions(Subor, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read | fs::perms::group_write);
    ASSERT_TRUE(UlozNastavenia(Subor));
    umask(predosla);
    EXPECT_EQ(Prava(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(CitajSubor().rfind("nick = ;\n", 0), 0u);
    EXPECT_TRUE(OstatneSubory().empty());
}

// The disk fills up in the middle of writing: the old file must stay whole and no scrap remain.
TEST_F(Nastavenia, ASaveThatFailsHalfWayLeavesTheOldFile) {
    const std::string stary = "nick = stary;\npozadie = 4;\n";
    ZapisSubor(stary);
    Nastav(INY);

    struct rlimit povodny {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &povodny), 0);
    auto povodnySignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit maly = povodny;
    maly.rlim_cur = 40; // a few lines of the new file fit, the rest does not
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &maly), 0);
    const bool ulozene = UlozNastavenia(Subor);
    setrlimit(RLIMIT_FSIZE, &povodny);
    std::signal(SIGXFSZ, povodnySignal);

    EXPECT_FALSE(ulozene);
    EXPECT_EQ(CitajSubor(), stary);
    EXPECT_TRUE(OstatneSubory().empty());
}

TEST_F(Nastavenia, ASaveThatCannotReplaceTheFileReportsIt) {
    fs::create_directory(Subor); // a directory in the file's place cannot be renamed over
    fs::create_directory(Adresar / "nastavenia.cfg" / "obsah");
    EXPECT_FALSE(UlozNastavenia(Subor));
    EXPECT_TRUE(fs::is_directory(Adresar / "nastavenia.cfg" / "obsah"));
    EXPECT_TRUE(OstatneSubory().empty());

    EXPECT_FALSE(UlozNastavenia((Adresar / "niet" / "nastavenia.cfg").string()));
}

} // namespace

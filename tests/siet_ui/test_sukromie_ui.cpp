// Private games through the windows: the host's code line and its check box, the connect dialog's
// code field and the pasted line, what each side is told of a wrong code or of a server without
// codes, and the chat window's line about the kind of link.

#include "SietFixture.h"
#include "net/Kanal.h"
#include "net/KodHry.h"
#include "settings/Doplnky.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/PripojitUnit.h"
#include "ui/siet/TextySukromia.h"
#include "ui/siet/VytvoritServerUnit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <sstream>

namespace {

std::string Obsah(const char* Subor) {
    std::ifstream f(Subor, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

bool ChatMaRiadok(const char* Text) {
    return ChatForm->MemoHistoria->toPlainText().contains(QString::fromUtf8(Text));
}

class Sukromie : public OknaTest {
  protected:
    // Our window hosts; the code as the friend reads it off the invitation line.
    std::string Hostuj(bool Verejni) {
        port = VolnyPort();
        VytvoritServerForm->show();
        EXPECT_FALSE(VytvoritServerForm->CheckBoxVerejni->isChecked()) << "off unless the host chose it";
        VytvoritServerForm->CheckBoxVerejni->setChecked(Verejni);
        VytvoritServerForm->EditNick->setText(QStringLiteral("Peter"));
        VytvoritServerForm->EditPort->setText(QString::fromStdString(port));
        VytvoritServerForm->ButtonVytvorit->click();
        EXPECT_TRUE(Cakaj([&] { return Pocuva(port); }));
        EXPECT_TRUE(Cakaj([] { return VytvoritServerForm->EditPozvanka->isVisible(); }));
        const std::string pozvanka = VytvoritServerForm->EditPozvanka->text().toStdString();
        const std::string kod = pozvanka.substr(pozvanka.rfind(' ') + 1);
        EXPECT_TRUE(NormalizujKod(kod)) << pozvanka;
        return *NormalizujKod(kod);
    }
    std::unique_ptr<TPripojenie> Priatel(const std::string& Kod) {
        auto k = TPripojenie::Create(true, "Klient", "Jana", port, "127.0.0.1");
        if (!Kod.empty()) k->NastavKod(Kod);
        k->Start();
        return k;
    }
    std::string port;
};

TEST_F(Sukromie, TheHostsCodeLineGivesAPrivateGameAndNoFileKeepsTheCode) {
    const std::string kod = Hostuj(false);
    const std::string pozvanka = VytvoritServerForm->EditPozvanka->text().toStdString();
    EXPECT_TRUE(VytvoritServerForm->EditPozvanka->isReadOnly());
    if (const std::optional<TPozvanka> p = CitajPozvanku(pozvanka)) {
        EXPECT_EQ(p->Port, port);
        EXPECT_EQ(p->Kod, kod);
    } else {
        EXPECT_EQ(pozvanka, NapisKod(kod)) << "only a machine without addresses shows the code alone";
    }
    EXPECT_FALSE(VytvoritServerForm->LabelAdresa->text().contains(QString::fromStdString(NapisKod(kod))))
        << "the code stands in its one line only";
    auto priatel = Priatel(kod);
    ASSERT_TRUE(Cakaj([] { return TypHry == 3; }, 20000));
    EXPECT_TRUE(Pripojenie->Sukromne());
    EXPECT_TRUE(ChatMaRiadok(texty_sukromia::SPOJENIE_SUKROMNE));
    EXPECT_FALSE(ChatMaRiadok(texty_sukromia::SPOJENIE_VEREJNE));
    ASSERT_TRUE(Cakaj([&] {
        if (priatel->MozeCitat(0)) priatel->Prijat();
        return priatel->FNickProtihrac == "Peter";
    }));
    ASSERT_TRUE(priatel->OdosliChat("ahoj"));
    ASSERT_TRUE(Cakaj([] { return ChatMaRiadok("<Jana>: ahoj"); }));

    hlasky.Odpovedz(true);
    MainForm->close();
    ASSERT_FALSE(Obsah("nastavenia.cfg").empty()) << "the settings were written as the window closed";
    // Nor in any case or spacing: the file read as a code is typed.
    for (const char* subor : {"nastavenia.cfg", "doplnky.cfg"}) {
        std::string obsah;
        for (char c : Obsah(subor))
            if (c != ' ' && c != '-' && c != '\t' && c != '\n' && c != '\r')
                obsah += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
        EXPECT_EQ(obsah.find(kod), std::string::npos) << subor;
    }
}

TEST_F(Sukromie, APlainPlayerIsClosedUnlessTheHostAllowsPublicPlayers) {
    const std::string kod = Hostuj(false);
    auto verejny = Priatel("");
    ASSERT_TRUE(Cakaj([&] { return verejny->FSpojenie.load(); }));
    // It never gets the key: the host closes it and waits on.
    ASSERT_TRUE(Cakaj([&] {
        if (verejny->MozeCitat(0)) verejny->Prijat();
        return verejny->ChybaSpojenia();
    }));
    EXPECT_TRUE(verejny->FVerejna_Sifra.empty());
    EXPECT_EQ(TypHry, 0);
    EXPECT_TRUE(VytvoritServerForm->isVisible());
    EXPECT_TRUE(VytvoritServerForm->ButtonZrusit->isEnabled());
    auto priatel = Priatel(kod);
    ASSERT_TRUE(Cakaj([] { return TypHry == 3; }, 20000));
    EXPECT_TRUE(Pripojenie->Sukromne());
}

TEST_F(Sukromie, AllowedPublicPlayersGetTheGameOfAlwaysAndTheChoiceIsKept) {
    Hostuj(true);
    EXPECT_TRUE(Doplnky.VerejniHraci);
    EXPECT_FALSE(VytvoritServerForm->CheckBoxVerejni->isEnabled()) << "the running server keeps its choice";
    auto verejny = Priatel("");
    ASSERT_TRUE(Cakaj([] { return TypHry == 3; }, 20000));
    EXPECT_FALSE(Pripojenie->Sukromne());
    EXPECT_TRUE(ChatMaRiadok(texty_sukromia::SPOJENIE_VEREJNE));
    ASSERT_TRUE(Cakaj([&] {
        if (verejny->MozeCitat(0)) verejny->Prijat();
        return verejny->FNickProtihrac == "Peter";
    }));
    EXPECT_NE(Obsah("doplnky.cfg").find("verejni_hraci = 1"), std::string::npos);
}

TEST_F(Sukromie, AWrongCodeIsToldToTheHostWhoWaitsForTheFriend) {
    const std::string kod = Hostuj(false);
    std::string iny = kod;
    iny[4] = iny[4] == 'Q' ? 'R' : 'Q';
    auto zly = Priatel(iny);
    ASSERT_TRUE(Cakaj([&] { return zly->FStav.Prazdny(); }, 20000));
    EXPECT_EQ(zly->FDovod.load(), TDovodZlyhania::ZlyKod);
    ASSERT_TRUE(Cakaj([&] { return !hlasky.Zaznamy.empty(); }));
    EXPECT_EQ(hlasky.Zaznamy.back().Text, texty_sukromia::ZLY_KOD_HOSTITEL);
    EXPECT_EQ(hlasky.Zaznamy.size(), 1u);
    EXPECT_TRUE(VytvoritServerForm->ButtonZrusit->isEnabled());
    auto priatel = Priatel(kod);
    ASSERT_TRUE(Cakaj([] { return TypHry == 3; }, 20000));
    EXPECT_EQ(hlasky.Zaznamy.size(), 1u);
}

// The connect dialog against a server made here.
class PripojenieSKodom : public OknaTest {
  protected:
    void Server(const std::string& Kod) {
        port = VolnyPort();
        server = TPripojenie::Create(true, "Server", "Peter", port, "0.0.0.0");
        if (!Kod.empty()) server->NastavKod(Kod);
        server->Start();
        ASSERT_TRUE(Cakaj([&] { return Pocuva(port); }));
        PripojitForm->show();
        PripojitForm->EditNick->setText(QStringLiteral("Jana"));
    }
    std::string port;
    std::unique_ptr<TPripojenie> server;
};

TEST_F(PripojenieSKodom, TheHostsLinePastedIntoTheAddressFillsAddressPortAndCode) {
    const std::string kod = NovyKod();
    ASSERT_NO_FATAL_FAILURE(Server(kod));
    EXPECT_TRUE(PripojitForm->EditKod->text().isEmpty());
    QGuiApplication::clipboard()->setText(QString::fromStdString(NapisPozvanku({"127.0.0.1", port, kod})));
    PripojitForm->EditIp->clear();
    PripojitForm->EditIp->paste();
    EXPECT_EQ(PripojitForm->EditIp->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(PripojitForm->EditPort->text().toStdString(), port);
    EXPECT_EQ(PripojitForm->EditKod->text().toStdString(), NapisKod(kod));
    // Anything else keeps to an address's fifteen characters.
    PripojitForm->EditIp->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("127.0.0.1 a kopa textu navyse"));
    PripojitForm->EditIp->paste();
    EXPECT_EQ(PripojitForm->EditIp->text(), QStringLiteral("127.0.0.1 a kop"));
    PripojitForm->EditIp->setText(QStringLiteral("127.0.0.1"));

    PripojitForm->ButtonPripojit->click();
    ASSERT_TRUE(Cakaj([] { return TypHry == 3; }, 20000));
    EXPECT_TRUE(Pripojenie->Sukromne());
    EXPECT_TRUE(ChatMaRiadok(texty_sukromia::SPOJENIE_SUKROMNE));
    ASSERT_TRUE(Cakaj([&] {
        if (server->MozeCitat(0)) server->Prijat();
        return server->FNickProtihrac == "Jana";
    }));
}

// Ticks of the window's timer, and each derivation's wait for three of them.
std::atomic<int> Tiky{0};
std::atomic<int> Odvodenia{0}, OdvodeniaBezTikov{0};

void CakajNaTiky() {
    ++Odvodenia;
    const int od = Tiky.load();
    const auto koniec = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Tiky.load() < od + 3) {
        if (std::chrono::steady_clock::now() > koniec) {
            ++OdvodeniaBezTikov;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Each derivation of the key waits, once it has begun, until the window's 10 ms timer has fired three
// times: a derivation on the interface thread would wait for nothing (the timer cannot fire while it
// runs) and be counted.
TEST_F(PripojenieSKodom, TheDialogKeepsHandlingEventsWhileTheKeyIsDerived) {
    const std::string kod = NovyKod();
    ASSERT_NO_FATAL_FAILURE(Server(kod));
    QTimer casovac(PripojitForm);
    QObject::connect(&casovac, &QTimer::timeout, [] { ++Tiky; });
    casovac.start(10);
    Odvodenia = 0;
    OdvodeniaBezTikov = 0;
    PozorujOdvodenie(CakajNaTiky);
    PripojitForm->EditIp->setText(QStringLiteral("127.0.0.1"));
    PripojitForm->EditPort->setText(QString::fromStdString(port));
    PripojitForm->EditKod->setText(QString::fromStdString(NapisKod(kod)));
    PripojitForm->ButtonPripojit->click();
    const bool spojene = Cakaj([] { return TypHry == 3; }, 30000);
    PozorujOdvodenie(nullptr);
    ASSERT_TRUE(spojene);
    EXPECT_GE(Odvodenia.load(), 2) << "the friend's key and the host's";
    EXPECT_EQ(OdvodeniaBezTikov.load(), 0);
}

struct PripadKodu {
    const char* nazov;
    bool serverMaKod;
    const char* napisany; // nullptr: the server's own code
    const char* hlaska;
};

class ZlyKod : public PripojenieSKodom, public ::testing::WithParamInterface<PripadKodu> {};

TEST_P(ZlyKod, TheFriendIsToldWhyAndCanTryAgain) {
    const PripadKodu& p = GetParam();
    ASSERT_NO_FATAL_FAILURE(Server(p.serverMaKod ? NovyKod() : ""));
    PripojitForm->EditIp->setText(QStringLiteral("127.0.0.1"));
    PripojitForm->EditPort->setText(QString::fromStdString(port));
    PripojitForm->EditKod->setText(QString::fromUtf8(p.napisany));
    PripojitForm->ButtonPripojit->click();
    ASSERT_TRUE(Cakaj([&] { return !hlasky.Zaznamy.empty(); }, 20000)) << p.nazov;
    EXPECT_EQ(hlasky.Zaznamy.back().Text, p.hlaska) << p.nazov;
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_EQ(TypHry, 0);
    EXPECT_TRUE(PripojitForm->ButtonPripojit->isEnabled());
    EXPECT_FALSE(PripojitForm->EditKod->isReadOnly());
}

INSTANTIATE_TEST_SUITE_P(
    Pripady, ZlyKod,
    ::testing::Values(PripadKodu{"another code", true, "ABCDE-FGHJK", texty_sukromia::ZLY_KOD},
                      PripadKodu{"a server without codes", false, "ABCDE-FGHJK", texty_sukromia::VEREJNY_SERVER},
                      PripadKodu{"not a code", true, "ABCDE-FGHJ0", texty_sukromia::ZLY_TVAR_KODU}),
    [](const auto& info) {
        std::string n = info.param.nazov;
        for (char& c : n)
            if (c == ' ') c = '_';
        return n;
    });

} // namespace

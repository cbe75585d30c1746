// The server and connect dialogs: what they accept, how they wait, fail, give up and succeed.

#include "SietFixture.h"
#include "net/Adresa.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/PripojitUnit.h"
#include "ui/siet/VytvoritServerUnit.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TEST(Adresa, FourGroupsOfZeroToTwoHundredFiftyFive) {
    struct Pripad {
        const char* text;
        const char* vysledok; // nullptr: invalid
    };
    const Pripad pripady[] = {
        {"127.0.0.1", "127.0.0.1"},
        {"192.168.001.010", "192.168.1.10"},
        {" 10 . 0 .0. 7 ", "10.0.0.7"},
        {"255.255.255.255", "255.255.255.255"},
        {"0.0.0.0", "0.0.0.0"},
        {"256.1.1.1", nullptr},
        {"1.2.3", nullptr},
        {"1.2.3.4.5", nullptr},
        {"1..3.4", nullptr},
        {"a.b.c.d", nullptr},
        {"1.2.3.-4", nullptr},
        {"", nullptr},
        {"localhost", nullptr},
        {"1.2.3.4 5", nullptr},
        {"1.2.3.0004", "1.2.3.4"},
    };
    for (const Pripad& p : pripady) {
        const std::optional<std::string> a = OverIpAdresu(p.text);
        if (p.vysledok)
            EXPECT_EQ(a, std::optional<std::string>(p.vysledok)) << p.text;
        else
            EXPECT_FALSE(a.has_value()) << p.text;
    }
}

TEST(Adresa, PortsMustBeWholeNumbersFrom1024To65535) {
    struct Pripad {
        const char* text;
        bool cislo, vRozsahu;
    };
    for (const Pripad& p :
         {Pripad{"1023", true, false}, Pripad{"1024", true, true}, Pripad{"65535", true, true},
          Pripad{"65536", true, false}, Pripad{"7072", true, true}, Pripad{"70a2", false, false},
          Pripad{"", false, false}, Pripad{" 7072", false, false}, Pripad{"-5", true, false}}) {
        const std::optional<long long> port = PrevedPort(p.text);
        EXPECT_EQ(port.has_value(), p.cislo) << p.text;
        if (port) {
            EXPECT_EQ(PortVRozsahu(*port), p.vRozsahu) << p.text;
        }
    }
}

namespace {
void Vytvor(const char* nick, const char* port) {
    VytvoritServerForm->EditNick->setText(QString::fromUtf8(nick));
    VytvoritServerForm->EditPort->setText(QString::fromUtf8(port));
    VytvoritServerForm->ButtonVytvorit->click();
}
} // namespace

TEST_F(OknaTest, ServerDialogValidatesInOrderAndKeepsTheFocusOnABadPortText) {
    Nick = "Jana";
    VytvoritServerForm->show();
    EXPECT_EQ(VytvoritServerForm->EditNick->text(), QStringLiteral("Jana"));
    EXPECT_EQ(VytvoritServerForm->EditPort->text(), QStringLiteral("7072"));
    EXPECT_EQ(VytvoritServerForm->focusWidget(), VytvoritServerForm->EditNick);

    struct Pripad {
        const char *nick, *port, *hlaska;
        QLineEdit* TVytvoritServerForm::*fokus;
    };
    const Pripad pripady[] = {
        {"", "7072", "Nezadali ste žiadny nick!", &TVytvoritServerForm::EditNick},
        {"Jana", "1023", "Port musí byť číslo medzi 1024 a 65535.", &TVytvoritServerForm::EditPort},
        {"Jana", "65536", "Port musí byť číslo medzi 1024 a 65535.", &TVytvoritServerForm::EditPort},
        {"Jana", "7o72", "Port musí byť číslo medzi 1024 a 65535.", &TVytvoritServerForm::EditNick},
    };
    for (const Pripad& p : pripady) {
        VytvoritServerForm->EditNick->setFocus();
        Vytvor(p.nick, p.port);
        EXPECT_EQ(hlasky.Zaznamy.back().Text, p.hlaska) << p.nick << "/" << p.port;
        EXPECT_EQ(hlasky.Zaznamy.back().Druh, hlasky::Druh::Varovanie);
        EXPECT_EQ(VytvoritServerForm->focusWidget(), VytvoritServerForm->*p.fokus) << p.port;
        EXPECT_EQ(Pripojenie, nullptr);
    }
    VytvoritServerForm->close();
    EXPECT_EQ(Nick, "Jana");
    EXPECT_EQ(PortVytvorit, "7o72") << "the values typed are kept on every close";
}

TEST_F(OknaTest, ServerDialogWaitsUntilAnOpponentConnects) {
    const std::string port = VolnyPort();
    VytvoritServerForm->show();
    // The opponent speaks the plain protocol: the host must allow it.
    VytvoritServerForm->CheckBoxVerejni->setChecked(true);
    Vytvor("Peter", port.c_str());
    ASSERT_NE(Pripojenie, nullptr);
    EXPECT_FALSE(VytvoritServerForm->ButtonVytvorit->isEnabled());
    EXPECT_TRUE(VytvoritServerForm->ButtonZrusit->isEnabled());
    EXPECT_TRUE(VytvoritServerForm->EditNick->isReadOnly());
    EXPECT_EQ(VytvoritServerForm->Timer1->interval(), 500);

    ASSERT_TRUE(Cakaj([&] { return Pocuva(port); }));
    TPripojenie klient("Klient", "Jana", port, "127.0.0.1");
    klient.Start();
    ASSERT_TRUE(Cakaj([] { return TypHry == 3; }));
    EXPECT_FALSE(MojSymbol) << "the server plays O";
    EXPECT_TRUE(VytvoritServerForm->SpojenieOK);
    EXPECT_FALSE(VytvoritServerForm->isVisible());
    EXPECT_TRUE(ChatForm->isVisible());
    EXPECT_TRUE(MainForm->Timer1->isActive());
    EXPECT_TRUE(MainForm->ImageSpustitHru->isVisible());
    ASSERT_NE(Pripojenie, nullptr) << "a successful dialog keeps its connection";
    EXPECT_TRUE(Pripojenie->FSpojenie);
}

TEST_F(OknaTest, AScreenReaderReadsTheAddressLineItself) {
    const std::string port = VolnyPort();
    VytvoritServerForm->show();
    Vytvor("Peter", port.c_str());
    ASSERT_NE(Pripojenie, nullptr);
    QLabel* adresa = VytvoritServerForm->LabelAdresa;
    ASSERT_TRUE(adresa->isVisible());
    QAccessibleInterface* citac = QAccessible::queryAccessibleInterface(adresa);
    ASSERT_NE(citac, nullptr);
    const auto citaText = [&] {
        EXPECT_EQ(citac->text(QAccessible::Name), adresa->text());
        EXPECT_EQ(citac->text(QAccessible::Description), QString::fromUtf8("Adresa pre protihráča"));
    };
    citaText();
    // No router is asked here: the line comes to this computer's addresses and the note about the port.
    ASSERT_TRUE(Cakaj([&] { return adresa->text().contains(QString::fromUtf8("presmerovať")); }))
        << adresa->text().toStdString();
    citaText();
    VytvoritServerForm->ButtonZrusit->click();
}

TEST_F(OknaTest, ServerDialogEnterWhileWaitingCancelsAndAPortInUseFails) {
    const std::string port = VolnyPort();
    VytvoritServerForm->show();
    Vytvor("Peter", port.c_str());
    QTest::keyClick(VytvoritServerForm->EditNick, Qt::Key_Return);
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_TRUE(VytvoritServerForm->ButtonVytvorit->isEnabled());
    EXPECT_FALSE(VytvoritServerForm->EditNick->isReadOnly());

    // Someone else holds the port: the dialog reports it within a tick or two.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(std::stoi(port)));
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(s, 1), 0);
    Vytvor("Peter", port.c_str());
    EXPECT_TRUE(Cakaj([&] { return !hlasky.Zaznamy.empty(); }));
    ::close(s);
    ASSERT_FALSE(hlasky.Zaznamy.empty());
    EXPECT_EQ(hlasky.Zaznamy.back().Text, "Nepodarilo sa vytvoriť server!");
    EXPECT_EQ(hlasky.Zaznamy.back().Druh, hlasky::Druh::Chyba);
    EXPECT_EQ(Pripojenie, nullptr);
    EXPECT_TRUE(VytvoritServerForm->ButtonVytvorit->isEnabled());
    EXPECT_FALSE(VytvoritServerForm->ButtonZrusit->isEnabled());
    EXPECT_TRUE(VytvoritServerForm->EditPort->isReadOnly())
        << "edits stay locked until the dialog is reopened";
}

TEST_F(OknaTest, ConnectDialogReportsTheFirstBadFieldAndFailsWhenNobodyListens) {
    Nick = "Jana";
    IpAdresaPripojit = "127.0.0.1";
    PripojitForm->show();
    EXPECT_EQ(PripojitForm->height(), TPripojitForm::VYSKA_NECINNE);
    EXPECT_EQ(PripojitForm->focusWidget(), PripojitForm->EditIp)
        << "a known nick moves the focus to the address";

    struct Pripad {
        const char *nick, *ip, *port, *hlaska;
    };
    for (const Pripad& p : {Pripad{"", "x", "1", "Nezadali ste žiadny nick!"},
                            Pripad{"Jana", "1.2.3", "1", "Zadali ste nesprávny formát IP adresy!"},
                            Pripad{"Jana", "1.2.3.256", "7072", "Zadali ste nesprávny formát IP adresy!"},
                            Pripad{"Jana", "1.2.3.4", "65536", "Port musí byť číslo medzi 1024 a 65535."}}) {
        PripojitForm->EditNick->setText(QString::fromUtf8(p.nick));
        PripojitForm->EditIp->setText(QString::fromUtf8(p.ip));
        PripojitForm->EditPort->setText(QString::fromUtf8(p.port));
        QTest::keyClick(PripojitForm->EditPort, Qt::Key_Return);
        EXPECT_EQ(hlasky.Zaznamy.back().Text, p.hlaska);
        EXPECT_EQ(Pripojenie, nullptr);
    }

    PripojitForm->EditIp->setText(QStringLiteral("127.000.0.1"));
    PripojitForm->EditPort->setText(QString::fromStdString(VolnyPort()));
    PripojitForm->ButtonPripojit->click();
    EXPECT_EQ(PripojitForm->height(), TPripojitForm::VYSKA_PRIPAJANIE);
    EXPECT_FALSE(PripojitForm->ButtonPripojit->isEnabled());
    ASSERT_TRUE(Cakaj([&] { return hlasky.Zaznamy.back().Text == "Nepodarilo sa pripojiť na server!"; }));
    EXPECT_EQ(PripojitForm->height(), TPripojitForm::VYSKA_NECINNE);
    EXPECT_TRUE(PripojitForm->ButtonPripojit->isEnabled());
    EXPECT_FALSE(PripojitForm->EditIp->isReadOnly());
    EXPECT_EQ(Pripojenie, nullptr);

    PripojitForm->close();
    EXPECT_EQ(IpAdresaPripojit, "127.000.0.1");
}

TEST_F(OknaTest, ConnectDialogJoinsAServerAsX) {
    const std::string port = VolnyPort();
    TPripojenie server("Server", "Peter", port, "0.0.0.0");
    server.Start();
    ASSERT_TRUE(Cakaj([&] { return Pocuva(port); }));
    PripojitForm->show();
    PripojitForm->EditNick->setText(QStringLiteral("Jana"));
    PripojitForm->EditIp->setText(QStringLiteral("127.0.0.1"));
    PripojitForm->EditPort->setText(QString::fromStdString(port));
    PripojitForm->ButtonPripojit->click();
    ASSERT_TRUE(Cakaj([] { return TypHry == 3; }));
    EXPECT_TRUE(MojSymbol);
    EXPECT_FALSE(PripojitForm->isVisible());
    EXPECT_EQ(Nick, "Jana");
    EXPECT_EQ(PortPripojit, port);
}

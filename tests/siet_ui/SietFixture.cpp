#include "SietFixture.h"

#include "net/Sifra.h"
#include "ui/siet/ChatUnit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTimer>
#include <arpa/inet.h>
#include <cstdio>
#include <fstream>
#include <netinet/in.h>
#include <sstream>
#include <sys/socket.h>
#include <unistd.h>

std::string VolnyPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adresa{};
    adresa.sin_family = AF_INET;
    adresa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    adresa.sin_port = 0;
    socklen_t dlzka = sizeof adresa;
    ::bind(s, reinterpret_cast<sockaddr*>(&adresa), sizeof adresa);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&adresa), &dlzka);
    ::close(s);
    return std::to_string(ntohs(adresa.sin_port));
}

bool Pocuva(const std::string& port) {
    std::ifstream tcp("/proc/net/tcp");
    std::string riadok;
    char hladane[8];
    std::snprintf(hladane, sizeof hladane, ":%04X", std::stoi(port));
    while (std::getline(tcp, riadok)) {
        std::istringstream polia(riadok);
        std::string poradie, miestna, vzdialena, stav;
        polia >> poradie >> miestna >> vzdialena >> stav;
        if (stav == "0A" && miestna.size() >= 5 && miestna.substr(miestna.size() - 5) == hladane) return true;
    }
    return false;
}

bool Cakaj(const std::function<bool()>& podmienka, int milisekundy) {
    QElapsedTimer cas;
    cas.start();
    while (!podmienka()) {
        if (cas.elapsed() > milisekundy) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void Pobez(int milisekundy) {
    QElapsedTimer cas;
    cas.start();
    while (cas.elapsed() < milisekundy) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void SietTest::SetUp() {
    OknaTest::SetUp();
    const std::string port = VolnyPort();
    peer = TPripojenie::Create(false, "Server", nickPeera, port, "0.0.0.0");
    ASSERT_TRUE(Cakaj([&] { return Pocuva(port); }));
    Pripojenie = TPripojenie::Create(false, "Klient", "Jana", port, "127.0.0.1");
    ASSERT_TRUE(Cakaj([&] { return peer->FSpojenie && Pripojenie->FSpojenie; }));
    // What the connect dialog does once the link is up.
    MainForm->Timer1->start();
    TypHry = 3;
    MojSymbol = true;
    VynulujBody();
    ZobrazTlacidlaMenuSiet();
    VymazSpravy();
    ChatForm->show();
    // The client takes the key and introduces itself; the server answers with its own nickname.
    ASSERT_EQ(OdPeera(), "/nck/Jana");
    ASSERT_TRUE(Cakaj([&] { return Pripojenie && Pripojenie->FNickProtihrac == nickPeera; }));
    ASSERT_TRUE(Cakaj([&] { return !ChatRiadky().empty(); }));
}

void SietTest::TearDown() {
    peer.reset();
    OknaTest::TearDown();
}

void SietTest::ObsluzPeera() {
    if (!peer) return;
    // Typing markers come out as empty text; a closed link keeps reporting itself readable.
    for (int i = 0; i < 50 && peer->MozeCitat(0) && !peer->ChybaSpojenia(); ++i) {
        std::string sprava = peer->Prijat();
        if (!sprava.empty()) prijate.push_back(sprava);
    }
}

void SietTest::PeerPosliText(const std::string& text) {
    ASSERT_TRUE(peer && peer->FSpojenie);
    peer->FKlient->SendString(ZabalSpravu(Sukromna_Sifra, peer->FVerejna_Sifra, text));
    ASSERT_EQ(peer->FKlient->LastError(), 0);
}

std::string SietTest::OdPeera(int milisekundy) {
    if (!Cakaj(
            [&] {
                ObsluzPeera();
                return prijate.size() > precitane;
            },
            milisekundy))
        return "";
    return prijate[precitane++];
}

std::vector<std::string> SietTest::DoZnacky() {
    static int cislo = 0;
    const std::string text = "značka " + std::to_string(++cislo);
    std::vector<std::string> pred;
    if (!Pripojenie || !Pripojenie->OdosliChat(text)) {
        ADD_FAILURE() << "no link left for the marker";
        return pred;
    }
    for (std::string s = OdPeera(); s != "/spr/" + text; s = OdPeera()) {
        if (s.empty()) {
            ADD_FAILURE() << "the marker did not arrive";
            break;
        }
        pred.push_back(s);
    }
    return pred;
}

std::vector<std::string> SietTest::DoKoncaSpojenia() {
    EXPECT_TRUE(Cakaj([&] {
        ObsluzPeera();
        return peer->ChybaSpojenia();
    })) << "the peer did not see the link closed";
    std::vector<std::string> zvysok(prijate.begin() + static_cast<long>(precitane), prijate.end());
    precitane = prijate.size();
    return zvysok;
}

bool SietTest::ZnackaOdPeera() {
    static int cislo = 0;
    const std::string text = "značka peera " + std::to_string(++cislo);
    if (!peer->OdosliChat(text)) return false;
    return Cakaj([&] {
        const std::vector<std::string> r = ChatRiadky();
        return !r.empty() && r.back() == " <" + nickPeera + ">: " + text;
    });
}

void SietTest::ZacniHruOdPeera(bool novaPlocha) {
    PeerPosli(novaPlocha ? "*11" : "*10");
    hlasky.Odpovedz(true);
    ASSERT_EQ(OdPeera(), novaPlocha ? "/hra/*11" : "/hra/*10");
    ASSERT_TRUE(Hra->HraSa);
}

std::vector<std::string> SietTest::ChatRiadky() const {
    std::vector<std::string> riadky;
    const QStringList vsetky =
        ChatForm->MemoHistoria->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& r : vsetky) {
        // Drop the time stamp: "[12:34:56]".
        const int koniec = r.indexOf(QLatin1Char(']'));
        riadky.push_back(r.mid(koniec + 1).toStdString());
    }
    return riadky;
}

// A player of the namespace tests: the program's real windows, offscreen, in a process of its own (so
// in a network namespace of its own), driven by lines on its standard input; its standard output
// tells, line by line, what a player would see.
//
// Commands:
//   server NICK PORT [sukromne]
//                        "Vytvoriť server": fills in the dialog and presses "Vytvoriť"; players
//                        without the game code are allowed unless "sukromne" is given
//   zrus                 presses "Zrušiť server"
//   zatvor_dialog        closes the server dialog
//   pripoj NICK IP PORT [KOD]
//                        "Pripojiť sa": fills in the dialog (the game code when given) and presses
//                        "Pripojiť sa"
//   hraj                 asks the opponent for a game (medium board, a new board after a five)
//   tah X Y              clicks a cell of the board
//   chat TEXT            types a chat line and sends it
//   odpoj                presses "Odpojiť sa"
//   koniec               closes the main window; the program ends as it ends for a player
//   pozri                nothing: once it is done, everything seen before it has been reported
// Every question is answered Yes.
// Reports:
//   adresa TEXT          the server dialog's address line, whenever it changes while it is shown
//   pozvanka TEXT        the server dialog's line for the friend ("address:port code"), likewise
//   spojene / menu       the network game began / ended (the main menu is back)
//   box TEXT             a message box
//   chat TEXT            a new line of the chat history, without its time
//   policko X Y S        a cell now holds a symbol: 1 X, 0 O
//   hotovo               a command was carried out

#include "core/HraUnit.h"
#include "base/Hlasky.h"
#include "net/SietUnit.h"
#include "ui/MainUnit.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/Spustenie.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/PripojitUnit.h"
#include "ui/siet/VytvoritServerUnit.h"
#include "widgets/TImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <fcntl.h>
#include <iostream>
#include <sstream>
#include <unistd.h>

namespace {

void Hlas(const std::string& Riadok) {
    std::cout << Riadok << '\n' << std::flush;
}

// What was last reported, so that only changes are told.
struct TVidene {
    std::string Adresa;
    std::string Pozvanka;
    bool VHre = false;
    int RiadkovChatu = 0;
    std::vector<std::vector<THra::TPolicko>> Mriezka;
} Videne;

void Porovnaj() {
    const QLabel* adresa = VytvoritServerForm ? VytvoritServerForm->LabelAdresa : nullptr;
    const std::string a = adresa && adresa->isVisible() ? adresa->text().toStdString() : "";
    if (a != Videne.Adresa && !a.empty()) Hlas("adresa " + a);
    Videne.Adresa = a;
    const QLineEdit* pozvanka = VytvoritServerForm ? VytvoritServerForm->EditPozvanka : nullptr;
    const std::string p = pozvanka && pozvanka->isVisible() ? pozvanka->text().toStdString() : "";
    if (p != Videne.Pozvanka && !p.empty()) Hlas("pozvanka " + p);
    Videne.Pozvanka = p;
    const bool vHre = TypHry == 3 && Pripojenie;
    if (vHre != Videne.VHre) Hlas(vHre ? "spojene" : "menu");
    Videne.VHre = vHre;
    if (ChatForm) {
        const QStringList riadky =
            ChatForm->MemoHistoria->toPlainText().split(QRegularExpression("[\r\n\u2029]+"), Qt::SkipEmptyParts);
        if (riadky.size() < Videne.RiadkovChatu) Videne.RiadkovChatu = 0;
        for (int i = Videne.RiadkovChatu; i < riadky.size(); ++i) {
            // "[time]: text" of the program's own lines, "[time] <nick>: text" of the players'.
            const std::string r = riadky[i].toStdString();
            size_t za = r.find(']');
            za = za == std::string::npos ? 0 : za + 1 + (r.compare(za + 1, 2, ": ") == 0 ? 2 : 1);
            Hlas("chat " + r.substr(std::min(za, r.size())));
        }
        Videne.RiadkovChatu = static_cast<int>(riadky.size());
    }
    if (Hra) {
        if (Hra->Mriezka.size() != Videne.Mriezka.size() ||
            (!Hra->Mriezka.empty() && Hra->Mriezka[0].size() != Videne.Mriezka[0].size()))
            Videne.Mriezka.assign(Hra->Mriezka.size(), std::vector<THra::TPolicko>(Hra->Mriezka.empty() ? 0 : Hra->Mriezka[0].size()));
        for (size_t x = 0; x < Hra->Mriezka.size(); ++x)
            for (size_t y = 0; y < Hra->Mriezka[x].size(); ++y)
                if (Hra->Mriezka[x][y] != Videne.Mriezka[x][y]) {
                    if (Hra->Mriezka[x][y])
                        Hlas("policko " + std::to_string(x) + " " + std::to_string(y) + " " +
                             std::to_string(*Hra->Mriezka[x][y]));
                    Videne.Mriezka[x][y] = Hra->Mriezka[x][y];
                }
    }
}

void Vykonaj(const std::string& Riadok) {
    std::istringstream r(Riadok);
    std::string prikaz;
    r >> prikaz;
    if (prikaz == "server") {
        std::string nick, port, sukromne;
        r >> nick >> port >> sukromne;
        VytvoritServerForm->show();
        VytvoritServerForm->CheckBoxVerejni->setChecked(sukromne != "sukromne");
        VytvoritServerForm->EditNick->setText(QString::fromStdString(nick));
        VytvoritServerForm->EditPort->setText(QString::fromStdString(port));
        VytvoritServerForm->ButtonVytvorit->click();
    } else if (prikaz == "zrus") {
        VytvoritServerForm->ButtonZrusit->click();
    } else if (prikaz == "zatvor_dialog") {
        VytvoritServerForm->close();
    } else if (prikaz == "pripoj") {
        std::string nick, ip, port, kod;
        r >> nick >> ip >> port >> kod;
        PripojitForm->show();
        PripojitForm->EditNick->setText(QString::fromStdString(nick));
        PripojitForm->EditIp->setText(QString::fromStdString(ip));
        PripojitForm->EditPort->setText(QString::fromStdString(port));
        PripojitForm->EditKod->setText(QString::fromStdString(kod));
        PripojitForm->ButtonPripojit->click();
    } else if (prikaz == "hraj") {
        QTimer::singleShot(0, [] {
            NastaveniaHryForm->ComboBoxVelkost->setCurrentIndex(1);
            NastaveniaHryForm->CheckBoxTypHry->setChecked(true);
            NastaveniaHryForm->ButtonSpustit->click();
        });
        MainForm->ImageSpustitHruClick();
    } else if (prikaz == "tah") {
        int x = 0, y = 0;
        r >> x >> y;
        QTest::mouseClick(MainForm->ImagePlocha, Qt::LeftButton, {}, QPoint(x * 24 + 12, y * 24 + 12));
    } else if (prikaz == "chat") {
        std::string text;
        std::getline(r >> std::ws, text);
        ChatForm->MemoSprava->setPlainText(QString::fromStdString(text));
        ChatForm->ButtonOdoslat->click();
    } else if (prikaz == "odpoj") {
        MainForm->ImageOdpojitSaClick();
    } else if (prikaz == "koniec") {
        MainForm->close();
    }
    Porovnaj();
    Hlas("hotovo");
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir priecinok;
    if (!priecinok.isValid() || !QDir::setCurrent(priecinok.path())) return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::string citane;
    return SpustiProgram(argc, argv, [&] {
        hlasky::NastavOdpovedac([](hlasky::Druh, const std::string& Text) {
            Hlas("box " + Text);
            return true;
        });
        Hra->NastavAnimacie(false);
        fcntl(STDIN_FILENO, F_SETFL, fcntl(STDIN_FILENO, F_GETFL) | O_NONBLOCK);
        auto* vstup = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, MainForm);
        QObject::connect(vstup, &QSocketNotifier::activated, [&citane, vstup] {
            char buf[4096];
            const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
            if (n <= 0) {
                // The test is gone: so is the player.
                vstup->setEnabled(false);
                MainForm->close();
                return;
            }
            citane.append(buf, static_cast<size_t>(n));
            for (size_t k; (k = citane.find('\n')) != std::string::npos;) {
                const std::string riadok = citane.substr(0, k);
                citane.erase(0, k + 1);
                Vykonaj(riadok);
            }
        });
        auto* pozor = new QTimer(MainForm);
        QObject::connect(pozor, &QTimer::timeout, [] { Porovnaj(); });
        pozor->start(20);
    });
}

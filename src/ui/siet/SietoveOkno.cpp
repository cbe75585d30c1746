#include "ui/siet/SietoveOkno.h"

#include "base/Hlasky.h"
#include "net/Adresa.h"
#include "net/SietUnit.h"
#include "ui/MainUnit.h"
#include "ui/siet/ChatUnit.h"
#include "ui/siet/SietovaHraUnit.h"
#include "ui/siet/TextySukromia.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

TSietoveOkno::TSietoveOkno(QWidget* rodic, const char* nadpis, int sirka, int vyska, bool symbol)
    : TOkno(rodic, nadpis, sirka, vyska), Symbol(symbol) {
    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
}

void TSietoveOkno::Timer1Timer() {
    if (!Pripojenie) return;
    if (Pripojenie->FSpojenie) {
        Spojene();
    } else if (Pripojenie->FStav.Prazdny()) {
        Timer1->stop();
        const TDovodZlyhania dovod = Pripojenie->FDovod.load();
        Pripojenie->Terminate();
        Pripojenie.reset();
        Zlyhalo(dovod);
    }
}

void TSietoveOkno::FormClose() {
    Timer1->stop();
    if (Pripojenie) {
        Pripojenie->Terminate();
        if (!SpojenieOK) Opusti();
    }
    UlozHodnoty();
}

void TSietoveOkno::Spojene() {
    Timer1->stop();
    MainForm->Timer1->start();
    TypHry = 3;
    MojSymbol = Symbol;
    VynulujBody();
    ZobrazTlacidlaMenuSiet();
    SpojenieOK = true;
    VymazSpravy();
    PridajSpravu(Pripojenie->Sukromne() ? texty_sukromia::SPOJENIE_SUKROMNE : texty_sukromia::SPOJENIE_VEREJNE, "");
    ChatForm->show();
    SietovaHraForm->close();
    close();
}

void TSietoveOkno::Opusti() {
    if (!Pripojenie) return;
    Pripojenie->Terminate();
    Pripojenie->Odpoj();
    Pripojenie.reset();
}

void TSietoveOkno::done(int vysledok) {
    if (isVisible()) FormClose();
    TOkno::done(vysledok);
}

void TSietoveOkno::SledujEnter(QLineEdit* riadok) {
    riadok->installEventFilter(this);
}

bool TSietoveOkno::eventFilter(QObject* objekt, QEvent* udalost) {
    if (udalost->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(objekt)) {
        const int kluc = static_cast<QKeyEvent*>(udalost)->key();
        if (kluc == Qt::Key_Return || kluc == Qt::Key_Enter) {
            Enter();
            return true;
        }
    }
    return TOkno::eventFilter(objekt, udalost);
}

bool TSietoveOkno::OverNick(QLineEdit* EditNick) {
    if (!EditNick->text().isEmpty()) return true;
    ZameriaNaKoniec(EditNick);
    hlasky::Varovanie("Nezadali ste žiadny nick!");
    return false;
}

std::optional<long long> TSietoveOkno::OverPort(QLineEdit* EditPort) {
    const std::optional<long long> port = PrevedPort(EditPort->text().toStdString());
    if (port && PortVRozsahu(*port)) return port;
    if (port) ZameriaNaKoniec(EditPort);
    hlasky::Varovanie("Port musí byť číslo medzi 1024 a 65535.");
    return std::nullopt;
}

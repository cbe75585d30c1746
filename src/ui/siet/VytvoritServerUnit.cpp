#include "ui/siet/VytvoritServerUnit.h"

#include "base/Hlasky.h"
#include "net/Adresa.h"
#include "net/SietUnit.h"
#include "ui/MainUnit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TVytvoritServerForm* VytvoritServerForm = nullptr;

namespace {
constexpr const char* SERVER_ZLYHAL = "Nepodarilo sa vytvoriť server!";
} // namespace

TVytvoritServerForm::TVytvoritServerForm(QWidget* rodic)
    : TSietoveOkno(rodic, "Vytvoriť server", 216, 170, false) {
    GroupBoxVytvorit = NovaSkupina(" Vytvoriť server ", {8, 8, 200, 152});
    QWidget* vnutro = VnutroSkupiny(GroupBoxVytvorit);
    LabelNick = NovyStitok(vnutro, "Nick:", {14, 23});
    EditNick = NovyRiadok(vnutro, "Nick", 20, {54, 16, 128, 21});
    LabelPort = NovyStitok(vnutro, "Port:", {14, 54});
    EditPort = NovyRiadok(vnutro, "Port", 5, {54, 47, 128, 21});
    ButtonVytvorit = NoveTlacidlo(vnutro, "Vytvoriť", {14, 88, 83, 25});
    ButtonZrusit = NoveTlacidlo(vnutro, "Zrušiť server", {102, 88, 83, 25});
    connect(ButtonVytvorit, &QPushButton::clicked, this, &TVytvoritServerForm::ButtonVytvoritClick);
    connect(ButtonZrusit, &QPushButton::clicked, this, &TVytvoritServerForm::ButtonZrusitClick);
    SledujEnter(EditNick);
    SledujEnter(EditPort);
}

void TVytvoritServerForm::showEvent(QShowEvent* udalost) {
    FormShow();
    TSietoveOkno::showEvent(udalost);
}

void TVytvoritServerForm::Upravitelne(bool ano) {
    EditNick->setReadOnly(!ano);
    EditPort->setReadOnly(!ano);
}

void TVytvoritServerForm::FormShow() {
    ButtonVytvorit->setEnabled(true);
    ButtonZrusit->setEnabled(false);
    Upravitelne(true);
    EditNick->setText(QString::fromStdString(Nick));
    ZameriaNaKoniec(EditNick);
    if (!PortVytvorit.empty()) EditPort->setText(QString::fromStdString(PortVytvorit));
    SpojenieOK = false;
}

void TVytvoritServerForm::ButtonVytvoritClick() {
    if (!OverNick(EditNick)) return;
    const std::optional<long long> cislo = OverPort(EditPort);
    if (!cislo) return;
    const std::string nick = EditNick->text().toStdString();
    Pripojenie = TPripojenie::Create(false, "Server", nick, std::to_string(*cislo), "0.0.0.0");
    ButtonVytvorit->setEnabled(false);
    ButtonZrusit->setEnabled(true);
    Timer1->start();
    Upravitelne(false);
}

void TVytvoritServerForm::Zlyhalo() {
    // The edits stay read-only until the dialog is shown again.
    ButtonVytvorit->setEnabled(true);
    ButtonZrusit->setEnabled(false);
    hlasky::Chyba(SERVER_ZLYHAL);
}

void TVytvoritServerForm::ButtonZrusitClick() {
    Timer1->stop();
    Opusti();
    ButtonVytvorit->setEnabled(true);
    ButtonZrusit->setEnabled(false);
    Upravitelne(true);
}

void TVytvoritServerForm::UlozHodnoty() {
    Nick = EditNick->text().toStdString();
    PortVytvorit = EditPort->text().toStdString();
}

void TVytvoritServerForm::Enter() {
    if (ButtonVytvorit->isEnabled())
        ButtonVytvorit->click();
    else if (ButtonZrusit->isEnabled())
        ButtonZrusit->click();
}

#include "ui/siet/PripojitUnit.h"

#include "base/Hlasky.h"
#include "net/Adresa.h"
#include "net/SietUnit.h"
#include "ui/MainUnit.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TPripojitForm* PripojitForm = nullptr;

namespace {
constexpr const char* ZLA_ADRESA = "Zadali ste nesprávny formát IP adresy!";
constexpr const char* PRIPAJANIE_ZLYHALO = "Nepodarilo sa pripojiť na server!";
} // namespace

TPripojitForm::TPripojitForm(QWidget* rodic) : TSietoveOkno(rodic, "Pripojiť sa", 231, VYSKA_NECINNE, true) {
    GroupBoxPripojit = NovaSkupina(" Pripojiť sa ", {8, 8, 216, 176});
    QWidget* vnutro = VnutroSkupiny(GroupBoxPripojit);
    LabelNick = NovyStitok(vnutro, "Nick:", {14, 24});
    EditNick = NovyRiadok(vnutro, "Nick", 20, {78, 16, 120, 21});
    LabelIp = NovyStitok(vnutro, "IP adresa:", {14, 56});
    EditIp = NovyRiadok(vnutro, "IP adresa", 15, {78, 49, 120, 21});
    LabelPort = NovyStitok(vnutro, "Port:", {14, 87});
    EditPort = NovyRiadok(vnutro, "Port", 5, {78, 80, 120, 21});
    ButtonPripojit = NoveTlacidlo(vnutro, "Pripojiť sa", {70, 120, 75, 25});
    LabelHlaska = NovyStitok(this, "Pripájam sa na server, prosím čakajte...", {8, 192});
    connect(ButtonPripojit, &QPushButton::clicked, this, &TPripojitForm::ButtonPripojitClick);
    for (QLineEdit* e : {EditNick, EditIp, EditPort}) SledujEnter(e);
}

void TPripojitForm::showEvent(QShowEvent* udalost) {
    FormShow();
    TSietoveOkno::showEvent(udalost);
}

void TPripojitForm::Upravitelne(bool ano) {
    for (QLineEdit* e : {EditNick, EditIp, EditPort}) e->setReadOnly(!ano);
}

void TPripojitForm::FormShow() {
    ButtonPripojit->setEnabled(true);
    Upravitelne(true);
    setFixedHeight(VYSKA_NECINNE);
    EditNick->setText(QString::fromStdString(Nick));
    EditIp->setText(QString::fromStdString(IpAdresaPripojit));
    if (!PortPripojit.empty()) EditPort->setText(QString::fromStdString(PortPripojit));
    ZameriaNaKoniec(EditNick->text().isEmpty() ? EditNick : EditIp);
    SpojenieOK = false;
}

void TPripojitForm::ButtonPripojitClick() {
    if (!OverNick(EditNick)) return;
    const std::optional<std::string> adresa = OverIpAdresu(EditIp->text().toStdString());
    if (!adresa) {
        ZameriaNaKoniec(EditIp);
        hlasky::Varovanie(ZLA_ADRESA);
        return;
    }
    const std::optional<long long> port = OverPort(EditPort);
    if (!port) return;
    const std::string nick = EditNick->text().toStdString();
    Pripojenie = TPripojenie::Create(false, "Klient", nick, std::to_string(*port), *adresa);
    ButtonPripojit->setEnabled(false);
    Upravitelne(false);
    Timer1->start();
    setFixedHeight(VYSKA_PRIPAJANIE);
}

void TPripojitForm::Zlyhalo() {
    Upravitelne(true);
    ButtonPripojit->setEnabled(true);
    hlasky::Chyba(PRIPAJANIE_ZLYHALO);
    setFixedHeight(VYSKA_NECINNE);
}

void TPripojitForm::UlozHodnoty() {
    Nick = EditNick->text().toStdString();
    IpAdresaPripojit = EditIp->text().toStdString();
    PortPripojit = EditPort->text().toStdString();
}

void TPripojitForm::Enter() {
    if (ButtonPripojit->isEnabled()) ButtonPripojit->click();
}

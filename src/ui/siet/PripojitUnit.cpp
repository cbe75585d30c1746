#include "ui/siet/PripojitUnit.h"

#include "base/Hlasky.h"
#include "net/Adresa.h"
#include "net/KodHry.h"
#include "net/SietUnit.h"
#include "net/Sifra.h"
#include "ui/MainUnit.h"
#include "ui/siet/TextySukromia.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TPripojitForm* PripojitForm = nullptr;

namespace {
constexpr const char* ZLA_ADRESA = "Zadali ste nesprávny formát IP adresy!";
constexpr const char* PRIPAJANIE_ZLYHALO = "Nepodarilo sa pripojiť na server!";
constexpr int DLZKA_ADRESY = 15;
// Long enough for the host's whole line to be pasted and taken apart.
constexpr int DLZKA_VLOZENEJ = 64;
} // namespace

TPripojitForm::TPripojitForm(QWidget* rodic) : TSietoveOkno(rodic, "Pripojiť sa", 231, VYSKA_NECINNE, true) {
    GroupBoxPripojit = NovaSkupina(" Pripojiť sa ", {8, 8, 216, 176});
    QWidget* vnutro = VnutroSkupiny(GroupBoxPripojit);
    LabelNick = NovyStitok(vnutro, "Nick:", {14, 24});
    EditNick = NovyRiadok(vnutro, "Nick", 20, {78, 16, 120, 21});
    LabelIp = NovyStitok(vnutro, "IP adresa:", {14, 56});
    EditIp = NovyRiadok(vnutro, "IP adresa", DLZKA_VLOZENEJ, {78, 49, 120, 21});
    LabelPort = NovyStitok(vnutro, "Port:", {14, 87});
    EditPort = NovyRiadok(vnutro, "Port", 5, {78, 80, 120, 21});
    ButtonPripojit = NoveTlacidlo(vnutro, "Pripojiť sa", {70, 120, 75, 25});
    // The code's row lines up with the group's rows.
    const QPoint vnutri = vnutro->mapTo(this, QPoint(0, 0));
    LabelKod = NovyStitok(this, texty_sukromia::KOD, {vnutri.x() + 14, 199});
    EditKod = NovyRiadok(this, "Kód hry", 20, {vnutri.x() + 78, 192, 120, 21});
    LabelHlaska = NovyStitok(this, "Pripájam sa na server, prosím čakajte...", {8, 220});
    connect(ButtonPripojit, &QPushButton::clicked, this, &TPripojitForm::ButtonPripojitClick);
    connect(EditIp, &QLineEdit::textEdited, this, &TPripojitForm::AdresaUpravena);
    for (QLineEdit* e : {EditNick, EditIp, EditPort, EditKod}) SledujEnter(e);
}

void TPripojitForm::showEvent(QShowEvent* udalost) {
    FormShow();
    TSietoveOkno::showEvent(udalost);
}

void TPripojitForm::Upravitelne(bool ano) {
    for (QLineEdit* e : {EditNick, EditIp, EditPort, EditKod}) e->setReadOnly(!ano);
}

void TPripojitForm::AdresaUpravena(const QString& text) {
    std::string riadok = text.toStdString();
    std::optional<TPozvanka> pozvanka = CitajPozvanku(riadok);
    Vymaz(riadok);
    if (pozvanka) {
        EditIp->setText(QString::fromStdString(pozvanka->Adresa));
        EditPort->setText(QString::fromStdString(pozvanka->Port));
        EditKod->setText(QString::fromStdString(NapisKod(pozvanka->Kod)));
        Vymaz(pozvanka->Kod);
        return;
    }
    if (text.size() > DLZKA_ADRESY) EditIp->setText(text.left(DLZKA_ADRESY));
}

void TPripojitForm::FormShow() {
    ButtonPripojit->setEnabled(true);
    Upravitelne(true);
    setFixedHeight(VYSKA_NECINNE);
    EditNick->setText(QString::fromStdString(Nick));
    EditIp->setText(QString::fromStdString(IpAdresaPripojit));
    // A code belongs to one server only and is never kept.
    EditKod->clear();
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
    std::string napisany = EditKod->text().toStdString();
    std::optional<std::string> kod = NormalizujKod(napisany);
    const bool bezKodu = napisany.find_first_not_of(" -") == std::string::npos;
    Vymaz(napisany);
    if (!kod && !bezKodu) {
        ZameriaNaKoniec(EditKod);
        hlasky::Varovanie(texty_sukromia::ZLY_TVAR_KODU);
        return;
    }
    const std::string nick = EditNick->text().toStdString();
    Pripojenie = TPripojenie::Create(true, "Klient", nick, std::to_string(*port), *adresa);
    if (kod) {
        Pripojenie->NastavKod(std::move(*kod));
        Vymaz(*kod);
    }
    Pripojenie->Start();
    ButtonPripojit->setEnabled(false);
    Upravitelne(false);
    Timer1->start();
    setFixedHeight(VYSKA_PRIPAJANIE);
}

void TPripojitForm::Zlyhalo(TDovodZlyhania Dovod) {
    Upravitelne(true);
    ButtonPripojit->setEnabled(true);
    switch (Dovod) {
    case TDovodZlyhania::ZlyKod:
        hlasky::Chyba(texty_sukromia::ZLY_KOD);
        break;
    case TDovodZlyhania::VerejnyServer:
        hlasky::Chyba(texty_sukromia::VEREJNY_SERVER);
        break;
    default:
        hlasky::Chyba(PRIPAJANIE_ZLYHALO);
        break;
    }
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

#include "ui/siet/VytvoritServerUnit.h"

#include "base/Hlasky.h"
#include "net/Adresa.h"
#include "net/KodHry.h"
#include "net/Sifra.h"
#include "net/SietUnit.h"
#include "settings/Doplnky.h"
#include "smerovac/Adresy.h"
#include "ui/MainUnit.h"
#include "ui/Texty.h"
#include "ui/siet/TextySukromia.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TVytvoritServerForm* VytvoritServerForm = nullptr;

namespace {
constexpr const char* SERVER_ZLYHAL = "Nepodarilo sa vytvoriť server!";
constexpr const char* ADRESA_HLADAM = "Zisťujem, na akú adresu sa pripojí protihráč, prosím čakajte...";
constexpr const char* ADRESA_ZACIATOK = "Protihráč sa pripojí na IP adresu ";
constexpr const char* ADRESA_Z_DOMU = "Protihráč z vašej siete sa pripojí na IP adresu ";
constexpr const char* ADRESA_PORT = " a port ";
constexpr const char* ADRESY_ALEBO = " alebo ";
constexpr const char* BEZ_ADRESY = "Tento počítač nemá adresu v žiadnej sieti.";
constexpr const char* PRESMERUJTE =
    "Protihráčovi mimo vašej siete musíte tento port na routeri presmerovať na tento počítač.";
// The Part's 170 and a row for the check box below the group box.
constexpr int VYSKA = 194;
// The line starts this far below the group box, as the connect dialog's does.
constexpr int ODSTUP = 8;
constexpr int OKRAJ = 6;

// The address line: the router's public address and port when it forwards the port, else this
// machine's own addresses with the note that the port must be forwarded by hand.
std::string TextAdresy(const std::optional<TStavMapovania>& Stav, const std::string& Port) {
    if (!Stav || Stav->Faza == TStavMapovania::TFaza::Hlada) return ADRESA_HLADAM;
    if (Stav->Faza == TStavMapovania::TFaza::Mapovane)
        return ADRESA_ZACIATOK + Stav->VonkajsiaAdresa + ADRESA_PORT + std::to_string(Stav->VonkajsiPort) + ".";
    const std::vector<std::string> miestne = adresy::MiestneAdresy();
    std::string text;
    for (const std::string& a : miestne) text += (text.empty() ? ADRESA_Z_DOMU : ADRESY_ALEBO) + a;
    text = miestne.empty() ? BEZ_ADRESY : text + ADRESA_PORT + Port + ".";
    return text + " " + PRESMERUJTE;
}

// The friend's line: where to connect and the code, once the address is known.
std::string TextPozvanky(const std::optional<TStavMapovania>& Stav, const std::string& Port, const std::string& Kod) {
    if (!Stav || Stav->Faza == TStavMapovania::TFaza::Hlada) return {};
    if (Stav->Faza == TStavMapovania::TFaza::Mapovane)
        return NapisPozvanku({Stav->VonkajsiaAdresa, std::to_string(Stav->VonkajsiPort), Kod});
    const std::vector<std::string> miestne = adresy::MiestneAdresy();
    return miestne.empty() ? NapisKod(Kod) : NapisPozvanku({miestne.front(), Port, Kod});
}
} // namespace

TVytvoritServerForm::TVytvoritServerForm(QWidget* rodic)
    : TSietoveOkno(rodic, "Vytvoriť server", 216, VYSKA, false) {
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
    CheckBoxVerejni = new QCheckBox(QString::fromUtf8(texty_sukromia::VEREJNI), this);
    CheckBoxVerejni->setFont(font());
    CheckBoxVerejni->setGeometry(14, GroupBoxVytvorit->geometry().bottom() + 1 + 4, 190, 17);
    connect(CheckBoxVerejni, &QCheckBox::toggled, this, [](bool ano) {
        if (Doplnky.VerejniHraci == ano) return;
        Doplnky.VerejniHraci = ano;
        if (!UlozDoplnky(SUBOR_S_DOPLNKAMI)) hlasky::Varovanie(texty::NEULOZENE_NASTAVENIA);
    });
    LabelAdresa = NovyStitok(this, "", {8, CheckBoxVerejni->geometry().bottom() + 1 + ODSTUP});
    LabelAdresa->setWordWrap(true);
    LabelAdresa->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A screen reader reads the address and the note themselves, the label's text; the description
    // only says what they are.
    LabelAdresa->setAccessibleDescription(QString::fromUtf8("Adresa pre protihráča"));
    LabelAdresa->hide();
    EditPozvanka = NovyRiadok(this, texty_sukromia::POZVANKA, 64, {8, 0, 200, 21});
    EditPozvanka->setReadOnly(true);
    EditPozvanka->hide();
    // After the base's own handler: a success closes the dialog first, and then nothing is shown.
    connect(Timer1, &QTimer::timeout, this, [this] {
        ZobrazAdresu();
        OznamZleKody();
    });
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
    // The running server keeps what it was started with.
    CheckBoxVerejni->setEnabled(ano);
}

void TVytvoritServerForm::FormShow() {
    ButtonVytvorit->setEnabled(true);
    ButtonZrusit->setEnabled(false);
    Upravitelne(true);
    EditNick->setText(QString::fromStdString(Nick));
    ZameriaNaKoniec(EditNick);
    if (!PortVytvorit.empty()) EditPort->setText(QString::fromStdString(PortVytvorit));
    CheckBoxVerejni->setChecked(Doplnky.VerejniHraci);
    SpojenieOK = false;
    SkryAdresu();
}

void TVytvoritServerForm::ZobrazAdresu() {
    if (!Pripojenie || SpojenieOK || !ButtonZrusit->isEnabled()) return;
    const auto stav = Pripojenie->StavMapovania();
    const QString text = QString::fromStdString(TextAdresy(stav, Pripojenie->FPort));
    std::string pozvanka = TextPozvanky(stav, Pripojenie->FPort, Pripojenie->Kod());
    const QString qpozvanka = QString::fromStdString(pozvanka);
    Vymaz(pozvanka);
    if (LabelAdresa->isVisible() && LabelAdresa->text() == text && EditPozvanka->text() == qpozvanka) return;
    LabelAdresa->setText(text);
    const int sirka = width() - 2 * 8;
    LabelAdresa->setFixedSize(sirka, LabelAdresa->heightForWidth(sirka));
    LabelAdresa->show();
    int spodok = LabelAdresa->geometry().bottom() + 1;
    EditPozvanka->setText(qpozvanka);
    EditPozvanka->setVisible(!qpozvanka.isEmpty());
    if (!qpozvanka.isEmpty()) {
        EditPozvanka->setGeometry(8, spodok + 4, sirka, EditPozvanka->height());
        EditPozvanka->setCursorPosition(0);
        spodok = EditPozvanka->geometry().bottom() + 1;
    }
    setFixedHeight(spodok + OKRAJ);
}

void TVytvoritServerForm::SkryAdresu() {
    LabelAdresa->hide();
    LabelAdresa->clear();
    EditPozvanka->hide();
    EditPozvanka->clear();
    setFixedHeight(VYSKA);
}

void TVytvoritServerForm::OznamZleKody() {
    if (!Pripojenie || SpojenieOK || !ButtonZrusit->isEnabled()) return;
    const int zle = Pripojenie->FZleKody.load();
    if (zle <= FOznameneZleKody) return;
    // Noted first: the box runs the event loop, whose next tick must not tell the same attempt again.
    FOznameneZleKody = zle;
    hlasky::Varovanie(texty_sukromia::ZLY_KOD_HOSTITEL);
}

void TVytvoritServerForm::ButtonVytvoritClick() {
    if (!OverNick(EditNick)) return;
    const std::optional<long long> cislo = OverPort(EditPort);
    if (!cislo) return;
    const std::string nick = EditNick->text().toStdString();
    Pripojenie = TPripojenie::Create(true, "Server", nick, std::to_string(*cislo), "0.0.0.0");
    // A fresh code for every server: it lives exactly as long as the connection.
    Pripojenie->NastavKod(NovyKod(), CheckBoxVerejni->isChecked());
    Pripojenie->Start();
    FOznameneZleKody = 0;
    Pripojenie->OtvorPortNaRouteri();
    ButtonVytvorit->setEnabled(false);
    ButtonZrusit->setEnabled(true);
    Timer1->start();
    Upravitelne(false);
    ZobrazAdresu();
}

void TVytvoritServerForm::Zlyhalo(TDovodZlyhania Dovod) {
    // The edits stay read-only until the dialog is shown again.
    ButtonVytvorit->setEnabled(true);
    ButtonZrusit->setEnabled(false);
    SkryAdresu();
    hlasky::Chyba(Dovod == TDovodZlyhania::PrilisVelaZlychKodov ? texty_sukromia::VELA_ZLYCH_KODOV : SERVER_ZLYHAL);
}

void TVytvoritServerForm::ButtonZrusitClick() {
    Timer1->stop();
    Opusti();
    ButtonVytvorit->setEnabled(true);
    ButtonZrusit->setEnabled(false);
    Upravitelne(true);
    SkryAdresu();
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

#include "ui/NastaveniaUnit.h"

#include "ui/Okno.h"

#include "base/Konstanty.h"
#include "settings/CFGUnit.h"
#include "ui/MainUnit.h"
#include "ui/Prehravanie.h"
#include "widgets/TImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

TNastaveniaForm* NastaveniaForm = nullptr;

namespace {

using F = TNastaveniaForm;

QString T(const char* text) {
    return QString::fromUtf8(text);
}

QFont Pismo(bool tucne) {
    return PismoTahoma(11, tucne);
}

struct TPopisCheckBoxu {
    QCheckBox* F::*CheckBox;
    QRect Miesto;
    const char* Text;
    bool Zaskrtnuty;
};
const TPopisCheckBoxu CHECKBOXY_GRAFIKY[] = {
    {&F::CheckBoxAnimacie, {14, 16, 157, 17}, "Animovať kreslenie symbolov", false},
    {&F::CheckBoxKrivost, {14, 40, 185, 17}, "Generovať nerovnomerné symboly", false},
    {&F::CheckBoxZobrazTah, {14, 64, 137, 17}, "Vypisovať kto je na ťahu", true},
    {&F::CheckBoxVyhra, {14, 88, 105, 17}, "Oznamovať výhru", true},
    {&F::CheckBoxPozadie, {14, 114, 129, 17}, "Použiť grafické pozadie", false},
};

const char* const POZADIA[] = {"Papier", "Srdiečka", "Biela tabuľa",      "Bubliny", "Syr",
                               "Drevo",  "Voda",     "Integrovaný obvod", "Oblaky"};

struct TPopisTlacidla {
    QPushButton* F::*Button;
    QPoint Miesto;
    const char* Text;
    void (F::*Klik)();
};
const TPopisTlacidla TLACIDLA_OKNA[] = {
    {&F::ButtonOK, {8, 271}, "OK", &F::ButtonOKClick},
    {&F::ButtonPouzit, {8, 303}, "Použiť", &F::ButtonPouzitClick},
    {&F::ButtonZatvorit, {8, 335}, "Zatvoriť", &F::ButtonZatvoritClick},
};

struct TPopisZlozky {
    QLabel* F::*Label;
    QLineEdit* F::*Edit;
    QPoint MiestoLabelu;
    QPoint MiestoEditu;
    const char* Text;
    const char* Nazov;
};
const TPopisZlozky ZLOZKY[] = {
    {&F::LabelCervena, &F::EditCervena, {102, 71}, {151, 64}, "Červená:", "Červená zložka farby"},
    {&F::LabelZelena, &F::EditZelena, {111, 95}, {151, 88}, "Zelená:", "Zelená zložka farby"},
    {&F::LabelModra, &F::EditModra, {113, 119}, {151, 112}, "Modrá:", "Modrá zložka farby"},
};

struct TPopisVzorky {
    QLabel* F::*Label;
    TImage* F::*Image;
    QPushButton* F::*Button;
    QPoint MiestoLabelu;
    QPoint MiestoImage;
    QPoint MiestoButtonu;
    const char* Text;
    const char* Hint;
    const char* NazovButtonu;
};
const TPopisVzorky VZORKY[] = {
    {&F::LabelX,
     &F::ImageX,
     &F::ButtonX,
     {14, 152},
     {14, 168},
     {116, 168},
     "Symbol X:",
     "Farba pre symbol krížik.",
     "Nastaviť farbu symbolu X"},
    {&F::LabelO,
     &F::ImageO,
     &F::ButtonO,
     {14, 208},
     {15, 224},
     {116, 224},
     "Symbol O:",
     "Farba pre symbol krúžok.",
     "Nastaviť farbu symbolu O"},
    {&F::LabelPresk,
     &F::ImagePresk,
     &F::ButtonPresk,
     {15, 264},
     {15, 280},
     {115, 280},
     "Preškrtnutie:",
     "Farba pre preškrtnutie symbolov.",
     "Nastaviť farbu preškrtnutia"},
};

// The connectors: from the preview down to the chain of "<- Nastaviť" buttons (hidden behind them
// where they cross), and from each button to its swatch.
const QRect SPOJNICE[] = {{48, 133, 1, 12}, {48, 144, 106, 1}, {153, 144, 1, 137},
                          {46, 184, 70, 1}, {47, 240, 69, 1},  {47, 296, 68, 1}};

constexpr QSize VELKOST_TLACIDLA{75, 25};
constexpr int VELKOST_VZORKY = 32;
constexpr int VELKOST_UKAZKY = 69;

TImage* NoveFarebnePole(QWidget* rodic, const QRect& miesto, const char* hint) {
    auto* pole = new TImage(rodic);
    pole->setGeometry(miesto);
    pole->Platno.NastavVelkost(miesto.width(), miesto.height());
    pole->setToolTip(T(hint));
    pole->setAccessibleDescription(T(hint));
    return pole;
}

// Sets the field's fill, then frames the whole field with the current outline colour.
void VyplnPole(TImage* pole, TFarba vypln) {
    TPlatno& p = pole->Platno;
    p.StetecFarba = vypln;
    p.StetecStyl = TPlatno::StylStetca::Plny;
    p.Rectangle(0, 0, p.Sirka(), p.Vyska());
}

// A component edit's value; its handler keeps it a number, and anything else counts as 255.
int32_t Zlozka(const QLineEdit* edit) {
    int32_t v = 0;
    return PrevedNaInt(edit->text().toStdString(), v) ? v : 255;
}

} // namespace

TNastaveniaForm::TNastaveniaForm(QWidget* rodic) : QWidget(rodic, Qt::Tool) {
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(T("Nastavenia"));
    setFixedSize(456, 370);
    setFont(Pismo(false));

    GroupBoxGrafika = new QGroupBox(T(" Nastavenia "), this);
    // The captions are bold, set before the contents exist (each change of a font goes down to every
    // control under it); VnutroSkupiny keeps the contents in the dialog's plain face.
    GroupBoxGrafika->setFont(Pismo(true));
    GroupBoxGrafika->setGeometry(8, 8, 225, 208);
    QWidget* grafika = VnutroSkupiny(GroupBoxGrafika);
    for (const TPopisCheckBoxu& c : CHECKBOXY_GRAFIKY) {
        QCheckBox* box = this->*c.CheckBox = new QCheckBox(T(c.Text), grafika);
        box->setGeometry(c.Miesto);
        box->setChecked(c.Zaskrtnuty);
    }
    ComboBoxPozadie = new QComboBox(grafika);
    ComboBoxPozadie->setGeometry(14, 139, 147, 21);
    for (const char* nazov : POZADIA) ComboBoxPozadie->addItem(T(nazov));
    ComboBoxPozadie->setCurrentIndex(0);
    ComboBoxPozadie->setEnabled(false);
    ComboBoxPozadie->setAccessibleName(T("Grafické pozadie"));

    for (const TPopisTlacidla& t : TLACIDLA_OKNA) {
        QPushButton* tlacidlo = this->*t.Button = new QPushButton(T(t.Text), this);
        tlacidlo->setGeometry(QRect(t.Miesto, VELKOST_TLACIDLA));
        connect(tlacidlo, &QPushButton::clicked, this, t.Klik);
    }

    GroupBoxFarby = new QGroupBox(T(" Farby symbolov "), this);
    GroupBoxFarby->setFont(Pismo(true));
    GroupBoxFarby->setGeometry(240, 8, 208, 352);
    QWidget* farby = VnutroSkupiny(GroupBoxFarby);
    // First, so that every other control lies above them.
    for (size_t i = 0; i < Shapes.size(); ++i) {
        QFrame* ciara = Shapes[i] = new QFrame(farby);
        ciara->setGeometry(SPOJNICE[i]);
        ciara->setAutoFillBackground(true);
        QPalette paleta = ciara->palette();
        paleta.setColor(QPalette::Window, QColor(128, 128, 128));
        ciara->setPalette(paleta);
    }
    CheckBoxFarebnost = new QCheckBox(T("Používať farebné symboly"), farby);
    CheckBoxFarebnost->setGeometry(14, 16, 143, 17);
    LabelFarba = new QLabel(T("Farba:"), farby);
    LabelFarba->move(14, 48);
    ImageFarba = NoveFarebnePole(farby, {14, 64, VELKOST_UKAZKY, VELKOST_UKAZKY}, "Ukážka namiešanej farby.");
    ImageFarba->setAccessibleName(T("Ukážka farby"));
    LabelFarba->setBuddy(ImageFarba);

    for (size_t i = 0; i < Zlozky.size(); ++i) {
        const TPopisZlozky& z = ZLOZKY[i];
        QLabel* popis = this->*z.Label = new QLabel(T(z.Text), farby);
        popis->move(z.MiestoLabelu);
        QLineEdit* edit = this->*z.Edit = Zlozky[i] = new QLineEdit(T("255"), farby);
        edit->setGeometry(QRect(z.MiestoEditu, QSize(40, 21)));
        edit->setMaxLength(3);
        edit->setToolTip(T("Zadávajte hodnoty 0 - 255."));
        edit->setAccessibleName(T(z.Nazov));
        popis->setBuddy(edit);
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditZlozkaChange(edit); });
    }

    for (size_t i = 0; i < Vzorky.size(); ++i) {
        const TPopisVzorky& v = VZORKY[i];
        QLabel* popis = this->*v.Label = new QLabel(T(v.Text), farby);
        popis->move(v.MiestoLabelu);
        TImage* vzorka =
            this->*v.Image =
                NoveFarebnePole(farby, {v.MiestoImage, QSize(VELKOST_VZORKY, VELKOST_VZORKY)}, v.Hint);
        vzorka->setAccessibleName(T(v.Text).chopped(1));
        popis->setBuddy(vzorka);
        QPushButton* tlacidlo = this->*v.Button = new QPushButton(T("<- Nastaviť"), farby);
        tlacidlo->setGeometry(QRect(v.MiestoButtonu, VELKOST_TLACIDLA));
        tlacidlo->setAccessibleName(T(v.NazovButtonu));
        Vzorky[i] = {vzorka, tlacidlo};
        connect(tlacidlo, &QPushButton::clicked, this, [this, i] { ButtonNastavitClick(i); });
        connect(vzorka, &TImage::MouseUp, this,
                [this, i](Qt::MouseButton, int x, int y) { ImageVzorkaMouseUp(i, x, y); });
    }

    for (QLabel* popis : findChildren<QLabel*>()) popis->adjustSize();

    connect(CheckBoxPozadie, &QCheckBox::toggled, this, &F::CheckBoxPozadieChange);
    connect(CheckBoxFarebnost, &QCheckBox::toggled, this, &F::CheckBoxFarebnostChange);
}

void TNastaveniaForm::setVisible(bool visible) {
    // Placed before it appears, so it never shows up elsewhere first.
    if (visible && !isVisible()) CentrujNadHlavnymOknom(this);
    QWidget::setVisible(visible);
}

void TNastaveniaForm::showEvent(QShowEvent* udalost) {
    QWidget::showEvent(udalost);
    if (!udalost->spontaneous()) FormShow();
}

void TNastaveniaForm::FormShow() {
    if (Hra) {
        CheckBoxAnimacie->setChecked(Hra->VratAnimacie());
        CheckBoxKrivost->setChecked(Hra->VratKrivost());
        CheckBoxFarebnost->setChecked(Hra->VratFarebnost());
        const uint8_t pozadie = Hra->VratPozadie();
        CheckBoxPozadie->setChecked(pozadie != 0);
        // A number that names no picture (from a hand-written file) keeps the previous choice, like 0.
        if (pozadie != 0 && pozadie <= ComboBoxPozadie->count())
            ComboBoxPozadie->setCurrentIndex(pozadie - 1);
    }
    CheckBoxPozadieChange();
    CheckBoxFarebnostChange();
    ZobrazPodlaRGB = true;
}

void TNastaveniaForm::CheckBoxPozadieChange() {
    ComboBoxPozadie->setEnabled(CheckBoxPozadie->isChecked());
}

void TNastaveniaForm::CheckBoxFarebnostChange() {
    const bool farebne = CheckBoxFarebnost->isChecked();
    ImageFarba->setEnabled(farebne);
    for (QLineEdit* edit : Zlozky) edit->setEnabled(farebne);
    for (const TVzorka& v : Vzorky) {
        v.Image->setEnabled(farebne);
        v.Button->setEnabled(farebne);
    }
    if (farebne) {
        ImageFarba->Platno.PeroFarba = RGB(0, 0, 0);
        VyplnPole(ImageFarba, FarbaZEditov());
        if (Hra) {
            VyplnPole(ImageX, Hra->VratFarbu(true));
            VyplnPole(ImageO, Hra->VratFarbu(false));
            VyplnPole(ImagePresk, Hra->VratFarbaPresk());
        }
    } else {
        // Greyed preview; black swatches, as symbols and the strike-through will then be drawn.
        ImageFarba->Platno.PeroFarba = RGB(180, 180, 180);
        VyplnPole(ImageFarba, RGB(230, 230, 230));
        for (const TVzorka& v : Vzorky) VyplnPole(v.Image, RGB(0, 0, 0));
    }
}

void TNastaveniaForm::EditZlozkaChange(QLineEdit* Edit) {
    const std::string text = Edit->text().toStdString();
    int32_t hodnota = 0;
    if (!PrevedNaInt(text, hodnota)) hodnota = 256;
    // Setting the text runs this handler again for the corrected text.
    if (text.empty() || hodnota < 0)
        Edit->setText(T("0"));
    else if (hodnota >= 256)
        Edit->setText(T("255"));
    NacitajRGB(Zlozka(EditCervena), Zlozka(EditZelena), Zlozka(EditModra));
}

void TNastaveniaForm::NacitajRGB(int32_t R, int32_t G, int32_t B) {
    if (!ZobrazPodlaRGB) return;
    VyplnPole(ImageFarba, RGB(NaBajt(R, "cervena"), NaBajt(G, "zelena"), NaBajt(B, "modra")));
}

void TNastaveniaForm::NacitajFarbu(TFarba Farba) {
    VyplnPole(ImageFarba, Farba);
    EditCervena->setText(QString::number(Cervena(Farba)));
    EditZelena->setText(QString::number(Zelena(Farba)));
    EditModra->setText(QString::number(Modra(Farba)));
}

TFarba TNastaveniaForm::FarbaZEditov() const {
    return RGB(NaBajt(Zlozka(EditCervena), "cervena"), NaBajt(Zlozka(EditZelena), "zelena"),
               NaBajt(Zlozka(EditModra), "modra"));
}

void TNastaveniaForm::ButtonNastavitClick(size_t i) {
    VyplnPole(Vzorky.at(i).Image, FarbaZEditov());
}

void TNastaveniaForm::ImageVzorkaMouseUp(size_t i, int x, int y) {
    const TImage* vzorka = Vzorky.at(i).Image;
    // The outline is no part of the colour.
    if (x < 1 || x > vzorka->width() - 2 || y < 1 || y > vzorka->height() - 2) return;
    ZobrazPodlaRGB = false;
    NacitajFarbu(vzorka->Platno.Pixel(x, y));
    ZobrazPodlaRGB = true;
}

void TNastaveniaForm::PouzitNastavenia() {
    if (!Hra) return;
    Hra->NastavAnimacie(CheckBoxAnimacie->isChecked());
    Hra->NastavKrivost(CheckBoxKrivost->isChecked());
    Hra->NastavFarebnost(CheckBoxFarebnost->isChecked());
    Hra->NastavPozadie(CheckBoxPozadie->isChecked() ? NaBajt(ComboBoxPozadie->currentIndex() + 1, "pozadie")
                                                    : 0);
    Hra->VykresliPozadie(AktualneR.StvorcekyX, AktualneR.StvorcekyY, VELKOST_STVORCA);
    // With coloured symbols off the swatches only show black; the colours chosen before stay.
    if (CheckBoxFarebnost->isChecked()) {
        Hra->NastavFarbu(true, ImageX->Platno.StetecFarba);
        Hra->NastavFarbu(false, ImageO->Platno.StetecFarba);
        Hra->NastavFarbaPresk(ImagePresk->Platno.StetecFarba);
    }
    // A replayed board takes the new look as well.
    prehravanie::Prekresli();
}

void TNastaveniaForm::ButtonOKClick() {
    PouzitNastavenia();
    close();
}

void TNastaveniaForm::ButtonPouzitClick() {
    PouzitNastavenia();
}

void TNastaveniaForm::ButtonZatvoritClick() {
    close();
}

// The settings dialog: its layout, the colour mixer and its corrections, the swatches, and applying
// the settings to the game.

#include "ui/NastaveniaUnit.h"

#include "ui/MainUnit.h"
#include "widgets/TImage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class Dialog : public ::testing::Test {
  protected:
    void SetUp() override {
        plocha.setGeometry(0, 0, 720, 552);
        plocha.Platno.NastavVelkost(720, 552);
        Hra = std::make_unique<THra>(&plocha.Platno);
        Hra->NastavPozadie(0);
        AktualneR = {30, 23, "stredná"};
        Hra->VykresliPozadie(30, 23, 24);
    }
    void TearDown() override { Hra.reset(); }

    void Ukaz() {
        form.show();
        ASSERT_TRUE(form.isVisible());
    }
    // A click released at (x, y) of an image control.
    static void Klikni(TImage* image, int x, int y) {
        QMouseEvent stlacenie(QEvent::MouseButtonPress, QPointF(x, y), image->mapToGlobal(QPointF(x, y)),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent pustenie(QEvent::MouseButtonRelease, QPointF(x, y), image->mapToGlobal(QPointF(x, y)),
                             Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(image, &stlacenie);
        QApplication::sendEvent(image, &pustenie);
    }
    static TFarba Vypln(const TImage* image) {
        return image->Platno.Pixel(image->width() / 2, image->height() / 2);
    }
    static TFarba Obrys(const TImage* image) { return image->Platno.Pixel(0, 0); }
    void Mixuj(const char* r, const char* g, const char* b) {
        form.EditCervena->setText(QString::fromUtf8(r));
        form.EditZelena->setText(QString::fromUtf8(g));
        form.EditModra->setText(QString::fromUtf8(b));
    }
    std::vector<QString> Edity() const {
        return {form.EditCervena->text(), form.EditZelena->text(), form.EditModra->text()};
    }

    TImage plocha;
    TNastaveniaForm form;
};

TEST_F(Dialog, ControlsStandWhereTheyBelongWithTheirTexts) {
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Nastavenia"));
    EXPECT_EQ(form.size(), QSize(456, 370));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_TRUE(form.windowFlags() & Qt::Tool);
    struct Ovladac {
        QWidget* Widget;
        QRect Miesto;
        const char* Text;
    };
    const auto text = [](QWidget* w) -> QString {
        if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
        return w->toolTip();
    };
    for (const Ovladac& o : std::vector<Ovladac>{
             {form.GroupBoxGrafika, {8, 8, 225, 208}, " Nastavenia "},
             {form.CheckBoxAnimacie, {14, 16, 157, 17}, "Animovať kreslenie symbolov"},
             {form.CheckBoxKrivost, {14, 40, 185, 17}, "Generovať nerovnomerné symboly"},
             {form.CheckBoxZobrazTah, {14, 64, 137, 17}, "Vypisovať kto je na ťahu"},
             {form.CheckBoxVyhra, {14, 88, 105, 17}, "Oznamovať výhru"},
             {form.CheckBoxPozadie, {14, 114, 129, 17}, "Použiť grafické pozadie"},
             {form.ComboBoxPozadie, {14, 139, 147, 21}, ""},
             {form.ButtonOK, {8, 271, 75, 25}, "OK"},
             {form.ButtonPouzit, {8, 303, 75, 25}, "Použiť"},
             {form.ButtonZatvorit, {8, 335, 75, 25}, "Zatvoriť"},
             {form.GroupBoxFarby, {240, 8, 208, 352}, " Farby symbolov "},
             {form.CheckBoxFarebnost, {14, 16, 143, 17}, "Používať farebné symboly"},
             {form.ImageFarba, {14, 64, 69, 69}, "Ukážka namiešanej farby."},
             {form.EditCervena, {151, 64, 40, 21}, "255"},
             {form.EditZelena, {151, 88, 40, 21}, "255"},
             {form.EditModra, {151, 112, 40, 21}, "255"},
             {form.ImageX, {14, 168, 32, 32}, "Farba pre symbol krížik."},
             {form.ButtonX, {116, 168, 75, 25}, "<- Nastaviť"},
             {form.ImageO, {15, 224, 32, 32}, "Farba pre symbol krúžok."},
             {form.ButtonO, {116, 224, 75, 25}, "<- Nastaviť"},
             {form.ImagePresk, {15, 280, 32, 32}, "Farba pre preškrtnutie symbolov."},
             {form.ButtonPresk, {115, 280, 75, 25}, "<- Nastaviť"},
         }) {
        // Inside a group, positions are taken in the area within its frame (tested with every dialog's
        // groups in the look tests).
        EXPECT_EQ(o.Widget->geometry(), o.Miesto) << o.Text;
        EXPECT_EQ(text(o.Widget), QString::fromUtf8(o.Text));
    }
    struct Popis {
        QLabel* Label;
        QPoint Miesto;
        const char* Text;
    };
    for (const Popis& p : std::vector<Popis>{{form.LabelFarba, {14, 48}, "Farba:"},
                                             {form.LabelCervena, {102, 71}, "Červená:"},
                                             {form.LabelZelena, {111, 95}, "Zelená:"},
                                             {form.LabelModra, {113, 119}, "Modrá:"},
                                             {form.LabelX, {14, 152}, "Symbol X:"},
                                             {form.LabelO, {14, 208}, "Symbol O:"},
                                             {form.LabelPresk, {15, 264}, "Preškrtnutie:"}}) {
        EXPECT_EQ(p.Label->pos(), p.Miesto) << p.Text;
        EXPECT_EQ(p.Label->text(), QString::fromUtf8(p.Text));
        EXPECT_EQ(p.Label->parentWidget()->parentWidget(), form.GroupBoxFarby);
        // the whole text is visible in the label
        EXPECT_GE(p.Label->width(), p.Label->fontMetrics().horizontalAdvance(p.Label->text())) << p.Text;
    }
    for (QLineEdit* e : form.Zlozky) {
        EXPECT_EQ(e->maxLength(), 3);
        EXPECT_EQ(e->toolTip(), QString::fromUtf8("Zadávajte hodnoty 0 - 255."));
    }
    EXPECT_TRUE(form.GroupBoxFarby->font().bold());
    EXPECT_FALSE(form.CheckBoxFarebnost->font().bold());
    EXPECT_EQ(form.CheckBoxKrivost->font().pixelSize(), 11);
}

TEST_F(Dialog, InitialStateBeforeTheFirstShowing) {
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.CheckBoxZobrazTah->isChecked());
    EXPECT_TRUE(form.CheckBoxVyhra->isChecked());
    EXPECT_FALSE(form.CheckBoxPozadie->isChecked());
    EXPECT_FALSE(form.ComboBoxPozadie->isEnabled());
    EXPECT_FALSE(form.ComboBoxPozadie->isEditable());
    EXPECT_EQ(form.ComboBoxPozadie->currentIndex(), 0);
    QStringList polozky;
    for (int i = 0; i < form.ComboBoxPozadie->count(); ++i) polozky << form.ComboBoxPozadie->itemText(i);
    EXPECT_EQ(polozky.join("|"), QString::fromUtf8("Papier|Srdiečka|Biela tabuľa|Bubliny|Syr|Drevo|Voda|"
                                                   "Integrovaný obvod|Oblaky"));
    EXPECT_FALSE(form.ZobrazPodlaRGB);
}

TEST_F(Dialog, ComponentEditsCorrectThemselves) {
    Ukaz();
    struct Pripad {
        const char* Vstup;
        const char* Vysledok;
    };
    for (QLineEdit* edit : form.Zlozky) {
        for (const Pripad& p : {Pripad{"300", "255"}, Pripad{"", "0"}, Pripad{"a", "255"}, Pripad{"-5", "0"},
                                Pripad{"256", "255"}, Pripad{"-", "255"}, Pripad{"42", "42"},
                                Pripad{"0", "0"}, Pripad{"255", "255"}}) {
            edit->setText(QString::fromUtf8(p.Vstup));
            EXPECT_EQ(edit->text(), QString::fromUtf8(p.Vysledok))
                << edit->accessibleName().toStdString() << " " << p.Vstup;
        }
        edit->setText("1234");
        EXPECT_EQ(edit->text(), "123") << "at most three characters";
        edit->setText("255");
    }
}

TEST_F(Dialog, PreviewFollowsTheEditsOnlyOnceShown) {
    Mixuj("10", "20", "30");
    EXPECT_NE(Vypln(form.ImageFarba), RGB(10, 20, 30)) << "not yet shown";
    Ukaz();
    EXPECT_EQ(Vypln(form.ImageFarba), RGB(10, 20, 30));
    EXPECT_EQ(Obrys(form.ImageFarba), RGB(0, 0, 0));
    form.EditZelena->setText("999");
    EXPECT_EQ(Vypln(form.ImageFarba), RGB(10, 255, 30));
}

TEST_F(Dialog, SetButtonHandsTheMixedColourToItsSwatchOnly) {
    Ukaz();
    const TFarba povodnaX = Hra->VratFarbu(true);
    Mixuj("255", "0", "0");
    form.ButtonX->click();
    EXPECT_EQ(Vypln(form.ImageX), RGB(255, 0, 0));
    EXPECT_EQ(Obrys(form.ImageX), RGB(0, 0, 0));
    EXPECT_EQ(Vypln(form.ImageO), Hra->VratFarbu(false));
    EXPECT_EQ(Hra->VratFarbu(true), povodnaX) << "the game changes only when applied";
    Mixuj("1", "2", "3");
    form.ButtonPresk->click();
    EXPECT_EQ(Vypln(form.ImagePresk), RGB(1, 2, 3));
    form.ButtonPouzit->click();
    EXPECT_EQ(Hra->VratFarbu(true), RGB(255, 0, 0));
    EXPECT_EQ(Hra->VratFarbaPresk(), RGB(1, 2, 3));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Dialog, ClickOnASwatchOutlineIsIgnoredInsideLoadsItsColour) {
    Hra->NastavFarbu(false, RGB(12, 34, 56));
    Ukaz();
    Mixuj("7", "8", "9");
    for (QPoint bod : {QPoint(0, 15), QPoint(31, 15), QPoint(15, 0), QPoint(15, 31)}) {
        Klikni(form.ImageO, bod.x(), bod.y());
        EXPECT_EQ(Edity(), (std::vector<QString>{"7", "8", "9"})) << bod.x() << "," << bod.y();
    }
    // What the preview shows after each of the three edits is filled in: never a half-loaded colour.
    std::vector<TFarba> medzistavy;
    for (QLineEdit* edit : form.Zlozky)
        QObject::connect(edit, &QLineEdit::textChanged,
                         [&] { medzistavy.push_back(Vypln(form.ImageFarba)); });
    for (QPoint bod : {QPoint(1, 1), QPoint(30, 30)}) {
        Mixuj("7", "8", "9");
        medzistavy.clear();
        Klikni(form.ImageO, bod.x(), bod.y());
        EXPECT_EQ(medzistavy, std::vector<TFarba>(3, RGB(12, 34, 56)));
        EXPECT_EQ(Edity(), (std::vector<QString>{"12", "34", "56"})) << bod.x() << "," << bod.y();
        EXPECT_EQ(Vypln(form.ImageFarba), RGB(12, 34, 56));
        EXPECT_TRUE(form.ZobrazPodlaRGB);
    }
}

TEST_F(Dialog, ColoursOffDisablesTheMixerGreysThePreviewAndBlackensTheSwatches) {
    Ukaz();
    Mixuj("255", "0", "0");
    form.ButtonX->click();
    form.CheckBoxFarebnost->setChecked(false);
    const std::vector<QWidget*> desat = {form.EditCervena, form.EditZelena, form.EditModra,  form.ImageFarba,
                                         form.ImageX,      form.ImageO,     form.ImagePresk, form.ButtonX,
                                         form.ButtonO,     form.ButtonPresk};
    for (QWidget* w : desat) EXPECT_FALSE(w->isEnabled()) << w->accessibleName().toStdString();
    EXPECT_EQ(Obrys(form.ImageFarba), RGB(180, 180, 180));
    EXPECT_EQ(Vypln(form.ImageFarba), RGB(230, 230, 230));
    for (const auto& v : form.Vzorky) EXPECT_EQ(Vypln(v.Image), RGB(0, 0, 0));

    const TFarba x = Hra->VratFarbu(true), o = Hra->VratFarbu(false), p = Hra->VratFarbaPresk();
    form.PouzitNastavenia();
    EXPECT_FALSE(Hra->VratFarebnost());
    EXPECT_EQ(Hra->VratFarbu(true), x);
    EXPECT_EQ(Hra->VratFarbu(false), o);
    EXPECT_EQ(Hra->VratFarbaPresk(), p);

    form.CheckBoxFarebnost->setChecked(true);
    for (QWidget* w : desat) EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(Vypln(form.ImageX), x) << "a colour handed but not applied is dropped";
    EXPECT_EQ(Vypln(form.ImageFarba), RGB(255, 0, 0));
    EXPECT_EQ(Obrys(form.ImageFarba), RGB(0, 0, 0));
}

TEST_F(Dialog, ApplyingSetsTheBackgroundAndTheSwitches) {
    Hra->NastavAnimacie(true);
    Hra->NastavKrivost(false);
    Ukaz();
    EXPECT_TRUE(form.CheckBoxAnimacie->isChecked());
    EXPECT_FALSE(form.CheckBoxKrivost->isChecked());
    EXPECT_FALSE(form.CheckBoxPozadie->isChecked());

    form.CheckBoxPozadie->setChecked(true);
    EXPECT_TRUE(form.ComboBoxPozadie->isEnabled());
    form.ComboBoxPozadie->setCurrentIndex(5); // "Drevo"
    form.CheckBoxAnimacie->setChecked(false);
    form.CheckBoxKrivost->setChecked(true);
    form.PouzitNastavenia();
    EXPECT_EQ(Hra->VratPozadie(), 6);
    EXPECT_FALSE(Hra->VratAnimacie());
    EXPECT_TRUE(Hra->VratKrivost());

    form.CheckBoxPozadie->setChecked(false);
    EXPECT_FALSE(form.ComboBoxPozadie->isEnabled());
    form.PouzitNastavenia();
    EXPECT_EQ(Hra->VratPozadie(), 0);
}

TEST_F(Dialog, ApplyingRepaintsAnEmptyBoard) {
    Hra->VykresliPozadie(20, 16, 24);
    ASSERT_EQ(Hra->UrobTah(3, 4), 1);
    plocha.Platno.StetecFarba = RGB(255, 0, 0);
    plocha.Platno.FillRect(5, 5, 10, 10);
    plocha.Platno.StetecFarba = RGB(255, 255, 255);
    Ukaz();
    form.PouzitNastavenia();
    EXPECT_EQ(Hra->PocetStlpcov(), 30);
    EXPECT_EQ(Hra->PocetRiadkov(), 23);
    EXPECT_FALSE(Hra->Mriezka[3][4].has_value());
    EXPECT_EQ(plocha.Platno.Pixel(7, 7), RGB(255, 255, 255));
}

TEST_F(Dialog, ShowingReadsTheGameAndKeepsTheRest) {
    Ukaz();
    form.ComboBoxPozadie->setCurrentIndex(7);
    form.CheckBoxZobrazTah->setChecked(false);
    Mixuj("1", "2", "3");
    form.ButtonZatvorit->click();
    EXPECT_FALSE(form.isVisible());

    struct Pripad {
        uint8_t Pozadie;
        bool Zaskrtnute;
        int Polozka;
    };
    // 0 and numbers naming no picture keep the previous choice
    for (const Pripad& p :
         {Pripad{4, true, 3}, Pripad{0, false, 3}, Pripad{12, true, 3}, Pripad{9, true, 8}}) {
        Hra->NastavPozadie(p.Pozadie);
        Hra->NastavFarebnost(false);
        Ukaz();
        EXPECT_EQ(form.CheckBoxPozadie->isChecked(), p.Zaskrtnute) << int(p.Pozadie);
        EXPECT_EQ(form.ComboBoxPozadie->isEnabled(), p.Zaskrtnute);
        EXPECT_EQ(form.ComboBoxPozadie->currentIndex(), p.Polozka) << int(p.Pozadie);
        EXPECT_FALSE(form.CheckBoxFarebnost->isChecked());
        EXPECT_FALSE(form.CheckBoxZobrazTah->isChecked());
        EXPECT_EQ(Edity(), (std::vector<QString>{"1", "2", "3"}));
        form.close();
    }
}

TEST_F(Dialog, OkAppliesAndHidesCloseOnlyHides) {
    Ukaz();
    form.CheckBoxAnimacie->setChecked(!Hra->VratAnimacie());
    const bool nove = form.CheckBoxAnimacie->isChecked();
    form.ButtonZatvorit->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_NE(Hra->VratAnimacie(), nove);
    Ukaz();
    form.CheckBoxAnimacie->setChecked(nove);
    form.ButtonOK->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Hra->VratAnimacie(), nove);
}

TEST_F(Dialog, ShowsCentredOverTheMainWindowEveryTime) {
    TMainForm hlavne; // never shown: its frame is unknown, so the centres may differ by a frame's width
    MainForm = &hlavne;
    auto odchylka = [&] { return form.frameGeometry().center() - hlavne.frameGeometry().center(); };
    for (QPoint miesto : {QPoint(10, 20), QPoint(150, 100)}) {
        hlavne.move(miesto);
        Ukaz();
        EXPECT_LE(std::abs(odchylka().x()), 2) << miesto.x();
        EXPECT_LE(std::abs(odchylka().y()), 2) << miesto.y();
        form.close();
    }
    MainForm = nullptr;
}

} // namespace

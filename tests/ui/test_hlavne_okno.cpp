// The main window: sizes, the three menu states, the new-game dialog and the questions on closing.

#include "OknaFixture.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/NastaveniaUnit.h"
#include "ui/OhreUnit.h"

#include "render/Obrazky.h"
#include "ui/QtHlasky.h"
#include "widgets/TTlacidlo.h"
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using Mena = std::set<std::string>;

namespace {
const Mena HLAVNE_MENU{"Jeden hráč", "Dvaja hráči", "Sieťová hra", "Nastavenia", "O hre", "Koniec"};
const Mena MENU_HRY{"Nová plocha", "Skončiť hru", "Koniec"};
const Mena MENU_SIETE{"Spustiť hru", "Chat", "Odpojiť sa", "Koniec"};

bool Ukazuje(TImage* i, const std::string& obrazok) {
    return i->Platno.Obraz == obrazky::Nacitaj(obrazok).convertToFormat(i->Platno.Obraz.format());
}
} // namespace

TEST_F(OknaTest, StartsOnTheDefaultBoardWithTheMainMenu) {
    EXPECT_EQ(MainForm->windowTitle(), QStringLiteral("Trelun"));
    EXPECT_EQ(MainForm->size(), QSize(720, 552));
    EXPECT_EQ(MainForm->ImagePlocha->Platno.Sirka(), 720);
    EXPECT_EQ(MainForm->ImagePlocha->Platno.Vyska(), 554) << "the board image is two pixels taller";
    EXPECT_EQ(Hra->PocetStlpcov(), 30);
    EXPECT_EQ(Hra->PocetRiadkov(), 23);
    EXPECT_EQ(ViditelneTlacidla(), HLAVNE_MENU);
    EXPECT_TRUE(MainForm->LabelTah->isHidden());
    EXPECT_TRUE(MainForm->LabelBodyX->isHidden());
    EXPECT_FALSE(MainForm->Timer1->isActive());
    EXPECT_EQ(MainForm->Timer1->interval(), 100);
}

TEST_F(OknaTest, WindowFollowsTheBoardSizeAndMovesOnlyWhenItChanges) {
    struct Pripad {
        TVelkost velkost;
        QSize okno;
    };
    for (const Pripad& p : {Pripad{TVelkost::Mala, {480, 384}}, Pripad{TVelkost::Stredna, {720, 552}},
                            Pripad{TVelkost::Velka, {960, 672}}}) {
        MainForm->move(3, 4);
        const QPoint pred = MainForm->pos();
        ZacniHru(2, p.velkost, true);
        EXPECT_EQ(MainForm->size(), p.okno);
        EXPECT_EQ(MainForm->ImagePlocha->size(), p.okno + QSize(0, 2));
        EXPECT_EQ(Hra->PocetStlpcov() * 24, p.okno.width());
        if (p.velkost == TVelkost::Stredna)
            EXPECT_EQ(MainForm->pos(), pred) << "the same size does not move the window";
        else
            EXPECT_NE(MainForm->pos(), pred) << "a new size centres the window";
        // Buttons anchored to the bottom right keep their distance to the edges.
        EXPECT_EQ(MainForm->ImageKoniec->x(), 480 + p.okno.width() - 576);
        EXPECT_EQ(MainForm->ImageKoniec->y(), 414 + p.okno.height() - 454);
        hlasky.Odpovedz(true);
        Stlac(MainForm->ImageSkoncitHru);
        EXPECT_EQ(MainForm->size(), QSize(720, 552));
    }
}

TEST_F(OknaTest, MenuStates) {
    ZacniHru(2, TVelkost::Stredna, true);
    EXPECT_EQ(ViditelneTlacidla(), MENU_HRY);
    EXPECT_TRUE(MainForm->LabelBodyX->isVisible());
    EXPECT_TRUE(MainForm->LabelTah->isVisible());

    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageSkoncitHru);
    EXPECT_EQ(ViditelneTlacidla(), HLAVNE_MENU);
    EXPECT_EQ(TypHry, 0);
    EXPECT_TRUE(MainForm->LabelBodyX->isHidden());
    EXPECT_TRUE(MainForm->LabelTah->isHidden());

    TypHry = 3;
    ZobrazTlacidlaMenuSiet();
    EXPECT_EQ(ViditelneTlacidla(), MENU_SIETE);
    ZobrazTlacidlaHry();
    EXPECT_EQ(ViditelneTlacidla(), (Mena{"Nová plocha", "Skončiť hru", "Chat", "Odpojiť sa", "Koniec"}));
    ZobrazTlacidlaMenu();
    EXPECT_EQ(ViditelneTlacidla(), HLAVNE_MENU);
}

TEST_F(OknaTest, NewGameDialogRemembersItsChoicesAndStartsTheChosenGame) {
    EXPECT_EQ(NastaveniaHryForm->ComboBoxVelkost->count(), 3);
    EXPECT_EQ(NastaveniaHryForm->ComboBoxVelkost->currentText(), QString::fromUtf8("stredná"));
    EXPECT_TRUE(NastaveniaHryForm->CheckBoxTypHry->isChecked());
    EXPECT_EQ(NastaveniaHryForm->windowTitle(), QString::fromUtf8("Nastavenia hry"));

    ZacniHru(1, TVelkost::Velka, false);
    EXPECT_EQ(TypHry, 1);
    EXPECT_TRUE(Hra->HraSa);
    EXPECT_FALSE(Hra->ModHry);
    EXPECT_EQ(Hra->PocetStlpcov(), 40);

    hlasky.Odpovedz(true);
    Stlac(MainForm->ImageSkoncitHru);
    KymJeModalne([] {
        EXPECT_EQ(NastaveniaHryForm->ComboBoxVelkost->currentIndex(), 2);
        EXPECT_FALSE(NastaveniaHryForm->CheckBoxTypHry->isChecked());
        NastaveniaHryForm->close(); // closed without starting: the game type stays chosen
    });
    Stlac(MainForm->ImageDvajaHraci);
    EXPECT_EQ(TypHry, 2);
    EXPECT_FALSE(Hra->HraSa);
    KlikNaPolicko(3, 3);
    EXPECT_EQ(Pocet(true), 0) << "no game runs, clicks do nothing";
}

TEST_F(OknaTest, ClosingAsksOnlyWhenAGameWasChosenAndSavesOnEveryCloseThatGoesThrough) {
    TypHry = 2;
    hlasky.Odpovedz(false);
    EXPECT_FALSE(MainForm->close());
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_EQ(hlasky.Texty(), std::vector<std::string>{"Naozaj sa chcete ukončiť rozohratú hru?"});

    hlasky.Odpovedz(true);
    EXPECT_TRUE(MainForm->close());
    EXPECT_FALSE(MainForm->isVisible());
}

TEST_F(OknaTest, ClosingFromTheMenuAsksNothing) {
    EXPECT_TRUE(MainForm->close());
    EXPECT_TRUE(hlasky.Zaznamy.empty());
    EXPECT_TRUE(QFile::exists("nastavenia.cfg")) << "a missing file is written";
}

// A settings file that was there but not read at start-up is left as it is on closing, and the
// user is told that the settings were not saved.
class NeprecitanySubor : public OknaTest, public ::testing::WithParamInterface<bool> {
  protected:
    void PripravPriecinok() override {
        if (GetParam())
            ASSERT_EQ(mkfifo("nastavenia.cfg", 0600), 0);
        else
            std::ofstream("nastavenia.cfg", std::ios::binary) << VELKY;
    }
    const std::string VELKY = "nick = moj;\n" + std::string(2 << 20, '#');
};

TEST_P(NeprecitanySubor, StaysAsItIsAndClosingSaysSo) {
    EXPECT_TRUE(MainForm->close());
    EXPECT_EQ(hlasky.Zaznamy, (std::vector<SkriptovaneHlasky::Zaznam>{
                                  {hlasky::Druh::Varovanie, "Nastavenia sa nepodarilo uložiť."}}));
    if (GetParam()) {
        EXPECT_TRUE(std::filesystem::is_fifo("nastavenia.cfg"));
    } else {
        std::ifstream subor("nastavenia.cfg", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(subor), {}), VELKY);
    }
}

INSTANTIATE_TEST_SUITE_P(Subory, NeprecitanySubor, ::testing::Values(true, false),
                         [](const auto& i) { return std::string(i.param ? "Fifo" : "Over1MiB"); });

TEST_F(OknaTest, AboutBoxAndSettingsOpenWithoutBlocking) {
    Stlac(MainForm->ImageOhre);
    EXPECT_TRUE(OhreForm->isVisible());
    EXPECT_EQ(OhreForm->windowTitle(), QStringLiteral("O hre"));
    EXPECT_EQ(OhreForm->size(), QSize(259, 227));
    Stlac(MainForm->ImageNastavenia);
    EXPECT_TRUE(NastaveniaForm->isVisible());
    // Starting a game closes the settings dialog.
    ZacniHru(2, TVelkost::Mala, true);
    EXPECT_FALSE(NastaveniaForm->isVisible());
}

TEST_F(OknaTest, PictureButtonsAreAccessibleButtonsThatCanBePressed) {
    QAccessibleInterface* rozhranie = QAccessible::queryAccessibleInterface(MainForm->ImageDvajaHraci);
    ASSERT_NE(rozhranie, nullptr);
    EXPECT_EQ(rozhranie->role(), QAccessible::Button);
    EXPECT_EQ(rozhranie->text(QAccessible::Name), QString::fromUtf8("Dvaja hráči"));
    QAccessibleActionInterface* akcie = rozhranie->actionInterface();
    ASSERT_NE(akcie, nullptr);
    KymJeModalne([] { NastaveniaHryForm->ButtonSpustit->click(); });
    akcie->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(TypHry, 2);
    EXPECT_TRUE(Hra->HraSa);
}

TEST(QtHlasky, BoxesAreCaptionedWithTheTitleAndAnswerInSlovak) {
    // The player's own questions go on with Enter; the peer's requests need a deliberate Yes.
    for (const auto& [druh, predvolene] : {std::pair{hlasky::Druh::Otazka, QMessageBox::Yes},
                                           std::pair{hlasky::Druh::CudziaOtazka, QMessageBox::No}}) {
        auto otazka = hlasky::VytvorOkno(druh, "Naozaj?");
        EXPECT_EQ(otazka->windowTitle(), QStringLiteral("Trelun"));
        EXPECT_EQ(otazka->text(), QStringLiteral("Naozaj?"));
        EXPECT_EQ(otazka->icon(), QMessageBox::Question);
        EXPECT_EQ(otazka->button(QMessageBox::Yes)->text(), QString::fromUtf8("Áno"));
        EXPECT_EQ(otazka->button(QMessageBox::No)->text(), QString::fromUtf8("Nie"));
        EXPECT_EQ(otazka->buttons().size(), 2);
        EXPECT_EQ(otazka->defaultButton(), otazka->button(predvolene));
    }

    struct Pripad {
        hlasky::Druh druh;
        QMessageBox::Icon ikona;
    };
    for (const Pripad& p : {Pripad{hlasky::Druh::Informacia, QMessageBox::Information},
                            Pripad{hlasky::Druh::Varovanie, QMessageBox::Warning},
                            Pripad{hlasky::Druh::Chyba, QMessageBox::Critical}}) {
        auto oznam = hlasky::VytvorOkno(p.druh, "Oznam");
        EXPECT_EQ(oznam->icon(), p.ikona);
        ASSERT_EQ(oznam->buttons().size(), 1);
        EXPECT_EQ(oznam->button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    }
}

TEST_F(OknaTest, ButtonsShowTheirHoverPictureOnMoveOrEntryAndTheNormalOneOnLeaving) {
    // Picture buttons take their normal picture's size, whatever their designed size was.
    EXPECT_EQ(MainForm->ImageJedenHrac->size(), obrazky::Nacitaj(TlJedenHrac->Obrazok).size());
    EXPECT_TRUE(Ukazuje(MainForm->ImageJedenHrac, TlJedenHrac->Obrazok));

    QTest::mouseMove(MainForm->ImageJedenHrac, QPoint(5, 5));
    EXPECT_TRUE(Ukazuje(MainForm->ImageJedenHrac, TlJedenHrac->ObrazokHover))
        << "hover follows mouse movement";
    QEvent odchod(QEvent::Leave);
    QCoreApplication::sendEvent(MainForm->ImageJedenHrac, &odchod);
    EXPECT_TRUE(Ukazuje(MainForm->ImageJedenHrac, TlJedenHrac->Obrazok));

    // The quit button changes on entry; movement alone does not switch it.
    QMouseEvent pohyb(QEvent::MouseMove, QPointF(4, 4), QPointF(4, 4), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(MainForm->ImageKoniec, &pohyb);
    EXPECT_TRUE(Ukazuje(MainForm->ImageKoniec, TlKoniec->Obrazok));
    QEnterEvent prichod(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QCoreApplication::sendEvent(MainForm->ImageKoniec, &prichod);
    EXPECT_TRUE(Ukazuje(MainForm->ImageKoniec, TlKoniec->ObrazokHover));
}

TEST_F(OknaTest, HoverPicturesNeverStickWhenTheButtonIsHiddenOrCarriedAwayFromThePointer) {
    // A finished large board in the new-board mode ends without a question.
    ZacniHru(2, TVelkost::Velka, true);
    for (int i = 0; i < 4; ++i) {
        KlikNaPolicko(i, 5);
        KlikNaPolicko(i, 6);
    }
    KlikNaPolicko(4, 5);
    ASSERT_FALSE(Hra->HraSa);

    TImage* skoncit = MainForm->ImageSkoncitHru;
    QWindow* okno = MainForm->windowHandle();
    const QPoint nad = skoncit->mapTo(MainForm, skoncit->rect().center());
    QCursor::setPos(MainForm->mapToGlobal(nad));
    QTest::mouseMove(okno, nad);
    ASSERT_TRUE(Ukazuje(skoncit, TlSkoncitHru->ObrazokHover));
    QTest::mouseClick(okno, Qt::LeftButton, {}, nad);
    ASSERT_EQ(TypHry, 0) << "the game ended";
    ASSERT_EQ(MainForm->size(), QSize(720, 552));
    // The pointer goes on to the menu, away from where the button will appear again.
    QCursor::setPos(MainForm->mapToGlobal(QPoint(300, 300)));

    ZacniHru(2, TVelkost::Velka, true);
    ASSERT_TRUE(skoncit->isVisible());
    EXPECT_TRUE(Ukazuje(skoncit, TlSkoncitHru->Obrazok)) << "the pointer is no longer over it";

    // The quit button, anchored to the bottom right, moves away when the window grows beneath a
    // still pointer.
    hlasky.Odpovedz(true);
    Stlac(skoncit);
    TImage* koniec = MainForm->ImageKoniec;
    const QPoint naKonci = koniec->mapTo(MainForm, koniec->rect().center());
    QCursor::setPos(MainForm->mapToGlobal(naKonci));
    QTest::mouseMove(okno, naKonci);
    ASSERT_TRUE(Ukazuje(koniec, TlKoniec->ObrazokHover));
    NastavOkno(40, 28);
    ASSERT_FALSE(koniec->geometry().contains(MainForm->mapFromGlobal(QCursor::pos())));
    EXPECT_TRUE(Ukazuje(koniec, TlKoniec->Obrazok));
}

// Start-up decodes only what the first window shows, the background and the six menu pictures; any
// other picture is decoded when it is first shown. The store belongs to the process, so this runs
// in a fresh one where no other test has decoded anything.
TEST(Start, DecodesOnlyThePicturesTheWindowShows) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto beh = [] {
        SkriptovaneHlasky hlasky;
        QTemporaryDir priecinok;
        QDir::setCurrent(priecinok.path());
        std::vector<std::string> ocakavane{"pozadie3",   "dvaja_hraci", "jeden_hrac", "koniec",
                                           "nastavenia", "o_hre",       "sietova_hra"};
        std::string chyby;
        auto over = [&](const char* kedy) {
            std::string dekodovane;
            for (const std::string& m : obrazky::Dekodovane()) dekodovane += m + " ";
            std::string cakane;
            for (const std::string& m : ocakavane) cakane += m + " ";
            if (dekodovane != cakane)
                chyby += std::string(kedy) + ": " + dekodovane + "instead of " + cakane + "\n";
        };
        VytvorOkna();
        MainForm->show();
        QApplication::processEvents();
        over("after start-up");

        QTest::mouseMove(MainForm->ImageJedenHrac, QPoint(5, 5));
        ocakavane.insert(ocakavane.begin() + 3, "jeden_hrac_nad");
        over("after a hover");

        TypHry = 2;
        SpustiHru(TVelkost::Velka, false);
        QApplication::processEvents();
        ocakavane.insert(std::find(ocakavane.begin(), ocakavane.end(), "o_hre"), "nova_plocha");
        ocakavane.push_back("skoncit_hru");
        over("after a game was started");
        std::fputs(chyby.c_str(), stderr);
        std::_Exit(chyby.empty() ? 0 : 1);
    };
    EXPECT_EXIT(beh(), ::testing::ExitedWithCode(0), "");
}

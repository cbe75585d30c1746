#include "OknaFixture.h"

#include "base/Konstanty.h"
#include "ui/NastaveniaHryUnit.h"
#include "ui/Super.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

void OknaTest::SetUp() {
    povodny = QDir::currentPath();
    ASSERT_TRUE(priecinok.isValid());
    QDir::setCurrent(priecinok.path());
    PripravPriecinok();
    // Searches stop at a node budget, not at a time: their answers are the same on a loaded machine.
    super::Nastavenia = {};
    super::Nastavenia.MaxUzlov = UZLY_HLADANIA;
    super::Nastavenia.CasMajstra = super::Nastavenia.CasRady = std::chrono::hours(1);
    super::Nastavenia.Zarodok = ZARODOK_ZACIATOCNIKA;
    VytvorOkna();
    MainForm->show();
    Hra->NastavAnimacie(false);
}

void OknaTest::TearDown() {
    ZrusOkna();
    super::Nastavenia = {};
    QDir::setCurrent(povodny);
}

void OknaTest::KlikNaPolicko(int stlpec, int riadok) {
    QTest::mouseClick(MainForm->ImagePlocha, Qt::LeftButton, {},
                      QPoint(stlpec * VELKOST_STVORCA + 12, riadok * VELKOST_STVORCA + 12));
}

void OknaTest::Stlac(TImage* tlacidlo) {
    ASSERT_TRUE(tlacidlo->isVisible()) << tlacidlo->accessibleName().toStdString();
    QTest::mouseClick(tlacidlo, Qt::LeftButton, {}, QPoint(3, 3));
}

void OknaTest::KymJeModalne(std::function<void()> akcia) {
    QTimer::singleShot(0, std::move(akcia));
}

void OknaTest::ZacniHru(uint8_t typHry, TVelkost velkost, bool novaPlochaPoVyhre) {
    KymJeModalne([=] {
        ASSERT_TRUE(NastaveniaHryForm->isVisible());
        NastaveniaHryForm->ComboBoxVelkost->setCurrentIndex(static_cast<int>(velkost));
        NastaveniaHryForm->CheckBoxTypHry->setChecked(novaPlochaPoVyhre);
        NastaveniaHryForm->ButtonSpustit->click();
    });
    Stlac(typHry == 1 ? MainForm->ImageJedenHrac : MainForm->ImageDvajaHraci);
    Hra->NastavAnimacie(false);
}

std::set<std::string> OknaTest::ViditelneTlacidla() {
    std::set<std::string> mena;
    for (TImage* i : MainForm->findChildren<TImage*>())
        if (i != MainForm->ImagePlocha && i->isVisible()) mena.insert(i->accessibleName().toStdString());
    return mena;
}

int OknaTest::Pocet(bool strana) {
    int n = 0;
    for (const auto& stlpec : Hra->Mriezka)
        for (const auto& p : stlpec) n += p.has_value() && *p == (strana ? 1 : 0);
    return n;
}

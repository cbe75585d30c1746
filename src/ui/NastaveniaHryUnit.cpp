#include "ui/NastaveniaHryUnit.h"

#include "net/SietUnit.h"
#include "ui/MainUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

TNastaveniaHryForm* NastaveniaHryForm = nullptr;

TNastaveniaHryForm::TNastaveniaHryForm(QWidget* rodic) : TOkno(rodic, "Nastavenia hry", 222, 170) {
    GroupBoxNastavenia = new QGroupBox(QString::fromUtf8(" Nastavenia hry "), this);
    GroupBoxNastavenia->setGeometry(8, 8, 208, 120);
    GroupBoxNastavenia->setFont(PismoTahoma(11, true));

    const QFont obycajne = PismoTahoma(11, false);
    CheckBoxTypHry = new QCheckBox(QString::fromUtf8("Po výhre kresliť na novú plochu"), GroupBoxNastavenia);
    CheckBoxTypHry->setGeometry(22, 16, 184, 17);
    CheckBoxTypHry->setFont(obycajne);
    CheckBoxTypHry->setChecked(true);

    LabelVelkost = new QLabel(QString::fromUtf8("Veľkosť hracej plochy:"), GroupBoxNastavenia);
    LabelVelkost->setGeometry(22, 48, 144, 15);
    LabelVelkost->setFont(obycajne);

    ComboBoxVelkost = new QComboBox(GroupBoxNastavenia);
    ComboBoxVelkost->setGeometry(22, 64, 144, 21);
    ComboBoxVelkost->setFont(obycajne);
    ComboBoxVelkost->setEditable(false);
    ComboBoxVelkost->setAccessibleName(LabelVelkost->text());

    ButtonSpustit = new QPushButton(QString::fromUtf8("Spustiť hru"), this);
    ButtonSpustit->setGeometry(72, 136, 75, 25);
    ButtonSpustit->setDefault(true);
    connect(ButtonSpustit, &QPushButton::clicked, this, &TNastaveniaHryForm::ButtonSpustitClick);

    FormCreate();
}

void TNastaveniaHryForm::FormCreate() {
    for (const TRozmery& r : Rozmery) ComboBoxVelkost->addItem(QString::fromStdString(r.Nazov));
    ComboBoxVelkost->setCurrentIndex(1);
}

void TNastaveniaHryForm::ButtonSpustitClick() {
    const int velkost = ComboBoxVelkost->currentIndex();
    const bool modHry = CheckBoxTypHry->isChecked();
    if (TypHry == 3) {
        if (Pripojenie) {
            ChcemHrat = true;
            Pripojenie->OdosliHra("*" + std::to_string(velkost) + (modHry ? "1" : "0"));
        }
    } else {
        SpustiHru(static_cast<TVelkost>(velkost), modHry);
    }
    close();
}

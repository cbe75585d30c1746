#include "ui/NastaveniaUnit.h"

#include <QCheckBox>

TNastaveniaForm* NastaveniaForm = nullptr;

TNastaveniaForm::TNastaveniaForm(QWidget* rodic) : QWidget(rodic, Qt::Tool) {
    setWindowTitle(QString::fromUtf8("Nastavenia"));
    CheckBoxZobrazTah = new QCheckBox(QString::fromUtf8("Vypisovať kto je na ťahu"), this);
    CheckBoxZobrazTah->setChecked(true);
    CheckBoxVyhra = new QCheckBox(QString::fromUtf8("Oznamovať výhru"), this);
    CheckBoxVyhra->setChecked(true);
}

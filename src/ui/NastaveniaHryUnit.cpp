#include "ui/NastaveniaHryUnit.h"

#include "net/SietUnit.h"
#include "ui/MainUnit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>

TNastaveniaHryForm* NastaveniaHryForm = nullptr;

namespace {

// Rows of the size list as high as the dialog was designed with.
class TRiadokZoznamu : public QStyledItemDelegate {
  public:
    TRiadokZoznamu(int vyska, QObject* rodic) : QStyledItemDelegate(rodic), Vyska(vyska) {}
    QSize sizeHint(const QStyleOptionViewItem& volba, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(volba, index).width(), Vyska};
    }

  private:
    const int Vyska;
};

constexpr int VYSKA_POLOZKY = 13;

} // namespace

TNastaveniaHryForm::TNastaveniaHryForm(QWidget* rodic) : TOkno(rodic, "Nastavenia hry", 222, 170) {
    GroupBoxNastavenia = NovaSkupina(" Nastavenia hry ", {8, 8, 208, 120});
    QWidget* vnutro = VnutroSkupiny(GroupBoxNastavenia);

    CheckBoxTypHry = new QCheckBox(QString::fromUtf8("Po výhre kresliť na novú plochu"), vnutro);
    CheckBoxTypHry->setGeometry(22, 16, 169, 17);
    CheckBoxTypHry->setChecked(true);

    LabelVelkost = new QLabel(QString::fromUtf8("Veľkosť hracej plochy:"), vnutro);
    LabelVelkost->setGeometry(22, 48, 108, 13);

    ComboBoxVelkost = new QComboBox(vnutro);
    ComboBoxVelkost->setGeometry(22, 64, 144, 21);
    ComboBoxVelkost->setEditable(false);
    ComboBoxVelkost->setItemDelegate(new TRiadokZoznamu(VYSKA_POLOZKY, ComboBoxVelkost));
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

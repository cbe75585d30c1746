#include "ui/siet/SietovaHraUnit.h"

#include "ui/siet/PripojitUnit.h"
#include "ui/siet/VytvoritServerUnit.h"

#include <QGroupBox>
#include <QPushButton>

TSietovaHraForm* SietovaHraForm = nullptr;

TSietovaHraForm::TSietovaHraForm(QWidget* rodic) : TOkno(rodic, "Sieťová hra", 177, 146) {
    GroupBoxSietovaHra = NovaSkupina(" Sieťová hra ", {8, 8, 160, 128});
    QWidget* vnutro = VnutroSkupiny(GroupBoxSietovaHra);
    ButtonVytvorit = NoveTlacidlo(vnutro, "Vytvoriť server", {30, 24, 91, 25});
    ButtonPripojit = NoveTlacidlo(vnutro, "Pripojiť sa", {30, 56, 91, 25});
    connect(ButtonVytvorit, &QPushButton::clicked, this, &TSietovaHraForm::ButtonVytvoritClick);
    connect(ButtonPripojit, &QPushButton::clicked, this, &TSietovaHraForm::ButtonPripojitClick);
}

void TSietovaHraForm::ButtonVytvoritClick() {
    VytvoritServerForm->ShowModal();
}
void TSietovaHraForm::ButtonPripojitClick() {
    PripojitForm->ShowModal();
}

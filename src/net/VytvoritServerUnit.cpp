#include "net/VytvoritServerUnit.h"

TVytvoritServerForm* VytvoritServerForm = nullptr;

TVytvoritServerForm::TVytvoritServerForm(QWidget* rodic) : TOkno(rodic, "Vytvoriť server", 216, 170) {}

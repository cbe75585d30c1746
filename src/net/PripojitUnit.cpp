#include "net/PripojitUnit.h"

TPripojitForm* PripojitForm = nullptr;

TPripojitForm::TPripojitForm(QWidget* rodic) : TOkno(rodic, "Pripojiť sa", 231, 192) {}

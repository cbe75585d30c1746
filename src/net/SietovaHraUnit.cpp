#include "net/SietovaHraUnit.h"

TSietovaHraForm* SietovaHraForm = nullptr;

TSietovaHraForm::TSietovaHraForm(QWidget* rodic) : TOkno(rodic, "Sieťová hra", 177, 146) {}

#pragma once
// A dialog of the network game.

#include "ui/Okno.h"

class TSietovaHraForm : public TOkno {
    Q_OBJECT
  public:
    explicit TSietovaHraForm(QWidget* rodic = nullptr);
};

extern TSietovaHraForm* SietovaHraForm;

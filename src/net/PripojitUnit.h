#pragma once
// A dialog of the network game.

#include "ui/Okno.h"

class TPripojitForm : public TOkno {
    Q_OBJECT
  public:
    explicit TPripojitForm(QWidget* rodic = nullptr);
};

extern TPripojitForm* PripojitForm;

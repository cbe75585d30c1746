#pragma once
// The chooser of a network game: create a server or connect to one.

#include "ui/Okno.h"

class QGroupBox;
class QPushButton;

class TSietovaHraForm : public TOkno {
    Q_OBJECT
  public:
    explicit TSietovaHraForm(QWidget* rodic = nullptr);

    QGroupBox* GroupBoxSietovaHra = nullptr;
    QPushButton* ButtonVytvorit = nullptr;
    QPushButton* ButtonPripojit = nullptr;

    void ButtonVytvoritClick();
    void ButtonPripojitClick();
};

extern TSietovaHraForm* SietovaHraForm;

#pragma once
// A dialog of the network game.

#include "ui/Okno.h"

class TVytvoritServerForm : public TOkno {
    Q_OBJECT
  public:
    explicit TVytvoritServerForm(QWidget* rodic = nullptr);
};

extern TVytvoritServerForm* VytvoritServerForm;

#pragma once
// The new-game dialog: board size and what follows a five.

#include "ui/Okno.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TNastaveniaHryForm : public TOkno {
    Q_OBJECT
  public:
    explicit TNastaveniaHryForm(QWidget* rodic = nullptr);

    QPushButton* ButtonSpustit = nullptr;
    QCheckBox* CheckBoxTypHry = nullptr;
    QComboBox* ComboBoxVelkost = nullptr;
    QGroupBox* GroupBoxNastavenia = nullptr;
    QLabel* LabelVelkost = nullptr;

    void ButtonSpustitClick();
    void FormCreate();
};

extern TNastaveniaHryForm* NastaveniaHryForm;

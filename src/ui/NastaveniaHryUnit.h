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

    QPushButton* ButtonSpustit;
    QCheckBox* CheckBoxTypHry;
    QComboBox* ComboBoxVelkost;
    QGroupBox* GroupBoxNastavenia;
    QLabel* LabelVelkost;

    void ButtonSpustitClick();
    void FormCreate();
};

extern TNastaveniaHryForm* NastaveniaHryForm;

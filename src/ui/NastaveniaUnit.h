#pragma once
// The settings dialog.

#include <QWidget>

class QCheckBox;

class TNastaveniaForm : public QWidget {
    Q_OBJECT
  public:
    explicit TNastaveniaForm(QWidget* rodic = nullptr);

    QCheckBox* CheckBoxZobrazTah;
    QCheckBox* CheckBoxVyhra;
};

extern TNastaveniaForm* NastaveniaForm;

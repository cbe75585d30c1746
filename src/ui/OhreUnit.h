#pragma once
// The About window.

#include <QWidget>

class QLabel;

class TOhreForm : public QWidget {
    Q_OBJECT
  public:
    explicit TOhreForm(QWidget* rodic = nullptr);

    QLabel* ImageIkona = nullptr;
    QLabel* LabelNazov = nullptr;
    QLabel* LabelText = nullptr;

  protected:
    void showEvent(QShowEvent* udalost) override;
};

extern TOhreForm* OhreForm;

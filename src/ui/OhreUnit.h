#pragma once
// The About window.

#include <QWidget>

class QLabel;

class TOhreForm : public QWidget {
    Q_OBJECT
  public:
    explicit TOhreForm(QWidget* rodic = nullptr);

    QLabel* ImageIkona;
    QLabel* LabelNazov;
    QLabel* LabelText;

  protected:
    void showEvent(QShowEvent* udalost) override;
};

extern TOhreForm* OhreForm;

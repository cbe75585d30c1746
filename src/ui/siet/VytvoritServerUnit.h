#pragma once
// The dialog that creates a server and waits for one opponent.

#include "ui/siet/SietoveOkno.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TVytvoritServerForm : public TSietoveOkno {
    Q_OBJECT
  public:
    explicit TVytvoritServerForm(QWidget* rodic = nullptr);

    QGroupBox* GroupBoxVytvorit = nullptr;
    QLabel* LabelNick = nullptr;
    QLineEdit* EditNick = nullptr;
    QLabel* LabelPort = nullptr;
    QLineEdit* EditPort = nullptr;
    QPushButton* ButtonVytvorit = nullptr;
    QPushButton* ButtonZrusit = nullptr;
    // Below the group box while the server waits: the address the opponent should type.
    QLabel* LabelAdresa = nullptr;

    void FormShow();
    void ButtonVytvoritClick();
    void ButtonZrusitClick();

  protected:
    void showEvent(QShowEvent* udalost) override;
    void Enter() override;
    void Zlyhalo() override;
    void UlozHodnoty() override;

  private:
    void Upravitelne(bool ano);
    // Shows what the router said, growing the dialog to fit; Skry takes the line away again.
    void ZobrazAdresu();
    void SkryAdresu();
};

extern TVytvoritServerForm* VytvoritServerForm;

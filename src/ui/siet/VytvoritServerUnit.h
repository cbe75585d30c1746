#pragma once
// The dialog that creates a server and waits for one opponent.

#include "ui/siet/SietoveOkno.h"

class QCheckBox;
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
    // Below the group box: whether players without the game code are taken too (doplnky.cfg).
    QCheckBox* CheckBoxVerejni = nullptr;
    // Below it while the server waits: the address the opponent should type, and the line to hand
    // the friend, "address:port code", to be copied in one piece.
    QLabel* LabelAdresa = nullptr;
    QLineEdit* EditPozvanka = nullptr;

    void FormShow();
    void ButtonVytvoritClick();
    void ButtonZrusitClick();

  protected:
    void showEvent(QShowEvent* udalost) override;
    void Enter() override;
    void Zlyhalo(TDovodZlyhania Dovod) override;
    void UlozHodnoty() override;

  private:
    void Upravitelne(bool ano);
    // Shows what the router said, growing the dialog to fit; Skry takes the line away again.
    void ZobrazAdresu();
    void SkryAdresu();
    // Tells the host of each wrong code since the last one told.
    void OznamZleKody();
    int FOznameneZleKody = 0;
};

extern TVytvoritServerForm* VytvoritServerForm;

#pragma once
// The dialog that connects to a server by its IPv4 address and port.

#include "ui/siet/SietoveOkno.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TPripojitForm : public TSietoveOkno {
    Q_OBJECT
  public:
    explicit TPripojitForm(QWidget* rodic = nullptr);

    // The Part's 192 and 214, and a row below the group box for the game code.
    static constexpr int VYSKA_NECINNE = 220;
    static constexpr int VYSKA_PRIPAJANIE = 242;

    QGroupBox* GroupBoxPripojit = nullptr;
    QLabel* LabelNick = nullptr;
    QLineEdit* EditNick = nullptr;
    QLabel* LabelIp = nullptr;
    QLineEdit* EditIp = nullptr;
    QLabel* LabelPort = nullptr;
    QLineEdit* EditPort = nullptr;
    QPushButton* ButtonPripojit = nullptr;
    // Below the group box: the game code of a private game; empty for a public one.
    QLabel* LabelKod = nullptr;
    QLineEdit* EditKod = nullptr;
    QLabel* LabelHlaska = nullptr;

    void FormShow();
    void ButtonPripojitClick();

  protected:
    void showEvent(QShowEvent* udalost) override;
    void Enter() override;
    void Zlyhalo(TDovodZlyhania Dovod) override;
    void UlozHodnoty() override;

  private:
    void Upravitelne(bool ano);
    // The host's whole line pasted into the address field fills address, port and code; otherwise
    // the field keeps to its fifteen characters.
    void AdresaUpravena(const QString& text);
};

extern TPripojitForm* PripojitForm;

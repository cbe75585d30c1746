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

    static constexpr int VYSKA_NECINNE = 192;
    static constexpr int VYSKA_PRIPAJANIE = 214;

    QGroupBox* GroupBoxPripojit = nullptr;
    QLabel* LabelNick = nullptr;
    QLineEdit* EditNick = nullptr;
    QLabel* LabelIp = nullptr;
    QLineEdit* EditIp = nullptr;
    QLabel* LabelPort = nullptr;
    QLineEdit* EditPort = nullptr;
    QPushButton* ButtonPripojit = nullptr;
    QLabel* LabelHlaska = nullptr;

    void FormShow();
    void ButtonPripojitClick();

  protected:
    void showEvent(QShowEvent* udalost) override;
    void Enter() override;
    void Zlyhalo() override;
    void UlozHodnoty() override;

  private:
    void Upravitelne(bool ano);
};

extern TPripojitForm* PripojitForm;

#pragma once
// What the server and the connect dialog share: the 500 ms watch over the connection's set-up, the
// switch of the main window into a network game, abandoning an attempt, and Enter in the edits.

#include "ui/Okno.h"

class QLineEdit;
class QTimer;

class TSietoveOkno : public TOkno {
    Q_OBJECT
  public:
    // True once this dialog's connection succeeded: closing then keeps it.
    bool SpojenieOK = false;
    QTimer* Timer1;

    virtual void Timer1Timer() = 0;
    virtual void FormClose() = 0;

  protected:
    TSietoveOkno(QWidget* rodic, const char* nadpis, int sirka, int vyska);

    // The link is up: the main window turns into a network game with the given own symbol.
    void Spojene(bool symbol);
    // Gives up the attempt: the worker is told to end and the connection is dropped.
    void Opusti();
    // Enter in one of the edits.
    virtual void Enter() = 0;
    void SledujEnter(QLineEdit* riadok);

    void done(int vysledok) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
};

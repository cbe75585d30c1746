#pragma once
// What the server and the connect dialog share: the 500 ms watch over the connection's set-up, the
// switch of the main window into a network game, abandoning an attempt, and Enter in the edits.

#include "ui/Okno.h"

#include <optional>

class QLineEdit;
class QTimer;
enum class TDovodZlyhania : unsigned char;

class TSietoveOkno : public TOkno {
    Q_OBJECT
  public:
    // True once this dialog's connection succeeded: closing then keeps it.
    bool SpojenieOK = false;
    QTimer* Timer1 = nullptr;

    // Every 500 ms while waiting: success switches the main window into a network game, a failed
    // set-up is dropped and reported by Zlyhalo.
    void Timer1Timer();
    // Stops watching and, unless the link succeeded, abandons the attempt; then UlozHodnoty.
    void FormClose();

  protected:
    // symbol: the side this dialog's player gets, true for X.
    TSietoveOkno(QWidget* rodic, const char* nadpis, int sirka, int vyska, bool symbol);

    // The set-up failed and the connection is already dropped: the dialog resets and reports it,
    // saying why when the connection knew.
    virtual void Zlyhalo(TDovodZlyhania Dovod) = 0;
    // Keeps what was typed in the globals that the settings file stores.
    virtual void UlozHodnoty() = 0;
    // Gives up the attempt: the worker is told to end and the connection is dropped.
    void Opusti();
    // The checks of the typed values, each reporting its own failure (focus first, then the box).
    static bool OverNick(QLineEdit* EditNick);
    // The port when it is a number from 1024 to 65535; a text that is no number keeps the focus.
    static std::optional<long long> OverPort(QLineEdit* EditPort);
    // Enter in one of the edits.
    virtual void Enter() = 0;
    void SledujEnter(QLineEdit* riadok);

    void done(int vysledok) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

  private:
    // The link is up: the main window turns into a network game.
    void Spojene();
    const bool Symbol;
};

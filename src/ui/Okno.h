#pragma once
// What the program's dialogs share: a fixed client size, a tool-window frame, placement at the
// centre of the main window, and modal showing that keeps the main window's timer running.

#include <QDialog>

class TOkno : public QDialog {
    Q_OBJECT
  public:
    TOkno(QWidget* rodic, const char* nadpis, int sirka, int vyska);

    // Shows the dialog modally; the nested event loop keeps every timer of the program running.
    int ShowModal();
    // Places the dialog at the centre of the main window.
    void Centruj();

  protected:
    void showEvent(QShowEvent* udalost) override;
};

QFont PismoTahoma(int pixely, bool tucne);

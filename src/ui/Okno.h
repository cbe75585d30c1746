#pragma once
// What the program's dialogs share: a fixed client size, a tool-window frame, placement at the
// centre of the main window, and modal showing that keeps the main window's timer running.

#include "widgets/Aplikacia.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TOkno : public QDialog {
    Q_OBJECT
  public:
    TOkno(QWidget* rodic, const char* nadpis, int sirka, int vyska);

    // Shows the dialog modally; its nested event loop keeps the timers and the receive steps running.
    int ShowModal();

  protected:
    // Controls as the dialogs lay them out: a group box with a bold caption, plain buttons (Enter in
    // an edit is the dialogs' own business, not a default button's), labels and single-line edits.
    // The group's controls go into VnutroSkupiny of it.
    // The controls take the window's plain face from their parent: the window or a group's VnutroSkupiny.
    QGroupBox* NovaSkupina(const char* nadpis, const QRect& miesto);
    QPushButton* NoveTlacidlo(QWidget* rodic, const char* text, const QRect& miesto);
    QLabel* NovyStitok(QWidget* rodic, const char* text, const QPoint& miesto);
    QLineEdit* NovyRiadok(QWidget* rodic, const char* nazov, int maxDlzka, const QRect& miesto);

    void showEvent(QShowEvent* udalost) override;
};

// The area inside a group box's frame and below its caption, in which the group's controls are
// placed at their positions; it follows the group's font and style, but is not bold.
QWidget* VnutroSkupiny(QGroupBox* skupina);
// Places a window at the centre of the main window, kept on the screen.
void CentrujNadHlavnymOknom(QWidget* okno);
// After a modal dialog or box has closed: the window beneath it takes the keys again, as a desktop's
// window manager would do (a bare X server has none, and keys would then reach no shortcut).
void VratAktivitu(QWidget* okno);
// Focus on an edit with the caret at the end of its text.
void ZameriaNaKoniec(QLineEdit* riadok);

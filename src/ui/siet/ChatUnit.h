#pragma once
// The chat window of a network game: the history (also the record of the game's network events),
// the input with its typing markers, and the label that shows the opponent typing.

#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class TChatForm : public QWidget {
    Q_OBJECT
  public:
    explicit TChatForm(QWidget* rodic = nullptr);

    QPlainTextEdit* MemoHistoria = nullptr;
    QPlainTextEdit* MemoSprava = nullptr;
    QLabel* LabelPise = nullptr;
    QPushButton* ButtonOdoslat = nullptr;
    QPushButton* ButtonZatvorit = nullptr;
    QTimer* Timer1 = nullptr;

    // Characters (code points), not UTF-16 units.
    static constexpr int MAX_DLZKA_SPRAVY = 1000;

    void FormShow();
    void ButtonOdoslatClick();
    void ButtonZatvoritClick();
    void MemoHistoriaChange();
    void MemoSpravaChange();
    // Enter without Shift or Ctrl sends; the input still receives the line break, which is then cleared.
    void MemoSpravaKeyDown(int Key, Qt::KeyboardModifiers Shift);
    void Timer1Timer();
    // Empties the input; an input that is already empty is left alone (no change).
    void VyprazdniSpravu();

  protected:
    void showEvent(QShowEvent* udalost) override;
    void resizeEvent(QResizeEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

  private:
    // Cuts the input to MAX_DLZKA_SPRAVY characters.
    void OrezSpravu();
    bool Orezavam = false;
    QString PoslednyText;
};

extern TChatForm* ChatForm;
// The next change of the input sends no typing marker.
extern bool NeodosielatPisem;
// The next change of the input empties it again.
extern bool VymazSpravu;

// Appends one line to the history: "[time] <author>: text", or "[time]: text" for the game's own lines.
void PridajSpravu(const std::string& Sprava, const std::string& Autor);
void VymazSpravy();
// The local time as the history shows it (the long time format, a leading "0" before a one-digit hour).
std::string CasSpravy();

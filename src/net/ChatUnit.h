#pragma once
// The chat window of a network game.

#include <QWidget>

class TChatForm : public QWidget {
    Q_OBJECT
  public:
    explicit TChatForm(QWidget* rodic = nullptr);
};

extern TChatForm* ChatForm;

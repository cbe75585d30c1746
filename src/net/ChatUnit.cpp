#include "net/ChatUnit.h"

TChatForm* ChatForm = nullptr;

TChatForm::TChatForm(QWidget* rodic) : QWidget(rodic, Qt::Window) {
    setWindowTitle(QStringLiteral("Chat"));
    resize(290, 399);
}

// The floor of a start-up: a bare Qt window as large as the game's default board, with one label
// and one button, ended at its first paint like the game (see PrvyObraz.h).

#include "PrvyObraz.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication aplikacia(argc, argv);
    QWidget okno;
    okno.setWindowTitle(QStringLiteral("Trelun"));
    okno.setFixedSize(720, 552);
    QLabel stitok(QStringLiteral("Na ťahu je X"), &okno);
    stitok.move(16, 16);
    QPushButton tlacidlo(QStringLiteral("Koniec"), &okno);
    tlacidlo.move(16, 48);
    new TPrvyObraz(&okno, argc, argv);
    okno.show();
    return QApplication::exec();
}

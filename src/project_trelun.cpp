// The entry point: the application's title, its windows in their fixed order, the event loop.

#include "base/Konstanty.h"
#include "render/Obrazky.h"
#include "ui/MainUnit.h"
#include "ui/QtHlasky.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication::setApplicationName(QString::fromUtf8(NAZOV_HRY));
    QApplication::setApplicationDisplayName(QString::fromUtf8(NAZOV_HRY));
    // Lets the desktop match the window with the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("sk.trelun.Trelun"));
    QApplication aplikacia(argc, argv);
    hlasky::InstalujSlovencinu();
    hlasky::InstalujQtOkna();
    InicializujObrazky(); // the picture store is filled before any window exists
    VytvorOkna();
    MainForm->show();
    const int vysledok = QApplication::exec();
    ZrusOkna();
    return vysledok;
}

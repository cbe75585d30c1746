// The entry point: the application's title, its windows in their fixed order, the event loop.

#include "core/Konstanty.h"
#include "render/Obrazky.h"
#include "ui/MainUnit.h"
#include "ui/QtHlasky.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication::setApplicationName(QString::fromUtf8(NAZOV_HRY));
    QApplication aplikacia(argc, argv);
    hlasky::InstalujQtOkna();
    InicializujObrazky(); // the picture store is filled before any window exists
    MainForm = new TMainForm();
    MainForm->show();
    const int vysledok = aplikacia.exec();
    delete MainForm;
    return vysledok;
}

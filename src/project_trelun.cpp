// The entry point: the application's title and look, its windows in their fixed order, the event loop.

#include "render/Obrazky.h"
#include "ui/MainUnit.h"
#include "ui/QtHlasky.h"
#include "widgets/Aplikacia.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplikacia(argc, argv);
    PripravAplikaciu();
    hlasky::InstalujSlovencinu();
    hlasky::InstalujQtOkna();
    InicializujObrazky(); // the picture store is filled before any window exists
    VytvorOkna();
    MainForm->show();
    const int vysledok = QApplication::exec();
    ZrusOkna();
    return vysledok;
}

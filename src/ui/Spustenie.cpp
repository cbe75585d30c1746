#include "ui/Spustenie.h"

#include "render/Obrazky.h"
#include "ui/MainUnit.h"
#include "ui/QtDialogy.h"
#include "ui/QtHlasky.h"
#include "widgets/Aplikacia.h"

#include <QApplication>

int SpustiProgram(int argc, char** argv, const std::function<void()>& PredZobrazenim) {
    QApplication aplikacia(argc, argv);
    PripravAplikaciu();
    hlasky::InstalujSlovencinu();
    hlasky::InstalujQtOkna();
    dialogy::InstalujQtDialogy();
    InicializujObrazky(); // the picture store is filled before any window exists
    VytvorOkna();
    if (PredZobrazenim) PredZobrazenim();
    MainForm->show();
    const int vysledok = QApplication::exec();
    ZrusOkna();
    return vysledok;
}

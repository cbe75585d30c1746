#include "ui/Spustenie.h"

#include "render/Obrazky.h"
#include "smerovac/MapovaniePortu.h"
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
    // A port the router still forwards for this game is closed before the program ends; a router
    // that does not answer in time lets the lease run out instead.
    TMapovaniePortu::PockajNaOdstranenie(std::chrono::seconds(3));
    return vysledok;
}

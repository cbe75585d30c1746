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
    // A port the router forwards, or may forward, for this game is closed before the program ends,
    // a slow router's retried removal included; only a router silent for the whole wait lets the
    // lease run out instead.
    TMapovaniePortu::PockajNaOdstranenie();
    return vysledok;
}

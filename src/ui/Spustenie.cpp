#include "ui/Spustenie.h"

#include "base/Konstanty.h"
#include "render/Obrazky.h"
#include "ui/MainUnit.h"
#include "ui/QtHlasky.h"

#include <QApplication>

int SpustiProgram(int argc, char** argv, const std::function<void()>& PredZobrazenim) {
    QApplication::setApplicationName(QString::fromUtf8(NAZOV_HRY));
    QApplication::setApplicationDisplayName(QString::fromUtf8(NAZOV_HRY));
    QApplication aplikacia(argc, argv);
    hlasky::InstalujSlovencinu();
    hlasky::InstalujQtOkna();
    InicializujObrazky(); // the picture store is filled before any window exists
    VytvorOkna();
    if (PredZobrazenim) PredZobrazenim();
    MainForm->show();
    const int vysledok = QApplication::exec();
    ZrusOkna();
    return vysledok;
}

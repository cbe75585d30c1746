// The entry point: the application's title, its windows in their fixed order, the event loop.

#include "core/Konstanty.h"
#include "render/Obrazky.h"
#include "ui/MainUnit.h"
#include "ui/QtHlasky.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv) {
    QApplication::setApplicationName(QString::fromUtf8(NAZOV_HRY));
    QApplication::setApplicationDisplayName(QString::fromUtf8(NAZOV_HRY));
    QApplication aplikacia(argc, argv);
    // The standard buttons of the message boxes ("Áno", "Nie") come from Qt's Slovak translation.
    QTranslator preklad;
    if (preklad.load(QLocale(QLocale::Slovak), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&preklad);
    hlasky::InstalujQtOkna();
    InicializujObrazky(); // the picture store is filled before any window exists
    VytvorOkna();
    MainForm->show();
    const int vysledok = QApplication::exec();
    ZrusOkna();
    return vysledok;
}

#include "ui/QtHlasky.h"

#include "core/Hlasky.h"
#include "core/Konstanty.h"

#include <QApplication>
#include <QMessageBox>

namespace hlasky {

void InstalujQtOkna() {
    NastavOdpovedac([](Druh druh, const std::string& text) {
        // exec() runs a nested event loop, so the main window's timer keeps ticking behind the box.
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QString::fromUtf8(NAZOV_HRY));
        box.setText(QString::fromStdString(text));
        switch (druh) {
        case Druh::Otazka:
            box.setIcon(QMessageBox::Question);
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            break;
        case Druh::Informacia: box.setIcon(QMessageBox::Information); break;
        case Druh::Varovanie: box.setIcon(QMessageBox::Warning); break;
        case Druh::Chyba: box.setIcon(QMessageBox::Critical); break;
        }
        if (druh != Druh::Otazka) box.setStandardButtons(QMessageBox::Ok);
        return box.exec() != QMessageBox::No;
    });
}

} // namespace hlasky

#include "ui/QtDialogy.h"

#include "base/Dialogy.h"
#include "ui/Okno.h"
#include "ui/Texty.h"
#include "ui/TextyPartie.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>

namespace dialogy {

void InstalujQtDialogy() {
    NastavVyberac([](Druh druh, const std::string& Navrh) -> std::optional<std::string> {
        if (druh == Druh::Program) {
            QWidget* rodic = QApplication::activeWindow();
            const QString zaciatok =
                Navrh.empty() ? QString() : QFileInfo(QString::fromStdString(Navrh)).absolutePath();
            const QString subor = QFileDialog::getOpenFileName(rodic, QString::fromUtf8(texty::PROGRAM_SUPERA), zaciatok);
            VratAktivitu(rodic);
            if (subor.isEmpty()) return std::nullopt;
            return subor.toStdString();
        }
        const bool ulozit = druh == Druh::Ulozit;
        QFileDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(
            QString::fromUtf8(ulozit ? texty_partie::ULOZIT : texty_partie::OTVORIT).remove(u'…'));
        dialog.setAcceptMode(ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        dialog.setNameFilters(
            {QString::fromUtf8(texty_partie::FILTER_PARTIE), QString::fromUtf8(texty_partie::FILTER_VSETKO)});
        dialog.setDefaultSuffix(QStringLiteral("psq"));
        // The game asks itself, through its own message box, before it replaces a file.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QFileInfo navrh(QString::fromStdString(Navrh));
        if (ulozit) {
            dialog.setDirectory(navrh.absolutePath());
            dialog.selectFile(navrh.fileName());
        } else {
            dialog.setDirectory(navrh.absoluteFilePath());
        }
        const bool vybrany = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
        VratAktivitu(dialog.parentWidget());
        if (!vybrany) return std::nullopt;
        return dialog.selectedFiles().first().toStdString();
    });
    NastavSchranku({[]() -> std::optional<std::string> {
                        const QString text = QGuiApplication::clipboard()->text();
                        if (text.isEmpty()) return std::nullopt;
                        return text.toStdString();
                    },
                    [](const std::string& text) {
                        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
                    }});
}

} // namespace dialogy

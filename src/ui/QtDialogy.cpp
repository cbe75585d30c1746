#include "ui/QtDialogy.h"

#include "base/Dialogy.h"
#include "ui/Okno.h"
#include "ui/Texty.h"
#include "ui/TextyPartie.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLocale>

namespace dialogy {
namespace {

// The file list writes sizes and dates in the system's locale, whatever the program's is: these two
// columns are written again in the program's.
class TSlovenskyZoznam : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* model = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !model || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QFileInfo subor = model->fileInfo(mapToSource(index));
        if (index.column() == 3) return QLocale().toString(subor.lastModified(), QLocale::ShortFormat);
        if (subor.isDir()) return QString();
        return QLocale().formattedDataSize(subor.size());
    }
};

} // namespace

std::unique_ptr<QFileDialog> VytvorDialog(Druh druh, const std::string& Navrh) {
    auto dialog = std::make_unique<QFileDialog>(QApplication::activeWindow());
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new TSlovenskyZoznam(dialog.get()));
    const QFileInfo navrh(QString::fromStdString(Navrh));
    if (druh == Druh::Program) {
        dialog->setWindowTitle(QString::fromUtf8(texty::PROGRAM_SUPERA));
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        if (!Navrh.empty()) dialog->setDirectory(navrh.absolutePath());
        return dialog;
    }
    const bool ulozit = druh == Druh::Ulozit;
    dialog->setWindowTitle(
        QString::fromUtf8(ulozit ? texty_partie::ULOZIT : texty_partie::OTVORIT).remove(u'…'));
    dialog->setAcceptMode(ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog->setNameFilters(
        {QString::fromUtf8(texty_partie::FILTER_PARTIE), QString::fromUtf8(texty_partie::FILTER_VSETKO)});
    dialog->setDefaultSuffix(QStringLiteral("psq"));
    // The game asks itself, through its own message box, before it replaces a file.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (ulozit) {
        dialog->setDirectory(navrh.absolutePath());
        dialog->selectFile(navrh.fileName());
    } else {
        dialog->setDirectory(navrh.absoluteFilePath());
    }
    return dialog;
}

void InstalujQtDialogy() {
    NastavVyberac([](Druh druh, const std::string& Navrh) -> std::optional<std::string> {
        const std::unique_ptr<QFileDialog> dialog = VytvorDialog(druh, Navrh);
        const bool vybrany = dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty();
        VratAktivitu(dialog->parentWidget());
        if (!vybrany) return std::nullopt;
        return dialog->selectedFiles().first().toStdString();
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

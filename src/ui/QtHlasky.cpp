#include "ui/QtHlasky.h"

#include "base/Hlasky.h"
#include "base/Konstanty.h"
#include "ui/Okno.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <cstring>
#include <memory>

namespace hlasky {

std::unique_ptr<QMessageBox> VytvorOkno(Druh druh, const std::string& text) {
    auto box = std::make_unique<QMessageBox>(QApplication::activeWindow());
    box->setWindowTitle(QString::fromUtf8(NAZOV_HRY));
    box->setText(QString::fromStdString(text));
    switch (druh) {
    case Druh::Otazka:
    case Druh::CudziaOtazka:
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(druh == Druh::Otazka ? QMessageBox::Yes : QMessageBox::No);
        // Qt's own Slovak catalogue does not cover these buttons in every version: name them here.
        box->button(QMessageBox::Yes)->setText(QString::fromUtf8("Áno"));
        box->button(QMessageBox::No)->setText(QString::fromUtf8("Nie"));
        return box;
    case Druh::Informacia:
        box->setIcon(QMessageBox::Information);
        break;
    case Druh::Varovanie:
        box->setIcon(QMessageBox::Warning);
        break;
    case Druh::Chyba:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    box->setStandardButtons(QMessageBox::Ok);
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    return box;
}

void InstalujQtOkna() {
    NastavOdpovedac([](Druh druh, const std::string& text) {
        // exec() runs a nested event loop. The main window posts its receive steps instead of running
        // them in the timer's handler, so they go on behind the box even when a step opened it.
        auto box = VytvorOkno(druh, text);
        const bool ano = box->exec() != QMessageBox::No;
        VratAktivitu(box->parentWidget());
        return ano;
    });
}

namespace {

// Qt 6 asks for some texts under other contexts than those its Slovak catalogue still files them
// under (Qt 5's): the standard buttons ("Zrušiť" of the file dialogs) and the kinds of files. The
// catalogue lost the blank some texts end in, before the name Qt puts after them ("Zobraziť " and a
// column of the file list), and says one text wrong.
class TPrekladQt : public QTranslator {
  public:
    QString translate(const char* kontext, const char* text, const char* rozlisenie, int n) const override {
        QString preklad = Najdi(kontext, text, rozlisenie, n);
        const size_t dlzka = text ? std::strlen(text) : 0;
        if (!preklad.isEmpty() && dlzka > 0 && text[dlzka - 1] == ' ' && !preklad.endsWith(u' '))
            preklad += u' ';
        return preklad;
    }

  private:
    QString Najdi(const char* kontext, const char* text, const char* rozlisenie, int n) const {
        // What the catalogue says wrong, as a screen reader would read it out.
        struct TOprava {
            const char* Kontext;
            const char* Text;
            const char* Preklad;
        };
        static constexpr TOprava OPRAVY[] = {
            {"QFileDialog", "Create a New Folder", "Vytvoriť nový priečinok"},
        };
        for (const TOprava& oprava : OPRAVY)
            if (kontext && text && qstrcmp(kontext, oprava.Kontext) == 0 && qstrcmp(text, oprava.Text) == 0)
                return QString::fromUtf8(oprava.Preklad);
        const QString preklad = QTranslator::translate(kontext, text, rozlisenie, n);
        if (!preklad.isEmpty() || !kontext) return preklad;
        struct TNahrada {
            const char* Kontext;
            const char* Stary;
        };
        static constexpr TNahrada NAHRADY[] = {
            {"QPlatformTheme", "QDialogButtonBox"},
            {"QGnomeTheme", "QDialogButtonBox"},
            {"QAbstractFileIconProvider", "QFileDialog"},
            {"QFileIconProvider", "QFileDialog"},
        };
        for (const TNahrada& nahrada : NAHRADY)
            if (qstrcmp(kontext, nahrada.Kontext) == 0)
                return QTranslator::translate(nahrada.Stary, text, rozlisenie, n);
        return preklad;
    }
};

} // namespace

bool InstalujSlovencinu() {
    static QTranslator* preklad = nullptr;
    if (preklad) return true;
    // Kinds of files, sizes and dates that Qt formats for the program's default locale.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    auto novy = std::make_unique<TPrekladQt>();
    if (!novy->load(QLocale(QLocale::Slovak), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    preklad = novy.release();
    QApplication::installTranslator(preklad);
    return true;
}

} // namespace hlasky

// Qt's own texts in the program's language: every text of the file dialogs, as the eye sees it and as a
// screen reader reads it, is Slovak once Qt's Slovak translation is loaded, while the message boxes
// keep the buttons they name themselves. Its own program: the translation, once loaded, stays.

#include "ui/QtDialogy.h"
#include "ui/QtHlasky.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The words of Qt's dialogs and of the list of files in English, and the months of English dates.
const char* const ANGLICKY[] = {
    "Cancel",
    "Look in",
    "File name",
    "Files of type",
    "Open",
    "Save",
    "Back",
    "Forward",
    "Parent Directory",
    "Create New Folder",
    "List View",
    "Detail View",
    "Name",
    "Size",
    "Type",
    "Date Modified",
    "Directory",
    "Folder",
    "New Folder",
    "Rename",
    "Delete",
    "Show hidden files",
    "Computer",
    "Recent Places",
    "All Files",
    "Files",
    "Sidebar",
    "Choose",
    "Go back",
    "Go forward",
    "Change to",
    "view mode",
    "Kind",
    "Unknown",
    "Shortcut",
    "Drive",
    "File",
    "bytes",
    "byte",
    "Yes",
    "No",
    "Close",
    "Apply",
    "Help",
    "executable",
    "document",
    "source code",
    "Jan",
    "Feb",
    "Mar",
    "Apr",
    "May",
    "Jun",
    "Jul",
    "Aug",
    "Sep",
    "Oct",
    "Nov",
    "Dec",
    "AM",
    "PM",
};

std::vector<std::string> AnglickeSlova(const QString& text) {
    std::vector<std::string> najdene;
    const QString bezKlavesov = QString(text).remove(u'&');
    for (const char* slovo : ANGLICKY) {
        const QRegularExpression vyraz(
            QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(QString::fromLatin1(slovo))),
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
        if (vyraz.match(bezKlavesov).hasMatch()) najdene.push_back(slovo);
    }
    return najdene;
}

// What a screen reader reads: the name and the description of every element, to the list's rows.
void CitajPristupne(QAccessibleInterface* prvok, int hlbka, std::set<QString>& texty) {
    if (!prvok || hlbka > 12) return;
    for (const QAccessible::Text druh : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
        texty.insert(prvok->text(druh));
    for (int i = 0; i < prvok->childCount(); ++i) CitajPristupne(prvok->child(i), hlbka + 1, texty);
}

// What the eye sees: the caption, labels, buttons and their tips, the lists' items and the headers
// of the list of files, and the entries of its context menu.
std::set<QString> Texty(QFileDialog& dialog) {
    std::set<QString> texty{dialog.windowTitle()};
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        texty.insert(w->toolTip());
        texty.insert(w->whatsThis());
        texty.insert(w->statusTip());
        if (auto* l = qobject_cast<QLabel*>(w)) texty.insert(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texty.insert(b->text());
        if (auto* r = qobject_cast<QLineEdit*>(w)) texty.insert(r->placeholderText());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texty.insert(c->itemText(i));
        if (auto* h = qobject_cast<QHeaderView*>(w); h && h->model())
            for (int i = 0; i < h->count(); ++i)
                texty.insert(h->model()->headerData(i, h->orientation()).toString());
    }
    for (QAction* a : dialog.findChildren<QAction*>()) {
        texty.insert(a->text());
        texty.insert(a->toolTip());
    }
    CitajPristupne(QAccessible::queryAccessibleInterface(&dialog), 0, texty);
    texty.erase(QString());
    return texty;
}

struct TDialog {
    const char* Nazov;
    dialogy::Druh Druh;
    const char* Titulok;
};

class SlovenskyDialog : public ::testing::TestWithParam<TDialog> {
  protected:
    void SetUp() override { ASSERT_TRUE(hlasky::InstalujSlovencinu()) << "qtbase_sk.qm is missing"; }
};

TEST_P(SlovenskyDialog, ShowsAndReadsNoEnglishWord) {
    // A folder with a file of each kind the list tells apart: a game, a text, a program, a folder.
    QTemporaryDir priecinok;
    ASSERT_TRUE(priecinok.isValid());
    const QDir d(priecinok.path());
    for (const char* meno : {"partia.psq", "poznamky.txt", "hrac.sh"}) {
        QFile f(d.filePath(QString::fromLatin1(meno)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(meno[0] == 'h' ? "#!/bin/sh\n" : "Piskvorky 20x16, 11:11, 0\r\n10,8,0\r\n");
    }
    QFile::setPermissions(d.filePath(QStringLiteral("hrac.sh")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(d.mkdir(QStringLiteral("zlozka")));
    const std::string navrh =
        GetParam().Druh == dialogy::Druh::Ulozit    ? d.filePath(QStringLiteral("nova.psq")).toStdString()
        : GetParam().Druh == dialogy::Druh::Program ? d.filePath(QStringLiteral("hrac.sh")).toStdString()
                                                    : priecinok.path().toStdString();

    const auto dialog = dialogy::VytvorDialog(GetParam().Druh, navrh);
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog))
        << "Qt's own dialog, in the program's language";
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(GetParam().Titulok));
    EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), d.canonicalPath());
    // Every file listed, of whatever kind the dialog offers first.
    if (GetParam().Druh != dialogy::Druh::Program)
        dialog->selectNameFilter(QString::fromUtf8("Všetky súbory (*)"));
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    // The list is filled, and its kinds of files found, by threads of the file system model.
    QTreeView* zoznam = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(zoznam, nullptr);
    QAbstractItemModel* model = zoznam->model();
    const auto riadky = [&] {
        std::vector<QStringList> videne;
        for (int r = 0; r < model->rowCount(zoznam->rootIndex()); ++r) {
            QStringList riadok;
            for (int s = 0; s < model->columnCount(zoznam->rootIndex()); ++s)
                riadok << model->index(r, s, zoznam->rootIndex()).data().toString();
            videne.push_back(riadok);
        }
        return videne;
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto r = riadky();
            return r.size() == 4 && std::all_of(r.begin(), r.end(), [](const QStringList& riadok) {
                       return riadok.size() == 4 && !riadok[2].isEmpty() && !riadok[3].isEmpty();
                   });
        },
        10000))
        << "the list of the four files never filled";
    for (const QStringList& riadok : riadky())
        EXPECT_TRUE(AnglickeSlova(riadok.join(u'|')).empty()) << riadok.join(u'|').toStdString();

    const std::set<QString> texty = Texty(*dialog);
    std::string vsetky;
    for (const QString& t : texty) {
        vsetky += t.toStdString() + "\n";
        for (const std::string& slovo : AnglickeSlova(t))
            ADD_FAILURE() << "\"" << slovo << "\" in \"" << t.toStdString() << "\"";
    }
    // The texts were read at all: the Slovak ones of every part of the dialog are among them.
    for (const char* slovensky : {"Zrušiť", "Názov súboru:", "Hľadať v:", "Späť", "Nadradený priečinok",
                                  "Veľkosť", "Dátum úpravy", "Priečinok", "Zobraziť Veľkosť"})
        EXPECT_TRUE(texty.count(QString::fromUtf8(slovensky))) << slovensky << " not among:\n" << vsetky;
    // Read out as the catalogue does not say it.
    QWidget* novy = dialog->findChild<QWidget*>(QStringLiteral("newFolderButton"));
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(novy)->text(QAccessible::Description),
              QString::fromUtf8("Vytvoriť nový priečinok"));
    dialog->close();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Preklad, SlovenskyDialog, ::testing::Values(
    TDialog{"ulozit", dialogy::Druh::Ulozit, "Uložiť partiu"},
    TDialog{"otvorit", dialogy::Druh::Otvorit, "Otvoriť partiu"},
    TDialog{"program", dialogy::Druh::Program, "Program súpera"}),
    [](const auto& info) { return std::string(info.param.Nazov); });
// clang-format on

// The list written again in Slovak is still the list the dialog works with: a folder opened from it
// and a file chosen in it come back as the path of that file.
TEST(Preklad, AFileChosenInTheListIsTheFileGiven) {
    ASSERT_TRUE(hlasky::InstalujSlovencinu());
    QTemporaryDir priecinok;
    ASSERT_TRUE(priecinok.isValid());
    const QDir d(priecinok.path());
    ASSERT_TRUE(d.mkdir(QStringLiteral("zlozka")));
    const QString partia = d.filePath(QStringLiteral("zlozka/partia.psq"));
    QFile f(partia);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    const auto dialog = dialogy::VytvorDialog(dialogy::Druh::Otvorit, priecinok.path().toStdString());
    dialog->setViewMode(QFileDialog::Detail);
    dialog->show();
    QTreeView* zoznam = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(zoznam, nullptr);
    // The row of a name in the folder shown, once the list has it.
    const auto riadok = [&](const QString& meno) {
        QModelIndex najdeny;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QModelIndex koren = zoznam->rootIndex();
                for (int r = 0; r < zoznam->model()->rowCount(koren); ++r)
                    if (zoznam->model()->index(r, 0, koren).data().toString() == meno)
                        return (najdeny = zoznam->model()->index(r, 0, koren)).isValid();
                return false;
            },
            10000))
            << meno.toStdString();
        return najdeny;
    };
    const QModelIndex zlozka = riadok(QStringLiteral("zlozka"));
    ASSERT_TRUE(zlozka.isValid());
    zoznam->setFocus();
    zoznam->setCurrentIndex(zlozka);
    QTest::keyClick(zoznam, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return dialog->directory() == QDir(d.filePath(QStringLiteral("zlozka"))); }, 5000));
    const QModelIndex subor = riadok(QStringLiteral("partia.psq"));
    ASSERT_TRUE(subor.isValid());
    zoznam->setCurrentIndex(subor);
    QTest::keyClick(zoznam, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->selectedFiles(), QStringList{partia});
}

// The menus Qt gives the program's edits, the chat's history and the scroll bars.
TEST(Preklad, TheEditsMenusAreSlovak) {
    ASSERT_TRUE(hlasky::InstalujSlovencinu());
    QLineEdit riadok;
    QTextEdit memo, historia;
    historia.setReadOnly(true);
    std::vector<QString> texty;
    for (QMenu* ponuka : {riadok.createStandardContextMenu(), memo.createStandardContextMenu(),
                          historia.createStandardContextMenu()}) {
        for (QAction* a : ponuka->actions()) texty.push_back(a->text());
        delete ponuka;
    }
    for (const char* text :
         {"Scroll here", "Top", "Bottom", "Page up", "Page down", "Scroll up", "Scroll down"})
        texty.push_back(QCoreApplication::translate("QScrollBar", text));
    EXPECT_GE(texty.size(), 20u);
    EXPECT_NE(std::find(texty.begin(), texty.end(), QString::fromUtf8("&Kopírovať\tCtrl+C")), texty.end());
    for (const QString& t : texty)
        for (const std::string& slovo : AnglickeSlova(t))
            ADD_FAILURE() << "\"" << slovo << "\" in \"" << t.toStdString() << "\"";
}

// Everything a box shows: its caption, text, icon and its buttons in order with their roles, and
// which one answers Enter.
std::vector<std::string> Obsah(QMessageBox& box) {
    std::vector<std::string> obsah{box.windowTitle().toStdString(), box.text().toStdString(),
                                   std::to_string(box.icon())};
    box.show();
    for (QAbstractButton* b : box.buttons())
        obsah.push_back(b->text().toStdString() + " " + std::to_string(box.buttonRole(b)) +
                        (b == box.defaultButton() ? " predvolene" : ""));
    box.close();
    return obsah;
}

TEST(Preklad, MessageBoxesKeepTheirButtons) {
    const hlasky::Druh DRUHY[] = {hlasky::Druh::Otazka, hlasky::Druh::CudziaOtazka, hlasky::Druh::Informacia,
                                  hlasky::Druh::Varovanie, hlasky::Druh::Chyba};
    std::vector<std::vector<std::string>> pred;
    for (const hlasky::Druh druh : DRUHY) pred.push_back(Obsah(*hlasky::VytvorOkno(druh, "Naozaj?")));
    ASSERT_TRUE(hlasky::InstalujSlovencinu());
    for (size_t i = 0; i < std::size(DRUHY); ++i) {
        const std::vector<std::string> po = Obsah(*hlasky::VytvorOkno(DRUHY[i], "Naozaj?"));
        EXPECT_EQ(po, pred[i]);
        // And they are the buttons the boxes have always had, whatever ran before in this process.
        const std::vector<std::string> tlacidla(po.begin() + 3, po.end());
        EXPECT_EQ(tlacidla, hlasky::JeOtazka(DRUHY[i])
                                ? (DRUHY[i] == hlasky::Druh::Otazka
                                       ? std::vector<std::string>{"Áno 5 predvolene", "Nie 6"}
                                       : std::vector<std::string>{"Áno 5", "Nie 6 predvolene"})
                                : std::vector<std::string>{"OK 0"});
    }
}

} // namespace

#include "Vstup.h"

#include "base/Konstanty.h"
#include "ui/MainUnit.h"
#include "widgets/TImage.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace ovladanie_test {

namespace {
QPoint Stred(int stlpec, int riadok) {
    return {stlpec * VELKOST_STVORCA + VELKOST_STVORCA / 2, riadok * VELKOST_STVORCA + VELKOST_STVORCA / 2};
}

// Mouse events go to the window, as the platform delivers them, so that a right press on the board
// becomes a context-menu request just as on the desktop (events sent to a widget skip that step).
void Mys(QTest::MouseAction akcia, QWidget* ovladac, Qt::MouseButton tlacidlo, QPoint bod) {
    QWindow* okno = ovladac->window()->windowHandle();
    const QPoint vOkne = okno->mapFromGlobal(ovladac->mapToGlobal(bod));
    if (akcia == QTest::MouseClick)
        QTest::mouseClick(okno, tlacidlo, {}, vOkne);
    else
        QTest::mouseMove(okno, vOkne);
}
} // namespace

bool AktivujOkno() {
    // A dialog that has just closed may still hold the activation; ask until the main window has it.
    return QTest::qWaitFor(
        [] {
            if (QApplication::activeWindow() == MainForm) return true;
            MainForm->activateWindow();
            return false;
        },
        5000);
}

void Klaves(Qt::Key klaves, Qt::KeyboardModifiers modifikatory) {
    // The offscreen platform leaves the activation with a popup or dialog that has closed; a desktop
    // gives it back to the main window.
    const QWidget* aktivne = QApplication::activeWindow();
    if (!QApplication::activePopupWidget() && (!aktivne || !aktivne->isVisible()) && MainForm->isVisible()) {
        EXPECT_TRUE(AktivujOkno());
    }
    // An open menu has the keyboard to itself.
    QWidget* ciel = QApplication::activePopupWidget();
    if (!ciel) ciel = QApplication::focusWidget();
    QTest::keyClick(ciel ? ciel : MainForm, klaves, modifikatory);
}

void PravyKlikNaPolicko(int stlpec, int riadok) {
    Mys(QTest::MouseClick, MainForm->ImagePlocha, Qt::RightButton, Stred(stlpec, riadok));
}

void PohybMysiNadPolickom(int stlpec, int riadok) {
    Mys(QTest::MouseMove, MainForm->ImagePlocha, Qt::NoButton, Stred(stlpec, riadok));
}

QMenu* OtvorenaPonuka() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

namespace {
QAction* Polozka(QMenu* ponuka, const std::string& text) {
    if (!ponuka) return nullptr;
    for (QAction* a : ponuka->actions())
        if (a->text().toStdString() == text) return a;
    return nullptr;
}

std::vector<TPolozka> Obsah(QMenu* ponuka) {
    std::vector<TPolozka> obsah;
    if (!ponuka) return obsah;
    for (QAction* a : ponuka->actions()) {
        if (a->isSeparator()) continue;
        // A submenu's entry has no shortcut of its own.
        EXPECT_TRUE(a->menu() || a->isShortcutVisibleInContextMenu()) << a->text().toStdString();
        obsah.push_back({a->text().toStdString(), a->shortcut().toString().toStdString(), a->isEnabled()});
    }
    return obsah;
}
} // namespace

std::vector<TPolozka> ObsahPonuky() {
    return Obsah(OtvorenaPonuka());
}

std::vector<TPolozka> ObsahPodponuky(const std::string& podponuka) {
    const QAction* a = Polozka(OtvorenaPonuka(), podponuka);
    return Obsah(a ? a->menu() : nullptr);
}

void VyberZPodponuky(const std::string& podponuka, const std::string& text) {
    QMenu* ponuka = OtvorenaPonuka();
    ASSERT_NE(ponuka, nullptr) << "no menu is open";
    QAction* a = Polozka(ponuka, podponuka);
    ASSERT_TRUE(a && a->menu()) << "the menu has no submenu " << podponuka;
    Mys(QTest::MouseClick, ponuka, Qt::LeftButton, ponuka->actionGeometry(a).center());
    QMenu* podmenu = a->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return podmenu->isVisible(); }, 5000)) << podponuka << " did not open";
    QAction* b = Polozka(podmenu, text);
    ASSERT_NE(b, nullptr) << podponuka << " has no entry " << text;
    Mys(QTest::MouseClick, podmenu, Qt::LeftButton, podmenu->actionGeometry(b).center());
}

void VyberZPonuky(const std::string& text) {
    QMenu* ponuka = OtvorenaPonuka();
    ASSERT_NE(ponuka, nullptr) << "no menu is open";
    for (QAction* a : ponuka->actions()) {
        if (a->text().toStdString() != text) continue;
        Mys(QTest::MouseClick, ponuka, Qt::LeftButton, ponuka->actionGeometry(a).center());
        return;
    }
    FAIL() << "the menu has no entry " << text;
}

} // namespace ovladanie_test

#pragma once
// Driving the main window as a person does: keys go to the focused control, the right mouse button on
// the board goes the system's way (through the window, which turns it into a context-menu request),
// and entries of the open context menu are clicked.

#include <QPoint>
#include <Qt>
#include <string>
#include <vector>

class QMenu;

namespace ovladanie_test {

// Activates the main window and waits for it, so that focus and keys behave as on a desktop.
bool AktivujOkno();
// A key pressed and released on the control that has the focus.
void Klaves(Qt::Key klaves, Qt::KeyboardModifiers modifikatory = Qt::NoModifier);
// Mouse on a board cell's middle: the right button, a plain movement.
void PravyKlikNaPolicko(int stlpec, int riadok);
void PohybMysiNadPolickom(int stlpec, int riadok);

struct TPolozka {
    std::string Text;
    std::string Klaves;
    bool Povolena;
    bool operator==(const TPolozka&) const = default;
};
// The open context menu, none when no menu is open.
QMenu* OtvorenaPonuka();
// Its entries in order, separators left out.
std::vector<TPolozka> ObsahPonuky();
// Clicks the entry with the text in the open menu; fails the test when it is not there.
void VyberZPonuky(const std::string& text);
// The entries of the open menu's submenu of that name, empty when there is none.
std::vector<TPolozka> ObsahPodponuky(const std::string& podponuka);
// Opens the submenu of the open menu with a click and clicks its entry with the text there.
void VyberZPodponuky(const std::string& podponuka, const std::string& text);

} // namespace ovladanie_test

#pragma once
// The production file dialogs and clipboard behind base/Dialogy.h.

#include "base/Dialogy.h"

#include <QFileDialog>
#include <memory>
#include <string>

namespace dialogy {
// The dialog that the production chooser shows for one kind of file: Qt's own, never the desktop's,
// so that it speaks the program's language whatever the desktop speaks, with the sizes and dates of
// its list written the Slovak way.
std::unique_ptr<QFileDialog> VytvorDialog(Druh druh, const std::string& Navrh);
// Installs Qt's modal file dialogs (which ask nothing about overwriting: the caller does) and the
// system clipboard.
void InstalujQtDialogy();
} // namespace dialogy

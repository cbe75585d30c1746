#pragma once
// The production responders of the message-box and file-dialog seams: real modal Qt boxes and dialogs.

#include "base/Dialogy.h"
#include "base/Hlasky.h"

#include <QMessageBox>
#include <memory>
#include <string>

namespace hlasky {
// The box that the production responder shows for one question or notice.
std::unique_ptr<QMessageBox> VytvorOkno(Druh druh, const std::string& text);
// Installs modal QMessageBox boxes captioned with the program's title.
void InstalujQtOkna();
// Loads Qt's own Slovak translation, where the installed Qt keeps its translations, so that Qt's own
// dialogs speak Slovak; the message boxes name their buttons themselves. False when it is missing.
bool InstalujSlovencinu();
} // namespace hlasky

#pragma once
// The production responder of the message-box module: real modal Qt message boxes.

#include "base/Hlasky.h"

#include <QMessageBox>
#include <memory>
#include <string>

namespace hlasky {
// The box that the production responder shows for one question or notice.
std::unique_ptr<QMessageBox> VytvorOkno(Druh druh, const std::string& text);
// Installs modal QMessageBox boxes captioned with the program's title.
void InstalujQtOkna();
// Loads Qt's own Slovak translation, so standard buttons read "Áno", "Nie"; false when it is missing.
bool InstalujSlovencinu();
} // namespace hlasky

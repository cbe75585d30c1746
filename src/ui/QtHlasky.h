#pragma once
// The production responder of the message-box module: real modal Qt message boxes.

namespace hlasky {
// Installs modal QMessageBox boxes captioned with the program's title.
void InstalujQtOkna();
} // namespace hlasky

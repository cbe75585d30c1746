#pragma once
// The production file dialogs and clipboard behind base/Dialogy.h.

namespace dialogy {
// Installs Qt's modal file dialogs (which ask nothing about overwriting: the caller does) and the
// system clipboard.
void InstalujQtDialogy();
} // namespace dialogy

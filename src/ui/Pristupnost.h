#pragma once
// Screen readers see the picture buttons as buttons with their word and can press them.

namespace pristupnost {
void InstalujTlacidla();
} // namespace pristupnost

#pragma once
// The console brain: the engine protocol on two descriptors, answered by the searching level.

// Reads commands from Vstup and answers on Vystup until END or the end of Vstup (0), or until an
// answer cannot be written (1).
int SpustiMozog(int Vstup, int Vystup);

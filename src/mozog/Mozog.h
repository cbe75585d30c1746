#pragma once
// The console brain: the engine protocol on two descriptors, answered by the searching level.

// Reads commands from Vstup and answers on Vystup until END (at once, even in the middle of a
// search, whose answer is then not given) or the end of Vstup (once all before it is answered): 0.
// When an answer cannot be written, the process exits with 1. The input is read while the brain
// thinks: YXSTOP makes the search answer its best move so far, and any other line waits for it.
int SpustiMozog(int Vstup, int Vystup);

#pragma once
// Numbers on the stones and a mark on the last stone played, shown over the board by its image
// control: the board's picture never changes, so a take-back, a hint and a strike-through work on it
// exactly as without them.

namespace cisla_tahov {

// Shows them for the board the window shows, as the two switches of the extras ask.
void Obnov();

} // namespace cisla_tahov

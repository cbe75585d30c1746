// pbrain-trelun: the game's searching level as a console brain of the engine protocol, for any
// manager or board program that speaks it.

#include "mozog/Mozog.h"

#include <unistd.h>

int main() {
    return SpustiMozog(STDIN_FILENO, STDOUT_FILENO);
}

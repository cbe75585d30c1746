// The entry point; the run itself is shared with the start-up measurements.

#include "ui/Spustenie.h"

int main(int argc, char** argv) {
    return SpustiProgram(argc, argv);
}

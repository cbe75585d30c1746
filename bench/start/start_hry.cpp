// The game's real start-up, ended at the main window's first paint (see PrvyObraz.h).

#include "PrvyObraz.h"
#include "ui/MainUnit.h"
#include "ui/Spustenie.h"

int main(int argc, char** argv) {
    return SpustiProgram(argc, argv, [&] { new TPrvyObraz(MainForm, argc, argv); });
}

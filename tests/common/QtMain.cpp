// main() for tests that need a Qt application object (offscreen platform), set up as the program's
// own, so that the tests measure the style and typeface the program really uses.
#include "smerovac/MapovaniePortu.h"
#include "widgets/Aplikacia.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplikacia(argc, argv);
    PripravAplikaciu();
    // A server made through the dialogs must not ask a real router of the machine's network.
    PredvoleneMapovanie().PytatSaRoutera = false;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// main() for tests that need a Qt application object (offscreen platform), set up as the program's
// own, so that the tests measure the style and typeface the program really uses.
#include "widgets/Aplikacia.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication aplikacia(argc, argv);
    PripravAplikaciu();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

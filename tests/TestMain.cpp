/*
 * Starts GoogleMock and a Qt application, installs the fonts and runs the tests.
 */
#include <QGuiApplication>

#include <gmock/gmock.h>

#include "engine/ui/Fonts.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
#ifdef KAVREL_TESTS_DRAW
    const bool draws = !GTEST_FLAG_GET(list_tests);
#else
    const bool draws = false;
#endif
    qputenv("QSG_RENDER_LOOP", "basic");
    if (!draws) {
        // Qt picks its platform while the application object is built, so this comes first.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    const QGuiApplication application(argc, argv);
    kavrel::Fonts::Install();
    return RUN_ALL_TESTS();
}

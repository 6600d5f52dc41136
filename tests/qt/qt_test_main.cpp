#include <QApplication>
#include <QStandardPaths>
#include <gmock/gmock.h>

// Widgets need a QApplication; listing the tests, which the build does to register them with
// CTest, does not, and may run where Qt finds no display.
int main(int argc, char* argv[]) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // Settings the tests write go to a test location, never to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}

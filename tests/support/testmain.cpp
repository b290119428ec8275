// Test main shared by every test executable: GoogleTest with a Qt application object.
#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>

#include <gtest/gtest.h>


int main(int argc, char** argv)
{
#ifndef VELUNDA_TEST_GL
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Keep tests away from the user's real documents and settings.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (CTest's discovery) needs no application object.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

// Test main for the tests that need Qt's event loop but no widgets (the serial port, the
// stand-in, the command-line tool).

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

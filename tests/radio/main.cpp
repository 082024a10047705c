// The radio link's dialog tests run real widgets on the offscreen platform; message boxes and
// file dialogs are answered through the platform's test seams.
#include "platform/file_dialog.h"
#include "platform/message_box.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    zelmora::platform::testing::scriptMessages(true);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

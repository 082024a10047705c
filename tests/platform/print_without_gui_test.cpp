// zelmora-cli starts a QCoreApplication: printing there must fail cleanly, not abort the
// process on the first font.
#include "platform/print_job.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zelmora::platform {
namespace {

TEST(PrintWithoutGui, APdfJobFailsToStartAndWritesNothing) {
    QTemporaryDir dir;
    const std::vector<QString> lines{QStringLiteral("line")};
    EXPECT_EQ(printLinesToPdf(dir.filePath(QStringLiteral("out.pdf")), {lines}),
              PrintOutcome::StartFailed);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("out.pdf"))));
}

} // namespace
} // namespace zelmora::platform

#pragma once
// A started program in a temporary directory of its own: its own profile file (ZELMORA_PROFILE),
// message boxes and file dialogs answered through the platform's test seams, real files on disk.

#include "model/radio_document.h"
#include "platform/message_box.h"
#include "shell/app.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace zelmora::shell::test {

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program; by default with a template file in the profile, so that no template
    // warning stands in the way, and with the messages of the start cleared.
    App& start(const QStringList& arguments = {});
    App& startKeepingMessages(const QStringList& arguments = {});
    App& app() { return *app_; }
    const std::unique_ptr<App>& startedApp() const { return app_; }

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString profilePath() const { return path(QStringLiteral("profile.ini")); }
    void writeProfileText(const QByteArray& text);
    QString profileText() const;

    // A radio data file at `name` holding `document`, or a new document when none is given.
    QString writeRadioFile(const QString& name, const RadioDocument* document = nullptr);
    static RadioDocument NewDocumentBytes();
    static QByteArray ReadBytes(const QString& path);

    static std::vector<platform::testing::ShownMessage> Messages();
    static void ClearMessages();
    // Lets queued events run (posted closes and the like).
    static void ProcessEvents();

private:
    QTemporaryDir dir_;
    QString previousCurrentDir_;
    std::unique_ptr<App> app_;
};

} // namespace zelmora::shell::test

// The diagnostic commands of a /debug run from the menu: each takes the panel over first, the
// reference copy lasts until the next, and the output lands in the "Debug" window.
#include "diag/debug_window.h"
#include "model/diagnostic_listing.h"
#include "model/image_map.h"
#include "shell/commands.h"
#include "shell/main_panel.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"

#include <QPointer>
#include <cstdio>

namespace zelmora::shell {
namespace {

class DiagnosticsTest : public test::ShellTest {
protected:
    void toggleKeypadBeep() {
        MainPanel& panel = *app().windows.panel();
        panel.check(panel_id::kKeypadBeep, !panel.isChecked(panel_id::kKeypadBeep));
    }
    QStringList debugLines() {
        platform::ListWindow* window = app().windows.debugWindow().window();
        return window ? window->lines() : QStringList();
    }
    static QStringList Lines(const std::vector<std::string>& lines) {
        QStringList result;
        for (const std::string& line : lines)
            result << QString::fromStdString(line);
        return result;
    }
};

TEST_F(DiagnosticsTest, EachCommandTakesThePanelOverBeforeItLooks) {
    start({QStringLiteral("/debug")});
    Documents& documents = app().documents;
    const std::uint8_t beepBefore = documents.currentDocument.image()[img::kSettings750];

    // Compared before any copy: every non-zero byte against the all-zero reference, of which
    // the window keeps the newest lines.
    DispatchCommand(app(), command::kReferenceCompare);
    const QStringList againstZero =
        Lines(ReferenceCompareLines(documents.currentDocument, RadioDocument()));
    ASSERT_GT(againstZero.size(), diag::kDebugLines);
    EXPECT_EQ(debugLines(), againstZero.mid(againstZero.size() - diag::kDebugLines));

    toggleKeypadBeep();
    DispatchCommand(app(), command::kListDocument);
    const std::uint8_t beepAfter = documents.currentDocument.image()[img::kSettings750];
    EXPECT_EQ(beepAfter, beepBefore ^ 0x01);
    EXPECT_TRUE(documents.state.Modified);
    EXPECT_EQ(debugLines().mid(debugLines().size() - 253),
              Lines(ListDocumentLines(documents.currentDocument)));

    toggleKeypadBeep();
    DispatchCommand(app(), command::kReferenceCopy);
    EXPECT_EQ(documents.referenceBuffer, documents.currentDocument);
    EXPECT_EQ(documents.referenceBuffer.image()[img::kSettings750], beepBefore);
    // The copy prints nothing; compared at once, only the heading comes.
    const QStringList before = debugLines();
    DispatchCommand(app(), command::kReferenceCopy);
    EXPECT_EQ(debugLines(), before);
    DispatchCommand(app(), command::kReferenceCompare);
    EXPECT_EQ(debugLines(), before.mid(1) + QStringList{"Compare current (C) to reference (R):"});

    toggleKeypadBeep();
    DispatchCommand(app(), command::kReferenceCompare);
    char difference[32];
    std::snprintf(difference, sizeof difference, "2EE: C=%02X R=%02X", beepAfter, beepBefore);
    EXPECT_EQ(debugLines().mid(debugLines().size() - 2),
              (QStringList{"Compare current (C) to reference (R):", difference}));

    // The end of the program takes the window with it.
    QPointer<platform::ListWindow> window = app().windows.debugWindow().window();
    EndApplication(app());
    ProcessEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

} // namespace
} // namespace zelmora::shell

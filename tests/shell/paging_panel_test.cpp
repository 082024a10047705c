// The paging options and the main panel share bytes 750, 751 and 752: the menu command copies
// the panel first, the dialog's OK keeps the panel's bits, and the panel afterwards keeps the
// dialog's.

#include "model/image_map.h"
#include "model/paging_options.h"
#include "paging/paging_options_form.h"
#include "platform/form_window.h"
#include "shell/commands.h"
#include "shell/main_panel.h"
#include "shell/main_window.h"
#include "tests/shell/shell_fixture.h"

namespace zelmora::shell::test {
namespace {

namespace seam = platform::testing;
using namespace paging::paging_options_id;

class PagingPanelTest : public ShellTest {
protected:
    MainPanel& panel() { return *app().windows.panel(); }
    CloneImage image() { return app().documents.currentDocument.image(); }
};

TEST_F(PagingPanelTest, EachKeepsTheOthersBits) {
    start();
    RadioDocument document = NewDocumentBytes();
    auto bytes = document.image();
    bytes[img::kSettings750] = 0x1F;                // every panel toggle on, DTMF delay 250 ms
    bytes[img::kSettings751] = (4 << 2) | (2 << 6); // sub-display Alpha, duplex Split, ARTS off
    bytes[img::kSettings752] = 0x00;
    bytes[img::kSettings753] = 0x00;
    bytes[img::kSettings754] = 0x00;
    app().documents.currentDocument = document;
    DocumentToPanel(app().documents, app().windows);
    app().documents.state.Modified = false;
    // Changed in the panel, not yet in the document.
    ASSERT_TRUE(panel().userClick(panel_id::kCrossBand));

    seam::setFormShownHook([](forms::Form& form) {
        form.userChoose(kDtmfTxDelay, 3);
        form.userChoose(kArts, 1);
        form.userClick(kInvertDcsEncode);
        form.userClick(forms::kIdOk);
    });
    DispatchCommand(app(), command::kPagingOptions);
    seam::setFormShownHook({});

    EXPECT_TRUE(app().documents.state.Modified);
    EXPECT_EQ(image()[img::kSettings750], 0xDF);
    EXPECT_EQ(image()[img::kSettings751], (4 << 2) | (2 << 6) | 1);
    EXPECT_EQ(image()[img::kSettings752], 0x01);
    EXPECT_EQ(image()[img::kSettings753], 0x01); // the panel's cross band, copied first

    // The panel copied again changes nothing, and shown again it holds its own settings.
    const RadioDocument afterDialog = app().documents.currentDocument;
    EXPECT_FALSE(PanelToDocument(app().documents, app().windows));
    DocumentToPanel(app().documents, app().windows);
    EXPECT_FALSE(PanelToDocument(app().documents, app().windows));
    EXPECT_EQ(app().documents.currentDocument, afterDialog);
    EXPECT_EQ(panel().selection(panel_id::kSubDisplay), 4);
    EXPECT_EQ(panel().selection(panel_id::kDuplex), 2);
    EXPECT_TRUE(panel().isChecked(panel_id::kSpectrumScope));
    EXPECT_TRUE(panel().isChecked(panel_id::kCrossBand));

    // And the dialog, opened again, shows its change.
    seam::setFormShownHook([](forms::Form& form) {
        EXPECT_EQ(form.selection(kDtmfTxDelay), 3);
        EXPECT_EQ(form.selection(kArts), 1);
        EXPECT_TRUE(form.isChecked(kInvertDcsEncode));
        form.userClick(forms::kIdCancel);
    });
    DispatchCommand(app(), command::kPagingOptions);
    seam::setFormShownHook({});
}

} // namespace
} // namespace zelmora::shell::test

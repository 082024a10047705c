/*
 * Joins the channel list's form to its drawing and runs both as one modal window. The form and the
 * painter work on the same work document, so a line is greyed by the state the buttons have just
 * changed. The Edit button comes back here through a callback that opens the edit dialog on that
 * buffer. Lines and titles take their tab stops from one calculation, which keeps the columns
 * under their headings.
 */
#include "channels/memory_list_dialog.h"

#include "channels/edit_memory_dialog.h"
#include "channels/memory_list_form.h"
#include "channels/memory_list_painter.h"
#include "model/channel_numbering.h"
#include "platform/control_binding.h"
#include "platform/dialog_units.h"
#include "platform/form_window.h"

#include <QPainter>

namespace zelmora::channels {
namespace {

using namespace list_id;

int TabUnit(const forms::Form& form) {
    const QFont font = platform::dialogFont(form.dialogTemplate());
    return ChannelListTabUnit(font, platform::DialogUnits(font).baseX());
}

class ChannelListPainter final : public platform::FormPainter {
public:
    ChannelListPainter(const forms::Form& form, const RadioDocument& work)
        : form_(form), work_(work), tabUnit_(TabUnit(form)) {}

    void drawListItem(int id, int index, QPainter& painter, const QRect& rect, bool selected,
                      bool /*hasFocus: the window frames the focused line itself*/) override {
        if (id != kList) {
            return;
        }
        ChannelLineState state;
        state.selected = selected;
        state.masked = !IsChannelInUse(work_, index + 1);
        DrawChannelLine(painter, rect, form_.itemText(kList, index), state, tabUnit_,
                        platform::PaletteOf(platform::controlWidget(form_, kList)));
    }

private:
    const forms::Form& form_;
    const RadioDocument& work_;
    int tabUnit_;
};

// The list's form in its window: the line height from the dialog font, the titles drawn at the
// stops in place of the label's own painting, and the lines named for screen readers.
class MemoryListWindowForm final : public MemoryListForm {
public:
    using MemoryListForm::MemoryListForm;

    bool onInit() override {
        platform::NameListLinesWithoutTabs(*this, kList);
        platform::PaintLabelOverList(
            *this, kHeader, kList,
            [tabUnit = TabUnit(*this)](QPainter& painter, const QRect& rect, const QString& text,
                                       const QPalette& palette) {
                DrawChannelListHeader(painter, rect, text, tabUnit, palette);
            });
        setItemHeight(kList, ChannelLineHeight(platform::dialogFont(dialogTemplate())));
        return MemoryListForm::onInit();
    }
};

} // namespace

int DoMemoryList(QWidget* owner, MemoryListContext context) {
    // The edit callback needs the form's window, yet must be passed to the form's constructor. It
    // captures this pointer by reference, and the pointer is set before runModal lets the user
    // press Edit.
    MemoryListWindowForm* self = nullptr;
    MemoryListWindowForm form(context.current, context.work, context.setModified, [&](int channel) {
        return RunEditMemory(platform::windowOf(*self), context.work, channel, context.bandMemory,
                             context.editOptions);
    });
    self = &form;
    ChannelListPainter painter(form, context.work);
    const int result = platform::runModal(form, owner, &painter);
    // Filled after Cancel as well, when the edit it names was dropped, so the caller has to look
    // at the result too.
    if (context.onlyChannelEdited)
        *context.onlyChannelEdited = form.onlyChannelEdited();
    return result;
}

} // namespace zelmora::channels

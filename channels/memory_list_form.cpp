/*
 * Edits the channel list on a work buffer and copies it back in one step. Opening overwrites the
 * buffer with the current document; the editing buttons then change the buffer first and redraw
 * the list from it. edited_ and rearranged_ serve to name a single edit afterwards, while
 * comparing the two documents decides whether there is anything to save or to ask about.
 */
#include "channels/memory_list_form.h"

#include "model/bank_table.h"
#include "model/channel_list_line.h"
#include "model/channel_numbering.h"
#include "model/channel_operations.h"

#include <algorithm>
#include <string>

namespace zelmora::channels {

using forms::Notification;
using namespace list_id;

// Also serves the fill, where line channel - 1 does not exist yet: the delete finds nothing to
// remove and the insert appends. That needs the lines to be added in ascending order.
void UpdateChannelLine(forms::Form& form, const RadioDocument& work, int channel) {
    form.deleteItem(kList, channel - 1);
    form.insertItem(kList, channel - 1, QString::fromStdString(FormatListLine(work, channel)));
}

void FillChannelList(forms::Form& form, const RadioDocument& work, int selectChannel) {
    form.setRedraw(kList, false);
    form.resetContent(kList);
    for (int n = 1; n <= kChannelListLines; ++n) {
        UpdateChannelLine(form, work, n);
    }
    if (selectChannel != 0) {
        form.select(kList, selectChannel - 1);
    }
    form.setRedraw(kList, true);
}

MemoryListForm::MemoryListForm(RadioDocument& current, RadioDocument& work,
                               std::function<void()> setModified, EditChannel editChannel)
    : Form(MemoryListTemplate()), current_(current), work_(work),
      setModified_(std::move(setModified)), editChannel_(std::move(editChannel)) {}

bool MemoryListForm::onInit() {
    centerOverOwner();
    work_ = current_;
    FillChannelList(*this, work_, 0);
    return true;
}

bool MemoryListForm::onCommand(int id, Notification notification) {
    if (id == kList) {
        // Only a double click means anything; selecting a line just selects it.
        if (notification == Notification::DoubleClicked) {
            edit();
        }
        return true;
    }
    if (notification != Notification::Clicked) {
        return false;
    }
    switch (id) {
    case kEdit:
        edit();
        return true;
    case kMoveUp:
        moveUp();
        return true;
    case kMoveDown:
        moveDown();
        return true;
    case kClear:
        clear();
        return true;
    case kInsertBlank:
        insertBlank();
        return true;
    case kDelete:
        deleteMemory();
        return true;
    case kOk:
        ok();
        return true;
    case kCancel:
        cancel();
        return true;
    case kHelp:
        showHelp(kChannelListHelpContext);
        return true;
    default:
        return false;
    }
}

void MemoryListForm::edit() {
    const int i = selection(kList);
    if (i < 0 || i >= kChannelListLines) {
        beep();
        return;
    }
    // A result of 0 or less leaves the line and edited_ alone. Editing channel 5 twice still
    // counts as one channel; editing 5 and then 6 makes onlyChannelEdited() return 0.
    if (editChannel_ && editChannel_(i + 1) > 0) {
        edited_.insert(i + 1);
        UpdateChannelLine(*this, work_, i + 1);
        select(kList, i);
    }
}

// The selection travels with the moved channel.
void MemoryListForm::moveUp() {
    const int i = selection(kList);
    if (i <= 0) {
        beep();
        return;
    }
    rearranged_ = true;
    setRedraw(kList, false);
    SwapChannels(work_, i, i + 1);
    UpdateChannelLine(*this, work_, i);
    UpdateChannelLine(*this, work_, i + 1);
    select(kList, i - 1);
    setRedraw(kList, true);
}

void MemoryListForm::moveDown() {
    const int i = selection(kList);
    if (i < 0 || i >= kChannelListLines - 1) {
        beep();
        return;
    }
    rearranged_ = true;
    setRedraw(kList, false);
    SwapChannels(work_, i + 1, i + 2);
    UpdateChannelLine(*this, work_, i + 1);
    UpdateChannelLine(*this, work_, i + 2);
    select(kList, i + 1);
    setRedraw(kList, true);
}

// Memory 1 and the scan limits are never cleared; those lines are only drawn again.
void MemoryListForm::clear() {
    const int i = selection(kList);
    if (i < 0 || i >= kChannelListLines - 1) {
        beep();
        return;
    }
    rearranged_ = true;
    ClearChannel(work_, i + 1);
    UpdateChannelLine(*this, work_, i + 1);
    // Replacing the line drops its selection; the user stays on the line just cleared.
    select(kList, i);
}

// Memories p to 69 move one place down; memory 70 falls off the end.
void MemoryListForm::insertBlank() {
    // The refill empties the list and with it the scroll position, so that is kept here and put
    // back afterwards.
    const int top = topIndex(kList);
    const int p = selection(kList) + 1;
    if (p < 1 || p > kLastMemory) {
        beep();
        return;
    }
    // Asked before the first copy, so that any answer but Yes leaves the buffer untouched.
    if (IsChannelInUse(work_, kLastMemory)) {
        Message question;
        question.text = "Memory channel " + ChannelLabel(work_, kLastMemory) +
                        " is active and will be deleted\nProceed?";
        question.caption = std::string(kZelmoraCaption);
        question.icon = MessageIcon::Question;
        question.buttons = MessageButtons::YesNo;
        if (tell(question) != MessageAnswer::Yes) {
            return;
        }
    }
    rearranged_ = true;
    // Runs from the end down so that each channel is copied before it is overwritten. With p = 68,
    // 69 goes to 70, then 68 to 69; going upwards would put memory 68 in both. With p = 70 nothing
    // is copied.
    for (int d = kLastMemory; d > p; --d) {
        CopyChannel(work_, d, d - 1);
    }
    ClearChannel(work_, p);
    FillChannelList(*this, work_, p);
    setTopIndex(kList, top);
}

// Memories p+1 to 70 move one place up; memory 70 is left empty.
void MemoryListForm::deleteMemory() {
    const int top = topIndex(kList);
    const int p = selection(kList) + 1;
    if (p < 1 || p > kLastMemory) {
        beep();
        return;
    }
    rearranged_ = true;
    // Runs upwards for the same reason: with p = 68, 69 goes to 68, then 70 to 69. Memory 70 still
    // holds its old data after that, so it is cleared last.
    for (int d = p; d < kLastMemory; ++d) {
        CopyChannel(work_, d, d + 1);
    }
    ClearChannel(work_, kLastMemory);
    FillChannelList(*this, work_, p);
    setTopIndex(kList, top);
}

void MemoryListForm::ok() {
    // Moving or deleting lines can bring an unused channel to the first place, so this is checked
    // on leaving. The refusal keeps the dialog open with that line selected.
    if (!IsChannelInUse(work_, kFirstMemory)) {
        Message refusal;
        refusal.text = "Memory channel 1-1 must always be active";
        refusal.caption = std::string(kZelmoraCaption);
        refusal.icon = MessageIcon::Stop;
        refusal.focusId = kList;
        tell(refusal);
        select(kList, 0);
        return;
    }
    if (workChanged()) {
        // Run on the work buffer before the copy, so that current_ receives the checked bytes in
        // one assignment.
        CheckBankCursors(work_);
        current_ = work_;
        if (setModified_) {
            setModified_();
        }
    }
    endDialog(0);
}

void MemoryListForm::cancel() {
    if (workChanged()) {
        Message question;
        question.text = "Cancel all changes to memory channels?";
        question.caption = std::string(kZelmoraCaption);
        question.icon = MessageIcon::Question;
        question.buttons = MessageButtons::YesNo;
        if (tell(question) != MessageAnswer::Yes) {
            return;
        }
    }
    endDialog(-1);
}

bool MemoryListForm::onClose() {
    cancel();
    return true;
}

// Compares contents, not actions: an edit undone by hand counts as no change. The length is taken
// from work_, so current_ must hold at least as many bytes.
bool MemoryListForm::workChanged() const {
    return !std::equal(work_.bytes().begin(), work_.bytes().end(), current_.bytes().begin());
}

} // namespace zelmora::channels

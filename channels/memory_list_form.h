#pragma once
// The memory channel list: all 80 editable channels (memories 1 to 70, then the scan limits
// PS-1L to PS-5H), one line each, with the buttons that edit, move, clear, insert and delete
// them. It works on the work buffer, copied from the current document when it opens, and hands
// the copy back only on OK; Cancel (or closing the window) drops every change, after asking.

#include "forms/form.h"
#include "model/radio_document.h"

#include <functional>
#include <set>

namespace zelmora::channels {

namespace list_id {
inline constexpr int kList = 101;
inline constexpr int kDelete = 102;
inline constexpr int kMoveUp = 103;
inline constexpr int kMoveDown = 104;
inline constexpr int kInsertBlank = 105;
inline constexpr int kOk = 106;
inline constexpr int kClear = 107;
inline constexpr int kEdit = forms::kIdOk; // the default button
inline constexpr int kCancel = forms::kIdCancel;
inline constexpr int kHelp = forms::kIdHelp;
inline constexpr int kHeader = 108; // the column titles above the list
} // namespace list_id

inline constexpr int kChannelListHelpContext = 106;
inline constexpr int kChannelListLines = 80;

forms::DialogTemplate MemoryListTemplate();

// The tab stops of a line, in dialog units from the list's left edge. The label is drawn before
// the first; the five other fields start at the others.
inline constexpr int kChannelListTabStops[6] = {20, 59, 71, 85, 96, 105};

// Replaces list line n-1 by the line of channel n.
void UpdateChannelLine(forms::Form& form, const RadioDocument& work, int channel);
// Fills the list with channels 1 to 80 (drawing held off meanwhile) and selects line s-1 when
// s is not 0.
void FillChannelList(forms::Form& form, const RadioDocument& work, int selectChannel);

class MemoryListForm : public forms::Form {
public:
    // Opens the edit dialog on the work buffer for a channel 1 to 80; above 0 when it changed
    // something.
    using EditChannel = std::function<int(int channel)>;

    MemoryListForm(RadioDocument& current, RadioDocument& work, std::function<void()> setModified,
                   EditChannel editChannel);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;
    // The window's close asks as Cancel does: a click on the title bar drops no change unasked.
    bool onClose() override;

    const RadioDocument& work() const { return work_; }
    // The one channel the edit dialog changed when nothing else was done in the list (so the
    // change can be named after it); 0 otherwise.
    int onlyChannelEdited() const {
        return !rearranged_ && edited_.size() == 1 ? *edited_.begin() : 0;
    }

private:
    void edit();
    void moveUp();
    void moveDown();
    void clear();
    void insertBlank();
    void deleteMemory();
    void ok();
    void cancel();
    bool workChanged() const;

    RadioDocument& current_;
    RadioDocument& work_;
    std::function<void()> setModified_;
    EditChannel editChannel_;
    std::set<int> edited_;    // channels the edit dialog changed
    bool rearranged_ = false; // a line was moved, cleared, inserted or deleted
};

} // namespace zelmora::channels

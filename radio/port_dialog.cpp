/*
 * Runs a modal box in which the user picks or types a port and switches the trace. choose() starts
 * it, onInit() fills the controls from the entries, and onCommand() turns them into the chosen
 * port when "OK" is clicked. The result travels through chosen_, while the number given to
 * endDialog() tells choose() whether there is one.
 */
#include "radio/port_dialog.h"

#include "platform/control_binding.h"
#include "platform/message_box.h"

namespace zelmora::radio {

using platform::ControlKind;

platform::DialogTemplate PortDialogTemplate() {
    platform::DialogTemplate t;
    t.name = QStringLiteral("DlgProcSetupPort");
    t.caption = QStringLiteral("Setup Port");
    t.width = 157;
    t.height = 98;
    t.controls = {
        {-1, ControlKind::Static, QStringLiteral("Serial Port"), 6, 24, 44, 8,
         platform::kAlignRight, 0},
        {kIdPortList, ControlKind::DropDownCombo, QString(), 54, 22, 96, 70, platform::kNoStyle, 0},
        {kIdSerialTrace, ControlKind::CheckBox, QStringLiteral("Serial trace"), 54, 44, 96, 10,
         platform::kNoStyle, 0},
        {platform::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 22, 72, 50, 14,
         platform::kDefaultButton, 0},
        {platform::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 85, 72, 50, 14,
         platform::kNoStyle, 0},
    };
    return t;
}

PortDialog::PortDialog(platform::PortSelection current)
    : PortDialog(current, BuildPortList(PresentSerialPorts(), current)) {}

PortDialog::PortDialog(platform::PortSelection current, std::vector<PortListEntry> entries)
    : Dialog(PortDialogTemplate()), current_(std::move(current)), entries_(std::move(entries)) {}

std::optional<platform::PortSelection> PortDialog::choose(QWidget* owner) {
    chosen_.reset();
    // Negative stands for no choice: "Cancel" ends the dialog with -1, "OK" with zero or more.
    if (exec(owner) < 0) {
        return std::nullopt;
    }
    return chosen_;
}

bool PortDialog::onInit() {
    for (const PortListEntry& entry : entries_) {
        addItem(kIdPortList, entry.text);
    }
    const int index = FindPortEntry(entries_, current_);
    // A current port that is not among the entries falls back to row 0, which is "None" in a list
    // from BuildPortList().
    select(kIdPortList, index < 0 ? 0 : index);
    check(kIdSerialTrace, serialTrace_);
    // A typed device is a choice for this time; device names with their descriptions are wider
    // than the field, and the dropped-down list shows them whole.
    platform::KeepTypedTextOutOfList(*this, kIdPortList);
    return true;
}

// The text in the field decides, since the list's index may still point to a row after something
// else was typed. The index counts only while its row's text equals the field's, which also keeps
// two rows with the same text apart. Otherwise the trimmed text is looked up among the rows, and
// failing that it is read as a device name.
std::optional<platform::PortSelection> PortDialog::chosenFromControls() const {
    const QString shown = text(kIdPortList);
    const int index = selection(kIdPortList);
    if (index >= 0 && index < static_cast<int>(entries_.size()) &&
        entries_[static_cast<std::size_t>(index)].text == shown) {
        return entries_[static_cast<std::size_t>(index)].selection;
    }
    const QString typed = shown.trimmed();
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    for (const PortListEntry& entry : entries_) {
        if (entry.text == typed) {
            return entry.selection;
        }
    }
    return platform::PortSelectionFromName(typed);
}

bool PortDialog::onCommand(int id, platform::Notification notification) {
    if (notification != platform::Notification::Clicked) {
        return false;
    }
    if (id == platform::kIdOk) {
        chosen_ = chosenFromControls();
        if (!chosen_) {
            // No caption of its own: the platform shows "Error".
            platform::showMessage(widget(), QStringLiteral("Invalid Port"), QString(),
                                  platform::MessageIcon::None);
            // The click is handled but endDialog() is not called, so the dialog stays open for
            // another try.
            return true;
        }
        // Taken over only once a port is accepted; after "Cancel" the earlier state remains.
        serialTrace_ = isChecked(kIdSerialTrace);
        const int index = FindPortEntry(entries_, *chosen_);
        // A typed port outside the list gives the entry count, for example 12 with rows 0 to 11,
        // which stays clear of the -1 for "Cancel".
        endDialog(index >= 0 ? index : static_cast<int>(entries_.size()));
        return true;
    }
    if (id == platform::kIdCancel) {
        endDialog(-1);
        return true;
    }
    return false;
}

} // namespace zelmora::radio

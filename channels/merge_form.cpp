/*
 * Runs the dialog that merges memories from another source into the current document. The key
 * field and the two filter boxes write to settings_ as they change, and the number of selected
 * memories is counted again from it. OK checks the start channel, the selection and the room in
 * that order before anything is written. The merge then goes straight into the document, with no
 * work buffer to drop.
 */
#include "channels/merge_form.h"

#include "model/bank_allocation.h"
#include "model/bank_table.h"
#include "model/cp1252.h"

#include <string>
#include <vector>

namespace zelmora::channels {
namespace {

using forms::ControlKind;
using namespace merge_id;

QString FromCp1252(const std::string& bytes) {
    return QString::fromStdString(Cp1252ToUtf8(bytes));
}

std::string ToCp1252(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

} // namespace

// Controls with the id -1 are frames and fixed captions that the form does not address; the empty
// Static fields are filled by onInit.
forms::DialogTemplate MergeTemplate() {
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgMergeMem");
    t.caption = QStringLiteral("Merge Memories");
    t.width = 220;
    t.height = 170;
    t.controls = {
        {-1, ControlKind::GroupBox, QStringLiteral(" Merge From "), 6, 4, 208, 92},
        {kRadioType, ControlKind::Static, {}, 12, 16, 196, 8, forms::kAlignCenter},
        {-1, ControlKind::Static, QStringLiteral("Available memories:"), 12, 30, 90, 8},
        {kAvailable, ControlKind::Static, {}, 104, 30, 30, 8},
        {-1, ControlKind::Static, QStringLiteral("Selected:"), 140, 30, 40, 8},
        {kSelected, ControlKind::Static, {}, 182, 30, 26, 8},
        {-1, ControlKind::Static, QStringLiteral("Comment key"), 12, 46, 60, 8},
        {kCommentKey,
         ControlKind::Edit,
         {},
         74,
         44,
         134,
         12,
         forms::kNoStyle,
         static_cast<int>(kCommentKeyLimit)},
        {kUseKey, ControlKind::CheckBox, QStringLiteral("Use Key"), 12, 62, 90, 10},
        {kHamOnly, ControlKind::CheckBox, QStringLiteral("Only ham frequencies"), 12, 78, 120, 10},
        {-1, ControlKind::GroupBox, QStringLiteral(" Merge To "), 6, 100, 208, 44},
        {-1, ControlKind::Static, QStringLiteral("Starting memory channel"), 12, 114, 110, 8},
        {kStartChannel, ControlKind::Edit, {}, 126, 112, 30, 12},
        {kOverwrite, ControlKind::CheckBox, QStringLiteral("Overwrite existing memories"), 12, 128,
         150, 10},
        {forms::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 20, 150, 50, 14,
         forms::kDefaultButton},
        {forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 85, 150, 50, 14},
        {forms::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 150, 150, 50, 14},
    };
    return t;
}

MergeForm::MergeForm(RadioDocument& current, bool& modified, const MergeSource& source,
                     MergeSettings& settings)
    : Form(MergeTemplate()), current_(current), modified_(modified), source_(source),
      settings_(settings) {}

bool MergeForm::onInit() {
    centerOverOwner();
    limitText(kCommentKey, static_cast<int>(kCommentKeyLimit));
    setText(kRadioType, QStringLiteral("Radio Type: %1").arg(FromCp1252(source_.radioTypeName())));
    setText(kAvailable, QString::number(CountAvailable(source_)));
    // The count comes from settings_, not from the boxes, so it can be shown before they are
    // ticked.
    showSelected();
    // Filled before the key field: its change notification stores what it shows.
    check(kUseKey, settings_.useKey);
    check(kHamOnly, settings_.hamOnly);
    check(kOverwrite, settings_.overwrite);
    setText(kCommentKey, FromCp1252(settings_.commentKey));
    setText(kStartChannel, QString::number(DefaultStartChannel(current_)));
    return true;
}

void MergeForm::showSelected() {
    setText(kSelected, QString::number(CountSelected(source_, settings_)));
}

bool MergeForm::onCommand(int id, forms::Notification notification) {
    // The standard buttons come first; a command answered here does not reach the tests below.
    if (forms::AnswerStandardButtons(*this, id, notification, kHelpContext,
                                     [this] { pressOk(); })) {
        return true;
    }
    using forms::Notification;
    if (id == kCommentKey && notification == Notification::EditChanged) {
        // Cut after the conversion, when each character is one byte, so the cut cannot split one:
        // é takes two bytes in UTF-8 but one here.
        settings_.commentKey = ToCp1252(text(kCommentKey)).substr(0, kCommentKeyLimit);
        // Without Use Key the text is only stored; ticking the box later counts with it.
        if (settings_.useKey) {
            showSelected();
        }
        return true;
    }
    if (notification != Notification::Clicked) {
        return false;
    }
    switch (id) {
    case kUseKey:
        settings_.useKey = isChecked(kUseKey);
        showSelected();
        return true;
    case kHamOnly:
        settings_.hamOnly = isChecked(kHamOnly);
        showSelected();
        return true;
    default:
        return false;
    }
}

void MergeForm::pressOk() {
    const int start = ReadBankField(text(kStartChannel).toStdString());
    // The message names the start field as the control to return to, and the dialog stays open.
    if (start < 1 || start > 69) {
        tell({"Illegal Start Channel", std::string(kZelmoraCaption), MessageIcon::Stop,
              MessageButtons::Ok, kStartChannel});
        return;
    }
    const int selected = CountSelected(source_, settings_);
    // Unlike the other two refusals, this one closes the dialog, with the result -1.
    if (selected == 0) {
        tell({"No memories selected for merge", std::string(kZelmoraCaption),
              MessageIcon::Information, MessageButtons::Ok, -1});
        endDialog(-1);
        return;
    }
    // The overwrite tick has no handler in onCommand, so it is read here, before MergeRoom and
    // MergeMemories, which both depend on it. It stays stored even if the room check then refuses.
    settings_.overwrite = isChecked(kOverwrite);
    // An exact fit passes: with room for 5, 5 selected memories go in and 6 are refused.
    if (selected > MergeRoom(current_, start, settings_.overwrite)) {
        tell({"Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.",
              std::string(kZelmoraCaption), MessageIcon::Stop, MessageButtons::Ok, -1});
        return;
    }
    // From here on the document is changed. The cursor check follows the merge so that it works on
    // the merged memories, and modified_ is raised only once both are done.
    merged_ = MergeMemories(current_, source_, settings_, start);
    CheckBankCursors(current_);
    modified_ = true;
    // The merge is already done, so the notes inform and offer no way back. Two notes make a
    // message of three lines; with none the dialog closes without a message.
    const std::vector<std::string> notes = MergeNotes(current_, merged_);
    if (!notes.empty()) {
        std::string text = "Merged, with these changes:";
        for (const std::string& note : notes) {
            text += "\n" + note;
        }
        tell(
            {text, std::string(kZelmoraCaption), MessageIcon::Information, MessageButtons::Ok, -1});
    }
    endDialog(0);
}

} // namespace zelmora::channels

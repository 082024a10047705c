/*
 * Lets the user set the template and then sends the image to the radio. The writer is built and
 * started when the dialog opens but stays idle until OK; startSending() then stores the check box,
 * puts the template bytes into the image, locks the controls and calls send(). If the writer goes
 * back to idle, returnedToIdle() unlocks them and OK can be pressed again. For such repeats a copy
 * of the image as first given is kept, and each attempt starts from its template bytes.
 */
#include "radio/write_dialog.h"

#include "link/clone_messages.h"
#include "link/clone_writer.h"
#include "link/write_template.h"
#include "model/message_sink.h"
#include "platform/fs_path.h"
#include "platform/help.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "radio/template_file.h"

#include <algorithm>

namespace zelmora::radio {

using platform::ControlKind;

platform::DialogTemplate WriteDialogTemplate() {
    platform::DialogTemplate t;
    t.name = QStringLiteral("DlgWriteFT3000");
    t.caption = QStringLiteral("Write FT-3000");
    t.width = 194;
    t.height = 155;
    t.controls = {
        {-1, ControlKind::Static, QStringLiteral("Start the FT-3000 \"<Waiting Data>\" mode:"), 5,
         11, 144, 8, platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("1. Turn on FT-3000 while pressing the F1 key."),
         8, 23, 167, 8, platform::kNoStyle, 0},
        {-1, ControlKind::Static,
         QStringLiteral("2. Verify the FT-3000 display shows \"CLONE STANBY\"."), 8, 33, 182, 8,
         platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("3. Press the FT-3000 F2 key."), 8, 43, 167, 8,
         platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("4. Set template fields to match radio."), 8, 53,
         167, 8, platform::kNoStyle, 0},
        {-1, ControlKind::Static, QStringLiteral("5. Click the OK button."), 8, 63, 167, 8,
         platform::kNoStyle, 0},
        {kIdUseTemplate, ControlKind::CheckBox, QStringLiteral("Use template file"), 25, 76, 71, 12,
         platform::kNoStyle, 0},
        {kIdBrowseTemplate, ControlKind::PushButton, QStringLiteral("Browse Template"), 114, 75, 64,
         14, platform::kNoStyle, 0},
        // Wide enough for a read backup's name ("read from the radio on 2026-12-31 14:02").
        {-1, ControlKind::Static, QStringLiteral("Template:"), 8, 91, 37, 8, platform::kAlignRight,
         0},
        {kIdTemplateName, ControlKind::Static, QStringLiteral("None"), 49, 91, 140, 8,
         platform::kNoStyle, 0},
        {kIdProgress, ControlKind::OwnerDrawButton, QString(), 32, 105, 129, 15,
         platform::kDisabled, 0},
        {platform::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 12, 130, 50, 14,
         platform::kDefaultButton, 0},
        {platform::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 72, 130, 50, 14,
         platform::kNoStyle, 0},
        {platform::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 132, 130, 50, 14,
         platform::kNoStyle, 0},
    };
    return t;
}

WriteDialog::WriteDialog(CloneImage image, platform::SerialLink& serialLink,
                         TemplateSettings settings)
    : TransferDialog(WriteDialogTemplate(), serialLink, platform::help_context::kWrite,
                     QStringLiteral("write")),
      image_(image), settings_(settings) {
    // image_ refers to the caller's buffer, which the template step changes in place; this copy
    // keeps the document's own bytes for applyTemplateFile().
    std::copy(image.begin(), image.end(), documentImage_.begin());
}

bool WriteDialog::onInit() {
    initTransferDialog();
    ShowTemplateName();
    // Taken as the stored value, so that OK with the box unchanged writes nothing to the profile.
    storedUseTemplate_ = settings_.UseTemplate;
    check(kIdUseTemplate, settings_.UseTemplate);
    auto writer = std::make_unique<link::CloneWriter>(clonePort(), *this, image_);
    // Noted before the move: the base class owns the writer from then on, and this plain pointer
    // reaches what the base pointer does not offer here, such as send().
    writer_ = writer.get();
    // The result is not needed: after a failed start the dialog is already ending, and
    // startSending() does nothing with a writer that is not running.
    startTransfer(std::move(writer));
    return true;
}

bool WriteDialog::onCommand(int id, platform::Notification notification) {
    if (notification == platform::Notification::Clicked) {
        if (id == platform::kIdOk) {
            startSending();
            return true;
        }
        if (id == kIdBrowseTemplate) {
            browseTemplate();
            return true;
        }
    }
    return TransferDialog::onCommand(id, notification);
}

void WriteDialog::startSending() {
    // OK acts only while a running writer waits in Idle; a press during the sending or after the
    // end is ignored.
    if (writer_ == nullptr || writer_->state() != link::CloneWriter::State::Idle ||
        !writer_->isRunning()) {
        return;
    }
    settings_.UseTemplate = isChecked(kIdUseTemplate);
    // Compared with what was last stored, so that switching it back is stored too.
    if (settings_.UseTemplate != storedUseTemplate_) {
        settings_.profile.write(QStringLiteral("UseTemplate"),
                                settings_.UseTemplate ? QStringLiteral("1") : QStringLiteral("0"));
        storedUseTemplate_ = settings_.UseTemplate;
    }
    // A refused template sends nothing and leaves the controls enabled, so the user can choose
    // another file or clear the box and press OK again.
    if (!applyTemplateFile()) {
        return;
    }
    // Locked before the callback and the send, so that the template settings cannot be changed
    // during the transfer.
    enableSetup(false);
    // Comes after the template step, so the callback finds the final bytes in the image. It runs
    // again for each later OK that gets this far.
    if (beforeSending_)
        beforeSending_();
    writer_->send();
}

// Can run several times in one dialog: after a first OK with a template and a second with the box
// cleared, the document's own bytes go out again. Only Refused gives false; other outcomes let the
// write go on.
bool WriteDialog::applyTemplateFile() {
    // Back to the document's own bytes first: an earlier attempt may have put a template's in.
    link::ApplyTemplate(image_, documentImage_);
    platform::MessageBoxSink sink(widget());
    // Looked for again: a backup may have been made or a file removed since the dialog opened.
    ShowTemplateName();
    // Works on templatePath_, which ShowTemplateName() has just set, so the name shown and the
    // file used belong together.
    return link::UseTemplateFile(sink, settings_.UseTemplate, platform::ToFsPath(templatePath_),
                                 image_) != link::TemplateStep::Refused;
}

void WriteDialog::browseTemplate() {
    if (const auto path = ChooseTemplateFile(widget(), settings_.DataDirectory)) {
        // Stored at once, unlike the check box, which waits for OK. Cancelling the file dialog
        // leaves the setting as it was.
        settings_.TemplateFile = *path;
        settings_.profile.write(QStringLiteral("TemplateFile"), *path);
    }
    ShowTemplateName();
}

// Besides showing the name, this sets templatePath_, the file a write would use. ChooseTemplate()
// is given both the chosen file and the backup folder, so the path need not be
// settings_.TemplateFile.
void WriteDialog::ShowTemplateName() {
    const link::TemplateChoice choice = link::ChooseTemplate(
        platform::ToFsPath(settings_.TemplateFile), platform::ToFsPath(settings_.BackupFolder));
    templatePath_ = platform::FromFsPath(choice.path);
    setText(kIdTemplateName, QString::fromStdString(link::TemplateChoiceText(choice)));
}

void WriteDialog::returnedToIdle() {
    enableSetup(true);
}

// Cancel and Help are left out, so the user can still cancel while the image is being sent.
void WriteDialog::enableSetup(bool on) {
    enable(kIdUseTemplate, on);
    enable(kIdBrowseTemplate, on);
    enable(platform::kIdOk, on);
}

// Gives 0 as long as onInit() has not made the writer.
int WriteDialog::echoMismatches() const {
    return writer_ != nullptr ? writer_->echoMismatches() : 0;
}

} // namespace zelmora::radio

#pragma once
// The write dialog "Write FT-3000": tells the user how to start the radio's receiving mode,
// offers the template file, and on "OK" sends the image block by block (link::CloneWriter).
// Ends with 0 when the whole image and its checksum byte went out and came back, else -1.
//
// With "Use template file" on, "OK" first loads the template file and puts its radio-specific
// bytes into the image being sent (never into the document the user edits). When no template
// file is chosen, or the chosen one is gone, the newest read backup serves and the dialog names
// it ("read from the radio on 2026-12-31 14:02"). The check box is
// stored in the profile as `UseTemplate` ("1"/"0") when "OK" finds it changed; a file chosen
// with "Browse Template" is stored as `TemplateFile` at once.

#include "model/radio_document.h"
#include "radio/transfer_dialog.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace zelmora::link {
class CloneWriter;
}
namespace zelmora::platform {
class Profile;
}

namespace zelmora::radio {

inline constexpr int kIdUseTemplate = 102;
inline constexpr int kIdBrowseTemplate = 103;
inline constexpr int kIdTemplateName = 104;

// The program's template settings, changed in place by the dialog.
struct TemplateSettings {
    bool& UseTemplate;
    QString& TemplateFile;
    const QString& DataDirectory; // where "Browse Template" starts
    platform::Profile& profile;   // receives `UseTemplate` and `TemplateFile`
    // Where the read backups are: the newest serves when no template file is chosen or the
    // chosen one is gone. Empty: none is looked for.
    QString BackupFolder = {};
};

platform::DialogTemplate WriteDialogTemplate();

class WriteDialog final : public TransferDialog {
public:
    // `image` is the outgoing image: the template bytes are put into it.
    WriteDialog(CloneImage image, platform::SerialLink& serialLink, TemplateSettings settings);

    bool onInit() override;
    bool onCommand(int id, platform::Notification notification) override;

    // link::CloneHost
    void returnedToIdle() override;

    // Finds the template that "OK" would use and shows its name in control 104.
    void ShowTemplateName();
    // Echoed bytes of the last attempt that differed from the bytes sent.
    int echoMismatches() const;
    // Called once the image holds the bytes that will go out, just before the first byte does.
    void setBeforeSending(std::function<void()> callback) { beforeSending_ = std::move(callback); }

private:
    void startSending();
    // With the template on: loads the template file and puts its bytes into the image. False
    // (after the message) when it is wanted and cannot be used.
    bool applyTemplateFile();
    void browseTemplate();
    void enableSetup(bool on);

    CloneImage image_;
    // The image as it came, so that a write with the template switched off after an attempt
    // with it sends the document's own radio-specific bytes.
    std::array<std::uint8_t, kImageSize> documentImage_{};
    TemplateSettings settings_;
    QString templatePath_;                // the file "OK" takes the template from, as last shown
    link::CloneWriter* writer_ = nullptr; // the transfer, owned by the base
    bool storedUseTemplate_ = true; // the value the profile holds, as far as this dialog knows
    std::function<void()> beforeSending_;
};

} // namespace zelmora::radio

#include "radio/radio_link.h"

#include "link/clone_messages.h"
#include "model/image_plausibility.h"
#include "platform/message_box.h"
#include "radio/read_dialog.h"
#include "radio/write_done_dialog.h"

#include <algorithm>

namespace zelmora::radio {

namespace {

QString ZelmoraCaption() {
    return QString::fromUtf8(kZelmoraCaption.data(),
                             static_cast<qsizetype>(kZelmoraCaption.size()));
}

} // namespace

bool KeepDamagedImage(QWidget* owner, const std::vector<std::string>& damaged) {
    QString text = QStringLiteral(
        "The image from the radio passed its checksum, but parts of it look damaged (line noise "
        "can pass the checksum):\n\n");
    for (const std::string& line : damaged) {
        text += QString::fromStdString(line) + QLatin1Char('\n');
    }
    text += QStringLiteral("\nKeep this image? Choose No to read the radio again.");
    return platform::showMessage(owner, text, ZelmoraCaption(), platform::MessageIcon::Question,
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

int ReadFromRadio(QWidget* owner, platform::SerialLink& serialLink, CloneImage image) {
    for (;;) {
        {
            ReadDialog dialog(image, serialLink);
            if (dialog.exec(owner) != 0) {
                return 0;
            }
        }
        RadioDocument received;
        std::copy(image.begin(), image.end(), received.image().begin());
        const auto damaged = ImplausibleParts(received);
        if (damaged.empty() || KeepDamagedImage(owner, damaged)) {
            return 1;
        }
    }
}

std::optional<std::array<std::uint8_t, kImageSize>>& LastWrittenImage() {
    static std::optional<std::array<std::uint8_t, kImageSize>> image;
    return image;
}

int WriteToRadio(QWidget* owner, platform::SerialLink& serialLink, CloneImage image,
                 const TemplateSettings& settings, std::function<void()> beforeSending) {
    int result = 0;
    int mismatches = 0;
    {
        WriteDialog dialog(image, serialLink, settings);
        dialog.setBeforeSending(std::move(beforeSending));
        result = dialog.exec(owner);
        mismatches = dialog.echoMismatches();
    }
    if (result != 0) {
        return 0;
    }
    auto& written = LastWrittenImage().emplace();
    std::copy(image.begin(), image.end(), written.begin());
    WriteDoneDialog done;
    done.exec(owner);
    if (mismatches > 0) {
        platform::showMessage(owner, QString::fromStdString(link::EchoMismatchWarning(mismatches)),
                              ZelmoraCaption(), platform::MessageIcon::Stop);
    }
    return 1;
}

} // namespace zelmora::radio

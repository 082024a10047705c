/*
 * Compares the radio's content with what it is expected to hold and shows the result in one box.
 * VerifyRadio() settles the expected image, reads the radio through the read dialog and hands both
 * to the comparison. Whether a write succeeded in this run decides both the image compared with
 * and the wording of the box.
 */
#include "radio/verify_radio.h"

#include "model/image_difference.h"
#include "platform/message_box.h"
#include "radio/radio_link.h"
#include "radio/read_dialog.h"

#include <algorithm>

namespace zelmora::radio {

namespace {

// A box stays readable; the rest is counted.
constexpr std::size_t kShownDifferences = 20;

} // namespace

QString VerifyResultText(const std::vector<std::string>& differences, bool againstWrite) {
    if (differences.empty()) {
        return againstWrite ? QStringLiteral("The radio holds exactly what was written")
                            : QStringLiteral("The radio holds exactly what the document holds");
    }
    QString text = againstWrite ? QStringLiteral("The radio does not hold what was written:\n\n")
                                : QStringLiteral("The radio does not hold what the document "
                                                 "holds (nothing was written to it yet):\n\n");
    // With 23 differences, 20 are listed and "... and 3 more." follows; with 20 or fewer that line
    // is left out.
    const std::size_t shown = std::min(differences.size(), kShownDifferences);
    for (std::size_t i = 0; i < shown; ++i) {
        text += QString::fromStdString(differences[i]) + QLatin1Char('\n');
    }
    if (differences.size() > shown) {
        text += QStringLiteral("... and %1 more.\n").arg(differences.size() - shown);
    }
    return text;
}

void VerifyRadio(QWidget* owner, platform::SerialLink& serialLink, const RadioDocument& current) {
    // A copy, so the written image can be laid over it without touching `current`.
    RadioDocument expected = current;
    const auto& written = LastWrittenImage();
    if (written) {
        std::copy(written->begin(), written->end(), expected.image().begin());
    }
    RadioDocument radio;
    {
        ReadDialog dialog(radio.image(), serialLink, QStringLiteral("verify"));
        if (dialog.exec(owner) != 0) {
            // Failed or cancelled: the buffer may be only partly filled, so it is not compared and
            // no result is shown.
            return;
        }
    }
    const auto differences = ImageDifferences(expected, radio);
    platform::showMessage(
        owner, VerifyResultText(differences, written.has_value()), QStringLiteral("Verify radio"),
        differences.empty() ? platform::MessageIcon::Information : platform::MessageIcon::Stop);
}

} // namespace zelmora::radio

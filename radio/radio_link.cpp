/*
 * Runs a whole read or write of the radio's image as a sequence of dialogs and boxes and reduces
 * it to 1 or 0 for the caller. A read loops through one or two runs of the read dialog, a
 * comparison of the two and a damage check, until an image is accepted or the user gives up. A
 * write makes the damage check first, then sends, then records the bytes sent in
 * LastWrittenImage(), which a later verify compares with. The transfers work in place on the
 * caller's image, while the comparison and the damage checks work on RadioDocument copies.
 */
#include "radio/radio_link.h"

#include "link/clone_messages.h"
#include "model/document_diff.h"
#include "model/image_plausibility.h"
#include "platform/message_box.h"
#include "platform/profile.h"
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

// An answer other than Yes counts as No, and ReadFromRadio() then starts over with a new read.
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

bool ReadAgainAfterDifference(QWidget* owner, const std::vector<std::string>& differences) {
    // The box lists at most 20 lines: 25 differences show 20 and then "... and 5 more", while
    // exactly 20 show no such line.
    constexpr std::size_t kShownLines = 20;
    QString text =
        QStringLiteral("The two reads differ (one of them was damaged on the line):\n\n");
    for (std::size_t i = 0; i < differences.size() && i < kShownLines; ++i) {
        text += QString::fromStdString(differences[i]) + QLatin1Char('\n');
    }
    if (differences.size() > kShownLines) {
        text += QStringLiteral("... and %1 more\n").arg(differences.size() - kShownLines);
    }
    text += QStringLiteral("\nThe image was not kept. Read the radio again?");
    return platform::showMessage(owner, text, ZelmoraCaption(), platform::MessageIcon::Question,
                                 platform::MessageButtons::YesNo) == platform::MessageAnswer::Yes;
}

namespace {

// Only the first character counts: "1" is on, "0" is off.
bool ReadTwiceSetting(const platform::Profile& profile) {
    return profile.read(QString::fromLatin1(kReadTwiceKey), QString()).startsWith(QLatin1Char('1'));
}

// One run of the read dialog; false when it did not end with an image.
bool RunReadDialog(QWidget* owner, platform::SerialLink& serialLink, CloneImage image, bool& twice,
                   bool secondRead) {
    ReadDialog dialog(image, serialLink);
    dialog.offerReadTwice(twice);
    if (secondRead) {
        dialog.setSecondRead();
    }
    const bool received = dialog.exec(owner) == 0;
    twice = dialog.readTwice();
    return received;
}

} // namespace

int ReadFromRadio(QWidget* owner, platform::SerialLink& serialLink, CloneImage image) {
    platform::Profile profile;
    for (;;) {
        // Looked up anew in each round, so a box changed in one round is how the next one opens.
        const bool twiceAtOpen = ReadTwiceSetting(profile);
        bool twice = twiceAtOpen;
        const bool gotImage = RunReadDialog(owner, serialLink, image, twice, false);
        // Stored before the outcome is looked at, so a changed box is kept even when the read
        // failed or was cancelled; an unchanged one is not written.
        if (twice != twiceAtOpen) {
            profile.write(QString::fromLatin1(kReadTwiceKey),
                          twice ? QStringLiteral("1") : QStringLiteral("0"));
        }
        if (!gotImage) {
            return 0;
        }
        RadioDocument received;
        std::copy(image.begin(), image.end(), received.image().begin());
        if (twice) {
            // The second read goes into a document of its own, so `image` still holds the first
            // one. If the second read fails the result is 0 although `image` is complete by then:
            // without the comparison it does not count.
            RadioDocument second;
            if (!RunReadDialog(owner, serialLink, second.image(), twice, true)) {
                return 0;
            }
            const auto differences = DiffDocuments(received, second);
            if (!differences.empty()) {
                if (ReadAgainAfterDifference(owner, differences)) {
                    // Starts over with the first read, not just the second, as nothing tells which
                    // of the two was the good one.
                    continue;
                }
                return 0;
            }
        }
        // Reached with a single read or with two that agree; agreement alone does not show that
        // the content is plausible. Answering No falls through to the end of the loop and reads
        // again.
        const auto damaged = ImplausibleParts(received);
        if (damaged.empty() || KeepDamagedImage(owner, damaged)) {
            return 1;
        }
    }
}

// Empty until a write succeeds. Callers get a reference to the one static object, so what
// WriteToRadio() stores is what VerifyRadio() finds later in the run.
std::optional<std::array<std::uint8_t, kImageSize>>& LastWrittenImage() {
    static std::optional<std::array<std::uint8_t, kImageSize>> image;
    return image;
}

// The proceed button, labelled "Write anyway" here, comes back as Yes; any other answer stops the
// write.
bool WriteDamagedImage(QWidget* owner, const std::vector<std::string>& damaged) {
    QString text = QStringLiteral("Parts of the image to be sent look damaged (a read would "
                                  "refuse them), and the radio would take them as they are:\n\n");
    for (const std::string& line : damaged) {
        text += QString::fromStdString(line) + QLatin1Char('\n');
    }
    text += QStringLiteral("\nWrite the image into the radio all the same?");
    return platform::showMessage(owner, text, ZelmoraCaption(), platform::MessageIcon::Stop,
                                 platform::MessageButtons::ProceedCancel, QString(),
                                 {QStringLiteral("Write anyway")}) == platform::MessageAnswer::Yes;
}

int WriteToRadio(QWidget* owner, platform::SerialLink& serialLink, CloneImage image,
                 const TemplateSettings& settings, std::function<void()> beforeSending) {
    {
        // Judged before the write dialog exists, so on the caller's bytes and not on those a
        // template puts in later. Cancel here leaves the last written image as it was.
        RadioDocument outgoing;
        std::copy(image.begin(), image.end(), outgoing.image().begin());
        if (const auto damaged = ImplausibleParts(outgoing);
            !damaged.empty() && !WriteDamagedImage(owner, damaged)) {
            return 0;
        }
    }
    int result = 0;
    int mismatches = 0;
    {
        WriteDialog dialog(image, serialLink, settings);
        dialog.setBeforeSending(std::move(beforeSending));
        result = dialog.exec(owner);
        // Has to be asked while the dialog lives, because the dialog owns the writer that keeps
        // the count.
        mismatches = dialog.echoMismatches();
    }
    if (result != 0) {
        return 0;
    }
    // A failed write has returned above, so the image of an earlier success stays in place. The
    // copy is made after the dialog because the dialog puts the template bytes into `image`.
    auto& written = LastWrittenImage().emplace();
    std::copy(image.begin(), image.end(), written.begin());
    WriteDoneDialog done;
    done.exec(owner);
    // Mismatched echoes only add a warning after the done dialog; the write still counts as
    // successful.
    if (mismatches > 0) {
        platform::showMessage(owner, QString::fromStdString(link::EchoMismatchWarning(mismatches)),
                              ZelmoraCaption(), platform::MessageIcon::Stop);
    }
    return 1;
}

} // namespace zelmora::radio

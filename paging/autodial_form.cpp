/*
 * Builds and runs the dialog for editing the names and numbers of the autodial memories. The
 * template lays out the entries in two columns, onInit fills the fields from the clone image and
 * remembers what it showed, and pressOk checks the fields and stores those that differ from that.
 * The checkbox switches the display of two digit codes between E and F and * and #, so numbers are
 * brought to the E and F form before they are compared. DoAutodial ties the form to a work
 * document and to the flag in the run state.
 */
#include "paging/autodial_form.h"

#include "model/autodial.h"
#include "paging/form_text.h"

#include <memory>

namespace zelmora::paging {
namespace {

using forms::ControlKind;
using namespace autodial_id;

// Five rows of 16 units starting at y = 18 put the last row at 82, and its 12-unit fields end at
// 94, above the checkbox at 102. The checkbox, the buttons and the dialog height are fixed
// numbers, so they must be moved by hand if either constant grows.
constexpr int kRows = 5;
constexpr int kRowHeight = 16;
constexpr int kColumnWidth = 178;

// Entries count from 1 and their control ids are consecutive, so entry 1 has kFirstName itself.
// The id ranges for names and numbers must each have room for kAutodialEntries ids without
// overlapping.
int NameId(int entry) {
    return kFirstName + entry - 1;
}
int NumberId(int entry) {
    return kFirstNumber + entry - 1;
}

} // namespace

forms::DialogTemplate AutodialTemplate() {
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgAutoDial");
    t.caption = QStringLiteral("Auto Dial Memories");
    t.width = 8 + 2 * kColumnWidth;
    t.height = 142;
    for (int column = 0; column < 2; ++column) {
        const int x = 8 + column * kColumnWidth;
        t.controls.push_back({-1, ControlKind::Static, QStringLiteral("#"), x, 6, 14, 8});
        t.controls.push_back({-1, ControlKind::Static, QStringLiteral("Name"), x + 18, 6, 40, 8});
        t.controls.push_back({-1, ControlKind::Static, QStringLiteral("Number"), x + 64, 6, 60, 8});
    }
    // Each entry's name, then its number, so that Tab runs along the row.
    for (int entry = 1; entry <= kAutodialEntries; ++entry) {
        // Entries run down the first column and then the second: entry 6 gives column 1, row 0,
        // and so x = 186, y = 18.
        const int column = (entry - 1) / kRows;
        const int row = (entry - 1) % kRows;
        const int x = 8 + column * kColumnWidth;
        const int y = 18 + row * kRowHeight;
        const QString label = QString::fromStdString(AutodialLabel(entry));
        t.controls.push_back({-1, ControlKind::Static, label, x, y + 2, 16, 8});
        // Unseen labels name the two fields for screen readers.
        t.controls.push_back({-1, ControlKind::Static, QStringLiteral("Name ") + label, x + 18, y,
                              42, 8, forms::kHidden});
        t.controls.push_back({NameId(entry),
                              ControlKind::Edit,
                              {},
                              x + 18,
                              y,
                              42,
                              12,
                              forms::kNoStyle,
                              kAutodialNameLimit});
        t.controls.push_back({-1, ControlKind::Static, QStringLiteral("Number ") + label, x + 64, y,
                              106, 8, forms::kHidden});
        t.controls.push_back({NumberId(entry),
                              ControlKind::Edit,
                              {},
                              x + 64,
                              y,
                              106,
                              12,
                              forms::kUpperCase,
                              kAutodialFieldLimit});
    }
    t.controls.push_back({kStarAndHash, ControlKind::CheckBox,
                          QStringLiteral("Use * for E and # for F"), 8, 102, 120, 12});
    // The three buttons span 126 + 50 = 176 units, and half of that is 88. With a width of 364
    // they start at 94 and end at 270, leaving equal margins.
    const int buttonsX = t.width / 2 - 88;
    t.controls.push_back({forms::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), buttonsX,
                          120, 50, 14, forms::kDefaultButton});
    t.controls.push_back({forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"),
                          buttonsX + 63, 120, 50, 14});
    t.controls.push_back({forms::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"),
                          buttonsX + 126, 120, 50, 14});
    return t;
}

AutodialForm::AutodialForm(CloneImage image, bool& starAndHash)
    : Form(AutodialTemplate()), image_(image), starAndHash_(starAndHash) {}

bool AutodialForm::onInit() {
    for (int entry = 1; entry <= kAutodialEntries; ++entry) {
        setText(NameId(entry), FromAscii(AutodialName(image_, entry)));
        // Read back from the field instead of the image, so that pressOk compares field text with
        // field text.
        shownNames_[static_cast<std::size_t>(entry - 1)] = text(NameId(entry));
        setText(NumberId(entry), FromAscii(AutodialNumber(image_, entry, starAndHash_)));
        // Kept in the E and F form whatever the checkbox says, so that pressOk does not take a
        // mere change of display for an edit.
        shownNumbers_[static_cast<std::size_t>(entry - 1)] = AutodialNumber(image_, entry, false);
    }
    check(kStarAndHash, starAndHash_);
    centerOverOwner();
    return true;
}

bool AutodialForm::onCommand(int id, forms::Notification notification) {
    if (forms::AnswerStandardButtons(*this, id, notification, kHelpContext,
                                     [this] { pressOk(); })) {
        return true;
    }
    if (notification != forms::Notification::Clicked) {
        return false;
    }
    switch (id) {
    case kStarAndHash:
        // The choice is taken over at the click, without waiting for OK.
        starAndHash_ = isChecked(kStarAndHash);
        for (int entry = 1; entry <= kAutodialEntries; ++entry) {
            // Converts what the fields hold now and not what the image holds, so numbers typed but
            // not yet stored survive the switch.
            const std::string shown = AsciiText(text(NumberId(entry)));
            setText(NumberId(entry), FromAscii(ConvertStarAndHash(shown, starAndHash_)));
        }
        return true;
    default:
        return false;
    }
}

void AutodialForm::pressOk() {
    for (int entry = 1; entry <= kAutodialEntries; ++entry) {
        const QString name = text(NameId(entry));
        // The whole field: a number after many blanks is refused, not cut off.
        const std::string number = AsciiText(text(NumberId(entry)));
        const AutodialNumberFault fault = CheckAutodialNumber(number);
        if (fault != AutodialNumberFault::None) {
            // The message carries the id of the faulty number field. Returning here skips
            // endDialog, so the dialog stays open for a correction.
            tell({std::string(AutodialFaultText(fault)), "Input Error", MessageIcon::Stop,
                  MessageButtons::Ok, NumberId(entry)});
            return;
        }
        // A name the user has not touched is not written back, so its bytes in the image stay as
        // they were even if the field cannot show them exactly.
        if (name != shownNames_[static_cast<std::size_t>(entry - 1)]) {
            StoreAutodialName(image_, entry, AsciiText(name.left(5)));
        }
        // Both sides are in the E and F form here: a number shown as 12* and one remembered as 12E
        // count as equal and cause no write.
        if (ConvertStarAndHash(number, false) !=
            shownNumbers_[static_cast<std::size_t>(entry - 1)]) {
            StoreAutodialNumber(image_, entry, number);
        }
    }
    endDialog(0);
}

bool DoAutodial(Documents& documents, RunState& runState, const FormRunner& run) {
    // The form works on the image of the document that RunOnWorkBuffer hands in, while the display
    // flag belongs to the run state, which outlives the dialog.
    return RunOnWorkBuffer(documents, run, [&](RadioDocument& work) {
        return std::make_unique<AutodialForm>(work.image(), runState.autodialStarAndHash);
    });
}

} // namespace zelmora::paging

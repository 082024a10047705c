/*
 * Fills the panel's controls from the bytes and bit fields of a radio document and reads them
 * back. onInit builds the lists, whose order matters because most settings are stored as the list
 * index. showDocument and storeInto walk the same field tables, and both raise filling_ meanwhile,
 * which keeps onCommand from reporting the program's own changes as the user's. StorePanel and
 * ShowInPanel apply them to the current document while the panel is open.
 */
#include "shell/main_panel_form.h"

#include "model/bit_field.h"
#include "model/image_map.h"
#include "model/leading_number.h"
#include "model/radio_document.h"
#include "platform/text_codec.h"
#include "session/documents.h"

#include <QScopedValueRollback>
#include <array>

namespace zelmora::shell {
namespace {

using namespace panel_id;

constexpr int kMaxPowerOffHours = 12;
constexpr int kMaxTimeoutMinutes = 60;
constexpr int kMaxCommentLength = 79;
// Minutes by list position, in the order of the strings onInit adds: index 5 is "10 minutes".
constexpr std::array<int, 7> kTimeoutListMinutes = {0, 1, 2, 3, 5, 10, 60};

// A drop-down list over a bit field: the first `entries` values are stored as the index; stored
// values past the list show as entry `shownForOthers`.
struct ListField {
    int id;
    BitField field;
    // Must match the number of strings onInit adds, or showDocument could select an entry the list
    // lacks.
    unsigned entries;
    int shownForOthers;
};

// A value past the list does not survive a store: sub-display 6 selects entry 0, and storeInto
// then writes 0.
constexpr std::array<ListField, 4> kListFields = {{
    {kScanMode, img::kScanMode, 2, 1},
    {kSubDisplay, img::kSubDisplay, 5, 0},
    {kDuplex, img::kDuplex, 3, 2},
    {kAmFm, img::kAmFm, 3, 2},
}};

struct CheckField {
    int id;
    BitField field;
};

constexpr std::array<CheckField, 7> kCheckFields = {{
    {kPttLock, img::kPttLock},
    {kKeypadBeep, img::kKeypadBeep},
    {kAutoRepeaterShift, img::kAutoRepeaterShift},
    {kDualWatch, img::kDualWatch},
    {kPriorityScan, img::kPriorityScan},
    {kSpectrumScope, img::kSpectrumScope},
    {kCrossBand, img::kCrossBand},
}};

// These are list indexes, so they must keep the order of the kDialPanelLock strings in onInit.
enum DialPanelLock { kUnlocked = 0, kLockDial = 1, kLockAll = 2 };

} // namespace

MainPanelForm::MainPanelForm() : Form(MainPanelTemplate()) {}

bool MainPanelForm::onInit() {
    forms::AddItems(*this, kAutoPowerOff, {"Off", "1 hour"});
    // Starts at 2 because "Off" and "1 hour" hold indexes 0 and 1; the index thus equals the hours
    // and needs no table.
    for (int hours = 2; hours <= kMaxPowerOffHours; ++hours)
        addItem(kAutoPowerOff, QStringLiteral("%1 hours").arg(hours));
    forms::AddItems(
        *this, kTransmitTimeout,
        {"Off", "1 minute", "2 minutes", "3 minutes", "5 minutes", "10 minutes", "60 minutes"});
    forms::AddItems(*this, kScanMode, {"Pause 5 secs", "Carrier drop"});
    forms::AddItems(*this, kSubDisplay, {"Frequency", "Voltage", "Off", "Help", "Alpha"});
    forms::AddItems(*this, kDialPanelLock, {"Unlocked", "Lock dial", "Lock all"});
    forms::AddItems(*this, kDuplex, {"Off", "Full duplex", "Split"});
    forms::AddItems(*this, kAmFm, {"Auto", "FM", "AM"});
    limitText(kComment, kMaxCommentLength);
    return true;
}

// A listed value selects its entry, so 5 selects index 4. The unlisted 7 appears as the text "7
// minutes", and 90 is first cut to 60, which selects index 6.
void MainPanelForm::showTransmitTimeout(int minutes) {
    if (minutes > kMaxTimeoutMinutes)
        minutes = kMaxTimeoutMinutes;
    for (std::size_t i = 0; i < kTimeoutListMinutes.size(); ++i) {
        if (kTimeoutListMinutes[i] == minutes) {
            select(kTransmitTimeout, static_cast<int>(i));
            return;
        }
    }
    select(kTransmitTimeout, -1);
    setText(kTransmitTimeout, QStringLiteral("%1 minutes").arg(minutes));
}

bool MainPanelForm::onCommand(int, forms::Notification notification) {
    using forms::Notification;
    const bool change = notification == Notification::Clicked ||
                        notification == Notification::SelectionChanged ||
                        notification == Notification::EditChanged;
    if (change && !filling_)
        changedByUser();
    return false;
}

void MainPanelForm::showDocument(const RadioDocument& d) {
    const QScopedValueRollback filling(filling_, true);
    const ConstCloneImage image = d.image();
    const int hours = image[img::kAutoPowerOff];
    select(kAutoPowerOff, hours > kMaxPowerOffHours ? kMaxPowerOffHours : hours);
    showTransmitTimeout(image[img::kTxTimeout]);
    for (const ListField& f : kListFields) {
        const unsigned value = GetBitField(image, f.field);
        select(f.id, value < f.entries ? static_cast<int>(value) : f.shownForOthers);
    }
    const bool dialLock = GetBitField(image, img::kDialLock) != 0;
    const bool panelLock = GetBitField(image, img::kPanelLock) != 0;
    // The panel-lock bit counts only while the dial lock is set; with the dial unlocked it has no
    // effect on what is shown.
    select(kDialPanelLock, !dialLock ? kUnlocked : (panelLock ? kLockAll : kLockDial));
    for (const CheckField& f : kCheckFields)
        check(f.id, GetBitField(image, f.field) != 0);
    setText(kComment, platform::fromCp1252(d.documentComment()));
}

void MainPanelForm::storeInto(RadioDocument& d) {
    // Needed here too, because showTransmitTimeout below sets a control.
    const QScopedValueRollback filling(filling_, true);
    const CloneImage image = d.image();
    const int hours = selection(kAutoPowerOff);
    // An index outside 0 to 12, such as -1 for no selection, leaves the stored hours as they were.
    if (hours >= 0 && hours <= kMaxPowerOffHours)
        image[img::kAutoPowerOff] = static_cast<std::uint8_t>(hours);

    // The text is read and not the list index, so that typed values outside the list can be stored
    // as well.
    const int minutes = LeadingDecimal(text(kTransmitTimeout).left(49).toStdString());
    if (minutes >= 0 && minutes <= kMaxTimeoutMinutes)
        image[img::kTxTimeout] = static_cast<std::uint8_t>(minutes);
    // Shown from the stored byte, so that a rejected entry gives way to the value that was kept.
    showTransmitTimeout(image[img::kTxTimeout]);

    for (const ListField& f : kListFields) {
        const int index = selection(f.id);
        if (index >= 0 && static_cast<unsigned>(index) < f.entries)
            SetBitField(image, f.field, static_cast<unsigned>(index));
    }
    switch (selection(kDialPanelLock)) {
    case kUnlocked: // the panel-lock bit keeps its value
        SetBitField(image, img::kDialLock, 0);
        break;
    case kLockDial:
        SetBitField(image, img::kDialLock, 1);
        SetBitField(image, img::kPanelLock, 0);
        break;
    case kLockAll:
        SetBitField(image, img::kDialLock, 1);
        SetBitField(image, img::kPanelLock, 1);
        break;
    default:
        break;
    }
    for (const CheckField& f : kCheckFields)
        SetBitField(image, f.field, isChecked(f.id) ? 1 : 0);

    std::string comment = platform::toCp1252(text(kComment));
    // Applied to the converted bytes, whatever length the edit control let through.
    if (comment.size() > kMaxCommentLength)
        comment.resize(kMaxCommentLength);
    d.setDocumentComment(comment);
}

bool StorePanel(MainPanelForm& panel, Documents& documents) {
    if (!panel.isOpen())
        return false;
    // The controls go into a copy; the current document is left alone until takeOverWorkBuffer,
    // whose result tells whether it changed.
    documents.workBuffer = documents.currentDocument;
    panel.storeInto(documents.workBuffer);
    return documents.takeOverWorkBuffer();
}

void ShowInPanel(MainPanelForm& panel, const Documents& documents) {
    if (panel.isOpen())
        panel.showDocument(documents.currentDocument);
}

} // namespace zelmora::shell

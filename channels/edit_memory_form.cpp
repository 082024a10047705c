/*
 * Loads one channel into the edit dialog, keeps its controls consistent while the user works, and
 * passes them on when OK is pressed. onInit fills the lists before showChannel selects in them,
 * and keeps what was shown in opened_. After that the controls hold the state of the edit:
 * onCommand sends frequency, offset and shift changes to RefreshFrequencies, which reads the
 * fields back, derives transmit and writes the fields again. pressOk collects the controls into a
 * ChannelEdit, and the result of ApplyChannelEdit decides whether the dialog closes.
 */
#include "channels/edit_memory_form.h"

#include "channels/edit_memory_template.h"
#include "model/channel_edit.h"
#include "model/channel_fields.h"
#include "model/channel_numbering.h"
#include "model/frequency_text.h"
#include "model/memory_channel.h"

#include <array>
#include <utility>

namespace zelmora::channels {
namespace {

using namespace edit_id;
using forms::Notification;

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::int32_t ReadFrequency(const QString& text) {
    return ReadFrequencyText(text.toStdString());
}

// The control that shows each field a message can point at.
int ControlOf(ChannelField field) {
    // The size is written out, so it has to grow with each added entry. Offset is shown by four
    // radio buttons, and the first of them stands for the group here.
    static constexpr std::array<std::pair<ChannelField, int>, 21> kControls{{
        {ChannelField::Offset, kSimplexButton},
        {ChannelField::Shift, kShift},
        {ChannelField::Rx, kRxFrequency},
        {ChannelField::Tx, kTxFrequency},
        {ChannelField::Tone, kTone},
        {ChannelField::Encode, kTxEncode},
        {ChannelField::Decode, kRxDecode},
        {ChannelField::Dcs, kDcsCode},
        {ChannelField::DcsEnable, kDcsEnable},
        {ChannelField::Paging, kPagingMode},
        {ChannelField::PageCode, kPageCode},
        {ChannelField::Alpha, kAlphaTag},
        {ChannelField::AlphaEnable, kAlphaEnable},
        {ChannelField::Step, kStep},
        {ChannelField::Power, kPower},
        {ChannelField::Skip, kSkip},
        {ChannelField::Mask, kMask},
        {ChannelField::Am, kAmMode},
        {ChannelField::Priority, kPriority},
        {ChannelField::Baud9600, kBaud9600},
        {ChannelField::Comment, kComment},
    }};
    for (const auto& [f, id] : kControls) {
        if (f == field) {
            return id;
        }
    }
    // The same -1 that pressOk uses for a message that points at no field.
    return -1;
}

} // namespace

EditMemoryForm::EditMemoryForm(RadioDocument& workBuffer, int channel, BandMemory& bandMemory,
                               EditOptions options)
    : Form(DLGEDITMEMORY()), work_(workBuffer), channel_(channel), bandMemory_(bandMemory),
      options_(options) {}

std::int32_t EditMemoryForm::ReadShiftField() const {
    return ReadShiftText(text(kShift).toStdString());
}

void EditMemoryForm::ShowShiftField(std::int32_t shift) {
    setText(kShift, Q(FormatShift(shift)));
}

// Tests three of the four buttons and takes simplex for the rest, so a group with nothing checked
// also reads as simplex.
int EditMemoryForm::checkedDirection() const {
    return isChecked(kSeparateTxButton) ? kOffsetSeparateTx
           : isChecked(kMinusButton)    ? kOffsetMinus
           : isChecked(kPlusButton)     ? kOffsetPlus
                                        : kOffsetSimplex;
}

// Reads each input before writing any field, because receive and transmit are both rewritten at
// the end. The transmit text is itself an input: DerivedTransmit gets it along with the direction,
// receive and shift.
void EditMemoryForm::RefreshFrequencies(bool reformatShift) {
    const std::int32_t rx = ReadFrequency(text(kRxFrequency));
    std::int32_t shift = ReadShiftField();
    // A blank channel's 600 kHz becomes the 70 cm shift where the user sees it, before OK.
    if (const std::int32_t repeater =
            ShiftForOffset(opened_, shiftChosen_, checkedDirection(), rx, shift, bandMemory_);
        repeater != shift) {
        shift = repeater;
        // Forces the rewrite even when the caller asked for none. Otherwise the shift box would
        // still show the old value while transmit is derived from the new one.
        reformatShift = true;
    }
    if (reformatShift) {
        ShowShiftField(shift);
    }
    const std::int32_t tx =
        DerivedTransmit(checkedDirection(), rx, shift, ReadFrequency(text(kTxFrequency)));
    // A frequency of 0 is shown as an empty field, not as a formatted zero, so a blank channel
    // stays blank after a refresh.
    setText(kRxFrequency, rx == 0 ? QString() : Q(FormatFrequency(rx)));
    setText(kTxFrequency, tx == 0 ? QString() : Q(FormatFrequency(tx)));
}

// The position of an item in its list is its value: showChannel selects by index and
// editFromControls reads the index back. The items must therefore stay in the order ChoiceTexts
// gives them.
void EditMemoryForm::fillLists() {
    limitText(kShift, kFrequencyFieldChars);
    AddItems(*this, kShift, {"600 kHz", "1 MHz", "5 MHz"});
    for (const auto& [field, id] :
         {std::pair{ChannelField::Step, kStep}, std::pair{ChannelField::Paging, kPagingMode},
          std::pair{ChannelField::Power, kPower}, std::pair{ChannelField::Tone, kTone},
          std::pair{ChannelField::Dcs, kDcsCode}}) {
        for (const std::string& item : ChoiceTexts(field)) {
            addItem(id, Q(item));
        }
    }
}

bool EditMemoryForm::onInit() {
    if (options_.debug) {
        show(kRxref, true);
        show(kTxref, true);
    }
    for (const auto& [field, id] :
         {std::pair{ChannelField::Skip, kSkip}, std::pair{ChannelField::Mask, kMask},
          std::pair{ChannelField::Priority, kPriority}, std::pair{ChannelField::Comment, kComment},
          std::pair{ChannelField::Comment, kCommentGroup}}) {
        if (!IsFieldEnabled(channel_, field, kOffsetSimplex)) {
            enable(id, false);
        }
    }
    fillLists();
    limitText(kRxFrequency, kFrequencyFieldChars);
    limitText(kTxFrequency, kFrequencyFieldChars);
    // Memories and scan limits get text limits here. For Home and the VFOs, numbered 0 and below,
    // these two fields are left without one.
    if (channel_ > 0) {
        limitText(kAlphaTag, static_cast<int>(rec::kAlphaTagSize));
        limitText(kComment, kCommentFieldChars);
    }
    // A channel number without a record closes the dialog as cancelled before anything is read
    // from the record.
    const auto record = ChannelAt(work_, channel_);
    if (!record) {
        endDialog(kEditCancelled);
        return false;
    }
    setCaption(QStringLiteral("Edit %1%2")
                   .arg(channel_ > 0 ? QStringLiteral("Memory ") : QString(),
                        Q(ChannelLabel(work_, channel_))));
    check(kRxref, record->rxref());
    check(kTxref, record->txref());
    // Kept for the life of the dialog, because ShiftForOffset needs the opening state at each
    // refresh to decide whether the shift gives way.
    opened_ = ShowChannel(work_, channel_, bandMemory_);
    showChannel(opened_);
    focus(kRxFrequency);
    selectText(kRxFrequency, 0, -1);
    return false;
}

void EditMemoryForm::showChannel(const ChannelShown& shown) {
    // The button IDs run in the order of the directions, so the sum picks the button: direction 0
    // gives 107, simplex, and direction 3 gives 110, the separate transmit frequency.
    checkRadio(kSimplexButton, kSeparateTxButton, kSimplexButton + shown.direction);
    // A blank channel leaves both frequency fields empty but still shows its shift, which
    // RefreshFrequencies may later replace.
    if (!shown.blank) {
        setText(kRxFrequency, Q(FormatFrequency(shown.rx)));
    }
    ShowShiftField(shown.shift);
    if (!shown.blank) {
        setText(kTxFrequency, Q(FormatFrequency(shown.tx)));
    }
    enable(kTxFrequency, IsFieldEnabled(channel_, ChannelField::Tx, shown.direction));
    select(kTone, shown.tone);
    select(kDcsCode, shown.dcs);
    check(kTxEncode, shown.tones.encode);
    check(kRxDecode, shown.tones.decode);
    check(kDcsEnable, shown.tones.dcsEnable);
    select(kPagingMode, shown.paging);
    setText(kPageCode, Q(shown.pageCode));
    select(kStep, shown.step);
    select(kPower, shown.power);
    setText(kAlphaTag, Q(shown.alpha.value_or("")));
    check(kAlphaEnable, shown.alphaDisplay);
    check(kAmMode, shown.am);
    check(kSkip, shown.skip);
    check(kMask, shown.mask);
    setText(kComment, Q(shown.comment));
    check(kPriority, shown.priority);
    check(kBaud9600, shown.baud9600);
}

// Returns true for each control it knows, even when the notification calls for no action, and
// false for other IDs.
bool EditMemoryForm::onCommand(int id, Notification notification) {
    switch (id) {
    case kRxFrequency:
    case kTxFrequency:
        // Waits until the field is left. A refresh rewrites both frequency fields, and doing that
        // at each keystroke would reformat a number while it is half typed.
        if (notification == Notification::FocusLost) {
            RefreshFrequencies(true);
        }
        return true;
    case kSimplexButton:
    case kMinusButton:
    case kPlusButton:
    case kSeparateTxButton:
        if (notification == Notification::Clicked) {
            RefreshFrequencies(true);
            // Transmit can be typed only with the separate frequency chosen; with the other
            // buttons it is a derived value.
            enable(kTxFrequency, id == kSeparateTxButton);
        }
        return true;
    case kRxDecode:
    case kTxEncode:
    case kDcsEnable:
        if (notification == Notification::Clicked) {
            // The boxes are read after the click has changed them, and the clicked one is named so
            // that the rule knows which box to favour. The answer may change the other two, so all
            // three are written back.
            const ToneBoxes boxes = AfterToneBoxClick(
                {isChecked(kTxEncode), isChecked(kRxDecode), isChecked(kDcsEnable)},
                id == kRxDecode   ? ChannelField::Decode
                : id == kTxEncode ? ChannelField::Encode
                                  : ChannelField::DcsEnable);
            check(kTxEncode, boxes.encode);
            check(kRxDecode, boxes.decode);
            check(kDcsEnable, boxes.dcsEnable);
        }
        return true;
    case kShift:
        if (notification == Notification::EditChanged) {
            // Set before the refresh, because ShiftForOffset takes the flag into account when it
            // decides on replacing the shift.
            shiftChosen_ = true;
            // Passes false so that the text being typed in the shift box is not reformatted under
            // the cursor.
            RefreshFrequencies(false);
        } else if (notification == Notification::SelectionChanged) {
            shiftChosen_ = true;
            const QString item = itemText(kShift, selection(kShift));
            if (!item.isEmpty()) {
                // ReadShiftField reads the text of the box and not its selection, so the picked
                // item has to be in the text before the refresh.
                setText(kShift, item);
            }
            RefreshFrequencies(false);
        }
        return true;
    case forms::kIdHelp:
        if (notification == Notification::Clicked) {
            showHelp(channel_ > 0 ? kHelpEditMemory : kHelpEditVfo);
        }
        return true;
    case forms::kIdCancel:
        if (notification == Notification::Clicked) {
            endDialog(kEditCancelled);
        }
        return true;
    case forms::kIdOk:
        if (notification == Notification::Clicked) {
            pressOk();
        }
        return true;
    default:
        return false;
    }
}

ChannelEdit EditMemoryForm::editFromControls() const {
    ChannelEdit edit;
    edit.offset = checkedDirection();
    edit.shift = ReadShiftField();
    edit.rx = ReadFrequency(text(kRxFrequency));
    edit.tx = ReadFrequency(text(kTxFrequency));
    edit.tone = selection(kTone);
    edit.encode = isChecked(kTxEncode);
    edit.decode = isChecked(kRxDecode);
    edit.dcs = selection(kDcsCode);
    edit.dcsEnable = isChecked(kDcsEnable);
    edit.paging = selection(kPagingMode);
    edit.pageCode = text(kPageCode).toStdString();
    edit.alpha = text(kAlphaTag).toStdString();
    edit.alphaDisplay = isChecked(kAlphaEnable);
    edit.step = selection(kStep);
    edit.power = selection(kPower);
    edit.am = isChecked(kAmMode);
    edit.baud9600 = isChecked(kBaud9600);
    // A disabled box keeps what the channel shows; it is not the user's to give.
    if (isEnabled(kSkip)) {
        edit.skip = isChecked(kSkip);
    }
    if (isEnabled(kMask)) {
        edit.mask = isChecked(kMask);
    }
    if (isEnabled(kPriority)) {
        edit.priority = isChecked(kPriority);
    }
    if (isEnabled(kComment)) {
        edit.comment = text(kComment).toStdString();
    }
    return edit;
}

void EditMemoryForm::pressOk() {
    // The fields as they are now: OK works the frequencies out again from them, as shown here.
    const ChannelEdit edit = editFromControls();
    // Runs after the edit has been collected, so the rounded texts it writes do not feed into that
    // edit. It brings the display up to date before any message appears.
    RefreshFrequencies(true);
    const ChannelEditOutcome outcome =
        ApplyChannelEdit(work_, channel_, edit, bandMemory_, options_.allowAnyFrequency);
    // Messages are shown whatever the result is, and before the dialog closes, so a stored edit
    // can still come with a notice.
    for (const ChannelEditMessage& shown : outcome.messages) {
        Message message = shown.message;
        message.focusId = shown.focus ? ControlOf(*shown.focus) : -1;
        tell(message);
    }
    switch (outcome.result) {
    case ChannelEditResult::Changed:
        endDialog(kEditChanged);
        break;
    case ChannelEditResult::Unchanged:
        endDialog(kEditUnchanged);
        break;
    case ChannelEditResult::NoRecord:
        endDialog(kEditCancelled);
        break;
    // The dialog stays open with the user's input, so it can be corrected and OK pressed again.
    case ChannelEditResult::Refused:
        break;
    }
}

} // namespace zelmora::channels

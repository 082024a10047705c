/*
 * Turns a channel's stored record into the values an edit dialog would show, replays typed changes
 * on them, and checks and stores the outcome. `TypeChannelEdit` and `ApplyChannelEdit` both start
 * from `ShowChannel`, so a caller that runs one after the other should pass the same document
 * state and band memory to both. Frequencies make a round trip through their formatted text, which
 * limits them to what a ten-character field can hold. `ApplyChannelEdit` works on a copy of the
 * record and touches the document after the last check that can refuse. The band memory ties edits
 * together: it supplies default shifts and a blank channel's settings, and a store that changed
 * something updates it.
 */
#include "model/channel_edit.h"

#include "model/alpha_charset.h"
#include "model/channel_numbering.h"
#include "model/channel_operations.h"
#include "model/channel_value_texts.h"
#include "model/cp1252.h"
#include "model/frequency_bands.h"
#include "model/frequency_text.h"
#include "model/memory_channel.h"
#include "model/text_util.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zelmora {
namespace {

// The largest transmit frequency the dialog derives (999.999 MHz); above it transmit follows
// receive.
constexpr std::int64_t kHighestTransmit = 99999900;
// What 8 packed BCD digits hold. A larger value would lose its leading digits when stored.
constexpr std::int32_t kHighestStorable = 99999999;
// Receive and transmit further apart than 99.95 MHz are beyond the radio.
constexpr std::int64_t kWidestOffset = 9995000;

// The counts are signed so that a negative index given in an edit fails the `>= 0` test below
// instead of turning into a huge unsigned number.
constexpr int kToneCount = static_cast<int>(CtcssToneTable.size());
constexpr int kDcsCount = static_cast<int>(DcsCodeTable.size());
constexpr int kStepCount = static_cast<int>(TuneStepTexts.size());
constexpr int kPowerCount = static_cast<int>(PowerTexts.size());
constexpr int kPagingCount = static_cast<int>(PagingModeTexts.size());

// UTF-8 by code points, as the dialog's fields count characters. A byte that starts no valid
// sequence counts as one character.
std::size_t NextChar(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte alone decides the length, and the bytes after it are not checked. A stray
    // continuation byte (0x80 to 0xBF) falls through to 1, so a walk through damaged text still
    // moves forward.
    const std::size_t size = lead < 0x80    ? 1
                             : lead >= 0xF0 ? 4
                             : lead >= 0xE0 ? 3
                             : lead >= 0xC0 ? 2
                                            : 1;
    // The clamp handles a sequence cut off by the end of the text: a lone 0xE2 as the last byte
    // claims 3 bytes but yields `text.size()`.
    return std::min(text.size(), at + size);
}

// Cuts after `count` characters, not bytes, so a multi-byte character is kept whole or dropped
// whole. With a count of 2, "aéb" gives "aé", which is 3 bytes. A count of zero or less gives an
// empty string.
std::string LeftChars(std::string_view text, int count) {
    std::size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i) {
        at = NextChar(text, at);
    }
    return std::string(text.substr(0, at));
}

// The alpha set is plain ASCII; any other character is stored as a blank.
std::string AlphaText(std::string_view utf8) {
    std::string out;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t next = NextChar(utf8, at);
        // One blank stands for a whole multi-byte character, so the characters after it keep their
        // positions: "AéB" becomes "A B". The second test catches a single stray byte of 0x80 or
        // above, which also has length 1.
        out.push_back(next == at + 1 && static_cast<unsigned char>(utf8[at]) < 0x80 ? utf8[at]
                                                                                    : ' ');
        at = next;
    }
    return out;
}

Message InputError(const char* text) {
    return Message{text, "Input Error", MessageIcon::Stop, MessageButtons::Ok};
}

Message ChannelError(const char* text) {
    return Message{text, std::string(kZelmoraCaption), MessageIcon::Stop, MessageButtons::Ok};
}

// The value a frequency field reads after the dialog has written `frequency` into it.
std::int32_t ShownFrequencyValue(std::int64_t frequency) {
    // Zero stands for an empty field, so it does not go through the formatter.
    if (frequency == 0) {
        return 0;
    }
    // Formatting, cutting to the field's width and reading back makes the value pick up the same
    // rounding and loss of digits as a number left in the dialog's field.
    return ReadFrequencyText(
        LeftChars(FormatFrequency(static_cast<std::int32_t>(frequency)), kFrequencyFieldChars));
}

std::int32_t ShownShiftValue(std::int32_t shift) {
    return ReadShiftText(LeftChars(FormatShift(shift), kFrequencyFieldChars));
}

// The receive, shift and transmit values the dialog's fields read, and the offset button.
struct FrequencyFields {
    int direction = 0;
    std::int32_t rx = 0;
    std::int32_t shift = 0;
    std::int32_t tx = 0;

    // What the dialog does when a frequency field is left or an offset button is clicked:
    // transmit worked out from the shift as read, then both frequencies (and with
    // `reformatShift` the shift) written again as the dialog formats them.
    void refresh(bool reformatShift) {
        // Transmit is worked out from the shift before it is reformatted, so the reformatting
        // cannot affect transmit in this pass. A later refresh starts from the reformatted value.
        const std::int32_t read = shift;
        if (reformatShift) {
            shift = ShownShiftValue(read);
        }
        // This has to come before `rx` is rewritten: the derivation uses receive as entered, and
        // both frequencies are formatted afterwards.
        const std::int32_t derived = DerivedTransmit(direction, rx, read, tx);
        rx = ShownFrequencyValue(rx);
        tx = ShownFrequencyValue(derived);
    }
};

FrequencyFields FieldsOf(const ChannelShown& shown) {
    // A blank channel gives two empty frequency fields but keeps its shift, because the shift
    // field opens with the band default.
    return {shown.direction, shown.blank ? 0 : ShownFrequencyValue(shown.rx),
            ShownShiftValue(shown.shift), shown.blank ? 0 : ShownFrequencyValue(shown.tx)};
}

UnavailableField Unavailable(ChannelField field, const RadioDocument& document, int channel) {
    if (field == ChannelField::Tx) {
        return {field, "the transmit frequency can be typed only with a separate TX Frequency"};
    }
    return {field, "the field cannot be changed for " + ChannelLabel(document, channel) +
                       " (it is disabled in the edit dialog)"};
}

// A check box given for a field the dialog disables: refused when it would change the box.
std::optional<UnavailableField> CheckAvailable(const RadioDocument& document, int channel,
                                               ChannelField field, const std::optional<bool>& given,
                                               bool shown) {
    // A value equal to the box as shown passes even on a disabled field, so a caller may hand over
    // the state of every box without being refused. Direction 0 is enough here, since
    // `IsFieldEnabled` looks at the direction for the transmit field alone.
    if (given && *given != shown && !IsFieldEnabled(channel, field, 0)) {
        return Unavailable(field, document, channel);
    }
    return std::nullopt;
}

std::optional<UnavailableField> FindUnavailable(const RadioDocument& document, int channel,
                                                const ChannelShown& shown,
                                                const ChannelEdit& edit) {
    // The first field that cannot be changed is the one reported, in the order skip, mask,
    // priority, comment.
    if (auto u = CheckAvailable(document, channel, ChannelField::Skip, edit.skip, shown.skip)) {
        return u;
    }
    if (auto u = CheckAvailable(document, channel, ChannelField::Mask, edit.mask, shown.mask)) {
        return u;
    }
    if (auto u = CheckAvailable(document, channel, ChannelField::Priority, edit.priority,
                                shown.priority)) {
        return u;
    }
    // Unlike the boxes, a comment is refused whenever one is given, even if it matches what is
    // shown. A caller must leave it unset for channels where the field is disabled.
    if (edit.comment && !IsFieldEnabled(channel, ChannelField::Comment, 0)) {
        return Unavailable(ChannelField::Comment, document, channel);
    }
    return std::nullopt;
}

} // namespace

ToneBoxes AfterToneBoxClick(ToneBoxes boxes, ChannelField box) {
    switch (box) {
    case ChannelField::Decode:
        // Unchecking decode leaves encode checked, so the mode drops from encode with decode to
        // encode alone.
        if (boxes.decode) {
            boxes.encode = true;
            boxes.dcsEnable = false;
        }
        break;
    case ChannelField::Encode:
        if (boxes.encode) {
            boxes.dcsEnable = false;
        } else {
            // Decode depends on encode, so the pair is dropped together.
            boxes.decode = false;
        }
        break;
    case ChannelField::DcsEnable:
        if (boxes.dcsEnable) {
            boxes.encode = false;
            boxes.decode = false;
        }
        break;
    default:
        break;
    }
    return boxes;
}

int ToneModeOf(ToneBoxes boxes) {
    // The order settles combinations the click rules would not produce. `ApplyChannelEdit` passes
    // the boxes as given, so with all three set the result is `kToneEncodeDecode`.
    return boxes.decode      ? kToneEncodeDecode
           : boxes.encode    ? kToneEncode
           : boxes.dcsEnable ? kToneDcs
                             : kToneNone;
}

std::int32_t ReadFrequencyText(std::string_view text) {
    return RoundFrequency(ParseFrequency(text));
}

std::int32_t ReadShiftText(std::string_view text) {
    // This limit counts bytes, unlike `LeftChars`, which counts characters.
    return ParseShift(text.substr(0, std::min<std::size_t>(text.size(), kShiftFieldRead)));
}

std::int32_t DerivedTransmit(int direction, std::int32_t rx, std::int32_t shift,
                             std::int32_t typed) {
    // Wide enough that a saturated entry plus a shift cannot overflow.
    std::int64_t tx = typed;
    // In units of 10 Hz, receive 14694000 with Minus and a shift of 60000 gives 14634000. A
    // direction that matches none of the three branches keeps `typed`, which is how a separate
    // transmit frequency gets through.
    if (direction == kOffsetSimplex) {
        tx = rx;
    } else if (direction == kOffsetMinus) {
        tx = std::int64_t{rx} - shift;
    } else if (direction == kOffsetPlus) {
        tx = std::int64_t{rx} + shift;
    }
    // Receive 50000 with Minus and a shift of 60000 would give -10000, so transmit becomes 50000.
    // An empty receive field also overrides a typed transmit frequency, making both 0.
    if (tx < 0 || tx > kHighestTransmit || rx == 0) {
        tx = rx;
    }
    // The narrowing loses nothing: the value is either within 0 to `kHighestTransmit` or equal to
    // `rx`, which already has this width.
    return static_cast<std::int32_t>(tx);
}

bool IsFieldEnabled(int channel, ChannelField field, int direction) {
    switch (field) {
    case ChannelField::Skip:
    case ChannelField::Priority:
    case ChannelField::Comment:
        return IsMemory(channel);
    case ChannelField::Mask:
        // This takes in the scan limits as well as the memories, while Home and the VFOs, numbered
        // 0 and below, are left out.
        return channel >= kFirstMemory;
    case ChannelField::Tx:
        return direction == kOffsetSeparateTx;
    default:
        return true;
    }
}

ChannelShown ShowChannel(const RadioDocument& document, int channel, const BandMemory& bandMemory) {
    ChannelShown shown;
    if (IsBlankChannel(document, channel)) {
        // There is no receive frequency to choose a band by, so the VHF entry is used. The record
        // is not read for its settings, and all members not set here keep their defaults, among
        // them simplex, no tone, an empty page code and no alpha tag.
        const BandMemoryEntry& defaults = bandMemory[kBandVhf];
        shown.blank = true;
        shown.shift = defaults.shift;
        shown.tone = defaults.tone;
        shown.step = defaults.step;
        shown.power = defaults.power;
        return shown;
    }
    // The result is dereferenced without a test, so callers check `ChannelAt` first, as both
    // functions below do.
    const ConstMemoryChannel r = *ChannelAt(document, channel);
    shown.rx = r.rxFrequency();
    const int band = FrequencyBand(shown.rx);
    // The record has one number for two purposes: a shift with Minus or Plus, a transmit frequency
    // with a separate one. The direction decides how it must be read.
    const std::int32_t stored = r.shiftOrTx();
    shown.direction = r.offsetDirection();
    std::int64_t tx = shown.rx;
    switch (shown.direction) {
    case kOffsetMinus:
        shown.shift = stored;
        tx = std::int64_t{shown.rx} - stored;
        break;
    case kOffsetPlus:
        shown.shift = stored;
        tx = std::int64_t{shown.rx} + stored;
        break;
    case kOffsetSeparateTx:
        // The stored number is a transmit frequency here, so the shift field has to be filled from
        // the band memory.
        shown.shift = bandMemory[band].shift;
        tx = stored;
        break;
    default:
        shown.shift = bandMemory[band].shift;
        break;
    }
    // Unlike a later refresh, the opening keeps a transmit frequency when receive is 0.
    if (tx < 0 || tx > kHighestTransmit) {
        tx = shown.rx;
    }
    shown.tx = static_cast<std::int32_t>(tx);
    // An index past the end of the table is shown as item 0. Unless the edit gives another one,
    // `ApplyChannelEdit` then stores that 0 in place of the damaged index.
    shown.tone = r.toneIndex() < kToneCount ? r.toneIndex() : 0;
    shown.dcs = r.dcsIndex() < kDcsCount ? r.dcsIndex() : 0;
    const int toneMode = r.toneMode();
    shown.tones = {toneMode == kToneEncode || toneMode == kToneEncodeDecode,
                   toneMode == kToneEncodeDecode, toneMode == kToneDcs};
    shown.paging = r.pagingMode();
    for (std::size_t i = 0; i < rec::kPageCodeSize; ++i) {
        // The digit values become the digit characters; a damaged value shows what follows
        // '9' (a code point of its own, so the page code check refuses it).
        const char32_t c = U'0' + static_cast<char32_t>(r.pageCodeDigit(i));
        if (c < 0x80) {
            shown.pageCode.push_back(static_cast<char>(c));
        } else {
            // Values from 0x80 up need two UTF-8 bytes: a digit value of 80 gives 0x30 + 0x50 =
            // 0x80, written as C2 80. A value of 10 stays in one byte and shows as ":".
            shown.pageCode.push_back(static_cast<char>(0xC0 | (c >> 6)));
            shown.pageCode.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    shown.step = ShownTuneStep(r.tuneStep());
    shown.power = r.power();
    std::string tag = r.alphaTag();
    TrimTrailingBlanks(tag);
    shown.alpha = tag;
    shown.alphaDisplay = r.alphaDisplay();
    shown.am = r.am();
    // Home and the VFOs skip this block, so their skip, mask and priority boxes stay unchecked and
    // their comment empty.
    if (channel > 0) {
        shown.skip = IsChannelSkipped(document, channel);
        // The mask box is the inverse of the in-use bit; storing turns it round again.
        shown.mask = !IsChannelInUse(document, channel);
        if (const auto slot = ChannelSlot(channel)) {
            shown.comment = Cp1252ToUtf8(document.channelComment(*slot));
            shown.priority = r.priority();
        }
    }
    shown.baud9600 = !r.baud9600Off();
    return shown;
}

std::int32_t ShiftForOffset(const ChannelShown& opened, bool shiftChosen, int direction,
                            std::int32_t rx, std::int32_t shift, const BandMemory& bandMemory) {
    const bool repeater = direction == kOffsetMinus || direction == kOffsetPlus;
    // The comparison is with the initial VHF shift, not the current entry. If an earlier edit gave
    // the VHF band another shift, a blank channel opens with that one and it is left alone here.
    const bool blankDefault = opened.blank && opened.shift == BandMemory::kInitial[kBandVhf].shift;
    // For receive 44210000 with Plus on a blank channel, the shown 60000 gives way to the UHF
    // entry, 500000 at first, so transmit becomes 44710000. Each condition that fails here keeps
    // the field's own value.
    if (!repeater || shiftChosen || !blankDefault || shift != opened.shift || rx == 0 ||
        FrequencyBand(rx) != kBandUhf) {
        return shift;
    }
    return bandMemory[kBandUhf].shift;
}

TypedChannelEdit TypeChannelEdit(const RadioDocument& document, int channel,
                                 const BandMemory& bandMemory, const ChannelEdit& typed) {
    TypedChannelEdit result;
    result.edit = typed;
    ChannelEdit& edit = result.edit;
    // The edit goes back as typed, with no field marked unavailable; `ApplyChannelEdit` then
    // reports `NoRecord`.
    if (!ChannelAt(document, channel)) {
        return result;
    }
    const ChannelShown shown = ShowChannel(document, channel, bandMemory);
    FrequencyFields f = FieldsOf(shown);
    // The dialog opens with the focus on Receive; leaving Receive or Transmit works the
    // frequencies out again, clicking an offset button does so at once.
    enum class Focus { Rx, Tx, Other } focus = Focus::Rx;
    const bool shiftChosen = typed.shift.has_value();
    // As the dialog refreshes: the frequencies worked out, then a 70 cm repeater's shift.
    const auto refresh = [&] {
        // The shift is replaced before the refresh so that transmit is derived from the new shift
        // in the same pass.
        f.shift = ShiftForOffset(shown, shiftChosen, f.direction, f.rx, f.shift, bandMemory);
        f.refresh(true);
    };
    const auto moveFocus = [&](Focus to) {
        // Moving on from any field other than Receive or Transmit recalculates nothing, and
        // neither does staying in the same field.
        if (focus != to && focus != Focus::Other) {
            refresh();
        }
        focus = to;
    };
    // A direction that is already set or out of range counts as no click. The current direction is
    // written into the result further down, so an out-of-range value does not get past this
    // function.
    if (typed.offset && *typed.offset != f.direction && *typed.offset >= kOffsetSimplex &&
        *typed.offset <= kOffsetSeparateTx) {
        f.direction = *typed.offset;
        refresh();
    }
    if (typed.shift) {
        // Focus moves before the shift is set, so leaving Receive recalculates with the old shift
        // first.
        moveFocus(Focus::Other);
        if (*typed.shift != f.shift) {
            f.shift = *typed.shift;
            // The shift just typed is not reformatted here, while transmit already follows it.
            // Reformatting comes with the next full refresh.
            f.refresh(false);
        }
    }
    if (typed.rx) {
        moveFocus(Focus::Rx);
        f.rx = *typed.rx;
        // Leaving Receive makes transmit follow the new frequency. With a separate transmit
        // frequency the focus lands on Transmit, which is the next field a user could type into.
        moveFocus(IsFieldEnabled(channel, ChannelField::Tx, f.direction) ? Focus::Tx
                                                                         : Focus::Other);
    }
    if (typed.tx) {
        // The direction tested is the one after the offset click, so an edit that gives both a
        // separate transmit frequency and its value is accepted.
        if (!IsFieldEnabled(channel, ChannelField::Tx, f.direction)) {
            result.unavailable = Unavailable(ChannelField::Tx, document, channel);
            return result;
        }
        // If Receive still has the focus, this recalculates before the typed value is put in; the
        // next move then formats that value.
        moveFocus(Focus::Tx);
        f.tx = *typed.tx;
        moveFocus(Focus::Other);
    }
    // All four are filled in whether or not they were typed, because a later step needs a
    // consistent set: a new direction alone already changes transmit.
    edit.offset = f.direction;
    edit.rx = f.rx;
    edit.shift = f.shift;
    edit.tx = f.tx;

    ToneBoxes boxes = shown.tones;
    const auto click = [&](const std::optional<bool>& wanted, bool ToneBoxes::*box,
                           ChannelField field) {
        // The wish is compared with the boxes as the earlier clicks left them, not as they opened.
        // Starting from no tone, asking for encode and DCS checks encode first, then the DCS click
        // clears it, so DCS wins.
        if (wanted && boxes.*box != *wanted) {
            boxes.*box = *wanted;
            boxes = AfterToneBoxClick(boxes, field);
        }
    };
    click(typed.encode, &ToneBoxes::encode, ChannelField::Encode);
    click(typed.decode, &ToneBoxes::decode, ChannelField::Decode);
    click(typed.dcsEnable, &ToneBoxes::dcsEnable, ChannelField::DcsEnable);
    edit.encode = boxes.encode;
    edit.decode = boxes.decode;
    edit.dcsEnable = boxes.dcsEnable;

    // The remaining text fields are typed into; moving there leaves Receive or Transmit.
    const auto typedText = [&](std::optional<std::string>& text, int limit) {
        // A limit of 0 means the text is not cut at this stage.
        if (text) {
            moveFocus(Focus::Other);
            if (limit > 0) {
                *text = LeftChars(*text, limit);
            }
        }
    };
    // The page code keeps its full length so that `ApplyChannelEdit` can still see that it is too
    // long.
    typedText(edit.pageCode, 0);
    typedText(edit.alpha, channel > 0 ? static_cast<int>(rec::kAlphaTagSize) : 0);
    if (auto u = FindUnavailable(document, channel, shown, edit)) {
        result.unavailable = std::move(u);
        return result;
    }
    typedText(edit.comment, kCommentFieldChars);
    return result;
}

ChannelEditOutcome ApplyChannelEdit(RadioDocument& document, int channel, const ChannelEdit& edit,
                                    BandMemory& bandMemory, bool allowAnyFrequency) {
    ChannelEditOutcome outcome;
    if (!ChannelAt(document, channel)) {
        outcome.result = ChannelEditResult::NoRecord;
        return outcome;
    }
    const ChannelShown shown = ShowChannel(document, channel, bandMemory);
    // The check is repeated because a caller may come here without `TypeChannelEdit`. The transmit
    // field is not part of it: a value given without a separate transmit frequency is replaced by
    // the refresh below.
    if (auto u = FindUnavailable(document, channel, shown, edit)) {
        outcome.result = ChannelEditResult::Refused;
        outcome.unavailable = std::move(u);
        return outcome;
    }
    const auto refuse = [&](Message message, std::optional<ChannelField> focus) {
        // The message is added after those already collected, so a warning issued earlier is
        // returned together with the refusal.
        outcome.messages.push_back({std::move(message), focus});
        outcome.result = ChannelEditResult::Refused;
        return outcome;
    };
    const auto isAllowed = [&](std::int32_t frequency) {
        // The range test comes first, so allowing any frequency cannot let through a number that
        // does not fit the record's eight digits.
        return frequency <= kHighestStorable &&
               IsFrequencyAllowed(frequency, channel, allowAnyFrequency);
    };

    // OK first works the frequencies out again from the fields as they are.
    FrequencyFields f = FieldsOf(shown);
    f.direction = edit.offset.value_or(f.direction);
    f.rx = edit.rx.value_or(f.rx);
    f.shift = edit.shift.value_or(f.shift);
    f.tx = edit.tx.value_or(f.tx);
    f.refresh(true);
    const std::int32_t rx = f.rx;
    const std::int32_t tx = f.tx;

    if (!isAllowed(rx)) {
        // An empty receive field is a request to clear the channel, while any other frequency that
        // is not allowed is an error. Clearing ends the call here, so the band memory stays as it
        // was.
        if (rx != 0) {
            return refuse(ChannelError("A valid receive frequency is required"), ChannelField::Rx);
        }
        if (IsBlankChannel(document, channel)) {
            outcome.result = ChannelEditResult::Unchanged;
        } else {
            // Memory 1, the scan limits, Home and the VFOs are never cleared.
            ClearChannel(document, channel);
            outcome.result = ChannelEditResult::Changed;
        }
        return outcome;
    }
    if (!isAllowed(tx)) {
        return refuse(ChannelError("A valid transmit frequency is required"), ChannelField::Tx);
    }
    // This only warns, and the store goes on. Receive 14500000 with transmit 43500000 differs by
    // 29000000 and gives the message; a difference of exactly 9995000 does not.
    if (std::llabs(std::int64_t{rx} - tx) > kWidestOffset) {
        outcome.messages.push_back(
            {Message{"Warning: Transmit offset greater than 99.95 Mhz is not supported by the "
                     "FT-3000.",
                     std::string(kZelmoraCaption), MessageIcon::Information},
             std::nullopt});
    }
    const int step = edit.step.value_or(shown.step);
    // An index outside the list skips the 800 MHz test and leaves the step in the record as it is.
    const bool stepChosen = step >= 0 && step < kStepCount;
    if (stepChosen && Is800Frequency(rx) && IsStepRefusedIn800(step)) {
        return refuse(InputError("Tune step for 800 MHz cannot be 5 or 15"), ChannelField::Step);
    }

    // The setters below change this copy, reached through `r`. The checks still to come can
    // therefore refuse without a trace in the document, and comparing the copy with the original
    // at the end shows whether the record changed.
    std::array<std::uint8_t, kChannelRecordSize> copy{};
    const auto stored = *ChannelRecord(document, channel);
    std::copy(stored.begin(), stored.end(), copy.begin());
    const MemoryChannel r{copy};

    // Four characters are kept, one more than allowed, so that "1234" is refused instead of being
    // shortened to "123". Blank input becomes "000", which also covers a blank channel's empty
    // code.
    std::string pageCode = LeftChars(edit.pageCode.value_or(shown.pageCode), 4);
    if (IsAllBlank(pageCode)) {
        pageCode = "000";
    }
    const bool threeDigits =
        pageCode.size() == rec::kPageCodeSize &&
        std::all_of(pageCode.begin(), pageCode.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!threeDigits) {
        return refuse(InputError("DTMF Code must be three digits"), ChannelField::PageCode);
    }
    for (std::size_t i = 0; i < rec::kPageCodeSize; ++i) {
        r.setPageCodeDigit(i, pageCode[i] - '0');
    }

    // From here on OK stores the channel.
    bool changed = false;
    if (channel > 0) {
        const bool inUse = !edit.mask.value_or(shown.mask);
        const bool skipped = edit.skip.value_or(shown.skip);
        // These comparisons must run before the setters. The in-use and skip bits are written
        // straight to the document, so the later comparison of the record bytes would not notice a
        // change in them.
        changed = IsChannelInUse(document, channel) != inUse ||
                  IsChannelSkipped(document, channel) != skipped || !r.programmed();
        SetChannelInUse(document, channel, inUse);
        SetChannelSkipped(document, channel, skipped);
        r.setSkipCopy(skipped);
        r.setProgrammed(true);
    }
    r.setRxFrequency(rx);
    // Direction and number are stored as a pair, since the direction tells a reader what the
    // number means. With a separate transmit frequency the shift has no place in the record and
    // lives on in the band memory alone.
    if (f.direction == kOffsetSeparateTx) {
        r.setOffsetDirection(kOffsetSeparateTx);
        r.setShiftOrTx(tx);
    } else {
        r.setOffsetDirection(f.direction);
        r.setShiftOrTx(f.shift);
    }
    const int paging = edit.paging.value_or(shown.paging);
    // An unknown paging mode is stored as 0, whereas the tone, DCS, power and step keep the stored
    // value when the index is out of range.
    r.setPagingMode(paging >= 0 && paging < kPagingCount ? paging : 0);
    if (const int tone = edit.tone.value_or(shown.tone); tone >= 0 && tone < kToneCount) {
        r.setToneIndex(tone);
    }
    if (const int dcs = edit.dcs.value_or(shown.dcs); dcs >= 0 && dcs < kDcsCount) {
        r.setDcsIndex(dcs);
    }
    r.setToneMode(ToneModeOf({edit.encode.value_or(shown.tones.encode),
                              edit.decode.value_or(shown.tones.decode),
                              edit.dcsEnable.value_or(shown.tones.dcsEnable)}));
    if (const int power = edit.power.value_or(shown.power); power >= 0 && power < kPowerCount) {
        r.setPower(power);
    }
    if (stepChosen) {
        r.setTuneStep(step);
    }
    // Read back from the record after the step is set, so the two reference flags also match a
    // step that was kept because none was validly chosen.
    const bool reference = r.tuneStep() == kTuneStep12_5kHz;
    r.setRxref(reference);
    r.setTxref(reference);
    r.setAm(edit.am.value_or(shown.am));

    const std::string typedAlpha = edit.alpha.value_or(shown.alpha.value_or(""));
    std::string alpha =
        LeftChars(LeftChars(typedAlpha, kAlphaFieldRead), static_cast<int>(rec::kAlphaTagSize));
    if (IsAllBlank(alpha)) {
        alpha.clear();
    }
    // A small z (and a damaged code) reads as "?": a tag left as shown keeps its stored codes,
    // and a name that spells those codes stays, rather than both turning the z into "?".
    const bool alphaAsShown = shown.alpha && typedAlpha == *shown.alpha;
    std::array<std::uint8_t, rec::kAlphaTagSize> storedTag{};
    // The codes must be saved before the tag may be rewritten below; the name is compared with
    // them further on.
    std::copy(r.alphaTagCodes().begin(), r.alphaTagCodes().end(), storedTag.begin());
    if (!alphaAsShown) {
        r.setAlphaTag(AlphaText(alpha));
    }
    r.setAlphaDisplay(edit.alphaDisplay.value_or(shown.alphaDisplay));

    if (const auto slot = ChannelSlot(channel)) {
        // The name comes from the text before `AlphaText`, so a character outside the alpha set
        // can survive in the name while the tag holds a blank.
        std::string name = Utf8ToCp1252(alpha);
        if (alphaAsShown) {
            std::array<std::uint8_t, rec::kAlphaTagSize> nameCodes{};
            AlphaEncodeFixed(nameCodes, AlphaText(Cp1252ToUtf8(document.channelName(*slot))));
            // A tag stored from "Azure" shows as "A?ure". If the name still encodes to the same
            // codes, it stays "Azure" and is not replaced by the shown text.
            if (nameCodes == storedTag) {
                name = document.channelName(*slot);
            }
        }
        document.setChannelName(*slot, name);
        const std::string comment = Utf8ToCp1252(edit.comment.value_or(shown.comment));
        // Both sides are in CP1252, so a character lost in that conversion cannot make an
        // unchanged comment look different on every store.
        if (comment != document.channelComment(*slot)) {
            document.setChannelComment(*slot, comment);
            changed = true;
        }
        r.setPriority(edit.priority.value_or(shown.priority));
    }
    r.setBaud9600Off(!edit.baud9600.value_or(shown.baud9600));

    if (!std::equal(copy.begin(), copy.end(), stored.begin())) {
        // `stored` refers to the document's own bytes, so this copy is what writes the record.
        std::copy(copy.begin(), copy.end(), stored.begin());
        changed = true;
    }
    if (changed) {
        // A blank channel shows the 2 m entry's shift; stored as simplex or with a transmit
        // frequency, that shift was neither chosen nor used, and must not become the shift its
        // band offers next (600 kHz for 70 cm repeaters).
        const bool shiftUnused = shown.blank && f.shift == shown.shift &&
                                 f.direction != kOffsetMinus && f.direction != kOffsetPlus;
        const int band = FrequencyBand(rx);
        // Step, tone and power are read from the record, so an index that was rejected above does
        // not reach the band memory.
        bandMemory[band] = {shiftUnused ? bandMemory[band].shift : f.shift, r.tuneStep(),
                            r.toneIndex(), r.power()};
        // At most one memory may hold priority after this store, so it is taken from the others.
        // The loop covers the memories and does not touch the scan limits.
        if (IsMemory(channel) && r.priority()) {
            for (int other = kFirstMemory; other <= kLastMemory; ++other) {
                if (other != channel) {
                    ChannelAt(document, other)->setPriority(false);
                }
            }
        }
    }
    outcome.result = changed ? ChannelEditResult::Changed : ChannelEditResult::Unchanged;
    return outcome;
}

} // namespace zelmora

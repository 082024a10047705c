#pragma once
// A change to one channel of any kind (memory 1-70, scan limit 71-80, Home 0, VFO -1 to -4),
// checked and stored as the edit dialog's OK does it. Every way in builds a `ChannelEdit`:
// the edit dialog from its controls, zelmora-cli edit from its options, the CSV import from a
// row; `ApplyChannelEdit` is the one place that checks it and writes the document.
//
//   ChannelShown shown = ShowChannel(document, channel, bandMemory); // what the dialog opens with
//   ChannelEdit edit;  edit.rx = 14694000;  edit.offset = kOffsetMinus;
//   TypedChannelEdit typed = TypeChannelEdit(document, channel, bandMemory, edit);
//   if (typed.unavailable) ...  // a field the dialog disables for this channel
//   ChannelEditOutcome outcome = ApplyChannelEdit(document, channel, typed.edit, bandMemory,
//                                                 allowAnyFrequency);
//   // outcome.result: Changed, Unchanged, Refused (outcome.messages: what the dialog shows,
//   // each with the field it focuses), NoRecord. Then CheckBankCursors, as after the dialog.
//
// `ApplyChannelEdit` takes the values the dialog's fields hold when OK is pressed. A caller
// that changes fields one by one as a user would (zelmora-cli edit, the import) first runs
// `TypeChannelEdit`, which works out the receive and transmit frequencies after each typed
// frequency field as the dialog does; the edit dialog passes its controls as they are.

#include "model/band_memory.h"
#include "model/channel_fields.h"
#include "model/message_sink.h"
#include "model/radio_document.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmora {

// The dialog's frequency fields and shift box take ten characters; the shift box is read by
// its first 24, the alpha tag field by its first 7 (of which 5 are kept).
inline constexpr int kFrequencyFieldChars = 10;
inline constexpr int kShiftFieldRead = 24;
inline constexpr int kAlphaFieldRead = 7;
inline constexpr int kCommentFieldChars = 31;

// Every field is optional: a field not given keeps what the dialog shows on opening.
// Frequencies and the shift are in units of 10 Hz as the dialog reads its fields (0 is an
// empty receive field, which clears the memory); lists are by item index; texts are UTF-8 as
// typed into the field.
struct ChannelEdit {
    std::optional<int> offset; // kOffsetSimplex ... kOffsetSeparateTx
    std::optional<std::int32_t> shift;
    std::optional<std::int32_t> rx;
    std::optional<std::int32_t> tx; // read only with kOffsetSeparateTx
    std::optional<int> tone;        // 0-38; outside keeps the stored index
    std::optional<bool> encode;
    std::optional<bool> decode;
    std::optional<int> dcs; // 0-103; outside keeps the stored index
    std::optional<bool> dcsEnable;
    std::optional<int> paging; // 0-3; outside stores 0
    std::optional<std::string> pageCode;
    std::optional<std::string> alpha;
    std::optional<bool> alphaDisplay;
    std::optional<int> step;  // 0-6; outside keeps the stored step
    std::optional<int> power; // 0-3; outside keeps the stored power
    std::optional<bool> skip;
    std::optional<bool> mask;
    std::optional<bool> am;
    std::optional<bool> priority;
    std::optional<bool> baud9600;
    std::optional<std::string> comment;
};

// The three tone boxes: TX Encode, RX Decode, DCS Enable.
struct ToneBoxes {
    bool encode = false;
    bool decode = false;
    bool dcsEnable = false;
    bool operator==(const ToneBoxes&) const = default;
};
// After the user clicked `box` (Encode, Decode or DcsEnable; its new state already in
// `boxes`): RX Decode checks TX Encode, TX Encode and RX Decode exclude DCS, and unchecking
// TX Encode unchecks RX Decode.
ToneBoxes AfterToneBoxClick(ToneBoxes boxes, ChannelField box);
// The record's tone mode for the boxes: decode, else encode, else DCS, else none.
int ToneModeOf(ToneBoxes boxes);

// What the dialog shows when it opens on the channel.
struct ChannelShown {
    bool blank = false; // a blank channel: the band defaults, the frequency fields empty
    int direction = 0;
    std::int32_t rx = 0;    // as stored (0 with `blank`)
    std::int32_t tx = 0;    // worked out from the record
    std::int32_t shift = 0; // the record's shift, or the band's remembered one
    int tone = 0;
    int dcs = 0;
    ToneBoxes tones;
    int paging = 0;
    std::string pageCode;             // "0" plus each stored digit value; empty with `blank`
    std::optional<std::string> alpha; // trailing blanks trimmed; none with `blank`
    bool alphaDisplay = false;
    int step = 0;
    int power = 0;
    bool skip = false;
    bool mask = false;
    bool am = false;
    bool priority = false;
    bool baud9600 = false;
    std::string comment; // UTF-8
};
// `channel` must have a record.
ChannelShown ShowChannel(const RadioDocument& document, int channel, const BandMemory& bandMemory);

// Whether the dialog lets the user change the field of this channel (Skip, Mask, Priority and
// Comment are off for some kinds; Transmit only with a separate transmit frequency).
bool IsFieldEnabled(int channel, ChannelField field, int direction);

// The frequency fields as the dialog reads them.
std::int32_t ReadFrequencyText(std::string_view text);
std::int32_t ReadShiftText(std::string_view text);
// The transmit frequency the dialog shows for receive `rx`, the shift and the offset
// direction; `typed` is what the transmit field holds (kept for a separate transmit
// frequency). Transmit follows receive when it would be negative, above 999.999 MHz, or
// when receive is empty.
std::int32_t DerivedTransmit(int direction, std::int32_t rx, std::int32_t shift,
                             std::int32_t typed);

// The shift the shift field shows once the frequencies are worked out again (an offset button
// clicked, a frequency field left). A blank channel opens with the 2 m shift of 600 kHz; while
// that is still what the field shows and no shift has been chosen, Minus or Plus with a UHF
// receive frequency puts the UHF band's shift there instead (5 MHz unless this run stored
// another), so that 442.100 does not transmit on 442.700. Otherwise `shift` as it is.
std::int32_t ShiftForOffset(const ChannelShown& opened, bool shiftChosen, int direction,
                            std::int32_t rx, std::int32_t shift, const BandMemory& bandMemory);

// A field the dialog has disabled for this channel: the change cannot be made there.
struct UnavailableField {
    ChannelField field;
    std::string reason; // "the field cannot be changed for Sub VFO (it is disabled ...)"
};

struct TypedChannelEdit {
    ChannelEdit edit;
    std::optional<UnavailableField> unavailable;
};
// `typed` entered field by field as a user would, in the order of `ChannelField`: an offset
// button clicked, then the shift, receive and transmit typed (each frequency field left, so
// the dialog works out receive and transmit again), then the others; a tone box clicked
// brings the others along. The result holds what the fields show before OK.
TypedChannelEdit TypeChannelEdit(const RadioDocument& document, int channel,
                                 const BandMemory& bandMemory, const ChannelEdit& typed);

enum class ChannelEditResult {
    Changed,   // OK stored something (or cleared the memory)
    Unchanged, // OK found nothing to store
    Refused,   // a check failed or a field is unavailable; nothing was written
    NoRecord,  // the channel number has no record
};

struct ChannelEditMessage {
    Message message;                   // focusId stays -1: see `focus`
    std::optional<ChannelField> focus; // the field the dialog puts the focus on
};

struct ChannelEditOutcome {
    ChannelEditResult result = ChannelEditResult::Unchanged;
    // What the dialog shows, in order (a warning may come before a refusal).
    std::vector<ChannelEditMessage> messages;
    std::optional<UnavailableField> unavailable; // set when a disabled field was given
};

// Checks `edit` against the channel (its kind, the bands, `allowAnyFrequency`, the band
// memory) in the dialog's order and either refuses it (with its message, nothing written) or
// stores it: the record, the in-use and skip bits, the name and comment, the band memory, and
// the priority taken from every other memory. The bank cursors are the caller's, as they are
// the dialog's caller's.
ChannelEditOutcome ApplyChannelEdit(RadioDocument& document, int channel, const ChannelEdit& edit,
                                    BandMemory& bandMemory, bool allowAnyFrequency);

} // namespace zelmora

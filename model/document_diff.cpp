/*
 * Compares documents through a table of named fields built once from the first document. Each
 * entry pairs a label with the masked bytes it occupies and a function that words its value for
 * whichever document it is given. The constructor fills the table and merges the masks into a
 * coverage map. A diff then walks the table, tests the raw masked bits and words only the fields
 * that differ, and afterwards scans the whole document for differing bits that the map leaves
 * open. Lines therefore come in table order first, with leftover bytes in offset order last.
 */
#include "model/document_diff.h"

#include "model/alpha_charset.h"
#include "model/bcd.h"
#include "model/channel_fields.h"
#include "model/channel_numbering.h"
#include "model/channel_value_texts.h"
#include "model/cp1252.h"
#include "model/frequency_text.h"
#include "model/image_map.h"
#include "model/paging_options.h"
#include "model/radio_menu.h"
#include "model/rdf_header.h"
#include "model/text_util.h"

#include <array>
#include <cstdio>
#include <functional>
#include <span>

namespace zelmora {
namespace {

using Show = std::function<std::string(const RadioDocument&)>;

// Bits of the document that one named field covers, and how the field reads.
struct Part {
    // Counted from the start of the document, so an offset within the image needs doc::kImage
    // added first.
    std::size_t offset; // document offset
    std::uint8_t mask;
};
struct NamedField {
    std::string label;
    std::vector<Part> parts;
    // Called with either document, so the value must be read from the argument; whatever the
    // function captures stays as it was when the table was built.
    Show show;
};

std::vector<Part> Bytes(std::size_t documentOffset, std::size_t size) {
    std::vector<Part> parts;
    for (std::size_t i = 0; i < size; ++i) {
        parts.push_back({documentOffset + i, 0xFF});
    }
    return parts;
}

// Width 3 at shift 2 gives (8 - 1) << 2 = 0x1C, and width 8 at shift 0 gives 0xFF. The field must
// lie within one byte, because the cast drops higher bits.
std::uint8_t MaskOf(BitField f) {
    return static_cast<std::uint8_t>(((1u << f.width) - 1u) << f.shift);
}

// Adds the field's own offset to documentOffset, then shifts before masking: 0x5A read with shift
// 2 and width 3 is 0x16 & 7 = 6.
unsigned Bits(const RadioDocument& d, std::size_t documentOffset, BitField f) {
    return (d.u8(documentOffset + f.offset) >> f.shift) & ((1u << f.width) - 1u);
}

std::string Hex(std::uint8_t v) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", v);
    return text;
}

std::string OnOff(unsigned v) {
    return v ? "on" : "off";
}

// A value past the table still yields text: with four texts, 9 reads "9", or "index 9" when
// `beyond` is "index ".
template <std::size_t N>
std::string TextOf(const std::array<std::string_view, N>& texts, unsigned v,
                   const char* beyond = "") {
    return v < N ? std::string(texts[v]) : beyond + std::to_string(v);
}

class FieldList {
public:
    void add(std::string label, std::vector<Part> parts, Show show) {
        fields_.push_back({std::move(label), std::move(parts), std::move(show)});
    }
    // A bit field of the image, shown by `show` of its value.
    void bits(std::string label, std::size_t imageOffset, BitField f,
              std::function<std::string(unsigned)> show) {
        const std::size_t at = doc::kImage + imageOffset;
        // The stored function outlives this call, so it copies what it uses. The position already
        // includes the field's offset, hence the 0 in the BitField given to Bits; passing f itself
        // would add the offset twice.
        add(std::move(label), {{at + f.offset, MaskOf(f)}}, [=](const RadioDocument& d) {
            return show(Bits(d, at + f.offset, {0, f.shift, f.width}));
        });
    }
    void byte(std::string label, std::size_t imageOffset,
              std::function<std::string(unsigned)> show) {
        bits(std::move(label), imageOffset, BitField{0, 0, 8}, std::move(show));
    }
    const std::vector<NamedField>& fields() const { return fields_; }

private:
    std::vector<NamedField> fields_;
};

// "index 40" for a value beyond its table.
std::string TableText(std::string text, unsigned v) {
    return text.empty() ? "index " + std::to_string(v) : text;
}

std::string Label(const std::string& channel, ChannelField field) {
    return channel + std::string(FieldInfo(field).diffLabel);
}

// The channel must be one for which ChannelRecordOffset returns a value, because the result is
// dereferenced at once. Labels come from the first document, so both values of a line stand under
// that document's channel name.
void AddChannel(FieldList& list, const RadioDocument& a, int channel) {
    const std::size_t image = *ChannelRecordOffset(channel);
    const std::size_t at = doc::kImage + image;
    const std::string name = ChannelLabel(a, channel) + " ";
    // Makes a reader for a four-byte BCD field. Both lambdas copy their offsets, since the reader
    // is stored in the list and runs after this function has returned.
    auto bcd = [at](std::size_t field) {
        return [=](const RadioDocument& d) {
            return FormatFrequency(UnpackBcd(d.bytes().subspan(at + field, 4)));
        };
    };
    // A bit field of the record, by its row in the field table.
    auto bits = [&](ChannelField field, std::function<std::string(unsigned)> show) {
        list.bits(Label(name, field), image, *FieldInfo(field).bits, std::move(show));
    };
    list.add(Label(name, ChannelField::Rx), Bytes(at + rec::kRxFrequency, 4),
             bcd(rec::kRxFrequency));
    // The same four bytes hold the shift or, with a separate transmit frequency, that frequency:
    // where the other document reads them the other way, its value says which it is.
    const bool separate = Bits(a, at, rec::kOffsetDirection) == kOffsetSeparateTx;
    // The first document fixes the label. If it holds a shift and the other document a separate
    // transmit frequency, the second value gets " (transmit frequency)" appended; the first
    // document's own value gets no note.
    list.add(Label(name, separate ? ChannelField::Tx : ChannelField::Shift),
             Bytes(at + rec::kShiftOrTx, 4), [=](const RadioDocument& d) {
                 const bool separateHere = Bits(d, at, rec::kOffsetDirection) == kOffsetSeparateTx;
                 std::string value = bcd(rec::kShiftOrTx)(d);
                 if (separateHere != separate)
                     value += separateHere ? " (transmit frequency)" : " (repeater shift)";
                 return value;
             });
    bits(ChannelField::Programmed, [](unsigned v) { return v ? "yes" : "no"; });
    bits(ChannelField::SkipCopy, OnOff);
    bits(ChannelField::Priority, OnOff);
    bits(ChannelField::Am, OnOff);
    bits(ChannelField::AlphaEnable, OnOff);
    static constexpr std::array<std::string_view, 4> kOffsets{"simplex", "minus", "plus",
                                                              "TX frequency"};
    bits(ChannelField::Offset, [](unsigned v) { return TextOf(kOffsets, v); });
    // The tone in words: "none", "88.5 E" (encode), "88.5 ED" (encode and decode), "DCS".
    list.add(Label(name, ChannelField::Tone),
             {{at + rec::kModes, MaskOf(rec::kToneMode)}, {at + rec::kToneIndex, 0xFF}},
             [at](const RadioDocument& d) -> std::string {
                 const unsigned mode = Bits(d, at, rec::kToneMode);
                 // The index byte is a part of this field in these modes too, so a change of the
                 // index alone counts as a difference. Both sides then read the same, and diff
                 // adds the raw bytes to tell them apart.
                 if (mode == kToneNone || mode == kToneDcs) {
                     return mode == kToneNone ? "none" : "DCS";
                 }
                 const unsigned index = d.u8(at + rec::kToneIndex);
                 return TableText(CtcssToneText(static_cast<int>(index)), index) +
                        (mode == kToneEncode ? " E" : " ED");
             });
    list.byte(Label(name, ChannelField::Dcs), image + rec::kDcsIndex,
              [](unsigned v) { return TableText(DcsCodeText(static_cast<int>(v)), v); });
    bits(ChannelField::Paging, [](unsigned v) { return TextOf(PagingModeTexts, v); });
    // The stored bit has the opposite sense: 0 reads as on and 1 as off.
    bits(ChannelField::Baud9600, [](unsigned v) { return OnOff(!v); });
    bits(ChannelField::Power, [](unsigned v) { return TextOf(PowerTexts, v); });
    list.add(Label(name, ChannelField::PageCode), Bytes(at + rec::kPageCode, rec::kPageCodeSize),
             [at](const RadioDocument& d) {
                 std::string code;
                 for (std::size_t i = 0; i < rec::kPageCodeSize; ++i) {
                     const unsigned v = d.u8(at + rec::kPageCode + i);
                     // Digits are joined without separators and larger values are put in brackets:
                     // the bytes 1, 12, 3 read 1(0x0C)3.
                     code += v <= 9 ? std::string(1, static_cast<char>('0' + v))
                                    : "(" + Hex(static_cast<std::uint8_t>(v)) + ")";
                 }
                 return code;
             });
    bits(ChannelField::Step, [](unsigned v) { return TextOf(TuneStepTexts, v, "index "); });
    bits(ChannelField::Rxref, OnOff);
    bits(ChannelField::Txref, OnOff);
    list.add(Label(name, ChannelField::Alpha), Bytes(at + rec::kAlphaTag, rec::kAlphaTagSize),
             [at](const RadioDocument& d) {
                 return "\"" +
                        AlphaDecodeFixed(
                            d.bytes().subspan(at + rec::kAlphaTag, rec::kAlphaTagSize)) +
                        "\"";
             });
}

void AddBitmaps(FieldList& list, const RadioDocument& a) {
    for (int channel = kHomeChannel; channel <= kLastScanLimit; ++channel) {
        const std::string name = ChannelLabel(a, channel);
        // One bit per channel, lowest bit first: channel 13 is byte 1, bit 5. Both bitmaps use the
        // same position.
        const BitField bit{static_cast<std::size_t>(channel / 8),
                           static_cast<unsigned>(channel % 8), 1};
        list.bits(Label(name + " ", ChannelField::Mask), img::kChannelInUseBitmap, bit,
                  [](unsigned v) { return v ? "in use" : "masked"; });
        list.bits(Label(name + " ", ChannelField::Skip), img::kSkipBitmap, bit, OnOff);
    }
}

std::string Number(unsigned v) {
    return std::to_string(v);
}

// Takes no document, because the labels here do not depend on one.
void AddSettings(FieldList& list) {
    // Bank numbers are stored from 0 and shown from 1, so a stored 6 reads as 7. Nothing is
    // clamped: 255 reads as 256.
    list.byte("current bank", img::kCurrentBank, [](unsigned v) { return std::to_string(v + 1); });
    list.byte("last bank", img::kLastBank, [](unsigned v) { return std::to_string(v + 1); });
    for (std::size_t b = 0; b < img::kBankCount; ++b) {
        const std::string bank = "bank " + std::to_string(b + 1);
        list.byte(bank + " size", img::kBankSize + b, Number);
        list.byte(bank + " cursor", img::kBankCursor + b, Number);
    }
    for (std::size_t k = 0; k < img::kAutodialCount; ++k) {
        const std::size_t at = doc::kImage + img::kAutodial + k * img::kAutodialEntrySize;
        list.add("Autodial Number " + std::to_string(k + 1), Bytes(at, img::kAutodialDigitsSize),
                 [at](const RadioDocument& d) {
                     std::string digits;
                     for (std::size_t i = 0; i < img::kAutodialDigitsSize; ++i) {
                         const std::uint8_t v = d.u8(at + i);
                         // Bytes after the end code stay out of the text: 1, 2, dash, 5, end reads
                         // "12-5". They are still among the compared bytes, so a change there is
                         // reported with the raw bytes added.
                         if (v == img::kAutodialEndCode) {
                             break;
                         }
                         digits += v <= 9 ? std::string(1, static_cast<char>('0' + v))
                                   : v == img::kAutodialDashCode ? std::string("-")
                                                                 : "(" + Hex(v) + ")";
                     }
                     return "\"" + digits + "\"";
                 });
        list.add("Autodial Name " + std::to_string(k + 1),
                 Bytes(at + img::kAutodialName, img::kAutodialNameSize),
                 [at](const RadioDocument& d) {
                     return "\"" +
                            AlphaDecodeFixed(d.bytes().subspan(at + img::kAutodialName,
                                                               img::kAutodialNameSize)) +
                            "\"";
                 });
    }
    // Makes a reader for a fixed run of digit bytes. Unlike the autodial reader it knows no end
    // code and shows all `count` bytes.
    auto digits = [](std::size_t at, std::size_t count) {
        return [=](const RadioDocument& d) {
            std::string text;
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint8_t v = d.u8(at + i);
                text += v <= 9 ? std::string(1, static_cast<char>('0' + v)) : "(" + Hex(v) + ")";
            }
            return text;
        };
    };
    // The personal ID and the six page code memories: a flags byte (bit 0 decode), three digits.
    const std::size_t personal = doc::kImage + img::kPersonalId;
    // The digits start one byte after the flags. The decode bit is a field of its own, so
    // switching it does not report the digits as changed.
    list.add("Personal ID (P)", Bytes(personal + 1, 3), digits(personal + 1, 3));
    list.add("Personal ID (P) Decode", {{personal, img::kPageCodeDecodeBit}},
             [personal](const RadioDocument& d) {
                 return OnOff(d.u8(personal) & img::kPageCodeDecodeBit);
             });
    for (std::size_t k = 0; k < img::kPageCodeCount; ++k) {
        const std::size_t at = doc::kImage + img::kPageCodeMemory + k * img::kPageCodeEntrySize;
        const std::string number = std::to_string(k + 1);
        list.add("Page Code " + number, Bytes(at + 1, 3), digits(at + 1, 3));
        list.add("Decode " + number, {{at, img::kPageCodeDecodeBit}}, [at](const RadioDocument& d) {
            return OnOff(d.u8(at) & img::kPageCodeDecodeBit);
        });
    }
    list.add("CW ID", Bytes(doc::kImage + img::kCwIdText, img::kCwIdTextSize),
             [](const RadioDocument& d) { return "\"" + CwIdText(d.image()) + "\""; });
    for (int item = 0; item < kRadioMenuItemCount; ++item) {
        // Item 9, shown as menu item 10, is byte 1, bit 1. A set bit means inhibited, not enabled.
        const BitField bit{static_cast<std::size_t>(item / 8), static_cast<unsigned>(item % 8), 1};
        list.bits("menu item " + std::to_string(item + 1) + " " +
                      std::string(RadioMenuTable[static_cast<std::size_t>(item)].label),
                  img::kMenuInhibit, bit, [](unsigned v) { return v ? "inhibited" : "enabled"; });
    }
    for (int key = 0; key < kProgrammableKeyCount; ++key) {
        list.byte("key " + std::string(kProgrammableKeyNames[static_cast<std::size_t>(key)]),
                  img::kKeyAssignments + static_cast<std::size_t>(key), [](unsigned v) {
                      // The stored value is an index into the menu table, shown plus one to match
                      // the numbers of the inhibit lines: 0 reads as menu item 1. A value past the
                      // table is shown as stored, without the plus one.
                      return v < RadioMenuTable.size()
                                 ? "menu item " + std::to_string(v + 1) + " " +
                                       std::string(RadioMenuTable[v].label)
                                 : std::to_string(v);
                  });
    }
    list.byte("Auto Power Off (hours)", img::kAutoPowerOff, Number);
    list.byte("Transmit Timeout (minutes)", img::kTxTimeout, Number);
    const struct {
        const char* label;
        BitField bits;
    } kPanel[] = {
        {"Keypad beep", img::kKeypadBeep},
        {"Auto repeater shift", img::kAutoRepeaterShift},
        {"Dual watch", img::kDualWatch},
        {"Priority channel scan", img::kPriorityScan},
        {"Spectrum scope", img::kSpectrumScope},
        {"Sub-display", img::kSubDisplay},
        {"Duplex", img::kDuplex},
        {"Cross band", img::kCrossBand},
        {"AM/FM", img::kAmFm},
        {"Dial lock", img::kDialLock},
        {"Panel lock", img::kPanelLock},
        {"PTT Lock", img::kPttLock},
        {"Scan Mode", img::kScanMode},
        {"Invert DCS Encode", img::kInvertDcsEncode},
        {"Invert DCS Decode", img::kInvertDcsDecode},
        {"CW ID Active", img::kCwIdActive},
    };
    for (const auto& setting : kPanel) {
        // These bit fields carry their whole offset within the image, hence the image offset 0.
        // One-bit settings read as on or off, wider ones as a number.
        list.bits(setting.label, 0, setting.bits,
                  setting.bits.width == 1 ? std::function<std::string(unsigned)>(OnOff)
                                          : std::function<std::string(unsigned)>(Number));
    }
    list.bits("DTMF TX Delay", 0, img::kDtmfTxDelay,
              [](unsigned v) { return TextOf(DtmfTxDelayTexts, v); });
    list.bits("ARTS", 0, img::kArts, [](unsigned v) { return TextOf(ArtsTexts, v); });
    list.bits("Rings", 0, img::kRings, [](unsigned v) { return TextOf(RingsTexts, v); });
    list.bits("Ring Type", 0, img::kRingType, [](unsigned v) { return TextOf(RingTypeTexts, v); });
    list.bits("Answer Back", 0, img::kAnswerBack,
              [](unsigned v) { return TextOf(AnswerBackTexts, v); });
}

// The offsets used here already count from the start of the document, so doc::kImage is not added.
void AddTexts(FieldList& list, const RadioDocument& a) {
    list.add("comment", Bytes(hdr::kDocumentComment, hdr::kDocumentCommentSize),
             [](const RadioDocument& d) {
                 return "\"" + PrintableText(Cp1252ToUtf8(d.documentComment())) + "\"";
             });
    for (int channel = kFirstMemory; channel <= kLastMemory; ++channel) {
        // Index into the name and comment tables. Each channel of this loop must have a slot,
        // since the optional is dereferenced at once.
        const int slot = *ChannelSlot(channel);
        const std::string name = ChannelLabel(a, channel);
        list.add(
            Label(name + " ", ChannelField::Name),
            Bytes(doc::kNames + doc::kNameSize * static_cast<std::size_t>(slot), doc::kNameSize),
            [slot](const RadioDocument& d) {
                return "\"" + PrintableText(Cp1252ToUtf8(d.channelName(slot))) + "\"";
            });
        list.add(Label(name + " ", ChannelField::Comment),
                 Bytes(doc::kComments + doc::kCommentSize * static_cast<std::size_t>(slot),
                       doc::kCommentSize),
                 [slot](const RadioDocument& d) {
                     return "\"" + PrintableText(Cp1252ToUtf8(d.channelComment(slot))) + "\"";
                 });
    }
}

// Each byte is masked to the field's own bits, so neighbours sharing the byte do not show: 0xB5
// with mask 0x0F appears as [05].
std::string RawBytes(const RadioDocument& d, const std::vector<Part>& parts) {
    std::string text = "[";
    for (const Part& p : parts) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", d.u8(p.offset) & p.mask);
        text += (text.size() > 1 ? " " : "") + std::string(hex);
    }
    return text + "]";
}

} // namespace

struct DocumentDiffer::Fields {
    FieldList list;
    // One mask per document byte: a set bit is accounted for by a named field or by the summaries,
    // and the leftover scan skips it.
    std::array<std::uint8_t, kDocumentSize> covered{};
};

// Keeps a reference to the first document, which must outlive this object and stay unchanged: the
// labels and the choice between shift and transmit frequency are taken here, while diff reads the
// values afresh.
DocumentDiffer::DocumentDiffer(const RadioDocument& a)
    : a_(a), fields_(std::make_unique<Fields>()) {
    FieldList& list = fields_->list;
    for (int channel = kSubVfoChannel; channel <= kLastScanLimit; ++channel) {
        AddChannel(list, a, channel);
    }
    AddBitmaps(list, a);
    AddSettings(list);
    AddTexts(list, a);
    // The summaries are derived from the image: covered, never compared.
    for (std::size_t i = 0; i < kChannelSlots * doc::kSummarySize; ++i) {
        fields_->covered[doc::kSummaries + i] = 0xFF;
    }
    // Runs after the Add functions, so that the table is complete. OR-ing lets fields share a
    // byte: masks 0x03 and 0x0C together cover 0x0F.
    for (const NamedField& field : list.fields()) {
        for (const Part& p : field.parts) {
            fields_->covered[p.offset] |= p.mask;
        }
    }
}

// Defined here because unique_ptr needs the complete Fields type to delete it, and the header only
// declares that type.
DocumentDiffer::~DocumentDiffer() = default;

// Builds the whole table for a single comparison; a kept DocumentDiffer spares that work when one
// document is compared with several.
std::vector<std::string> DiffDocuments(const RadioDocument& a, const RadioDocument& b) {
    return DocumentDiffer(a).diff(b);
}

std::vector<std::string> DocumentDiffer::diff(const RadioDocument& b) const {
    const RadioDocument& a = a_;
    const auto& covered = fields_->covered;
    std::vector<std::string> lines;
    for (const NamedField& field : fields_->list.fields()) {
        bool differs = false;
        for (const Part& p : field.parts) {
            // XOR leaves the bits that differ and the mask keeps the field's own; one differing
            // part is enough. Testing bits first means that equal fields are never put into words.
            differs = differs || ((a.u8(p.offset) ^ b.u8(p.offset)) & p.mask) != 0;
        }
        if (!differs) {
            continue;
        }
        std::string va = field.show(a);
        std::string vb = field.show(b);
        if (va == vb) { // bytes the words do not tell apart (after a text's end, say)
            va += " " + RawBytes(a, field.parts);
            vb += " " + RawBytes(b, field.parts);
        }
        lines.push_back(field.label + ": " + va + " -> " + vb);
    }
    for (std::size_t offset = 0; offset < kDocumentSize; ++offset) {
        // With 0x0F covered, 0x13 against 0x25 gives 0x36 & 0xF0 = 0x30, so a line is due; 0x13
        // against 0x15 gives 0, because the difference lies wholly in covered bits.
        const std::uint8_t rest = (a.u8(offset) ^ b.u8(offset)) & ~covered[offset];
        if (rest == 0) {
            continue;
        }
        // Image offsets are printed relative to the image and in decimal, whereas the diagnostic
        // listing shows them in hexadecimal.
        const bool inImage = offset >= doc::kImage && offset < doc::kImage + kImageSize;
        std::string where = inImage ? "image byte " + std::to_string(offset - doc::kImage)
                                    : "file byte " + std::to_string(offset);
        // Names the uncovered bits of a shared byte. Both values are still printed whole,
        // including bits that a field's line may have shown already.
        if (covered[offset] != 0) {
            where += " (bits " + Hex(static_cast<std::uint8_t>(~covered[offset])) + ")";
        }
        lines.push_back(where + ": " + Hex(a.u8(offset)) + " -> " + Hex(b.u8(offset)));
    }
    return lines;
}

} // namespace zelmora

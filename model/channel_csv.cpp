#include "model/channel_csv.h"

#include "model/alpha_charset.h"
#include "model/channel_edit_text.h"
#include "model/channel_numbering.h"
#include "model/channel_value_texts.h"
#include "model/cp1252.h"
#include "model/csv_table.h"
#include "model/frequency_bands.h"
#include "model/frequency_text.h"
#include "model/text_util.h"
#include "model/tone_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace zelmora {
namespace {

// The known columns, in the order of ChannelCsvColumns.
enum class Column : std::size_t {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    Tone,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
};

std::string_view NameOf(Column column) {
    return ChannelCsvColumns[static_cast<std::size_t>(column)];
}

// Where each known column is in the file's rows, resolved once per file: a row's cells are then
// found by index, however many rows there are.
class ColumnPlaces {
public:
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);

    bool has(Column column) const { return at(column) != kAbsent; }
    std::size_t at(Column column) const { return places_[static_cast<std::size_t>(column)]; }
    // The first header field of a column's name counts.
    void place(std::size_t known, std::size_t field) {
        if (places_[known] == kAbsent) {
            places_[known] = field;
        }
    }

private:
    std::array<std::size_t, ChannelCsvColumns.size()> places_ = [] {
        std::array<std::size_t, ChannelCsvColumns.size()> none{};
        none.fill(kAbsent);
        return none;
    }();
};

constexpr std::int64_t kUnitsPerMHz = 100000;
constexpr std::int64_t kLargestFrequency = 99999999; // 8 BCD digits
constexpr std::int32_t kLargestShift = 9999999;      // a shift the shift box reads back

constexpr std::array<std::string_view, 4> kPagingNames{"none", "trigger-page", "page",
                                                       "code-squelch"};
constexpr std::array<std::string_view, 4> kCsvPowerNames{"High", "Low1", "Low2", "Low3"};

std::string Mhz(std::int64_t units) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06lld", static_cast<long long>(units / kUnitsPerMHz),
                  static_cast<long long>(units % kUnitsPerMHz * 10));
    return text;
}

// Codes 0 to 85 are the set's symbols (85 the small z); higher codes have none.
std::string CsvAlphaTag(ConstMemoryChannel record) {
    std::string tag;
    for (const std::uint8_t code : record.alphaTagCodes()) {
        tag += code < AlphaCharset.size() ? AlphaCharset[code] : '?';
    }
    while (!tag.empty() && tag.back() == ' ') {
        tag.pop_back();
    }
    return tag;
}

// "key=value" of a field without a column, its key and words as the field table gives them.
std::string Item(ChannelField field, const std::string& value) {
    return std::string(FieldInfo(field).extensionKey) + "=" + value;
}

std::string OnOffText(bool on) {
    return on ? "on" : "off";
}

std::string Extension(const RadioDocument& document, int channel, ConstMemoryChannel record) {
    std::string page;
    for (std::size_t i = 0; i < rec::kPageCodeSize; ++i) {
        page += static_cast<char>('0' + record.pageCodeDigit(i));
    }
    std::vector<std::string> items{
        Item(ChannelField::Paging,
             std::string(kPagingNames[static_cast<std::size_t>(record.pagingMode())])),
        Item(ChannelField::PageCode, page),
        Item(ChannelField::AlphaEnable, OnOffText(record.alphaDisplay()))};
    if (IsMemory(channel)) {
        items.push_back(Item(ChannelField::Priority, OnOffText(record.priority())));
    }
    items.push_back(Item(ChannelField::Mask, OnOffText(!IsChannelInUse(document, channel))));
    items.push_back(Item(ChannelField::Baud9600, OnOffText(!record.baud9600Off())));
    std::string text = "[";
    for (const std::string& item : items) {
        text += (text.size() > 1 ? " " : "") + item;
    }
    return text + "]";
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A spreadsheet runs a cell that begins with = + - or @ as a formula: a name or comment written
// so gets an apostrophe first, which a spreadsheet hides and the import takes off again.
bool LooksLikeAFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

std::string SpreadsheetText(std::string text) {
    return LooksLikeAFormula(text) ? "'" + text : text;
}

std::string_view WithoutSpreadsheetMark(std::string_view text) {
    if (text.size() > 1 && text.front() == '\'' && LooksLikeAFormula(text.substr(1))) {
        text.remove_prefix(1);
    }
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A plain decimal number ("146.52", "0146.520000", "5"): its value times 10^decimals, and
// whether digits beyond those decimals were all zero. None for anything else.
struct Decimal {
    std::int64_t scaled = 0;
    bool exact = true;
};
std::optional<Decimal> ReadDecimal(std::string_view text, int decimals) {
    const std::string_view t = Trimmed(text);
    Decimal d;
    std::size_t i = 0;
    int wholeDigits = 0;
    for (; i < t.size() && IsDigit(t[i]); ++i) {
        if (d.scaled > 1'000'000'000'000LL) {
            return std::nullopt; // far beyond every value the radio has
        }
        d.scaled = d.scaled * 10 + (t[i] - '0');
        ++wholeDigits;
    }
    int fracDigits = 0;
    // A comma is the decimal mark where the spreadsheet's locale makes it one ("146,52").
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        for (++i; i < t.size() && IsDigit(t[i]); ++i) {
            if (fracDigits < decimals) {
                d.scaled = d.scaled * 10 + (t[i] - '0');
                ++fracDigits;
            } else if (t[i] != '0') {
                d.exact = false;
            }
        }
        if (wholeDigits == 0 && fracDigits == 0) {
            return std::nullopt;
        }
    } else if (wholeDigits == 0) {
        return std::nullopt;
    }
    if (i != t.size()) {
        return std::nullopt;
    }
    for (; fracDigits < decimals; ++fracDigits) {
        d.scaled *= 10;
    }
    return d;
}

class RowReader {
public:
    RowReader(const ColumnPlaces& columns, const CsvRow& row, ChannelRowPlan& plan)
        : columns_(columns), row_(row), plan_(plan) {}

    bool has(Column column) const { return columns_.has(column); }
    std::string_view raw(Column column) const {
        const std::size_t at = columns_.at(column);
        return at < row_.fields.size() ? std::string_view(row_.fields[at]) : std::string_view();
    }
    std::string_view value(Column column) const { return Trimmed(raw(column)); }
    // The trimmed cell, to quote in a message.
    std::string text(Column column) const { return std::string(value(column)); }

    void refuse(Column column, std::string reason) {
        if (!plan_.refusal) {
            plan_.refusal = CsvNote{row_.line, std::string(NameOf(column)), std::move(reason), {}};
        }
    }
    void warn(Column column, std::string kind, std::string reason) {
        plan_.warnings.push_back(
            {row_.line, std::string(NameOf(column)), std::move(reason), std::move(kind)});
    }
    ChannelEdit& edit() { return plan_.edit; }
    void badValue(ChannelField field, std::string reason) {
        if (!plan_.badValue || field < plan_.badValue->field) {
            plan_.badValue = BadFieldValue{field, std::move(reason)};
        }
    }

private:
    const ColumnPlaces& columns_;
    const CsvRow& row_;
    ChannelRowPlan& plan_;
};

std::optional<std::int64_t> ReadFrequency(RowReader& r, Column column) {
    const std::string text = r.text(column);
    const auto d = ReadDecimal(text, 5);
    if (!d) {
        r.refuse(column, "'" + text + "' is not a frequency in MHz");
        return std::nullopt;
    }
    if (d->scaled > kLargestFrequency) {
        r.refuse(column, text + " MHz is outside the radio's bands (" + RadioBandsText() + ")");
        return std::nullopt;
    }
    const std::int64_t rounded = (d->scaled + 25) / 50 * 50;
    if (!d->exact || rounded != d->scaled) {
        r.warn(column, std::string(NameOf(column)) + " rounded to a step of 500 Hz",
               text + " MHz is stored as " + Mhz(rounded) + " (steps of 500 Hz)");
    }
    return d->scaled;
}

// A decimal comma is the spreadsheet's; the tone and code lists take points.
std::optional<int> ToneIndexOf(std::string_view text) {
    const auto d = ReadDecimal(text, 1);
    if (!d || !d->exact || d->scaled > 100000) {
        return std::nullopt;
    }
    const int index = FindToneIndex(static_cast<int>(d->scaled));
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

std::optional<int> DcsIndexOf(std::string_view text) {
    const auto d = ReadDecimal(text, 0);
    if (!d || text.find_first_of(".,") != std::string_view::npos || d->scaled > 1000) {
        return std::nullopt;
    }
    const int index = FindDcsIndex(static_cast<int>(d->scaled));
    return index < 0 ? std::nullopt : std::optional<int>(index);
}

// What the shift box reads for a shift of `units` typed in megahertz.
std::int32_t ShiftTyped(std::int64_t units) {
    return ShiftFromTyped(RoundFrequency(static_cast<std::int32_t>(units)));
}

std::size_t CharCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first `count` characters of UTF-8 text.
std::string FirstChars(std::string_view utf8, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t n = 0; at < utf8.size(); ++at) {
        if ((static_cast<unsigned char>(utf8[at]) & 0xC0) != 0x80 && n++ == count) {
            break;
        }
    }
    return std::string(utf8.substr(0, at));
}

// Only the characters the radio keeps matter; one it lacks becomes the nearest it has. A name
// is shown on the radio: its alpha display goes on (an extended comment may turn it off again).
void ReadName(RowReader& r) {
    if (!r.has(Column::Name)) {
        return;
    }
    const std::string name(WithoutSpreadsheetMark(r.raw(Column::Name)));
    std::string kept = name;
    if (CharCount(name) > rec::kAlphaTagSize) {
        kept = FirstChars(name, rec::kAlphaTagSize);
        r.warn(Column::Name, "Name cut to 5 characters", "'" + name + "' is cut to '" + kept + "'");
    }
    const std::string spelled = NearestAlphaText(kept);
    if (spelled != kept) {
        r.warn(Column::Name, "Name characters the radio lacks replaced",
               "'" + kept + "' is stored as '" + spelled + "'");
    }
    r.edit().alpha = spelled;
    if (!IsAllBlank(spelled)) {
        r.edit().alphaDisplay = true;
    }
}

void ReadOffset(RowReader& r, std::optional<std::int64_t> rx) {
    if (!r.has(Column::Duplex)) {
        return;
    }
    const std::string duplex = AsciiLower(r.value(Column::Duplex));
    const std::string offset = r.text(Column::Offset);
    const bool hasOffset = !offset.empty();
    auto shift = [&]() -> std::optional<std::int64_t> {
        const auto d = ReadDecimal(offset, 5);
        if (!d) {
            r.refuse(Column::Offset, "'" + offset + "' is not a shift in MHz");
            return std::nullopt;
        }
        if (d->scaled > kLargestShift) {
            r.refuse(Column::Offset, offset + " MHz is a larger shift than the radio holds");
            return std::nullopt;
        }
        const std::int64_t rounded = (d->scaled + 25) / 50 * 50;
        if (!d->exact || rounded != d->scaled) {
            r.warn(Column::Offset, "Offset rounded to a step of 500 Hz",
                   offset + " MHz is stored as " + Mhz(rounded) + " (steps of 500 Hz)");
        }
        return d->scaled;
    };
    if (duplex.empty()) {
        // A simplex row's Offset applies to nothing: a shift it names is kept as the stored
        // one (our export writes it), anything else is left out rather than refusing the row.
        r.edit().offset = kOffsetSimplex;
        if (hasOffset) {
            const auto d = ReadDecimal(offset, 5);
            if (d && d->scaled <= kLargestShift) {
                r.edit().shift = ShiftTyped(d->scaled);
            } else {
                r.warn(Column::Offset, "Offset of a simplex row left out",
                       "'" + offset + "' is no shift; a simplex row needs none");
            }
        }
    } else if (duplex == "-" || duplex == "+") {
        r.edit().offset = duplex == "-" ? kOffsetMinus : kOffsetPlus;
        if (!hasOffset) {
            // The shift the edit dialog shows: the channel's own, or for a blank one the band's
            // (600 kHz on 2 m, 5 MHz on 70 cm; TypeChannelEdit).
            return;
        }
        if (const auto s = shift()) {
            const std::int64_t tx = duplex == "-" ? (rx ? *rx - *s : 0) : (rx ? *rx + *s : 0);
            if (rx && (tx <= 0 || tx > kLargestFrequency)) {
                r.refuse(Column::Offset, "the transmit frequency " + duplex + " " + offset +
                                             " MHz is outside the radio's bands");
                return;
            }
            r.edit().shift = ShiftTyped(*s);
        }
    } else if (duplex == "split") {
        r.edit().offset = kOffsetSeparateTx;
        if (!hasOffset) {
            r.refuse(Column::Offset, "a transmit frequency is needed with Duplex 'split'");
            return;
        }
        if (const auto tx = ReadFrequency(r, Column::Offset)) {
            r.edit().tx = RoundFrequency(static_cast<std::int32_t>(*tx));
        }
    } else if (duplex == "off") {
        r.refuse(Column::Duplex, "the radio has no transmit inhibit");
    } else {
        r.refuse(Column::Duplex, "'" + r.text(Column::Duplex) + "' is none of \"\", +, -, split");
    }
}

void ReadTone(RowReader& r) {
    if (!r.has(Column::Tone)) {
        return;
    }
    const std::string mode = AsciiLower(r.value(Column::Tone));
    auto tone = [&](Column column, bool used) {
        const std::string text = r.text(column);
        if (text.empty()) {
            if (used) {
                r.refuse(column, "a tone is needed");
            }
            return;
        }
        if (const auto index = ToneIndexOf(text)) {
            r.edit().tone = *index;
        } else if (used) {
            r.refuse(column, "'" + text + "' Hz is not a tone of this radio");
        }
    };
    auto dcs = [&](bool used) {
        const std::string text = r.text(Column::DtcsCode);
        if (text.empty()) {
            if (used) {
                r.refuse(Column::DtcsCode, "a DCS code is needed");
            }
            return;
        }
        if (const auto index = DcsIndexOf(text)) {
            r.edit().dcs = *index;
            const std::string_view rxCode = r.value(Column::RxDtcsCode);
            if (used && !rxCode.empty() && DcsIndexOf(rxCode) != index) {
                r.warn(Column::RxDtcsCode, "RxDtcsCode taken as the DtcsCode",
                       "this radio receives on the DtcsCode " + DcsCodeText(*index));
            }
        } else if (used) {
            r.refuse(Column::DtcsCode, "'" + text + "' is not a DCS code of this radio");
        }
    };
    ChannelEdit& edit = r.edit();
    if (mode.empty()) {
        tone(Column::RToneFreq, false);
        dcs(false);
        edit.encode = false;
        edit.decode = false;
        edit.dcsEnable = false;
    } else if (mode == "tone") {
        tone(Column::RToneFreq, true);
        dcs(false);
        edit.encode = true;
        edit.decode = false;
    } else if (mode == "tsql") {
        tone(Column::CToneFreq, true);
        dcs(false);
        edit.encode = true;
        edit.decode = true;
    } else if (mode == "dtcs") {
        tone(Column::RToneFreq, false);
        dcs(true);
        edit.dcsEnable = true;
    } else if (mode == "cross") {
        r.refuse(Column::Tone, "the radio has no cross tone modes");
    } else {
        r.refuse(Column::Tone, "'" + r.text(Column::Tone) + "' is none of \"\", Tone, TSQL, DTCS");
    }
    const std::string polarity = AsciiLower(r.value(Column::DtcsPolarity));
    if (mode == "dtcs" && !polarity.empty() && polarity != "nn") {
        r.warn(Column::DtcsPolarity, "DtcsPolarity taken as NN",
               "'" + r.text(Column::DtcsPolarity) +
                   "' is taken as NN (the radio inverts DCS for all channels "
                   "at once, in the paging options)");
    }
}

// A blank Mode or Power cell (a row typed into a spreadsheet) keeps what the dialog shows, as
// a missing column does.
void ReadMode(RowReader& r) {
    if (r.value(Column::Mode).empty()) {
        return;
    }
    const std::string mode = AsciiLower(r.value(Column::Mode));
    if (mode == "fm" || mode == "am") {
        r.edit().am = mode == "am";
    } else if (mode == "nfm") {
        r.edit().am = false;
        r.warn(Column::Mode, "NFM stored as FM", "NFM is stored as FM");
    } else {
        r.refuse(Column::Mode, "the radio has no mode '" + r.text(Column::Mode) + "'");
    }
}

} // namespace

int StepTheFrequencyLiesOn(std::int32_t rx, std::int64_t wanted) {
    int best = -1;
    bool bestFits = false;
    for (int i = 0; i < static_cast<int>(TuneStepUnits.size()); ++i) {
        if (Is800Frequency(rx) && IsStepRefusedIn800(i)) {
            continue;
        }
        const bool fits = rx % TuneStepUnits[static_cast<std::size_t>(i)] == 0;
        const auto distance = [&](int step) {
            return std::llabs(TuneStepUnits[static_cast<std::size_t>(step)] - wanted);
        };
        if (best < 0 || (fits && !bestFits) || (fits == bestFits && distance(i) < distance(best))) {
            best = i;
            bestFits = fits;
        }
    }
    return best;
}

namespace {

// A step the radio lacks (6.25 kHz is common), or one the dialog refuses for the frequency,
// becomes the radio's step that the frequency lies on.
void ReadStep(RowReader& r, std::optional<std::int64_t> rx) {
    const std::string text = r.text(Column::TStep);
    if (text.empty()) {
        return;
    }
    const auto d = ReadDecimal(text, 2);
    const auto it = d && d->exact ? std::find(TuneStepUnits.begin(), TuneStepUnits.end(), d->scaled)
                                  : TuneStepUnits.end();
    const int asked = it == TuneStepUnits.end() ? -1 : static_cast<int>(it - TuneStepUnits.begin());
    const bool refusedHere = asked >= 0 && rx && Is800Frequency(static_cast<std::int32_t>(*rx)) &&
                             IsStepRefusedIn800(asked);
    if (asked >= 0 && !refusedHere) {
        r.edit().step = asked;
        return;
    }
    if (!d || !rx || *rx <= 0) {
        r.refuse(Column::TStep, "the radio has no " + text + " kHz step");
        return;
    }
    const int step =
        StepTheFrequencyLiesOn(RoundFrequency(static_cast<std::int32_t>(*rx)), d->scaled);
    r.edit().step = step;
    const std::string stepText = TuneStepKhzText(step);
    if (refusedHere) {
        r.warn(Column::TStep, "Tune step 5 or 15 kHz in the 800 MHz band replaced",
               "the 800 MHz band takes no " + text + " kHz step; stored with " + stepText + " kHz");
    } else {
        r.warn(Column::TStep, "Tune step the radio lacks replaced",
               "the radio has no " + text + " kHz step; stored with " + stepText + " kHz");
    }
}

void ReadSkip(RowReader& r, bool memory) {
    if (!r.has(Column::Skip)) {
        return;
    }
    const std::string skip = AsciiLower(r.value(Column::Skip));
    if (skip == "p") {
        r.refuse(Column::Skip, "the radio has no priority skip (P)");
    } else if (skip != "" && skip != "s") {
        r.refuse(Column::Skip, "'" + r.text(Column::Skip) + "' is none of \"\", S");
    } else if (memory) {
        r.edit().skip = skip == "s";
    } else if (skip == "s") {
        r.warn(Column::Skip, "Skip left out of scan limits",
               "a scan limit has no skip on scan; S is left out");
    }
}

void ReadPower(RowReader& r) {
    const std::string_view power = r.value(Column::Power);
    if (power.empty()) {
        return;
    }
    std::string folded;
    for (const char c : power) {
        if (c != ' ') {
            folded += c;
        }
    }
    for (std::size_t i = 0; i < kCsvPowerNames.size(); ++i) {
        if (EqualIgnoringAsciiCase(folded, kCsvPowerNames[i])) {
            r.edit().power = static_cast<int>(i);
            return;
        }
    }
    r.edit().power = 0;
    r.warn(Column::Power, "Power the radio lacks stored as High",
           "'" + std::string(power) + "' is stored as High");
}

// One "key=value" of an extended export's comment, its key already found in the field table.
struct ExtensionItem {
    const ChannelFieldInfo* field;
    std::string_view value;
};

// " [paging=... mask=...]" at the end of an extended export's comment: the fields without a
// column, and the comment without them. Anything else in brackets is left as comment text.
std::optional<std::vector<ExtensionItem>> SplitExtension(std::string_view& comment) {
    if (!comment.ends_with(']')) {
        return std::nullopt;
    }
    const auto open = comment.rfind('[');
    if (open == std::string_view::npos || (open > 0 && comment[open - 1] != ' ')) {
        return std::nullopt;
    }
    std::vector<ExtensionItem> items;
    std::string_view inner = comment.substr(open + 1, comment.size() - open - 2);
    for (;;) {
        const auto end = std::min(inner.find(' '), inner.size());
        const std::string_view item = inner.substr(0, end);
        const auto eq = item.find('=');
        const ChannelFieldInfo* field =
            eq == std::string_view::npos ? nullptr : FindFieldByExtensionKey(item.substr(0, eq));
        if (!field) {
            return std::nullopt;
        }
        items.push_back({field, item.substr(eq + 1)});
        if (end == inner.size()) {
            break;
        }
        inner.remove_prefix(end + 1);
    }
    comment = comment.substr(0, open > 0 ? open - 1 : 0);
    return items;
}

bool IsScanLimitMark(std::string_view comment);

void ReadComment(RowReader& r, bool memory) {
    if (!r.has(Column::Comment)) {
        return;
    }
    std::string_view comment = WithoutSpreadsheetMark(r.raw(Column::Comment));
    if (const auto extension = SplitExtension(comment)) {
        // The last value given for a key counts: read from the end, each field once. (Each
        // value sets its own field, and badValue keeps the first field whatever the order.)
        std::vector<bool> seen(ChannelFields().size());
        for (auto item = extension->rbegin(); item != extension->rend(); ++item) {
            const auto field = static_cast<std::size_t>(item->field->field);
            if (seen[field]) {
                continue;
            }
            seen[field] = true;
            if (const auto read = SetFieldFromText(r.edit(), *item->field, item->value);
                read.error) {
                r.badValue(item->field->field, ReasonOf(*item->field, *read.error));
            }
        }
    }
    if (!memory) {
        if (!Trimmed(comment).empty() && !IsScanLimitMark(comment)) {
            r.warn(Column::Comment, "Comment left out of scan limits",
                   "a scan limit has no comment; '" + std::string(comment) + "' is left out");
        }
        return;
    }
    std::string cp1252 = Utf8ToCp1252(comment);
    if (Cp1252ToUtf8(cp1252) != comment) {
        r.warn(Column::Comment, "Comment characters without a Windows-1252 byte stored as '?'",
               "characters without a Windows-1252 byte are stored as '?'");
    }
    bool control = false;
    for (char& c : cp1252) {
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
            control = true;
        }
    }
    if (control) {
        r.warn(Column::Comment, "Comment line breaks stored as blanks",
               "line breaks and other control characters are stored as blanks");
    }
    constexpr std::size_t kMaxComment = doc::kCommentSize - 1;
    if (cp1252.size() > kMaxComment) {
        cp1252.resize(kMaxComment);
        r.warn(Column::Comment, "Comment cut to 31 characters", "cut to its first 31 characters");
    }
    r.edit().comment = Cp1252ToUtf8(cp1252);
}

// The Location as a whole number, whatever its range (published lists count from 0 and past
// 80); none when it is no whole number.
std::optional<int> ReadLocation(const RowReader& r) {
    const std::string_view text = r.value(Column::Location);
    const auto d = ReadDecimal(text, 0);
    if (!d || text.find_first_of(".,") != std::string_view::npos || d->scaled > 1'000'000) {
        return std::nullopt;
    }
    return static_cast<int>(d->scaled);
}

// The known columns by their place in the header, whatever the case of their names. A field is
// compared without a copy: a file that is not a channel list may hold a million fields in its
// first row, or megabytes in one.
ColumnPlaces HeaderColumns(const CsvRow& header) {
    ColumnPlaces columns;
    for (std::size_t i = 0; i < header.fields.size(); ++i) {
        const std::string_view name = Trimmed(header.fields[i]);
        for (std::size_t k = 0; k < ChannelCsvColumns.size(); ++k) {
            if (EqualIgnoringAsciiCase(ChannelCsvColumns[k], name)) {
                columns.place(k, i);
            }
        }
    }
    return columns;
}

// The columns of our export, for rows without a header.
ColumnPlaces ExportColumns() {
    ColumnPlaces columns;
    for (std::size_t i = 0; i < ChannelCsvColumns.size(); ++i) {
        columns.place(i, i);
    }
    return columns;
}

struct ChannelTable {
    std::vector<CsvRow> rows;
    ColumnPlaces columns;
    std::size_t firstData = 1; // 0 when the rows have no header
};

// Where the comma is the decimal mark, spreadsheets separate the fields by semicolons; their
// text export separates them by tabs. The header tells which: the separator that finds the
// Frequency column. Rows without a header (pasted from a table) are in our export's columns,
// separated by tabs or commas, whichever splits the first row into more fields. Only the first
// row is read with each separator; the whole text at most once, with the one chosen.
ChannelTable ReadChannelTable(std::string_view text) {
    ChannelTable table;
    std::vector<CsvRow> mostHeader;
    char most = ',';
    ColumnPlaces mostColumns;
    for (const char separator : {',', ';', '\t'}) {
        std::vector<CsvRow> header = ReadCsv(text, separator, 1);
        if (header.empty()) {
            return table; // nothing but blank rows
        }
        const ColumnPlaces columns = HeaderColumns(header[0]);
        if (columns.has(Column::Frequency)) {
            table.rows = ReadCsv(text, separator);
            table.columns = columns;
            return table;
        }
        if (mostHeader.empty() || header[0].fields.size() > mostHeader[0].fields.size()) {
            most = separator;
            mostHeader = std::move(header);
            mostColumns = columns;
        }
    }
    // A first row whose Frequency cell reads as a number is data. Otherwise it is a header
    // without a Frequency column, and the rest is not read: the file is refused for it.
    const std::vector<std::string>& first = mostHeader[0].fields;
    const std::size_t frequency = ExportColumns().at(Column::Frequency);
    if (first.size() > frequency && ReadDecimal(first[frequency], 5)) {
        table.rows = ReadCsv(text, most);
        table.columns = ExportColumns();
        table.firstData = 0;
    } else {
        table.rows = std::move(mostHeader);
        table.columns = mostColumns;
    }
    return table;
}

// "Scan limit PS-1L" ... "Scan limit PS-5H", made once: every row asks.
const std::vector<std::string>& ScanLimitMarks() {
    static const auto marks = [] {
        std::vector<std::string> all;
        for (int channel = kFirstScanLimit; channel <= kLastScanLimit; ++channel) {
            all.push_back(ScanLimitMark(channel));
        }
        return all;
    }();
    return marks;
}

bool IsScanLimitMark(std::string_view comment) {
    const std::string_view trimmed = Trimmed(comment);
    const auto& marks = ScanLimitMarks();
    return std::any_of(marks.begin(), marks.end(), [&](const std::string& mark) {
        return EqualIgnoringAsciiCase(mark, trimmed);
    });
}

// The Comment without an extended export's fields.
std::string_view PlainComment(const RowReader& r) {
    std::string_view comment = WithoutSpreadsheetMark(r.raw(Column::Comment));
    SplitExtension(comment);
    return comment;
}

std::string ToneText(const ChannelEdit& edit) {
    if (edit.dcsEnable.value_or(false)) {
        return "DCS " + DcsCodeText(edit.dcs.value_or(0));
    }
    if (edit.encode.value_or(false)) {
        return std::string(edit.decode.value_or(false) ? "TSQL " : "Tone ") +
               CtcssToneText(edit.tone.value_or(0));
    }
    return {};
}

} // namespace

std::vector<std::string> ChannelCsvFields(const RadioDocument& document, int channel,
                                          bool extended) {
    const ConstMemoryChannel record = *ChannelAt(document, channel);
    const std::int32_t rx = record.rxFrequency();
    std::string duplex;
    switch (record.offsetDirection()) {
    case kOffsetMinus:
        duplex = "-";
        break;
    case kOffsetPlus:
        duplex = "+";
        break;
    case kOffsetSeparateTx:
        duplex = "split";
        break;
    default:
        break;
    }
    const int toneIndex =
        record.toneIndex() < static_cast<int>(CtcssToneTable.size()) ? record.toneIndex() : 0;
    const int dcsIndex =
        record.dcsIndex() < static_cast<int>(DcsCodeTable.size()) ? record.dcsIndex() : 0;
    static constexpr std::array<std::string_view, 4> kToneModes{"", "Tone", "TSQL", "DTCS"};
    std::string comment;
    if (const auto slot = ChannelSlot(channel)) {
        comment = Cp1252ToUtf8(document.channelComment(*slot));
    } else {
        comment = ScanLimitMark(channel);
    }
    if (extended) {
        comment += (comment.empty() ? "" : " ") + Extension(document, channel, record);
    }
    return {std::to_string(channel),
            SpreadsheetText(CsvAlphaTag(record)),
            Mhz(rx),
            duplex,
            Mhz(record.shiftOrTx()),
            std::string(kToneModes[static_cast<std::size_t>(record.toneMode())]),
            CtcssToneText(toneIndex),
            CtcssToneText(toneIndex),
            DcsCodeText(dcsIndex),
            "NN",
            DcsCodeText(dcsIndex),
            "Tone->Tone",
            record.am() ? "AM" : "FM",
            TuneStepKhzText(record.tuneStep()),
            IsChannelSkipped(document, channel) ? "S" : "",
            std::string(kCsvPowerNames[static_cast<std::size_t>(record.power())]),
            SpreadsheetText(comment),
            "",
            "",
            "",
            ""};
}

std::string ExportChannelsCsv(const RadioDocument& document, bool extended) {
    std::string out =
        CsvLine(std::vector<std::string>(ChannelCsvColumns.begin(), ChannelCsvColumns.end()));
    for (int channel = kFirstMemory; channel <= kLastScanLimit; ++channel) {
        if (ChannelAt(document, channel)->programmed()) {
            out += CsvLine(ChannelCsvFields(document, channel, extended));
        }
    }
    return out;
}

std::string FormatCsvNote(const CsvNote& note) {
    return "row " + std::to_string(note.line) + ", " + note.column + ": " + note.reason;
}

std::string ColumnOfField(ChannelField field) {
    const std::string_view column = FieldInfo(field).csvColumn;
    return std::string(column.empty() ? std::string_view("Comment") : column);
}

std::vector<std::string> GroupCsvNotes(const std::vector<CsvNote>& notes) {
    constexpr std::size_t kRowsNamed = 10;
    std::vector<std::pair<std::string, std::vector<int>>> groups;
    for (const CsvNote& note : notes) {
        const std::string kind = note.kind.empty() ? note.column + ": " + note.reason : note.kind;
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const auto& group) { return group.first == kind; });
        if (it == groups.end()) {
            groups.emplace_back(kind, std::vector<int>{});
            it = groups.end() - 1;
        }
        if (it->second.empty() || it->second.back() != note.line) {
            it->second.push_back(note.line);
        }
    }
    std::vector<std::string> lines;
    for (const auto& [kind, rows] : groups) {
        std::string line = kind + (rows.size() == 1 ? ": row " : ": rows ");
        for (std::size_t i = 0; i < rows.size() && i < kRowsNamed; ++i) {
            line += (i > 0 ? ", " : "") + std::to_string(rows[i]);
        }
        if (rows.size() > kRowsNamed) {
            line += " ... (" + std::to_string(rows.size()) + " rows)";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string ScanLimitMark(int channel) {
    const int pair = (channel - kFirstScanLimit) / 2 + 1;
    return "Scan limit PS-" + std::to_string(pair) + ((channel - kFirstScanLimit) % 2 ? "H" : "L");
}

ChannelCsvPlan PlanChannelImport(std::string_view text, bool scanLimitRows) {
    ChannelCsvPlan plan;
    if (text.size() > kChannelCsvMaxBytes) {
        plan.error = "the file is larger than 4 MiB; a channel list is far smaller";
        return plan;
    }
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) {
        plan.error = "the file is UTF-16 text; save it as CSV in UTF-8 or the Windows code page";
        return plan;
    }
    // A spreadsheet's plain "CSV" on Windows is in the Windows code page, not UTF-8.
    std::string converted;
    if (!IsValidUtf8(text)) {
        converted = Cp1252ToUtf8(text);
        text = converted;
    }
    const ChannelTable table = ReadChannelTable(text);
    if (table.rows.empty()) {
        plan.error = "the file holds no header line";
        return plan;
    }
    if (!table.columns.has(Column::Frequency)) {
        plan.error = "the header has no Frequency column";
        return plan;
    }
    plan.rows.reserve(table.rows.size());
    for (std::size_t i = table.firstData; i < table.rows.size(); ++i) {
        ChannelRowPlan& row = plan.rows.emplace_back();
        row.line = table.rows[i].line;
        RowReader r(table.columns, table.rows[i], row);
        row.locationText = r.text(Column::Location);
        row.location = ReadLocation(r);
        row.scanLimit = row.location && *row.location >= kFirstScanLimit &&
                        *row.location <= kLastScanLimit &&
                        (scanLimitRows || IsScanLimitMark(PlainComment(r)));
        row.frequencyText = r.text(Column::Frequency);
        row.nameText = r.raw(Column::Name);
        std::optional<std::int64_t> rx;
        if (row.frequencyText.empty()) {
            r.refuse(Column::Frequency, "a receive frequency is needed");
        } else {
            rx = ReadFrequency(r, Column::Frequency);
        }
        ReadOffset(r, rx);
        if (rx) {
            r.edit().rx = RoundFrequency(static_cast<std::int32_t>(*rx));
        }
        ReadName(r);
        ReadTone(r);
        ReadMode(r);
        ReadStep(r, rx);
        ReadSkip(r, !row.scanLimit);
        ReadPower(r);
        ReadComment(r, !row.scanLimit);
        row.toneText = ToneText(row.edit);
    }
    return plan;
}

} // namespace zelmora

#include "channels/edit_memory_form.h"

#include "channels/edit_memory_template.h"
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

namespace zelmora::channels {
namespace {

using namespace edit_id;
using forms::Notification;

// The largest transmit frequency the dialog derives (999.999 MHz); above it transmit follows
// receive.
constexpr std::int64_t kHighestTransmit = 99999900;
// What 8 packed BCD digits hold. A larger value would lose its leading digits when stored.
constexpr std::int32_t kHighestStorable = 99999999;
// Receive and transmit further apart than 99.95 MHz are beyond the radio.
constexpr std::int64_t kWidestOffset = 9995000;

constexpr int kToneCount = static_cast<int>(CtcssToneTable.size());
constexpr int kDcsCount = static_cast<int>(DcsCodeTable.size());
constexpr int kStepCount = static_cast<int>(TuneStepTexts.size());
constexpr int kPowerCount = static_cast<int>(PowerTexts.size());
constexpr int kPagingCount = static_cast<int>(PagingModeTexts.size());

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::int32_t ReadFrequency(const QString& text) {
    return RoundFrequency(ParseFrequency(text.toStdString()));
}

// The alpha set is plain ASCII; any other character (one per code point) is stored as a blank.
std::string AlphaText(const QString& text) {
    std::string out;
    for (char32_t c : text.toUcs4()) {
        out.push_back(c < 0x80 ? static_cast<char>(c) : ' ');
    }
    return out;
}

std::string ToCp1252(const QString& text) {
    return Utf8ToCp1252(text.toStdString());
}

QString FromCp1252(std::string_view bytes) {
    return Q(Cp1252ToUtf8(bytes));
}

Message InputError(const char* text, int focusId) {
    return Message{text, "Input Error", MessageIcon::Stop, MessageButtons::Ok, focusId};
}

Message ChannelError(const char* text, int focusId) {
    return Message{text, std::string(kZelmoraCaption), MessageIcon::Stop, MessageButtons::Ok,
                   focusId};
}

} // namespace

EditMemoryForm::EditMemoryForm(RadioDocument& workBuffer, int channel, BandMemory& bandMemory,
                               EditOptions options)
    : Form(DLGEDITMEMORY()), work_(workBuffer), channel_(channel), bandMemory_(bandMemory),
      options_(options) {}

std::int32_t EditMemoryForm::ReadShiftField() const {
    return ParseShift(text(kShift).left(24).toStdString());
}

void EditMemoryForm::ShowShiftField(std::int32_t shift) {
    setText(kShift, Q(FormatShift(shift)));
}

void EditMemoryForm::RefreshFrequencies(bool reformatShift) {
    const std::int32_t rx = ReadFrequency(text(kRxFrequency));
    const std::int32_t shift = ReadShiftField();
    if (reformatShift) {
        ShowShiftField(shift);
    }
    // Wide enough that a saturated entry plus a shift cannot overflow.
    std::int64_t tx = ReadFrequency(text(kTxFrequency));
    if (isChecked(kSimplexButton)) {
        tx = rx;
    } else if (isChecked(kMinusButton)) {
        tx = std::int64_t{rx} - shift;
    } else if (isChecked(kPlusButton)) {
        tx = std::int64_t{rx} + shift;
    }
    if (tx < 0 || tx > kHighestTransmit || rx == 0) {
        tx = rx;
    }
    setText(kRxFrequency, rx == 0 ? QString() : Q(FormatFrequency(rx)));
    setText(kTxFrequency, tx == 0 ? QString() : Q(FormatFrequency(static_cast<std::int32_t>(tx))));
}

bool EditMemoryForm::isAllowed(std::int32_t frequency) const {
    return frequency <= kHighestStorable &&
           IsFrequencyAllowed(frequency, channel_, options_.allowAnyFrequency);
}

void EditMemoryForm::fillLists() {
    limitText(kShift, 10);
    AddItems(*this, kShift, {"600 kHz", "1 MHz", "5 MHz"});
    for (std::string_view step : TuneStepTexts) {
        addItem(kStep, Q(step));
    }
    for (std::string_view mode : PagingModeTexts) {
        addItem(kPagingMode, Q(mode));
    }
    for (std::string_view power : PowerTexts) {
        addItem(kPower, Q(power));
    }
    for (int tone : CtcssToneTable) {
        addItem(kTone, QStringLiteral("%1.%2").arg(tone / 10).arg(tone % 10));
    }
    for (int code : DcsCodeTable) {
        addItem(kDcsCode, QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0')));
    }
}

bool EditMemoryForm::onInit() {
    if (options_.debug) {
        show(kRxref, true);
        show(kTxref, true);
    }
    if (channel_ < kFirstMemory) {
        for (int id : {kSkip, kMask, kPriority, kComment, kCommentGroup}) {
            enable(id, false);
        }
    } else if (channel_ > kLastMemory) {
        for (int id : {kSkip, kPriority, kComment, kCommentGroup}) {
            enable(id, false);
        }
    }
    fillLists();
    limitText(kRxFrequency, 10);
    limitText(kTxFrequency, 10);
    if (channel_ > 0) {
        limitText(kAlphaTag, 5);
        limitText(kComment, 31);
    }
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
    if (IsBlankChannel(work_, channel_)) {
        showDefaults();
    } else {
        showRecord();
    }
    focus(kRxFrequency);
    selectText(kRxFrequency, 0, -1);
    return false;
}

void EditMemoryForm::showDefaults() {
    const BandMemoryEntry& defaults = bandMemory_[kBandVhf];
    checkRadio(kSimplexButton, kSeparateTxButton, kSimplexButton);
    enable(kTxFrequency, false);
    ShowShiftField(defaults.shift);
    select(kTone, defaults.tone);
    select(kDcsCode, 0);
    select(kStep, defaults.step);
    select(kPower, defaults.power);
    select(kPagingMode, 0);
}

void EditMemoryForm::showRecord() {
    const ConstMemoryChannel r = *ChannelAt(std::as_const(work_), channel_);
    const std::int32_t rx = r.rxFrequency();
    const int band = FrequencyBand(rx);
    setText(kRxFrequency, Q(FormatFrequency(rx)));

    const std::int32_t stored = r.shiftOrTx();
    const int direction = r.offsetDirection();
    std::int64_t tx = rx;
    switch (direction) {
    case kOffsetMinus:
        ShowShiftField(stored);
        tx = std::int64_t{rx} - stored;
        break;
    case kOffsetPlus:
        ShowShiftField(stored);
        tx = std::int64_t{rx} + stored;
        break;
    case kOffsetSeparateTx:
        ShowShiftField(bandMemory_[band].shift);
        tx = stored;
        break;
    default:
        ShowShiftField(bandMemory_[band].shift);
        break;
    }
    if (tx < 0 || tx > kHighestTransmit) {
        tx = rx;
    }
    setText(kTxFrequency, Q(FormatFrequency(static_cast<std::int32_t>(tx))));
    enable(kTxFrequency, direction == kOffsetSeparateTx);

    select(kTone, r.toneIndex() < kToneCount ? r.toneIndex() : 0);
    select(kDcsCode, r.dcsIndex() < kDcsCount ? r.dcsIndex() : 0);
    const int toneMode = r.toneMode();
    check(kTxEncode, toneMode == kToneEncode || toneMode == kToneEncodeDecode);
    check(kRxDecode, toneMode == kToneEncodeDecode);
    check(kDcsEnable, toneMode == kToneDcs);
    checkRadio(kSimplexButton, kSeparateTxButton, kSimplexButton + direction);
    select(kPagingMode, r.pagingMode());

    QString pageCode;
    for (std::size_t i = 0; i < rec::kPageCodeSize; ++i) {
        pageCode.append(QChar(u'0' + r.pageCodeDigit(i)));
    }
    setText(kPageCode, pageCode);
    select(kStep, ShownTuneStep(r.tuneStep()));
    select(kPower, r.power());

    std::string tag = r.alphaTag();
    TrimTrailingBlanks(tag);
    shownAlpha_ = Q(tag);
    setText(kAlphaTag, *shownAlpha_);
    check(kAlphaEnable, r.alphaDisplay());
    check(kAmMode, r.am());

    if (channel_ > 0) {
        check(kSkip, IsChannelSkipped(work_, channel_));
        check(kMask, !IsChannelInUse(work_, channel_));
        if (const auto slot = ChannelSlot(channel_)) {
            setText(kComment, FromCp1252(work_.channelComment(*slot)));
            check(kPriority, r.priority());
        }
    }
    check(kBaud9600, !r.baud9600Off());
}

bool EditMemoryForm::onCommand(int id, Notification notification) {
    switch (id) {
    case kRxFrequency:
    case kTxFrequency:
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
            enable(kTxFrequency, id == kSeparateTxButton);
        }
        return true;
    case kRxDecode:
        if (notification == Notification::Clicked && isChecked(kRxDecode)) {
            check(kTxEncode, true);
            check(kDcsEnable, false);
        }
        return true;
    case kTxEncode:
        if (notification == Notification::Clicked) {
            if (isChecked(kTxEncode)) {
                check(kDcsEnable, false);
            } else {
                check(kRxDecode, false);
            }
        }
        return true;
    case kDcsEnable:
        if (notification == Notification::Clicked && isChecked(kDcsEnable)) {
            check(kTxEncode, false);
            check(kRxDecode, false);
        }
        return true;
    case kShift:
        if (notification == Notification::EditChanged) {
            RefreshFrequencies(false);
        } else if (notification == Notification::SelectionChanged) {
            const QString item = itemText(kShift, selection(kShift));
            if (!item.isEmpty()) {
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

void EditMemoryForm::pressOk() {
    RefreshFrequencies(true);
    const std::int32_t rx = ReadFrequency(text(kRxFrequency));
    const std::int32_t tx = ReadFrequency(text(kTxFrequency));

    if (!isAllowed(rx)) {
        if (rx != 0) {
            tell(ChannelError("A valid receive frequency is required", kRxFrequency));
        } else if (IsBlankChannel(work_, channel_)) {
            endDialog(kEditUnchanged);
        } else {
            // Memory 1, the scan limits, Home and the VFOs are never cleared.
            ClearChannel(work_, channel_);
            endDialog(kEditChanged);
        }
        return;
    }
    if (!isAllowed(tx)) {
        tell(ChannelError("A valid transmit frequency is required", kTxFrequency));
        return;
    }
    if (std::llabs(std::int64_t{rx} - tx) > kWidestOffset) {
        tell(Message{"Warning: Transmit offset greater than 99.95 Mhz is not supported by the "
                     "FT-3000.",
                     std::string(kZelmoraCaption), MessageIcon::Information});
    }
    const int step = selection(kStep);
    const bool stepChosen = step >= 0 && step < kStepCount;
    if (stepChosen && Is800Frequency(rx) && (step == 0 || step == 3)) {
        tell(InputError("Tune step for 800 MHz cannot be 5 or 15", kStep));
        return;
    }

    std::array<std::uint8_t, kChannelRecordSize> copy{};
    const auto stored = *ChannelRecord(work_, channel_);
    std::copy(stored.begin(), stored.end(), copy.begin());
    const MemoryChannel r{copy};

    QString pageCode = text(kPageCode).left(4);
    if (IsAllBlank(pageCode.toStdString())) {
        pageCode = QStringLiteral("000");
    }
    const bool threeDigits =
        pageCode.size() == 3 && std::all_of(pageCode.begin(), pageCode.end(),
                                            [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!threeDigits) {
        tell(InputError("DTMF Code must be three digits", kPageCode));
        return;
    }
    for (std::size_t i = 0; i < rec::kPageCodeSize; ++i) {
        r.setPageCodeDigit(i, pageCode[static_cast<qsizetype>(i)].unicode() - u'0');
    }

    // From here on OK ends the dialog.
    bool changed = false;
    if (channel_ > 0) {
        const bool inUse = !isChecked(kMask);
        const bool skipped = isChecked(kSkip);
        changed = IsChannelInUse(work_, channel_) != inUse ||
                  IsChannelSkipped(work_, channel_) != skipped || !r.programmed();
        SetChannelInUse(work_, channel_, inUse);
        SetChannelSkipped(work_, channel_, skipped);
        r.setSkipCopy(skipped);
        r.setProgrammed(true);
    }
    r.setRxFrequency(rx);
    const std::int32_t shift = ReadShiftField();
    if (isChecked(kSeparateTxButton)) {
        r.setOffsetDirection(kOffsetSeparateTx);
        r.setShiftOrTx(tx);
    } else {
        r.setOffsetDirection(isChecked(kMinusButton)  ? kOffsetMinus
                             : isChecked(kPlusButton) ? kOffsetPlus
                                                      : kOffsetSimplex);
        r.setShiftOrTx(shift);
    }
    const int paging = selection(kPagingMode);
    r.setPagingMode(paging >= 0 && paging < kPagingCount ? paging : 0);
    if (const int tone = selection(kTone); tone >= 0 && tone < kToneCount) {
        r.setToneIndex(tone);
    }
    if (const int dcs = selection(kDcsCode); dcs >= 0 && dcs < kDcsCount) {
        r.setDcsIndex(dcs);
    }
    r.setToneMode(isChecked(kRxDecode)    ? kToneEncodeDecode
                  : isChecked(kTxEncode)  ? kToneEncode
                  : isChecked(kDcsEnable) ? kToneDcs
                                          : kToneNone);
    if (const int power = selection(kPower); power >= 0 && power < kPowerCount) {
        r.setPower(power);
    }
    if (stepChosen) {
        r.setTuneStep(step);
    }
    const bool reference = r.tuneStep() == kTuneStep12_5kHz;
    r.setRxref(reference);
    r.setTxref(reference);
    r.setAm(isChecked(kAmMode));

    QString alpha = text(kAlphaTag).left(7).left(5);
    if (IsAllBlank(alpha.toStdString())) {
        alpha.clear();
    }
    // A small z (and a damaged code) reads as "?": a tag left as shown keeps its stored codes,
    // and a name that spells those codes stays, rather than both turning the z into "?".
    const bool alphaAsShown = shownAlpha_ && text(kAlphaTag) == *shownAlpha_;
    std::array<std::uint8_t, rec::kAlphaTagSize> storedTag{};
    std::copy(r.alphaTagCodes().begin(), r.alphaTagCodes().end(), storedTag.begin());
    if (!alphaAsShown) {
        r.setAlphaTag(AlphaText(alpha));
    }
    r.setAlphaDisplay(isChecked(kAlphaEnable));

    if (const auto slot = ChannelSlot(channel_)) {
        std::string name = ToCp1252(alpha);
        if (alphaAsShown) {
            std::array<std::uint8_t, rec::kAlphaTagSize> nameCodes{};
            AlphaEncodeFixed(nameCodes, AlphaText(FromCp1252(work_.channelName(*slot))));
            if (nameCodes == storedTag) {
                name = work_.channelName(*slot);
            }
        }
        work_.setChannelName(*slot, name);
        const std::string comment = ToCp1252(text(kComment));
        if (comment != work_.channelComment(*slot)) {
            work_.setChannelComment(*slot, comment);
            changed = true;
        }
        r.setPriority(isChecked(kPriority));
    }
    r.setBaud9600Off(!isChecked(kBaud9600));

    if (!std::equal(copy.begin(), copy.end(), stored.begin())) {
        std::copy(copy.begin(), copy.end(), stored.begin());
        changed = true;
    }
    if (changed) {
        bandMemory_[FrequencyBand(rx)] = {ReadShiftField(), r.tuneStep(), r.toneIndex(), r.power()};
        if (IsMemory(channel_) && r.priority()) {
            for (int other = kFirstMemory; other <= kLastMemory; ++other) {
                if (other != channel_) {
                    ChannelAt(work_, other)->setPriority(false);
                }
            }
        }
    }
    endDialog(changed ? kEditChanged : kEditUnchanged);
}

} // namespace zelmora::channels

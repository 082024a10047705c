#pragma once
// A typed view over one 24-byte channel record of the clone image (the VFOs, Home, the
// memories and the scan limits all share this form). Setters change only their own bits.
//
//   byte  bits  field
//   0-3         receive frequency, 8 packed BCD digits, units of 10 Hz
//   4-7         repeater shift, or the transmit frequency itself for offset direction 3
//   8     0     programmed          1  skip copy (mirror of the skip-on-scan bit)
//         2     priority            3  (not used)
//         4     AM                  5  alpha display
//         6-7   offset direction: 0 simplex, 1 minus, 2 plus, 3 separate transmit frequency
//   9     0-1   tone mode: 0 none, 1 CTCSS encode, 2 CTCSS encode and decode, 3 DCS
//         2-3   paging mode: 0 none, 1 trigger page, 2 page, 3 code squelch
//         4     (not used)          5  9600 baud off
//         6-7   transmit power: 0 High, 1 Low 1, 2 Low 2, 3 Low 3
//   10          (not interpreted; a cleared record has 1)
//   11          CTCSS tone index 0-38       12  DCS code index 0-103
//   13-15       DTMF page code, three digit values 0-9
//   16    0-2   tune step index 0-6 (a stored 7 counts as 6); bits 3-7 not used
//   17    0     rxref               1  txref; bits 2-7 not used
//   18-22       alpha tag, 5 alpha codes in the fixed form
//   23          (not used)

#include "model/alpha_charset.h"
#include "model/bcd.h"
#include "model/bit_field.h"
#include "model/image_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace zelmora {

inline constexpr std::size_t kChannelRecordSize = img::kChannelRecordSize;

inline constexpr int kOffsetSimplex = 0;
inline constexpr int kOffsetMinus = 1;
inline constexpr int kOffsetPlus = 2;
inline constexpr int kOffsetSeparateTx = 3;

inline constexpr int kToneNone = 0;
inline constexpr int kToneEncode = 1;
inline constexpr int kToneEncodeDecode = 2;
inline constexpr int kToneDcs = 3;

namespace rec {
inline constexpr std::size_t kRxFrequency = 0;
inline constexpr std::size_t kShiftOrTx = 4;
inline constexpr std::size_t kFlags = 8;
inline constexpr std::size_t kModes = 9;
inline constexpr std::size_t kUninterpreted = 10;
inline constexpr std::size_t kToneIndex = 11;
inline constexpr std::size_t kDcsIndex = 12;
inline constexpr std::size_t kPageCode = 13;
inline constexpr std::size_t kPageCodeSize = 3;
inline constexpr std::size_t kTuneStep = 16;
inline constexpr std::size_t kReferenceBits = 17;
inline constexpr std::size_t kAlphaTag = 18;
inline constexpr std::size_t kAlphaTagSize = 5;

// The bit fields of bytes 8, 9, 16 and 17; bits not named here are kept as they are.
inline constexpr BitField kProgrammed{kFlags, 0, 1};
inline constexpr BitField kSkipCopy{kFlags, 1, 1};
inline constexpr BitField kPriority{kFlags, 2, 1};
inline constexpr BitField kAm{kFlags, 4, 1};
inline constexpr BitField kAlphaDisplay{kFlags, 5, 1};
inline constexpr BitField kOffsetDirection{kFlags, 6, 2};
inline constexpr BitField kToneMode{kModes, 0, 2};
inline constexpr BitField kPagingMode{kModes, 2, 2};
inline constexpr BitField kBaud9600Off{kModes, 5, 1};
inline constexpr BitField kPower{kModes, 6, 2};
inline constexpr BitField kTuneStepIndex{kTuneStep, 0, 3};
inline constexpr BitField kRxref{kReferenceBits, 0, 1};
inline constexpr BitField kTxref{kReferenceBits, 1, 1};
} // namespace rec

template <class Byte> class BasicMemoryChannel {
    static constexpr bool kWritable = !std::is_const_v<Byte>;

public:
    using Bytes = std::span<Byte, kChannelRecordSize>;

    BasicMemoryChannel(Bytes bytes) : bytes_(bytes) {}
    template <class Other>
    requires(std::is_const_v<Byte> && !std::is_const_v<Other>)
        BasicMemoryChannel(BasicMemoryChannel<Other> other)
        : bytes_(other.bytes()) {}

    Bytes bytes() const { return bytes_; }

    std::int32_t rxFrequency() const { return UnpackBcd(field(rec::kRxFrequency, 4)); }
    std::int32_t shiftOrTx() const { return UnpackBcd(field(rec::kShiftOrTx, 4)); }
    bool programmed() const { return flag(rec::kProgrammed); }
    bool skipCopy() const { return flag(rec::kSkipCopy); }
    bool priority() const { return flag(rec::kPriority); }
    bool am() const { return flag(rec::kAm); }
    bool alphaDisplay() const { return flag(rec::kAlphaDisplay); }
    int offsetDirection() const { return number(rec::kOffsetDirection); }
    int toneMode() const { return number(rec::kToneMode); }
    int pagingMode() const { return number(rec::kPagingMode); }
    bool baud9600Off() const { return flag(rec::kBaud9600Off); }
    int power() const { return number(rec::kPower); }
    int toneIndex() const { return bytes_[rec::kToneIndex]; }
    int dcsIndex() const { return bytes_[rec::kDcsIndex]; }
    int pageCodeDigit(std::size_t i) const { return bytes_[rec::kPageCode + i]; }
    std::array<std::uint8_t, rec::kPageCodeSize> pageCode() const {
        return {bytes_[rec::kPageCode], bytes_[rec::kPageCode + 1], bytes_[rec::kPageCode + 2]};
    }
    // The stored index 0 to 7; see ShownTuneStep for the value the dialogs use.
    int tuneStep() const { return number(rec::kTuneStepIndex); }
    bool rxref() const { return flag(rec::kRxref); }
    bool txref() const { return flag(rec::kTxref); }
    std::span<Byte, rec::kAlphaTagSize> alphaTagCodes() const {
        return bytes_.template subspan<rec::kAlphaTag, rec::kAlphaTagSize>();
    }
    // The 5 characters of the tag ("?" for codes the set cannot show).
    std::string alphaTag() const { return AlphaDecodeFixed(alphaTagCodes()); }

    void setRxFrequency(std::int32_t v) const requires kWritable {
        PackBcd(field(rec::kRxFrequency, 4), v);
    }
    void setShiftOrTx(std::int32_t v) const requires kWritable {
        PackBcd(field(rec::kShiftOrTx, 4), v);
    }
    void setProgrammed(bool on) const requires kWritable { store(rec::kProgrammed, on); }
    void setSkipCopy(bool on) const requires kWritable { store(rec::kSkipCopy, on); }
    void setPriority(bool on) const requires kWritable { store(rec::kPriority, on); }
    void setAm(bool on) const requires kWritable { store(rec::kAm, on); }
    void setAlphaDisplay(bool on) const requires kWritable { store(rec::kAlphaDisplay, on); }
    void setOffsetDirection(int v) const requires kWritable { store(rec::kOffsetDirection, v); }
    void setToneMode(int v) const requires kWritable { store(rec::kToneMode, v); }
    void setPagingMode(int v) const requires kWritable { store(rec::kPagingMode, v); }
    void setBaud9600Off(bool on) const requires kWritable { store(rec::kBaud9600Off, on); }
    void setPower(int v) const requires kWritable { store(rec::kPower, v); }
    void setToneIndex(int v) const requires kWritable {
        bytes_[rec::kToneIndex] = static_cast<std::uint8_t>(v);
    }
    void setDcsIndex(int v) const requires kWritable {
        bytes_[rec::kDcsIndex] = static_cast<std::uint8_t>(v);
    }
    void setPageCodeDigit(std::size_t i, int v) const requires kWritable {
        bytes_[rec::kPageCode + i] = static_cast<std::uint8_t>(v);
    }
    void setPageCode(
        const std::array<std::uint8_t, rec::kPageCodeSize>& digits) const requires kWritable {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            bytes_[rec::kPageCode + i] = digits[i];
        }
    }
    void setTuneStep(int v) const requires kWritable { store(rec::kTuneStepIndex, v); }
    void setRxref(bool on) const requires kWritable { store(rec::kRxref, on); }
    void setTxref(bool on) const requires kWritable { store(rec::kTxref, on); }
    // Blank-padded to 5 codes; characters outside the set become blanks.
    void setAlphaTag(std::string_view text) const requires kWritable {
        AlphaEncodeFixed(alphaTagCodes(), text);
    }

private:
    std::span<Byte> field(std::size_t offset, std::size_t size) const {
        return std::span<Byte>(bytes_).subspan(offset, size);
    }
    bool flag(BitField f) const { return GetBitField(bytes_, f) != 0; }
    int number(BitField f) const { return static_cast<int>(GetBitField(bytes_, f)); }
    void store(BitField f, int value) const requires kWritable {
        SetBitField(bytes_, f, static_cast<unsigned>(value));
    }

    Bytes bytes_;
};

using MemoryChannel = BasicMemoryChannel<std::uint8_t>;
using ConstMemoryChannel = BasicMemoryChannel<const std::uint8_t>;

} // namespace zelmora

// Every field of the 24-byte channel record at its own bytes and bits. The expected places are
// written out here, byte and mask, so that a field moved to a neighbouring bit fails; reading
// is checked on bytes made here, never on what a setter wrote.

#include "model/memory_channel.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zelmora {
namespace {

using Record = std::array<std::uint8_t, kChannelRecordSize>;

// Checks that a channel record's setters change the right bits of its 24 bytes and that its
// getters find them in the right places. A Field pairs one setter with its getter behind plain
// function pointers that deal in int, so one table of places can drive both tests of the bit
// fields. Writing and reading are checked apart, each against bytes built from the table, so the
// same mistake in a setter and its getter cannot cancel out. Fields that span several bytes have
// their own test with whole byte sequences.
struct Field {
    const char* name;
    void (*set)(const MemoryChannel&, int);
    int (*get)(const ConstMemoryChannel&);
};

// A field read and written through the record's own accessors.
template <auto Set, auto Get> constexpr Field Accessors(const char* name) {
    // The accessors are template arguments, so the lambdas capture nothing and convert to plain
    // function pointers. The int converts to the setter's own parameter type, and the cast brings
    // the getter's result back to int, which lets flags and numbers share one table.
    return {name, [](const MemoryChannel& r, int v) { (r.*Set)(v); },
            [](const ConstMemoryChannel& r) { return static_cast<int>((r.*Get)()); }};
}

using M = MemoryChannel;
using C = ConstMemoryChannel;
// These constants have static storage, which lets the constexpr table below hold their addresses.
constexpr Field kProgrammed = Accessors<&M::setProgrammed, &C::programmed>("programmed");
constexpr Field kSkipCopy = Accessors<&M::setSkipCopy, &C::skipCopy>("skip copy");
constexpr Field kPriority = Accessors<&M::setPriority, &C::priority>("priority");
constexpr Field kAm = Accessors<&M::setAm, &C::am>("AM");
constexpr Field kAlphaDisplay = Accessors<&M::setAlphaDisplay, &C::alphaDisplay>("alpha display");
constexpr Field kOffsetDirection =
    Accessors<&M::setOffsetDirection, &C::offsetDirection>("offset direction");
constexpr Field kToneMode = Accessors<&M::setToneMode, &C::toneMode>("tone mode");
constexpr Field kPagingMode = Accessors<&M::setPagingMode, &C::pagingMode>("paging mode");
constexpr Field kBaud9600Off = Accessors<&M::setBaud9600Off, &C::baud9600Off>("9600 baud off");
constexpr Field kPower = Accessors<&M::setPower, &C::power>("power");
constexpr Field kToneIndex = Accessors<&M::setToneIndex, &C::toneIndex>("tone index");
constexpr Field kDcsIndex = Accessors<&M::setDcsIndex, &C::dcsIndex>("DCS index");
constexpr Field kTuneStep = Accessors<&M::setTuneStep, &C::tuneStep>("tune step");
constexpr Field kRxref = Accessors<&M::setRxref, &C::rxref>("rxref");
constexpr Field kTxref = Accessors<&M::setTxref, &C::txref>("txref");

// One value of one field and where it must lie. The bits must stay within the mask, since the
// tests clear the mask and then OR the bits in. A field of several bits has several rows: tune
// step uses 1, 2 and 4 to show each bit alone, and 7 to show them together.
struct Place {
    const Field* field;
    int value;
    std::size_t byte;
    std::uint8_t mask; // all bits of the field in that byte
    std::uint8_t bits; // the bits that hold the value
};

// clang-format off
constexpr Place kPlaces[] = {
    {&kProgrammed,      1,   8,  0x01, 0x01},
    {&kSkipCopy,        1,   8,  0x02, 0x02},
    {&kPriority,        1,   8,  0x04, 0x04},
    {&kAm,              1,   8,  0x10, 0x10},
    {&kAlphaDisplay,    1,   8,  0x20, 0x20},
    {&kOffsetDirection, 1,   8,  0xC0, 0x40},
    {&kOffsetDirection, 2,   8,  0xC0, 0x80},
    {&kOffsetDirection, 3,   8,  0xC0, 0xC0},
    {&kToneMode,        1,   9,  0x03, 0x01},
    {&kToneMode,        2,   9,  0x03, 0x02},
    {&kToneMode,        3,   9,  0x03, 0x03},
    {&kPagingMode,      1,   9,  0x0C, 0x04},
    {&kPagingMode,      2,   9,  0x0C, 0x08},
    {&kPagingMode,      3,   9,  0x0C, 0x0C},
    {&kBaud9600Off,     1,   9,  0x20, 0x20},
    {&kPower,           1,   9,  0xC0, 0x40},
    {&kPower,           2,   9,  0xC0, 0x80},
    {&kPower,           3,   9,  0xC0, 0xC0},
    {&kToneIndex,       38,  11, 0xFF, 38},
    {&kDcsIndex,        103, 12, 0xFF, 103},
    {&kTuneStep,        1,   16, 0x07, 0x01},
    {&kTuneStep,        2,   16, 0x07, 0x02},
    {&kTuneStep,        4,   16, 0x07, 0x04},
    {&kTuneStep,        7,   16, 0x07, 0x07},
    {&kRxref,           1,   17, 0x01, 0x01},
    {&kTxref,           1,   17, 0x02, 0x02},
};
// clang-format on

// From all-zero and all-one bytes, so that both a bit set and a bit kept show.
constexpr std::uint8_t kBackgrounds[] = {0x00, 0xFF};

// Compares the whole record, so a stray write to another byte fails too, as does a change to a bit
// that no field in the table owns, such as 0x08 of byte 8.
TEST(MemoryChannel, EachFieldWritesOnlyItsOwnBits) {
    for (const Place& p : kPlaces) {
        for (const std::uint8_t background : kBackgrounds) {
            Record bytes;
            bytes.fill(background);
            p.field->set(MemoryChannel(bytes), p.value);
            Record expected;
            expected.fill(background);
            // Offset direction 1 on 0xFF gives (0xFF & ~0xC0) | 0x40 = 0x7F, and on zero 0x40. The
            // first shows that the setter clears old bits, the second that it sets the new one.
            // The cast is there because the operators work in int.
            expected[p.byte] = static_cast<std::uint8_t>((background & ~p.mask) | p.bits);
            EXPECT_EQ(bytes, expected)
                << p.field->name << " = " << p.value << " on " << int{background};
        }
    }
}

TEST(MemoryChannel, EachFieldReadsItsOwnBits) {
    for (const Place& p : kPlaces) {
        for (const std::uint8_t background : kBackgrounds) {
            Record bytes;
            bytes.fill(background);
            // Makes the byte by hand instead of calling the setter. Tune step 1 on 0xFF becomes
            // 0xF9 and must read as 1, so the getter has to mask off the five bits above it.
            bytes[p.byte] = static_cast<std::uint8_t>((background & ~p.mask) | p.bits);
            EXPECT_EQ(p.field->get(ConstMemoryChannel(bytes)), p.value)
                << p.field->name << " on " << int{background};
        }
    }
}

// The fields of several bytes: frequencies in packed BCD, most significant digit first, the
// page code as three digit values, the alpha tag as five codes.
TEST(MemoryChannel, FieldsOfSeveralBytes) {
    // The stored bytes begin at the offset, and the rest of the record keeps its background. The
    // functions take no value argument: each lambda holds its own, because the value types differ
    // from case to case.
    struct Case {
        const char* name;
        void (*set)(const MemoryChannel&);
        bool (*matches)(const ConstMemoryChannel&);
        std::size_t offset;
        std::vector<std::uint8_t> stored;
    };
    // clang-format off
    const Case cases[] = {
        {"receive frequency",
         [](const MemoryChannel& r) { r.setRxFrequency(14552000); },
         [](const ConstMemoryChannel& r) { return r.rxFrequency() == 14552000; },
         0, {0x14, 0x55, 0x20, 0x00}},
        {"shift or transmit frequency",
         [](const MemoryChannel& r) { r.setShiftOrTx(44602500); },
         [](const ConstMemoryChannel& r) { return r.shiftOrTx() == 44602500; },
         4, {0x44, 0x60, 0x25, 0x00}},
        {"page code",
         [](const MemoryChannel& r) { r.setPageCode({1, 2, 3}); },
         [](const ConstMemoryChannel& r) {
             return r.pageCode() == std::array<std::uint8_t, 3>{1, 2, 3};
         },
         13, {1, 2, 3}},
        {"page code digit 2",
         [](const MemoryChannel& r) { r.setPageCodeDigit(1, 9); },
         [](const ConstMemoryChannel& r) { return r.pageCodeDigit(1) == 9; },
         14, {9}},
        {"alpha tag",
         [](const MemoryChannel& r) { r.setAlphaTag(" CH12"); },
         [](const ConstMemoryChannel& r) { return r.alphaTag() == " CH12"; },
         18, {36, 12, 17, 1, 2}},
    };
    // clang-format on
    for (const Case& c : cases) {
        // With both backgrounds, a write beyond the field shows. For the single page code digit,
        // whose index counts from 0, index 1 is byte 14, and bytes 13 and 15 must keep the
        // background.
        for (const std::uint8_t background : kBackgrounds) {
            Record expected;
            expected.fill(background);
            // The BCD case expects 14552000 as the bytes 14 55 20 00 in hex, two decimal digits to
            // a byte. Offset plus length must stay within the 24 bytes; the alpha tag, five codes
            // from byte 18, ends at byte 22.
            std::copy(c.stored.begin(), c.stored.end(), expected.begin() + c.offset);
            Record bytes;
            bytes.fill(background);
            c.set(MemoryChannel(bytes));
            EXPECT_EQ(bytes, expected) << c.name << " on " << int{background};
            // Reads from the expected bytes, not from those the setter wrote, so the getter is
            // tested even when its setter is wrong.
            EXPECT_TRUE(c.matches(ConstMemoryChannel(expected)))
                << c.name << " on " << int{background};
        }
    }
}

} // namespace
} // namespace zelmora

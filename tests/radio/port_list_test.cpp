/*
 * Checks how BuildPortList makes the rows of the port list from the ports present and the current
 * choice, and how FindPortEntry maps a choice back to a row. Off Windows, COM n is another name
 * for the device /dev/ttyS with number n - 1. On Windows the ports carry COM names already, so
 * that platform has its own test.
 */
#include "radio/port_list.h"

#include <gtest/gtest.h>

namespace zelmora::radio {
namespace {

using platform::PortSelection;

std::vector<QString> Texts(const std::vector<PortListEntry>& entries) {
    std::vector<QString> texts;
    for (const PortListEntry& e : entries) {
        texts.push_back(e.text);
    }
    return texts;
}

#ifndef Q_OS_WIN
const std::vector<PresentPort> kPresent = {
    {QStringLiteral("/dev/ttyS0"), QString()},
    {QStringLiteral("/dev/ttyS12"), QString()},
    {QStringLiteral("/dev/ttyUSB0"), QStringLiteral("FT232R USB UART")},
    {QStringLiteral("/dev/ttyACM0"), QString()},
};

TEST(PortList, ComOneToNineAlwaysThenTheOtherDevicesPresent) {
    const auto entries = BuildPortList(kPresent, {});
    std::vector<QString> expected{QStringLiteral("None")};
    for (int n = 1; n <= 9; ++n)
        expected.push_back(QStringLiteral("COM%1 (/dev/ttyS%2)").arg(n).arg(n - 1));
    // ttyS12 is COM13 by the same rule, 12 + 1, and gets a row because it is present; the nine
    // rows before it need no device.
    expected.push_back(QStringLiteral("COM13 (/dev/ttyS12)"));
    expected.push_back(QStringLiteral("/dev/ttyUSB0 - FT232R USB UART"));
    expected.push_back(QStringLiteral("/dev/ttyACM0"));
    EXPECT_EQ(Texts(entries), expected);
    EXPECT_EQ(entries[1].selection, (PortSelection{1, {}}));
    EXPECT_EQ(entries[2].selection, (PortSelection{2, {}})) << "listed though not present";
    EXPECT_EQ(entries[10].selection, (PortSelection{13, {}}));
    EXPECT_EQ(entries[12].selection, (PortSelection{0, QStringLiteral("/dev/ttyACM0")}));
}

TEST(PortList, TheChosenPortIsListedEvenWhenItIsNotPresent) {
    struct Case {
        PortSelection current;
        QString listedAs;
    };
    for (const Case& c : {Case{{12, {}}, QStringLiteral("COM12")},
                          Case{{0, QStringLiteral("/dev/serial/by-id/usb-gone")},
                               QStringLiteral("/dev/serial/by-id/usb-gone")}}) {
        const auto entries = BuildPortList(kPresent, c.current);
        // Neither choice is in kPresent, so it comes after the 13 usual rows (None, nine COM
        // ports, COM13 and two devices) as row 13.
        ASSERT_EQ(entries.size(), 14u);
        EXPECT_EQ(entries.back().text, c.listedAs);
        EXPECT_EQ(FindPortEntry(entries, c.current), 13);
    }
}

TEST(PortList, APortIsFoundUnderEitherOfItsNames) {
    const auto entries = BuildPortList(kPresent, {});
    EXPECT_EQ(FindPortEntry(entries, {0, QStringLiteral("/dev/ttyS0")}), 1);
    EXPECT_EQ(FindPortEntry(entries, {1, {}}), 1);
    EXPECT_EQ(FindPortEntry(entries, {}), 0);
    // ttyS2 is not present, but COM3 in row 3 names the same device. COM10 has neither a fixed row
    // nor a device in kPresent.
    EXPECT_EQ(FindPortEntry(entries, {0, QStringLiteral("/dev/ttyS2")}), 3);
    EXPECT_EQ(FindPortEntry(entries, {10, {}}), -1);
}
#else
TEST(PortList, ComOneToNineAlwaysThenTheOtherPorts) {
    const auto entries = BuildPortList({{QStringLiteral("COM3"), QStringLiteral("Serial")},
                                        {QStringLiteral("COM14"), QStringLiteral("USB")}},
                                       {});
    // COM3 is among the fixed nine and adds no second row: one row before COM1, nine COM rows and
    // COM14 make 11.
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries[9].text, QStringLiteral("COM9"));
    EXPECT_EQ(entries[10].text, QStringLiteral("COM14 - USB"));
}
#endif

} // namespace
} // namespace zelmora::radio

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

TEST(PortList, NumberedPortsOnlyWherePresentThenTheOtherDevices) {
    const auto entries = BuildPortList(kPresent, {});
    EXPECT_EQ(Texts(entries), (std::vector<QString>{
                                  QStringLiteral("None"),
                                  QStringLiteral("COM1 (/dev/ttyS0)"),
                                  QStringLiteral("COM13 (/dev/ttyS12)"),
                                  QStringLiteral("/dev/ttyUSB0 - FT232R USB UART"),
                                  QStringLiteral("/dev/ttyACM0"),
                              }));
    EXPECT_EQ(entries[1].selection, (PortSelection{1, {}}));
    EXPECT_EQ(entries[2].selection, (PortSelection{13, {}}));
    EXPECT_EQ(entries[4].selection, (PortSelection{0, QStringLiteral("/dev/ttyACM0")}));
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
        ASSERT_EQ(entries.size(), 6u);
        EXPECT_EQ(entries.back().text, c.listedAs);
        EXPECT_EQ(FindPortEntry(entries, c.current), 5);
    }
}

TEST(PortList, APortIsFoundUnderEitherOfItsNames) {
    const auto entries = BuildPortList(kPresent, {});
    EXPECT_EQ(FindPortEntry(entries, {0, QStringLiteral("/dev/ttyS0")}), 1);
    EXPECT_EQ(FindPortEntry(entries, {1, {}}), 1);
    EXPECT_EQ(FindPortEntry(entries, {}), 0);
    EXPECT_EQ(FindPortEntry(entries, {3, {}}), -1);
}
#else
TEST(PortList, ComOneToNineAlwaysThenTheOtherPorts) {
    const auto entries = BuildPortList({{QStringLiteral("COM3"), QStringLiteral("Serial")},
                                        {QStringLiteral("COM14"), QStringLiteral("USB")}},
                                       {});
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries[9].text, QStringLiteral("COM9"));
    EXPECT_EQ(entries[10].text, QStringLiteral("COM14 - USB"));
}
#endif

} // namespace
} // namespace zelmora::radio

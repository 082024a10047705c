// Port naming, the profile keys that keep the choice, the line settings text and the texts of
// a failed open.

#include "platform/serial/line_settings.h"
#include "platform/serial/port_selection.h"
#include "platform/serial/serial_port.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zelmora::platform {
namespace {

// Checks how a port choice and its line settings turn into text and back: a typed name into a
// selection, a selection into a device path, a shown name or two profile values, and settings into
// a comma-separated line. A selection holds either a port number above zero or a device path; zero
// and an empty path together mean no port. The conversion tests compare against tables of cases.
// The message tests hand a shown name, a device path and an open result to PortOpenMessage and
// compare its lines; the permission test needs a real file, since the advice depends on the file's
// group.
TEST(PortSelection, NamesAsTypedOrListed) {
    struct Case {
        const char* name;
        PortSelection expected;
    };
    // COM numbers count from 1 and ttyS devices from 0, so /dev/ttyS1 reads as number 2. COM0
    // would have no ttyS device to stand for and is kept as a path, just as typed. /dev/pts/7 also
    // ends in a digit but stays a path.
    const Case cases[] = {
        {"COM3", {3, {}}},
        {"com12", {12, {}}},
        {"  COM1 ", {1, {}}},
        {"", {}},
        {"None", {}},
        {"COM0", {0, "COM0"}},
        {"/dev/ttyUSB0", {0, "/dev/ttyUSB0"}},
        {"/dev/ttyS1", {2, {}}},
        {"/dev/pts/7", {0, "/dev/pts/7"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PortSelectionFromName(QString::fromUtf8(c.name)), c.expected) << c.name;
    }
}

TEST(PortSelection, ResolvesAndShowsNumberedPortsAndPaths) {
    // Number n resolves to ttyS with n - 1, so 12 gives /dev/ttyS11. With number 0 the path is
    // handed through unchanged.
    EXPECT_EQ(ResolvePortDevice({2, {}}), "/dev/ttyS1");
    EXPECT_EQ(ResolvePortDevice({12, {}}), "/dev/ttyS11");
    EXPECT_EQ(ResolvePortDevice({0, "/dev/ttyUSB0"}), "/dev/ttyUSB0");
    EXPECT_EQ(ResolvePortDevice({}), "");
    EXPECT_EQ(PortDisplayName({2, {}}), "COM2");
    EXPECT_EQ(PortDisplayName({0, "/dev/ttyUSB0"}), "/dev/ttyUSB0");
    EXPECT_TRUE(PortSelection{}.isNone());
    EXPECT_FALSE((PortSelection{0, "/dev/ttyUSB0"}).isNone());
}

TEST(PortSelection, ProfileKeysRoundTripAndOddValuesReadAsNone) {
    struct Case {
        // An empty optional is a key missing from the profile, which differs from a key that is
        // there with an empty value.
        std::optional<QString> com;
        std::optional<QString> comDevice;
        PortSelection expected;
    };
    // A device path wins over a number: "4" with /dev/ttyUSB1 reads as number 0 and that path.
    // Negative or non-numeric text reads as no port instead of as an error.
    const Case cases[] = {
        {std::nullopt, std::nullopt, {}},
        {"2", std::nullopt, {2, {}}},
        {"12", "", {12, {}}},
        {"-3", std::nullopt, {}},
        {"two", std::nullopt, {}},
        {"0", "/dev/ttyUSB0", {0, "/dev/ttyUSB0"}},
        {"4", "/dev/ttyUSB1", {0, "/dev/ttyUSB1"}},
    };
    for (const auto& c : cases) {
        const PortSelection read = PortSelectionFromProfile(c.com, c.comDevice);
        EXPECT_EQ(read, c.expected) << c.com.value_or("-").toStdString();
        const PortProfileValues written = ProfileValuesFor(read);
        // Only the selection has to survive the round trip, not the stored text: "-3" reads as no
        // port, and what is written for that must read as no port again.
        EXPECT_EQ(PortSelectionFromProfile(written.com, written.comDevice), read);
    }
    // Both values are filled for either kind of choice. Since a path wins when reading, a path
    // left over from an earlier choice would otherwise hide a newly chosen number.
    EXPECT_EQ(ProfileValuesFor({0, "/dev/ttyUSB0"}).com, "0");
    EXPECT_EQ(ProfileValuesFor({3, {}}).comDevice, "");
}

TEST(LineSettings, ParsesTheSettingsTextAndWritesItBack) {
    const auto clone = ParseLineSettings(kCloneLineSettingsText);
    ASSERT_TRUE(clone.has_value());
    EXPECT_EQ(clone->baudRate, 9600);
    EXPECT_EQ(clone->parity, QSerialPort::NoParity);
    EXPECT_EQ(clone->dataBits, QSerialPort::Data8);
    EXPECT_EQ(clone->stopBits, QSerialPort::TwoStop);
    EXPECT_EQ(*clone, kCloneLineSettings);
    EXPECT_EQ(LineSettingsText(kCloneLineSettings), kCloneLineSettingsText);

    // Reading accepts a lower-case parity letter, while writing gives the upper-case one, so this
    // text does not come back letter for letter.
    const auto other = ParseLineSettings("19200,e,7,1.5");
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->parity, QSerialPort::EvenParity);
    EXPECT_EQ(other->dataBits, QSerialPort::Data7);
    EXPECT_EQ(other->stopBits, QSerialPort::OneAndHalfStop);
    EXPECT_EQ(LineSettingsText(*other), "19200,E,7,1.5");
    for (const char* text : {"1200,O,5,1", "300,M,6,2", "600,S,8,1"}) {
        EXPECT_EQ(LineSettingsText(ParseLineSettings(text).value()), text);
    }

    // Too few fields, an unknown parity letter, 9 data bits, 3 stop bits, a rate that is no number
    // or is zero, and a fifth field are each refused as a whole; no default fills in for a bad
    // field.
    for (const char* bad : {"", "9600", "9600,N,8", "9600,X,8,2", "9600,N,9,2", "9600,N,8,3",
                            "fast,N,8,2", "0,N,8,2", "9600,N,8,2,1"}) {
        EXPECT_FALSE(ParseLineSettings(bad).has_value()) << bad;
    }
}

TEST(PortOpenMessage, NamesThePortAndTheReason) {
    struct Case {
        PortOpenError error;
        const char* expected;
    };
    const Case cases[] = {
        {PortOpenError::InUse, "COM2: Device in use."},
        {PortOpenError::AlreadyOpen, "COM2: Device already open."},
        {PortOpenError::Unsupported, "COM2: Unsupported device."},
        {PortOpenError::Other, "COM2: Cannot open port."},
    };
    for (const auto& c : cases) {
        // The comparison is exact, so the detail text passed in must not show up in the message.
        EXPECT_EQ(PortOpenMessage("COM2", "/dev/ttyS1", {c.error, "detail"}), c.expected);
    }
    EXPECT_EQ(PortOpenMessage("/dev/ttyUSB0", "/dev/ttyUSB0", {PortOpenError::InUse, {}}),
              "/dev/ttyUSB0: Device in use.");
}

TEST(PortOpenMessage, AWrongNameSaysWhatIsThereAndWhatToDo) {
    // The first line as ever; the second names the device the port stands for.
    struct Case {
        PortOpenError error;
        const char* advice;
    };
    for (const Case c :
         {Case{PortOpenError::NoSuchDevice, "There is no device /dev/ttyS2."},
          Case{PortOpenError::NotASerialDevice, "/dev/ttyS2 is not a serial device."}}) {
        const QStringList lines = PortOpenMessage("COM3", "/dev/ttyS2", {c.error, {}}).split('\n');
        // Stops the test when there is no second line, because the index below would then run past
        // the end of the list.
        ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
        EXPECT_EQ(lines[0], "COM3: Unsupported device.");
        EXPECT_TRUE(lines[1].startsWith(c.advice)) << lines[1].toStdString();
    }
}

TEST(PortOpenMessage, PermissionFailureTellsHowToGetAccess) {
    QTemporaryDir dir;
    const QString device = dir.filePath("ttyFAKE");
    QFile file(device);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray name = QFile::encodeName(device);

    // The device's group is the one to join; a device of the root group gets no such advice.
    struct Case {
        const char* group;
        const char* advice;
    };
    for (const Case c : {Case{"dialout", "usermod -aG dialout"}, Case{"root", "administrator"}}) {
        const struct group* group = ::getgrnam(c.group);
        // An ordinary user may give a file only to a group they belong to, so without root rights
        // a case runs only when the user is in that group.
        if (group == nullptr || ::chown(name.constData(), ::getuid(), group->gr_gid) != 0) {
            continue; // this system cannot show the case
        }
        const QString message = PortOpenMessage(device, device, {PortOpenError::NoPermission, {}});
        const QStringList lines = message.split('\n');
        ASSERT_EQ(lines.size(), 2) << message.toStdString();
        EXPECT_EQ(lines[0], device + ": Cannot open port.");
        EXPECT_TRUE(lines[1].contains(device)) << lines[1].toStdString();
        EXPECT_TRUE(lines[1].contains(c.advice)) << lines[1].toStdString();
    }
}

} // namespace
} // namespace zelmora::platform

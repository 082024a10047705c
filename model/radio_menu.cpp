/*
 * Holds the texts of the set-mode menu and reads or writes the menu settings inside a radio
 * document. An item is known by its zero-based position in the table; the same number picks its
 * inhibit bit and is what a programmable key's byte holds. Small helpers turn an item or key into
 * a document offset or a bit mask, and the public functions pass these to the document's byte
 * accessors. No state is kept here: a change lives in the document passed in.
 */
#include "model/radio_menu.h"

#include "model/image_map.h"

namespace zelmora {

// The order is part of the data format, because inhibit bits and key bytes refer to items by
// position. Moving an entry would give existing documents a different meaning.
const std::array<RadioMenuItem, kRadioMenuItemCount> RadioMenuTable{{
    {"SQL TYP", "CTCSS or DCS mode"},
    {"CTCSS", "CTCSS tone"},
    {"DCS", "DCS code"},
    {"TX SFT", "Tx offset direction"},
    {"OFFSET", "Tx offset frequency"},
    {"REV", "Reverse Tx/Rx frequencies"},
    {"ARS", "Automatic Repeater Shift"},
    {"T PAGE", "Paging mode"},
    {"PAGER", "Program code memories"},
    {"ANSBK", "Auto page response mode"},
    {"CODE", "DTMF code squelch (Tx)"},
    {"P-DLY", "DTMF Tx delay"},
    {"DTMF", "DTMF Autodial/Analyze mode"},
    {"TX PWR", "Tx power"},
    {"STEP", "Tuning step"},
    {"HOME", "Recall Home channel"},
    {"BAND S", "Change band"},
    {"BANK", "Configure channels/bank"},
    {"PRI CH", "Assign priority channel"},
    {"GUARD", "Set memory read-only"},
    {"M-TUNE", "Memory tune mode"},
    {"SKIP", "Skip during scanning"},
    {"SCAN", "Start scanning"},
    {"PRISCN", "Priority Scan mode"},
    {"RESUME", "Scan resume mode"},
    {"DUAL", "Dual Watch mode"},
    {"MS_TYPE", "Memory scan type"},
    {"PMS", "Prog. Memory Scanning"},
    {"PMSSKP", "PMS channel selection"},
    {"SS_CH", "PMS pair for Smart Search"},
    {"S_SORT", "Smart Search sort mode"},
    {"NAMTAG", "Alphanumeric display/entry"},
    {"S DISP", "Sub display format"},
    {"DIMMER", "Dimmer control"},
    {"ARTS", "ARTS mode"},
    {"ID", "Program CW ID"},
    {"CW ID", "Enable CW ID"},
    {"BEEP", "Key beep control"},
    {"ALTREP", "Alert ring counts"},
    {"ALTRNG", "Alert ring melody"},
    {"SCOPE", "Spectrum scope control"},
    {"APO", "Auto Power Off"},
    {"TOT", "Tx Timeout"},
    {"DUPLEX", "Split/Full duplex"},
    {"X-RPT", "Cross band repeat"},
    {"AM ON", "Automatic AM mode"},
    {"REMOTE", "DTMF remote control"},
    {"PACKET", "Packet speed"},
    {"LOCK", "Lock All/Dial"},
    {"PTTLCK", "Lock PTT"},
    {"REC", "Recording channel"},
    {"PLAY", "Playback channel"},
    {"REC CH", "Recording format"},
    {"UD KEY", "Start recording"},
    {"KEY PS", "Key release time"},
    {"DCS EN", "Invert DCS encode"},
    {"DCS DE", "Invert DCS decode"},
}};

namespace {

// Eight items share a byte: item 10 is in byte 1 of the inhibit area, and item 56, the last, is in
// byte 7. The item must be 0 to 56, as nothing here checks it.
std::size_t InhibitByte(int item) {
    return doc::kImage + img::kMenuInhibit + static_cast<std::size_t>(item) / 8;
}

// Bits count from the lowest: item 10 gives 10 % 8 = 2, so the mask is 0x04.
std::uint8_t InhibitMask(int item) {
    return static_cast<std::uint8_t>(1u << (static_cast<unsigned>(item) % 8));
}

std::size_t KeyByte(int key) {
    return doc::kImage + img::kKeyAssignments + static_cast<std::size_t>(key);
}

} // namespace

bool IsMenuItemInhibited(const RadioDocument& document, int item) {
    return (document.u8(InhibitByte(item)) & InhibitMask(item)) != 0;
}

void SetMenuItemInhibited(RadioDocument& document, int item, bool inhibited) {
    const std::uint8_t byte = document.u8(InhibitByte(item));
    const std::uint8_t mask = InhibitMask(item);
    // The operators widen the bytes to int, and ~mask then has its high bits set, so the result is
    // cast back to one byte.
    document.setU8(InhibitByte(item),
                   static_cast<std::uint8_t>(inhibited ? byte | mask : byte & ~mask));
}

std::uint8_t KeyAssignment(const RadioDocument& document, int key) {
    return document.u8(KeyByte(key));
}

void SetKeyAssignment(RadioDocument& document, int key, int item) {
    document.setU8(KeyByte(key), static_cast<std::uint8_t>(item));
}

int ShownKeyItem(const RadioDocument& document, int key) {
    const int stored = KeyAssignment(document, key);
    // The fallback affects the returned value and not the document: a stored 57 is shown as item 0
    // and stays 57 until a key assignment is written.
    return stored < kRadioMenuItemCount ? stored : 0;
}

} // namespace zelmora

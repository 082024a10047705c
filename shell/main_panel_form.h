#pragma once
// The main settings panel's rules (template DLGMAIN, asked for as "DlgMain"), on a headless
// form: the lists it offers, what it shows for the radio-wide settings of a document and what it
// stores back. It reacts to no control change; the program copies it into the document before
// another operation uses the document, and fills it after the document was replaced.
//
// Control   image byte, bits       shown from the document
//   102     719                    hours 0-12 (0 off); above 12 shows 12 hours
//   110     720                    minutes 0-60 (0 off); above 60 shows 60; 0 1 2 3 5 10 60 are
//                                  list entries, other values the text "%d minutes"
//   109     753 bit 6              scan mode
//   104     751 bits 2-4           sub-display 0-4; 5-7 show as "Frequency"
//   103     753 bits 3, 4          bit 3 clear: Unlocked; set: Lock all if bit 4, else Lock dial
//   155     753 bit 5              PTT lock
//   105     751 bits 6-7           duplex 0-2; 3 shows as "Split"
//   108     753 bits 1-2           AM/FM 0-2; 3 shows as "AM"
//   118 140 123 139 130            byte 750 bits 0 1 2 3 4
//   138     753 bit 0              cross band
//   107     the document comment   at most 79 characters; bytes after its terminator are kept
//
// Every other bit of bytes 750, 751 and 753, and byte 752, belong to other dialogs and are kept.

#include "forms/form.h"

namespace zelmora {
class RadioDocument;
struct Documents;
} // namespace zelmora

namespace zelmora::shell {

namespace panel_id {
inline constexpr int kAutoPowerOff = 102;
inline constexpr int kDialPanelLock = 103;
inline constexpr int kSubDisplay = 104;
inline constexpr int kDuplex = 105;
inline constexpr int kComment = 107;
inline constexpr int kAmFm = 108;
inline constexpr int kScanMode = 109;
inline constexpr int kTransmitTimeout = 110;
inline constexpr int kKeypadBeep = 118;
inline constexpr int kDualWatch = 123;
inline constexpr int kSpectrumScope = 130;
inline constexpr int kCrossBand = 138;
inline constexpr int kPriorityScan = 139;
inline constexpr int kAutoRepeaterShift = 140;
inline constexpr int kPttLock = 155;
} // namespace panel_id

forms::DialogTemplate MainPanelTemplate();

class MainPanelForm : public forms::Form {
public:
    MainPanelForm();

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

    // Sets every control from `document`.
    void showDocument(const RadioDocument& document);
    // Stores the controls into `document`, leaving values without a valid control state as they
    // are, and shows the stored time-out again.
    void storeInto(RadioDocument& document);

protected:
    // The user changed a control; the change is not in the document yet.
    virtual void changedByUser() {}

private:
    void showTransmitTimeout(int minutes);

    bool filling_ = false; // the program is setting the controls
};

// Copies an open panel into the current document through the work buffer; true (and Modified
// set) when the document changed.
bool StorePanel(MainPanelForm& panel, Documents& documents);
// Fills an open panel from the current document.
void ShowInPanel(MainPanelForm& panel, const Documents& documents);

} // namespace zelmora::shell

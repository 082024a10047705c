#pragma once
// The edit dialog of one channel of any kind: memory 1-70, scan limit 71-80, Home (0) or a VFO
// (-1 VHF, -2 UHF, -3 800 MHz, -4 Sub). It shows the channel's record, keeps receive and
// transmit consistent while the user types, checks the input on OK and writes the record, the
// channel's bitmap bits and its name and comment into the work buffer. Nothing is written
// before OK has passed every check. The rules of OK are ApplyChannelEdit's (model/channel_edit.h);
// the form keeps what happens while the user types.
//
// Results: 1 OK changed something, 0 OK changed nothing, -1 Cancel, the window closed, or a
// channel number without a record.

#include "forms/form.h"
#include "model/band_memory.h"
#include "model/channel_edit.h"
#include "model/radio_document.h"

#include <cstdint>

namespace zelmora::channels {

struct EditOptions {
    bool debug = false;             // shows the rxref and txref boxes
    bool allowAnyFrequency = false; // the user's setting: any frequency above 0 is accepted
};

inline constexpr int kEditChanged = 1;
inline constexpr int kEditUnchanged = 0;
inline constexpr int kEditCancelled = -1;

// Help contexts: memories and scan limits, Home and the VFOs.
inline constexpr int kHelpEditMemory = 107;
inline constexpr int kHelpEditVfo = 111;

class EditMemoryForm : public forms::Form {
public:
    EditMemoryForm(RadioDocument& workBuffer, int channel, BandMemory& bandMemory,
                   EditOptions options);

    int channel() const { return channel_; }

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

private:
    // Reads receive, shift and transmit, derives transmit from the offset button and shows
    // both frequencies again (rounded); with `reformatShift` the shift box is rewritten too,
    // as it is when a blank channel's 600 kHz gives way to the 70 cm shift (ShiftForOffset).
    void RefreshFrequencies(bool reformatShift);
    std::int32_t ReadShiftField() const;
    void ShowShiftField(std::int32_t shift);

    int checkedDirection() const;

    void fillLists();
    void showChannel(const ChannelShown& shown);
    // The controls as a change for ApplyChannelEdit, which makes OK's checks and stores it.
    ChannelEdit editFromControls() const;
    void pressOk();

    RadioDocument& work_;
    int channel_;
    BandMemory& bandMemory_;
    EditOptions options_;
    ChannelShown opened_;      // what the dialog opened with
    bool shiftChosen_ = false; // the user has typed or picked a shift
};

} // namespace zelmora::channels

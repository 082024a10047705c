#pragma once
// The import window ("DlgImportChannels"): every data row of a channel CSV with its line,
// frequency, name, tone and what happens to it (the channel it goes to, its warnings, or why it
// cannot go), a tick per row, the placement (in order from a memory, or by Location), and
// Import, Cancel and Help. Ticks and placement change the destinations at once; a row without
// a tick takes no channel. Import stores the ticked rows into the document it was given as one
// change (rows refused are left out, as with --skip-bad).

#include "channels/channel_import.h"
#include "forms/form.h"

namespace zelmora::channels {

namespace import_id {
inline constexpr int kRows = 101;
inline constexpr int kInOrder = 102;
inline constexpr int kStartMemory = 103;
inline constexpr int kByLocation = 104;
inline constexpr int kScanLimits = 105;
inline constexpr int kSummary = 106;
inline constexpr int kWarnings = 107;
inline constexpr int kHelpContext = 121;
} // namespace import_id

forms::DialogTemplate ImportChannelsTemplate();

class ImportChannelsForm final : public forms::Form {
public:
    // `plan` is the file as read (PlanChannelImport); `text` the file again, read once more when
    // the scan-limit box changes how rows 71 to 80 read. `document` changes only on Import.
    ImportChannelsForm(RadioDocument& document, BandMemory& bandMemory, std::string text,
                       bool allowAnyFrequency);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

    // What Import stored (or would store now).
    const ChannelImportResult& importResult() const { return result_; }
    // The line of the list for data row `index`.
    QString rowText(int index) const { return itemText(import_id::kRows, index); }

private:
    ChannelImportOptions options() const;
    void replan();
    void place();
    void pressImport();

    RadioDocument& document_;
    BandMemory& bandMemory_;
    std::string text_;
    bool allowAnyFrequency_;
    ChannelCsvPlan plan_;
    ChannelImportResult result_;
    std::vector<std::optional<CsvNote>> cannotGo_; // why a row without a tick cannot go
    bool startValid_ = true;
};

} // namespace zelmora::channels

#include "channels/channel_import.h"

#include "model/bank_table.h"
#include "model/channel_edit.h"
#include "model/channel_numbering.h"

namespace zelmora::channels {
namespace {

// Stores one row's change as the edit dialog's OK does; false (with the refusal noted) when
// the dialog's rules refuse it.
bool StoreRow(RadioDocument& work, const ChannelRowPlan& row, const ChannelImportOptions& options,
              BandMemory& bandMemory, ChannelImportResult& result) {
    if (!ChannelAt(work, row.channel)) {
        result.refused.push_back({row.line, "Location", "the channel has no record"});
        return false;
    }
    const TypedChannelEdit entered = TypeChannelEdit(work, row.channel, bandMemory, row.edit);
    // A disabled field refuses the row where a user would meet it: before a later bad value.
    if (entered.unavailable &&
        (!row.badValue || entered.unavailable->field < row.badValue->field)) {
        result.refused.push_back(
            {row.line, ColumnOfField(entered.unavailable->field), entered.unavailable->reason});
        return false;
    }
    if (row.badValue) {
        result.refused.push_back(
            {row.line, ColumnOfField(row.badValue->field), row.badValue->reason});
        return false;
    }
    const ChannelEditOutcome outcome =
        ApplyChannelEdit(work, row.channel, entered.edit, bandMemory, options.allowAnyFrequency);
    if (outcome.result == ChannelEditResult::Refused) {
        std::string column = "Frequency";
        std::string reason = "refused by the edit dialog";
        if (!outcome.messages.empty()) {
            const ChannelEditMessage& last = outcome.messages.back();
            reason = last.message.text;
            if (last.focus) {
                column = ColumnOfField(*last.focus);
            }
        }
        result.refused.push_back({row.line, column, reason});
        return false;
    }
    for (const ChannelEditMessage& shown : outcome.messages) {
        result.warnings.push_back({row.line, "Offset", shown.message.text});
    }
    return true;
}

} // namespace

ChannelImportResult ImportChannels(RadioDocument& document, std::string_view csv,
                                   const ChannelImportOptions& options, BandMemory& bandMemory) {
    ChannelImportResult result;
    ChannelCsvPlan plan = PlanChannelImport(csv, options.start);
    if (plan.error) {
        result.error = plan.error;
        return result;
    }
    RadioDocument work = document;
    BandMemory workBands = bandMemory;
    for (const ChannelRowPlan& row : plan.rows) {
        if (row.refusal) {
            result.refused.push_back(*row.refusal);
            continue;
        }
        const std::size_t warningsBefore = result.warnings.size();
        result.warnings.insert(result.warnings.end(), row.warnings.begin(), row.warnings.end());
        if (StoreRow(work, row, options, workBands, result)) {
            ++result.imported;
        } else {
            // A refused row's warnings would only confuse: nothing of it is stored.
            result.warnings.resize(warningsBefore);
        }
    }
    if (!result.refused.empty() && !options.skipBad) {
        result.imported = 0;
        return result;
    }
    CheckBankCursors(work);
    result.changed = work != document;
    document = work;
    bandMemory = workBands;
    return result;
}

} // namespace zelmora::channels

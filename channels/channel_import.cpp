#include "channels/channel_import.h"

#include "channels/edit_memory_fill.h"
#include "channels/edit_memory_form.h"
#include "channels/edit_memory_template.h"
#include "model/bank_table.h"
#include "model/channel_numbering.h"
#include "model/message_sink.h"

namespace zelmora::channels {
namespace {

// The column a refusal of the dialog concerns, by the field it puts the focus on.
std::string ColumnOfControl(int control) {
    for (const FillField& field : FillFields()) {
        if (field.control == control) {
            return ColumnOfEditField(field.name);
        }
    }
    return "Frequency";
}

// Runs the dialog's form on one row; false (with the refusal noted) when it refuses the row.
bool StoreRow(RadioDocument& work, const ChannelRowPlan& row, const ChannelImportOptions& options,
              BandMemory& bandMemory, ChannelImportResult& result) {
    CollectingMessageSink messages;
    EditMemoryForm form(work, row.channel, bandMemory, {false, options.allowAnyFrequency});
    form.setMessages(&messages);
    if (!form.open()) {
        result.refused.push_back({row.line, "Location", "the channel has no record"});
        return false;
    }
    const std::string label = ChannelLabel(work, row.channel);
    const FillResult filled = FillEditForm(form, label, row.fields);
    if (filled.failure) {
        const std::string& message = filled.failure->message;
        const std::string reason =
            message.substr(message.find_first_not_of(": ", filled.failure->field.size()));
        result.refused.push_back({row.line, ColumnOfEditField(filled.failure->field), reason});
        return false;
    }
    for (const auto& [field, limit] : filled.cut) {
        result.warnings.push_back(
            {row.line, ColumnOfEditField(field),
             "only the first " + std::to_string(limit) + " characters are taken"});
    }
    form.userClick(forms::kIdOk);
    if (form.isOpen()) {
        const auto& shown = messages.shown();
        Message last;
        last.text = "refused by the edit dialog";
        if (!shown.empty()) {
            last = shown.back().message;
        }
        result.refused.push_back({row.line, ColumnOfControl(last.focusId), last.text});
        return false;
    }
    for (const auto& shown : messages.shown()) {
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

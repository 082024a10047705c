/*
 * Turns CSV rows into channel edits and stores them by the edit dialog's rules. A dry run and a
 * real import share one path: the text is parsed into a plan, each row is given a channel, and its
 * edit is applied to a copy of the document and of the band memory. The dry run drops the copies,
 * while the import hands both back once the refusals allow it. Rows are stored one after another,
 * so a later row meets the document and band memory as the earlier ones left them.
 */
#include "channels/channel_import.h"

#include "model/bank_table.h"
#include "model/channel_edit.h"
#include "model/channel_numbering.h"
#include "model/channel_value_texts.h"
#include "model/frequency_bands.h"

#include <map>

namespace zelmora::channels {
namespace {

bool IsScanLimit(int channel) {
    return channel >= kFirstScanLimit && channel <= kLastScanLimit;
}

// Stores one row's change as the edit dialog's OK does; the refusal when the dialog's rules
// refuse it (nothing stored then).
std::optional<CsvNote> StoreRow(RadioDocument& work, const ChannelRowPlan& row, int channel,
                                const ChannelImportOptions& options, BandMemory& bandMemory,
                                ImportRowFate& fate) {
    if (!ChannelAt(work, channel)) {
        return CsvNote{row.line, "Location", "the channel has no record", {}};
    }
    // The row is entered against the channel as it stands in `work`, and a field the dialog would
    // have disabled comes back in `unavailable`.
    TypedChannelEdit entered = TypeChannelEdit(work, channel, bandMemory, row.edit);
    fate.warnings = row.warnings;
    // A row without a step keeps the one the dialog shows, which the 800 MHz band may refuse.
    if (const std::int32_t rx = entered.edit.rx.value_or(0); !row.edit.step && Is800Frequency(rx)) {
        // The step is an index into the tune step tables, not a frequency.
        const int shown = ShowChannel(work, channel, bandMemory).step;
        if (IsStepRefusedIn800(shown)) {
            // The replacement goes into the entered edit only, so the plan's row still has no
            // step, and the warning tells the user about it.
            const int step =
                StepTheFrequencyLiesOn(rx, TuneStepUnits[static_cast<std::size_t>(shown)]);
            entered.edit.step = step;
            fate.warnings.push_back(
                {row.line, "TStep",
                 "the 800 MHz band takes no " +
                     std::string(TuneStepTexts[static_cast<std::size_t>(shown)]) +
                     " step; stored with " + TuneStepKhzText(step) + " kHz",
                 "Tune step 5 or 15 kHz in the 800 MHz band replaced"});
        }
    }
    // A disabled field refuses the row where a user would meet it: before a later bad value.
    if (entered.unavailable &&
        (!row.badValue || entered.unavailable->field < row.badValue->field)) {
        return CsvNote{
            row.line, ColumnOfField(entered.unavailable->field), entered.unavailable->reason, {}};
    }
    // Reached with a bad value only when no disabled field comes before it, so the first problem
    // in field order is the one reported.
    if (row.badValue) {
        return CsvNote{row.line, ColumnOfField(row.badValue->field), row.badValue->reason, {}};
    }
    // Name the bands, where the dialog only says the frequency is not valid.
    if (!options.allowAnyFrequency) {
        // A row with no transmit frequency is checked as transmitting on its receive frequency. A
        // receive frequency of 0 skips both band checks and is left to ApplyChannelEdit.
        const std::int32_t rx = entered.edit.rx.value_or(0);
        const std::int32_t tx = entered.edit.tx.value_or(rx);
        if (rx != 0 && !IsFrequencyAllowed(rx, channel, false)) {
            return CsvNote{row.line, "Frequency", OutsideBandsText(rx), {}};
        }
        if (rx != 0 && IsFrequencyAllowed(rx, channel, false) &&
            !IsFrequencyAllowed(tx, channel, false)) {
            return CsvNote{
                row.line, "Offset", "the transmit frequency " + OutsideBandsText(tx), {}};
        }
    }
    // The checks above only give clearer reasons; this call decides, and it is what writes to
    // `work`.
    const ChannelEditOutcome outcome =
        ApplyChannelEdit(work, channel, entered.edit, bandMemory, options.allowAnyFrequency);
    if (outcome.result == ChannelEditResult::Refused) {
        std::string column = "Frequency";
        std::string reason = "refused by the edit dialog";
        if (!outcome.messages.empty()) {
            // The last message is taken as the reason, and its focus, when it has one, names the
            // column instead of "Frequency".
            const ChannelEditMessage& last = outcome.messages.back();
            reason = last.message.text;
            if (last.focus) {
                column = ColumnOfField(*last.focus);
            }
        }
        return CsvNote{row.line, column, reason, {}};
    }
    // The edit was accepted here, so what the dialog would have shown becomes warnings on the row.
    for (const ChannelEditMessage& shown : outcome.messages) {
        fate.warnings.push_back({row.line, "Offset", shown.message.text, shown.message.text});
    }
    return std::nullopt;
}

std::string NotAChannelReason(const ChannelRowPlan& row) {
    return "'" + row.locationText + "' is not a channel number 1 to 80";
}

} // namespace

// A given start beats the placement, even ByLocation. In Automatic the whole plan is judged,
// including rows that are refused or left out, so leaving a row out does not switch the placement
// of the others.
bool PlacesByLocation(const ChannelCsvPlan& plan, const ChannelImportOptions& options) {
    if (options.start || options.placement == ImportPlacement::InOrder) {
        return false;
    }
    if (options.placement == ImportPlacement::ByLocation) {
        return true;
    }
    // Sized one past the last scan limit so that a channel number is its own index.
    std::vector<bool> seen(kLastScanLimit + 1, false);
    for (const ChannelRowPlan& row : plan.rows) {
        // The tests run left to right: `seen` is indexed only after the row is known to have a
        // Location that is a memory or a marked scan limit.
        if (!row.location || !(IsMemory(*row.location) || row.scanLimit) ||
            seen[static_cast<std::size_t>(*row.location)]) {
            return false;
        }
        seen[static_cast<std::size_t>(*row.location)] = true;
    }
    return true;
}

// Each row ends as left out, refused or stored, tested in that order. Only a stored row claims its
// channel and, when rows go in order, moves `next` on. With start 5 and the second of three plain
// rows refused, the first goes to 5 and the third to 6.
ChannelImportResult PlaceChannelRows(RadioDocument& work, const ChannelCsvPlan& plan,
                                     const ChannelImportOptions& options, BandMemory& bandMemory) {
    ChannelImportResult result;
    result.byLocation = PlacesByLocation(plan, options);
    result.rows.reserve(plan.rows.size());
    int next = options.start.value_or(kFirstMemory);
    std::map<int, int> taken; // channel -> line
    for (std::size_t i = 0; i < plan.rows.size(); ++i) {
        const ChannelRowPlan& row = plan.rows[i];
        ImportRowFate& fate = result.rows.emplace_back();
        fate.line = row.line;
        // The note is kept twice, in the result's list and in the row's own fate.
        const auto refuse = [&](CsvNote note) {
            fate.outcome = RowOutcome::Refused;
            result.refused.push_back(note);
            fate.refusal = std::move(note);
        };
        // `leftOut` may be shorter than the plan; the size test comes first so that it is not read
        // past its end.
        if (i < options.leftOut.size() && options.leftOut[i]) {
            fate.outcome = RowOutcome::LeftOut;
            continue;
        }
        if (row.refusal) {
            refuse(*row.refusal);
            continue;
        }
        int channel = 0;
        // Tested before the placement, so a marked scan limit goes to its own channel even when
        // the other rows go in order, and still fits after memory 70 is used.
        if (row.scanLimit) {
            channel = *row.location;
        } else if (result.byLocation) {
            if (!row.location || !(IsMemory(*row.location) || IsScanLimit(*row.location))) {
                refuse({row.line, "Location", NotAChannelReason(row), {}});
                continue;
            }
            if (IsScanLimit(*row.location)) {
                refuse({row.line,
                        "Location",
                        "channel " + std::to_string(*row.location) +
                            " is a scan limit, and the row does not say it is one (its "
                            "Comment would be '" +
                            ScanLimitMark(*row.location) + "')",
                        {}});
                continue;
            }
            channel = *row.location;
        } else if (next > kLastMemory) {
            refuse({row.line, "Location", "no memory is left after 70", {}});
            continue;
        } else {
            channel = next;
        }
        // Two rows can meet on one channel by Location, or as the same scan limit in either
        // placement. The first stored row keeps it; a refused row was not entered in `taken`, so a
        // later row may still use its channel.
        if (const auto it = taken.find(channel); it != taken.end()) {
            refuse({row.line,
                    "Location",
                    "channel " + std::to_string(channel) + " is already given in row " +
                        std::to_string(it->second),
                    {}});
            continue;
        }
        if (auto refusal = StoreRow(work, row, channel, options, bandMemory, fate)) {
            refuse(std::move(*refusal));
            continue;
        }
        fate.outcome = RowOutcome::Stored;
        fate.channel = channel;
        taken[channel] = row.line;
        if (!row.scanLimit && !result.byLocation) {
            ++next;
        }
        result.warnings.insert(result.warnings.end(), fate.warnings.begin(), fate.warnings.end());
        ++result.imported;
    }
    return result;
}

namespace {

// The rows placed on copies of the document and the band memory, which the caller may keep.
ChannelImportResult PlaceOnCopies(const RadioDocument& document, std::string_view csv,
                                  const ChannelImportOptions& options, RadioDocument& work,
                                  BandMemory& workBands) {
    // On an error `work` is left as the caller made it, without the document's contents, so
    // callers must test `error` before using it.
    const ChannelCsvPlan plan = PlanChannelImport(csv, options.scanLimitRows);
    if (plan.error) {
        ChannelImportResult result;
        result.error = plan.error;
        return result;
    }
    work = document;
    return PlaceChannelRows(work, plan, options, workBands);
}

} // namespace

ChannelImportResult PlanChannelRows(const RadioDocument& document, std::string_view csv,
                                    const ChannelImportOptions& options,
                                    const BandMemory& bandMemory) {
    RadioDocument work;
    BandMemory workBands = bandMemory;
    ChannelImportResult result = PlaceOnCopies(document, csv, options, work, workBands);
    // After an error the empty `work` would differ from the document and look like a change.
    if (!result.error) {
        result.changed = work != document;
    }
    return result;
}

ChannelImportResult ImportChannels(RadioDocument& document, std::string_view csv,
                                   const ChannelImportOptions& options, BandMemory& bandMemory) {
    RadioDocument work;
    BandMemory workBands = bandMemory;
    ChannelImportResult result = PlaceOnCopies(document, csv, options, work, workBands);
    if (result.error) {
        return result;
    }
    // The copies are dropped here, so nothing is imported, but `rows` still shows which rows would
    // have been stored.
    if (!result.refused.empty() && !options.skipBad) {
        result.imported = 0;
        return result;
    }
    // The cursors are checked before the comparison, so a correction to them counts as a change
    // too.
    CheckBankCursors(work);
    result.changed = work != document;
    // The document and the band memory are taken over together, so that the remembered values
    // match the channels stored.
    document = work;
    bandMemory = workBands;
    return result;
}

} // namespace zelmora::channels

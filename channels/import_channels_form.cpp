/*
 * Previews a channel file row by row and writes the ticked rows into the document when the user
 * confirms. replan parses the text and sets the ticks, and place then tries the placement and
 * rewrites the list, summary and warnings. Both work on copies of the document and the band
 * memory; pressImport alone assigns to the originals. The list's ticks are part of the state,
 * since options reads them back for each placement, so the list must have its rows before options
 * is called.
 */
#include "channels/import_channels_form.h"

#include "model/bank_table.h"
#include "model/channel_numbering.h"

#include <algorithm>

namespace zelmora::channels {
namespace {

using forms::ControlKind;
using namespace import_id;

// Enough for the highest memory number, 70.
constexpr int kStartChars = 2;

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

// Reasons that come from where a row would go, not from what it holds: such a row can be held
// and keeps its tick.
bool IsPlacementReason(const CsvNote& refusal) {
    return refusal.column == "Location";
}

// Pads or cuts a text to exactly the given width, so that the columns line up in the list's fixed
// font. With width 12, a text of 13 characters becomes its first 11 and an ellipsis.
QString Cell(const std::string& text, int width) {
    QString cell = Utf8(text);
    if (cell.size() > width) {
        cell = cell.left(width - 1) + QChar(0x2026);
    }
    return cell.leftJustified(width);
}

// `cannotGo`: why a row left out could not go, when that is why it has no tick.
QString Destination(const RadioDocument& document, const ImportRowFate& fate,
                    const std::optional<CsvNote>& cannotGo) {
    // The document passed in is the copy the rows were just placed in, so the labels are those
    // after the import. A refused row must carry its refusal, which is read without a check.
    switch (fate.outcome) {
    case RowOutcome::Stored: {
        QString text =
            IsMemory(fate.channel)
                ? QStringLiteral("memory %1 (%2)")
                      .arg(fate.channel)
                      .arg(Utf8(ChannelLabel(document, fate.channel)))
                : QStringLiteral("scan limit %1").arg(Utf8(ChannelLabel(document, fate.channel)));
        for (const CsvNote& warning : fate.warnings) {
            text += QStringLiteral("; ") + Utf8(warning.reason);
        }
        return text;
    }
    case RowOutcome::Refused:
        return QStringLiteral("not imported: ") + Utf8(fate.refusal->column) +
               QStringLiteral(": ") + Utf8(fate.refusal->reason);
    case RowOutcome::LeftOut:
        break;
    }
    if (cannotGo) {
        return QStringLiteral("left out, cannot go: ") + Utf8(cannotGo->column) +
               QStringLiteral(": ") + Utf8(cannotGo->reason);
    }
    return QStringLiteral("left out");
}

} // namespace

forms::DialogTemplate ImportChannelsTemplate() {
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgImportChannels");
    t.caption = QStringLiteral("Import Channels");
    t.width = 420;
    t.height = 262;
    t.resizable = true;
    // The list takes up the height when the window grows, so the controls below it follow the
    // bottom edge to keep clear of it.
    const unsigned bottom = forms::kFollowBottom;
    t.controls = {
        {-1, ControlKind::Static, QStringLiteral("&Rows of the file (ticked rows are imported):"),
         6, 4, 300, 8},
        {kRows,
         ControlKind::ListBox,
         {},
         6,
         14,
         408,
         148,
         forms::kMultiSelect | forms::kCheckBoxes | forms::kVerticalScroll | forms::kFixedFont |
             forms::kGrowWidth | forms::kGrowHeight},
        {kSummary, ControlKind::Static, {}, 6, 166, 408, 8, bottom | forms::kGrowWidth},
        {-1, ControlKind::Static, QStringLiteral("&Warnings:"), 6, 177, 100, 8, bottom},
        {kWarnings,
         ControlKind::Edit,
         {},
         6,
         187,
         408,
         34,
         forms::kMultiLine | forms::kReadOnly | forms::kVerticalScroll | bottom |
             forms::kGrowWidth},
        {kInOrder, ControlKind::RadioButton, QStringLiteral("In &order"), 6, 228, 48, 10,
         forms::kGroupStart | bottom},
        {kByLocation, ControlKind::RadioButton, QStringLiteral("By &Location"), 6, 244, 92, 10,
         bottom},
        // Named by its label for a screen reader; the label's mnemonic reaches it.
        {-1, ControlKind::Static, QStringLiteral("from &memory"), 56, 229, 50, 8, bottom},
        {kStartMemory, ControlKind::Edit, {}, 108, 227, 20, 12, bottom, kStartChars},
        {kScanLimits, ControlKind::CheckBox,
         QStringLiteral("Rows at Locations 71-80 are &scan limits"), 140, 228, 170, 10,
         forms::kGroupStart | bottom},
        {forms::kIdOk, ControlKind::PushButton, QStringLiteral("&Import"), 254, 244, 50, 14,
         forms::kDefaultButton | bottom | forms::kFollowRight},
        {forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 308, 244, 50, 14,
         bottom | forms::kFollowRight},
        {forms::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 362, 244, 50, 14,
         bottom | forms::kFollowRight},
    };
    return t;
}

// Keeps references to the document and the band memory, so both must outlive the form. The file's
// text is kept too, because replan parses it again.
ImportChannelsForm::ImportChannelsForm(RadioDocument& document, BandMemory& bandMemory,
                                       std::string text, bool allowAnyFrequency)
    : Form(ImportChannelsTemplate()), document_(document), bandMemory_(bandMemory),
      text_(std::move(text)), allowAnyFrequency_(allowAnyFrequency) {}

bool ImportChannelsForm::onInit() {
    setText(kStartMemory, QString::number(kFirstMemory));
    // A first reading without scan limits, used to choose the initial placement button. replan
    // reads the buttons through options, so the choice has to be made before it runs.
    plan_ = PlanChannelImport(text_, false);
    ChannelImportOptions automatic;
    checkRadio(kInOrder, kByLocation, PlacesByLocation(plan_, automatic) ? kByLocation : kInOrder);
    enable(kStartMemory, !isChecked(kByLocation));
    replan();
    return true;
}

// Turns the controls into placement options. A start that is no memory number falls back to the
// first memory, so the preview still has something to show: "75" or "7x" both give 1. place
// records such a start as invalid, which keeps the import from going ahead.
ChannelImportOptions ImportChannelsForm::options() const {
    ChannelImportOptions options;
    options.placement =
        isChecked(kByLocation) ? ImportPlacement::ByLocation : ImportPlacement::InOrder;
    if (!isChecked(kByLocation)) {
        bool ok = false;
        const int start = text(kStartMemory).trimmed().toInt(&ok);
        options.start = ok && IsMemory(start) ? start : kFirstMemory;
    }
    options.scanLimitRows = isChecked(kScanLimits);
    options.skipBad = true;
    options.allowAnyFrequency = allowAnyFrequency_;
    const int rows = itemCount(kRows);
    options.leftOut.resize(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        // The list says which rows go and the option says which stay out, so the tick is inverted.
        options.leftOut[static_cast<std::size_t>(i)] = !isItemSelected(kRows, i);
    }
    return options;
}

// The file read again (the scan-limit box decides how rows 71 to 80 read), every row ticked
// that the radio can hold.
void ImportChannelsForm::replan() {
    plan_ = PlanChannelImport(text_, isChecked(kScanLimits));
    QStringList lines;
    for (std::size_t i = 0; i < plan_.rows.size(); ++i) {
        // Empty lines stand in until place writes the real ones. The rows must exist now because
        // options takes their number and ticks from the list.
        lines.push_back(QString());
    }
    setItems(kRows, lines);
    setItemsSelected(kRows, std::vector<bool>(plan_.rows.size(), true));
    ChannelImportOptions all = options();
    RadioDocument work = document_;
    BandMemory bands = bandMemory_;
    // A trial with each row ticked, to learn which ones are refused. Ticks the user had set before
    // are dropped by this.
    const ChannelImportResult first = PlaceChannelRows(work, plan_, all, bands);
    std::vector<bool> ticked(plan_.rows.size(), true);
    cannotGo_.assign(plan_.rows.size(), std::nullopt);
    for (std::size_t i = 0; i < first.rows.size(); ++i) {
        const ImportRowFate& fate = first.rows[i];
        ticked[i] = fate.outcome != RowOutcome::Refused || IsPlacementReason(*fate.refusal);
        // The reason is saved because an unticked row comes back from the next placement as left
        // out, without its refusal. Destination shows the saved reason instead.
        if (!ticked[i]) {
            cannotGo_[i] = fate.refusal;
        }
    }
    // Must come before place, which reads the ticks through options.
    setItemsSelected(kRows, ticked);
    place();
}

// Repeats the whole placement for the current controls, since one tick or another start can move
// the rows that follow. It fills result_, which the summary, the warnings and the import button
// are drawn from.
void ImportChannelsForm::place() {
    bool ok = false;
    const int start = text(kStartMemory).trimmed().toInt(&ok);
    // With placement by Location the start field is disabled and its text does not count.
    startValid_ = isChecked(kByLocation) || (ok && IsMemory(start));
    RadioDocument work = document_;
    BandMemory bands = bandMemory_;
    result_ = PlaceChannelRows(work, plan_, options(), bands);
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(plan_.rows.size()));
    for (std::size_t i = 0; i < plan_.rows.size(); ++i) {
        const ChannelRowPlan& row = plan_.rows[i];
        lines.push_back(QStringLiteral("line %1  %2 %3 %4 %5")
                            .arg(row.line, -6)
                            .arg(Cell(row.frequencyText, 12))
                            .arg(Cell(row.nameText, 12))
                            .arg(Cell(row.toneText, 10))
                            .arg(Destination(work, result_.rows[i], cannotGo_[i])));
    }
    setItems(kRows, lines);
    const int refused = static_cast<int>(result_.refused.size());
    const int leftOut = static_cast<int>(
        std::count_if(result_.rows.begin(), result_.rows.end(), [](const ImportRowFate& fate) {
            return fate.outcome == RowOutcome::LeftOut;
        }));
    setText(kSummary, startValid_ ? QStringLiteral("%1 of %2 rows go into the radio, %3 cannot "
                                                   "go, %4 left out.")
                                        .arg(result_.imported)
                                        .arg(plan_.rows.size())
                                        .arg(refused)
                                        .arg(leftOut)
                                  : QStringLiteral("The first memory is a number 1 to 70."));
    QStringList warnings;
    for (const std::string& line : GroupCsvNotes(result_.warnings)) {
        warnings.push_back(Utf8(line));
    }
    setText(kWarnings, warnings.isEmpty() ? QStringLiteral("None.") : warnings.join(u'\n'));
    // Import needs a valid start and at least one row that goes in; pressImport tests the same two
    // conditions.
    enable(forms::kIdOk, startValid_ && result_.imported > 0);
}

void ImportChannelsForm::pressImport() {
    if (!startValid_ || result_.imported == 0) {
        beep();
        return;
    }
    // Places the rows again on fresh copies, because place did not keep its own. The originals
    // stay untouched until the bank cursors have been checked as well.
    RadioDocument work = document_;
    BandMemory bands = bandMemory_;
    result_ = PlaceChannelRows(work, plan_, options(), bands);
    CheckBankCursors(work);
    // Compared before the assignment below, after which the two would be equal. Rows that match
    // what the radio already holds can thus be imported and still count as no change.
    result_.changed = work != document_;
    document_ = work;
    bandMemory_ = bands;
    // Closes with 1 when the document changed and 0 when it did not.
    endDialog(result_.changed ? 1 : 0);
}

bool ImportChannelsForm::onCommand(int id, forms::Notification notification) {
    if (forms::AnswerStandardButtons(*this, id, notification, kHelpContext,
                                     [this] { pressImport(); })) {
        return true;
    }
    using forms::Notification;
    if (id == kRows && notification == Notification::SelectionChanged) {
        place();
        return true;
    }
    if (id == kStartMemory && notification == Notification::EditChanged) {
        // There are no rows until onInit has read the file, so a notification that arrives earlier
        // has nothing to place.
        if (!plan_.rows.empty()) {
            place();
        }
        return true;
    }
    // The controls handled below answer to clicks alone.
    if (notification != Notification::Clicked) {
        return false;
    }
    if (id == kInOrder || id == kByLocation) {
        // The start number matters only for rows placed in order.
        enable(kStartMemory, isChecked(kInOrder));
        place();
        return true;
    }
    if (id == kScanLimits) {
        // This box changes how the file is read, so a new plan is needed; the placement buttons
        // above change only where rows go, and place is enough for them.
        replan();
        return true;
    }
    return false;
}

} // namespace zelmora::channels

#pragma once
// The main window's Bank Allocation and Merge commands in windows: the forms of
// channels/bank_allocation_form.h and channels/merge_form.h run modally over the main window.

class QString;
class QWidget;

namespace zelmora {
struct Documents;
struct MergeSettings;
} // namespace zelmora

namespace zelmora::channels {

void DoBankAllocation(QWidget* owner, Documents& documents);
// `merge` is the run's merge settings; `dataDirectory` is where the file dialog opens.
void DoMergeMemories(QWidget* owner, Documents& documents, MergeSettings& merge,
                     const QString& dataDirectory);

} // namespace zelmora::channels

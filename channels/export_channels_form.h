#pragma once
// Before Export channels asks for the file: whether the radio's fields without a CSV column
// (paging mode, page code, alpha display, priority, mask, 9600 baud) go into the Comment, as
// zelmora-cli export --extended writes them and the import reads them back.

#include "forms/form.h"

namespace zelmora::channels {

namespace export_id {
inline constexpr int kExtended = 101;
} // namespace export_id

forms::DialogTemplate ExportChannelsTemplate();

class ExportChannelsForm final : public forms::Form {
public:
    ExportChannelsForm();
    bool onCommand(int id, forms::Notification notification) override;
    // After OK: the box as the user left it.
    bool extended() const { return extended_; }

private:
    bool extended_ = false;
};

} // namespace zelmora::channels

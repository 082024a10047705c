#pragma once
// The merge dialog (template DLGMERGEMEM, "DlgMergeMem"): the source's radio type, how many of
// its memories are available and selected under the filters, the start channel and whether
// channels in use may be overwritten. Its OK merges into the current document itself.

#include "forms/form.h"
#include "model/merge.h"

namespace zelmora::channels {

namespace merge_id {
inline constexpr int kRadioType = 101;
inline constexpr int kAvailable = 102;
inline constexpr int kSelected = 103;
inline constexpr int kCommentKey = 104;
inline constexpr int kUseKey = 105;
inline constexpr int kHamOnly = 106;
inline constexpr int kStartChannel = 107;
inline constexpr int kOverwrite = 108;
inline constexpr int kHelpContext = 110;
} // namespace merge_id

forms::DialogTemplate MergeTemplate();

class MergeForm final : public forms::Form {
public:
    // `settings` are the run's merge settings: shown on opening, changed as the user changes
    // them. `modified` is set when OK has merged.
    MergeForm(RadioDocument& current, bool& modified, const MergeSource& source,
              MergeSettings& settings);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;

    const MergeResult& merged() const { return merged_; }

private:
    void showSelected();
    void pressOk();

    RadioDocument& current_;
    bool& modified_;
    const MergeSource& source_;
    MergeSettings& settings_;
    MergeResult merged_;
};

} // namespace zelmora::channels

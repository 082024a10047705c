#pragma once
// The small modeless window shown while the memory list prints (template DLGPRINTING,
// "DlgPrinting"): the file, the page and the copy being printed, and Cancel, which stops the
// run before the next copy.

#include "forms/form.h"

namespace zelmora::channels {

namespace printing_id {
inline constexpr int kTitle = 101;
inline constexpr int kPage = 102;
inline constexpr int kCopy = 103;
} // namespace printing_id

forms::DialogTemplate PrintingTemplate();

class PrintingForm final : public forms::Form {
public:
    explicit PrintingForm(QString fileName);

    bool onInit() override;
    bool onCommand(int id, forms::Notification notification) override;
    bool onClose() override; // the window's Close is greyed: the print loop ends the window

    bool aborted() const { return aborted_; }
    void showPage(int page);
    void showCopy(int copy, int copies);

private:
    QString fileName_;
    bool aborted_ = false;
};

} // namespace zelmora::channels

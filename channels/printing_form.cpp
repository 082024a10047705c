/*
 * Lays out the small progress window and keeps one flag saying that the user wants to stop. The
 * print loop writes page and copy numbers into the window and reads the flag through its monitor;
 * the form itself neither stops the job nor ends its own window.
 */
#include "channels/printing_form.h"

namespace zelmora::channels {

using forms::ControlKind;
using namespace printing_id;

forms::DialogTemplate PrintingTemplate() {
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgPrinting");
    t.caption = QStringLiteral("Printing");
    t.width = 150;
    t.height = 76;
    t.closeGreyed = true; // the print loop ends the window; Cancel is the way to stop
    t.controls = {
        {kTitle, ControlKind::Static, QStringLiteral("Printing"), 4, 8, 142, 8,
         forms::kAlignCenter},
        {kPage, ControlKind::Static, QStringLiteral("Page 1"), 4, 22, 142, 8, forms::kAlignCenter},
        {kCopy, ControlKind::Static, {}, 4, 34, 142, 8, forms::kAlignCenter},
        {forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 50, 52, 50, 14,
         forms::kDefaultButton},
    };
    return t;
}

PrintingForm::PrintingForm(QString fileName)
    : Form(PrintingTemplate()), fileName_(std::move(fileName)) {}

bool PrintingForm::onInit() {
    setText(kTitle, QStringLiteral("Printing %1").arg(fileName_));
    focus(forms::kIdCancel);
    return false;
}

// The id is not looked at because Cancel is the template's one button. The flag is never cleared
// again, so a form serves a single print job.
bool PrintingForm::onCommand(int, forms::Notification notification) {
    if (notification == forms::Notification::Clicked) {
        aborted_ = true;
        return true;
    }
    return false;
}

bool PrintingForm::onClose() {
    return true;
}

void PrintingForm::showPage(int page) {
    setText(kPage, QStringLiteral("Page %1").arg(page));
}

void PrintingForm::showCopy(int copy, int copies) {
    setText(kCopy, QStringLiteral("Copy %1 of %2").arg(copy).arg(copies));
}

} // namespace zelmora::channels

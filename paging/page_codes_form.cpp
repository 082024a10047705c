/*
 * Lays out the page code dialog, fills it from a clone image and, on OK, writes the codes back
 * slot by slot. One slot index ties this together: it gives the control ids and addresses both the
 * image and shownCodes_. onInit has to run before pressOk, because it records the texts by which
 * pressOk tells an edited code from an untouched one. The stores go to the work buffer's image,
 * and RunOnWorkBuffer takes them over only after a run that returns 0.
 */
#include "paging/page_codes_form.h"

#include "model/page_codes.h"
#include "paging/form_text.h"

#include <memory>

namespace zelmora::paging {
namespace {

using forms::ControlKind;
using namespace page_codes_id;

constexpr int kColumnWidth = 88;

// Slot 0 is the personal ID, 1 to 6 the code memories.
int CodeId(int slot) {
    // The memories count from 1 but their ids from kFirstCode, hence the minus one: slot 1 gives
    // 201 and slot 6 gives 206. The personal ID lies outside that run and needs its own case.
    return slot == kPersonalIdSlot ? kPersonalId : kFirstCode + slot - 1;
}
int DecodeId(int slot) {
    return slot == kPersonalIdSlot ? kPersonalIdDecode : kFirstDecode + slot - 1;
}

} // namespace

forms::DialogTemplate PageCodesTemplate() {
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgPageCodes");
    t.caption = QStringLiteral("DTMF Page Codes");
    t.width = 8 + 2 * kColumnWidth;
    t.height = 122;
    t.controls.push_back(
        {-1, ControlKind::Static, QStringLiteral("Personal ID (P)"), 8, 10, 60, 8});
    t.controls.push_back({kPersonalId, ControlKind::Edit, {}, 70, 8, 30, 12});
    t.controls.push_back(
        {kPersonalIdDecode, ControlKind::CheckBox, QStringLiteral("Decode"), 110, 8, 50, 12});
    for (int column = 0; column < 2; ++column) {
        const int x = 8 + column * kColumnWidth;
        t.controls.push_back(
            {-1, ControlKind::Static, QStringLiteral("Page Code"), x + 12, 32, 40, 8});
        t.controls.push_back(
            {-1, ControlKind::Static, QStringLiteral("Decode"), x + 52, 32, 30, 8});
    }
    // Slots fill the left column downwards, then the right: slot 4 gets column 1, row 0 and so x
    // 96, y 44, while slot 6 lands in row 2 at y 76.
    for (int slot = 1; slot < kPageCodeSlots; ++slot) {
        const int column = slot <= 3 ? 0 : 1;
        const int row = (slot - 1) % 3;
        const int x = 8 + column * kColumnWidth;
        const int y = 44 + row * 16;
        t.controls.push_back({-1, ControlKind::Static, QString::number(slot), x, y + 2, 10, 8});
        t.controls.push_back({-1, ControlKind::Static, QStringLiteral("Page Code %1").arg(slot),
                              x + 12, y, 30, 8, forms::kHidden});
        t.controls.push_back({CodeId(slot), ControlKind::Edit, {}, x + 12, y, 30, 12});
        // Unseen labels name the field and the box (which has no text) for screen readers.
        t.controls.push_back({-1, ControlKind::Static, QStringLiteral("Decode %1").arg(slot),
                              x + 58, y, 12, 8, forms::kHidden});
        t.controls.push_back({DecodeId(slot), ControlKind::CheckBox, {}, x + 58, y, 12, 12});
    }
    t.controls.push_back({forms::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 8, 100, 50,
                          14, forms::kDefaultButton});
    t.controls.push_back(
        {forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 67, 100, 50, 14});
    t.controls.push_back(
        {forms::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 126, 100, 50, 14});
    return t;
}

PageCodesForm::PageCodesForm(CloneImage image) : Form(PageCodesTemplate()), image_(image) {}

bool PageCodesForm::onInit() {
    for (int slot = 0; slot < kPageCodeSlots; ++slot) {
        setText(CodeId(slot), FromAscii(PageCodeText(image_, slot)));
        // Read back from the control rather than kept from PageCodeText, so that pressOk compares
        // like with like even if the control alters a text it is given.
        shownCodes_[static_cast<std::size_t>(slot)] = text(CodeId(slot));
        check(DecodeId(slot), PageCodeDecodes(image_, slot));
    }
    centerOverOwner();
    return true;
}

bool PageCodesForm::onCommand(int id, forms::Notification notification) {
    // Only the standard buttons act; the fields are read on OK.
    return forms::AnswerStandardButtons(*this, id, notification, kHelpContext,
                                        [this] { pressOk(); });
}

void PageCodesForm::pressOk() {
    for (int slot = 0; slot < kPageCodeSlots; ++slot) {
        const bool decode = isChecked(DecodeId(slot));
        // An untouched code is not parsed at all, so one whose shown text would not pass as three
        // digits cannot block OK; its Decode box is still stored.
        if (text(CodeId(slot)) == shownCodes_[static_cast<std::size_t>(slot)]) {
            StorePageCodeDecode(image_, slot, decode);
            continue;
        }
        const auto digits = ParsePageCode(AsciiText(text(CodeId(slot)).left(kPageCodeFieldRead)));
        if (!digits) {
            tell({std::string(kPageCodeMessage), "Input Error", MessageIcon::Stop,
                  MessageButtons::Ok, CodeId(slot)});
            // Leaves without endDialog, so the dialog stays open. Slots before this one are
            // already in the image: a refusal at slot 3 comes after 0, 1 and 2 were stored.
            return;
        }
        StorePageCode(image_, slot, *digits, decode);
    }
    // RunOnWorkBuffer reads 0 as acceptance and drops the work buffer's changes on any other
    // result.
    endDialog(0);
}

bool DoPageCodes(Documents& documents, const FormRunner& run) {
    return RunOnWorkBuffer(documents, run, [](RadioDocument& work) {
        return std::make_unique<PageCodesForm>(work.image());
    });
}

} // namespace zelmora::paging

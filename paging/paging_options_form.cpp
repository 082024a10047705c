/*
 * Builds the paging options dialog, shows the options read from the image in it and, on OK,
 * gathers the controls into a new PagingOptions that is stored in a single call. List options
 * travel as row numbers in both directions, so the order of each text table carries meaning and
 * must not be changed for looks. The CW ID is handed back only when its text was edited.
 */
#include "paging/paging_options_form.h"

#include "model/paging_options.h"
#include "paging/form_text.h"

#include <memory>
#include <span>

namespace zelmora::paging {
namespace {

using forms::ControlKind;
using namespace paging_options_id;

void FillList(forms::Form& form, int id, std::span<const std::string_view> texts, int stored) {
    // The rows go in before the selection, because `stored` is an index into them.
    for (const std::string_view text : texts) {
        // A string_view need not end in a zero byte, so its length is passed along.
        form.addItem(id, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    }
    form.select(id, stored);
}

void AddLabelledList(forms::DialogTemplate& t, int id, const char* label, int x, int y) {
    t.controls.push_back({-1, ControlKind::Static, QString::fromLatin1(label), x, y, 64, 8});
    // The list sits 10 units below its label: Rings has its label at 6 and its list at 16. The CW
    // ID label and field, at 34 and 44, keep the same step to line up with the lists.
    t.controls.push_back({id, ControlKind::DropDownList, {}, x, y + 10, 64, 60});
}

} // namespace

forms::DialogTemplate PagingOptionsTemplate() {
    forms::DialogTemplate t;
    t.name = QStringLiteral("DlgPageOptions");
    t.caption = QStringLiteral("FT-3000 Paging Options");
    t.width = 196;
    t.height = 144;
    AddLabelledList(t, kRings, "Rings", 8, 6);
    AddLabelledList(t, kRingType, "Ring Type", 8, 34);
    AddLabelledList(t, kDtmfTxDelay, "DTMF TX Delay", 8, 62);
    AddLabelledList(t, kAnswerBack, "Answer Back", 8, 90);
    AddLabelledList(t, kArts, "ARTS", 100, 6);
    t.controls.push_back({-1, ControlKind::Static, QStringLiteral("CW ID"), 100, 34, 64, 8});
    t.controls.push_back(
        {kCwId, ControlKind::Edit, {}, 100, 44, 64, 12, forms::kNoStyle, kCwIdLimit});
    t.controls.push_back(
        {kCwIdActive, ControlKind::CheckBox, QStringLiteral("CW ID Active"), 100, 62, 88, 12});
    t.controls.push_back({kInvertDcsEncode, ControlKind::CheckBox,
                          QStringLiteral("Invert DCS Encode"), 100, 78, 88, 12});
    t.controls.push_back({kInvertDcsDecode, ControlKind::CheckBox,
                          QStringLiteral("Invert DCS Decode"), 100, 94, 88, 12});
    t.controls.push_back({forms::kIdOk, ControlKind::PushButton, QStringLiteral("OK"), 17, 122, 50,
                          14, forms::kDefaultButton});
    t.controls.push_back(
        {forms::kIdCancel, ControlKind::PushButton, QStringLiteral("Cancel"), 73, 122, 50, 14});
    t.controls.push_back(
        {forms::kIdHelp, ControlKind::PushButton, QStringLiteral("Help"), 129, 122, 50, 14});
    return t;
}

PagingOptionsForm::PagingOptionsForm(CloneImage image)
    : Form(PagingOptionsTemplate()), image_(image) {}

bool PagingOptionsForm::onInit() {
    const PagingOptions o = ReadPagingOptions(image_);
    FillList(*this, kRings, RingsTexts, o.rings);
    FillList(*this, kRingType, RingTypeTexts, o.ringType);
    FillList(*this, kDtmfTxDelay, DtmfTxDelayTexts, o.dtmfTxDelay);
    FillList(*this, kAnswerBack, AnswerBackTexts, o.answerBack);
    FillList(*this, kArts, ArtsTexts, o.arts);
    // cwId is dereferenced without a test, so this relies on ReadPagingOptions always filling it
    // in. Only pressOk leaves it unset.
    setText(kCwId, FromAscii(*o.cwId));
    // Taken from the control, not from the image, so that a text the control itself altered does
    // not count as an edit.
    shownCwId_ = text(kCwId);
    check(kCwIdActive, o.cwIdActive);
    check(kInvertDcsEncode, o.invertDcsEncode);
    check(kInvertDcsDecode, o.invertDcsDecode);
    centerOverOwner();
    return true;
}

bool PagingOptionsForm::onCommand(int id, forms::Notification notification) {
    // Only the standard buttons act; the fields are read on OK.
    return forms::AnswerStandardButtons(*this, id, notification, kHelpContext,
                                        [this] { pressOk(); });
}

void PagingOptionsForm::pressOk() {
    // Starts from defaults, not from the image, so every option has to be collected below. One
    // added to the dialog but forgotten here would be stored with its default value.
    PagingOptions o;
    o.rings = selection(kRings);
    o.ringType = selection(kRingType);
    o.dtmfTxDelay = selection(kDtmfTxDelay);
    o.answerBack = selection(kAnswerBack);
    o.arts = selection(kArts);
    // An unset cwId means "not edited", which differs from an empty one: clearing a field that
    // held text passes an empty string on to be stored.
    if (text(kCwId) != shownCwId_) {
        o.cwId = AsciiText(text(kCwId).left(kCwIdLimit));
    }
    o.cwIdActive = isChecked(kCwIdActive);
    o.invertDcsEncode = isChecked(kInvertDcsEncode);
    o.invertDcsDecode = isChecked(kInvertDcsDecode);
    StorePagingOptions(image_, o);
    // No input is refused, so pressing OK always ends the dialog with 0, the result on which
    // RunOnWorkBuffer takes changes over.
    endDialog(0);
}

bool DoPagingOptions(Documents& documents, const FormRunner& run) {
    return RunOnWorkBuffer(documents, run, [](RadioDocument& work) {
        return std::make_unique<PagingOptionsForm>(work.image());
    });
}

} // namespace zelmora::paging

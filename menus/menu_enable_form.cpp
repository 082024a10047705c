/*
 * Lets the user inhibit menu items and assign them to keys on a work copy of the current document.
 * DoMenuEnables fills the work buffer, the form edits it directly with each button, and the buffer
 * is taken over only when the dialog ends with 0. A list line's position is its item index, so a
 * selection leads straight to the table entry and the stored state.
 */
#include "menus/menu_enable_form.h"

#include "model/radio_menu.h"
#include "session/documents.h"

namespace zelmora::menus {

using namespace menu_id;

// Items count from 0 but are shown from 1, padded to two places: item 0 reads " 1". Label and
// description are passed with their lengths, as a string view need not end in a null character.
QString MenuItemLine(const RadioDocument& document, int item) {
    const RadioMenuItem& entry = RadioMenuTable[static_cast<std::size_t>(item)];
    return QStringLiteral("%1\t%2\t%3\t%4")
        .arg(item + 1, 2)
        .arg(IsMenuItemInhibited(document, item) ? QLatin1Char('X') : QLatin1Char(' '))
        .arg(QLatin1String(entry.label.data(), static_cast<qsizetype>(entry.label.size())))
        .arg(QLatin1String(entry.description.data(),
                           static_cast<qsizetype>(entry.description.size())));
}

MenuEnableForm::MenuEnableForm(RadioDocument& work) : Form(MenuEnableTemplate()), work_(work) {}

bool MenuEnableForm::onInit() {
    for (int item = 0; item < kRadioMenuItemCount; ++item) {
        addItem(kList, MenuItemLine(work_, item));
    }
    updateButtons();
    showKeyAssignments();
    centerOverOwner();
    return true;
}

bool MenuEnableForm::onCommand(int id, forms::Notification notification) {
    // The standard buttons are offered the command first. The callback ends the dialog with 0, the
    // one result that DoMenuEnables accepts as a wish to keep the edits.
    if (forms::AnswerStandardButtons(*this, id, notification, kHelpContext,
                                     [this] { endDialog(0); })) {
        return true;
    }
    if (id == kList) {
        if (notification == forms::Notification::SelectionChanged) {
            updateButtons();
        }
        return true;
    }
    if (notification != forms::Notification::Clicked) {
        return false;
    }
    switch (id) {
    case kEnable:
    case kInhibit:
        setInhibited(id == kInhibit);
        return true;
    default:
        if (id >= kFirstAssign && id < kFirstAssign + kProgrammableKeyCount) {
            // The id's distance from kFirstAssign is the key index, so 105 means key 1.
            // updateButtons and the template count the same way, so the ids must stay consecutive.
            assign(id - kFirstAssign);
            return true;
        }
        return false;
    }
}

int MenuEnableForm::selectedItem() const {
    const int line = selection(kList);
    // A line outside the table is treated like no selection, so callers may use a result that is
    // not negative as an index without another check.
    return line >= 0 && line < kRadioMenuItemCount ? line : -1;
}

void MenuEnableForm::updateButtons() {
    const int item = selectedItem();
    // The test for a selected item comes first, so the inhibit state is not asked for item -1.
    // With an item selected exactly one of Enable and Inhibit is available, without one neither
    // is.
    const bool inhibited = item >= 0 && IsMenuItemInhibited(work_, item);
    enable(kEnable, item >= 0 && inhibited);
    enable(kInhibit, item >= 0 && !inhibited);
    for (int key = 0; key < kProgrammableKeyCount; ++key) {
        // The stored byte decides, so that a key holding a value past the table can still be
        // given the item it is shown with.
        enable(kFirstAssign + key, item >= 0 && KeyAssignment(work_, key) != item);
    }
}

void MenuEnableForm::showKeyAssignments() {
    for (int key = 0; key < kProgrammableKeyCount; ++key) {
        // The item returned here indexes the table directly, so it has to be a valid one even when
        // the stored byte is not.
        const int item = ShownKeyItem(work_, key);
        const std::string_view label = RadioMenuTable[static_cast<std::size_t>(item)].label;
        setText(kFirstKeyNumber + key, QString::number(item + 1));
        setText(kFirstKeyLabel + key,
                QLatin1String(label.data(), static_cast<qsizetype>(label.size())));
    }
}

void MenuEnableForm::setInhibited(bool inhibited) {
    const int item = selectedItem();
    if (item < 0) {
        return;
    }
    SetMenuItemInhibited(work_, item, inhibited);
    // The mark is part of the line's text, so the line is replaced by a new one at the same
    // position. The selection is then set again, before updateButtons reads it to swap the two
    // buttons.
    deleteItem(kList, item);
    insertItem(kList, item, MenuItemLine(work_, item));
    select(kList, item);
    updateButtons();
}

void MenuEnableForm::assign(int key) {
    const int item = selectedItem();
    if (item < 0) {
        return;
    }
    SetKeyAssignment(work_, key, item);
    // The list lines hold nothing about keys, so only the buttons and the key texts need
    // refreshing.
    updateButtons();
    showKeyAssignments();
}

bool DoMenuEnables(Documents& documents, const std::function<int(MenuEnableForm&)>& run) {
    documents.workBuffer = documents.currentDocument;
    MenuEnableForm form(documents.workBuffer);
    // On any other result the current document stays as it was; the edits remain in the work
    // buffer until the next run copies over them.
    if (run(form) != 0) {
        return false;
    }
    return documents.takeOverWorkBuffer();
}

} // namespace zelmora::menus

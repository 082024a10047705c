/*
 * Puts the paging and autodial commands on screen: each function wraps its owner widget in a
 * runner, hands that to the matching command and returns the command's answer unchanged.
 */
#include "paging/paging_dialogs.h"

#include "paging/autodial_form.h"
#include "paging/page_codes_form.h"
#include "paging/paging_options_form.h"
#include "platform/form_window.h"

namespace zelmora::paging {
namespace {

FormRunner OnScreen(QWidget* owner) {
    // The runner keeps a plain pointer, so the owner must outlive the dialog.
    return [owner](forms::Form& form) { return platform::runModal(form, owner); };
}

} // namespace

bool ShowPageCodes(Documents& documents, QWidget* owner) {
    return DoPageCodes(documents, OnScreen(owner));
}

bool ShowPagingOptions(Documents& documents, QWidget* owner) {
    return DoPagingOptions(documents, OnScreen(owner));
}

bool ShowAutodial(Documents& documents, RunState& runState, QWidget* owner) {
    return DoAutodial(documents, runState, OnScreen(owner));
}

} // namespace zelmora::paging

#pragma once
// How the paging and autodial commands run their dialog: on a copy of the current document in
// the work buffer, taken back only when the dialog ends with OK and something differs.

#include "forms/form.h"
#include "session/documents.h"

#include <functional>

namespace zelmora::paging {

// Runs a form to its end (on screen, or scripted in tests) and returns its result.
using FormRunner = std::function<int(forms::Form&)>;

// Copies the current document into the work buffer, makes the dialog on it with `makeForm`,
// runs it, and on a result of 0 takes a changed work buffer over (marking the document
// modified). Returns whether the current document changed.
template <typename MakeForm>
bool RunOnWorkBuffer(Documents& documents, const FormRunner& run, MakeForm makeForm) {
    documents.workBuffer = documents.currentDocument;
    auto form = makeForm(documents.workBuffer);
    if (run(*form) != 0) {
        return false;
    }
    return documents.takeOverWorkBuffer();
}

} // namespace zelmora::paging

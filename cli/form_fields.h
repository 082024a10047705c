#pragma once
// A dialog's fields in words, read off its form after it opened on a document: each field's
// name is the label in front of it (a check box's own text), its value what the field shows.

#include "forms/form.h"

#include <string>
#include <vector>

namespace zelmora::cli {

struct FormField {
    int id;
    std::string name;  // UTF-8, without mnemonic marks
    std::string value; // UTF-8; check boxes "on" or "off"
};

// The edit fields, lists and check boxes of `form` in template order.
std::vector<FormField> FormFields(const forms::Form& form);

} // namespace zelmora::cli

#include "cli/form_fields.h"

namespace zelmora::cli {
namespace {

using forms::ControlKind;

std::string Name(QString label) {
    label.remove(QLatin1Char('&'));
    return label.trimmed().toStdString();
}

std::string Value(const forms::Form& form, const forms::Form::Control& c) {
    if (c.tmpl.kind == ControlKind::CheckBox) {
        return c.checked ? "on" : "off";
    }
    return form.text(c.tmpl.id).toStdString(); // a list's text is its selected entry
}

} // namespace

std::vector<FormField> FormFields(const forms::Form& form) {
    std::vector<FormField> fields;
    QString label;
    for (const forms::Form::Control& c : form.controls()) {
        switch (c.tmpl.kind) {
        case ControlKind::Static:
            label = c.tmpl.text;
            break;
        case ControlKind::CheckBox:
            // A box without text of its own goes by the label in front of it.
            fields.push_back(
                {c.tmpl.id, Name(c.tmpl.text.isEmpty() ? label : c.tmpl.text), Value(form, c)});
            break;
        case ControlKind::Edit:
        case ControlKind::DropDownList:
        case ControlKind::DropDownCombo:
            fields.push_back({c.tmpl.id, Name(label), Value(form, c)});
            break;
        default:
            break;
        }
    }
    return fields;
}

} // namespace zelmora::cli

// zelmora-cli show: the radio-wide settings of a file in words, one "name: value" line each, as
// the dialogs show them: each section's dialog opens on the file headless and is read off.

#include "cli/bank_lines.h"
#include "cli/cli_support.h"
#include "cli/command.h"
#include "cli/form_fields.h"
#include "cli/listing_output.h"
#include "menus/menu_enable_form.h"
#include "model/path_text.h"
#include "model/radio_menu.h"
#include "model/rdf_file.h"
#include "model/text_util.h"
#include "paging/autodial_form.h"
#include "paging/page_codes_form.h"
#include "paging/paging_options_form.h"
#include "shell/main_panel_form.h"

#include <array>
#include <functional>
#include <ostream>

namespace zelmora::cli {
namespace {

// Declared ahead of its body because kShow stores its address, while the body in turn passes kShow
// to UsageError().
int RunShow(const Arguments& arguments, CommandIo& io);

const Command kShow{
    "show",
    "show the radio-wide settings of a radio data file in words",
    {{"FILE.rdf", "[SECTION]", "[--output]", "[--force]"}},
    "Prints one \"name: value\" line per setting, named and worded as the dialogs show them.\n"
    "SECTION is one of:\n"
    "  panel     the main window's settings panel\n"
    "  paging    the personal ID, the page code memories with their decode flags, and the\n"
    "            paging options\n"
    "  autodial  the ten autodial memories with their names (codes 14 and 15 as * and #)\n"
    "  menu      the 57 set-mode menu items (enabled or inhibited) and the four keys\n"
    "  banks     the memory banks in use\n"
    "Without SECTION every section is printed, each under its name in brackets.\n",
    {{"", {ListingOutputOption(), ForceOption()}}},
    "",
    &RunShow};

using Lines = std::vector<std::string>;

// Appends one line for each field FormFields() reports, in that order. Both lists go by control
// id: an id in leftOut drops the field, and an id in renamed swaps its name while the value stays
// as read.
void AddFields(Lines& lines, const forms::Form& form, std::initializer_list<int> leftOut = {},
               std::initializer_list<std::pair<int, const char*>> renamed = {}) {
    for (const FormField& field : FormFields(form)) {
        if (std::find(leftOut.begin(), leftOut.end(), field.id) != leftOut.end()) {
            continue;
        }
        std::string name = field.name;
        for (const auto& [id, newName] : renamed) {
            if (id == field.id) {
                name = newName;
            }
        }
        lines.push_back(name + ": " + field.value);
    }
}

// Fills the panel and reads it back. open() has to come before showDocument(), because opening
// rebuilds the controls from the template and would wipe values shown earlier.
Lines PanelLines(const RadioDocument& document) {
    shell::MainPanelForm panel;
    panel.open();
    panel.showDocument(document);
    Lines lines;
    AddFields(lines, panel);
    return lines;
}

// The forms are made on a copy of the image, so whatever they do to it, the caller's document
// stays as loaded for the sections that follow. The copy is declared before the forms and is
// therefore destroyed after them.
Lines PagingLines(const RadioDocument& document) {
    RadioDocument copy = document;
    paging::PageCodesForm codes(copy.image());
    codes.open();
    paging::PagingOptionsForm options(copy.image());
    options.open();
    Lines lines;
    // The personal ID's box says only "Decode"; it is named after its field here.
    AddFields(lines, codes, {},
              {{paging::page_codes_id::kPersonalIdDecode, "Personal ID (P) Decode"}});
    AddFields(lines, options);
    return lines;
}

Lines AutodialLines(const RadioDocument& document) {
    RadioDocument copy = document;
    bool starAndHash = true; // "*" and "#", as the dialog shows them when the program starts
    paging::AutodialForm autodial(copy.image(), starAndHash);
    autodial.open();
    Lines lines;
    // How the dialog shows star and hash is a setting of the run, not of the file.
    AddFields(lines, autodial, {paging::autodial_id::kStarAndHash});
    return lines;
}

Lines MenuLines(const RadioDocument& document) {
    RadioDocument copy = document;
    menus::MenuEnableForm menu(copy);
    menu.open();
    Lines lines;
    // The dialog's line: number, inhibit mark, label, description.
    for (const QString& line : menu.items(menus::menu_id::kList)) {
        // The pieces go by position. From 7, X, LABEL and Text comes "7 LABEL (Text): inhibited";
        // with anything but X in second place the line ends in "enabled". The code below relies on
        // there being at least four pieces.
        const QStringList parts = line.split(QLatin1Char('\t'));
        // A single arg() call fills the four places in one pass, so a percent sign with a digit
        // inside a label is not taken for a place.
        lines.push_back(QStringLiteral("%1 %2 (%3): %4")
                            .arg(parts[0].trimmed(), parts[2], parts[3],
                                 parts[1] == QLatin1String("X") ? QStringLiteral("inhibited")
                                                                : QStringLiteral("enabled"))
                            .toStdString());
    }
    // The controls of the keys have consecutive ids in the order of kProgrammableKeyNames: key 2
    // is read from kFirstKeyNumber + 2 and kFirstKeyLabel + 2.
    for (int key = 0; key < kProgrammableKeyCount; ++key) {
        lines.push_back(std::string(kProgrammableKeyNames[key]) + ": " +
                        menu.text(menus::menu_id::kFirstKeyNumber + key).toStdString() + " " +
                        menu.text(menus::menu_id::kFirstKeyLabel + key).toStdString());
    }
    return lines;
}

// The name serves both as the word typed for SECTION and as the heading in brackets.
struct Section {
    const char* name;
    Lines (*lines)(const RadioDocument&);
};

// The order here is the order of printing. A section added here also belongs in the help text of
// kShow, which lists the names by hand.
constexpr std::array<Section, 5> kSections{{
    {"panel", PanelLines},
    {"paging", PagingLines},
    {"autodial", AutodialLines},
    {"menu", MenuLines},
    {"banks", BankAllocationLines},
}};

// Command line errors return before the file is read, and the output is checked before the first
// section is built, so a refusal leaves no partial listing.
int RunShow(const Arguments& arguments, CommandIo& io) {
    const std::vector<std::string>& args = arguments.operands();
    if (args.empty() || args.size() > 2) {
        return UsageError(kShow, io, args.empty() ? "no file named" : "too many arguments");
    }
    // Null stands for all sections. Otherwise it points into kSections itself, which is why the
    // loop below can compare addresses instead of names.
    const Section* only = nullptr;
    if (args.size() == 2) {
        for (const Section& section : kSections) {
            if (args[1] == section.name) {
                only = &section;
            }
        }
        if (only == nullptr) {
            return UsageError(kShow, io, "unknown section '" + args[1] + "'");
        }
    }
    RadioDocument document;
    StreamMessageSink sink(io.err);
    if (!LoadRadioDataFile(sink, document, PathFromUtf8(args[0]))) {
        return kExitFailure;
    }
    ListingOutput output(arguments, io);
    if (!output.writable({args[0]})) {
        return kExitFailure;
    }
    bool first = true;
    for (const Section& section : kSections) {
        if (only != nullptr && only != &section) {
            continue;
        }
        if (only == nullptr) {
            // The first heading is printed bare and later ones after an empty line. A section
            // asked for by name gets no heading.
            output.out() << (first ? "" : "\n") << '[' << section.name << "]\n";
        }
        first = false;
        for (const std::string& line : section.lines(document)) {
            // A comment or a name may hold escape codes a terminal would obey.
            output.out() << PrintableText(line) << '\n';
        }
    }
    // finish() has the last word: it is offered success, and what it returns is the exit code.
    return output.finish(kExitSuccess);
}

} // namespace
ZELMORA_CLI_COMMAND(kShow);
} // namespace zelmora::cli

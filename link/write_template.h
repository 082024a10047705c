#pragma once
// The radio-specific bytes a write can take from a template file (a radio data file read from
// the user's own radio): image bytes 0 and 1 and the 16-bit value at 776-777. Bytes 776 and 777
// lie inside the checksum, bytes 0 and 1 outside it.

#include "model/backup_files.h"
#include "model/message_sink.h"
#include "model/radio_document.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zelmora::link {

// Copies the template bytes from the template image into the destination image.
void ApplyTemplate(CloneImage destination, ConstCloneImage templateImage);

enum class TemplateStep {
    NotUsed, // the template setting is off: the image goes as the document has it
    Applied, // the template's bytes are in the image
    Refused, // nothing to send: the reason has gone to the sink; the write stays idle
};

// What "OK" of the write does with the template before sending. With the setting on and no
// path, the sink gets kNoTemplateFile (the program shows it with the caption "Zelmora" and no
// icon); a file that cannot be used gets the loader's own message. The image changes only
// when the result is Applied.
TemplateStep UseTemplateFile(MessageSink& sink, bool useTemplate,
                             const std::filesystem::path& templatePath, CloneImage image);

// The template a write takes: the chosen file while it is there; when none is chosen or the
// chosen one is gone, the newest read backup, which holds this radio's own bytes; with neither,
// the chosen path as it is (empty: kNoTemplateFile; gone: the loader says so).
struct TemplateChoice {
    std::filesystem::path path;
    std::optional<BackupStamp> readOn; // set when a read backup serves
};
TemplateChoice ChooseTemplate(const std::filesystem::path& chosen,
                              const std::filesystem::path& backupFolder);
// What the write dialog shows for it: "read from the radio on 2026-12-31 14:02" for a backup,
// else TemplateDisplayName.
std::string TemplateChoiceText(const TemplateChoice& choice);

// The template's name as the write dialog shows it: the part after the last path separator;
// without a separator, a path of at most 30 characters whole, a longer one by its last 30.
std::string TemplateDisplayName(const std::filesystem::path& templatePath);

} // namespace zelmora::link

#pragma once
// The radio-specific bytes a write can take from a template file (a radio data file read from
// the user's own radio): image bytes 0 and 1 and the 16-bit value at 776-777. Bytes 776 and 777
// lie inside the checksum, bytes 0 and 1 outside it.

#include "model/message_sink.h"
#include "model/radio_document.h"

#include <filesystem>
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

// The template's name as the write dialog shows it: the part after the last path separator;
// without a separator, a path of at most 30 characters whole, a longer one by its last 30.
std::string TemplateDisplayName(const std::filesystem::path& templatePath);

} // namespace zelmora::link

#pragma once
// Reading and writing radio data files (".rdf"): the 7624-byte document written whole.
// Failures are reported through the sink with the path shown as UTF-8 text.

#include "model/message_sink.h"
#include "model/radio_document.h"

#include <filesystem>

namespace zelmora {

// Loads a file of this radio, checking in order: it opens ("Cannot open file:\n%s"), it has a
// header of 180 bytes with the magic ("Not a radio data file:\n%s"), the model code ("Radio data
// file for for different radio:\n%s" with the file's radio-type name), the file length field
// ("Radio data file has invalid header"), and the whole record ("Radio data file has invalid
// format"). Bytes after the first 7624 are ignored. `destination` changes only on success.
bool LoadRadioDataFile(MessageSink& sink, RadioDocument& destination,
                       const std::filesystem::path& path);

// Writes the 7624 bytes to a temporary file beside the target, flushes it to the disk and
// renames it over the target, so a failure leaves any old file whole. "Cannot create file:\n%s"
// when the file cannot be created, "Error writing file:\n%s" when writing, flushing or the
// rename fails; the temporary file is removed on failure. A symbolic link is followed and the
// file it names is replaced; a target that is not a regular file, or that the user may not
// write, is refused with "Cannot create file:\n%s".
bool WriteRadioDataFile(MessageSink& sink, const RadioDocument& document,
                        const std::filesystem::path& path);

} // namespace zelmora

#pragma once
// The diagnostic commands of a /debug run: the current image in hexadecimal, a reference copy of
// the current document, and the image bytes in which the current document differs from it. The
// lines are those of zelmora-cli dump and compare; they go to the debug output one by one.

#include "model/radio_document.h"

#include <string>

namespace zelmora::diag {

// Where the diagnostic lines go: the "Debug" window in the program.
class DebugOutput {
public:
    virtual ~DebugOutput() = default;
    virtual void print(const std::string& line) = 0;
};

// The callers copy the main settings panel into `current` first.
void ListDocument(const RadioDocument& current, DebugOutput& output);
void ReferenceCopy(const RadioDocument& current, RadioDocument& reference);
void ReferenceCompare(const RadioDocument& current, const RadioDocument& reference,
                      DebugOutput& output);

} // namespace zelmora::diag

/*
 * Passes the lines built by the model to a DebugOutput in their order, and keeps a reference
 * document by plain assignment as the baseline for a later comparison.
 */
#include "diag/diagnostics.h"

#include "model/diagnostic_listing.h"

namespace zelmora::diag {

void ListDocument(const RadioDocument& current, DebugOutput& output) {
    for (const std::string& line : ListDocumentLines(current)) {
        output.print(line);
    }
}

void ReferenceCopy(const RadioDocument& current, RadioDocument& reference) {
    reference = current;
}

void ReferenceCompare(const RadioDocument& current, const RadioDocument& reference,
                      DebugOutput& output) {
    for (const std::string& line : ReferenceCompareLines(current, reference)) {
        output.print(line);
    }
}

} // namespace zelmora::diag

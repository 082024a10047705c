/*
 * Builds a new document in place: assigning an empty one zeroes all bytes, so header and image
 * must follow it.
 */
#include "model/new_document.h"

#include "model/default_image.h"
#include "model/rdf_header.h"

#include <algorithm>

namespace zelmora {

void MakeNewDocument(RadioDocument& document) {
    document = RadioDocument();
    WriteNewHeader(document);
    const auto& image = DefaultCloneImage();
    std::copy(image.begin(), image.end(), document.image().begin());
}

} // namespace zelmora

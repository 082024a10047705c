/*
 * Lays the radio's image over a copy of the written document and diffs the two, so data beside the
 * image stays equal.
 */
#include "model/image_difference.h"

#include "model/document_diff.h"

#include <algorithm>

namespace zelmora {

std::vector<std::string> ImageDifferences(const RadioDocument& written,
                                          const RadioDocument& radio) {
    RadioDocument held = written;
    const ConstCloneImage image = radio.image();
    std::copy(image.begin(), image.end(), held.image().begin());
    return DiffDocuments(written, held);
}

} // namespace zelmora

#pragma once
// "Verify radio": reads the radio with the read dialog into a buffer of its own, which never
// becomes the document, and compares it with the image of the last write of this run (or, when
// nothing was written yet, with the current document's image). The answer is a box: "The radio
// holds exactly what was written", or the fields that differ.

#include "model/radio_document.h"

#include <QString>
#include <vector>

class QWidget;

namespace zelmora::platform {
class SerialLink;
}

namespace zelmora::radio {

// The box's text for the differences found (none: the match).
QString VerifyResultText(const std::vector<std::string>& differences, bool againstWrite);

// `current`: the current document, used for the channel names and when nothing was written.
void VerifyRadio(QWidget* owner, platform::SerialLink& serialLink, const RadioDocument& current);

} // namespace zelmora::radio

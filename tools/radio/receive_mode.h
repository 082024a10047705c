#pragma once
// The radio in its receiving mode, with the cable's echo: every byte that arrives goes straight
// back to the program; the radio keeps the image, checks the checksum byte that follows it, and
// hands a good image to `save`.

#include "model/radio_document.h"
#include "tools/radio/radio_session.h"

#include <functional>

namespace zelmora::standin {

// Keeps a received image; returns false after reporting why it could not.
using ImageSaver = std::function<bool(ConstCloneImage)>;

// Returns the exit code (exit_code.h).
int RunReceiveMode(RadioSession& session, const ImageSaver& save);

} // namespace zelmora::standin

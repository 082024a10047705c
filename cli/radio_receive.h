#pragma once
// What zelmora-cli read and verify share: receiving the radio's image as Get data does, and the
// --trace option of the clone commands.

#include "link/serial_trace.h"
#include "model/radio_document.h"

#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>

namespace zelmora::cli {

// Creates the trace file named by --trace. Null for no name; false in `ok` after saying why
// on `err`. A file that exists is refused unless `force`: the trace would replace it.
std::unique_ptr<link::SerialTrace> OpenTraceFile(const std::string& file, bool force,
                                                 std::ostream& err, bool& ok);
// Closes the trace after the transfer; a trace that could not all be written is a warning on
// `err`, not a failure of the transfer.
void CloseTraceFile(link::SerialTrace* trace, const std::string& file, std::ostream& err);

// True when the trace file named would be one of `files` (the same path, or a link to it):
// creating the trace would empty that radio data file. Empty names match nothing.
bool TraceWouldReplace(const std::string& trace, std::initializer_list<std::string> files);

// The value of --wait: a whole number of seconds above 0.
bool ParseWaitSeconds(const std::string& text, int& seconds);

struct ReceiveRequest {
    std::string device;
    int waitSeconds = 0; // 0: wait until interrupted
    link::SerialTrace* trace = nullptr;
    // Said after a transfer that began and failed (not one the user interrupted): what the
    // user does now, which the transfer's own message ("Checksum Error") does not say.
    std::string failureAdvice;
    // Read twice (--twice): after the first image, the radio is started again and sends a
    // second one into this document, on the same open port.
    RadioDocument* second = nullptr;
};

// Opens the port, waits for the radio to send and fills `document` (each read starts from a new
// document) with the image, and `request.second` too when it is given; on success the channel
// names follow the alpha tags. False after saying why; the documents are then of no use.
bool ReceiveRadioImage(const ReceiveRequest& request, RadioDocument& document, std::ostream& err);

} // namespace zelmora::cli

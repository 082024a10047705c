#pragma once
// The stand-in's exit codes, for scripts and tests.

namespace zelmora::standin {

enum ExitCode : int {
    kExitOk = 0,          // send: the stream went out as asked; receive: a good image was saved
    kExitBadChecksum = 1, // receive: the checksum byte does not match the image
    kExitUsage = 2,       // the command line is wrong
    kExitTimedOut = 3,    // --timeout ran out before the transfer was over
    // The program closed the line too early; receive: also the radio's own --hangup-after or
    // --stop-after, which leave no image.
    kExitLineClosed = 4,
    kExitFileError = 5,   // the radio data file cannot be read or written
    kExitSystemError = 6, // the pseudo-terminal cannot be made or used
};

} // namespace zelmora::standin

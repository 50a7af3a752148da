#pragma once

// What trq61ctl returns. Scripts test these numbers: never renumber one.
namespace trq::cli {

enum ExitCode : int {
    kExitSuccess = 0,
    kExitUsage = 1,            // unknown command, missing arguments, bad options, no password
    kExitBadInput = 2,         // an input file is missing, unreadable or not of its kind
    kExitNoAnswer = 3,         // the device does not answer, or the link was lost (no block sent)
    kExitPasswordRefused = 4,  // the device refused the access password
    kExitWriteRefused = 5,     // the device refused the write command
    kExitOutputFailed = 6,     // an output file cannot be written
    kExitOtherDevice = 7,      // another device answers the identification
    kExitWriteUnfinished = 8,  // a write ended before its last block: old and new settings mixed
    // diff alone: 1 there means that the two differ, so its usage errors take a code of their own.
    kExitDiffers = 1,
    kExitDiffUsage = 9,
};

}  // namespace trq::cli

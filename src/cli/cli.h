// trelvo-convert: the batch driver run from a terminal.
#pragma once

#include <iosfwd>

namespace trelvo {

// Runs the converter with the program's arguments. Returns the exit status: 0 when every file
// converted without a reported failure, rejection or refused question, 1 otherwise, 2 on a
// usage error.
int runConvert(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace trelvo

// `trelvo-convert --info`: the model of each file as JSON, one object a line, and
// `--list-formats`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "model/spectrum.h"

namespace trelvo {

// The model of one file as one line of JSON, written as it goes: its format, title and fields,
// and its spectra (with their values where `values`). The name of a spectrum without one is
// the file's title; texts lose the line ends that close them; a NaN or an infinity is the text
// "NaN", "Infinity" or "-Infinity".
void writeInfo(std::ostream& out, const std::string& source, const Decoded& d, bool values);

// Prints one JSON object per file (values only with `values`): 0 when every file decoded, 1
// otherwise (the object of a file that failed holds its "error"), 2 for an unknown sub-format.
int printInfo(const std::vector<std::string>& files, const std::string& subtype, bool values,
              std::ostream& out, std::ostream& err);
int printFormats(std::ostream& out);

} // namespace trelvo

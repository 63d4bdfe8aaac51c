// `trelvo-convert --info`: the model of each file as JSON, one object a line, and
// `--list-formats`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace trelvo {

// Prints one JSON object per file (values only with `values`): 0 when every file decoded, 1
// otherwise (the object of a file that failed holds its "error"), 2 for an unknown sub-format.
int printInfo(const std::vector<std::string>& files, const std::string& subtype, bool values,
              std::ostream& out, std::ostream& err);
int printFormats(std::ostream& out);

} // namespace trelvo

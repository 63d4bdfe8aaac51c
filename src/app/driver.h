// The batch driver: what "Go" runs. It walks the batch list, hands each file to the reader its
// extension (or, failing that, the chosen sub-format) calls for, writes the two-column file,
// derives the SPE or SPO file, shows the plot and reports progress.
#pragma once

#include <string>
#include <vector>

namespace trelvo {

class Session;

void RunBatch(Session& s);

// The failure message a reader or the driver shows: the permissions text for failure 75,
// otherwise the plain one. `folder` is named in the permissions text; `where` is the location
// label ("'ODF writing'       ").
std::string failureMessage(int number, const std::string& description, const std::string& where,
                           const std::string& folder);

} // namespace trelvo

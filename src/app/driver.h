// The batch driver: what "Go" runs. It walks the batch list, hands each file to the reader its
// extension (or, failing that, the chosen sub-format) calls for, writes the two-column file,
// derives the SPE or SPO file, shows the plot and reports progress.
#pragma once

#include <string>
#include <vector>

#include "runtime/failure.h" // failureMessage, for the callers that show a failure

namespace trelvo {

class Session;

// Runs the batch of the session's lists. No output of the batch replaces a file of the lists.
void RunBatch(Session& s);

} // namespace trelvo

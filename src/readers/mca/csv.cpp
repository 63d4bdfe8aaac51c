// Comma-separated tables.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ExtrCSV(std::string&, Session&) {}

} // namespace trelvo

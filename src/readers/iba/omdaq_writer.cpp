// Two-column files to OMDAQ files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/iba/iba.h"

namespace trelvo {

void Conv2OMDAQ(std::string&, Session&) {}

} // namespace trelvo

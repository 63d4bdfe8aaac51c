// GAML files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/interchange/interchange.h"

namespace trelvo {

void ConvFileGAML(std::string&, Session&) {}

} // namespace trelvo

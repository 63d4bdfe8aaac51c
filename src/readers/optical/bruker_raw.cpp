// Bruker AXS RAW files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/optical/optical.h"

namespace trelvo {

void ConvAXSraw(std::string&, Session&) {}

} // namespace trelvo

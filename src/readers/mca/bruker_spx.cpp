// Bruker/AXS SDD XML files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvFileXML(std::string&, Session&) {}

} // namespace trelvo

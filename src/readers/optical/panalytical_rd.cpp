// PANalytical RD files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/optical/optical.h"

namespace trelvo {

void ConvPANrd(std::string&, Session&) {}

} // namespace trelvo

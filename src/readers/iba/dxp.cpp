// DXP and EVT channel files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/iba/iba.h"

namespace trelvo {

void ConvDXP(std::string&, Session&) {}
void ConvEVT(std::string&, Session&) {}
void Conv2DXP(std::string&, Session&) {}

} // namespace trelvo

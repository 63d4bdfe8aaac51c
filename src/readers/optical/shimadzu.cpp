// Shimadzu PHO and SPC files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/optical/optical.h"

namespace trelvo {

void ConvShim_PHObin(std::string&, Session&) {}
void ConvShim_SPCbin(std::string&, Session&) {}

} // namespace trelvo

// Thermo/Galactic SPC files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/optical/optical.h"

namespace trelvo {

void ConvFileSPC(std::string&, Session&) {}

} // namespace trelvo

// OMDAQ spectrum files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/iba/iba.h"

namespace trelvo {

void ConvOMDAQ(std::string&, Session&) {}

} // namespace trelvo

// FastComtec MPA3 files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvMpaFile(std::string&, const std::string&, Session&) {}

} // namespace trelvo

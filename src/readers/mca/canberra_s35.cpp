// Canberra 35/40 files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvS35sFile(std::string&, Session&) {}

} // namespace trelvo

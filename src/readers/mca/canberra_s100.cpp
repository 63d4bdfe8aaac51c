// Canberra S-100 files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvS100File(std::string&, Session&) {}

} // namespace trelvo

// TA Instruments thermal-analysis files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvATA_b(std::string&, Session&) {}

} // namespace trelvo

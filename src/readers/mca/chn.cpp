// ORTEC CHN files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvChnFile(std::string&, Session&) {}

} // namespace trelvo

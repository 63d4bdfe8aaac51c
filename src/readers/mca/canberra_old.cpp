// Old Canberra MCA files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvFileOld(std::string&, Session&) {}

} // namespace trelvo

// Generic XML point lists.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvFileG_XML(std::string&, Session&) {}

} // namespace trelvo

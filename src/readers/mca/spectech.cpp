// SpecTech SPU files.
// Not built yet: the reader leaves the path unchanged.
#include "readers/mca/mca.h"

namespace trelvo {

void ConvSpec(std::string&, Session&) {}

} // namespace trelvo

// The conversion of an IAEA SPE input: the input is itself the channel file. The driver's
// two-column step reads it after the heading, which runs up to and including the "$DATA:" line
// and the range line after it.
#include "outputs/mca/mca.h"

namespace trelvo {

void renderSpe(RenderCall& c) {
    const Decoded d = c.decoded();
    c.headerLines = static_cast<long>(d.fileMeta.number("data line")) + 1;
}

} // namespace trelvo

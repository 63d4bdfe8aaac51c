// The conversion of an IAEA SPE input: the input is itself the channel file. The driver's
// two-column step reads it after the heading, which runs up to and including the "$DATA:" line
// and the range line after it.
#include "outputs/mca/mca.h"

#include "readers/mca/mca.h"

namespace trelvo {

void renderSpe(RenderCall& c) {
    // the two-column step reads the values and fails on any that is not a number, as the
    // decoder does: the heading is all this step needs
    c.headerLines = speHeadingLines(c.source()) + 1;
}

} // namespace trelvo

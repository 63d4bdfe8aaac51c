// The conversions of a two-column file: to a version-4 OMDAQ file (cOMDAQ ticked), to the
// three DXP files (cDXP ticked), or to a channel file named after the SPE/SPO options. Each
// reads the two-column text itself, as its rule takes it (the channel file copies the ordinate
// texts as they stand; the OMDAQ and DXP files take whole counts), and holds no more than the
// counts it writes: a two-column file can be far larger than the spectrum in the model.
#include "outputs/iba/iba.h"

#include "outputs/two_column.h"
#include "runtime/paths.h"
#include "runtime/session.h"

namespace trelvo {

void renderOdf(RenderCall& c) {
    Session& s = c.s;
    if (s.cOMDAQ)
        Conv2OMDAQ(c.specinName, s);
    else if (s.cDXP)
        Conv2DXP(c.specinName, s);
    else
        Conv2SPE(s, c.specinName, s.outputPath(dropLast(c.specinName, 4) + s.currentOutExt()));
}

} // namespace trelvo

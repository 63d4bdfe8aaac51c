// The conversions of the interchange standards: each renders the outputs of its format from
// the decoded model (see outputs/render.h).
#pragma once

#include "outputs/render.h"

namespace trelvo {

void renderJcamp(RenderCall& c); // JCAMP-DX *.jdx, *.dx
void renderGaml(RenderCall& c);  // GAML *.gaml
void renderDicom(RenderCall& c); // DICOM *.dcm and the sub-format DICOM

} // namespace trelvo

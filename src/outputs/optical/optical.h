// The conversions of diffractometer and optical-spectrometer files: each renders the outputs
// of its format from the decoded model (see outputs/render.h).
#pragma once

#include "outputs/render.h"

namespace trelvo {

void renderRaw(RenderCall& c);        // Bruker AXS *.raw
void renderSpa(RenderCall& c);        // Thermo *.spa
void renderSpc(RenderCall& c);        // Thermo/Galactic *.spc, and Shimadzu's under Shim_SPC
void renderRd(RenderCall& c);         // PANalytical *.rd
void renderPho(RenderCall& c);        // Shimadzu *.pho
void renderShimSpc(RenderCall& c);    // Shimadzu *.spc
void renderSpcText(RenderCall& c);    // text files named *.spc
void renderWinSpecSpe(RenderCall& c); // Princeton Instruments WinSpec *.spe

} // namespace trelvo

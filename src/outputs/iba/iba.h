// The conversions of ion-beam-analysis files, each rendering the outputs of its format
// from the decoded model (see outputs/render.h), and the writers of OMDAQ and DXP files from a
// two-column file.
#pragma once

#include <string>

#include "outputs/render.h"

namespace trelvo {

class Session;

void renderOmdaq(RenderCall& c); // OMDAQ "._" (or the sub-format "OMD")
void renderDxp(RenderCall& c);   // XIA DXP *.dxp
void renderEvt(RenderCall& c);   // *.evt
// A two-column *.odf: to an OMDAQ file (cOMDAQ), to DXP files (cDXP) or to a channel file.
void renderOdf(RenderCall& c);

// The intensities of a two-column file as the channels of a version-4 OMDAQ file ("._").
void Conv2OMDAQ(std::string& specinName, Session& s);
// The intensities of a two-column file packed into ".2xp", ".dxp" and ".4xp" files.
void Conv2DXP(std::string& specinName, Session& s);

} // namespace trelvo

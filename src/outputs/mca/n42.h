// The conversion of ANSI N42.42 files (see readers/mca/n42.h).
#pragma once

#include "outputs/render.h"

namespace trelvo {

void renderN42(RenderCall& c);

} // namespace trelvo

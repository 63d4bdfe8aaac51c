// Ion-beam-analysis files: OMDAQ spectra, DXP and EVT channel files, and the two-column files
// that the program converts into OMDAQ and DXP files.
#pragma once

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

// Decoders: the file's bytes to the model (model/spectrum.h), no file written.
Decoded decodeOmdaq(const Source& src); // OMDAQ "._" (or the sub-format "OMD")
Decoded decodeDxp(const Source& src);   // XIA DXP *.dxp
Decoded decodeEvt(const Source& src);   // *.evt, a sequence of doubles
Decoded decodeOdf(const Source& src);   // two-column *.odf

} // namespace trelvo

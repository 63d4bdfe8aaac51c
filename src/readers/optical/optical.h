// Diffractometer and optical-spectrometer files.
#pragma once

#include <string>

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

class Session;

// Decoders: the file's bytes to the model (model/spectrum.h), no file written.
Decoded decodeSpa(const Source& src); // Thermo *.spa
Decoded decodeRd(const Source& src);  // PANalytical *.rd
// Shimadzu *.pho: one spectrum without values, the measurements in its fields.
Decoded decodePho(const Source& src);
Decoded decodeShimSpc(const Source& src); // Shimadzu *.spc: failure 5, they are not read

void ConvAXSraw(std::string& specinName, Session& s);  // Bruker AXS *.raw
void ConvFileSPC(std::string& specinName, Session& s); // Thermo/Galactic *.spc

} // namespace trelvo

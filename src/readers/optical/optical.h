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

void ConvAXSraw(std::string& specinName, Session& s);      // Bruker AXS *.raw
void ConvFileSPC(std::string& specinName, Session& s);     // Thermo/Galactic *.spc
void ConvShim_PHObin(std::string& specinName, Session& s); // Shimadzu *.pho
void ConvShim_SPCbin(std::string& specinName, Session& s); // Shimadzu *.spc

} // namespace trelvo

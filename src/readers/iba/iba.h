// Ion-beam-analysis files: OMDAQ spectra, DXP and EVT channel files, and the conversion of
// two-column files into OMDAQ and DXP files.
#pragma once

#include <string>

namespace trelvo {

class Session;

void ConvOMDAQ(std::string& specinName, Session& s);
void Conv2OMDAQ(std::string& specinName, Session& s);
void ConvDXP(std::string& specinName, Session& s);
void ConvEVT(std::string& specinName, Session& s);
void Conv2DXP(std::string& specinName, Session& s);

} // namespace trelvo

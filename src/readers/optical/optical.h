// Diffractometer and optical-spectrometer files.
#pragma once

#include <string>

namespace trelvo {

class Session;

void ConvAXSraw(std::string& specinName, Session& s);      // Bruker AXS *.raw
void ConvPANrd(std::string& specinName, Session& s);       // PANalytical *.rd
void ConvFileSPA(std::string& specinName, Session& s);     // Thermo *.spa
void ConvFileSPC(std::string& specinName, Session& s);     // Thermo/Galactic *.spc
void ConvShim_PHObin(std::string& specinName, Session& s); // Shimadzu *.pho
void ConvShim_SPCbin(std::string& specinName, Session& s); // Shimadzu *.spc

} // namespace trelvo

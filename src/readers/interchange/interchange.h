// Interchange standards: GAML (with its base64 blocks), JCAMP-DX and DICOM.
#pragma once

#include <string>

namespace trelvo {

class Session;

void ConvFileGAML(std::string& specinName, Session& s);
void ConvFileJCAMP(std::string& specinName, Session& s);
void ConvFileDICoM(std::string& specinName, Session& s);

} // namespace trelvo

// Readers of multichannel-analyser files, the generic XML and CSV inputs and the thermal
// analyser. Each takes the full input path by reference (a reader that writes a channel file
// puts its path there) and the session.
#pragma once

#include <string>
#include <string_view>

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

class Session;

// Decoders: the file's bytes to the model (model/spectrum.h), no file written.
Decoded decodeCnf(const Source& src);      // Genie2K *.cnf
Decoded decodeChn(const Source& src);      // ORTEC/Maestro *.chn
Decoded decodeOrtecSpc(const Source& src); // ORTEC integer *.spc
// The first bytes of an ORTEC integer SPC file (a Galactic SPC file never begins so).
bool isOrtecSpc(std::string_view head);

Decoded decodeS100(const Source& src);   // Canberra S-100 *.mca
Decoded decodeS35(const Source& src);    // Canberra 35/40 *.mca
Decoded decodeMca(const Source& src);    // *.mca: S-100 for the sub-format "S100", else 35/40
Decoded decodeSpu(const Source& src);    // SpecTech *.spu
Decoded decodeOldMca(const Source& src); // Canberra MCA *.bin

void ConvMpaFile(std::string& specinName, const std::string& specinName_short, Session& s);
void ConvFileXML(std::string& specinName, Session& s);   // Bruker/AXS SDD *.spx
void ConvFileG_XML(std::string& specinName, Session& s); // generic *.xml point lists
void ExtrCSV(std::string& specinName, Session& s);       // comma-separated tables
void ConvATA_b(std::string& specinName, Session& s);     // old TA Instruments TGA/DSC

} // namespace trelvo

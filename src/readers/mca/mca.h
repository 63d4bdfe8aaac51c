// Readers of multichannel-analyser files, the generic XML and CSV inputs and the thermal
// analyser. Each takes the full input path by reference (a reader that writes a channel file
// puts its path there) and the session.
#pragma once

#include <string>

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

class Session;

// Decoders: the file's bytes to the model (model/spectrum.h), no file written.
Decoded decodeCnf(const Source& src); // Genie2K *.cnf
Decoded decodeChn(const Source& src); // ORTEC/Maestro *.chn
Decoded decodeSpx(const Source& src); // Bruker/AXS SDD *.spx
Decoded decodeSpe(const Source& src); // IAEA SPE input *.spe
// Inputs that are themselves channel files: the values after their heading lines.
Decoded decodeAsc(const Source& src);        // *.asc, 54 heading lines
Decoded decodeRbs(const Source& src);        // *.rbs and *.sim, 12 heading lines
Decoded decodeDat(const Source& src);        // *.dat channel files, no heading
Decoded decodeMpa(const Source& src);        // FastComtec MPA3 *.mpa, *.mp
Decoded decodeGenericXml(const Source& src); // generic *.xml point lists
Decoded decodeCsv(const Source& src);        // comma-separated tables
Decoded decodeTaThermal(const Source& src);  // old TA Instruments TGA/DSC

void ConvS100File(std::string& specinName, Session& s); // Canberra S-100 *.mca
void ConvS35sFile(std::string& specinName, Session& s); // Canberra 35/40 *.mca
void ConvSpec(std::string& specinName, Session& s);     // SpecTech *.spu
void ConvFileOld(std::string& specinName, Session& s);  // Canberra MCA *.bin

} // namespace trelvo

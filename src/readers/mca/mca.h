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
Decoded decodeSpx(const Source& src); // Bruker/AXS SDD *.spx
Decoded decodeSpe(const Source& src); // IAEA SPE input *.spe
// The lines of an SPE input up to and including its "$DATA:" line, with the failures the
// decoder gives for its heading and its declared counts, read without holding the file.
long speHeadingLines(const Source& src);
// Inputs that are themselves channel files: the values after their heading lines.
Decoded decodeAsc(const Source& src);        // *.asc, 54 heading lines
Decoded decodeRbs(const Source& src);        // *.rbs and *.sim, 12 heading lines
Decoded decodeDat(const Source& src);        // *.dat channel files, no heading
Decoded decodeMpa(const Source& src);        // FastComtec MPA3 *.mpa, *.mp
Decoded decodeGenericXml(const Source& src); // generic *.xml point lists
Decoded decodeCsv(const Source& src);        // comma-separated tables
Decoded decodeTaThermal(const Source& src);  // old TA Instruments TGA/DSC

Decoded decodeS100(const Source& src);   // Canberra S-100 *.mca
Decoded decodeS35(const Source& src);    // Canberra 35/40 *.mca
Decoded decodeMca(const Source& src);    // *.mca: S-100 for the sub-format "S100", else 35/40
Decoded decodeSpu(const Source& src);    // SpecTech *.spu
Decoded decodeOldMca(const Source& src); // Canberra MCA *.bin

} // namespace trelvo

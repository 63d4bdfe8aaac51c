// Diffractometer and optical-spectrometer files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/failure.h"

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

// The layouts of RAW files that are read although they are not the ones the format names.
inline constexpr const char* kRawFallbackLayout = "RAW4.00 of another variant";
inline constexpr const char* kRawVersion2Layout = "RAW version 2";
inline constexpr const char* kRawVersion4Layout = "RAW4.00 of DIFFRAC.SUITE";

// A RAW file that failed: the layout it was read as (empty: none is known) and the 1-based
// position of the last byte read.
class RawFailure : public Failure {
  public:
    RawFailure(const Failure& f, std::string layoutName, std::int64_t lastByteRead);
    std::string layout;
    std::int64_t lastRead;
};

// A Galactic SPC file of a kind that is not read: the file's flags, and the reason as the
// description.
class SpcRejection : public Failure {
  public:
    SpcRejection(std::uint8_t fileFlags, std::string text);
    std::uint8_t flags;
};

// Decoders: the file's bytes to the model (model/spectrum.h), no file written.
// Bruker AXS *.raw: one spectrum per scan range. A file of no known layout, and every failure
// after the layout is known, end in a RawFailure.
Decoded decodeRaw(const Source& src);
Decoded decodeSpa(const Source& src); // Thermo *.spa
// Thermo/Galactic *.spc: one spectrum per subfile; the subtype Shim_SPC is Shimadzu's.
Decoded decodeSpc(const Source& src);
Decoded decodeRd(const Source& src); // PANalytical *.rd
// Shimadzu *.pho: one spectrum without values, the measurements in its fields.
Decoded decodePho(const Source& src);
Decoded decodeShimSpc(const Source& src); // Shimadzu *.spc: failure 5, they are not read
// Text files named *.spc: one number or two to a line; any other text decodes with the reason
// in "rejected".
bool isTextSpc(std::string_view head);
Decoded decodeSpcText(const Source& src);
// Princeton Instruments WinSpec *.spe (binary): one spectrum per row of each frame; a file
// that is not one decodes with the reason in "rejected".
bool isWinSpecSpe(std::string_view head);
Decoded decodeWinSpecSpe(const Source& src);

} // namespace trelvo

// Diffractometer and optical-spectrometer files.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/failure.h"

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

class Session;

// The layouts of RAW files that are read although they are not the ones the format names.
inline constexpr const char* kRawFallbackLayout = "RAW4.00 of another variant";
inline constexpr const char* kRawVersion2Layout = "RAW version 2";

// A RAW file that failed: the layout it was read as (empty: none is known) and the 1-based
// position of the last byte read.
class RawFailure : public Failure {
  public:
    RawFailure(const Failure& f, std::string layoutName, std::int64_t lastByteRead);
    std::string layout;
    std::int64_t lastRead;
};

// Decoders: the file's bytes to the model (model/spectrum.h), no file written.
// Bruker AXS *.raw: one spectrum per scan range. A file of no known layout, and every failure
// after the layout is known, end in a RawFailure.
Decoded decodeRaw(const Source& src);
Decoded decodeSpa(const Source& src); // Thermo *.spa
Decoded decodeRd(const Source& src);  // PANalytical *.rd
// Shimadzu *.pho: one spectrum without values, the measurements in its fields.
Decoded decodePho(const Source& src);
Decoded decodeShimSpc(const Source& src); // Shimadzu *.spc: failure 5, they are not read

void ConvFileSPC(std::string& specinName, Session& s); // Thermo/Galactic *.spc

} // namespace trelvo

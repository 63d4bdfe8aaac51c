// What the renderings of diffractometer and optical-spectrometer files take from a file beyond
// the common model (see FormatValues in model/spectrum.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/spectrum.h"

namespace trelvo {

// A Thermo SPA file: the header fields at their fixed places (or the directory's), and how
// its data segment was found.
struct SpaValues : FormatValues {
    std::int32_t offset = 0; // the Long at 386, reported as the "Offset"
    std::int32_t points = 0;
    float firstX = 0, lastX = 0, noise = 0;
    std::int32_t collected = 0;
    enum class Segment {
        NotFound,  // no signature and no directory: the file has no spectrum
        Long,      // after the signature CR LF CR LF NUL NUL NUL
        Short,     // after the signature CR LF CR LF NUL
        Directory, // the directory's data block, where no signature leads up to it
    };
    Segment segment = Segment::NotFound;
    std::int64_t signatureAt = -1; // 0-based; Long and Short only
    std::int64_t dataAt = -1;      // 0-based
};

} // namespace trelvo

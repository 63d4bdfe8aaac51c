// What the renderings of ion-beam-analysis files take from a file beyond the common model
// (see FormatValues in model/spectrum.h).
#pragma once

#include <cstdint>
#include <string>

#include "model/spectrum.h"

namespace trelvo {

// The header of an OMDAQ spectrum file as stored, field by field (layout in
// readers/iba/omdaq_format.h).
struct OMDAQheader {
    int version = 0;
    std::int16_t nChannels = 0;
    std::string date;     // 19 characters: "dd-mmm-yyyy", 3 separators, "hh:mm"
    std::string target;   // 81 characters, as stored
    float beamEnergy = 0; // MeV
    std::int16_t z = 0, a = 0, q = 0;
    std::int32_t elapsed = 0; // s
    std::int32_t chargePulses = 0;
    std::int32_t runTime = 0, liveTime = 0, ch0LiveTime = 0; // 10 us units
    float chargeFactor = 0, chargePerPulse = 0;
    std::int16_t adc = 0, compression = 0;
    std::int32_t maxCounts = 0, totalCounts = 0;
    float calibration[3] = {0, 0, 0}; // offset b, gain a (keV per channel), unused
    std::int16_t radiationType = 0;
    float geometry[5] = {0, 0, 0, 0, 0}; // area, distance, angle, in-plane, out-of-plane tilt
};

// An OMDAQ file: its header, the layout's count of geometry values, and where its channel
// data lie and how they were read. The times, start, title (the cleaned target) and counts are
// the common model's.
struct OmdaqValues : FormatValues {
    OMDAQheader header;
    int geometryValues = 5;    // 4 for header versions 1 to 3
    std::string radiationName; // the type code's four characters, for the header's version
    std::int64_t fileLength = 0, dataOffset = 0, dataLength = 0;
    bool compactCode = false; // the channel data are in the compact byte code
    bool earlyEnd = false;    // the code ended before channel n: the rest hold no count
};

} // namespace trelvo

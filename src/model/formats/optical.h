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

// A Bruker AXS RAW file: the layout it was read as, and what names its ranges' files.
struct RawValues : FormatValues {
    std::string layout;
    std::int64_t steps = 0; // of the first range, also where the file holds no whole range
    std::optional<std::int32_t> declaredRanges; // RAW1.01: the Long that counts its ranges
    // the layouts of several ranges by their length: the file's length after its header
    // over the length of a range (a fraction when it holds no whole number of them)
    std::optional<double> rangeQuotient;
};

// One scan range of a RAW file.
struct RawRangeValues : FormatValues {
    std::int64_t dataAt = 0; // where its intensities begin (0-based)
};

// A PANalytical RD file: its length and the header's wavelengths (ångström) and scan (2θ).
struct RdValues : FormatValues {
    std::int64_t fileLength = 0;
    double kAlpha1 = 0, kAlpha2 = 0, ratio = 0; // ratio: Kα2 over Kα1
    double step = 0, start = 0, stop = 0;
};

// A Thermo/Galactic SPC file: the header fields the header listing gives, and what the file
// holds by its flags.
struct GalacticSpcValues : FormatValues {
    enum class Kind { YOnly, XY, XYXY, MultiY, MultiXY, MultiXYXY };
    Kind kind = Kind::YOnly;
    bool labCalc = false; // the old LabCalc header
    std::uint8_t flags = 0, version = 0;
    std::uint8_t experiment = 0; // not in a LabCalc header
    int exponent = 0;            // as stored: a Byte, or LabCalc's Integer
    // n, rounded from LabCalc's Single; in a file of an X array per subfile, where its
    // subfile directory is (0: none)
    std::int32_t points = 0;
    double firstX = 0, lastX = 0; // LabCalc's Singles widened
    std::uint32_t date = 0;       // packed: minutes, hours, day, month, year
    unsigned year = 0, month = 0, day = 0, hours = 0, minutes = 0; // LabCalc's date

    bool multi() const {
        return kind == Kind::MultiY || kind == Kind::MultiXY || kind == Kind::MultiXYXY;
    }
    bool ownX() const { return kind == Kind::XYXY || kind == Kind::MultiXYXY; }
};

// One subfile of a Galactic SPC file.
struct SpcSubfileValues : FormatValues {
    float z = 0;          // its Z value (multifiles only)
    bool singleY = false; // its Y values are stored as Singles
};

// A Shimadzu PHO file: the recording date as stored and its measurements.
struct PhoValues : FormatValues {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, secondFraction = 0;
    struct Measurement {
        std::int32_t number;      // the "###" column
        float absorbance, scaled; // Absorbance and k*Absorbance
    };
    std::vector<Measurement> measurements;
};

// A text file named ".spc": why it is not read (empty: it is read).
struct SpcTextValues : FormatValues {
    std::string rejected;
};

// A WinSpec SPE file: why it is not read (empty: it is read), and how its values are stored.
struct WinSpecValues : FormatValues {
    std::string rejected;
    bool singles = false; // 32-bit floats (whole-number types are the spectra's counts)
};

} // namespace trelvo

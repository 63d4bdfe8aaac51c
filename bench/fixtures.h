// Large, realistic inputs that the benchmarks build themselves, one per reader. `divisor`
// divides the nominal size (1, or 10 for the linearity check).
#pragma once

#include <string>
#include <vector>

namespace trelvo::bench {

struct Fixture {
    std::string name;      // the reader
    std::string extension; // of the input file
    std::string subtype;   // the sub-format the driver needs, if any
    std::string (*make)(int divisor);
    bool spe = false; // convert with SPE ticked
};

const std::vector<Fixture>& fixtures();

std::string cnfFile(int channels);

// The tag dictionary "DICOM.tags" that names the standard elements of the DICOM fixture; the
// reader looks for it in the working folder.
std::string dicomTags();

} // namespace trelvo::bench

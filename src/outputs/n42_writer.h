// The N42 file (ANSI N42.42-2011, ".n42") of a counted spectrum model: one RadInstrumentData
// document with the instrument, its detectors, the energy calibrations and a RadMeasurement
// for each spectrum, for gamma analysis programs.
#pragma once

#include <string>
#include <string_view>

#include "model/spectrum.h"

namespace trelvo {

// Why `d` cannot be written as N42, in words naming `input` (the file the model was read from)
// and `output` (the N42 file); empty when it can. N42 holds counted spectra with their start
// and their live and real times: a model without counts, or a spectrum without one of those
// values, is refused (nothing is made up for it).
std::string n42Refusal(const Decoded& d, std::string_view input = "the input",
                       std::string_view output = "the N42 file");

// Writes `d` as the N42 file `path`, through the runtime's output files (under a temporary name
// until it is whole). Failure 5 with the words of n42Refusal when the model cannot be held;
// the failures of TextWriter otherwise.
void writeN42(const Decoded& d, const std::string& path, std::string_view input = "the input");

} // namespace trelvo

// The JSON of a decoded file, as `trelvo-convert --info` prints it and the CSV output's side
// file holds it: the format, the title, the file's fields and one object a spectrum (name,
// points, units, times, start, calibration, fields; the values only where asked).
#pragma once

#include <nlohmann/json.hpp>

#include "model/spectrum.h"

namespace trelvo {

using InfoJson = nlohmann::ordered_json;

// The members "format", "title", "file_meta" and "spectra" of the object of `d`.
InfoJson infoMembers(const Decoded& d, bool values);

} // namespace trelvo

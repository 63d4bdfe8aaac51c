// CSV (RFC 4180) of a spectrum: UTF-8, CR LF, "." as the decimal separator, a header row of the
// columns' names (the unit in parentheses where the file names one) and one row a point, each
// value in the shortest text that reads back as the same double. The columns a spectrum gets
// are one rule (csvColumns), which the Python module's tables follow too.
#pragma once

#include <string>
#include <vector>

#include "model/spectrum.h"

namespace trelvo {

class TextWriter;

struct CsvColumn {
    enum class Kind {
        Channel, // the channel number, from 0, where the file has no axis of its own
        X,       // the file's axis
        Energy,  // the energy of the channel from the calibration, in keV
        Y,       // the values
        Counts,  // the whole counts as stored
    };
    Kind kind;
    std::string name; // "x (nm)": the name, then the unit (UTF-8) in parentheses where known
    std::string unit; // UTF-8; empty where not known
};

// The columns of `sp`, in order: `channel` or `x (UNIT)`, `energy (keV)` where a calibration
// exists, `y (UNIT)`, and `counts` where the file holds counts.
std::vector<CsvColumn> csvColumns(const Spectrum& sp);

// The energy of channel `channel` from the calibration polynomial (lowest order first).
double channelEnergy(const std::vector<double>& calibration, double channel);

// Writes the CSV of `sp` (header row and values) to `path`.
void writeCsv(const Spectrum& sp, const std::string& path);

} // namespace trelvo

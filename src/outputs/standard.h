// The outputs in the standards' formats, written from the model of a file: one row a format
// (its name for `--to` and `to=`, its extension, which spectra it holds, its writer), each
// writer in a file of its own. The program's own outputs ("part") are not rows: the renderings
// of the formats write them.
//
// Names: the input's name with the format's extension ("a.csv"); where that would be the
// input's own name ("a.jdx" from "a.jdx"), ".out" before it ("a.out.jdx"). A format that
// writes a file a spectrum numbers them from 1 where the model holds several ("a_1.csv").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/spectrum.h"

namespace trelvo {

struct StandardOptions {
    bool jcampCompress = false; // whole counts of JCAMP-DX in DIFDUP
    std::string sourceName;     // the input's file name, for the "source" of the side file
};

// A spectrum that the format cannot hold: the words name the file and the reason; nothing of
// that output is written.
class CannotHold : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct StandardFormat {
    std::string_view name;      // "csv"
    std::string_view extension; // "csv"
    std::string_view title;     // "CSV", for messages
    std::string_view holds;     // which spectra it holds, for the docs and --help
    // Why the format cannot hold `sp`, in words after the file's name ("holds finite values
    // only"); empty when it can.
    std::string (*refuses)(const Spectrum& sp);
    // Writes the spectra of `d` to `path` (and the files named after it); returns the paths
    // written, in order.
    std::vector<std::string> (*write)(const Decoded& d, const std::string& path,
                                      const StandardOptions& o);
};

const std::vector<StandardFormat>& standardFormats();
const StandardFormat* findStandardFormat(std::string_view name); // null when none

// The output path of `f` for `input` in the folder `base` is formed in: `base` is the input's
// output path without its extension.
std::string standardPath(const StandardFormat& f, const std::string& base,
                         const std::string& input);

// The path of spectrum k (from 0) of n where a format writes a file a spectrum: `path` itself
// for one, "name_1.ext" ... for several.
std::string numberedPath(const std::string& path, std::size_t k, std::size_t n);

// Writes `d` as `f` to `path`: CannotHold (nothing written) where `f` refuses a spectrum.
std::vector<std::string> writeStandard(const StandardFormat& f, const Decoded& d,
                                       const std::string& path, const StandardOptions& o);

// The writers of the rows.
std::string csvRefuses(const Spectrum& sp);
std::vector<std::string> writeCsvFiles(const Decoded& d, const std::string& path,
                                       const StandardOptions& o);
std::string jcampRefuses(const Spectrum& sp);
std::vector<std::string> writeJcampFile(const Decoded& d, const std::string& path,
                                        const StandardOptions& o);
std::string n42Refuses(const Spectrum& sp);
std::vector<std::string> writeN42File(const Decoded& d, const std::string& path,
                                      const StandardOptions& o);

} // namespace trelvo

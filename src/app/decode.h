// A file's model without a conversion: its format chosen as the batch chooses it (by the
// extension, then by the sub-format), then its decoder. Nothing is written anywhere. The
// Python module and `trelvo-convert --info` read files through here.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "model/source.h"
#include "model/spectrum.h"
#include "outputs/render.h"

namespace trelvo {

// A file whose extension (and sub-format) names no format Trelvo reads.
class UnsupportedFormat : public std::runtime_error {
  public:
    explicit UnsupportedFormat(const std::string& path);
};

// A sub-format that is not one of subFormats() (app/catalog.h).
class UnknownSubtype : public std::invalid_argument {
  public:
    explicit UnknownSubtype(const std::string& subtype);
};

// A file the conversion of its format turns away with a message (no failure number): the
// message is the what().
class Rejected : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// UnknownSubtype unless `subtype` is empty or one of subFormats().
void requireKnownSubtype(const std::string& subtype);

// The extensions the batch takes (lower case, without ".").
std::vector<std::string> readableExtensions();

// The decoder of the file's format; null where that format has none yet. UnsupportedFormat or
// UnknownSubtype where there is no format at all.
DecodeFn decoderFor(const Source& src);

// The model of a file (or of bytes standing for a file of that name). Failures of the file
// are `Failure`s, as in a conversion; a file its format turns away (a "rejected" field in its
// model) is `Rejected`. The fields are those shown (`limitForDisplay`).
Decoded decodeFile(const Source& src);

} // namespace trelvo

// Interchange standards: GAML (with its base64 blocks), JCAMP-DX and DICOM.
#pragma once

#include "model/source.h"
#include "model/spectrum.h"

#include <string>
#include <string_view>
#include <vector>

namespace trelvo {

// Decoders: the file's bytes to the model (model/spectrum.h), no file written. A file the
// format turns away with a message (rather than a run-time failure) decodes as far as it was
// read, with the message in its spectrum's "rejected" field.
Decoded decodeJcamp(const Source& src); // JCAMP-DX *.jdx, *.dx
Decoded decodeGaml(const Source& src);  // GAML *.gaml
Decoded decodeDicom(const Source& src); // DICOM *.dcm and the sub-format DICOM

// How a block stores its values, from the "format" and "byteorder" attributes of its values
// tag: FLOAT64 values are 8 bytes, all others 32-bit floats; MOTOROLA is big endian.
struct GamlCoding {
    std::size_t width = 4;
    bool bigEndian = false;
    std::size_t count(const std::string& bytes) const { return bytes.size() / width; }
    double value(const std::string& bytes, std::size_t k) const {
        return value(bytes.data() + width * k);
    }
    double value(const char* at) const; // of the `width` bytes at `at`
};

// A GAML file read for its conversion: the model without the base64 texts and the values (its
// "X values" and "Y values" fields are empty), with its `GamlValues` (model/formats/
// interchange.h), whose texts are the stretches of the input that hold them (their characters
// are those of the stretch without carriage returns and line feeds), the bytes the texts decode
// to and how each block stores its values. A large file is never copied: the conversion writes
// the texts where they stand.
struct GamlRead {
    Decoded d;
    std::string xBytes, yBytes;
    GamlCoding xCoding, yCoding;
};
// The text of a stretch without its line ends.
std::string withoutLineEnds(std::string_view stretch);
GamlRead readGaml(const Source& src);

// How a DICOM value that holds its bytes as they stand in the file is shown (the number of its
// field): hex pairs parted by blanks; the same with the two bytes of each 16-bit word swapped
// (a lone last byte as it is); or each pair followed by a blank.
inline constexpr double kHexPairs = 1, kHexWordsSwapped = 2, kHexBlankAfterEach = 3;

} // namespace trelvo

// What the renderings of the interchange standards (JCAMP-DX, GAML, DICOM) take from a file
// beyond the common model, as their decoders read it (see FormatValues in model/spectrum.h).
#pragma once

#include "model/source.h"
#include "model/spectrum.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {

// One JCAMP-DX table (the file's table, a page of it, or a later block of a linked file): what
// its header listing shows, and how it was read.
struct JcampTable : FormatValues {
    std::string jcampLine;             // the "##JCAMP" line that starts the file or the block
    std::optional<std::string> page;   // the value of the page's "##PAGE=" label
    std::optional<std::int64_t> block; // a later block of a linked file: its number, from 2

    // Where a data table was found: the scales the data were read with (a factor not declared
    // is 1, a step not declared the span over the points), its label's line and number.
    bool hasTable = false;
    double xFactor = 0, yFactor = 0, firstX = 0, lastX = 0, deltaX = 0, firstY = 0;
    std::int64_t nPoints = 0;
    std::int64_t dataLineNumber = 0;
    std::string dataLabelLine;

    // How many ordinates each data line stored, parted by blanks; a line that stored none as
    // "0@abscissa": held once, as the text of the spectrum's meta field `dataLinesAt` ("data
    // lines"). None where the table's variables are of no known list.
    std::optional<std::size_t> dataLinesAt;
    bool pairs = false; // a table of (X,Y) pairs: each abscissa is listed before its ordinate
    // The lines cut at a "$$" comment, held once: they are the spectrum's "$$" fields, from
    // field `commentsFrom` of its meta on, each the line up to its "$$". Where each stands: for
    // each, the data lines noted since the one before (the first: since the table began), as
    // varints of 7 bits a byte, lowest first; `lastCommentAt` the data lines noted before the
    // last.
    std::size_t commentsFrom = 0, commentCount = 0;
    std::string commentSteps;
    std::size_t lastCommentAt = 0;
    std::vector<std::string> notices;        // how the table was read, in the order found
    std::optional<std::int64_t> pointsFound; // more points than NPOINTS
    std::optional<std::string> rejected;     // the message of a table the format turns away
};

// A JCAMP-DX file as a whole.
struct JcampFile : FormatValues {
    // "block N: message" of a later block that could not be read; the blocks before it stand
    std::optional<std::string> blocksNotRead;
};

// One block of a GAML file (Xdata or Ydata) as far as it was found.
struct GamlBlock {
    std::optional<std::string> element;   // the element's line, trimmed
    std::optional<std::string> valuesTag; // its values tag, trimmed
    // the base64 text as the stretch of the input that holds it, line ends and all
    std::string_view text;
    std::size_t characters = 0; // those of the text other than line ends, where it was decoded
    std::int64_t decodedBytes = 0;
    std::size_t width = 4; // bytes a value: 8 for FLOAT64, 4 for 32-bit floats
};

// A GAML file: its first lines and blocks as found. The texts are written from where they
// stand in the input, which `source` holds, so that a large file is never copied for them.
struct GamlValues : FormatValues {
    Source source;
    bool lfOnly = false;         // no carriage return: line feeds end the lines
    bool xmlDeclaration = false; // the first line begins with "<?xml"
    std::string_view secondLine; // the GAML element's line, where the file holds one
    bool gamlElement = false;    // the second line begins with "<GAML"
    GamlBlock x, y;
    std::optional<std::string> rejected; // why the format turned the file away
};

// A DICOM file: what its listing takes beside the elements' names and values (the spectrum's
// fields, in the file's order).
struct DicomValues : FormatValues {
    std::int64_t fileLength = 0;
    std::optional<std::int64_t> dicmAt; // the marker's position, 1-based
    // a data set without preamble and marker: read from byte 1 with this syntax
    std::optional<std::string> bareSyntax;
    struct Element {
        std::string tag, vr;
        std::int64_t length;
        std::uint32_t number; // the tag as group << 16 | element
    };
    std::vector<Element> elements;
    // the position after each element as read, counted in the file's bytes
    std::vector<std::int64_t> elementEnds;
    // a deflated data set: where it begins (1-based), its inflated length, and how many
    // elements come before it
    std::optional<std::int64_t> inflatedFrom;
    std::int64_t inflatedBytes = 0;
    std::size_t elementsBeforeInflated = 0;
    // the pixel data element: where its length field stands (1-based) and where reading ended
    std::int64_t pixelLengthFieldAt = 0, endedAt = 0;
    std::optional<std::string> unreadable; // a data set of a syntax that cannot be read
    std::optional<std::string> rejected;   // no DICOM file
};

} // namespace trelvo

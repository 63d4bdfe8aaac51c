// Old TA Instruments TGA/DSC files. A text heading runs up to and including the first line
// that begins with "Time"; two bytes after that line's end, single-precision values (4 bytes,
// little-endian) run to the end of the file in groups of three, one group per sample. The
// decoder keeps the heading lines ("heading", one line of the file to a line) and gives two
// spectra over the first value of each group as abscissa: the second values and the third. A
// group that the file does not hold whole fails (subscript out of range), as does a heading
// with no value after it (input past end of file).
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <memory>
#include <string>

namespace trelvo {

Decoded decodeTaThermal(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "ATA";
    std::int64_t dataStart = 0;
    auto values = std::make_shared<TaThermalValues>();
    d.values = values;
    {
        TextReader text = TextReader::fromText(in.bytes());
        std::string heading;
        bool first = true;
        for (;;) {
            if (text.eof())
                fail(err::PastEnd,
                     "the file holds no \"Time\" line"); // no "Time" line: the values never begin
            const std::string line = text.readLine();
            heading += (first ? "" : "\n") + line;
            first = false;
            values->headingLines.push_back(line);
            if (line.compare(0, 4, "Time") == 0) break;
        }
        d.fileMeta.add("heading", heading);
        dataStart = static_cast<std::int64_t>(text.position()) + 2;
    }
    d.fileMeta.addInteger("data start", dataStart);

    in.require(dataStart, 4, "one value after its heading");
    const double q = static_cast<double>(in.length() - dataStart) / 4.0;
    // Only values whose four bytes are all in the file count: a group that needs one more is
    // incomplete, like a group cut short by the end of the file.
    const std::int64_t whole = in.length() > dataStart ? (in.length() - dataStart) / 4 : 0;
    d.spectra.resize(2);
    Spectrum& second = d.spectra[0];
    Spectrum& third = d.spectra[1];
    for (std::int64_t k = 1; static_cast<double>(k) <= q; k += 3) {
        if (k + 2 > whole) fail(err::Subscript, "the file ends within a group of values");
        const std::int64_t at = dataStart + 4 * (k - 1);
        second.x.push_back(in.f32(at));
        second.y.push_back(in.f32(at + 4));
        third.y.push_back(in.f32(at + 8));
    }
    third.x = second.x;
    return d;
}

} // namespace trelvo

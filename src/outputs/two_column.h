// The two-column file (".odf"): one point per line, abscissa then ordinate, CR LF; and the
// three writers of the driver: channel file -> two-column file, ".dat" channel file -> SPE or
// SPO file, two-column file -> channel file.
#pragma once

#include "model/spectrum.h"
#include "runtime/textfile.h"

#include <string>
#include <vector>

namespace trelvo {

class Session;

// Skips `headerLines` lines of the channel file and writes one line per value: the index
// written as a number, then the value as short number text. Returns the number of values.
// A channel file whose numbers were written with another decimal separator than the point
// (numbers written as numbers under a decimal-comma setting, each followed by a blank) names
// it in `decimalSeparator`: it is read as the point there.
long WriteODF(Session& s, const std::string& channelPath, const std::string& odfPath,
              long headerLines, char decimalSeparator = '.');

// The same file from the values of a decoded channel file (what the decoder of a text input
// that is itself the channel file read after its heading), for a caller that holds that model
// already: the input is not read again. The same bytes as WriteODF of the file; returns the
// number of values, failure 62 when there is none.
long WriteODF(Session& s, const Spectrum& values, const std::string& odfPath);

// Derives the SPE or SPO file (the one ticked) from a ".dat" channel file; `decimalSeparator`
// as for WriteODF.
void WriteSPEorSPO(Session& s, const std::string& channelPath, const std::string& odfPath,
                   double valueCount, char decimalSeparator = '.');

// The ordinates of a two-column file become a count block; with SPE or SPO ticked the output
// then gets that heading.
void Conv2SPE(Session& s, const std::string& odfPath, const std::string& outPath);

// The items of a text file as list input reads them, a window of lines at a time, so that a
// file of any size takes about a megabyte.
class StreamedItems {
  public:
    explicit StreamedItems(const std::string& path) : in_(TextReader::streamed(path)) {}
    bool atEnd() { return in_.atEnd(); }
    Item next() {
        atEnd();
        return in_.readItem();
    }

  private:
    TextReader in_;
};

// A two-column file read back: N lines, then 2 x N items, two per row.
struct TwoColumnRow {
    std::string label; // the first item as text, preceded by a blank
    double value = 0;  // the second item
};
std::vector<TwoColumnRow> readTwoColumn(const std::string& odfPath);

} // namespace trelvo

// Two-column files (".odf", the program's own output and the input of the OMDAQ and DXP
// writers): one point per line, the abscissa and the ordinate, read as list input (items
// parted by commas and line ends, a number also by a blank). The file names no units and holds
// no times. A file is read a window of lines at a time, so that only the points are held.
#include "readers/iba/iba.h"

#include "model/source.h"
#include "runtime/failure.h"
#include "runtime/textfile.h"

namespace trelvo {

Decoded decodeOdf(const Source& src) {
    TextReader in = src.inMemory() ? src.text() : TextReader::streamed(src.path());
    Decoded d;
    d.format = "odf";
    Spectrum& sp = d.spectra.emplace_back();
    while (!in.atEnd()) {
        const double x = in.readItem().number();
        // an abscissa without its ordinate at the end of the file: failure 62
        if (in.atEnd()) fail(err::PastEnd, "its last abscissa has no ordinate");
        sp.x.push_back(x);
        sp.y.push_back(in.readItem().number());
    }
    if (sp.y.empty()) fail(err::PastEnd, "the file holds no point"); // not one point
    return d;
}

} // namespace trelvo

// The dispatch table: which reader a file goes to and where the driver continues.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "outputs/render.h"

namespace trelvo {

class Session;

// Where the driver continues after the reader.
enum class Next {
    TwoColumn,   // two-column step (then SPE/SPO step and plot step)
    Plot,        // plot step
    EndBatch,    // the batch ends at once; the lists stay
    StopOnFlag7, // errFlag 7 ends the batch at once; otherwise two-column step
    EndOnFlag1,  // errFlag 1 ends the loop as if complete; otherwise two-column step
};

inline constexpr long kSpeSpoLines = -1; // header lines: 8 x SPE + SPO of the channel file

using ReaderCall = RenderCall;
using ReaderFn = void (*)(ReaderCall&);

// A format's conversion and its decoder. The conversion renders the format's outputs and runs the
// decoder itself (a format without a decoder yet reads and writes in one pass); the decoder
// alone gives the model to the Python module and to --info.
struct Reader {
    ReaderFn convert = nullptr;
    DecodeFn decode = nullptr;
    constexpr Reader(std::nullptr_t) {}
    constexpr Reader(ReaderFn f) : convert(f) {}
    constexpr Reader(ReaderFn f, DecodeFn d) : convert(f), decode(d) {}
};

struct DispatchRow {
    std::vector<std::string> keys; // extensions (lower case), or sub-formats
    Reader reader;                 // nullptr: no reader, the input is the channel file
    Next next;
    long headerLines = 0;          // for the two-column step; kSpeSpoLines: 8 x S + O
    bool speOffDuringCall = false; // SPE unticked while the reader runs
    bool untickGraph = false;      // DsGr unticked after the reader
    bool regionalNumbers = false;  // the channel file's numbers carry the regional separator
    bool timesInChannels = false;  // a ".dat" channel file holds the live and real time first
    // the model is worth decoding ahead, while the input before is converted: the decoder reads
    // only its input, the rendering asks for the whole model, and the decoding is a good part
    // of the conversion
    bool decodeAhead = false;
};

// By extension first; an extension not there is looked up by specSubtype in the second table.
const std::vector<DispatchRow>& extensionTable();
const std::vector<DispatchRow>& subtypeTable();
const DispatchRow* findRow(const std::vector<DispatchRow>& table, const std::string& key);

inline constexpr std::size_t kHeadBytes = 64;
// The most first bytes a row looks at: an XML root element stands after the declaration,
// processing instructions and comments.
inline constexpr std::size_t kLongestHead = 4096;
// Files whose extension another format shares: a row taken, before the extension's own, when
// the file's first bytes are that format's.
struct ContentRow {
    std::string extension;
    bool (*matches)(std::string_view head); // the first headBytes bytes (or all of a shorter file)
    DispatchRow row;
    std::size_t headBytes = kHeadBytes; // at most kLongestHead
};
const std::vector<ContentRow>& contentTable();

// The row for an input: by its first bytes where its extension is shared (read from the file,
// or given for bytes in memory), then by extension, then by sub-format; null when none.
const DispatchRow* rowFor(const std::string& path, const std::string& subtype,
                          const std::string_view* head = nullptr);

} // namespace trelvo

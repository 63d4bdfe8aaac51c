// Conversions for scripts and terminals: a batch of files as given, with the options of
// trelvo-convert, and a report of what came of it (messages naming their file, the files
// written, the files not converted). The terminal converter and the Python module's convert
// are thin layers over it.
#pragma once

#include "runtime/host.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trelvo {

struct ConvertOptions {
    bool spe = false, spo = false;        // the SPE or SPO channel file
    bool omdaq = false, dxp = false;      // .odf input to an OMDAQ or a DXP file
    std::string subtype;                  // the sub-format ("S100", "OMD", ...); empty: none
    std::string switchText;               // "/debug", "/noTime", "/time" or empty
    std::string outputFolder;             // empty: every output next to its input
    bool yes = false;                     // answer Yes to the question about an unknown format
    bool keepGoing = false;               // after a file that fails, go on with the next
    std::optional<char> decimalSeparator; // empty: the system's
    // what a format leaves for the user ("std_crlf.gaml") goes next to the outputs of its input
    // even without an output folder, never into the process's working folder
    bool leftBesideInputs = false;
    // the outputs: "part" (the program's own files) and the standards' formats ("csv",
    // "jcamp"); empty: "part" alone
    std::vector<std::string> to;
    bool jcampCompress = false; // whole counts of JCAMP-DX outputs in DIFDUP
};

// The outputs `--to` and `to=` name: "part", then the standards' formats of outputs/standard.h.
std::vector<std::string> outputNames();
// The list of a `--to` text ("part,csv"): std::invalid_argument naming an unknown or empty
// entry.
std::vector<std::string> parseOutputList(const std::string& text);

// A message box as trelvo-convert prints it.
struct ConvertMessage {
    std::string input; // the input being converted, as given
    Icon icon = Icon::None;
    std::string text;                       // the message's lines joined by " / "
    static const char* iconName(Icon icon); // "[information] ", ...
    std::string line() const;               // "b.cnf: [information] text"
};

// A failure message ("... Error 62 Input past end of file in 'ODF writing'") taken apart.
struct ReportedFailure {
    std::string input;
    int number = 0; // 0: a rejection that names no failure number
    std::string description;
    std::string message;
};

struct ConvertReport {
    std::vector<ConvertMessage> messages;
    std::vector<ReportedFailure> failures; // every failure or rejection, in order
    std::vector<std::string> written;      // the files written into the output folders
    std::vector<std::string> notConverted; // as given, in batch order
    std::string status;                    // the last status text
    bool refused = false;                  // a question was answered No
    bool ok() const { return failures.empty() && !refused && notConverted.empty(); }
    // "not converted: b.cnf c.cnf", or empty when every file converted.
    std::string notConvertedLine() const;
};

// Runs the batch of "Go" over `files` (paths as given, relative to the working folder). Each
// message is handed to `onMessage` as it is shown. With an output folder, inputs of the same
// name (extension aside) from different folders would write over each other's outputs: then
// nothing is converted. Without `keepGoing` the batch ends where the
// window's would; with it the files after one that ended the batch are converted as a new
// batch, as separate runs would.
ConvertReport convertFiles(const std::vector<std::string>& files, const ConvertOptions& options,
                           const std::function<void(const ConvertMessage&)>& onMessage = {});

} // namespace trelvo

// The session: the shared variables of the main window, its option boxes, the batch lists,
// the status line and progress bar, the regional settings, the command-line switch text, the
// clock and the waits. The driver and every reader take it by reference.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/clock.h"
#include "runtime/host.h"
#include "runtime/regional.h"

namespace trelvo {

// Colours in the blue-green-red order of the status line.
inline constexpr std::uint32_t kBlue = 0xFF0000;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kBlack = 0x000000;

class Session {
  public:
    Session(Host& host, Clock& clock);

    Host& host;
    Clock& clock;
    Regional regional;
    std::string commandLine;   // the argument text after the program's own name
    std::string workingFolder; // the current working folder; empty: the process's own

    // Shared variables of the main window.
    double nCanais = 0;
    double RealTime = 0;
    std::string specSubtype;
    long specinNameSize = 0;
    long specinNameXlen = 0;
    int errFlag = 0;

    // Option boxes (ticked = true). SPE and SPO are never ticked together.
    bool SPE = false, SPO = false, DsGr = false, LogScale = false, cOMDAQ = false, cDXP = false;

    std::array<std::string, 3> outExt{".dat", ".spe", ".spo"};
    // The output extension for the current options: outExt(2 x SPO + SPE).
    const std::string& currentOutExt() const { return outExt[2 * SPO + SPE]; }
    int headingLines() const { return 8 * SPE + SPO; } // of a channel file that follows them

    // The batch lists: file names and full paths, the same files in the same order.
    std::vector<std::string> List1, List2;
    void clearLists();
    std::size_t batchEntry = 0; // the entry of the batch lists being converted (the driver's)

    // Status line Text2 and progress bar ProgressBar1.
    std::string statusText;
    std::uint32_t statusColour = kBlack;
    bool statusBold = false;
    double progress = 0;
    void setStatus(const std::string& text);
    void setStatus(const std::string& text, std::uint32_t colour);
    void setStatusColour(std::uint32_t colour);
    void setStatusBold(bool bold);
    void setProgress(double value);

    Answer message(const std::string& text, Icon icon = Icon::None, Buttons buttons = Buttons::OK,
                   const std::string& title = "");
    // A message that reports a failure or rejects an input (counted in `rejections`).
    void reject(const std::string& text, Icon icon = Icon::Information,
                const std::string& title = "");
    int rejections = 0;
    // A message that reports the failure of a part of an input whose other outputs stand (a
    // block of a linked file): counted in `partsFailed`, it fails the batch's report while the
    // input's outputs take their names.
    void reportPartFailure(const std::string& text, Icon icon = Icon::Information);
    int partsFailed = 0;
    void beep() { host.beep(); }

    // The outputs written from the model in the standards' formats ("csv", "jcamp"; `--to`),
    // and whether the program's own outputs are written too (`--to part`, the default).
    std::vector<std::string> standardOutputs;
    bool partOutputs = true;
    bool jcampCompress = false; // whole counts of JCAMP-DX outputs in DIFDUP

    // Where outputs go: empty, next to their input; otherwise this folder, with the same names.
    std::string outputFolder;
    // The outputs the batch put in their places (full paths, in that order): the driver notes
    // them as each input's outputs take their names.
    std::vector<std::string> written;
    // The output path a format's naming rule formed from its input path, in the output folder.
    // Every reader and the driver form their output paths through it; a step that reads an
    // output back reads it from where this put it.
    std::string outputPath(std::string_view formed) const;

    // A file of the current working folder ("Test.txt", "DICOM.tags", ...).
    std::string workPath(const std::string& name) const;
    // A file that a format leaves for the user beside the outputs of `input` ("std_crlf.gaml"):
    // in the output folder when there is one; otherwise in the working folder, or next to the
    // input where the caller keeps its working folder free of them (`leftBesideInputs`).
    std::string leftPath(const std::string& name, const std::string& input) const;
    bool leftBesideInputs = false;

    // Command-line switches, each recognised only as the whole argument text.
    bool debugSwitch() const;  // "/debug", "/deb", "/d"
    bool noTimeSwitch() const; // "/noTime"
    bool timeSwitch() const;   // "/time", "/t"

    // Requests of the window while a batch runs (the terminal converter makes none):
    // `stopRequested` stops the batch after the file being converted; `waitCut` ends the wait
    // under way at once. Both also end every wait that follows.
    bool stopRequested = false;
    bool waitCut = false;

    // pause: until at least t seconds have passed; delaySec: until strictly more than t.
    // Measured on the seconds-since-midnight clock; a wait across midnight still ends.
    void pause(double t);
    void delaySec(double t);

  private:
    void wait(double t, bool strictly);
};

} // namespace trelvo

// The conversion of a Bruker AXS RAW file: one two-column file per scan range, each line the
// angle padded to 14 characters and the intensity: for RAW1.01 the first range to base + ".odf"
// and the others to base + "_2.odf", "_3.odf", ...; for the layouts that hold several ranges by
// their length, base + "_1.odf", "_2.odf", ... when there is more than one, otherwise
// base + ".odf". The layouts read beyond those the format names are announced first. Failures
// are this format's own: the user is told and three lines go to "TrelvoErr.log" in the working
// folder.
#include "outputs/optical/optical.h"

#include "model/formats/optical.h"
#include "readers/optical/optical.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace trelvo {
namespace {

const char* const kNotRecognized =
    "Not a recognized RAW data format or multiple range data the code cannot yet deal with!";

const char* noticeOf(const std::string& layout) {
    if (layout == kRawFallbackLayout)
        return "Declared as RAW4.00 but not a recognized 4.00 variant\r\n"
               "Attempting to read based on a Rigaku-DIFFRAC/RAW4.00 variant type";
    if (layout == kRawVersion2Layout)
        return "Not a 1st instance recognized RAW data format:\r\n"
               "   - attempting to read as binary RAW version 2";
    return nullptr;
}

void writeRange(TextWriter& out, const Spectrum& sp) {
    for (std::size_t k = 0; k < sp.size(); ++k) {
        const auto x = static_cast<float>(sp.x[k]);
        char* const line = out.reserve(14 + 2 * kNumberTextMax + 2);
        char* at = line + formatNumber(line, x, Precision::Single, '.', false, true);
        // the intensity begins at the 15th character: blanks up to there (a fixed run of them
        // costs less than counting), which the intensity then overwrites
        static constexpr char kBlanks[16] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                             ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
        std::memcpy(at, kBlanks, sizeof kBlanks);
        if (at < line + 14) at = line + 14;
        at += formatNumber(at, static_cast<float>(sp.y[k]), Precision::Single, '.', false, true);
        *at++ = '\r';
        *at++ = '\n';
        out.commit(static_cast<std::size_t>(at - line));
    }
    out.close();
}

void reportFailure(Session& s, const std::string& specinName, const Failure& e,
                   std::int64_t lastRead) {
    s.reject("Unknown error while reading/attempting to read file " + specinName + ". Error " +
                 std::to_string(e.number()) + " > " + e.description() + ". See error log file!",
             Icon::None);
    const DateTime now = s.clock.now();
    TextWriter log(s.workPath("TrelvoErr.log"), TextWriter::Mode::Append,
                   s.regional.decimalSeparator);
    log.line("Error " + std::to_string(e.number()) + " while reading/attempting to read file " +
             specinName + ".");
    std::string stamp = "Error > " + e.description() + ". Time stamp: ";
    if (stamp.size() < 50)
        stamp.resize(49, ' '); // the date begins in column 50
    else
        stamp += "\r\n" + std::string(49, ' ');
    log.text(stamp).text(shortDate(now, s.regional)).zone().text(hhmmss(now)).endLine();
    log.text("Last known good record read: ").number(static_cast<double>(lastRead)).endLine();
    log.close();
}

} // namespace

void renderRaw(RenderCall& c) {
    Session& s = c.s;
    const std::string& specinName = c.specinName;
    Decoded d;
    try {
        d = c.decoded();
    } catch (const RawFailure& e) {
        if (e.layout.empty()) {
            s.reject(kNotRecognized, Icon::Critical);
            return;
        }
        if (const char* notice = noticeOf(e.layout)) s.message(notice, Icon::Exclamation);
        reportFailure(s, specinName, e, e.lastRead);
        return;
    }
    const RawValues& v = d.formatValues<RawValues>();
    if (const char* notice = noticeOf(v.layout)) s.message(notice, Icon::Exclamation);
    s.nCanais = static_cast<double>(v.steps);

    // RAW1.01 counts its ranges and names the first base + ".odf"; the other layouts number them
    // all when there are more than one.
    const bool counted = v.declaredRanges.has_value();
    const bool numbered = v.rangeQuotient ? *v.rangeQuotient > 1
                                          : v.layout == kRawVersion4Layout && d.spectra.size() > 1;
    const std::string base = s.outputPath(baseName(specinName));
    for (std::size_t i = 1; i <= d.spectra.size(); ++i) {
        const Spectrum& sp = d.spectra[i - 1];
        const bool withNumber = counted ? i > 1 : numbered;
        try {
            TextWriter out(withNumber ? base + "_" + std::to_string(i) + ".odf" : base + ".odf",
                           TextWriter::Mode::Create, s.regional.decimalSeparator);
            writeRange(out, sp);
        } catch (const Failure& e) {
            reportFailure(s, specinName, e,
                          sp.formatValues<RawRangeValues>().dataAt +
                              4 * static_cast<std::int64_t>(sp.size()));
            return;
        }
    }
}

} // namespace trelvo

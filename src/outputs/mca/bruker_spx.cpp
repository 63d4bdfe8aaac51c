// The conversion of a Bruker/AXS SDD XML file: a channel file named after the SPE/SPO options,
// each count as integer text. With neither heading the first two fields of the count block
// hold the live and the real time, rounded and in the file's own unit; the SPE heading names
// the spectrum and shows the date and time as the file gives them, made "dd-mm-yyyy" and
// "hh:mm:ss" where they read as such.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "outputs/channel_file.h"
#include "runtime/date_text.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trelvo {
namespace {

double roundedTime(const std::optional<double>& milliseconds) {
    return milliseconds ? roundHalfEven(*milliseconds) : 0;
}

std::string measuredText(const SpxValues& v) {
    std::string date = v.date.value_or("");
    for (int k = 0; k < 2; ++k) {
        const std::size_t dot = date.find('.');
        if (dot != std::string::npos) date[dot] = '-';
    }
    const std::string time = v.time.value_or("");
    const std::optional<DateTime> day = dayMonthYear(date);
    const std::optional<DateTime> clock = clockTime(time);
    return (day ? ddmmyyyy(*day) : date) + "  " + (clock ? hhmmss(*clock) : time);
}

} // namespace

void renderSpx(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(c.specinName) + s.currentOutExt());

    // A file without a real time must not show the real time of the file before it.
    const SpxValues& v = d.formatValues<SpxValues>();
    const double real = roundedTime(v.realTime);
    s.RealTime = real;
    const double live = roundedTime(v.liveTime);
    const double n = v.channelCount;
    const bool timesInBlock = !s.SPE && !s.SPO;
    if (timesInBlock && n < 2) fail(err::Subscript); // no channels to hold the two times

    // Every field is formed before the channel file is opened, so that a count beyond a Long
    // leaves no partial file. Channels 1 and 2 give way to the times unread.
    std::vector<std::int32_t> fields;
    fields.reserve(sp.y.size());
    for (std::size_t i = 0; i < sp.y.size(); ++i)
        fields.push_back(timesInBlock && i == 0   ? toLong(live)
                         : timesInBlock && i == 1 ? toLong(real)
                                                  : toLong(sp.y[i]));

    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    if (s.SPE)
        writeSpeHeading(out, sp.name, measuredText(v), speTimesLine(live, real), n);
    else if (s.SPO)
        writeSpoHeading(out, n);
    CountBlock block(out);
    for (const std::int32_t v : fields) block.addInteger(v);
    out.close();
}

} // namespace trelvo

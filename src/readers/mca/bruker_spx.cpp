// Bruker/AXS SDD XML files (".spx", written by the Esprit software of Bruker's silicon-drift
// X-ray detectors). The decoder uses no XML parser: it looks for a few tags in the lines of the
// file, each line tested in this order, the first match deciding:
//   <ClassInstance Type="TRTSpectrum" Name="...">   the spectrum name
//   <RealTime>, <LifeTime>                          real and live time, in milliseconds
//   <Date>17.11.2018</Date>, <Time>14:05:09</Time>  date and time of the measurement
//   <ChannelCount>                                  the number of channels n
// and stops at the line holding "<Channels>". The n counts follow that tag as comma-separated
// fields; when the line does not also close the element, each count is preceded by one field
// that is dropped. Every line before the counts that holds one element, "<Tag>text</Tag>",
// is a field of the file; <CalibAbs> and <CalibLin> are the energy calibration (keV).
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/date_text.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/textfile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trelvo {
namespace {

constexpr double kMillisecondsPerSecond = 1000.0;

// The text of a line between the end of a tag and the last `dropAtEnd` characters of the line.
std::string between(const std::string& line, std::size_t from, std::size_t dropAtEnd) {
    if (from + dropAtEnd >= line.size()) return "";
    return line.substr(from, line.size() - dropAtEnd - from);
}

struct Header {
    std::optional<std::string> name, date, time;
    std::optional<double> real, live, n;
};

// Applies the first header test that matches the (lower-cased) line.
void takeHeaderLine(const std::string& line, const std::string& lower, Header& h) {
    // Esprit names the element type "TRTSpectrum"; "XXXSpectrum" is kept for other writers.
    static const std::array<std::string, 2> nameTags{"<classinstance type=\"xxxspectrum\" name=\"",
                                                     "<classinstance type=\"trtspectrum\" name=\""};
    for (const std::string& tag : nameTags) {
        const std::size_t p = lower.find(tag);
        if (p != std::string::npos) {
            h.name = between(line, p + tag.size(), 2);
            return;
        }
    }
    struct Tag {
        const char* text;
        int field;
    };
    static constexpr Tag tags[] = {
        {"<realtime>", 0}, {"<lifetime>", 1}, {"<date>", 2}, {"<time>", 3}, {"<channelcount>", 4}};
    for (const Tag& t : tags) {
        const std::string tag = t.text;
        const std::size_t p = lower.find(tag);
        if (p == std::string::npos) continue;
        const std::size_t from = p + tag.size();
        const std::string_view rest = std::string_view(line).substr(from);
        switch (t.field) {
        case 0:
            h.real = leadingNumber(rest);
            break;
        case 1:
            h.live = leadingNumber(rest);
            break;
        case 2:
            h.date = between(line, from, 7);
            break;
        case 3:
            h.time = between(line, from, 7);
            break;
        case 4:
            h.n = leadingNumber(rest);
            break;
        }
        return;
    }
}

// A line that holds one element and nothing else: "<Tag>text</Tag>" around blanks and tabs.
void takeElement(std::string_view line, Fields& fields) {
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (line.size() < 7 || line.front() != '<' || line.back() != '>') return;
    const std::size_t open = line.find('>');
    const std::string_view tag = line.substr(1, open - 1);
    if (tag.empty() || tag.find_first_of(" /<\"=") != std::string_view::npos) return;
    const std::string close = "</" + std::string(tag) + ">";
    if (line.size() < open + 1 + close.size() || !line.ends_with(close)) return;
    const std::string text(line.substr(open + 1, line.size() - open - 1 - close.size()));
    if (text.find('<') != std::string::npos) return;
    Field f{std::string(tag), text, std::nullopt};
    double v = 0;
    try {
        if (parseNumber(f.text, v)) f.number = v;
    } catch (const Failure&) {
        // a number beyond a double stays the text it is
    }
    fields.add(std::move(f));
}

// One field of the channel data: the number at the start of its text, which runs to the next
// comma or line end. Blanks, tabs and line ends before it are skipped; the number ends at the
// first character that cannot continue it (so "12</Channels>" is 12). Failure 62 at the end
// of the file.
double readCount(TextReader& in) {
    const std::string& b = in.bytes();
    std::size_t p = in.position();
    while (p < b.size() && (b[p] == ' ' || b[p] == '\t' || b[p] == '\r' || b[p] == '\n')) ++p;
    if (p >= b.size()) {
        in.seek(p);
        fail(err::PastEnd, "the file ends before the channels it declares");
    }
    std::size_t end = b.find_first_of(",\r\n", p);
    if (end == std::string::npos) end = b.size();
    std::string_view field(b.data() + p, end - p);
    field = field.substr(0, field.find(' '));
    in.seek(end + (end < b.size() && b[end] == ',' ? 1 : in.lineEndLength(end)));
    return leadingNumber(field);
}

// The date as the file gives it, its first two "." made "-".
std::string dashedDate(std::string date) {
    for (int k = 0; k < 2; ++k) {
        const std::size_t dot = date.find('.');
        if (dot != std::string::npos) date[dot] = '-';
    }
    return date;
}

} // namespace

Decoded decodeSpx(const Source& src) {
    TextReader in = src.text();
    Decoded d;
    d.format = "spx";
    Spectrum& sp = d.spectra.emplace_back();

    Header h;
    Fields elements;
    std::size_t dataStart = 0;
    bool closedOnLine = false;
    bool found = false;
    while (!in.eof()) {
        const std::size_t lineStart = in.position();
        const std::string line = in.readLine();
        const std::string lower = lowerCase(line);
        takeHeaderLine(line, lower, h);
        const std::size_t p = lower.find("<channels>");
        if (p != std::string::npos) {
            dataStart = lineStart + p + 10;
            closedOnLine = lower.find("</channels>") != std::string::npos;
            found = true;
            break;
        }
        takeElement(line, elements);
    }

    // What the tests of the lines took, as they took it; then every element in the file's order.
    if (h.name) d.fileMeta.add("name", *h.name);
    if (h.real) d.fileMeta.add("real time", *h.real);
    if (h.live) d.fileMeta.add("live time", *h.live);
    if (h.date) d.fileMeta.add("date", *h.date);
    if (h.time) d.fileMeta.add("time", *h.time);
    const double n = h.n.value_or(0);
    d.fileMeta.add("channel count", n);
    d.fileMeta.append(std::move(elements));
    auto header = std::make_shared<SpxValues>();
    header->realTime = h.real;
    header->liveTime = h.live;
    header->date = h.date;
    header->time = h.time;
    header->channelCount = n;
    d.values = header;

    sp.name = d.title = h.name.value_or("");
    if (h.real) sp.realTime = *h.real / kMillisecondsPerSecond;
    if (h.live) sp.liveTime = *h.live / kMillisecondsPerSecond;
    if (h.date && h.time) {
        const std::optional<DateTime> day = dayMonthYear(dashedDate(*h.date));
        const std::optional<DateTime> clock = clockTime(*h.time);
        if (day && clock)
            sp.start = StartTime{fromCalendar(day->year, day->month, day->day, clock->hour,
                                              clock->minute, clock->second),
                                 true};
    }
    const std::optional<FieldView> abs = d.fileMeta.find("CalibAbs");
    const std::optional<FieldView> lin = d.fileMeta.find("CalibLin");
    if (abs && lin && abs->number && lin->number)
        sp.energyCalibration = {*abs->number, *lin->number};

    if (!found && n >= 1)
        fail(err::PastEnd, "the file holds no channel data"); // the channel data never begin
    in.seek(dataStart);
    // Every count is read from the file, so a channel count beyond the data ends in failure 62
    // when the file ends, never in a loop that outlives it.
    std::vector<double> values;
    bool whole = true;
    for (double i = 1; i <= n; ++i) {
        if (!closedOnLine) readCount(in);
        const double v = readCount(in);
        whole = whole && v > -9.2e18 && v < 9.2e18 && v == std::trunc(v);
        values.push_back(v);
    }
    if (whole) {
        std::vector<std::int64_t> counts;
        counts.reserve(values.size());
        for (const double v : values) counts.push_back(static_cast<std::int64_t>(v));
        sp.setCounts(std::move(counts));
    } else {
        sp.y = std::move(values);
    }
    return d;
}

} // namespace trelvo

// Bruker/AXS SDD XML files (".spx", written by the Esprit software of Bruker's silicon-drift
// X-ray detectors). The reader uses no XML parser: it looks for a few tags in the lines of the
// file, each line tested in this order, the first match deciding:
//   <ClassInstance Type="TRTSpectrum" Name="...">   the spectrum name
//   <RealTime>, <LifeTime>                          real and live time, in the file's unit
//   <Date>17.11.2018</Date>, <Time>14:05:09</Time>  date and time of the measurement
//   <ChannelCount>                                  the number of channels n
// and stops at the line holding "<Channels>". The n counts follow that tag as comma-separated
// fields; when the line does not also close the element, each count is preceded by one field
// that is dropped. It writes a channel file named after the SPE/SPO options; with neither, the
// first two fields of the count block hold the live and the real time.
#include "readers/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <array>
#include <cstdint>
#include <optional>

namespace trelvo {
namespace {

struct Header {
    std::string name;
    double live = 0;
    std::string date; // as found, its first two "." made "-"
    std::string time;
    double n = 0; // channel count
};

// The text of a line between the end of a tag and the last `dropAtEnd` characters of the line.
std::string between(const std::string& line, std::size_t from, std::size_t dropAtEnd) {
    if (from + dropAtEnd >= line.size()) return "";
    return line.substr(from, line.size() - dropAtEnd - from);
}

// Applies the first header test that matches the (lower-cased) line.
void takeHeaderLine(const std::string& line, const std::string& lower, Header& h, Session& s) {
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
            s.RealTime = roundHalfEven(leadingNumber(rest));
            break;
        case 1:
            h.live = roundHalfEven(leadingNumber(rest));
            break;
        case 2: {
            h.date = between(line, from, 7);
            for (int k = 0; k < 2; ++k) {
                const std::size_t dot = h.date.find('.');
                if (dot != std::string::npos) h.date[dot] = '-';
            }
            break;
        }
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

// Up to three whole numbers separated by one of `seps`, blanks around the text allowed.
struct NumberParts {
    std::array<int, 3> value{0, 0, 0};
    std::array<int, 3> digits{0, 0, 0};
    int count = 0;
};

std::optional<NumberParts> numberParts(std::string_view text, std::string_view seps) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    NumberParts r;
    std::size_t i = 0;
    while (i < text.size()) {
        if (r.count == 3) return std::nullopt;
        const auto k = static_cast<std::size_t>(r.count++);
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && r.digits[k] < 4) {
            r.value[k] = r.value[k] * 10 + (text[i++] - '0');
            ++r.digits[k];
        }
        if (r.digits[k] == 0) return std::nullopt;
        if (i == text.size()) break;
        if (seps.find(text[i]) == std::string_view::npos || ++i == text.size()) return std::nullopt;
    }
    if (r.count == 0) return std::nullopt;
    return r;
}

bool isLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// A date text as "dd-mm-yyyy": day, month and year (or year, month and day when it begins
// with four digits); a two-digit year below 30 is in the 2000s. A text that is not a date is
// kept as it stands.
std::string dateText(const std::string& text) {
    const auto p = numberParts(text, "-/");
    if (!p || p->count != 3) return text;
    int day = p->value[0], month = p->value[1], year = p->value[2];
    const auto& d = p->digits;
    if (d[0] == 4) {
        if (d[1] > 2 || d[2] > 2) return text;
        std::swap(day, year);
    } else {
        if (d[0] > 2 || d[1] > 2 || (d[2] != 2 && d[2] != 4)) return text;
        if (d[2] == 2) year += year < 30 ? 2000 : 1900;
    }
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1) return text;
    if (day > days[month - 1] + (month == 2 && isLeap(year))) return text;
    return ddmmyyyy(fromCalendar(year, month, day));
}

// A time text as "hh:mm:ss" (hours and minutes, seconds optional); other texts stand as they
// are.
std::string timeText(const std::string& text) {
    const auto p = numberParts(text, ":");
    if (!p || p->count < 2) return text;
    for (int d : p->digits)
        if (d > 2) return text;
    if (p->value[0] > 23 || p->value[1] > 59 || p->value[2] > 59) return text;
    return hhmmss(fromCalendar(1899, 12, 30, p->value[0], p->value[1], p->value[2]));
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
        fail(err::PastEnd);
    }
    std::size_t end = b.find_first_of(",\r\n", p);
    if (end == std::string::npos) end = b.size();
    std::string_view field(b.data() + p, end - p);
    field = field.substr(0, field.find(' '));
    in.seek(end + (end < b.size() && b[end] == ',' ? 1 : in.lineEndLength(end)));
    return leadingNumber(field);
}

} // namespace

void ConvFileXML(std::string& specinName, Session& s) {
    TextReader in(specinName);
    specinName = s.outputPath(baseName(specinName) + s.currentOutExt());
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);

    // A file without a real time must not show the real time of the file before it.
    s.RealTime = 0;
    Header h;
    std::size_t dataStart = 0;
    bool closedOnLine = false;
    bool found = false;
    while (!in.eof()) {
        const std::size_t lineStart = in.position();
        const std::string line = in.readLine();
        const std::string lower = lowerCase(line);
        takeHeaderLine(line, lower, h, s);
        const std::size_t p = lower.find("<channels>");
        if (p != std::string::npos) {
            dataStart = lineStart + p + 10;
            closedOnLine = lower.find("</channels>") != std::string::npos;
            found = true;
            break;
        }
    }

    if (s.SPE) {
        writeSpeHeading(out, h.name, dateText(h.date) + "  " + timeText(h.time),
                        speTimesLine(h.live, s.RealTime), h.n);
    } else if (s.SPO) {
        writeSpoHeading(out, h.n);
    }
    const bool timesInBlock = !s.SPE && !s.SPO;
    if (timesInBlock && h.n < 2) fail(err::Subscript); // no channels to hold the two times
    if (!found && h.n >= 1) fail(err::PastEnd);        // the channel data never begin

    in.seek(dataStart);
    CountBlock block(out);
    // Every count is read from the file, so a channel count beyond the data ends in failure 62
    // when the file ends, never in a loop that outlives it.
    for (double i = 1; i <= h.n; ++i) {
        if (!closedOnLine) readCount(in);
        const double count = readCount(in);
        if (timesInBlock && i == 1)
            block.addInteger(toLong(h.live));
        else if (timesInBlock && i == 2)
            block.addInteger(toLong(s.RealTime));
        else
            block.addInteger(toLong(count));
    }
    out.close();
}

} // namespace trelvo

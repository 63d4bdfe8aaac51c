// IAEA SPE files (".spe"): the text exchange form of gamma spectra that ORTEC's Maestro and
// GammaVision, many other acquisition programs and Trelvo itself write. Sections begin with a
// line "$KEY:" and run to the next such line:
//   $SPEC_ID:   the sample description          $DATE_MEA:  "mm/dd/yyyy hh:mm:ss" (Trelvo's
//   $MEAS_TIM:  live and real time, seconds                 own files "dd-mm-yyyy  hh:mm:ss")
//   $DATA:      the range line "first last", then the counts, one or more to a line
//   $ENER_FIT:  offset and slope of the energy      $MCA_CAL:   the number of terms, then the
//               calibration                                     terms, lowest order first
// The counts are the items after the range line up to the first one that begins with "$" (or
// the acquisition start that Trelvo's "/time" puts after them), as the two-column step reads
// them. A file that declares more channels in its range line than it holds fails with 62.
#include "readers/mca/channel_values.h"
#include "readers/mca/mca.h"

#include "model/source.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/textfile.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

// The counts after the range line "first last", up to the next "$" section: failure 62 when
// there are fewer than the range declares (a file cut short). A range line that is not two
// whole numbers declares nothing.
void requireDeclaredCounts(const std::string& rangeLine, TextReader& in) {
    TextReader range = TextReader::fromText(rangeLine);
    std::vector<double> ends;
    while (ends.size() < 3 && !range.eof()) {
        const Item item = range.readItem();
        if (!item.numeric || item.value != std::floor(item.value)) return;
        ends.push_back(item.value);
    }
    if (ends.size() != 2 || ends[1] < ends[0]) return;
    const double declared = ends[1] - ends[0] + 1;
    double found = 0;
    while (found < declared && !in.atEnd()) {
        const Item item = in.readItem();
        if (!item.text.empty() && item.text[0] == '$') break;
        ++found;
    }
    if (found < declared)
        throw Failure(err::PastEnd, failureDescription(err::PastEnd) +
                                        ": the file holds fewer than " + compactText(declared) +
                                        " channels");
}

// The numbers of a line, as far as they go.
std::vector<double> numbersOf(std::string_view line) {
    TextReader in = TextReader::fromText(std::string(line));
    std::vector<double> v;
    while (in.atItem()) {
        const Item item = in.readItem();
        if (!item.numeric) break;
        v.push_back(item.value);
    }
    return v;
}

// A section as it is read: its lines joined by line feeds, and the first two apart.
struct Section {
    std::string key;
    std::string text;
    std::size_t lines = 0;
    std::string first, second;

    void add(const std::string& line) {
        if (lines) text += '\n';
        text += line;
        if (lines == 0) first = line;
        if (lines == 1) second = line;
        ++lines;
    }
};

int twoDigits(std::string_view t, std::size_t at) {
    if (at + 2 > t.size() || t[at] < '0' || t[at] > '9' || t[at + 1] < '0' || t[at + 1] > '9')
        return -1;
    return (t[at] - '0') * 10 + (t[at + 1] - '0');
}

// "mm/dd/yyyy hh:mm:ss", or "dd-mm-yyyy  hh:mm:ss" as Trelvo writes it; none for anything else.
std::optional<DateTime> measured(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    if (t.size() < 19 || (t[2] != '/' && t[2] != '-') || t[5] != t[2]) return std::nullopt;
    const int a = twoDigits(t, 0), b = twoDigits(t, 3);
    const int century = twoDigits(t, 6), yy = twoDigits(t, 8);
    std::size_t at = 10;
    while (at < t.size() && t[at] == ' ') ++at;
    if (at == 10 || at + 8 > t.size() || t[at + 2] != ':' || t[at + 5] != ':') return std::nullopt;
    const int hour = twoDigits(t, at), minute = twoDigits(t, at + 3), second = twoDigits(t, at + 6);
    const int month = t[2] == '/' ? a : b;
    const int day = t[2] == '/' ? b : a;
    if (century < 0 || yy < 0 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 ||
        minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const int year = century * 100 + yy;
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day > days[month - 1] + (month == 2 && leap)) return std::nullopt;
    return fromCalendar(year, month, day, hour, minute, second);
}

// The next line of a text that may be streamed (see TextReader::more); false at its end.
bool nextLine(TextReader& in, std::string& line) {
    if (in.atEnd()) return false;
    line = in.readLine();
    return true;
}

// The heading, up to and including the "$DATA:" line, and the range line after it: the number
// of lines up to "$DATA:", or -1 for a file without them, which has no counts to read (`lacks`
// then says what it lacks).
long headingOrNone(TextReader& in, std::string& rangeLine, const char*& lacks) {
    long lines = 0;
    bool data = false;
    std::string line;
    while (!data && nextLine(in, line)) {
        data = line.compare(0, 6, "$DATA:") == 0;
        ++lines;
    }
    if (data && nextLine(in, rangeLine)) return lines;
    lacks = data ? "the file ends after its \"$DATA:\" line" : "the file holds no \"$DATA:\" line";
    return -1;
}

// The same, failure 62 naming what the file lacks.
long heading(TextReader& in, std::string& rangeLine) {
    const char* lacks = nullptr;
    const long lines = headingOrNone(in, rangeLine, lacks);
    if (lines < 0) fail(err::PastEnd, lacks);
    return lines;
}

// A calibration without zero terms of the highest orders; none unless it has a slope.
std::vector<double> calibration(std::vector<double> c) {
    while (!c.empty() && c.back() == 0) c.pop_back();
    for (const double v : c)
        if (!std::isfinite(v)) return {};
    return c.size() < 2 ? std::vector<double>{} : c;
}

} // namespace

long speHeadingLines(const Source& src) {
    // the heading and the declared counts as the decoder checks them, a window of lines at a
    // time; the values are the two-column step's to read
    // (a conversion's failure names the input alone, as it always has)
    TextReader in = src.inMemory() ? src.text() : TextReader::streamed(src.path());
    std::string rangeLine;
    const char* lacks = nullptr;
    const long lines = headingOrNone(in, rangeLine, lacks);
    if (lines < 0) fail(err::PastEnd);
    requireDeclaredCounts(rangeLine, in);
    return lines;
}

Decoded decodeSpe(const Source& src) {
    // A file is read a window of lines at a time, three times over (its heading and declared
    // counts, its sections, its values), so that its text is never held whole: a file of
    // millions of sections holds only its fields.
    auto reader = [&] { return src.inMemory() ? src.text() : TextReader::streamed(src.path()); };
    Decoded d;
    d.format = "spe";
    d.remarkFields = Decoded::RemarkFields{"SPEC_REM", "remarks"}; // held once, in fileMeta
    Spectrum& sp = d.spectra.emplace_back();

    std::string rangeLine;
    long lines = 0;
    {
        TextReader in = reader();
        lines = heading(in, rangeLine);
        requireDeclaredCounts(rangeLine, in);
    }

    // Every section as a field of the file, in its order, taken when it ends; of the data only
    // the range line.
    auto take = [&](const Section& s) {
        const std::string& text = s.text;
        double v = 0;
        if (s.lines == 1 && parseNumber(text, v))
            d.fileMeta.add(Field{s.key, text, v});
        else
            d.fileMeta.add(s.key, text);
        const std::string& first = s.first;
        if (s.key == "SPEC_ID") {
            d.title = sp.name = text;
        } else if (s.key == "MEAS_TIM") {
            const std::vector<double> t = numbersOf(first);
            if (t.size() >= 1) sp.liveTime = t[0];
            if (t.size() >= 2) sp.realTime = t[1];
        } else if (s.key == "DATE_MEA") {
            if (const std::optional<DateTime> when = measured(first))
                sp.start = StartTime{*when, true};
        } else if (s.key == "ENER_FIT" && sp.energyCalibration.empty()) {
            const std::vector<double> c = numbersOf(first);
            sp.energyCalibration = calibration(c);
        } else if (s.key == "MCA_CAL" && s.lines >= 2) {
            // the number of terms, then the terms; it holds the quadratic term ENER_FIT lacks
            const std::vector<double> n = numbersOf(first);
            const std::vector<double> c = numbersOf(s.second);
            if (n.size() == 1 && n[0] >= 1 && n[0] == std::floor(n[0]) &&
                c.size() >= static_cast<std::size_t>(n[0]))
                sp.energyCalibration = calibration(
                    std::vector<double>(c.begin(), c.begin() + static_cast<long>(n[0])));
        }
    };
    {
        std::optional<Section> open;
        TextReader all = reader();
        for (std::string line; nextLine(all, line);) {
            if (!line.empty() && line[0] == '$') {
                if (open) take(*open);
                std::string key = line.substr(1);
                while (!key.empty() && key.back() == ' ') key.pop_back();
                if (!key.empty() && key.back() == ':') key.pop_back();
                open.emplace().key = std::move(key);
            } else if (open && (open->key != "DATA" || open->lines == 0)) {
                open->add(line);
            }
        }
        if (open) take(*open);
    } // the text let go before it is read again

    // the line of "$DATA:", which the conversion's heading ends after (with the range line)
    d.fileMeta.addInteger("data line", lines);
    TextReader in = reader();
    heading(in, rangeLine);
    const std::size_t valuesStart = in.position();
    setValues(sp, channelValues(std::move(in), valuesStart));
    return d;
}

} // namespace trelvo

// Text inputs that are themselves channel files, read after a fixed number of heading lines:
// ".asc" (54 lines), ".rbs" and ".sim" (12) from ion-beam-analysis programs, and ".dat", the
// channel file Trelvo writes (none). The values are what the two-column step reads from them;
// the heading lines are kept as they stand. Where the file's values are pairs or carry the
// times in their first two places, the model still holds them one after the other, as read.
#include "readers/mca/channel_values.h"
#include "readers/mca/mca.h"

#include "model/source.h"
#include "runtime/failure.h"
#include "runtime/paths.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace trelvo {
namespace {

// What Trelvo's "/time" writes after the counts of a channel file; the counts end there.
constexpr std::string_view kAcquisitionStart = "Acq_Start_time: ";

Decoded decodeAfterHeading(const Source& src, const std::string& format, long headingLines) {
    // a file is read a window of lines at a time, so that only its values are held
    TextReader in = src.inMemory() ? src.text() : TextReader::streamed(src.path());
    Decoded d;
    d.format = format;
    std::string heading;
    for (long i = 0; i < headingLines; ++i) {
        in.atEnd(); // a streamed window reaches the next line
        heading += (i ? "\n" : "") + in.readLine();
    }
    if (headingLines > 0) d.fileMeta.add("heading", heading);
    const std::size_t from = in.position();
    setValues(d.spectra.emplace_back(), channelValues(std::move(in), from));
    return d;
}

// The common item of a channel file, a whole number of at most nine digits (an optional "-",
// no leading zero) followed by a delimiter, read where it stands: its value, and `p` moved on
// as list input moves past it. False for any other item, `p` then unchanged. The text ends in
// a NUL at `last`.
bool plainWhole(const char*& p, const char* last, double& value) {
    const char* start = p;
    while (*start == ' ') ++start;
    const bool negative = *start == '-';
    const char* const digits = start + negative;
    const char* q = digits;
    std::int64_t whole = 0; // ten digits at most: the tenth tells the item is too long
    while (static_cast<unsigned char>(*q - '0') < 10 && q - digits < 10)
        whole = whole * 10 + (*q++ - '0');
    const std::ptrdiff_t n = q - digits;
    const char c = *q;
    if (n == 0 || n > 9 || (*digits == '0' && (n > 1 || negative)) ||
        !(c == ' ' || c == ',' || c == '\r' || c == '\n' || q == last))
        return false;
    value = static_cast<double>(negative ? -whole : whole);
    p = afterDelimiter(q, last);
    return true;
}

} // namespace

std::vector<double> channelValues(TextReader in, std::size_t from) {
    // the stamp ends the values (a line never parts between two windows of a streamed text)
    auto endAtStamp = [&](std::size_t at) {
        const std::size_t stamp = in.bytes().find(kAcquisitionStart, at);
        if (stamp != std::string::npos) in.endAt(stamp);
    };
    endAtStamp(from);
    in.seek(from);
    std::vector<double> values;
    for (;;) {
        if (!in.atItem()) {
            if (!in.more()) break;
            endAtStamp(in.readMore());
            continue;
        }
        // a run of the common items where they stand, then any other item as list input reads it
        const char* p = in.cursor();
        const char* const last = in.end();
        const char* const first = p;
        for (double whole = 0; p < last && plainWhole(p, last, whole);) values.push_back(whole);
        in.setCursor(p);
        if (p != first) continue;
        const Item item = in.readItem();
        if (!item.text.empty() && item.text[0] == '$') break;
        values.push_back(item.number());
    }
    return values;
}

void setValues(Spectrum& sp, std::vector<double> values) {
    bool whole = true;
    for (const double v : values) whole = whole && v > -9.2e18 && v < 9.2e18 && v == std::trunc(v);
    if (!whole) {
        sp.y = std::move(values);
        return;
    }
    std::vector<std::int64_t> counts;
    counts.reserve(values.size());
    for (const double v : values) counts.push_back(static_cast<std::int64_t>(v));
    // whole values are their counts exactly: they stay as the values (what setCounts makes)
    sp.counts = std::move(counts);
    sp.y = std::move(values);
}

Decoded decodeAsc(const Source& src) {
    return decodeAfterHeading(src, "asc", 54);
}

Decoded decodeRbs(const Source& src) {
    return decodeAfterHeading(src, extensionOf(src.path()) == "sim" ? "sim" : "rbs", 12);
}

Decoded decodeDat(const Source& src) {
    return decodeAfterHeading(src, "dat", 0);
}

} // namespace trelvo

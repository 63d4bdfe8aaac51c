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
    TextReader in = src.text();
    Decoded d;
    d.format = format;
    std::string heading;
    for (long i = 0; i < headingLines; ++i) heading += (i ? "\n" : "") + in.readLine();
    if (headingLines > 0) d.fileMeta.add("heading", heading);
    const std::size_t from = in.position();
    setValues(d.spectra.emplace_back(), channelValues(std::move(in), from));
    return d;
}

} // namespace

std::vector<double> channelValues(TextReader in, std::size_t from) {
    const std::size_t stamp = in.bytes().find(kAcquisitionStart, from);
    if (stamp != std::string::npos) in.endAt(stamp);
    in.seek(from);
    std::vector<double> values;
    while (in.atItem()) {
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

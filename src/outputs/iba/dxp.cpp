// DXP files both ways. A DXP file converts into a ".dat" channel file of its 4096 counts, ten
// characters a count, eight to a line (a file of no known layout gives 4096 zeros). A two-column
// file goes the other way, into ".2xp" (packed values high byte first), ".dxp" (low byte first)
// and ".4xp" (Longs).
#include "outputs/iba/iba.h"

#include "outputs/two_column.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr long kDxpChannels = 4096;

// The packed value of a count: its twelve leading bits and their shift. Counts below 0 or of
// 2^27 and more do not fit (failure 6).
std::uint16_t pack(std::int32_t y) {
    if (y < 0 || y >= (1 << 27)) fail(err::Overflow);
    if (y <= 4095) return static_cast<std::uint16_t>(y);
    int e = 12;
    while ((y >> e) != 0) ++e; // y has e binary digits
    return static_cast<std::uint16_t>((e - 12) * 4096 + (y >> (e - 12)));
}

// The counts of a two-column file, one per line: n rounded up to 1024 multiples, 3072 to 4096.
// The text is read as list input, as it is for the OMDAQ file.
std::vector<std::int32_t> readIntensities(const std::string& path) {
    long long m = 0;
    for (StreamedItems in(path); !in.atEnd(); ++m) in.next();
    long long n = static_cast<long long>(roundHalfEven(static_cast<double>(m) / 2));
    if (n % 1024) n = (n / 1024 + 1) * 1024;
    if (n == 3072) n = 4096;
    if (n < 1) fail(err::Subscript); // nothing to write
    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    StreamedItems in(path);
    for (std::size_t i = 0; i < counts.size() && !in.atEnd(); ++i) {
        in.next(); // the abscissa
        counts[i] = toLong(in.next().number());
    }
    return counts;
}

} // namespace

void renderDxp(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const Spectrum& sp = d.spectra.front();
    c.specinName = s.outputPath(baseName(c.specinName) + ".dat");
    s.nCanais = kDxpChannels;
    TextWriter out(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kDxpChannels); ++i) {
        out.text(rightAlign(integerText(i < sp.counts.size() ? sp.counts[i] : 0), 10));
        if ((i + 1) % 8 == 0) out.endLine();
    }
    out.close();
}

void Conv2DXP(std::string& specinName, Session& s) {
    const std::vector<std::int32_t> counts = readIntensities(specinName);
    const std::string base = s.outputPath(baseName(specinName));

    // every count is packed before a file is written: one that does not fit leaves none
    std::string high, low;
    high.reserve(2 * counts.size());
    low.reserve(2 * counts.size());
    for (const std::int32_t y : counts) {
        const std::uint16_t w = pack(y);
        const char hi = static_cast<char>(w >> 8), lo = static_cast<char>(w & 0xFF);
        high += hi;
        high += lo;
        low += lo;
        low += hi;
    }
    writeFileBytes(base + ".2xp", high);
    writeFileBytes(base + ".dxp", low);

    writeFileBytes(base + ".4xp", std::string_view(reinterpret_cast<const char*>(counts.data()),
                                                   counts.size() * sizeof(std::int32_t)));
}

} // namespace trelvo

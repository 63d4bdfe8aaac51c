// DXP channel files (XIA digital X-ray processors): 4096 channels and no header. The bytes per
// channel, file length \ 4096, tell the layout: 4 a Long per channel, 3 a skipped byte and a
// packed 16-bit value, 2 the packed value alone. A packed value holds a count in floating
// form: its top four bits an exponent x, its low twelve a mantissa m, the count m x 2^x; counts
// up to 4095 are exact. The reader writes the counts as a ".dat" channel file, ten characters
// a count, eight to a line. Two-column files go the other way, into ".2xp" (packed values high
// byte first), ".dxp" (low byte first) and ".4xp" (Longs).
#include "readers/iba/iba.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <array>
#include <cstdint>
#include <vector>

namespace trelvo {
namespace {

constexpr long kDxpChannels = 4096;

std::int32_t unpack(std::uint16_t w) {
    return static_cast<std::int32_t>(w % 4096) << (w / 4096);
}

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
std::vector<std::int32_t> readIntensities(const std::string& path) {
    TextReader in(path);
    long long m = 0;
    for (; !in.eof(); ++m) in.readItem();
    long long n = static_cast<long long>(roundHalfEven(static_cast<double>(m) / 2));
    if (n % 1024) n = (n / 1024 + 1) * 1024;
    if (n == 3072) n = 4096;
    if (n < 1) fail(err::Subscript); // nothing to write
    std::vector<std::int32_t> counts(static_cast<std::size_t>(n), 0);
    in.seek(0);
    for (std::size_t i = 0; i < counts.size() && !in.eof(); ++i) {
        in.readItem(); // the abscissa
        counts[i] = toLong(in.readNumber());
    }
    return counts;
}

} // namespace

void ConvDXP(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    specinName = s.outputPath(baseName(specinName) + ".dat");
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    s.nCanais = kDxpChannels;
    // shorter than 4096 two-byte records, a file holds no layout: its counts are not made up
    in.require(0, 2 * kDxpChannels, "4096 channels");
    std::vector<std::int32_t> counts(kDxpChannels, 0);
    const std::int64_t bytesPerChannel = in.length() / kDxpChannels;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const auto at = static_cast<std::int64_t>(i) * bytesPerChannel;
        if (bytesPerChannel == 4)
            counts[i] = in.i32(at);
        else if (bytesPerChannel == 3)
            counts[i] = unpack(in.u16(at + 1));
        else if (bytesPerChannel == 2)
            counts[i] = unpack(in.u16(at));
    }
    for (std::size_t i = 0; i < counts.size(); ++i) {
        out.text(rightAlign(integerText(counts[i]), 10));
        if ((i + 1) % 8 == 0) out.endLine();
    }
    out.close();
}

// EVT files: a plain sequence of doubles, N = file length / 8.
void ConvEVT(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    specinName = s.outputPath(baseName(specinName) + ".dat");
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    const std::int64_t n = in.length() / 8;
    s.nCanais = static_cast<double>(n);
    in.require(0, 8, "one value");
    for (std::int64_t i = 0; i < n; ++i) {
        out.number(in.f64(8 * i));
        if ((i + 1) % 256 == 0) out.endLine();
    }
    out.close();
}

void Conv2DXP(std::string& specinName, Session& s) {
    const std::vector<std::int32_t> counts = readIntensities(specinName);
    const std::string base = s.outputPath(baseName(specinName));

    // the files hold what was packed before a count that does not fit
    std::string high, low;
    high.reserve(2 * counts.size());
    low.reserve(2 * counts.size());
    try {
        for (const std::int32_t y : counts) {
            const std::uint16_t w = pack(y);
            const char hi = static_cast<char>(w >> 8), lo = static_cast<char>(w & 0xFF);
            high += hi;
            high += lo;
            low += lo;
            low += hi;
        }
    } catch (const Failure&) {
        writeFileBytes(base + ".2xp", high);
        writeFileBytes(base + ".dxp", low);
        throw;
    }
    writeFileBytes(base + ".2xp", high);
    writeFileBytes(base + ".dxp", low);

    ByteWriter longs;
    longs.putRaw(0, counts.data(), counts.size() * sizeof(std::int32_t));
    longs.save(base + ".4xp");
}

} // namespace trelvo

// Genie2K CNF files (Canberra's Genie 2000 acquisition software). The file is a chain of
// blocks that a directory names: 48-byte entries from byte 70 hex, ended by a zero type, each
// with the block type as 32 bits at byte 0 and the block's offset as 32 bits at byte 10.
//   - the channel count N: the two bytes after the first D0 01 pair (N below 32768);
//   - the time record: a byte 01 followed by the start time (unsigned 64-bit, 100 ns units
//     since 17-Nov-1858), the real and the live time (each stored as the bitwise complement of
//     a 64-bit duration in 100 ns units, so that record offsets 16 and 24 hold FF). The
//     acquisition parameter block (type 12000 hex) places it: its 48-byte header gives at 36
//     the record's offset from the header's end. Without that block the first byte 01 whose
//     record passes the FF test stands for it;
//   - the spectrum: N signed 32-bit counts after the 512-byte header of the spectrum block
//     (type 12005 hex); without that block, the last 4 x N bytes of the file. Newer files put
//     further blocks after the spectrum;
//   - the energy calibration: the acquisition parameter header gives at 34 the offset of the
//     calibration section from its end; the coefficients (lowest order first) are four PDP-11
//     floats from byte 68 of that section.
// Files of newer acquisition versions may hold no time record at all: they decode without
// times.
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace trelvo {
namespace {

constexpr double kTicksPerSecond = 10'000'000.0; // 100 ns units
constexpr int kRecordLength = 25;
constexpr std::int64_t kSpectrumHeader = 512;

struct Directory {
    static constexpr std::int64_t first = 0x70;
    static constexpr std::int64_t entry = 48;
    static constexpr std::int64_t offset = 10;
    static constexpr std::uint32_t acquisition = 0x12000;
    static constexpr std::uint32_t spectrum = 0x12005;
    static constexpr std::int64_t maxEntries = 64;
};
struct AcquisitionBlock {
    static constexpr std::int64_t header = 48;
    static constexpr std::int64_t calibrationAt = 34;
    static constexpr std::int64_t timesAt = 36;
    static constexpr std::int64_t coefficients = 68;
    static constexpr int terms = 4;
};

// The channel count after the first D0 01 pair; 0 when there is none.
long channelCount(const ByteFile& in) {
    const std::int64_t m = in.find("\xD0\x01");
    if (m < 0) return 0;
    return checkedInteger(in.u8(m + 2) + 256L * in.u8(m + 3));
}

// The offset of the time record found by the scan, -1 when there is none. A byte 01 whose
// record fails the test is skipped with the 24 bytes after it.
std::int64_t scannedTimeRecord(const ByteFile& in) {
    const std::string_view b = in.view();
    std::int64_t k = 0;
    while (k < in.length()) {
        if (static_cast<std::uint8_t>(b[static_cast<std::size_t>(k)]) == 0x01) {
            if (k + 24 < in.length() && in.u8(k + 16) == 0xFF && in.u8(k + 24) == 0xFF) return k;
            k += kRecordLength;
        } else {
            ++k;
        }
    }
    return -1;
}

// The offset of the first block of a type the directory names, -1 when it names none.
std::int64_t blockOffset(const ByteFile& in, std::uint32_t type) {
    for (std::int64_t i = 0; i < Directory::maxEntries; ++i) {
        const std::int64_t at = Directory::first + i * Directory::entry;
        if (at + Directory::entry > in.length()) break;
        const std::uint32_t t = in.u32(at);
        if (t == 0) break;
        if (t == type) return in.u32(at + Directory::offset);
    }
    return -1;
}

bool isTimeRecord(const ByteFile& in, std::int64_t k) {
    return k >= 0 && k + 24 < in.length() && in.u8(k) == 0x01 && in.u8(k + 16) == 0xFF &&
           in.u8(k + 24) == 0xFF;
}

// The time record the acquisition parameter block places, or the scan's.
std::int64_t timeRecord(const ByteFile& in) {
    const std::int64_t block = blockOffset(in, Directory::acquisition);
    if (block >= 0) {
        const std::int64_t k =
            block + AcquisitionBlock::header + in.u16(block + AcquisitionBlock::timesAt);
        if (isTimeRecord(in, k)) return k;
    }
    return scannedTimeRecord(in);
}

// Where the counts start: after the spectrum block's header, or the last 4 x N bytes.
std::int64_t countsOffset(const ByteFile& in, long n) {
    const std::int64_t block = blockOffset(in, Directory::spectrum);
    if (block >= 0 && block + kSpectrumHeader + 4LL * n <= in.length())
        return block + kSpectrumHeader;
    return in.length() - 4LL * n;
}

// A PDP-11 single: the two 16-bit halves of an IEEE single swapped, four times the value.
double pdp11Single(const ByteFile& in, std::int64_t pos) {
    const std::uint32_t w = in.u32(pos);
    const std::uint32_t swapped = (w >> 16) | (w << 16);
    float v;
    std::memcpy(&v, &swapped, sizeof v);
    return static_cast<double>(v) / 4.0;
}

// The calibration coefficients, without the zero terms of the highest orders; empty when the
// file has no parameter block or its coefficients are not all finite.
std::vector<double> energyCalibration(const ByteFile& in) {
    const std::int64_t block = blockOffset(in, Directory::acquisition);
    if (block < 0) return {};
    const std::int64_t section =
        block + AcquisitionBlock::header + in.u16(block + AcquisitionBlock::calibrationAt);
    const std::int64_t at = section + AcquisitionBlock::coefficients;
    if (at + 4 * AcquisitionBlock::terms > in.length()) return {};
    std::vector<double> c;
    for (int i = 0; i < AcquisitionBlock::terms; ++i) {
        const double v = pdp11Single(in, at + 4 * i);
        if (!std::isfinite(v)) return {};
        c.push_back(v);
    }
    while (!c.empty() && c.back() == 0) c.pop_back();
    if (c.size() < 2) return {}; // a constant is no calibration
    return c;
}

} // namespace

Decoded decodeCnf(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "cnf";
    Spectrum& sp = d.spectra.emplace_back();
    const long n = channelCount(in);
    if (n == 0)
        fail(
            err::Subscript,
            "the file holds no channel count"); // no channel count: nothing to size the spectrum by
    d.fileMeta.addInteger("channels", n);

    auto values = std::make_shared<CnfValues>();
    d.values = values;
    const std::int64_t k = timeRecord(in);
    if (k >= 0) {
        const std::uint64_t start = in.u64(k + 1);
        const std::uint64_t real = ~in.u64(k + 9);
        const std::uint64_t live = ~in.u64(k + 17);
        d.fileMeta.add("start ticks", static_cast<double>(start));
        d.fileMeta.add("real time ticks", static_cast<double>(real));
        d.fileMeta.add("live time ticks", static_cast<double>(live));
        values->times = CnfValues::TimeRecord{start, real, live};
        sp.realTime = static_cast<double>(real) / kTicksPerSecond;
        sp.liveTime = static_cast<double>(live) / kTicksPerSecond;
        sp.start = StartTime{
            afterEpoch(fromCalendar(1858, 11, 17), static_cast<double>(start) / kTicksPerSecond),
            true};
    }
    sp.energyCalibration = energyCalibration(in);

    const std::int64_t from = countsOffset(in, n);
    if (from < 0)
        fail(err::BadRecord, "the file is shorter than its " + std::to_string(n) + " channels");
    std::vector<std::int32_t> stored(static_cast<std::size_t>(n), 0);
    in.getArray(from, stored.data(), stored.size());
    sp.setCounts(std::vector<std::int64_t>(stored.begin(), stored.end()));
    return d;
}

} // namespace trelvo

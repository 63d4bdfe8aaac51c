// Shimadzu files. A ".pho" file (photometric measurements of a UV-visible spectrophotometer)
// holds no spectrum, only a series of measurements; it decodes into one spectrum with no
// values whose fields are the recording date and, per measurement, its three values:
//   40 Integer year, 42..47 Bytes month, day, hour, minute, second, a further time byte
//  114 Long    n, the number of measurements
//  128         three blocks of n values each: Longs (the "###" column), Singles (the
//              absorbances), Singles (the k*Absorbance values)
// Shimadzu ".spc" files are not read.
#include "readers/optical/optical.h"

#include "model/formats/optical.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trelvo {
namespace {

struct PhoLayout {
    static constexpr std::int64_t recorded = 40;
    static constexpr std::int64_t count = 114;
    static constexpr std::int64_t blocks = 128;
};

bool validDate(int y, int mo, int d, int h, int mi, int s) {
    static constexpr int kMonthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || mo < 1 || mo > 12 || h > 23 || mi > 59 || s > 59) return false;
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int days = mo == 2 && !leap ? 28 : kMonthDays[mo - 1];
    return d >= 1 && d <= days;
}

} // namespace

Decoded decodePho(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "Shim_PHO";
    Spectrum& sp = d.spectra.emplace_back();
    Fields& m = sp.meta;

    // A file shorter than the header reads zeros for the fields it does not hold.
    const std::int64_t t = PhoLayout::recorded;
    const int year = in.i16(t);
    const int date[6] = {in.u8(t + 2), in.u8(t + 3), in.u8(t + 4),
                         in.u8(t + 5), in.u8(t + 6), in.u8(t + 7)};
    auto values = std::make_shared<PhoValues>();
    PhoValues& v = *values;
    sp.values = values;
    v.year = year;
    v.month = date[0];
    v.day = date[1];
    v.hour = date[2];
    v.minute = date[3];
    v.second = date[4];
    v.secondFraction = date[5];
    m.addInteger("year", year);
    m.addInteger("month", date[0]);
    m.addInteger("day", date[1]);
    m.addInteger("hour", date[2]);
    m.addInteger("minute", date[3]);
    m.addInteger("second", date[4]);
    m.addInteger("second fraction", date[5]);
    if (validDate(year, date[0], date[1], date[2], date[3], date[4]))
        sp.start = StartTime{fromCalendar(year, date[0], date[1], date[2], date[3], date[4]), true};

    const std::int32_t n = in.i32(PhoLayout::count);
    m.addInteger("measurements", n);
    if (n < 1) fail(err::Subscript, "the file declares " + std::to_string(n) + " measurements");
    // The three blocks must lie in the file: missing measurements are not made up.
    if (static_cast<std::int64_t>(n) > (in.length() - PhoLayout::blocks) / 12)
        fail(err::PastEnd, "the file ends before its " + std::to_string(n) + " measurements");
    const std::size_t count = static_cast<std::size_t>(n);
    std::vector<std::int32_t> whole(count);
    std::vector<float> absorbance(count), scaled(count);
    in.getArray(PhoLayout::blocks, whole.data(), count);
    in.getArray(PhoLayout::blocks + 4LL * n, absorbance.data(), count);
    in.getArray(PhoLayout::blocks + 8LL * n, scaled.data(), count);
    v.measurements.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        v.measurements.push_back({whole[k], absorbance[k], scaled[k]});
        const std::string i = " " + std::to_string(k + 1);
        m.addInteger("###" + i, whole[k]);
        m.addSingle("Absorbance" + i, absorbance[k]);
        m.addSingle("k*Absorbance" + i, scaled[k]);
    }
    return d;
}

Decoded decodeShimSpc(const Source&) {
    throw Failure(err::InvalidCall, "Shimadzu .spc files are not read");
}

} // namespace trelvo

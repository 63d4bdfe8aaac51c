// ORTEC SPC files (ORTEC's MCA programs, ".spc", not to be confused with Galactic SPC):
// 128-byte records. The first record points at the others by their record numbers (from 1):
//   0 Integer 1 (the file type), 2 Integer 1 (an integer spectrum) or 5 (a real spectrum)
//   8 Integer the acquisition record, 10 the sample description, 12 the detector description,
//  32 the calibration description, 34 the calibration record
//  60 Integer the first record of the counts, 62 the number of those records, 64 the channels
//  72 Double  the acquisition start in days from 1-Jan-1979 00:00
//  90 Single  the real time in seconds, 94 Single the live time
// The calibration record holds the energy polynomial (offset, slope, quadratic term) as Singles
// from its byte 20, then the peak width polynomial. The description records are texts of 128
// characters; the acquisition record begins with the default file name (16 characters), the
// start date and time ("17-SEP-121" with the century character of ORTEC's dates, "  13:41:07")
// and the live and real time in whole seconds, 10 characters each. The counts are signed
// 32-bit integers, or Singles in a real spectrum, channel 1 first, in as many records either
// way. The counts of a real spectrum whose values are all whole numbers are kept as counts.
#include "readers/mca/mca.h"

#include "model/source.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kRecord = 128;

struct Header {
    static constexpr std::int64_t fileType = 0;
    static constexpr std::int64_t spectrumType = 2;
    static constexpr std::int64_t acquisition = 8;
    static constexpr std::int64_t sample = 10;
    static constexpr std::int64_t detector = 12;
    static constexpr std::int64_t calibrationText = 32;
    static constexpr std::int64_t calibration = 34;
    static constexpr std::int64_t countsRecord = 60;
    static constexpr std::int64_t countRecords = 62;
    static constexpr std::int64_t channels = 64;
    static constexpr std::int64_t start = 72;
    static constexpr std::int64_t realTime = 90;
    static constexpr std::int64_t liveTime = 94;
};
constexpr std::uint16_t kIntegerSpectrum = 1, kRealSpectrum = 5;
constexpr std::int64_t kCoefficients = 20;

// The offset of a record the header names by its number, -1 for none.
std::int64_t recordAt(const ByteFile& in, std::int64_t field) {
    const std::uint16_t n = in.u16(field);
    return n == 0 ? -1 : (n - 1) * kRecord;
}

// A fixed-width text without the blanks around it, up to its first NUL.
std::string trimmed(std::string text) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos) text.erase(nul);
    const std::size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    text.erase(0, text.find_first_not_of(' ') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of(' '));
    return text;
}

std::string recordText(const ByteFile& in, std::int64_t field) {
    const std::int64_t at = recordAt(in, field);
    return at < 0 || at + kRecord > in.length() ? std::string() : trimmed(in.text(at, kRecord));
}

void readIntegerCounts(const ByteFile& in, std::int64_t at, long n, Spectrum& sp) {
    std::vector<std::int32_t> stored(static_cast<std::size_t>(n), 0);
    in.getArray(at, stored.data(), stored.size());
    sp.setCounts(std::vector<std::int64_t>(stored.begin(), stored.end()));
}

// Singles: counts where every value is a whole number (as a count a Single holds exactly),
// otherwise the values as they are.
void readRealCounts(const ByteFile& in, std::int64_t at, long n, Spectrum& sp) {
    std::vector<float> stored(static_cast<std::size_t>(n), 0);
    in.getArray(at, stored.data(), stored.size());
    constexpr float kWholeLimit = 9.2e18f; // within a 64-bit count
    const bool whole = std::all_of(stored.begin(), stored.end(), [](float v) {
        return std::fabs(v) < kWholeLimit && std::trunc(v) == v;
    });
    if (!whole) {
        sp.y.assign(stored.begin(), stored.end());
        return;
    }
    std::vector<std::int64_t> counts(stored.size());
    for (std::size_t k = 0; k < stored.size(); ++k)
        counts[k] = static_cast<std::int64_t>(stored[k]);
    sp.setCounts(std::move(counts));
}

} // namespace

bool isOrtecSpc(std::string_view head) {
    const auto word = [&](std::int64_t at) {
        std::uint16_t v = 0;
        if (head.size() >= static_cast<std::size_t>(at) + 2) std::memcpy(&v, head.data() + at, 2);
        return v;
    };
    const std::uint16_t type = word(Header::spectrumType);
    return head.size() >= 4 && word(Header::fileType) == 1 &&
           (type == kIntegerSpectrum || type == kRealSpectrum);
}

Decoded decodeOrtecSpc(const Source& src) {
    const ByteFile& in = src.bytes();
    in.require(0, kRecord, "the 128 bytes of its first record");
    if (!isOrtecSpc(in.view().substr(0, 4)))
        throw Failure(err::BadRecord, "the file is not an ORTEC spectrum");
    Decoded d;
    d.format = "spc";
    Spectrum& sp = d.spectra.emplace_back();

    const long n = in.u16(Header::channels);
    const std::int64_t counts = recordAt(in, Header::countsRecord);
    if (n == 0 || counts < 0) throw Failure(err::Subscript, "the file declares no channels");
    in.require(counts, 4LL * n, std::to_string(n) + " channels");
    if (in.u16(Header::spectrumType) == kRealSpectrum)
        readRealCounts(in, counts, n, sp);
    else
        readIntegerCounts(in, counts, n, sp);
    d.fileMeta.addInteger("channels", n);
    d.fileMeta.addInteger("count records", in.u16(Header::countRecords));

    const float real = in.f32(Header::realTime), live = in.f32(Header::liveTime);
    if (std::isfinite(real) && std::isfinite(live) && real >= 0 && live >= 0) {
        sp.realTime = real;
        sp.liveTime = live;
    }
    const double days = in.f64(Header::start);
    if (std::isfinite(days) && days > 0 && days < 100 * 366.0)
        sp.start = StartTime{afterEpoch(fromCalendar(1979, 1, 1), days * 86400.0), true};
    else if (const std::optional<DateTime> modified = src.modified())
        sp.start = StartTime{*modified, false};

    const std::int64_t cal = recordAt(in, Header::calibration);
    if (cal >= 0 && cal + kRecord <= in.length()) {
        std::vector<double> c;
        for (int i = 0; i < 3; ++i) c.push_back(in.f32(cal + kCoefficients + 4 * i));
        while (!c.empty() && c.back() == 0) c.pop_back();
        bool finite = c.size() >= 2;
        for (const double v : c) finite = finite && std::isfinite(v);
        if (finite) sp.energyCalibration = c;
    }
    d.title = recordText(in, Header::sample);
    d.fileMeta.add("sample", d.title);
    d.fileMeta.add("detector", recordText(in, Header::detector));
    d.remarks.add("sample", d.title);
    sp.detector.description = d.fileMeta.text("detector");
    d.fileMeta.add("calibration", recordText(in, Header::calibrationText));
    const std::int64_t acq = recordAt(in, Header::acquisition);
    if (acq >= 0 && acq + 56 <= in.length()) {
        d.fileMeta.add("file name", trimmed(in.text(acq, 16)));
        d.fileMeta.add("start date", trimmed(in.text(acq + 16, 10)));
        d.fileMeta.add("start time", trimmed(in.text(acq + 26, 10)));
    }
    return d;
}

} // namespace trelvo

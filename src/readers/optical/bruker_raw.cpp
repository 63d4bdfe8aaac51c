// Bruker AXS RAW files: X-ray diffractograms of the D-8 and older diffractometers. The format
// has several generations; a 7-byte signature at offset 0 and a 5-byte tag at offset 142 tell
// them apart. Each generation keeps the step count n, the start angle and the step width in its
// own places, and the intensities of a range as n consecutive Singles. The angle of a step is
// not stored: it is start + (k - 1) x width.
//
// RAW1.01 counts its ranges in a Long at 12; each range has its own range header (length at
// its start, steps at +4, start angle at +16, step width at +176, supplementary header length
// at +256), then the supplementary header, then its intensities, and the next range follows.
//
// Each scan range decodes into one spectrum: its intensities on the 2θ of its steps, and the
// range's fields (steps, start angle, step width, where its data begin).
#include "readers/optical/optical.h"

#include "model/formats/optical.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trelvo {
namespace {

enum class Real { Double, Single };

enum class DataAt {
    Fixed,        // at `data`
    Tail,         // the last 4 x n bytes of the file
    AfterHeaders, // 712 + range header length (Long at 712) + supplementary length (Long at 968)
};

struct Layout {
    const char* name;
    std::string_view signature; // compared with as many leading bytes of the signature
    std::string_view tag;       // compared with as many leading bytes of the tag; empty: any
    std::string_view unlessTag; // a whole tag that this layout does not take
    std::int64_t indirect;      // non-zero: the field offsets count from here + Long at here
    std::int64_t steps, start, width;
    Real real;
    DataAt dataAt;
    std::int64_t data;
    // Several ranges, one after the other, each a range header and its n Singles after a file
    // header; rangeHeader 0: the first range only.
    std::int64_t fileHeader, rangeHeader;
    // Non-zero: a Long there counts the ranges, each read from its own range header right
    // after the data of the range before (the first range keeps the name base + ".odf").
    std::int64_t rangeCount;
};

// The first layout that matches wins. A RAW4.00 file tagged "V2.8." matches none: the XRD and
// HRXRD tags are taken before the fallback comes up.
// clang-format off
constexpr Layout kLayouts[] = {
    // name                signature  tag      unless   indir  steps  start  width  real          data at               data  file  range count
    {"RAW1.01",          "RAW1.01",  "",      "",      0,     716,   728,   888,   Real::Double, DataAt::AfterHeaders, 0,    0,    0,    12},
    {"RAW4.00 XRD",      "RAW4.00",  "XRD",   "",      0,     588,   944,   580,   Real::Double, DataAt::Tail,         0,    0,    0,    0},
    {"RAW4.00 HRXRD",    "RAW4.00",  "HRXRD", "",      0,     1954,  2394,  2030,  Real::Double, DataAt::Fixed,        3726, 1950, 1776, 0},
    {"RAW4-00 V2.8",     "RAW4-00",  "V2.8.", "",      0,     585,   1025,  661,   Real::Double, DataAt::Tail,         0,    581,  1216, 0},
    {kRawFallbackLayout,     "RAW4.00",  "",      "V2.8.", 201,   0,     212,   76,    Real::Double, DataAt::Tail,         0,    0,    0,    0},
    {kRawVersion2Layout,     "RAW ",     "",      "",      0,     4,     24,    12,    Real::Single, DataAt::Fixed,        156,  0,    0,    0},
};
// clang-format on

const Layout* findLayout(std::string_view signature, std::string_view tag) {
    for (const Layout& l : kLayouts) {
        if (signature.substr(0, l.signature.size()) != l.signature) continue;
        if (tag.substr(0, l.tag.size()) != l.tag) continue;
        if (!l.unlessTag.empty() && tag == l.unlessTag) continue;
        return &l;
    }
    return nullptr;
}

// Reads header fields and remembers the last byte read, for the error log.
struct Reads {
    const ByteFile& in;
    std::int64_t lastRead; // 1-based position of the last byte read

    template <class T>
    T at(std::int64_t pos) {
        if (pos < 0) fail(err::BadRecord);
        if (pos < in.length()) lastRead = std::min<std::int64_t>(pos + sizeof(T), in.length());
        return in.at<T>(pos);
    }
    double real(std::int64_t pos, Real r) {
        return r == Real::Single ? static_cast<double>(at<float>(pos)) : at<double>(pos);
    }
};

// An angle too large for single precision, in which the angles are written: failure 6.
void checkSingle(double v) {
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) fail(err::Overflow);
}

// The AfterHeaders fields of a range: its header length at its start, the supplementary header
// length 256 bytes on. A range after the first must hold the fields in its own header.
constexpr std::int64_t kRangeStart = 712, kSupplementaryAt = 968, kRangeFields = 260;

// One scan range: its step count, angles and where its intensities begin.
struct Range {
    std::int64_t steps;
    double start, width;
    std::int64_t data;
    std::int64_t rangeHeader = 0, supplementary = 0; // AfterHeaders only
};

// The range whose header fields stand `shift` bytes after the layout's own places.
Range readRange(const Layout& l, Reads& f, std::int64_t shift) {
    const std::int64_t base =
        (l.indirect ? l.indirect + f.at<std::int32_t>(l.indirect) : 0) + shift;
    Range r{f.at<std::int32_t>(base + l.steps), f.real(base + l.start, l.real),
            f.real(base + l.width, l.real), l.data};
    if (l.dataAt == DataAt::AfterHeaders) {
        r.rangeHeader = f.at<std::int32_t>(kRangeStart + shift);
        r.supplementary = f.at<std::int32_t>(kSupplementaryAt + shift);
        if (shift > 0 && (r.rangeHeader < kRangeFields || r.supplementary < 0))
            fail(err::BadRecord);
        r.data = kRangeStart + shift + r.rangeHeader + r.supplementary;
    }
    if (r.steps < 1) fail(err::Subscript); // no intensity array of that size
    if (l.dataAt == DataAt::Tail) r.data = f.in.length() - 4 * r.steps;
    return r;
}

std::shared_ptr<const RawRangeValues> rangeValues(std::int64_t dataAt) {
    auto v = std::make_shared<RawRangeValues>();
    v->dataAt = dataAt;
    return v;
}

// The range's intensities on its angles, and its fields.
void addRange(Decoded& d, const Layout& l, const Range& r, Reads& f) {
    const std::int64_t lof = f.in.length();
    if (r.data < 0) fail(err::BadRecord);
    if (r.data + 4 * r.steps > lof) fail(err::PastEnd); // a range cut short by the end of the file
    std::vector<float> y(static_cast<std::size_t>(r.steps));
    f.in.getArray(r.data, y.data(), y.size());
    f.lastRead = r.data + 4 * r.steps;
    Spectrum& sp = d.spectra.emplace_back();
    sp.y.assign(y.begin(), y.end());
    sp.x.resize(y.size());
    for (std::size_t k = 0; k < y.size(); ++k) {
        sp.x[k] = r.start + static_cast<double>(k) * r.width;
        checkSingle(sp.x[k]);
    }
    sp.meta.addInteger("steps", r.steps);
    if (l.real == Real::Single) {
        sp.meta.addSingle("start angle", static_cast<float>(r.start));
        sp.meta.addSingle("step width", static_cast<float>(r.width));
    } else {
        sp.meta.add("start angle", r.start);
        sp.meta.add("step width", r.width);
    }
    if (l.dataAt == DataAt::AfterHeaders) {
        sp.meta.addInteger("range header length", r.rangeHeader);
        sp.meta.addInteger("supplementary header length", r.supplementary);
    }
    sp.meta.addInteger("data at", r.data);
    sp.values = rangeValues(r.data);
}

void decodeRanges(Decoded& d, RawValues& v, const Layout& l, Reads& f) {
    const std::int64_t lof = f.in.length();
    // a count below 1 still holds the first range
    double ranges = 1;
    if (l.rangeCount) {
        const std::int32_t count = f.at<std::int32_t>(l.rangeCount);
        d.fileMeta.addInteger("ranges", count);
        v.declaredRanges = count;
        ranges = std::max<double>(1, count);
    }
    Range r = readRange(l, f, 0);
    d.fileMeta.addInteger("steps", r.steps);
    v.steps = r.steps;

    std::int64_t stride = 0;
    if (l.rangeHeader) {
        stride = l.rangeHeader + 4 * r.steps;
        ranges = static_cast<double>(lof - l.fileHeader) / static_cast<double>(stride);
        d.fileMeta.add("range quotient", ranges);
        v.rangeQuotient = ranges;
        // The last 4 x n bytes of a file with several ranges belong to its last range: the
        // ranges then follow the file's own layout, each range header and then its data.
        if (ranges >= 2) r.data = l.fileHeader + l.rangeHeader;
    }
    for (std::int64_t i = 1; static_cast<double>(i) <= ranges; ++i) {
        if (i > 1) {
            if (l.rangeCount)
                r = readRange(l, f, r.data + 4 * r.steps - kRangeStart);
            else
                r.data += stride;
        }
        addRange(d, l, r, f);
    }
}

// RAW4.00 as DIFFRAC.SUITE writes it: from byte 61 a chain of file-level records (a Long type
// and a Long length that counts these 8 bytes) up to a type of 0 or 160; then the ranges to the
// end of the file, each a 160-byte range header (scan name at 32, 24 characters; start angle
// and step width as Doubles at 72 and 80; steps at 88; the length of the range's own records
// at 140), those records and the intensities as Singles.
struct Version4 {
    static constexpr std::int64_t records = 61, rangeHeader = 160;
    static constexpr std::uint32_t lastRecord = 0, rangeRecord = 160;
    static constexpr std::int64_t name = 32, nameLength = 24, start = 72, width = 80;
    static constexpr std::int64_t steps = 88, extra = 140;
};

// The ranges of a RAW4.00 file of that layout; none when the file does not hold it.
std::optional<Decoded> decodeVersion4(const ByteFile& in, const std::string& signature,
                                      const std::string& tag) {
    try {
        const std::int64_t lof = in.length();
        std::int64_t at = Version4::records;
        std::int64_t records = 0;
        for (;;) {
            if (at + 8 > lof) fail(err::PastEnd);
            const std::uint32_t type = in.u32(at);
            if (type == Version4::lastRecord || type == Version4::rangeRecord) break;
            const std::uint32_t length = in.u32(at + 4);
            if (length < 8) fail(err::BadRecord);
            at += length;
            ++records;
        }
        Decoded d;
        d.format = "raw";
        d.fileMeta.add("signature", signature);
        d.fileMeta.add("tag", tag);
        d.fileMeta.add("layout", kRawVersion4Layout);
        d.fileMeta.addInteger("file records", records);
        while (at + Version4::rangeHeader <= lof) {
            const std::int64_t steps = in.i32(at + Version4::steps);
            const std::int64_t extra = in.u32(at + Version4::extra);
            const double start = in.f64(at + Version4::start);
            const double width = in.f64(at + Version4::width);
            const std::int64_t data = at + Version4::rangeHeader + extra;
            if (steps < 1) fail(err::Subscript);
            if (data + 4 * steps > lof) fail(err::PastEnd);
            std::vector<float> y(static_cast<std::size_t>(steps));
            in.getArray(data, y.data(), y.size());
            Spectrum& sp = d.spectra.emplace_back();
            std::string name = in.text(at + Version4::name, Version4::nameLength);
            name.resize(std::min(name.find('\0'), name.size()));
            sp.name = name;
            sp.y.assign(y.begin(), y.end());
            sp.x.resize(y.size());
            for (std::size_t k = 0; k < y.size(); ++k) {
                sp.x[k] = start + static_cast<double>(k) * width;
                checkSingle(sp.x[k]);
            }
            sp.meta.add("scan name", name);
            sp.meta.addInteger("steps", steps);
            sp.meta.add("start angle", start);
            sp.meta.add("step width", width);
            sp.meta.addInteger("range records length", extra);
            sp.meta.addInteger("data at", data);
            sp.values = rangeValues(data);
            at = data + 4 * steps;
        }
        if (d.spectra.empty()) fail(err::PastEnd);
        auto v = std::make_shared<RawValues>();
        v->layout = kRawVersion4Layout;
        v->steps = static_cast<std::int64_t>(d.spectra.front().size());
        d.fileMeta.addInteger("steps", v->steps);
        d.fileMeta.addInteger("range count", static_cast<long long>(d.spectra.size()));
        d.values = std::move(v);
        return d;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

} // namespace

RawFailure::RawFailure(const Failure& f, std::string layoutName, std::int64_t lastByteRead)
    : Failure(f.number(), f.description()), layout(std::move(layoutName)), lastRead(lastByteRead) {}

Decoded decodeRaw(const Source& src) {
    const ByteFile& in = src.bytes();
    const std::string signature = in.text(0, 7);
    const std::string tag = in.text(142, 5);
    Reads reads{in, std::min<std::int64_t>(147, in.length())};

    // A RAW4.00 file that the older layouts cannot read may be one of DIFFRAC.SUITE.
    const bool version4 = signature == "RAW4.00";
    const Layout* layout = findLayout(signature, tag);
    if (!layout) {
        if (version4)
            if (std::optional<Decoded> d = decodeVersion4(in, signature, tag)) return std::move(*d);
        throw RawFailure(Failure(err::InvalidCall, "not a RAW file of a known layout"), "", 0);
    }
    Decoded d;
    d.format = "raw";
    d.fileMeta.add("signature", signature);
    d.fileMeta.add("tag", tag);
    d.fileMeta.add("layout", layout->name);
    auto values = std::make_shared<RawValues>();
    values->layout = layout->name;
    d.values = values;
    try {
        decodeRanges(d, *values, *layout, reads);
    } catch (const Failure& e) {
        if (version4)
            if (std::optional<Decoded> v4 = decodeVersion4(in, signature, tag))
                return std::move(*v4);
        throw RawFailure(e, layout->name, reads.lastRead);
    }
    return d;
}

} // namespace trelvo

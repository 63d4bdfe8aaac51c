// Thermo-Scientific SPA files (OMNIC infrared and UV-visible spectra): one spectrum with an
// evenly spaced abscissa. The header fields the reader takes stand at fixed offsets:
//   386 Long   a value reported as the "Offset"
//   564 Long   n, the number of points
//   576 Single first abscissa, 580 Single last abscissa, 584 Single estimated noise level
//   588 Long   total number of points collected
// The ordinates are n Singles whose place varies from file to file. Most files have a directory
// of blocks: a 16-bit entry count at 294 and 16-byte entries from 304, each a key byte and the
// block's offset and size as Longs at entry bytes 2 and 6. Key 3 is the data block; key 2 the
// header, with n at its byte 4 and the first and last abscissa at its bytes 16 and 20 (the
// fixed places above are those of a header at 560). Without a directory the ordinates follow
// the first CR LF CR LF NUL NUL NUL at or after offset 592 or, when the file has none, the
// first CR LF CR LF NUL. A file with none of these decodes into its header fields and no
// spectrum.
#include "readers/optical/optical.h"

#include "model/formats/optical.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

struct SpaHeader {
    static constexpr std::int64_t offsetField = 386;
    static constexpr std::int64_t points = 564;
    static constexpr std::int64_t firstX = 576;
    static constexpr std::int64_t lastX = 580;
    static constexpr std::int64_t noise = 584;
    static constexpr std::int64_t collected = 588;
    static constexpr std::int64_t searchFrom = 592;
};

constexpr std::string_view kLongSignature{"\r\n\r\n\0\0\0", 7};
constexpr std::string_view kShortSignature{"\r\n\r\n\0", 5};

struct Directory {
    static constexpr std::int64_t count = 294, entries = 304, entry = 16;
    static constexpr std::int64_t offset = 2, size = 6;
    static constexpr std::uint8_t headerKey = 2, dataKey = 3;
    static constexpr std::int64_t points = 4, firstX = 16, lastX = 20, headerFields = 24;
};

struct Block {
    std::int64_t at = -1, size = 0;
};

// The first block of the key that lies wholly in the file; at -1 when there is none.
Block findBlock(const ByteFile& in, std::uint8_t key) {
    const std::int64_t count = in.u16(Directory::count);
    if (Directory::entries + Directory::entry * count > in.length()) return {};
    for (std::int64_t i = 0; i < count; ++i) {
        const std::int64_t e = Directory::entries + Directory::entry * i;
        if (in.u8(e) != key) continue;
        const std::int64_t at = in.i32(e + Directory::offset);
        const std::int64_t size = in.i32(e + Directory::size);
        if (at >= 0 && size >= 0 && at + size <= in.length()) return {at, size};
    }
    return {};
}

} // namespace

Decoded decodeSpa(const Source& src) {
    const ByteFile& in = src.bytes();
    Decoded d;
    d.format = "spa";

    // A file shorter than the header reads zeros for the fields it does not hold.
    std::int32_t n = in.i32(SpaHeader::points);
    float firstX = in.f32(SpaHeader::firstX);
    float lastX = in.f32(SpaHeader::lastX);
    const Block dataBlock = findBlock(in, Directory::dataKey);
    if (dataBlock.at >= 0) {
        const Block header = findBlock(in, Directory::headerKey);
        if (header.at >= 0 && header.size >= Directory::headerFields) {
            n = in.i32(header.at + Directory::points);
            firstX = in.f32(header.at + Directory::firstX);
            lastX = in.f32(header.at + Directory::lastX);
        }
    }
    if (n == 1)
        fail(err::DivisionByZero,
             "the file declares one point, which gives its abscissa no step"); // no step between a
                                                                               // first and a last
                                                                               // abscissa
    auto held = std::make_shared<SpaValues>();
    SpaValues& v = *held;
    d.values = held;
    v.offset = in.i32(SpaHeader::offsetField);
    v.points = n;
    v.firstX = firstX;
    v.lastX = lastX;
    v.noise = in.f32(SpaHeader::noise);
    v.collected = in.i32(SpaHeader::collected);
    d.fileMeta.addInteger("offset", v.offset);
    d.fileMeta.addInteger("points", n);
    d.fileMeta.addSingle("first X", firstX);
    d.fileMeta.addSingle("last X", lastX);
    d.fileMeta.addSingle("noise level", v.noise);
    d.fileMeta.addInteger("points collected", v.collected);

    // A signature counts only when all its bytes lie in the file.
    std::string_view signature = kLongSignature;
    std::int64_t at = in.find(kLongSignature, SpaHeader::searchFrom);
    if (at < 0) {
        signature = kShortSignature;
        at = in.find(kShortSignature, SpaHeader::searchFrom);
    }
    std::int64_t data = at + static_cast<std::int64_t>(signature.size());
    const bool fromDirectory = dataBlock.at >= 0 && (at < 0 || data != dataBlock.at);
    if (fromDirectory) {
        // the directory's data block, where no signature leads up to it
        d.fileMeta.add("signature", "none: the directory's data block");
        v.segment = SpaValues::Segment::Directory;
        data = dataBlock.at;
    } else if (at < 0) {
        d.fileMeta.add("rejected", "Data segment signature not found. Unable to find data "
                                   "segment... extraction halted!");
        return d;
    } else {
        const bool isLong = signature == kLongSignature;
        d.fileMeta.add("signature", isLong ? "long" : "short");
        d.fileMeta.addInteger("signature at", at);
        v.segment = isLong ? SpaValues::Segment::Long : SpaValues::Segment::Short;
        v.signatureAt = at;
    }
    d.fileMeta.addInteger("data at", data);
    v.dataAt = data;
    if (dataBlock.at >= 0) d.fileMeta.addInteger("data block size", dataBlock.size);

    if (n < 1) fail(err::Subscript, "the file declares " + std::to_string(n) + " points");
    // Ordinates that the file does not hold are not made up.
    if (static_cast<std::int64_t>(n) > (in.length() - data) / 4)
        fail(err::PastEnd, "the file ends before its " + std::to_string(n) + " points");
    // nor taken from the blocks after the data block
    if (fromDirectory && static_cast<std::int64_t>(n) > dataBlock.size / 4)
        fail(err::PastEnd, "its data block is shorter than its " + std::to_string(n) + " points");
    std::vector<float> values(static_cast<std::size_t>(n));
    in.getArray(data, values.data(), values.size());
    Spectrum& sp = d.spectra.emplace_back();
    sp.y.assign(values.begin(), values.end());
    const double step = (static_cast<double>(lastX) - firstX) / (static_cast<double>(n) - 1);
    sp.x.resize(values.size());
    for (std::int32_t k = 0; k < n; ++k) sp.x[static_cast<std::size_t>(k)] = firstX + k * step;
    return d;
}

} // namespace trelvo

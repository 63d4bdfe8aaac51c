// Canberra Series 35/40 MCA files. From offset 270 the file is a run of 773-byte blocks, each
// 5 bytes of block header and 256 values of 3 bytes h, l, m (file order) meaning
// h x 65536 + m x 256 + l; 52 bytes after the last block are not data. The number of values
// wanted is T = 256 x (L - 322) / 773. No times are kept in the file.
// The blocks are read until the count reaches T exactly; a T that is not whole is never reached
// and the blocks then run to the end of the file, the last one past it. The values the file
// holds whole are the counts; the conversion writes the rest of that last block too (a value
// cut short keeps, for its missing bytes, those of the value before it, and the values after
// it repeat it), so the decoder records that value and how many the block still takes.
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/bytefile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace trelvo {
namespace {

constexpr std::int64_t kFirstBlock = 270;
constexpr std::int64_t kBlockHeader = 5;
constexpr int kValuesPerBlock = 256;
constexpr std::int64_t kBlockLength = 773;
constexpr std::int64_t kTrailer = 52;

} // namespace

Decoded decodeS35(const Source& src) {
    const ByteFile& in = src.bytes();
    const std::int64_t length = in.length();
    const double wanted =
        kValuesPerBlock * static_cast<double>(length - kFirstBlock - kTrailer) / kBlockLength;
    // The file reaches into the first value; one of the header and the trailer alone (T = 0)
    // holds no block at all.
    in.require(kFirstBlock, wanted == 0 ? kBlockLength + kTrailer : kBlockHeader + 3, "one value");
    Decoded d;
    d.format = "mca";
    Spectrum& sp = d.spectra.emplace_back();

    std::uint8_t v[3] = {0, 0, 0};
    std::vector<std::int64_t> counts;
    long count = 0, pastEnd = 0;
    std::int64_t pos = kFirstBlock;
    std::int64_t cutValue = 0;
    while (pos < length && count != wanted) {
        pos += kBlockHeader;
        for (int i = 0; i < kValuesPerBlock; ++i, pos += 3) {
            in.readRaw(pos, v, 3);
            ++count;
            const std::int64_t value = v[0] * 65536L + v[2] * 256L + v[1];
            if (pastEnd == 0 && pos + 3 <= length) {
                counts.push_back(value);
            } else {
                if (pastEnd == 0) cutValue = value;
                ++pastEnd;
            }
        }
    }
    auto values = std::make_shared<S35Values>();
    d.values = values;
    if (pastEnd > 0) {
        d.fileMeta.addInteger("value repeated past the end", cutValue);
        d.fileMeta.addInteger("values past the end", pastEnd);
        values->valuePastEnd = cutValue;
        values->valuesPastEnd = pastEnd;
    }
    sp.setCounts(std::move(counts));
    return d;
}

Decoded decodeMca(const Source& src) {
    return src.subtype() == "S100" ? decodeS100(src) : decodeS35(src);
}

} // namespace trelvo

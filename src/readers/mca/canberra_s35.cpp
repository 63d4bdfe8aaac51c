// Canberra Series 35/40 MCA files. From offset 270 the file is a run of 773-byte blocks, each
// 5 bytes of block header and 256 values of 3 bytes h, l, m (file order) meaning
// h x 65536 + m x 256 + l; 52 bytes after the last block are not data. The number of values
// wanted is T = 256 x (L - 322) / 773. No times are kept in the file.
#include "readers/mca/mca.h"

#include "outputs/channel_file.h"
#include "runtime/bytefile.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <cstdint>

namespace trelvo {
namespace {

constexpr std::int64_t kFirstBlock = 270;
constexpr std::int64_t kBlockHeader = 5;
constexpr int kValuesPerBlock = 256;
constexpr std::int64_t kBlockLength = 773;
constexpr std::int64_t kTrailer = 52;

} // namespace

void ConvS35sFile(std::string& specinName, Session& s) {
    const ByteFile in(specinName);
    specinName = s.outputPath(baseName(specinName) + ".dat");
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);

    const std::int64_t length = in.length();
    const double wanted =
        kValuesPerBlock * static_cast<double>(length - kFirstBlock - kTrailer) / kBlockLength;
    // The file reaches into the first value; one of the header and the trailer alone (T = 0)
    // holds no block at all.
    in.require(kFirstBlock, wanted == 0 ? kBlockLength + kTrailer : kBlockHeader + 3, "one value");
    // The blocks run until the count reaches T exactly; a T that is not whole is never reached
    // and the blocks then run to the end of the file. Bytes beyond the end are not read: a value
    // cut short keeps the bytes of the value before it.
    std::uint8_t v[3] = {0, 0, 0};
    long count = 0;
    std::int64_t pos = kFirstBlock;
    CountBlock block(out);
    while (pos < length && count != wanted) {
        pos += kBlockHeader;
        for (int i = 0; i < kValuesPerBlock; ++i, pos += 3) {
            in.readRaw(pos, v, 3);
            ++count;
            block.addInteger(v[0] * 65536L + v[2] * 256L + v[1]);
        }
    }
    out.close();
}

} // namespace trelvo

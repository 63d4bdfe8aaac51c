#include "count_block_text.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

using test::Bench;
using test::countBlockText;
using test::readBytes;
using test::writeBytes;

// A 35/40 file: 270 bytes of header, blocks of a 5-byte block header and 256 three-byte values
// (high byte, then a little-endian 16-bit low part), and 52 bytes after the last block.
std::string s35File(const std::vector<long long>& values) {
    std::string b(270, '\x01');
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i % 256 == 0) b += "HDR\x02\x03";
        const auto v = static_cast<unsigned long long>(values[i]);
        test::putU8(b, static_cast<std::uint8_t>(v >> 16));
        test::putU8(b, static_cast<std::uint8_t>(v));
        test::putU8(b, static_cast<std::uint8_t>(v >> 8));
    }
    return b + std::string(52, '\x7F');
}

std::vector<long long> ramp(std::size_t n) {
    std::vector<long long> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<long long>(i * 977 % 70000);
    return v;
}

TEST(S35Reader, WholeBlocksGiveExactlyTheirValues) {
    Bench b;
    std::vector<long long> values = ramp(4 * 256);
    values[0] = 0x11234; // bytes 01 34 12
    values[1] = 0xFFFFFF;
    std::string path = b.file("spec.mca");
    writeBytes(path, s35File(values));
    renderFile(renderS35, decodeS35, path, b.s);
    EXPECT_EQ(path, b.file("spec.dat"));
    const std::string out = readBytes(path);
    // 128 lines; the 9-character text of 16777215 runs one character over its field
    EXPECT_EQ(out.size(), 128u * 66 + 1);
    EXPECT_EQ(out, countBlockText(values));
    EXPECT_EQ(out.substr(0, 17), "   70196 16777215");
}

TEST(S35Reader, AnUnevenLengthRunsToTheEndRepeatingTheLastBytesRead) {
    Bench b;
    std::vector<long long> values = ramp(256);
    std::string bytes = s35File(values); // the 52 trailing bytes are 7F
    bytes += "\x01";                     // T is no longer whole
    std::string path = b.file("cut.mca");
    writeBytes(path, bytes);
    renderFile(renderS35, decodeS35, path, b.s);
    // The second block: its header is 5 of the trailing bytes; the 47 others and the 01 give
    // 15 values 7F 7F 7F and one of the bytes 7F 7F 01. The values beyond the end of the file
    // keep the bytes read last, to the end of the block.
    std::vector<long long> expected = values;
    for (int i = 0; i < 15; ++i) expected.push_back(0x7F7F7F);
    while (expected.size() < 512) expected.push_back(0x7F017F);
    EXPECT_EQ(readBytes(path), countBlockText(expected));
}

TEST(S35Reader, FilesWithoutAValueFail) {
    // empty, cut in the header, cut before the first value, header and trailer alone (T = 0)
    for (std::size_t length : {0, 100, 270, 277, 322}) {
        Bench b;
        std::string path = b.file("tiny.mca");
        writeBytes(path, std::string(length, '\x05'));
        EXPECT_EQ(test::failureOf([&] { renderFile(renderS35, decodeS35, path, b.s); }),
                  err::PastEnd)
            << length;
    }
    // one whole value: the block repeats it, as for any block cut short
    Bench b;
    std::string path = b.file("one.mca");
    writeBytes(path, std::string(270 + 5, '\0') + "\x01\x02\x03");
    renderFile(renderS35, decodeS35, path, b.s);
    EXPECT_EQ(readBytes(path), countBlockText(std::vector<long long>(256, 0x010302)));
}

TEST(S35Reader, DecodesTheValuesTheFileHoldsWhole) {
    std::vector<long long> values = ramp(256);
    std::string bytes = s35File(values) + "\x01"; // a second block, cut short by the end
    const Decoded d = decodeS35(Source::memory(bytes, "x.mca"));
    const Spectrum& sp = d.spectra.at(0);
    std::vector<std::int64_t> expected(values.begin(), values.end());
    for (int i = 0; i < 15; ++i) expected.push_back(0x7F7F7F);
    expected.push_back(0x7F017F); // the last whole value
    EXPECT_EQ(sp.counts, expected);
    EXPECT_FALSE(sp.liveTime || sp.realTime || sp.start);
    // the rest of the block lies beyond the end: the conversion's, not counts
    EXPECT_EQ(d.fileMeta.number("value repeated past the end"), 0x7F017F);
    EXPECT_EQ(d.fileMeta.number("values past the end"), 256 - 16);
    // a value cut short by the end is no count either
    bytes.resize(bytes.size() - 2);
    const Decoded cut = decodeS35(Source::memory(bytes, "x.mca"));
    EXPECT_EQ(cut.spectra.at(0).counts.size(), 256u + 15);
    EXPECT_EQ(cut.fileMeta.number("value repeated past the end"), 0x7F7F7F);
    EXPECT_EQ(cut.fileMeta.number("values past the end"), 256 - 15);
    // any sub-format but "S100" is this layout
    EXPECT_EQ(
        decodeMca(Source::memory(s35File(values) + "\x01", "x.mca", "S35F")).spectra.at(0).counts,
        expected);
    EXPECT_FALSE(
        decodeS35(Source::memory(s35File(values), "x.mca")).fileMeta.has("values past the end"));
}

} // namespace
} // namespace trelvo

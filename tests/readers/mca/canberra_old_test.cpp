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

// An old Canberra MCA file: a 1024-byte header, then each value as two 16-bit words, the high
// word first.
std::string binFile(const std::vector<std::uint32_t>& values) {
    std::string b(1024, '\x33');
    for (std::uint32_t v : values) {
        test::putAt<std::uint16_t>(b, b.size(), static_cast<std::uint16_t>(v >> 16));
        test::putAt<std::uint16_t>(b, b.size(), static_cast<std::uint16_t>(v));
    }
    return b;
}

TEST(OldMcaReader, ValuesAreTwoWordsHighWordFirst) {
    Bench b;
    std::string path = b.file("03yag.bin");
    writeBytes(path, binFile({0x11234, 0, 1, 2, 3, 0x7FFFFFFF, 65535, 65536, 9}));
    renderFile(renderOldMca, decodeOldMca, path, b.s);
    EXPECT_EQ(path, b.file("03yag.dat"));
    EXPECT_EQ(readBytes(path), countBlockText({0x11234, 0, 1, 2, 3, 0x7FFFFFFF, 65535, 65536, 9}));
    EXPECT_EQ(readBytes(path).substr(0, 8), "   70196");
}

TEST(OldMcaReader, AValueCutShortKeepsTheBytesOfTheOneBefore) {
    Bench b;
    std::string path = b.file("cut.bin");
    std::string bytes = binFile({0x00010002, 0x00030004, 0x00050006});
    bytes.resize(1024 + 10); // the third value has only its high word
    writeBytes(path, bytes);
    renderFile(renderOldMca, decodeOldMca, path, b.s);
    EXPECT_EQ(readBytes(path), countBlockText({0x10002, 0x30004, 0x50004}));
}

TEST(OldMcaReader, FilesWithoutAWholeValueFail) {
    // empty, cut in the header, the header alone, a first value cut short
    for (std::size_t length : {0, 1000, 1024, 1027}) {
        Bench b;
        std::string path = b.file("empty.bin");
        writeBytes(path, std::string(length, '\x01'));
        EXPECT_EQ(test::failureOf([&] { renderFile(renderOldMca, decodeOldMca, path, b.s); }),
                  err::PastEnd)
            << length;
    }
}

TEST(OldMcaReader, ValueBeyondASignedLongFails) {
    Bench b;
    std::string path = b.file("over.bin");
    writeBytes(path, binFile({5, 0x80000000}));
    try {
        renderFile(renderOldMca, decodeOldMca, path, b.s);
        ADD_FAILURE() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::Overflow);
    }
}

TEST(OldMcaReader, DecodesTheWholeValues) {
    std::string bytes = binFile({0x11234, 0x80000009, 0x70001});
    const Decoded whole = decodeOldMca(Source::memory(bytes, "x.bin"));
    // a value beyond a signed Long is what the file holds; only the conversion refuses it
    EXPECT_EQ(whole.spectra.at(0).counts,
              (std::vector<std::int64_t>{0x11234, 0x80000009LL, 0x70001}));
    EXPECT_FALSE(whole.fileMeta.has("value cut short"));
    EXPECT_FALSE(whole.spectra.at(0).liveTime || whole.spectra.at(0).start);
    bytes.resize(bytes.size() - 2); // the last value has only its high word
    const Decoded cut = decodeOldMca(Source::memory(bytes, "x.bin"));
    EXPECT_EQ(cut.spectra.at(0).counts, (std::vector<std::int64_t>{0x11234, 0x80000009LL}));
    // its missing low word is that of the value before it
    EXPECT_EQ(cut.fileMeta.number("value cut short"), 0x70009);
}

} // namespace
} // namespace trelvo

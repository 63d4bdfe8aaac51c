/*
 * Assembles WinSpec .spe files in memory and checks decodeWinSpecSpe directly, then through
 * RunBatch with real files. winSpec writes the header and values packs the pixel data, so a case
 * can make the two disagree on purpose. The batch tests cover choosing the reader by content,
 * since another text format shares the extension, and splitting rows and frames into numbered
 * outputs. Files that are refused must leave a message and no output.
 */
#include "app/driver.h"
#include "model/source.h"
#include "readers/optical/optical.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::readBytes;
using test::writeBytes;

// Overwrites bytes in place and never grows the string, so at + sizeof v must lie within it. The
// width written follows from the argument's type, which is why some calls name T explicitly.
template <class T>
void put(std::string& b, std::size_t at, T v) {
    std::memcpy(&b[at], &v, sizeof v);
}

// A WinSpec header of x by y pixels and `frames` frames of data type `type`, an optional
// calibration polynomial, then the data.
std::string winSpec(std::int16_t type, std::uint16_t xs, std::uint16_t ys, std::int32_t frames,
                    const std::string& data, const std::vector<double>& calibration = {}) {
    // The header is 4100 bytes, and the 0x5555 at 4098 fills its last two. Bytes not set here stay
    // zero, which leaves the remaining comments blank.
    std::string b(4100, '\0');
    put<std::int16_t>(b, 0, 5);
    put<float>(b, 10, 0.5f);
    std::memcpy(&b[20], "18Dec2026", 9);
    put(b, 42, xs);
    put(b, 108, type);
    std::memcpy(&b[172], "233000", 6);
    std::memcpy(&b[200], "lamp", 4);
    put(b, 656, ys);
    put(b, 1446, frames);
    // The byte at 3101 holds the polynomial's degree, one less than its coefficients: {500, 0.25,
    // 0.5} stores 2. The coefficients follow from 3263 as doubles, constant term first.
    if (!calibration.empty()) {
        b[3098] = 1;
        b[3101] = static_cast<char>(calibration.size() - 1);
        for (std::size_t i = 0; i < calibration.size(); ++i) put(b, 3263 + 8 * i, calibration[i]);
    }
    put<std::uint16_t>(b, 4098, 0x5555);
    return b + data;
}

// Concatenates the raw bytes of the values in the machine's own byte order. T must be the exact
// stored type, since it sets the bytes per pixel.
template <class T>
std::string values(std::initializer_list<T> v) {
    std::string s;
    for (const T x : v) s.append(reinterpret_cast<const char*>(&x), sizeof x);
    return s;
}

TEST(WinSpecSpeReader, DecodesEachDataTypeAndTheCalibration) {
    // The values tell the types apart: -70000 does not fit 16 bits, and 65535 would read as -1 if
    // taken as signed.
    const struct {
        std::int16_t type;
        std::string data;
        std::vector<double> y;
    } cases[] = {
        {0, values<float>({1.5f, -2.25f}), {1.5, -2.25}},
        {1, values<std::int32_t>({-70000, 3}), {-70000, 3}},
        {2, values<std::int16_t>({-5, 7}), {-5, 7}},
        {3, values<std::uint16_t>({65535, 7}), {65535, 7}},
    };
    for (const auto& c : cases) {
        const Decoded d = decodeWinSpecSpe(
            Source::memory(winSpec(c.type, 2, 1, 1, c.data, {500, 0.25, 0.5}), "a.spe"));
        ASSERT_EQ(d.spectra.size(), 1u) << c.type;
        EXPECT_EQ(d.spectra[0].y, c.y) << c.type;
        // Pixels count from 1: 500 + 0.25 * 1 + 0.5 * 1 = 500.75, and 500 + 0.25 * 2 + 0.5 * 4 =
        // 502.5.
        EXPECT_EQ(d.spectra[0].x, (std::vector<double>{500.75, 502.5})) << c.type;
        // The integer types also fill counts; the float type leaves it empty.
        EXPECT_EQ(d.spectra[0].counts.empty(), c.type == 0) << c.type;
    }
    const Decoded d = decodeWinSpecSpe(
        Source::memory(winSpec(3, 2, 1, 0, values<std::uint16_t>({1, 2})), "old.spe"));
    EXPECT_EQ(d.fileMeta.text("date"), "18Dec2026");
    EXPECT_EQ(d.fileMeta.text("comment 1"), "lamp");
    ASSERT_EQ(d.remarks.size(), 1u); // the comments the file leaves blank are none
    EXPECT_EQ(d.remarks[0].key, "comment 1");
    EXPECT_EQ(d.remarks[0].text, "lamp");
    EXPECT_EQ(d.fileMeta.number("frames"), 1); // 0 in old headers
    EXPECT_TRUE(d.spectra[0].x.empty());       // no calibration: the pixel numbers
}

TEST(WinSpecSpeReader, ChosenByItsBytesAndWrittenOneFilePerRowAndFrame) {
    Bench b;
    std::string one = b.file("one.spe");
    writeBytes(one, winSpec(3, 3, 1, 1, values<std::uint16_t>({10, 20, 65535}), {400, 2}));
    std::string many = b.file("many.spe");
    // Two rows in each of two frames give four spectra. Rows run within a frame, so the fourth
    // file is the second row of the second frame, with 7 and 8.5.
    writeBytes(many, winSpec(0, 2, 2, 2, values<float>({1, 2, 3, 4, 5, 6, 7, 8.5f})));
    std::string iaea = b.file("iaea.spe");
    writeBytes(iaea, "$SPEC_ID:\r\nx\r\n$DATA:\r\n0 1\r\n5 6\r\n");
    b.add({one, many, iaea});
    RunBatch(b.s);
    EXPECT_EQ(readBytes(b.file("one.odf")), "402                10\r\n"
                                            "404                20\r\n"
                                            "406                65535\r\n");
    // With several spectra each output is numbered and the plain name is not used. A single
    // spectrum, as in one.spe, keeps it.
    EXPECT_FALSE(std::filesystem::exists(b.file("many.odf")));
    EXPECT_EQ(readBytes(b.file("many_1.odf")), "1                  1\r\n"
                                               "2                  2\r\n");
    EXPECT_EQ(readBytes(b.file("many_4.odf")), "1                  7\r\n"
                                               "2                  8.5\r\n");
    EXPECT_FALSE(std::filesystem::exists(b.file("many_5.odf")));
    EXPECT_EQ(readBytes(b.file("iaea.odf")), " 0  5\r\n 1  6\r\n"); // the text form as before
}

TEST(WinSpecSpeReader, FilesItCannotTakeAreRefusedInWords) {
    // The first case gives its length explicitly because its bytes include a zero. In the last, 2
    // frames * 2 pixels * 1 row * 4 bytes declare 16 bytes while three integers supply 12.
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {std::string("\x05\x00\x01", 3), "bad.spe is not a WinSpec SPE file: it holds 3 bytes, "
                                         "fewer than the 4100 of the header"},
        {winSpec(4, 2, 1, 1, "abcdefgh"),
         "bad.spe is not a WinSpec SPE file: its data type 4 is none of WinSpec's"},
        {winSpec(3, 0, 1, 1, ""), "bad.spe is not a WinSpec SPE file: its size is 0 x 1 pixels"},
        {winSpec(1, 2, 1, 2, values<std::int32_t>({1, 2, 3})),
         "bad.spe is not a WinSpec SPE file: it declares 2 frames of 2 x 1 32-bit integer values "
         "(16 bytes) but holds 12 bytes after the header"},
    };
    for (const auto& c : cases) {
        Bench b;
        std::string path = b.file("bad.spe");
        writeBytes(path, c.bytes);
        b.add({path});
        RunBatch(b.s);
        // The batch reports the refusal through the host instead of throwing, so the text is read
        // from the recorded messages.
        ASSERT_FALSE(b.host.messages.empty()) << c.message;
        EXPECT_EQ(b.host.messages.front().text, c.message);
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.odf"))) << c.message;
    }
}

} // namespace
} // namespace trelvo

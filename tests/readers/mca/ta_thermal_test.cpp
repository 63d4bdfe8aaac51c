/*
 * Checks the reader of thermal files: a text heading up to a line starting with "Time", two bytes
 * to skip, then 32-bit floats taken three at a time. taFile builds such input and valueLine the
 * matching output line. Rendering gives two files beside the input, the heading as .hdr and the
 * values as .odf, and when a read fails neither may remain. One test looks at the decoded form,
 * where the second and third values become two curves over a shared first one.
 */
#include "model/source.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"

#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace trelvo::test {
namespace {

// A heading ended by the "Time" line, the two-byte gap, then the values.
std::string taFile(const std::string& lineEnd, const std::vector<float>& values,
                   std::size_t extraBytes = 0) {
    // The second line has a lower-case "time", so a search that ignored case would end the heading
    // one line early.
    std::string b =
        "TA Instruments" + lineEnd + "time is not the end" + lineEnd + "Time (min)" + lineEnd;
    b += "\x01\x02";
    for (float v : values) putF32(b, v);
    b.append(extraBytes, '\x11');
    return b;
}

// The .hdr copy ends its lines with CR LF whichever line end the input uses.
const std::string kHeading = "TA Instruments\r\ntime is not the end\r\nTime (min)\r\n";

std::string valueLine(const std::string& a, const std::string& b, const std::string& c) {
    // The second value starts at offset 14 and the third at 29; resize also shortens, so a longer
    // value would be cut to its column.
    std::string line = a;
    line.resize(14, ' ');
    line += b;
    line.resize(29, ' ');
    return line + c + "\r\n";
}

TEST(TaThermalReader, HeadingCopyAndValueLines) {
    for (const std::string end : {"\r\n", "\r", "\n"}) {
        Bench b;
        std::string path = b.file("SAMPLE.001");
        writeBytes(path, taFile(end, {1.5f, 20.0f, -0.25f, 123456.7f, -1.234568e-8f, 1e20f}));
        renderFile(renderTaThermal, decodeTaThermal, path, b.s);
        EXPECT_EQ(path, b.file("SAMPLE.001"));
        EXPECT_EQ(readBytes(b.file("SAMPLE001.hdr")), kHeading);
        EXPECT_EQ(readBytes(b.file("SAMPLE001.odf")),
                  valueLine(" 1.5 ", " 20 ", "-.25 ") +
                      valueLine(" 123456.7 ", "-1.234568E-08 ", " 1E+20 "));
    }
}

TEST(TaThermalReader, ValueCounts) {
    // The bytes after the gap divided by 4 give the number of values, and a triple once begun must
    // be complete. Six values and 2 bytes are 26 / 4 = 6.5, so 6 and two lines; eight and 3 bytes
    // are 35 / 4 = 8.75, so 9, whose last value is a byte short. The lines field is compared only
    // where no failure is expected.
    const struct {
        std::size_t values, extra;
        std::size_t lines;
        bool fails;
    } cases[] = {
        {6, 0, 2, false}, {9, 0, 3, false}, {7, 0, 2, true}, // 28 bytes: k = 7 is incomplete
        {6, 2, 2, false},                                    // q = 6.5 rounds to 6
        {8, 3, 2, true},                                     // the ninth value lacks a byte
    };
    for (const auto& c : cases) {
        Bench b;
        // The extension joins the name in lower case: RUN.ABC gives RUNabc.
        std::string path = b.file("RUN.ABC");
        writeBytes(path, taFile("\r\n", std::vector<float>(c.values, 2.0f), c.extra));
        bool failed = false;
        try {
            renderFile(renderTaThermal, decodeTaThermal, path, b.s);
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::Subscript);
            failed = true;
        }
        EXPECT_EQ(failed, c.fails) << c.values << " values";
        std::string expected;
        for (std::size_t k = 0; k < c.lines; ++k) expected += valueLine(" 2 ", " 2 ", " 2 ");
        if (c.fails) // a file that fails leaves neither output behind
            EXPECT_FALSE(std::filesystem::exists(b.file("RUNabc.odf"))) << c.values << " values";
        else
            EXPECT_EQ(readBytes(b.file("RUNabc.odf")), expected) << c.values << " values";
        EXPECT_EQ(std::filesystem::exists(b.file("RUNabc.hdr")), !c.fails);
    }
}

TEST(TaThermalReader, NoValueAfterTheHeadingFails) {
    // the "Time" line at the very end, or the gap and part of a first value after it
    for (const std::string content : {"head\r\nTime", "head\r\nTime\r\n\x01\x02\x03\x04\x05"}) {
        Bench b;
        std::string path = b.file("RUN.002");
        writeBytes(path, content);
        // Without even one whole value the failure is PastEnd, not the Subscript of a later
        // incomplete triple.
        EXPECT_EQ(failureOf([&] { renderFile(renderTaThermal, decodeTaThermal, path, b.s); }),
                  err::PastEnd);
        EXPECT_FALSE(std::filesystem::exists(b.file("RUN002.hdr")));
        EXPECT_FALSE(std::filesystem::exists(b.file("RUN002.odf")));
    }
}

TEST(TaThermalReader, NoTimeLine) {
    for (const std::string content : {"", "head\r\ntime\r\nTim\r\n"}) {
        Bench b;
        std::string path = b.file("RUN.003");
        writeBytes(path, content);
        try {
            renderFile(renderTaThermal, decodeTaThermal, path, b.s);
            FAIL() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::PastEnd);
        }
        EXPECT_FALSE(std::filesystem::exists(b.file("RUN003.hdr")));
    }
}

TEST(TaThermalReader, OutputNamesStayNextToTheInput) {
    Bench b;
    // The dot in the folder's name must not be taken for the start of RUN's extension.
    std::filesystem::create_directory(b.file("lab.v2"));
    for (const std::string name : {"lab.v2/RUN", "lab.v2/R.1"}) {
        std::string path = b.file(name);
        writeBytes(path, taFile("\r\n", {1, 2, 3}));
        renderFile(renderTaThermal, decodeTaThermal, path, b.s);
    }
    // a name without an extension keeps its whole name; a short extension joins the name
    EXPECT_EQ(readBytes(b.file("lab.v2/RUN.odf")), valueLine(" 1 ", " 2 ", " 3 "));
    EXPECT_EQ(readBytes(b.file("lab.v2/RUN.hdr")), kHeading);
    EXPECT_EQ(readBytes(b.file("lab.v2/R1.odf")), valueLine(" 1 ", " 2 ", " 3 "));
}

TEST(TaThermalDecoder, HeadingAndTwoSpectraOverTheFirstValues) {
    const Decoded d = decodeTaThermal(
        Source::memory(taFile("\n", {1.5f, 20.0f, -0.25f, 3.0f, 1e-8f, 7.0f}), "S.001"));
    EXPECT_EQ(d.format, "ATA");
    EXPECT_EQ(d.fileMeta.text("heading"), "TA Instruments\ntime is not the end\nTime (min)");
    ASSERT_EQ(d.spectra.size(), 2u);
    EXPECT_EQ(d.spectra[0].x, (std::vector<double>{1.5, 3.0}));
    // 1e-8f widened to double is not the double 1e-8, so the expected value is widened in the same
    // way.
    EXPECT_EQ(d.spectra[0].y, (std::vector<double>{20.0, static_cast<double>(1e-8f)}));
    EXPECT_EQ(d.spectra[1].x, d.spectra[0].x);
    EXPECT_EQ(d.spectra[1].y, (std::vector<double>{-0.25, 7.0}));
}

TEST(TaThermalReader, RandomBytes) {
    // The fixed seed repeats the same 100 inputs on each run. A normal return or a Failure passes;
    // another exception type escapes and fails the test.
    std::mt19937 rng(5);
    for (int round = 0; round < 100; ++round) {
        std::string bytes = taFile("\r\n", {1, 2, 3, 4, 5, 6});
        bytes.resize(rng() % bytes.size());
        for (int k = 0; k < 8 && !bytes.empty(); ++k)
            bytes[rng() % bytes.size()] = static_cast<char>(rng());
        Bench b;
        std::string path = b.file("X.001");
        writeBytes(path, bytes);
        try {
            renderFile(renderTaThermal, decodeTaThermal, path, b.s);
        } catch (const Failure&) {
        }
    }
}

} // namespace
} // namespace trelvo::test

/*
 * Builds small .rd files in memory and checks what three routes make of them: decodeRd alone,
 * renderFile with decodeRd and renderRd, and a whole RunBatch. rdFile supplies the input bytes,
 * while headerLines and odfLine supply the expected text. Rendering scan.rd leaves scan.rd.hdr and
 * scan.odf beside it. The decoder accepts a header without values but the renderer does not, so
 * the failure cases go through renderFile.
 */
#include "app/driver.h"
#include "model/source.h"
#include "outputs/optical/optical.h"
#include "readers/optical/optical.h"
#include "runtime/failure.h"
#include "runtime/session.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::putAt;

// The 250-byte header stays zero except for six doubles, the last of which ends at byte 237. The
// intensities follow as 16-bit integers, so a file is 250 + 2 * n bytes long. The default angles,
// 10 to 10.04 in steps of 0.02, make three positions.
std::string rdFile(const std::vector<std::int16_t>& values, double step = 0.02, double start = 10,
                   double stop = 10.04) {
    std::string b(250, '\0');
    putAt<double>(b, 94, 1.5406);
    putAt<double>(b, 102, 1.54439);
    putAt<double>(b, 110, 0.5);
    putAt<double>(b, 214, step);
    putAt<double>(b, 222, start);
    putAt<double>(b, 230, stop);
    for (std::int16_t v : values) test::putI16(b, v);
    return b;
}

// The wavelengths are the header's 1.5406 and 1.54439 divided by ten, because these lines give nm.
// The count comes in as finished text, and the lines that depend on the stored values are left to
// the caller.
std::vector<std::string> headerLines(const std::string& path, std::size_t bytes,
                                     const std::string& n) {
    return {"File " + path + " is " + std::to_string(bytes) + " bytes long!",
            "Spec " + path + " has " + n + " intensity values!",
            "kAlpha1/nm = 0.15406",
            "kAlpha2/nm = 0.154439",
            "k2/1 ratio = 0.5",
            "Start2theta = 10",
            "Stop 2theta = 10.04",
            "2theta step = 0.02"};
}

// The index, blanks up to the 15th character, the stored value.
std::string odfLine(const std::string& index, const std::string& value) {
    // The index may be at most 14 characters long: the subtraction is unsigned and would wrap
    // beyond that. " 0 " gets 11 blanks.
    return index + std::string(14 - index.size(), ' ') + value;
}

TEST(PanalyticalRd, HeaderTableAndTwoColumnFile) {
    Bench b;
    const std::string path = b.file("scan.rd");
    test::writeBytes(path, rdFile({100, 50, -3}));
    std::string name = path;
    renderFile(renderRd, decodeRd, name, b.s);
    EXPECT_EQ(name, path);

    // 250 header bytes and three values of two bytes give 256. The calculated count is (10.04 -
    // 10) / 0.02 = 2, one less than the values stored, yet the table lists all three. Its middle
    // column is the stored value squared over 100: 50 gives 25, -3 gives .09.
    std::vector<std::string> hdr = headerLines(path, 256, "3");
    hdr.push_back("Calculated number of data points = 2");
    hdr.push_back(" 10  100  100 ");
    hdr.push_back(" 10.02  25  50 ");
    hdr.push_back(" 10.04  .09 -3 ");
    EXPECT_EQ(test::readBytes(path + ".hdr"), crlf(hdr));
    EXPECT_EQ(test::readBytes(b.file("scan.odf")),
              crlf({odfLine(" 0 ", " 100 "), odfLine(" 1 ", " 50 "), odfLine(" 2 ", "-3 ")}));
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(PanalyticalRd, RegionalDecimalSeparator) {
    Bench b;
    b.s.regional.decimalSeparator = ',';
    const std::string path = b.file("scan.rd");
    // The extra byte makes 257, so the count is (257 - 250) / 2 = 3.5. The lone byte 5 is read as
    // if its high byte were 0.
    test::writeBytes(path, rdFile({100, 50, -3}) + "\x05");
    std::string name = path;
    renderFile(renderRd, decodeRd, name, b.s);
    const std::string hdr = test::readBytes(path + ".hdr");
    // an odd length: a fraction in the count, and a fourth value from the one byte there is
    EXPECT_NE(hdr.find("Spec " + path + " has 3,5 intensity values!\r\nkAlpha1/nm = 0,15406\r\n"),
              std::string::npos);
    EXPECT_NE(hdr.find("\r\n 10,02  25  50 \r\n 10,04  ,09 -3 \r\n 10,06  ,25  5 \r\n"),
              std::string::npos);
    EXPECT_EQ(test::readBytes(b.file("scan.odf")),
              crlf({odfLine(" 0 ", " 100 "), odfLine(" 1 ", " 50 "), odfLine(" 2 ", "-3 "),
                    odfLine(" 3 ", " 5 ")}));
}

TEST(PanalyticalRd, DecoderGivesTheHeaderFieldsAndTheStoredValuesOnTheirAngles) {
    const Decoded d = decodeRd(Source::memory(rdFile({100, 50, -3}) + "\x05", "m.rd"));
    EXPECT_EQ(d.format, "rd");
    std::vector<std::string> keys;
    for (const FieldView& f : d.fileMeta) keys.emplace_back(f.key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"file length", "kAlpha1", "kAlpha2", "kAlpha2/kAlpha1",
                                        "2theta step", "start 2theta", "stop 2theta"}));
    EXPECT_EQ(d.fileMeta.number("file length"), 257);
    // The decoder keeps the wavelength as stored; the division by ten belongs to the rendered
    // header.
    EXPECT_EQ(d.fileMeta.number("kAlpha1"), 1.5406);
    EXPECT_EQ(d.fileMeta.number("kAlpha2/kAlpha1"), 0.5);
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    // the last value from the one byte there is
    EXPECT_EQ(sp.y, (std::vector<double>{100, 50, -3, 5}));
    ASSERT_EQ(sp.x.size(), 4u);
    EXPECT_EQ(sp.x[0], 10);
    // This compares doubles exactly, so the angle has to come from start + i * step. Adding the
    // step up repeatedly could round differently.
    EXPECT_EQ(sp.x[3], 10 + 3 * 0.02);
    EXPECT_TRUE(sp.counts.empty());

    // a header alone: no values, no failure
    EXPECT_TRUE(decodeRd(Source::memory(rdFile({}), "h.rd")).spectra.front().y.empty());
}

TEST(PanalyticalRd, FailuresReachTheCaller) {
    struct Case {
        const char* what;
        std::string file;
        int number;
    };
    // The overflow case asks for (20 - 10) / 0.0001 = 100000 points, beyond the 32767 of a signed
    // 16-bit count. The file cut to 240 bytes still has its six fields and ends like the header
    // without values.
    const std::vector<Case> cases = {
        {"zero step", rdFile({1, 2}, 0), err::DivisionByZero},
        {"count beyond 16 bits", rdFile({1, 2}, 0.0001, 10, 20), err::Overflow},
        {"empty file", "", err::DivisionByZero},
        {"header only", rdFile({}), err::Subscript},
        {"shorter than the header", rdFile({}).substr(0, 240), err::Subscript},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bench b;
        const std::string path = b.file("bad.rd");
        test::writeBytes(path, c.file);
        std::string name = path;
        try {
            renderFile(renderRd, decodeRd, name, b.s);
            ADD_FAILURE() << "no failure";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), c.number);
        }
        // a file that fails leaves no output behind
        EXPECT_FALSE(std::filesystem::exists(path + ".hdr"));
        EXPECT_FALSE(std::filesystem::exists(b.file("bad.odf")));
    }
}

TEST(PanalyticalRd, DriverPlotsTheStoredValues) {
    Bench b;
    const std::string path = b.file("scan.rd");
    test::writeBytes(path, rdFile({100, 50, -3}));
    b.add({path});
    b.s.DsGr = true;
    RunBatch(b.s);
    ASSERT_EQ(b.host.plots.size(), 1u);
    // The plot takes the three stored values, not the calculated count of 2.
    EXPECT_EQ(b.host.plots[0].values.size(), 3u);
    EXPECT_EQ(b.s.statusText, "Finished 1 files");

    // a zero step reaches the driver's failure message
    Bench z;
    test::writeBytes(z.file("zero.rd"), rdFile({1}, 0));
    z.add({z.file("zero.rd")});
    RunBatch(z.s);
    // RunBatch does not let the failure escape: it becomes a single message that names the file
    // without its folder.
    ASSERT_EQ(z.host.messages.size(), 1u);
    EXPECT_EQ(z.host.messages[0].text, "! CHECK FOR ERROR !\r\n\r\nError 11 Division by zero: "
                                       "zero.rd holds a zero where a count or a width "
                                       "belongs in 'ODF writing'       ");
}

} // namespace
} // namespace trelvo

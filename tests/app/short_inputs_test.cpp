// Empty and cut-short inputs of every format, converted as a batch: each ends in its format's
// own failure or rejection, or in failure 62, shown to the user; none becomes outputs of zeros
// reported as success. The whole file each cut is taken from converts.
#include "app/driver.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace trelvo {
namespace {

using test::Bench;

// One row of the table. The bytes are written under the given name, and name, subtype and spe are
// what differ between the runs. A row whose shown is null is the control for the cut rows of its
// format: it proves that the uncut bytes convert, so a failure in the other rows comes from the
// cut.
struct Case {
    const char* what;
    const char* name; // the input's file name
    std::string bytes;
    const char* shown; // a part of the message shown; nullptr: the file converts
    const char* subtype = "";
    bool spe = false;
};

std::string le32(std::int32_t v) {
    std::string b;
    test::putI32(b, v);
    return b;
}

// A CHN file: the 32-byte header with the channel count, then the counts.
std::string chn(std::uint16_t n, const std::vector<std::int32_t>& counts) {
    // The header takes n as given and does not compare it with counts, so it can promise more than
    // follows: chn(4, {1, 2}) announces four channels but ends after 8 of their 16 bytes.
    std::string b(32, '\0');
    test::putAt<std::int32_t>(b, 8, 500);
    test::putAt<std::int32_t>(b, 12, 450);
    test::putAt<std::uint16_t>(b, 30, n);
    for (std::int32_t c : counts) b += le32(c);
    return b;
}

// An OMDAQ version 4 file: 3798 header bytes, ten channels, plain Longs.
std::string omdaq() {
    // Header and counts make 3798 + 40 = 3838 bytes. A cut at 3000 ends inside the header but
    // keeps the two signature bytes, so that row gets past the signature check that stops the
    // empty file.
    std::string b(3798, '\0');
    b[0] = 4;
    b[1] = 0x42;
    test::putAt<std::int16_t>(b, 4, 10);
    for (int i = 0; i < 10; ++i) b += le32(i);
    return b;
}

std::string lines(std::size_t n, const std::string& last = "") {
    std::string b;
    for (std::size_t k = 0; k < n; ++k) b += "heading\r\n";
    return b + last;
}

constexpr const char* kPastEnd = "Error 62 Input past end of file";

std::vector<Case> cases() {
    // The leading 3 is the number of counts. Of these 16 bytes the cut row keeps 10: the number,
    // the first count and half of the second.
    const std::string spu = le32(3) + le32(1) + le32(2) + le32(3);
    // The first two lines take 13 + 8 bytes and the x element 8, so a cut at 30 leaves a point
    // that has its x but no y.
    const std::string xml =
        test::crlf({"<DataBlock>", "<Data>", "<x>1</x>", "<y>2</y>", "</Data>", "</DataBlock>"});
    // The two heading lines take 16 bytes and two more bytes follow, so a cut at 18 drops exactly
    // the 12 data bytes.
    const std::string ta = "TA\r\nTime (min)\r\n\x01\x02" + std::string(12, '\x40');
    // "0 2" announces channels 0 to 2, that is three counts. They are eight columns wide, so the
    // first 16 characters of counts hold only two of them.
    const std::string spe = test::crlf({"$SPEC_ID:", "x", "$DATA:", "0 2"});
    const std::string counts = "       1       2       3\r\n";
    // Some cuts lie right at a limit: DXP converts with 8192 bytes and fails with 8191. The
    // S-35/40 file needs 270 + 773 + 52 bytes, and its row of 322 lacks just the 773 of the block.
    // "Error 9 " keeps its trailing blank so that a longer number starting with 9 does not match.
    return {
        {"CHN", "a.chn", chn(4, {1, 2, 3, 4}), nullptr},
        {"CHN empty", "a.chn", "", kPastEnd},
        {"CHN cut in the header", "a.chn", chn(4, {}).substr(0, 20), kPastEnd},
        {"CHN cut in the counts", "a.chn", chn(4, {1, 2}), kPastEnd},
        {"DXP", "a.dxp", std::string(8192, '\x01'), nullptr},
        {"DXP empty", "a.dxp", "", kPastEnd},
        {"DXP cut", "a.dxp", std::string(8191, '\x01'), kPastEnd},
        {"EVT", "a.evt", std::string(8, '\0'), nullptr},
        {"EVT empty", "a.evt", "", kPastEnd},
        {"EVT cut in its value", "a.evt", std::string(7, '\0'), kPastEnd},
        {"old MCA", "a.bin", std::string(1028, '\x01'), nullptr},
        {"old MCA empty", "a.bin", "", kPastEnd},
        {"old MCA cut in the header", "a.bin", std::string(1000, '\x01'), kPastEnd},
        {"old MCA header alone", "a.bin", std::string(1024, '\x01'), kPastEnd},
        {"S-35/40", "a.mca", std::string(270 + 773 + 52, '\x01'), nullptr, "S35F"},
        {"S-35/40 empty", "a.mca", "", kPastEnd, "S35F"},
        {"S-35/40 cut in the header", "a.mca", std::string(270, '\x01'), kPastEnd, "S35F"},
        {"S-35/40 without a block", "a.mca", std::string(322, '\x01'), kPastEnd, "S35F"},
        {"S-100 empty", "a.mca", "", "Error 9 ", "S100"},
        {"SPU", "a.spu", spu, nullptr},
        {"SPU empty", "a.spu", "", "Error 9 "},
        {"SPU cut in the counts", "a.spu", spu.substr(0, 10), kPastEnd},
        {"SPX empty", "a.spx", "", "Error 9 "},
        {"SPX empty, SPE heading", "a.spx", "", kPastEnd, "", true},
        {"generic XML", "a.xml", xml, nullptr},
        {"generic XML empty", "a.xml", "", kPastEnd},
        {"generic XML cut in a point", "a.xml", xml.substr(0, 30), kPastEnd},
        {"TA thermal", "RUN.001", ta, nullptr, "ATA"},
        {"TA thermal empty", "RUN.001", "", kPastEnd, "ATA"},
        {"TA thermal cut after the heading", "RUN.001", ta.substr(0, 18), kPastEnd, "ATA"},
        {"OMDAQ", "a._", omdaq(), nullptr},
        {"OMDAQ empty", "a._", "", "Unknown signature found: 0"},
        {"OMDAQ cut in the header", "a._", omdaq().substr(0, 3000), kPastEnd},
        // the CNF reader catches its own failures: the scan for the channel count finds nothing
        {"CNF empty", "a.cnf", "", "Error 9 Subscript out of range"},
        {"MPA empty", "a.mpa", "", kPastEnd},
        {"CSV empty", "a.csv", "", kPastEnd},
        {"GAML empty", "a.gaml", "", kPastEnd},
        {"JCAMP-DX empty", "a.jdx", "", kPastEnd},
        {"RAW empty", "a.raw", "", "Not a recognized RAW data format"},
        {"SPA empty", "a.spa", "", "Data segment signature not found"},
        {"SPC empty", "a.spc", "", "Error 9 "},
        {"RD empty", "a.rd", "", "Error 11 "},
        {"PHO empty", "a.pho", "", "Error 9 ", "Shim_PHO"},
        {"DICOM empty", "a.dcm", "", "File is not of DICOM type"},
        {"channel file", "a.dat", "       1       2", nullptr},
        {"channel file empty", "a.dat", "", kPastEnd},
        {"channel file of heading lines only", "a.asc", lines(54), kPastEnd},
        {"channel file cut in the heading", "a.rbs", lines(5), kPastEnd},
        {"SPE file", "a.spe", spe + counts + "$ROI:\r\n0\r\n", nullptr},
        {"SPE file without counts", "a.spe", spe, kPastEnd},
        {"SPE file cut in the counts", "a.spe", spe + counts.substr(0, 16), kPastEnd},
        {"SPE file cut before its next section", "a.spe", spe + "       1\r\n$ROI:\r\n", kPastEnd},
        {"two-column file", "a.odf", " 0  1\r\n 1  2\r\n", nullptr},
        {"two-column file empty", "a.odf", "", kPastEnd},
    };
}

TEST(ShortInputs, EndInAFailureOrRejectionShownToTheUser) {
    for (const Case& c : cases()) {
        // Each row gets its own bench, because rows share file names such as a.chn and the
        // rejections and messages are counted per run.
        Bench b;
        test::writeBytes(b.file("DICOM.tags"), "(0002,0010)  Transfer Syntax UID\r\n");
        const std::string input = b.file(c.name);
        test::writeBytes(input, c.bytes);
        b.add({input});
        b.s.specSubtype = c.subtype;
        b.s.SPE = c.spe;
        RunBatch(b.s);
        // All messages are joined, since the expected text may come in any of them and is also
        // wanted in the output of a failed check.
        std::string shown;
        for (const test::Message& m : b.host.messages) shown += m.text + "\n";
        // A control row must end without a single rejection and with the file counted as finished.
        // The checks below are for rows that must fail.
        if (!c.shown) {
            EXPECT_EQ(b.s.rejections, 0) << c.what << ": " << shown;
            EXPECT_EQ(b.s.statusText, "Finished 1 files") << c.what;
            continue;
        }
        // Both checks are needed: a rejection without the expected text would be the wrong
        // failure, and the text without a rejection would let the batch pass as successful.
        EXPECT_GE(b.s.rejections, 1) << c.what;
        EXPECT_NE(shown.find(c.shown), std::string::npos) << c.what << ": " << shown;
    }
}

} // namespace
} // namespace trelvo

/*
 * Runs .spc files that hold no Galactic data through RunBatch and checks what becomes of them.
 * Texts of one or two numbers per line are converted to .odf, other texts are refused with a
 * message that names the line at fault, and unusable binary gets the driver's error message with
 * the reason inside.
 */
#include "app/driver.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::readBytes;
using test::writeBytes;

TEST(SpcTextReader, ChannelAndTwoColumnTextsAreReadAsTheTextTheyHold) {
    Bench b;
    std::string channels = b.file("channels.spc");
    // Line ends are mixed and the blank line takes no channel number: 30 is channel 2, counted
    // from 0.
    writeBytes(channels, "10\r\n20\n\r\n30\r\n");
    std::string pairs = b.file("pairs.spc");
    // Tab, comma with a blank, and semicolon all separate the two columns, even within one file.
    writeBytes(pairs, "400.5\t1e3\r\n401, -2.25\r\n\r\n402;3\n");
    b.add({channels, pairs});
    RunBatch(b.s);
    EXPECT_EQ(readBytes(b.file("channels.odf")), " 0  10\r\n 1  20\r\n 2  30\r\n");
    EXPECT_EQ(readBytes(b.file("pairs.odf")), " 400.5  1000\r\n 401 -2.25\r\n 402  3\r\n");
}

TEST(SpcTextReader, OtherTextsAndUnknownBytesAreRefusedInWords) {
    // The first line fixes the column count for the rest. "nan inf" is refused although common
    // number parsers accept both words.
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"Wavelength Absorbance\r\n400 1\r\n",
         "x.spc is not a Galactic SPC file: it is a text file, and its line 1 \"Wavelength "
         "Absorbance\" is not one or two numbers"},
        {"1 2 3\r\n", "x.spc is not a Galactic SPC file: it is a text file, and its line 1 holds "
                      "3 numbers, not one or two"},
        {"1\r\n2 3\r\n", "x.spc is not a Galactic SPC file: it is a text file, and its line 2 "
                         "holds 2 numbers where the lines before hold 1"},
        {"nan inf\r\n", "x.spc is not a Galactic SPC file: it is a text file, and its line 1 "
                        "\"nan inf\" is not one or two numbers"},
        {" \r\n\r\n", "x.spc is not a Galactic SPC file: it is a text file, and it holds no "
                      "numbers"},
    };
    for (const auto& c : cases) {
        Bench b;
        std::string path = b.file("x.spc");
        writeBytes(path, c.bytes);
        b.add({path});
        RunBatch(b.s);
        // front() on an empty list is undefined, so the test must stop here when there is no
        // message.
        ASSERT_FALSE(b.host.messages.empty()) << c.message;
        EXPECT_EQ(b.host.messages.front().text, c.message);
        EXPECT_FALSE(std::filesystem::exists(b.file("x.odf"))) << c.message;
    }
}

TEST(SpcTextReader, BinaryOfNoKnownKindSaysItIsNotAGalacticFile) {
    // The zeros are long enough to be read as a header, so the refusal rests on the declared count
    // and not on the size.
    const struct {
        std::string bytes;
        const char* why;
    } cases[] = {{std::string(600, '\0'), "it declares 0 points"}, {"", "it is empty"}};
    for (const auto& c : cases) {
        Bench b;
        std::string path = b.file("x.spc");
        writeBytes(path, c.bytes);
        b.add({path});
        RunBatch(b.s);
        ASSERT_FALSE(b.host.messages.empty()) << c.why;
        EXPECT_EQ(b.host.messages.front().text,
                  "! CHECK FOR ERROR !\r\n\r\nError 9 Subscript out of range: x.spc is not a "
                  "Galactic SPC file: " +
                      std::string(c.why) + " in 'ODF writing'       ");
    }
}

} // namespace
} // namespace trelvo

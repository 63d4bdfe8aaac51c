/*
 * Checks the conversions between channel files, two-column texts and the SPE and SPO files. A test
 * writes its input into a Bench of its own, runs a converter on it and compares the output byte
 * for byte, or checks the failure number. The converters take the state b.s: its flags SPE, SPO
 * and specSubtype choose what is written, and nCanais and RealTime are read back from it, so a
 * flag must be set before the call and stays set for later ones. Inputs of several megabytes check
 * that reading in windows gives the same result as reading one text.
 */
#include "model/source.h"
#include "outputs/channel_file.h"
#include "outputs/two_column.h"
#include "readers/mca/mca.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::readBytes;
using test::writeBytes;

// The ten values of a small ".dat" channel file: live time 100 s, real time 102 s.
const std::string kTenValues =
    "     100     102       5       6       7       8       9      10\r\n"
    "      11      12";

// The date in a heading is the input's modification time, which differs from run to run, so the
// expected text is taken from the file itself.
std::string modified(const std::string& path) {
    return dateAndTime(fileModified(path));
}

TEST(CountBlock, EightFieldsALineAndNoEndAfterAShortLast) {
    Bench b;
    const std::string path = b.file("c.dat");
    {
        // The writer lives in an inner scope so that it is gone before the file is read back.
        TextWriter w(path);
        CountBlock block(w);
        // Fields are right-aligned in eight characters. 123456789 has nine, so it gets one blank
        // in front instead of running into the -5. After the eighth value the line ends; the two
        // left over get no line end.
        for (long v : {-5L, 123456789L, 0L, 1L, 2L, 3L, 4L, 5L, 6L, 7L}) block.addInteger(v);
    }
    EXPECT_EQ(readBytes(path),
              "      -5 123456789       0       1       2       3       4       5\r\n"
              "       6       7");
}

TEST(Headings, SpeAndSpoLines) {
    Bench b;
    const std::string path = b.file("h.txt");
    {
        TextWriter w(path);
        // Times are right-aligned in ten characters each. 4096 channels appear as the range 0 to
        // 4095 in the SPE heading, but as the count itself in the SPO heading.
        writeSpeHeading(w, "id", "17-11-2018  14:05:09", speTimesLine(3600, 3602), 4096);
        writeSpoHeading(w, 4096);
    }
    EXPECT_EQ(readBytes(path), crlf({"$SPEC_ID:", "id", "$DATE_MEA:", "17-11-2018  14:05:09",
                                     "$MEAS_TIM:", "      3600      3602",
                                     "$DATA:", "         0      4095", " 4096         0"}));
    // a time text longer than 10 characters gets as many blanks as it is longer
    EXPECT_EQ(speTimesLine("12345678901", "1"), " 12345678901         1");
    // The aligned form only fills up to ten characters, so the same text of 11 gets no blank in
    // front.
    EXPECT_EQ(speTimesLineAligned("12345678901", "1"), "12345678901         1");
}

TEST(WriteODF, IndexAndValuePerLine) {
    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    writeBytes(dat, kTenValues);
    // The last argument is the number of heading lines to skip, the result the number of values
    // written. A value that is not negative has a blank in the place of its sign, hence two blanks
    // in " 0  100" but one in " 0 -5" below.
    EXPECT_EQ(WriteODF(b.s, dat, odf, 0), 10);
    EXPECT_EQ(readBytes(odf), crlf({" 0  100", " 1  102", " 2  5", " 3  6", " 4  7", " 5  8",
                                    " 6  9", " 7  10", " 8  11", " 9  12"}));

    // heading lines are skipped, a "$" item ends the values, negative values keep their sign
    writeBytes(dat, "head\r\n      -5  1.5E-7\r\n$END:\r\n 99\r\n");
    EXPECT_EQ(WriteODF(b.s, dat, odf, 1), 2);
    EXPECT_EQ(readBytes(odf), crlf({" 0 -5", " 1  1.5E-07"}));
}

TEST(WriteODF, IndicesCarryIntoMoreDigits) {
    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    std::string values;
    // The values go up to index 1000, so the index passes 9, 99 and 999 and grows by a digit each
    // time. Multiples of 7 are negative, the others are multiples of 1000.
    for (int i = 0; i < 1001; ++i)
        values += " " + std::to_string(i % 7 == 0 ? -i : i * 1000) + (i % 8 == 7 ? "\r\n" : "");
    // These four follow on the last line, which the loop left open. They bring the total to 1005
    // and are not plain integers in their shortest form: 0012 must become 12 and -0 must become 0.
    writeBytes(dat, values + " 1.5 0012 -0 1234567890");
    EXPECT_EQ(WriteODF(b.s, dat, odf, 0), 1005);
    std::string expected;
    for (int i = 0; i < 1001; ++i)
        expected += " " + std::to_string(i) + " " +
                    shortText(static_cast<double>(i % 7 == 0 ? -i : i * 1000)) + "\r\n";
    expected += " 1001  1.5\r\n 1002  12\r\n 1003  0\r\n 1004  1234567890\r\n";
    EXPECT_EQ(readBytes(odf), expected);
}

TEST(WriteODF, CountBlockFieldsOfEveryShape) {
    // fields as count blocks have them, and forms that are not plain integer texts; a field
    // without a leading blank starts a line (it would run into the field before it)
    const char* fields[] = {"       0", "      -5", " -123456", "      -0", "     007", "    1.50",
                            "     -.5", " 1.5E+03", "12345678", "     100", "      +7", "       9",
                            "      10", "       1", "      -1", " 9999999", "00000012", "       3"};
    // The expected texts, index for index with fields: leading zeros, a plus sign and trailing
    // decimals go, 1.5E+03 is written out as 1500, and -0 loses its sign.
    const char* values[] = {" 0",  "-5",    "-123456",   " 0",       " 7",  " 1.5",
                            "-.5", " 1500", " 12345678", " 100",     " 7",  " 9",
                            " 10", " 1",    "-1",        " 9999999", " 12", " 3"};
    std::string block;
    for (int i = 0; i < 18; ++i) block += std::string(fields[i]) + (i % 8 == 7 ? "\r\n" : "");
    // A comma followed by blanks separates two values without an empty one between them, and a
    // lone line feed ends a line. With the 18 fields above this makes 22 values.
    block += "     42,     43\n 123456789 1234567890";
    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    writeBytes(dat, block);
    EXPECT_EQ(WriteODF(b.s, dat, odf, 0), 22);
    std::string expected;
    for (int i = 0; i < 18; ++i) expected += " " + std::to_string(i) + " " + values[i] + "\r\n";
    expected += " 18  42\r\n 19  43\r\n 20  123456789\r\n 21  1234567890\r\n";
    EXPECT_EQ(readBytes(odf), expected);
}

TEST(WriteODF, AChannelFileLargerThanItsReadingWindowReadsAsOneText) {
    // the file is read a window of lines at a time: lines of every ending, regional
    // fractions, the stamp that ends the values and a quoted "$" text that runs over many
    // windows read as in one text
    const char* ends[] = {"\r\n", "\n", "\r"};
    // The stamp text in the heading must not end the values, since that line is skipped before the
    // values begin.
    std::string block = "Acq_Start_time: in the heading\r\n", expected;
    long n = 0;
    // Adds one value to the input and its line to the expected output. The line ends take turns:
    // index 7 is followed by CR LF, 15 by LF, 23 by CR. n goes up only in the last statement, so
    // both texts use the same index.
    auto add = [&](const std::string& field, const std::string& value) {
        block += field + (n % 8 == 7 ? ends[n / 8 % 3] : "");
        expected += " " + std::to_string(n++) + " " + value + "\r\n";
    };
    while (block.size() < (3u << 20)) {
        add("  " + std::to_string(100000 + n % 900000), " " + std::to_string(100000 + n % 900000));
        // add has already moved n on, so the first extra value gets index 5. Its comma is a
        // decimal sign because ',' is passed as the last argument of WriteODF.
        if (n % 1000 == 5) add("    -2,5", "-2.5");
    }
    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    add("       7", " 7");
    // The 8 after the stamp must not be counted, so the result stays n.
    writeBytes(dat, block + " Acq_Start_time: 01/02/2026 10:00:00\r\n       8\r\n");
    EXPECT_EQ(WriteODF(b.s, dat, odf, 1, ','), n);
    EXPECT_EQ(readBytes(odf), expected);

    // The quoted text begins with "$" and so ends the values, although it closes only megabytes
    // later. Neither the numbers inside it nor the 9 after it may appear in the output.
    std::string quoted = "\"$END";
    while (quoted.size() < (3u << 20)) quoted += "       1       2\r\n";
    writeBytes(dat, block + " " + quoted + "\"\r\n       9\r\n");
    EXPECT_EQ(WriteODF(b.s, dat, odf, 1, ','), n);
    EXPECT_EQ(readBytes(odf), expected);
}

TEST(WriteODF, Failures) {
    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    writeBytes(dat, "one line\r\n");
    // Three heading lines are asked for and the file has one, so skipping them runs past the end.
    EXPECT_EQ(test::failureOf([&] { WriteODF(b.s, dat, odf, 3); }), err::PastEnd);
    writeBytes(dat, "  1  abc");
    EXPECT_EQ(test::failureOf([&] { WriteODF(b.s, dat, odf, 0); }), err::TypeMismatch);
    // With "-dat" WriteODF converts nothing, even though the input holds ten values. In this mode
    // WriteSPEorSPO fills the two-column path, as DatModeCopiesTheChannelFile shows.
    b.s.specSubtype = "-dat";
    writeBytes(dat, kTenValues);
    EXPECT_EQ(WriteODF(b.s, dat, odf, 0), 0);
    EXPECT_EQ(readBytes(odf), "");
}

// The two-column file of a text input that is itself the channel file, written from its
// decoded model and read from its text: the same bytes, or the same failure.
TEST(WriteODF, FromTheDecodedModelAsFromTheText) {
    // headingLines is what the text way must be told to skip; the decoder gets no such number and
    // has to pass over the same lines by itself.
    struct Case {
        const char* name;
        Decoded (*decode)(const Source&);
        long headingLines;
    };
    const Case formats[] = {
        {"x.dat", decodeDat, 0}, {"x.asc", decodeAsc, 54}, {"x.rbs", decodeRbs, 12}};
    std::string shapes; // count block fields of every shape, as CountBlockFieldsOfEveryShape
    // A line end follows a field when the length so far is a multiple of five. Each of the first
    // eleven fields is eight characters wide and adds ten with its line end, so each of them ends
    // a line and "12345678" cannot run into the field before it. The longer ones after them break
    // the pattern and share lines.
    for (const char* f : {"       0", "      -5",   " -123456",    "      -0",    "     007",
                          "    1.50", "     -.5",   " 1.5E+03",    "12345678",    "      +7",
                          "00000012", " 999999999", " -999999999", " 1000000000", "  -1e9",
                          "  5.0",    "  1e300",    " -2.5e-300",  "  4.9e-324",  "  0.1"})
        shapes += std::string(f) + (shapes.size() % 5 == 0 ? "\r\n" : "");
    const std::string bodies[] = {
        kTenValues,
        shapes,
        "      -5  1.5E-7\r\n$END:\r\n 99\r\n",
        "     1,      2\n 3\r 4\t5 \r\n\r\n",
        "       1       2 Acq_Start_time: 01/02/2026 10:00:00\r\n       8\r\n",
        "  \"a text\"  3",
        "  1  abc",
        "",
        "   \r\n",
        "$DATA:\r\n 1 2",
    };
    // Turns a result or a Failure into one text, so that number and description of a failure are
    // compared just like a count. Other exceptions are not caught and fail the test.
    auto run = [](auto write) -> std::string {
        try {
            return "written " + std::to_string(write());
        } catch (const Failure& f) {
            return "failure " + std::to_string(f.number()) + ": " + f.description();
        }
    };
    for (const Case& c : formats) {
        std::string heading;
        for (long i = 0; i < c.headingLines; ++i)
            heading += "heading " + std::to_string(i) + "\r\n";
        for (const std::string& body : bodies) {
            SCOPED_TRACE(std::string(c.name) + ": " + body.substr(0, 40));
            Bench b;
            const std::string input = b.file(c.name), fromText = b.file("text.odf"),
                              fromModel = b.file("model.odf");
            writeBytes(input, heading + body);
            const std::string text =
                run([&] { return WriteODF(b.s, input, fromText, c.headingLines); });
            // Decoding happens inside run, so a failure thrown by the decoder counts as the result
            // of this way too. The decoded model is a temporary that lives until WriteODF has
            // returned, so the reference from front() stays valid.
            const std::string model = run([&] {
                return WriteODF(b.s, c.decode(Source::file(input)).spectra.front(), fromModel);
            });
            EXPECT_EQ(model, text);
            // After a failure only the messages are compared, not what may be left of the output
            // files.
            if (text.rfind("written", 0) == 0) {
                EXPECT_EQ(readBytes(fromModel), readBytes(fromText));
            }
        }
    }
}

TEST(WriteSPEorSPO, SpeFileZeroesTheTimes) {
    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    writeBytes(dat, kTenValues);
    b.s.SPE = true;
    // The first two values, live time 100 and real time 102, move into $MEAS_TIM and become zeros
    // of the same width in the count block. The last argument gives the channel count, so the
    // range ends at 9.
    WriteSPEorSPO(b.s, dat, odf, 10);
    EXPECT_EQ(b.s.nCanais, 10);
    EXPECT_EQ(b.s.RealTime, 102);
    EXPECT_EQ(readBytes(b.file("x.spe")),
              crlf({"$SPEC_ID:", dat, "$DATE_MEA:", modified(dat),
                    "$MEAS_TIM:", "       100       102", "$DATA:", "         0         9"}) +
                  "       0       0       5       6       7       8       9      10\r\n"
                  "      11      12\r\n");
}

TEST(WriteSPEorSPO, SpoFileEndsBeforeTheFirstDollar) {
    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    writeBytes(dat, kTenValues + "\r\n$ROI:\r\n1 2\r\n");
    b.s.SPO = true;
    WriteSPEorSPO(b.s, dat, odf, 10);
    // Everything before the "$" is kept with its own line end, and one more is added. Unlike in
    // the SPE file, the two times stay in the block.
    EXPECT_EQ(readBytes(b.file("x.spo")), " 10           0\r\n" + kTenValues + "\r\n\r\n");
}

TEST(WriteSPEorSPO, DatModeCopiesTheChannelFile) {
    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    std::string seven;
    for (int i = 0; i < 7; ++i)
        seven += "     100     102       5       6       7       8       9      10\r\n";
    writeBytes(dat, seven);
    b.s.specSubtype = "-dat";
    b.s.SPO = true;
    WriteSPEorSPO(b.s, dat, odf, 0);
    // The channel count passed in is 0; in this mode it comes from the file size. A full line has
    // 8 fields of 8 characters and a CR LF, 66 bytes, so 462 bytes give 462 / 66 * 8 = 56.
    EXPECT_EQ(b.s.nCanais, 56);
    EXPECT_EQ(readBytes(odf), seven);
    EXPECT_EQ(readBytes(b.file("x.spo")), " 56           0\r\n" + seven + "\r\n");
}

TEST(WriteSPEorSPO, AChannelFileOfManyReadingWindows) {
    // the live and real times' first texts lie megabytes into the file, the "$" further on
    std::string line;
    for (int i = 0; i < 8; ++i) line += "     " + std::to_string(300 + i);
    line += "\r\n";
    // The times are 1.5 and 2.5 but are written here with exponents, so the texts "1.5" and "2.5"
    // first occur two megabytes on, and that is where the zeros are expected.
    std::string text = "   15E-1   25E-1\r\n", body;
    bool timesPut = false;
    while (text.size() < (5u << 20)) {
        text += line;
        if (!timesPut && text.size() >= (2u << 20)) {
            // 2.5 is there twice because only the first occurrence may be zeroed.
            text += "     1.5     2.5     2.5\r\n";
            timesPut = true;
        }
        // Keeps the text up to about three megabytes, which always ends at a line end. The SPO
        // part below puts its "$" at this place.
        if (body.empty() && text.size() >= (3u << 20)) body = text;
    }
    text += "$END:\r\n" + line;
    std::string zeroed = text;
    const std::size_t live = text.find("1.5"), real = text.find("2.5");
    // Three characters replace three, so the position found for the real time stays right.
    zeroed.replace(live, 3, "  0");
    zeroed.replace(real, 3, "  0");

    Bench b;
    const std::string dat = b.file("x.dat"), odf = b.file("x.odf");
    writeBytes(dat, text);
    b.s.SPE = true;
    WriteSPEorSPO(b.s, dat, odf, 8);
    EXPECT_EQ(b.s.RealTime, 2.5);
    std::string spe = readBytes(b.file("x.spe"));
    ASSERT_GT(spe.size(), zeroed.size() + 2);
    // Only the end of the file is compared, which leaves the heading out. The text after "$END" is
    // part of it, so the SPE file does not stop at a "$".
    EXPECT_TRUE(spe.substr(spe.size() - zeroed.size() - 2) ==
                zeroed + "\r\n"); // no diff of megabytes

    b.s.SPE = false;
    b.s.SPO = true;
    // Takes away the old "$" and puts one at the end of body, so that the SPO file must end there.
    // The first replacement keeps the length, so body.size() is still the right position.
    text.replace(text.find("$END"), 1, "#");
    text.insert(body.size(), "$");
    writeBytes(dat, text);
    WriteSPEorSPO(b.s, dat, odf, 8);
    const std::string spo = readBytes(b.file("x.spo")); // its heading, then:
    ASSERT_GT(spo.size(), body.size() + 2);
    EXPECT_TRUE(spo.substr(spo.size() - body.size() - 2) == body + "\r\n");
    // The block begins directly after the first line end, so the heading is a single line.
    EXPECT_EQ(spo.find(body.substr(0, 40)), spo.find("\r\n") + 2);

    b.s.specSubtype = "-dat";
    WriteSPEorSPO(b.s, dat, odf, 0);
    EXPECT_TRUE(readBytes(odf) == text);
    // The size is not a multiple of 66, because of the short first line, the line with the times
    // and the "$" line. The channel count is therefore not whole, and it is expected unrounded.
    EXPECT_EQ(b.s.nCanais, static_cast<double>(text.size()) / 66.0 * 8.0);
}

TEST(Conv2SPE, OrdinatesBecomeACountBlock) {
    Bench b;
    const std::string odf = b.file("x.odf"), out = b.file("x.dat");
    // Commas become decimal points, and a tab or a run of blanks separates the two fields. Three
    // counts do not fill a line, so the output has no line end.
    writeBytes(odf, "12,5\t3,25\r\n  1   100  \n2 7\r\n");
    Conv2SPE(b.s, odf, out);
    EXPECT_EQ(readBytes(out), "    3.25     100       7");

    std::string many;
    for (int i = 0; i < 10; ++i) many += std::to_string(i) + " " + std::to_string(100 + i) + "\r\n";
    writeBytes(odf, many);
    // With SPE set, the first two ordinates, 100 and 101, are taken as live and real time and
    // zeroed in the block, as in WriteSPEorSPO.
    b.s.SPE = true;
    Conv2SPE(b.s, odf, b.file("x.spe"));
    EXPECT_EQ(b.s.nCanais, 10);
    EXPECT_EQ(readBytes(b.file("x.spe")),
              crlf({"$SPEC_ID:", odf, "$DATE_MEA:", modified(odf),
                    "$MEAS_TIM:", "       100       101", "$DATA:", "         0         9"}) +
                  "       0       0     102     103     104     105     106     107\r\n"
                  "     108     109\r\n");
}

TEST(Conv2SPE, LineWithoutOrdinateFails) {
    Bench b;
    const std::string odf = b.file("x.odf");
    // The empty line in the middle has no second field. The line before it is good, so a count is
    // already there when the failure comes.
    writeBytes(odf, "1 2\r\n\r\n3 4\r\n");
    writeBytes(b.file("x.dat"), "older");
    EXPECT_EQ(test::failureOf([&] { Conv2SPE(b.s, odf, b.file("x.dat")); }), err::Subscript);
    EXPECT_EQ(readBytes(b.file("x.dat")), "older"); // never the part written before the failure
}

// The count of a two-column line as the conversion has always taken it: the second field after
// tabs became blanks and commas points, right-aligned in eight characters.
std::string countOfLine(std::string line) {
    // For "2,5\t-3,25" this gives "2.5 -3.25", and the result is "   -3.25". Tabs must become
    // blanks before the trimming, which looks for blanks only.
    for (char& c : line) c = c == ',' ? '.' : c == '\t' ? ' ' : c;
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    line = line.substr(first, line.find_last_not_of(' ') - first + 1);
    // Takes one blank out of each pair until none is left, so a single find gives the end of the
    // first field.
    for (std::size_t p; (p = line.find("  ")) != std::string::npos;) line.erase(p, 1);
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) return "";
    const std::size_t next = line.find(' ', blank + 1);
    return rightAlign(line.substr(blank + 1, next == std::string::npos ? next : next - blank - 1),
                      8);
}

TEST(Conv2SPE, AFileOfManyReadingWindowsGivesTheCountsOfEachLine) {
    // every form of line, over three reading windows, with and without a last line end
    const std::vector<std::string> forms = {
        " 1  100",     "2,5\t-3,25", "\t 7 8 9 ", "12 123456789012", "x " + std::string(80, '5'),
        "  4      0  "};
    const std::vector<std::string> ends = {"\r\n", "\n", "\r"};
    for (const std::string last : {"\r\n", ""}) {
        Bench b;
        const std::string odf = b.file("x.odf"), out = b.file("x.dat");
        std::string text, expected;
        std::size_t k = 0;
        // There are six forms and three line ends, so a form always meets the same end: the first
        // and fourth CR LF, the second and fifth LF, the third and sixth CR.
        while (text.size() < (5u << 19)) {
            const std::string& line = forms[k % forms.size()];
            text += line + ends[k % ends.size()];
            expected += countOfLine(line);
            if (++k % 8 == 0) expected += "\r\n";
        }
        // The last line is added apart from the loop, so that it can do without a line end; its
        // count must be there in both cases.
        text += "3 4" + last;
        expected += countOfLine("3 4");
        if (++k % 8 == 0) expected += "\r\n";
        writeBytes(odf, text);
        Conv2SPE(b.s, odf, out);
        EXPECT_TRUE(readBytes(out) == expected);
    }
}

TEST(StreamedItems, TheItemsOfTheWholeText) {
    // quoted texts that hold line ends, one of them across the end of the first window
    Bench b;
    std::string text;
    // Stops within 40 bytes of one megabyte. The quoted text added next is longer than that, so it
    // starts before the mark and ends after it.
    for (int i = 0; text.size() < (1u << 20) - 40; ++i) text += std::to_string(i) + " 5,6\r\n";
    text += "\"a quoted text\r\nover lines" + std::string(100, 'q') + "\r\nends\", 7\r\n\"x\"\r\n";
    for (int i = 0; i < 1000; ++i) text += "1,  2 ,\"3\r\n\"\r\n";
    writeBytes(b.file("x.odf"), text);
    StreamedItems streamed(b.file("x.odf"));
    // The reference reads the same text in one piece. Both readers go forward together, so a
    // difference shows at the first item that differs, with its number.
    TextReader whole = TextReader::fromText(text);
    std::size_t items = 0;
    while (!whole.eof()) {
        ASSERT_FALSE(streamed.atEnd()) << items;
        const Item a = whole.readItem(), c = streamed.next();
        ASSERT_EQ(a.text, c.text) << items;
        ASSERT_EQ(a.quoted, c.quoted);
        ++items;
    }
    // The streamed reader must not have items left over either, such as an empty one after the
    // last line end.
    EXPECT_TRUE(streamed.atEnd());
}

TEST(ReadTwoColumn, BlanksCommasAndZones) {
    Bench b;
    const std::string odf = b.file("x.odf");
    // The comma separates label and value here and is not a decimal sign, so "1.5,20" gives 1.5
    // and 20. A label without a leading blank gets one.
    writeBytes(odf, " 0  100\r\n1.5,20\r\n 2             -3\r\n");
    const auto rows = readTwoColumn(odf);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, " 0");
    EXPECT_EQ(rows[0].value, 100);
    EXPECT_EQ(rows[1].label, " 1.5");
    EXPECT_EQ(rows[1].value, 20);
    EXPECT_EQ(rows[2].value, -3);
    // An empty file gives no rows and is not a failure.
    writeBytes(odf, "");
    EXPECT_TRUE(readTwoColumn(odf).empty());
}

} // namespace
} // namespace trelvo

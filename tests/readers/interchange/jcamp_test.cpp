/*
 * Feeds small JCAMP-DX texts through decodeJcamp and renderJcamp and compares what comes out byte
 * by byte: the header listing (.hdrx), the two-column file (.odf), the messages shown to the host
 * and the count of rejections. JcampRun writes a text into a directory of its own and runs the
 * conversion; join, fileLines and withPoints build the texts, and row builds the expected
 * two-column lines. Settings such as the decimal separator or DsGr belong to the run's Bench and
 * must be set before convert() is called. Tests that look at decoded values rather than output
 * call decodeJcamp on the same input file.
 */
#include "readers/interchange/interchange.h"

#include "outputs/interchange/interchange.h"

#include "app/driver.h"

#include "runtime/failure.h"
#include "support/fixtures.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::Bench;
using test::readBytes;
using test::writeBytes;

// The ending also follows the last line, so two joined texts can be put one after the other, and a
// file made this way ends in a complete "##END=" line. An empty list gives an empty text.
std::string join(const std::vector<std::string>& lines, const std::string& eol) {
    std::string out;
    for (const std::string& l : lines) out += l + eol;
    return out;
}

// A two-column line: the ordinate text starts at column 25.
std::string row(const std::string& x, const std::string& y) {
    // An abscissa of 24 or more characters gets no padding, and the ordinate then follows it
    // directly. Callers pass the sign place themselves: " 10" for a positive number, "-3" for a
    // negative one.
    return x + std::string(x.size() < 24 ? 24 - x.size() : 0, ' ') + y + "\r\n";
}

std::vector<std::string> fileLines(const std::vector<std::string>& header,
                                   const std::vector<std::string>& data,
                                   const std::string& dataLabel = "##XYDATA= (X++(Y..Y))") {
    std::vector<std::string> lines = {"##TITLE= test spectrum", "##JCAMP-DX= 4.24 $$ hand-made"};
    lines.insert(lines.end(), header.begin(), header.end());
    lines.push_back(dataLabel);
    lines.insert(lines.end(), data.begin(), data.end());
    lines.push_back("##END=");
    return lines;
}

// Both factors are given so that no "missing: 1 used" notice appears, and there is no FIRSTX or
// LASTX, so the abscissas of the data lines have no declared axis to contradict.
const std::vector<std::string> kUnitHeader = {"##XFACTOR= 1", "##YFACTOR= 1", "##DELTAX= 1"};

// The header is taken by value, so the count is added to a copy and kUnitHeader stays as it is for
// the next test.
std::vector<std::string> withPoints(long long n, std::vector<std::string> header = kUnitHeader) {
    header.push_back("##NPOINTS= " + std::to_string(n));
    return header;
}

// One conversion in a directory of its own: the constructor writes the input, convert() makes the
// outputs, and the tests then read them through hdrx and odf. Those two paths are what the
// renderer is expected to choose for a file with one data block; several pages or blocks give
// numbered names beside them.
struct JcampRun {
    // Holds the settings s passed to the renderer and the host that collects messages and plots.
    // Both start anew with each JcampRun, so message counts never carry over from an earlier case.
    Bench b;
    std::string input, hdrx, odf;
    explicit JcampRun(const std::string& content) {
        // The directory name has a dot of its own, so the outputs land at the expected paths only
        // if the extension is replaced in the file name and not at an earlier dot of the path.
        const std::string dir = b.file("lab.data");
        fs::create_directory(dir);
        input = dir + "/sample.jdx";
        hdrx = dir + "/sample.hdrx";
        odf = dir + "/sample.odf";
        writeBytes(input, content);
    }
    // Decodes and renders in one go. The renderer gets a copy of the path, which lets the check
    // afterwards show that the name was left unchanged. A Failure passes through to the caller.
    void convert() {
        std::string name = input;
        renderFile(renderJcamp, decodeJcamp, name, b.s);
        EXPECT_EQ(name, input);
    }
    // Gives the number of the Failure that ended the conversion, or 0 when it ran through, even if
    // it ran through with a rejection message. Exceptions of other types are not caught here and
    // fail the test.
    int failure() {
        try {
            convert();
        } catch (const Failure& f) {
            return f.number();
        }
        return 0;
    }
    // The header-file lines after "## Data segment:".
    std::vector<std::string> listing() const {
        // Takes the first mark and runs to the end of the file, so with several pages the header
        // lines of the later pages would be in the result as well. The tests that use it have one
        // data block.
        const std::string text = readBytes(hdrx);
        const std::string mark = "## Data segment:\r\n";
        std::size_t p = text.find(mark);
        // A text no listing can hold, so a missing data segment is told apart from a segment
        // without lines.
        if (p == std::string::npos) return {"(no data segment)"};
        std::vector<std::string> out;
        for (p += mark.size(); p < text.size();) {
            const std::size_t e = text.find("\r\n", p);
            out.push_back(text.substr(p, e - p));
            p = e + 2;
        }
        return out;
    }
};

// The plain case with every value declared: three ordinates from abscissa 100 at step 2 give 100,
// 102 and 104.
TEST(JcampReader, AffnFileGivesHeaderListingAndTwoColumnFile) {
    JcampRun r(join(fileLines({"##XFACTOR= 1", "##YFACTOR= 1", "##FIRSTX= 100", "##LASTX= 104",
                               "##FIRSTY= 10", "##DELTAX= 2", "##NPOINTS= 3", "##XUNITS= 1/CM"},
                              {"100 10 20 30"}),
                    "\r\n"));
    r.convert();
    EXPECT_TRUE(r.b.host.messages.empty());
    EXPECT_EQ(readBytes(r.hdrx), "##JCAMP-DX= 4.24 $$ hand-made\r\n"
                                 "##Xscale = 1\r\n"
                                 "##Yscale = 1\r\n"
                                 "##start_X = 100\tstop_X = 104\t delta_X = 2\r\n"
                                 "##start_Y = 10\r\n"
                                 "##Data points: 3; data found at line 12\r\n"
                                 "##XYDATA= (X++(Y..Y))\r\n"
                                 "## Data segment:\r\n"
                                 "100 10 20 30\r\n");
    EXPECT_EQ(readBytes(r.odf), row(" 100", " 10") + row(" 102", " 20") + row(" 104", " 30"));
}

// NPOINTS= 3.5 is taken as 4 points, so the step is (3.5 - -1) / (4 - 1) = 1.5. The line's
// abscissa -2 times the factor 0.5 is -1, which agrees with FIRSTX, and the points follow at -1,
// 0.5, 2 and 3.5.
TEST(JcampReader, MissingStepAndFactorsUseTheirDefaults) {
    // no DELTAX: (LASTX - FIRSTX) / (NPOINTS - 1); no YFACTOR: 1, with a notice
    JcampRun r(join(fileLines({"##XFACTOR= 0.5", "##FIRSTX= -1", "##LASTX= 3.5", "##NPOINTS= 3.5"},
                              {"-2 1 2 3 4"}),
                    "\n"));
    // Must be set before convert(). It changes the numbers of the header file (0,5 and 3,5) but
    // not those of the two-column file, which keeps the point.
    r.b.s.regional.decimalSeparator = ',';
    r.convert();
    EXPECT_EQ(readBytes(r.hdrx), "##JCAMP-DX= 4.24 $$ hand-made\r\n"
                                 "##Xscale = 0,5\r\n"
                                 "##Yscale = 1\r\n"
                                 "##start_X = -1\tstop_X = 3,5\t delta_X = 1,5\r\n"
                                 "##start_Y = 0\r\n"
                                 "##Data points: 4; data found at line 8\r\n"
                                 "##XYDATA= (X++(Y..Y))\r\n"
                                 "## Data segment:\r\n"
                                 "-1 1 2 3 4\r\n");
    // Numbers below 1 are written without the zero before the point, " .5", with the blank in the
    // place of the sign.
    EXPECT_EQ(readBytes(r.odf),
              row("-1", " 1") + row(" .5", " 2") + row(" 2", " 3") + row(" 3.5", " 4"));
    ASSERT_EQ(r.b.host.messages.size(), 1u);
    EXPECT_EQ(r.b.host.messages[0].text, "##YFACTOR missing: 1 used");
    EXPECT_EQ(r.b.host.messages[0].icon, Icon::Information);
    // A default that was filled in is a notice only; it does not count as a rejected file.
    EXPECT_EQ(r.b.s.rejections, 0);
}

// A table of any kind without its factors takes 1 for each, with a notice for each.
TEST(JcampReader, TablesWithoutFactorsTakeOne) {
    // One table label with its data lines and the two-column file expected from them.
    struct Case {
        std::string label;
        std::vector<std::string> data;
        std::string odf;
    };
    // All three tables hold the same two points. The pairs name both abscissas; the equidistant
    // line names 50 alone, and DELTAX= 1 gives 51.
    const std::vector<Case> cases = {
        {"##PEAK TABLE= (XY..XY)",
         {"50, 5.84", "51, 9.55"},
         row(" 50", " 5.84") + row(" 51", " 9.55")},
        {"##XYPOINTS= (XY..XY)", {"50, 5.84; 51, 9.55"}, row(" 50", " 5.84") + row(" 51", " 9.55")},
        {"##XYDATA= (X++(Y..Y))", {"50 5.84 9.55"}, row(" 50", " 5.84") + row(" 51", " 9.55")},
    };
    // The texts are built from the start here because both factors have to be absent from the
    // header.
    for (const Case& c : cases) {
        JcampRun r(
            join({"##TITLE= no factors", "##JCAMP-DX= 5", "##DELTAX= 1", "##NPOINTS= 2", c.label},
                 "\r\n") +
            join(c.data, "\r\n") + "##END=\r\n");
        r.convert();
        EXPECT_EQ(readBytes(r.odf), c.odf) << c.label;
        // Comparing the whole list checks the number and the order of the notices too: the one for
        // X comes before the one for Y.
        std::vector<std::string> messages;
        for (const auto& m : r.b.host.messages) messages.push_back(m.text);
        EXPECT_EQ(messages, (std::vector<std::string>{"##XFACTOR missing: 1 used",
                                                      "##YFACTOR missing: 1 used"}))
            << c.label;
        EXPECT_EQ(r.b.s.rejections, 0);
    }
}

// One way of writing data lines under the header of withPoints, with the points and the listing it
// should give.
struct DataCase {
    std::string what;
    // The declared count. It matters beyond the header text: it decides whether the last
    // difference of the table is a point or is left over.
    int npoints;
    std::vector<std::string> data;
    // Abscissa and ordinate as row() takes them, with the blank or minus in front.
    std::vector<std::pair<std::string, std::string>> points; // short texts
    // Expected lines of the data segment. A line that had a comment stands there twice, first as
    // its text with the comment cut and then as its values.
    std::vector<std::string> listing;
};

// Goes through the codings line by line, each with step 1 and factors 1, so that the expected
// numbers are those written in the data.
TEST(JcampReader, DataLinesInEveryForm) {
    // In "100A0J0J0" A0 is 10 and each J0 adds 10, giving 10, 20 and 30. The 30 is only the check
    // for the next line, so the listing shows "100 10 20", and "102C0" then brings the 30 as a
    // point. T means two times in all, the value itself included: "100A0T" is 10 10. In
    // "100A0J0T%" the difference +10 is applied twice, to 20 and 30, and % adds 0 as the check.
    // Small letters are negative: a5 is -15, j5 subtracts 15.
    const std::vector<DataCase> cases = {
        {"DIF with check value",
         3,
         {"100A0J0J0", "102C0"},
         {{" 100", " 10"}, {" 101", " 20"}, {" 102", " 30"}},
         {"100 10 20", "102 30"}},
        // compressed values may stand apart by blanks
        {"DIF apart by blanks",
         3,
         {"100 A0 J0 J0", "102 C0"},
         {{" 100", " 10"}, {" 101", " 20"}, {" 102", " 30"}},
         {"100 10 20", "102 30"}},
        {"DUP at the end", 2, {"100A0T"}, {{" 100", " 10"}, {" 101", " 10"}}, {"100 10 10"}},
        {"negative SQZ", 1, {"100a5"}, {{" 100", "-15"}}, {"100 -15"}},
        {"DUP of a difference",
         4,
         {"100A0J0T%", "103C0"},
         {{" 100", " 10"}, {" 101", " 20"}, {" 102", " 30"}, {" 103", " 30"}},
         {"100 10 20 30", "103 30"}},
        {"AFFN with signs and commas", 2, {"-5,+1,-2"}, {{"-5", " 1"}, {"-4", "-2"}}, {"-5 1 -2"}},
        {"AFFN with a trailing comma",
         2,
         {"100 10 20,"},
         {{" 100", " 10"}, {" 101", " 20"}},
         {"100 10 20"}},
        {"AFFN of one ordinate", 1, {"7 -3"}, {{" 7", "-3"}}, {"7 -3"}},
        // the points at the end that no line filled are not written
        {"fewer points than NPOINTS", 3, {"100 10"}, {{" 100", " 10"}}, {"100 10"}},
        {"comment cut",
         4,
         {"100 10 20 $$ first", "102A0B0"},
         {{" 100", " 10"}, {" 101", " 20"}, {" 102", " 10"}, {" 103", " 20"}},
         {"100 10 20 ", "100 10 20", "102 10 20"}},
        // the last difference of the last line has no line to repeat it: it is a point
        {"last difference is a point",
         2,
         {"100A0j5"},
         {{" 100", " 10"}, {" 101", "-5"}},
         {"100 10"}},
        // a line of a lone difference follows the point before it
        {"lone difference after a check value",
         4,
         {"100A0J0J0J0", "103J0"},
         {{" 100", " 10"}, {" 101", " 20"}, {" 102", " 30"}, {" 103", " 40"}},
         {"100 10 20 30", "103"}},
        {"lone difference after a value",
         4,
         {"100A0J0J0", "102C0", "103j5"},
         {{" 100", " 10"}, {" 101", " 20"}, {" 102", " 30"}, {" 103", " 15"}},
         {"100 10 20", "102 30", "103"}},
        {"last difference with all points filled",
         2,
         {"100A0J0J0"},
         {{" 100", " 10"}, {" 101", " 20"}},
         {"100 10 20"}},
    };
    for (const DataCase& c : cases) {
        // Both line endings have to give the same output; the files written end their lines in CR
        // LF whichever the input used.
        for (const std::string eol : {"\r\n", "\n"}) {
            JcampRun r(join(fileLines(withPoints(c.npoints), c.data), eol));
            r.convert();
            // Fewer points than declared, or a left-over last difference, pass without a notice.
            EXPECT_TRUE(r.b.host.messages.empty()) << c.what;
            std::string odf;
            for (const auto& [x, y] : c.points) odf += row(x, y);
            EXPECT_EQ(readBytes(r.odf), odf) << c.what;
            EXPECT_EQ(r.listing(), c.listing) << c.what;
        }
    }
}

// Labels are compared as the standard compares them, without blanks, case, "-", "/" and "_";
// "$$" comments are cut from every line, and a data line of a comment alone is skipped.
TEST(JcampReader, LabelsAsTheStandardSpellsThemAndComments) {
    // The only Y factor that counts is the 3: the line with 5 is a comment as a whole. The
    // abscissas are 5 * 2 = 10 and 7 * 2 = 14, while the step between the points of a line is
    // DELTAX itself, not multiplied by the factor, so the second point lies at 11.
    const std::vector<std::string> lines = {"##TITLE= spelled out",
                                            "##jcamp-dx= 5.01",
                                            "##X_FACTOR= 2 $$ half steps",
                                            "##Y FACTOR=3",
                                            "##delta/x= 1",
                                            "$$ ##YFACTOR= 5 (commented out)",
                                            "##NPOINTS = 3",
                                            "##Xunits= HZ",
                                            "##XYDATA = (X++(Y..Y)) $$ AFFN",
                                            "$$ the table",
                                            "5 1 2",
                                            "  $$ between lines",
                                            "7 3",
                                            "##End ="};
    JcampRun r(join(lines, "\r\n"));
    r.convert();
    EXPECT_TRUE(r.b.host.messages.empty());
    EXPECT_EQ(readBytes(r.hdrx), "##jcamp-dx= 5.01\r\n"
                                 "##Xscale = 2\r\n"
                                 "##Yscale = 3\r\n"
                                 "##start_X = 0\tstop_X = 0\t delta_X = 1\r\n"
                                 "##start_Y = 0\r\n"
                                 "##Data points: 3; data found at line 10\r\n"
                                 "##XYDATA = (X++(Y..Y)) $$ AFFN\r\n"
                                 "## Data segment:\r\n"
                                 "\r\n"
                                 "10 3 6\r\n"
                                 "  \r\n"
                                 "14 9\r\n");
    EXPECT_EQ(readBytes(r.odf), row(" 10", " 3") + row(" 11", " 6") + row(" 14", " 9"));
    // The unit and the spelling of the labels do not appear in the output files, so they are
    // checked on the decoded data.
    const Decoded d = decodeJcamp(Source::file(r.input));
    EXPECT_EQ(d.spectra.at(0).xUnit, "HZ");
    EXPECT_EQ(d.fileMeta.text("X_FACTOR"), "2"); // the label as written, the comment cut
}

// The declared first and last abscissa and NPOINTS win over line abscissas that count points and
// over a step of the wrong sign or pace; where they agree, the lines' abscissas stand.
TEST(JcampReader, DeclaredAbscissasWinOverContradictingLines) {
    // A header and data lines that agree or disagree about the abscissas, with the result.
    struct Case {
        std::string what;
        std::vector<std::string> header, data;
        // deltaX is the step expected in the header file. An empty notice means that no message at
        // all may appear.
        std::string odf, deltaX, notice = {};
    };
    // The declared step is (LASTX - FIRSTX) / (NPOINTS - 1), and a line is compared with the place
    // its first point has on that axis. In the second case the step is 0.35 / 7 = 0.05 and the
    // line at 0.2 begins with the fourth point, 3 * 0.05 = 0.15: a whole step off, so the axis is
    // used. In the third the line at 2.4 should be at 2, 0.4 of a step off, and keeps its
    // abscissa. A DELTAX that contradicts the axis is replaced without a notice: (6 - 10) / 2 = -2
    // instead of 2.
    const std::vector<Case> cases = {
        {"line abscissas count points",
         {"##XFACTOR= 0.25", "##YFACTOR= 1", "##FIRSTX= 1", "##LASTX= 0", "##DELTAX= -0.25",
          "##NPOINTS= 5"},
         {"0 1 2 3", "3 4 5"},
         row(" 1", " 1") + row(" .75", " 2") + row(" .5", " 3") + row(" .25", " 4") +
             row(" 0", " 5"),
         "-0.25",
         "The abscissa 0 of line 10 lies off 1 of ##FIRSTX=, ##LASTX= and ##NPOINTS=: their axis "
         "is used"},
        // rounded to fewer digits than a step needs: the axis would run backwards
        {"line abscissas rounded beyond half a step",
         {"##XFACTOR= 1", "##YFACTOR= 1", "##FIRSTX= 0", "##LASTX= 0.35", "##NPOINTS= 8"},
         {"0 1 2 3", "0.2 4 5 6", "0.3 7 8"},
         row(" 0", " 1") + row(" .05", " 2") + row(" .1", " 3") + row(" .15", " 4") +
             row(" .2", " 5") + row(" .25", " 6") + row(" .3", " 7") + row(" .35", " 8"),
         "0.05",
         "The abscissa 0.2 of line 10 lies off 0.15 of ##FIRSTX=, ##LASTX= and ##NPOINTS=: their "
         "axis is used"},
        // a line just within half a step keeps its abscissas, as before
        {"line abscissas within half a step",
         {"##XFACTOR= 1", "##YFACTOR= 1", "##FIRSTX= 0", "##LASTX= 4", "##NPOINTS= 5"},
         {"0 1 2", "2.4 3 4 5"},
         row(" 0", " 1") + row(" 1", " 2") + row(" 2.4", " 3") + row(" 3.4", " 4") +
             row(" 4.4", " 5"),
         "1"},
        {"step of the wrong sign",
         {"##XFACTOR= 1", "##YFACTOR= 1", "##FIRSTX= 10", "##LASTX= 6", "##DELTAX= 2",
          "##NPOINTS= 3"},
         {"10 1 2", "14 3"},
         row(" 10", " 1") + row(" 8", " 2") + row(" 6", " 3"),
         "-2"},
        {"step of another pace",
         {"##XFACTOR= 1", "##YFACTOR= 1", "##FIRSTX= 10", "##LASTX= 20", "##DELTAX= 3",
          "##NPOINTS= 3"},
         {"10 1 2 3"},
         row(" 10", " 1") + row(" 15", " 2") + row(" 20", " 3"),
         "5"},
        {"agreeing, abscissas rounded",
         {"##XFACTOR= 1", "##YFACTOR= 1", "##FIRSTX= 10.2", "##LASTX= 11.4", "##DELTAX= 0.4",
          "##NPOINTS= 4"},
         {"10 1 2", "11 3 4"},
         row(" 10", " 1") + row(" 10.4", " 2") + row(" 11", " 3") + row(" 11.4", " 4"),
         "0.4"},
    };
    for (const Case& c : cases) {
        JcampRun r(join(fileLines(c.header, c.data), "\r\n"));
        r.convert();
        // The list is checked for its length before its first entry is read; ASSERT_EQ leaves the
        // test when there is none.
        if (c.notice.empty()) {
            EXPECT_TRUE(r.b.host.messages.empty()) << c.what;
        } else {
            ASSERT_EQ(r.b.host.messages.size(), 1u) << c.what;
            EXPECT_EQ(r.b.host.messages[0].text, c.notice);
            EXPECT_EQ(r.b.host.messages[0].icon, Icon::Information);
        }
        EXPECT_EQ(r.b.s.rejections, 0);
        EXPECT_EQ(readBytes(r.odf), c.odf) << c.what;
        const std::string hdrx = readBytes(r.hdrx);
        // The line end is part of the text searched for, so a step with more digits, such as 0.051
        // for 0.05, does not match.
        EXPECT_NE(hdrx.find(" delta_X = " + c.deltaX + "\r\n"), std::string::npos)
            << c.what << ": " << hdrx;
    }
}

// More points than NPOINTS are all written, with a notice.
TEST(JcampReader, MorePointsThanDeclaredAreWritten) {
    // The lines hold 2, 1 and 2 points. The last J0 would bring 30, but the declared count is long
    // filled, so it is not counted as a sixth point.
    JcampRun r(join(fileLines(withPoints(2), {"1 2 3", "3 4", "4A0J0J0"}), "\r\n"));
    r.convert();
    ASSERT_EQ(r.b.host.messages.size(), 1u);
    EXPECT_EQ(r.b.host.messages[0].text,
              "The data hold 5 points, more than ##NPOINTS= 2: all are written");
    EXPECT_EQ(r.b.host.messages[0].icon, Icon::Information);
    EXPECT_EQ(r.b.s.rejections, 0);
    EXPECT_EQ(readBytes(r.odf), row(" 1", " 2") + row(" 2", " 3") + row(" 3", " 4") +
                                    row(" 4", " 10") + row(" 5", " 20"));
    EXPECT_EQ(r.listing(), (std::vector<std::string>{"1 2 3", "3 4", "4 10 20"}));
}

// A file without a "##JCAMP-DX" line is read from its title on when it holds a data table.
TEST(JcampReader, NoJcampLineButTitleAndTable) {
    // The title is the second line here, so the test also shows that the header file begins at the
    // title and leaves out ##ORIGIN= before it.
    JcampRun r(join({"##ORIGIN= lab", "##TITLE= untagged", "##XFACTOR= 1", "##YFACTOR= 2",
                     "##DELTAX= 1", "##NPOINTS= 2", "##XYDATA= (X++(Y..Y))", "5 1 2", "##END="},
                    "\r\n"));
    r.convert();
    EXPECT_TRUE(r.b.host.messages.empty());
    EXPECT_EQ(readBytes(r.hdrx), "##TITLE= untagged\r\n"
                                 "##Xscale = 1\r\n"
                                 "##Yscale = 2\r\n"
                                 "##start_X = 0\tstop_X = 0\t delta_X = 1\r\n"
                                 "##start_Y = 0\r\n"
                                 "##Data points: 2; data found at line 8\r\n"
                                 "##XYDATA= (X++(Y..Y))\r\n"
                                 "## Data segment:\r\n"
                                 "5 2 4\r\n");
    EXPECT_EQ(readBytes(r.odf), row(" 5", " 2") + row(" 6", " 4"));
    const Decoded d = decodeJcamp(Source::file(r.input));
    EXPECT_EQ(d.title, "untagged");
    // Seven is the number of labels without ##END=, so ##ORIGIN= is kept in the decoded data
    // although it comes before the title.
    EXPECT_EQ(d.fileMeta.size(), 7u); // each label once
}

// Peak tables and point lists become the two-column file of their pairs.
TEST(JcampReader, PeakTablesAndPointListsArePairs) {
    // The two labels name the same kind of table, so the expected files are the same. Comma, blank
    // and semicolon are mixed within one line on purpose, and the factor 0.5 turns 520 into 260
    // and -63 into -31.5.
    for (const std::string label : {"##PEAK TABLE= (XY..XY)", "##XYPOINTS=(XY..XY)"}) {
        JcampRun r(join({"##TITLE= peaks", "##JCAMP-DX= 5", "##XFACTOR= 1", "##YFACTOR= 0.5",
                         "##NPOINTS= 4", label, "0,0", "41,520 43,1000; 55,-63 $$ last", "##END="},
                        "\r\n"));
        r.convert();
        EXPECT_TRUE(r.b.host.messages.empty()) << label;
        EXPECT_EQ(readBytes(r.odf),
                  row(" 0", " 0") + row(" 41", " 260") + row(" 43", " 500") + row(" 55", "-31.5"))
            << label;
        // The line with the comment appears twice, as its text before "$$" and as its scaled
        // numbers; the line without one appears only as numbers.
        EXPECT_EQ(r.listing(), (std::vector<std::string>{"0 0", "41,520 43,1000; 55,-63 ",
                                                         "41 260 43 500 55 -31.5"}))
            << label;
    }
    // other variables are turned away as before
    JcampRun r(
        join({"##TITLE= peaks", "##JCAMP-DX= 5", "##PEAK TABLE= (XYW..XYW)", "1,2,3", "##END="},
             "\r\n"));
    // Three variables to a point are no pairs: the file is turned away with a message, and no
    // Failure is thrown.
    r.convert();
    ASSERT_EQ(r.b.host.messages.size(), 1u);
    EXPECT_EQ(r.b.host.messages[0].text,
              "Data is not bivariate (e.g. a table). Conversion not possible!");
}

// The two-column file is made from the texts of the header listing where the separator is "."
// or ",", and formatted anew for any other: each gives the same bytes, and the listings differ
// in the separator alone. Values below 1, negative ones, exponent forms, repeats and the
// abscissas of a peak table, whose listing shows every one.
TEST(JcampReader, TwoColumnFileIsTheSameForEverySeparator) {
    // The three lines hold 5, 5 and 4 points, the 14 declared. Their abscissas jump from 0.5 to
    // -2.5 to 1.5; without FIRSTX and LASTX there is no axis to hold against them.
    const std::string equidistant = join(
        fileLines({"##XFACTOR= 0.001", "##YFACTOR= 0.000001", "##DELTAX= 0.25", "##NPOINTS= 14"},
                  {"500 -1 0 1 250000 -250000", "-2500 7 7 7 -500000 3",
                   "1500 1234567890123456789 7E21 -7E21 999999"}),
        "\r\n");
    // Very small, very large and negative numbers in the abscissas as well, since a pair listing
    // shows the text of each abscissa and not just the first of a line.
    const std::string peaks =
        join({"##TITLE= peaks", "##JCAMP-DX= 5", "##XFACTOR= 0.1", "##YFACTOR= 0.01",
              "##NPOINTS= 5", "##PEAK TABLE= (XY..XY)", "5,-25 -5,25; 0.000002,1E30",
              "12345678901234567,-3 -1,-1", "##END="},
             "\r\n");
    // Each content is converted three times with nothing changed but the separator, and the
    // outputs are compared with those of ".".
    for (const std::string& content : {equidistant, peaks}) {
        std::string odf[3], hdrx[3];
        const char separators[] = {'.', ',', ';'};
        for (int i = 0; i < 3; ++i) {
            JcampRun r(content);
            // Has to come before convert(), which formats the numbers.
            r.b.s.regional.decimalSeparator = separators[i];
            r.convert();
            odf[i] = readBytes(r.odf);
            hdrx[i] = readBytes(r.hdrx);
        }
        EXPECT_EQ(odf[1], odf[0]);
        EXPECT_EQ(odf[2], odf[0]);
        // The header file and listing of these contents have no commas but the decimal ones, so
        // turning them back into points must give the first text exactly.
        std::replace(hdrx[1].begin(), hdrx[1].end(), ',', '.');
        EXPECT_EQ(hdrx[1], hdrx[0]);
    }
    // Run once more with the comma to compare exact texts; the loop above shows only that the
    // outputs agree with one another.
    JcampRun r(equidistant);
    r.b.s.regional.decimalSeparator = ',';
    r.convert();
    // Numbers are shown with 15 significant digits: 1234567890123456789 times 0.000001 appears as
    // 1234567890123,46. Small and large ones take an exponent, as in 7E-06 and 7E+15.
    EXPECT_EQ(r.listing(), (std::vector<std::string>{
                               "0,5 -1E-06 0 1E-06 0,25 -0,25", "-2,5 7E-06 7E-06 7E-06 -0,5 3E-06",
                               "1,5 1234567890123,46 7E+15 -7E+15 0,999999"}));
    // The first line's five points start at .5 and go up by .25; the sixth row is the start of the
    // next line at -2.5.
    const std::string first = row(" .5", "-1E-06") + row(" .75", " 0") + row(" 1", " 1E-06") +
                              row(" 1.25", " .25") + row(" 1.5", "-.25") + row("-2.5", " 7E-06");
    EXPECT_EQ(readBytes(r.odf).substr(0, first.size()), first);
}

// An NTUPLES block writes one two-column file a page, each with the page's variables.
TEST(JcampReader, NtuplesPagesEachGiveATwoColumnFile) {
    JcampRun r(join({"##TITLE= nmr",
                     "##JCAMP-DX= 5.01",
                     "##DATA CLASS= NTUPLES",
                     "##NTUPLES= NMR SPECTRUM",
                     "##VAR_NAME= FREQUENCY, SPECTRUM/REAL, "
                     "SPECTRUM/IMAG, PAGE NUMBER",
                     "##SYMBOL= X, R, I, N",
                     "##VAR_DIM= 3, 3, 3, 2",
                     "##UNITS= HZ, ARBITRARY UNITS, ARBITRARY UNITS,",
                     "##FIRST= 10, 1, 7, 1",
                     "##LAST= 6, 3, 9, 2",
                     "##FACTOR= 1, 2, 0.5, 1",
                     "##PAGE= N=1",
                     "##DATA TABLE= (X++(R..R)), XYDATA",
                     "10 1 2 3",
                     "##PAGE= N=2",
                     "##DATA TABLE= (X++(I..I)), XYDATA",
                     "10AJ",
                     "8BT",
                     "##END NTUPLES= NMR SPECTRUM",
                     "##END="},
                    "\r\n"));
    r.convert();
    EXPECT_TRUE(r.b.host.messages.empty());
    const std::string dir = fs::path(r.input).parent_path().string();
    // With two pages each file name carries the page's number, and no file has the plain name.
    EXPECT_FALSE(fs::exists(r.odf));
    EXPECT_EQ(readBytes(dir + "/sample_1.odf"),
              row(" 10", " 2") + row(" 8", " 4") + row(" 6", " 6"));
    EXPECT_EQ(readBytes(dir + "/sample_2.odf"),
              row(" 10", " .5") + row(" 8", " 1") + row(" 6", " 1"));
    // The header file is shared: the version line stands once, and each page adds its own section,
    // with data lines counted through the whole file (14 and 17).
    EXPECT_EQ(readBytes(r.hdrx), "##JCAMP-DX= 5.01\r\n"
                                 "##PAGE= N=1\r\n"
                                 "##Xscale = 1\r\n"
                                 "##Yscale = 2\r\n"
                                 "##start_X = 10\tstop_X = 6\t delta_X = -2\r\n"
                                 "##start_Y = 1\r\n"
                                 "##Data points: 3; data found at line 14\r\n"
                                 "##DATA TABLE= (X++(R..R)), XYDATA\r\n"
                                 "## Data segment:\r\n"
                                 "10 2 4 6\r\n"
                                 "##PAGE= N=2\r\n"
                                 "##Xscale = 1\r\n"
                                 "##Yscale = 0.5\r\n"
                                 "##start_X = 10\tstop_X = 6\t delta_X = -2\r\n"
                                 "##start_Y = 7\r\n"
                                 "##Data points: 3; data found at line 17\r\n"
                                 "##DATA TABLE= (X++(I..I)), XYDATA\r\n"
                                 "## Data segment:\r\n"
                                 "10 0.5\r\n"
                                 "8 1 1\r\n");
    // Decoded values already carry the factor, and the units are picked by the same symbol as the
    // rest of the page's variables.
    const Decoded d = decodeJcamp(Source::file(r.input));
    ASSERT_EQ(d.spectra.size(), 2u);
    EXPECT_EQ(d.spectra[1].xUnit, "HZ");
    EXPECT_EQ(d.spectra[1].yUnit, "ARBITRARY UNITS");
    EXPECT_EQ(d.spectra[1].y, (std::vector<double>{0.5, 1, 1}));
}

// A linked file writes its first data block as a file of one block does, and each later block
// into files numbered by the block; a block that cannot be read ends them with a note.
TEST(JcampReader, LinkedBlocksEachGiveTheirFiles) {
    // The outer block only links the others and is not counted: "first" is block 1. Its two-column
    // file has the plain name, "second" gets _2 and "third" _3. The second block gives no count
    // and no step.
    const std::vector<std::string> link = {"##TITLE= link",    "##JCAMP-DX= 5.01",
                                           "##BLOCKS= 3",      "##TITLE= first",
                                           "##JCAMP-DX= 5.01", "##XFACTOR= 1",
                                           "##YFACTOR= 1",     "##DELTAX= 1",
                                           "##NPOINTS= 2",     "##XYDATA= (X++(Y..Y))",
                                           "10 1 2",           "##END=",
                                           "##TITLE= second",  "##JCAMP-DX= 5.00 $$ peaks",
                                           "##XUNITS= M/Z",    "##XFACTOR= 1",
                                           "##YFACTOR= 2",     "##PEAK TABLE= (XY..XY)",
                                           "5,1 7,2",          "##END="};
    // The same file with a readable and an unreadable third block; the first two blocks must come
    // out the same in both runs.
    for (const bool broken : {false, true}) {
        std::vector<std::string> lines = link;
        for (const std::string l :
             {"##TITLE= third", "##JCAMP-DX= 5.01", "##XFACTOR= 1", "##YFACTOR= 1", "##DELTAX= 1",
              "##NPOINTS= 2", "##XYDATA= (X++(Y..Y))"})
            lines.push_back(l);
        // "0 x1" has a letter that starts no known coding. "0A0J0" is 10 and 20: the last
        // difference of the table is a point because two are declared.
        lines.push_back(broken ? "0 x1" : "0A0J0");
        lines.push_back("##END=");
        // The line before closes the third block; this one closes the link block around all three.
        lines.push_back("##END=");
        JcampRun r(join(lines, "\r\n"));
        r.convert();
        const std::string dir = fs::path(r.input).parent_path().string();
        EXPECT_EQ(readBytes(r.odf), row(" 10", " 1") + row(" 11", " 2"));
        EXPECT_EQ(readBytes(dir + "/sample_2.odf"), row(" 5", " 2") + row(" 7", " 4"));
        // A later block has a header file of its own, with its own version line. Missing values
        // are shown as 0, the number of points included, though the pairs are still all written.
        // The line number 19 is counted from the start of the whole file, not of the block.
        EXPECT_EQ(readBytes(dir + "/sample_2.hdrx"), "##JCAMP-DX= 5.00 $$ peaks\r\n"
                                                     "##Xscale = 1\r\n"
                                                     "##Yscale = 2\r\n"
                                                     "##start_X = 0\tstop_X = 0\t delta_X = 0\r\n"
                                                     "##start_Y = 0\r\n"
                                                     "##Data points: 0; data found at line 19\r\n"
                                                     "##PEAK TABLE= (XY..XY)\r\n"
                                                     "## Data segment:\r\n"
                                                     "5 2 7 4\r\n");
        // Holds for the broken file as well: a later block that cannot be read is reported, but
        // the file is not counted as rejected.
        EXPECT_EQ(r.b.s.rejections, 0);
        if (broken) {
            // The unreadable block leaves no two-column file behind, and the message names it by
            // its number.
            EXPECT_FALSE(fs::exists(dir + "/sample_3.odf"));
            ASSERT_EQ(r.b.host.messages.size(), 1u);
            EXPECT_EQ(r.b.host.messages[0].text,
                      "Not converted: block 3: W#1: not AFFN or ASDF: unkonwn coding scheme. No "
                      "further processing!");
        } else {
            EXPECT_TRUE(r.b.host.messages.empty());
            EXPECT_EQ(readBytes(dir + "/sample_3.odf"), row(" 0", " 10") + row(" 1", " 20"));
            const Decoded d = decodeJcamp(Source::file(r.input));
            ASSERT_EQ(d.spectra.size(), 3u);
            EXPECT_EQ(d.spectra[1].name, "second");
            EXPECT_EQ(d.spectra[1].xUnit, "M/Z");
        }
    }
}

// The letter T gives the first digit of the count and the digit after it the second: T2 is 22 in
// all, the value itself among them. The line therefore fills the 22 points declared.
TEST(JcampReader, DupWithDigitsRepeatsTheOrdinate) {
    JcampRun r(join(fileLines(withPoints(22), {"1A0T2"}), "\r\n"));
    r.convert();
    std::string odf, listing = "1";
    for (int k = 1; k <= 22; ++k) {
        odf += row(" " + std::to_string(k), " 10");
        listing += " 10";
    }
    EXPECT_EQ(readBytes(r.odf), odf);
    EXPECT_EQ(r.listing(), std::vector<std::string>{listing});
}

// An NTUPLES block without pages or a table has nothing to convert. The file is rejected, DsGr is
// set to false, and the header file ends after the version line.
TEST(JcampReader, NoDataBlockSwitchesTheGraphOff) {
    JcampRun r(
        join({"##TITLE= table", "##JCAMP-DX= 5.01", "##NTUPLES= MASS SPECTRUM", "##END="}, "\r\n"));
    r.b.s.DsGr = true;
    r.convert();
    ASSERT_EQ(r.b.host.messages.size(), 1u);
    EXPECT_EQ(r.b.host.messages[0].text,
              "Data is not bivariate (e.g. a table). Conversion not possible!");
    EXPECT_EQ(r.b.host.messages[0].icon, Icon::None);
    EXPECT_EQ(r.b.s.rejections, 1);
    EXPECT_FALSE(r.b.s.DsGr);
    EXPECT_EQ(readBytes(r.hdrx), "##JCAMP-DX= 5.01\r\n");
    EXPECT_FALSE(fs::exists(r.odf));
}

// Here a data label was found but its variables are not X and Y. The label is shown first, then
// the refusal. Unlike a file without any data block, this one leaves DsGr as it was, and its
// header file gets all lines up to the label but no data segment.
TEST(JcampReader, OtherVariableListsAreRejected) {
    JcampRun r(join(fileLines(withPoints(2), {"1 2 3"}, "##XYDATA= (XYW..XYW)"), "\r\n"));
    r.b.s.DsGr = true;
    r.convert();
    ASSERT_EQ(r.b.host.messages.size(), 2u);
    EXPECT_EQ(r.b.host.messages[0].text, "##XYDATA= (XYW..XYW)");
    EXPECT_EQ(r.b.host.messages[0].icon, Icon::Information);
    EXPECT_EQ(r.b.host.messages[1].text,
              "Data is not single measurement bivariate {X,Y}, automatic extraction not possible!");
    EXPECT_EQ(r.b.host.messages[1].icon, Icon::Critical);
    EXPECT_EQ(r.b.s.rejections, 1);
    EXPECT_TRUE(r.b.s.DsGr);
    EXPECT_EQ(readBytes(r.hdrx), "##JCAMP-DX= 4.24 $$ hand-made\r\n"
                                 "##Xscale = 1\r\n##Yscale = 1\r\n"
                                 "##start_X = 0\tstop_X = 0\t delta_X = 1\r\n"
                                 "##start_Y = 0\r\n"
                                 "##Data points: 2; data found at line 8\r\n"
                                 "##XYDATA= (XYW..XYW)\r\n");
    EXPECT_FALSE(fs::exists(r.odf));
}

// An ordinate may not begin with these characters; a number below 1 needs its zero, as in 0.5. The
// first line is good and stays in the listing, but no two-column file is written, not even for
// that line.
TEST(JcampReader, UnknownCodingIsRejected) {
    for (const std::string line : {"100 x5", "100 .5", "100 !5"}) {
        JcampRun r(join(fileLines(withPoints(2), {"100 10", line}), "\r\n"));
        r.convert();
        ASSERT_EQ(r.b.host.messages.size(), 1u) << line;
        EXPECT_EQ(r.b.host.messages[0].text,
                  "W#1: not AFFN or ASDF: unkonwn coding scheme. No further processing!");
        EXPECT_EQ(r.b.host.messages[0].icon, Icon::Critical);
        EXPECT_EQ(r.listing(), std::vector<std::string>{"100 10"});
        EXPECT_FALSE(fs::exists(r.odf));
    }
}

// These inputs end in a Failure with a number, not in a message with a rejection. The number is
// part of what is tested, so an error that moves to another stage of decoding shows up here.
TEST(JcampReader, BrokenFilesAreRunTimeFailures) {
    struct Case {
        std::string what, content;
        int number;
    };
    auto file = [](const std::vector<std::string>& header, const std::vector<std::string>& data) {
        return join(fileLines(header, data), "\r\n");
    };
    // Cuts the last 8 bytes, "##END=" with its CR LF, so the file stops after the data line.
    std::string noEnd = file(withPoints(2), {"100 1 2"});
    noEnd.resize(noEnd.size() - 8);
    // The count 2147483648 is one more than a signed 32-bit number can hold. In the last case the
    // missing step would have to come from (2 - 1) / (1 - 1), a division by zero. The empty data
    // line differs from a line of a comment alone, which is skipped.
    const std::vector<Case> cases = {
        {"empty", "", 62},
        {"no JCAMP line and no title", "##ORIGIN= x\r\n##XYDATA= (X++(Y..Y))\r\n1 2\r\n##END=\r\n",
         62},
        {"no END line", noEnd, 62},
        {"a count beyond 32 bits", file(withPoints(2147483648), {"1 2"}), 6},
        {"no points", file(withPoints(0), {"1 2"}), 9},
        {"negative points", file(withPoints(-3), {"1 2"}), 9},
        {"empty data line", file(withPoints(2), {"1 2", ""}), 9},
        {"abscissa only", file(withPoints(2), {"100"}), 9},
        {"huge repeat count", file(withPoints(3), {"1A0T99999999999999999"}), 9},
        {"one point without a step", file({"##FIRSTX= 1", "##LASTX= 2", "##NPOINTS= 1"}, {"1 2"}),
         11},
    };
    for (const Case& c : cases) {
        JcampRun r(c.content);
        EXPECT_EQ(r.failure(), c.number) << c.what;
        EXPECT_FALSE(fs::exists(r.odf)) << c.what;
        EXPECT_FALSE(fs::exists(r.hdrx)) << c.what; // the decoder fails before any output
    }
}

// Checks the decoded structure itself. The ordinates carry the factor 2 (10, 20, 30, 30 become 20,
// 40, 60, 60), and the abscissas come from 200, 202 and 204 times 0.5 with step 0.5 within a line.
TEST(JcampDecoder, GivesTheLabelsUnitsAndPoints) {
    const std::string content = join(
        {"##TITLE= benzene in CCl4", "##JCAMP-DX= 4.24", "##DATE= 86/07/14", "##XUNITS= 1/CM",
         "##YUNITS= ABSORBANCE", "##XFACTOR= 0.5", "##YFACTOR= 2", "##FIRSTX= 100", "##DELTAX= 0.5",
         "##NPOINTS= 6", "##XYDATA= (X++(Y..Y))", "200A0J0J0", "202C0 $$ note", "204C0", "##END="},
        "\n");
    Bench b;
    const std::string path = b.file("s.jdx");
    writeBytes(path, content);
    const Decoded d = decodeJcamp(Source::file(path));
    EXPECT_EQ(d.format, "jdx");
    EXPECT_EQ(d.title, "benzene in CCl4");
    std::vector<std::string> keys, texts;
    for (const FieldView& f : d.fileMeta) {
        keys.emplace_back(f.key);
        texts.emplace_back(f.text);
    }
    // The labels come in the order of the file; ##END= is not among them.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"TITLE", "JCAMP-DX", "DATE", "XUNITS", "YUNITS", "XFACTOR",
                                        "YFACTOR", "FIRSTX", "DELTAX", "NPOINTS", "XYDATA"}));
    EXPECT_EQ(texts[2], "86/07/14");
    EXPECT_EQ(texts[10], "(X++(Y..Y))");
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(sp.name, "benzene in CCl4");
    EXPECT_EQ(sp.xUnit, "1/CM");
    EXPECT_EQ(sp.yUnit, "ABSORBANCE");
    EXPECT_TRUE(sp.counts.empty());
    // the last difference of the first line is its check value; the last line's is a point;
    // the sixth point no line filled
    EXPECT_EQ(sp.x, (std::vector<double>{100, 100.5, 101, 102}));
    EXPECT_EQ(sp.y, (std::vector<double>{20, 40, 60, 60}));
    // The number of points each data line gave, in order: 2 + 1 + 1 makes the four points. It lets
    // a listing be split into lines again.
    EXPECT_EQ(sp.meta.text("data lines"), "2 1 1");
    EXPECT_EQ(sp.meta.number("DELTAX"), 0.5);
    EXPECT_FALSE(sp.meta.has("rejected"));

    // a file turned away decodes with the message
    writeBytes(path, join({"##JCAMP-DX= 5", "##NTUPLES= x", "##END="}, "\n"));
    // Decoding does not throw for such a file: it still gives a spectrum, whose "rejected" entry
    // holds the text the conversion shows.
    const Decoded table = decodeJcamp(Source::file(path));
    EXPECT_EQ(table.spectra.at(0).meta.text("rejected"),
              "Data is not bivariate (e.g. a table). Conversion not possible!");
}

// Changes a good file at random places 300 times. The results are not compared with anything; the
// test passes as long as nothing other than a Failure is thrown and no run crashes or hangs.
TEST(JcampReader, RandomBytesEndInAMessageOrAFailure) {
    std::uint32_t seed = 777;
    // A linear congruential generator. The unsigned product wraps at 32 bits, which is well
    // defined, so the fixed seed gives the same files on each run.
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    // The starting text mixes the compressed forms, repeats, check values and blanks, so that
    // small edits reach many branches of the decoder.
    const std::string good = join(
        fileLines(withPoints(40), {"100A0J0J0T%", "104C0j5Us", "113A1@T9", "122A5 B0 c3 %"}), "\n");
    for (int round = 0; round < 300; ++round) {
        std::string content = good;
        // From one to six single bytes are replaced; the length of the text never changes.
        const int edits = 1 + static_cast<int>(next() % 6);
        for (int e = 0; e < edits; ++e) {
            const char pool[] =
                "0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrs%?+-,.$# \r\n";
            // Mostly a character that means something in a data line or label, otherwise a byte of
            // any value. The size less one leaves out the zero byte that ends the pool.
            content[next() % content.size()] =
                next() % 4 ? pool[next() % (sizeof(pool) - 1)] : static_cast<char>(next() >> 24);
        }
        JcampRun r(content);
        // The number is not looked at: both a conversion that ran through and a numbered Failure
        // are accepted.
        r.failure();
    }
}

// Goes through the batch instead of a direct conversion, to show that the two-column file is in
// turn read and plotted when DsGr is set. The labels are the abscissa texts with their leading
// blank, the values are numbers.
TEST(JcampReader, BatchPlotsTheTwoColumnFile) {
    Bench b;
    const std::string input = b.file("scan.dx");
    writeBytes(input, join(fileLines(withPoints(3), {"100A0J0J0", "102C0"}), "\n"));
    b.add({input});
    b.s.DsGr = true;
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(b.s.statusText, "Finished 1 files");
    ASSERT_EQ(b.host.plots.size(), 1u);
    EXPECT_EQ(b.host.plots[0].labels, (std::vector<std::string>{" 100", " 101", " 102"}));
    EXPECT_EQ(b.host.plots[0].values, (std::vector<double>{10, 20, 30}));
}

// Plain numbers keep their exponents, in pairs and in equidistant lines; in the compressed forms
// "E" and "e" stay SQZ letters.
TEST(JcampReader, ExponentsBelongToTheirNumbers) {
    // The label is passed along with the header and data because the cases use different kinds of
    // tables.
    struct Case {
        std::string what, label;
        std::vector<std::string> header, data;
        std::string odf;
    };
    // "3.01749e+006" is one number, 3017490, in spite of the three-digit exponent. In "100E5e3" no
    // blank parts the abscissa from what follows, and the letters are read as first digits: E5 is
    // 55 and e3 is -53, not powers of ten.
    const std::vector<Case> cases = {
        {"pairs",
         "##PEAK TABLE= (XY..XY)",
         {"##XFACTOR= 1", "##YFACTOR= 1", "##NPOINTS= 3"},
         {"31, 3.01749e+006 32, 79299.5", "33, 35043.2"},
         row(" 31", " 3017490") + row(" 32", " 79299.5") + row(" 33", " 35043.2")},
        {"equidistant",
         "##XYDATA= (X++(Y..Y))",
         {"##XFACTOR= 1", "##YFACTOR= 1", "##FIRSTX= 100", "##LASTX= 104", "##NPOINTS= 5"},
         {"100 0.5 4.6e-05 0.25", "103 1.5E+02 2"},
         row(" 100", " .5") + row(" 101", " 4.6E-05") + row(" 102", " .25") + row(" 103", " 150") +
             row(" 104", " 2")},
        {"SQZ letters",
         "##XYDATA= (X++(Y..Y))",
         {"##XFACTOR= 1", "##YFACTOR= 1", "##DELTAX= 1", "##NPOINTS= 2"},
         {"100E5e3"},
         row(" 100", " 55") + row(" 101", "-53")},
    };
    for (const Case& c : cases) {
        JcampRun r(join(fileLines(c.header, c.data, c.label), "\r\n"));
        r.convert();
        EXPECT_TRUE(r.b.host.messages.empty()) << c.what;
        EXPECT_EQ(readBytes(r.odf), c.odf) << c.what;
    }
}

// A last line of a Y check alone keeps the point of the line before when it disagrees, with a
// notice; one that agrees is the point, as before.
TEST(JcampReader, LastLineOfAYCheckAlone) {
    // The second line runs 13, 14, 15 and ends with the check 16 for the point at 7. "7A6" repeats
    // that 16, while "7@" says 0. Both runs must write 10 to 16, so the value summed from the
    // differences wins over a last line that disagrees.
    for (const bool agrees : {false, true}) {
        JcampRun r(
            join(fileLines(withPoints(7), {"1A0JJJ", "4A3JJJ", agrees ? "7A6" : "7@"}), "\r\n"));
        r.convert();
        std::string odf;
        // Seven points, from (1, 10) to (7, 16).
        for (int k = 0; k < 7; ++k)
            odf += row(" " + std::to_string(k + 1), " " + std::to_string(10 + k));
        EXPECT_EQ(readBytes(r.odf), odf) << agrees;
        if (agrees) {
            EXPECT_TRUE(r.b.host.messages.empty());
            EXPECT_EQ(r.listing(), (std::vector<std::string>{"1 10 11 12", "4 13 14 15", "7 16"}));
        } else {
            ASSERT_EQ(r.b.host.messages.size(), 1u);
            EXPECT_EQ(r.b.host.messages[0].text, "The Y check 0 of the last data line (line 10) "
                                                 "differs from 16 of the line before: 16 is used");
            // The value of the line that disagrees is left out of the listing, so only its
            // abscissa remains.
            EXPECT_EQ(r.listing(), (std::vector<std::string>{"1 10 11 12", "4 13 14 15", "7"}));
        }
        EXPECT_EQ(r.b.s.rejections, 0);
    }
}

// Labels indented by blanks or tabs are labels; a label inside another label's value is none.
TEST(JcampReader, IndentedLabelsAndLabelsInsideValues) {
    // All lines are indented, the data and ##END= included. The step (3 - 1) / (3 - 1) = 1 and the
    // factor 0.5 give 1, 2 and 3.
    for (const std::string indent : {"  ", "\t"}) {
        std::vector<std::string> lines = {"##TITLE= t",    "##JCAMP-DX= 4.24",      "##XFACTOR= 1",
                                          "##YFACTOR=0.5", "##FIRSTX= 1",           "##LASTX= 3",
                                          "##NPOINTS= 3",  "##XYDATA= (X++(Y..Y))", "1 2 4 6",
                                          "##END="};
        for (std::string& l : lines) l = indent + l;
        JcampRun r(join(lines, "\r\n"));
        r.convert();
        EXPECT_TRUE(r.b.host.messages.empty());
        EXPECT_EQ(readBytes(r.odf), row(" 1", " 1") + row(" 2", " 2") + row(" 3", " 3"));
    }
    // The table label inside ##DATA CLASS= must not start a table, and the ##XFACTOR= 5 after the
    // Y factor must not replace the 2. The abscissa 1 * 2 = 2 and the ordinates 3 and 6 show that
    // both held.
    JcampRun r(join({"##TITLE= t", "##JCAMP-DX= 5", "##DATA CLASS= ##XYDATA= (X++(Y..Y))",
                     "##XFACTOR= 2", "##YFACTOR= 3 ##XFACTOR= 5", "##DELTAX= 1", "##NPOINTS= 2",
                     "##XYDATA= (X++(Y..Y))", "1 1 2", "##END="},
                    "\r\n"));
    r.convert();
    EXPECT_TRUE(r.b.host.messages.empty());
    EXPECT_EQ(readBytes(r.odf), row(" 2", " 3") + row(" 3", " 6"));
}

// An NTUPLES block of pair pages (a mass spectrum a scan) gives one spectrum a page; a page's
// own ##NPOINTS wins over the variable's dimension, and a factor not given is 1.
TEST(JcampReader, NtuplesPagesOfPairsAndThePagesOwnCount) {
    // The dimensions of X and Y are left blank, so the counts 3 and 2 can only come from the
    // pages. Without a ##FACTOR= list no notice appears, unlike a plain table without its factors.
    JcampRun r(join({"##TITLE= gc-ms", "##JCAMP-DX= 5.01", "##DATA CLASS= NTUPLES",
                     "##NTUPLES= MASS SPECTRUM", "##VAR_NAME= MASS, INTENSITY, RETENTION TIME",
                     "##SYMBOL= X, Y, T", "##VAR_DIM= , , 2",
                     "##UNITS= M/Z, RELATIVE ABUNDANCE, SECONDS", "##PAGE= T= 1.5", "##NPOINTS= 3",
                     "##DATA TABLE= (XY..XY), PEAKS", "50, 10; 51, 2.5e+01", "52, 7",
                     "##PAGE= T= 3", "##NPOINTS= 2", "##DATA TABLE= (XY..XY), PEAKS", "60 1 61 2",
                     "##END NTUPLES= MASS SPECTRUM", "##END="},
                    "\r\n"));
    r.convert();
    EXPECT_TRUE(r.b.host.messages.empty());
    const std::string dir = fs::path(r.input).parent_path().string();
    EXPECT_EQ(readBytes(dir + "/sample_1.odf"),
              row(" 50", " 10") + row(" 51", " 25") + row(" 52", " 7"));
    EXPECT_EQ(readBytes(dir + "/sample_2.odf"), row(" 60", " 1") + row(" 61", " 2"));
    // The page's own labels are kept with its spectrum: the text of ##PAGE= under "page", and its
    // count.
    const Decoded d = decodeJcamp(Source::file(r.input));
    ASSERT_EQ(d.spectra.size(), 2u);
    EXPECT_EQ(d.spectra[1].xUnit, "M/Z");
    EXPECT_EQ(d.spectra[1].meta.text("page"), "T= 3");
    EXPECT_EQ(d.spectra[1].meta.text("NPOINTS"), "2");

    // equidistant pages: the page's count sets the step
    JcampRun e(
        join({"##TITLE= nmr", "##JCAMP-DX= 5.01", "##DATA CLASS= NTUPLES",
              "##NTUPLES= NMR SPECTRUM", "##VAR_NAME= FREQUENCY, SPECTRUM/REAL, PAGE NUMBER",
              "##SYMBOL= X, R, N", "##VAR_DIM= 5, 5, 1", "##FIRST= 10, 1, 1", "##LAST= 6, 3, 1",
              "##PAGE= N=1", "##NPOINTS= 3", "##DATA TABLE= (X++(R..R)), XYDATA", "10 1 2 3",
              "##END NTUPLES= NMR SPECTRUM", "##END="},
             "\r\n"));
    // The variables have 5 points but the page says 3. The step is then (6 - 10) / 2 = -2; with 5
    // points it would be -1.
    e.convert();
    EXPECT_TRUE(e.b.host.messages.empty());
    // A single page takes the plain file name, without a number.
    EXPECT_EQ(readBytes(fs::path(e.input).parent_path().string() + "/sample.odf"),
              row(" 10", " 1") + row(" 8", " 2") + row(" 6", " 3"));
    EXPECT_NE(readBytes(e.hdrx).find("##Xscale = 1\r\n##Yscale = 1\r\n##start_X = 10\tstop_X = "
                                     "6\t delta_X = -2\r\n##start_Y = 1\r\n##Data points: 3;"),
              std::string::npos)
        << readBytes(e.hdrx);
}

// Thousands of pages, each with labels of its own: each page is named by its own ##PAGE= (a
// page without one by the last read), its variables and units are the file's first, a label
// of a later page changes none of them, and each page's two-column file holds its points.
TEST(JcampReader, ManyPagesKeepTheirNamesAndTheFilesVariables) {
    // Enough pages that work done anew over all earlier labels for each page would make the test
    // plainly slow.
    constexpr int kPages = 2000;
    std::vector<std::string> lines = {"##TITLE= many pages",
                                      "##JCAMP-DX= 5.01",
                                      "##DATA CLASS= NTUPLES",
                                      "##NTUPLES= NMR SPECTRUM",
                                      "##VAR_NAME= FREQUENCY, SPECTRUM/REAL",
                                      "##SYMBOL= X, R",
                                      "##VAR_DIM= 3, 3",
                                      "##FIRST= 10, 1",
                                      "##LAST= 6, 3",
                                      "##UNITS= HZ, ARBITRARY UNITS"};
    for (int page = 1; page <= kPages; ++page) {
        // Pages 7, 14, 21 and so on get no name of their own. Two such pages never follow each
        // other, so the page before always has one.
        if (page % 7 != 0) lines.push_back("##PAGE= N=" + std::to_string(page));
        // A label that differs on each page and only resembles ##PAGE=; it must not be taken for
        // the page's name.
        lines.push_back("##$PAGE LABEL= " + std::to_string(page));
        if (page == 5) lines.push_back("##UNITS= S, COUNTS"); // not the file's first
        lines.push_back("##DATA TABLE= (X++(R..R)), XYDATA");
        lines.push_back("10 " + std::to_string(page) + " 2 3");
    }
    lines.insert(lines.end(), {"##END NTUPLES= NMR SPECTRUM", "##END="});
    // Decoded first and converted afterwards: the checks on names, units and values need no output
    // files.
    JcampRun r(join(lines, "\r\n"));
    const Decoded d = decodeJcamp(Source::file(r.input));
    ASSERT_EQ(d.spectra.size(), static_cast<std::size_t>(kPages));
    for (int page = 1; page <= kPages; ++page) {
        const Spectrum& sp = d.spectra[page - 1];
        // Page 7, for example, is expected to be named "N=6".
        const int named = page % 7 != 0 ? page : page - 1;
        // Assertions are used inside this loop so that a mistake stops the test at the first wrong
        // page instead of being reported up to 2000 times.
        ASSERT_EQ(sp.meta.text("page"), "N=" + std::to_string(named)) << page;
        ASSERT_EQ(sp.xUnit, "HZ") << page;
        ASSERT_EQ(sp.yUnit, "ARBITRARY UNITS") << page;
        ASSERT_EQ(sp.name, "many pages") << page;
        ASSERT_EQ(sp.y, (std::vector<double>{static_cast<double>(page), 2, 3})) << page;
    }
    r.convert();
    EXPECT_TRUE(r.b.host.messages.empty());
    const std::string dir = fs::path(r.input).parent_path().string();
    EXPECT_EQ(readBytes(dir + "/sample_1.odf"),
              row(" 10", " 1") + row(" 8", " 2") + row(" 6", " 3"));
    // The files are numbered by the place of the page in the file, without leading zeros.
    EXPECT_EQ(readBytes(dir + "/sample_2000.odf"),
              row(" 10", " 2000") + row(" 8", " 2") + row(" 6", " 3"));
    const std::string hdrx = readBytes(r.hdrx);
    EXPECT_NE(hdrx.find("##PAGE= N=6\r\n"), std::string::npos);
    // A page without a name is listed under the name before it, so its own number may not appear.
    EXPECT_EQ(hdrx.find("##PAGE= N=7\r\n"), std::string::npos);
    EXPECT_NE(hdrx.find("##PAGE= N=1999\r\n##Xscale = 1\r\n##Yscale = 1\r\n##start_X = 10\tstop_X "
                        "= 6\t delta_X = -2\r\n##start_Y = 1\r\n"),
              std::string::npos);
}

// A page of no known coding turns the pages away: the header file lists the pages up to it
// with their comments, and no page writes a two-column file.
TEST(JcampReader, APageOfNoKnownCodingLeavesNoTwoColumnFile) {
    // The second page has one good line before "100 x5". That line is still listed, while the
    // first page, though complete, gets no two-column file either.
    JcampRun r(join({"##TITLE= nmr", "##JCAMP-DX= 5.01", "##DATA CLASS= NTUPLES",
                     "##NTUPLES= NMR SPECTRUM", "##VAR_NAME= FREQUENCY, SPECTRUM/REAL",
                     "##SYMBOL= X, R", "##VAR_DIM= 2, 2", "##FIRST= 10, 1", "##LAST= 8, 3",
                     "##PAGE= N=1", "##DATA TABLE= (X++(R..R)), XYDATA", "10 1 3 $$ first",
                     "##PAGE= N=2", "##DATA TABLE= (X++(R..R)), XYDATA", "10 1 3", "100 x5",
                     "##END NTUPLES= NMR SPECTRUM", "##END="},
                    "\r\n"));
    r.convert();
    const std::string dir = fs::path(r.input).parent_path().string();
    EXPECT_FALSE(fs::exists(dir + "/sample_1.odf"));
    EXPECT_FALSE(fs::exists(dir + "/sample_2.odf"));
    const std::string hdrx = readBytes(r.hdrx);
    // The first page's line had a comment, so it appears twice: cut, with the blank before "$$"
    // kept, and then as values.
    EXPECT_NE(hdrx.find("## Data segment:\r\n10 1 3 \r\n10 1 3\r\n##PAGE= N=2\r\n"),
              std::string::npos)
        << hdrx;
    // The last 26 bytes are the 18 of the mark with its line end and the 8 of "10 1 3" with its
    // own, so nothing may follow the last good line.
    EXPECT_EQ(hdrx.substr(hdrx.size() - 26), "## Data segment:\r\n10 1 3\r\n") << hdrx;
    // Only the last message is compared, so others may come before it.
    ASSERT_FALSE(r.b.host.messages.empty());
    EXPECT_EQ(r.b.host.messages.back().text,
              "W#1: not AFFN or ASDF: unkonwn coding scheme. No further processing!");
}

// More than 32,767 points are all read; a count beyond what the input can hold is not taken on
// trust for memory, and a pair table may stand under ##XYDATA=.
TEST(JcampReader, LargeCountsAndXydataPairs) {
    // 5000 lines of 8 points each, running without gaps from 0 to 39999. The ordinates run from
    // -500 to 508, so both signs occur.
    std::vector<std::string> data;
    std::string odf;
    for (int k = 0; k < 40000; k += 8) {
        std::string line = std::to_string(k);
        for (int j = 0; j < 8; ++j) {
            const int y = (k + j) % 1009 - 500;
            line += " " + std::to_string(y);
            odf += row(" " + std::to_string(k + j), (y < 0 ? "" : " ") + std::to_string(y));
        }
        data.push_back(line);
    }
    JcampRun r(join(fileLines(withPoints(40000), data), "\n"));
    r.convert();
    EXPECT_TRUE(r.b.host.messages.empty());
    // Compared as a truth value: EXPECT_EQ would print both texts of 40,000 lines when they
    // differ.
    EXPECT_TRUE(readBytes(r.odf) == odf);
    EXPECT_EQ(r.listing().size(), 5000u);

    // Two thousand million points are declared but only 31 are given: 2 in the first line and 29
    // from T9. Memory has to follow the data, and only the points that were filled are written.
    JcampRun huge(join(fileLines(withPoints(2000000000), {"1 2 3", "3A0T9"}), "\r\n"));
    huge.convert();
    std::string many = row(" 1", " 2") + row(" 2", " 3");
    for (int k = 3; k <= 31; ++k) many += row(" " + std::to_string(k), " 10"); // T9: 29 times
    EXPECT_EQ(readBytes(huge.odf), many);
    // a repeat far beyond the input's bytes is failure 9, before its points are made
    JcampRun repeat(join(fileLines(withPoints(2000000000), {"3A0T99999999"}), "\r\n"));
    EXPECT_EQ(repeat.failure(), 9);

    // The variable list decides how the table is read, not the name of the label: under ##XYDATA=
    // the text "1,2 3,4" is two pairs here, not an abscissa with three ordinates.
    JcampRun pairs(join(fileLines(withPoints(2), {"1,2 3,4"}, "##XYDATA= (XY..XY)"), "\r\n"));
    pairs.convert();
    EXPECT_TRUE(pairs.b.host.messages.empty());
    EXPECT_EQ(readBytes(pairs.odf), row(" 1", " 2") + row(" 3", " 4"));
}

} // namespace
} // namespace trelvo

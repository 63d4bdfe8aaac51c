/*
 * Exercises the GAML conversion end to end: texts are put together from lists of lines, written
 * into a temporary bench folder, read by decodeGaml and written out by renderGaml. Most tests then
 * compare whole output files byte for byte: the .hdr listing of tags, base64 text and counts, and
 * the two-column .odf, together with the messages shown, the rejection count and the files left
 * behind. The decoder tests call decodeGaml directly and look at the model it returns. Each test
 * works in its own bench, and input has to be in place before a conversion starts, which GamlRun
 * does in its constructor. Helpers near the end encode numbers as base64, so that formats, byte
 * orders and large inputs can be tested with known values.
 */
#include "readers/interchange/interchange.h"

#include "outputs/interchange/interchange.h"

#include "app/driver.h"

#include "runtime/failure.h"
#include "support/fixtures.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::Bench;
using test::readBytes;
using test::writeBytes;

// X = 1.5, -2.25, 100 and Y = .5, 3E+10 as little-endian floats.
const std::vector<std::string> kXBlock = {
    "    <Xdata units=\"SECONDS\">", "      <values format=\"FLOAT32\" numvalues=\"3\">AADAPwAA",
    "EMAAAMhC", "      </values>"};
// The closing </Xdata> stands here because the ordinate element is nested inside the abscissa
// element, so this block has to follow kXBlock. Its 12 base64 characters, one of them padding,
// decode to 8 bytes, which is two floats against the three in kXBlock.
const std::vector<std::string> kYBlock = {
    "      <Ydata units=\"COUNTS\">", "        <values format=\"FLOAT32\">AAAAP3aE31A=</values>",
    "      </Ydata>", "    </Xdata>"};

// Adds the line end after every line, the last one included, so the result always ends in eol
// unless the list is empty.
std::string join(const std::vector<std::string>& lines, const std::string& eol) {
    std::string out;
    for (const std::string& l : lines) out += l + eol;
    return out;
}

// Puts a GAML text together with replaceable abscissa and ordinate blocks. The XML declaration
// stays at index 0 and the GAML tag at index 1, and tests that spoil one of them overwrite that
// index. Passing an empty list leaves a block out, while leaving the argument out gives the
// default block.
std::vector<std::string> gamlLines(const std::vector<std::string>& x = kXBlock,
                                   const std::vector<std::string>& y = kYBlock) {
    std::vector<std::string> lines = {"<?xml version=\"1.0\"?>", "<GAML version=\"1.20\">",
                                      "  <experiment>"};
    lines.insert(lines.end(), x.begin(), x.end());
    lines.insert(lines.end(), y.begin(), y.end());
    lines.push_back("</GAML>");
    return lines;
}

// One conversion with a bench of its own. The input lies in a subfolder of the bench folder, so
// files made next to the input (.hdr, .odf) can be told from those made in the working folder
// (std_crlf.gaml and the work files).
struct GamlRun {
    Bench b;
    std::string dir, input, hdr, odf;
    explicit GamlRun(const std::string& content) {
        // The folder name has a dot in it, so output names that were cut at the first dot of the
        // path, not at the file's extension, would miss the paths expected here.
        dir = b.file("run.v2");
        fs::create_directory(dir);
        input = dir + "/spectrum.gaml";
        hdr = dir + "/spectrum.hdr";
        odf = dir + "/spectrum.odf";
        writeBytes(input, content);
    }
    void convert() {
        // A local copy is passed, so input keeps the path that headerStart and later decodes use,
        // whatever the call does with its argument.
        std::string name = input;
        renderFile(renderGaml, decodeGaml, name, b.s);
    }
    // Returns the number of the Failure thrown, or 0 when none was. Zero does not mean that output
    // was written: a conversion that stops with a message returns normally as well. Exceptions of
    // other types pass through and fail the test.
    int failure() {
        try {
            convert();
        } catch (const Failure& f) {
            return f.number();
        }
        return 0;
    }
    // Besides collecting the texts, checks that every message had no icon and only an OK button,
    // so each test that asks for the messages tests their form too.
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& m : b.host.messages) {
            EXPECT_EQ(m.icon, Icon::None);
            EXPECT_EQ(m.buttons, Buttons::OK);
            out.push_back(m.text);
        }
        return out;
    }
    // The first line of each header file holds the full input path and a time. The time is a
    // literal, so the comparisons rely on the bench giving the conversion this fixed time.
    std::string headerStart() const {
        return "header file for " + input + " read on the 17-11-2018 14:05:09\r\n";
    }
    // Looks in the bench folder, not next to the input. Tests also call it after failed
    // conversions, since a run that stops halfway must leave no work files either.
    bool workFilesGone() const {
        return !fs::exists(b.file("code64float32x.bin")) &&
               !fs::exists(b.file("code64float32y.bin"));
    }
};

// Header listing for the default blocks. The tags lose their indentation, and the base64 lines of
// a block are joined into one. The counts are bytes divided by the value size: 12 / 4 = 3
// abscissas and 8 / 4 = 2 ordinates. The blanks around the point counts are part of the expected
// text.
std::string expectedHeader(const GamlRun& r) {
    return r.headerStart() + "<GAML version=\"1.20\">\r\n"
                             "<Xdata units=\"SECONDS\">\r\n"
                             "<values format=\"FLOAT32\" numvalues=\"3\">\r\n"
                             "AADAPwAAEMAAAMhC\r\n"
                             "Length of decoded string 12; number of X points  3 \r\n"
                             "<Ydata units=\"COUNTS\">\r\n"
                             "<values format=\"FLOAT32\">\r\n"
                             "AAAAP3aE31A=\r\n"
                             "Length of decoded string 8; number of Y points  2 \r\n";
}

// The third abscissa, 100, has no ordinate and so gets no line. Numbers below one are written
// without a leading zero, as in .5.
constexpr char kExpectedOdf[] = "1.5,.5\r\n-2.25,3E+10\r\n";
constexpr char kLineEndNotice[] =
    "File with non-standard termination (CR or CR+LF) will be converted to standard!";

TEST(GamlReader, ConvertsTheFirstAbscissaAndOrdinateBlocks) {
    GamlRun r(join(gamlLines(), "\r\n"));
    r.convert();
    EXPECT_TRUE(r.messages().empty());
    EXPECT_EQ(readBytes(r.hdr), expectedHeader(r));
    // more abscissa than ordinate values: one line per ordinate
    EXPECT_EQ(readBytes(r.odf), kExpectedOdf);
    // Input that already has CR LF line ends is read as it is, without a standard copy.
    EXPECT_FALSE(fs::exists(r.b.file("std_crlf.gaml")));
    EXPECT_TRUE(r.workFilesGone());
    EXPECT_EQ(r.b.s.rejections, 0);
}

TEST(GamlReader, LineFeedOnlyInputGoesThroughAStandardCopy) {
    // as instrument converters write it: the ordinate text starts on the tag line and goes on
    const std::vector<std::string> lines =
        gamlLines(kXBlock, {"<Ydata units=\"COUNTS\">", "<values format=\"FLOAT32\">AAAAP3aE",
                            "31A=", "</values>", "</Ydata>"});
    GamlRun r(join(lines, "\n"));
    r.convert();
    EXPECT_EQ(r.messages(), std::vector<std::string>{kLineEndNotice});
    // The copy has one more CR LF than the input has line ends: the input closes with a line end,
    // and the copy adds an empty line after it.
    EXPECT_EQ(readBytes(r.b.file("std_crlf.gaml")), join(lines, "\r\n") + "\r\n");
    // The header is the same as for the one-line ordinate block: "AAAAP3aE" and "31A=" are listed
    // as one text, and the tag line is split after its ">".
    EXPECT_EQ(readBytes(r.hdr), expectedHeader(r));
    EXPECT_EQ(readBytes(r.odf), kExpectedOdf);
    EXPECT_TRUE(r.workFilesGone());
}

TEST(GamlReader, UsersFilesOfTheWorkingNamesSurvive) {
    // LF-only and CR LF inputs, converted in a folder that holds files of the old working names
    for (const std::string eol : {"\n", "\r\n"}) {
        GamlRun r(join(gamlLines(), eol));
        const std::vector<std::string> names = {"code64float32x.bin", "code64float32y.bin",
                                                "std_crlf.gaml"};
        // Written once the bench folder exists and before the conversion, so that the conversion
        // finds all three names taken.
        for (const std::string& n : names) writeBytes(r.b.file(n), "user's " + n);
        r.convert();
        EXPECT_EQ(readBytes(r.odf), kExpectedOdf);
        EXPECT_EQ(readBytes(r.b.file(names[0])), "user's " + names[0]);
        EXPECT_EQ(readBytes(r.b.file(names[1])), "user's " + names[1]);
        // the standard copy is what the format leaves for LF-only inputs, and only for them
        EXPECT_EQ(readBytes(r.b.file(names[2])),
                  eol == "\n" ? join(gamlLines(), "\r\n") + "\r\n" : "user's " + names[2]);
    }
}

TEST(GamlReader, InputsOfTheBatchWithTheWorkingNamesAreNotReplaced) {
    // in the working folder: an LF-only GAML file named like the standard copy, an old MCA
    // file named like a working file, and an LF-only GAML file converted before both
    Bench b;
    const std::string lf = join(gamlLines(), "\n");
    // The length is given explicitly below because the literal contains zero bytes, at the first
    // of which a plain C string would end.
    std::string mca(1024, '\0');
    mca += std::string("\0\0\x07\0", 4);
    const std::vector<std::string> inputs = {b.file("a.gaml"), b.file("std_crlf.gaml"),
                                             b.file("code64float32x.bin")};
    writeBytes(inputs[0], lf);
    writeBytes(inputs[1], lf);
    writeBytes(inputs[2], mca);
    b.add(inputs);
    // The inputs run in the order they were added, so a.gaml is converted while the file named
    // like its standard copy is still waiting its turn.
    RunBatch(b.s);
    EXPECT_EQ(b.s.rejections, 0);
    EXPECT_EQ(b.s.statusText, "Finished 3 files");
    // A standard copy written under this name would have CR LF line ends, so equality with the LF
    // text shows that the input was not replaced.
    EXPECT_EQ(readBytes(inputs[1]), lf);
    EXPECT_EQ(readBytes(inputs[2]), mca);
    EXPECT_EQ(readBytes(b.file("a.odf")), kExpectedOdf);
    EXPECT_EQ(readBytes(b.file("std_crlf.odf")), kExpectedOdf);
    EXPECT_EQ(readBytes(b.file("code64float32x.dat")), "       7");

    // converted on its own, outside a batch, the input named like the copy is not replaced
    std::string name = inputs[1];
    renderFile(renderGaml, decodeGaml, name, b.s);
    EXPECT_EQ(readBytes(inputs[1]), lf);
    EXPECT_EQ(readBytes(b.file("std_crlf.odf")), kExpectedOdf);
}

// A first line that is no XML declaration brings up a message, but the conversion goes on, counts
// no rejection and writes the .odf as usual.
TEST(GamlReader, MissingXmlDeclarationIsOnlyANotice) {
    std::vector<std::string> lines = gamlLines();
    lines[0] = "<!-- exported -->";
    GamlRun r(join(lines, "\r\n"));
    r.convert();
    EXPECT_EQ(r.messages(),
              std::vector<std::string>{"Not a XML type file. Probably not a GAML file!"});
    EXPECT_EQ(r.b.s.rejections, 0);
    EXPECT_EQ(readBytes(r.odf), kExpectedOdf);
}

TEST(GamlReader, SecondLineMustOpenTheGamlElement) {
    std::vector<std::string> lines = gamlLines();
    // One leading blank is enough to fail the test of the second line, although the Xdata, Ydata
    // and values tags may be indented.
    lines[1] = " <GAML version=\"1.20\">";
    GamlRun r(join(lines, "\r\n"));
    r.convert();
    EXPECT_EQ(r.messages(), std::vector<std::string>{"Not a GAML type file. Conversion aborted!"});
    EXPECT_EQ(r.b.s.rejections, 1);
    // The header file stays, holding only its first line. This differs from a missing element,
    // after which the header file is deleted.
    EXPECT_EQ(readBytes(r.hdr), r.headerStart());
    EXPECT_FALSE(fs::exists(r.odf));
}

TEST(GamlReader, MissingElementsDeleteTheHeaderFile) {
    struct Case {
        std::vector<std::string> x, y;
        std::string message;
    };
    // Each case gets one step further than the one before: Xdata, its values, Ydata, its values.
    // The second has <value>, which must not pass for <values, and the third has a second Xdata
    // where Ydata is looked for.
    const std::vector<Case> cases = {
        {{"<Ydata>"}, {}, "No X data found. Conversion aborted!"},
        {{"<Xdata>", "<value>AAAA</value>"}, {}, "No X values found. Conversion aborted!"},
        {kXBlock, {"<Xdata>"}, "No Y data found. Conversion aborted!"},
        {kXBlock, {"<Ydata>", "AAAAP3aE31A="}, "No Y values found. Conversion aborted!"},
    };
    for (const Case& c : cases) {
        GamlRun r(join(gamlLines(c.x, c.y), "\r\n"));
        r.convert();
        EXPECT_EQ(r.messages(), std::vector<std::string>{c.message});
        EXPECT_EQ(r.b.s.rejections, 1);
        EXPECT_FALSE(fs::exists(r.hdr)) << c.message;
        EXPECT_FALSE(fs::exists(r.odf));
        EXPECT_TRUE(r.workFilesGone());
    }
}

// Abscissa lines are joined with their indentation kept, unlike ordinate text, which is trimmed.
// The blanks left inside the text make the base64 decoder refuse it. The header has by then been
// written up to the abscissa count, which shows 0 bytes and 0 points, and it is kept.
TEST(GamlReader, IndentedAbscissaLinesEndInTheDecodersMessage) {
    const std::vector<std::string> x = {"<Xdata>", "  <values numvalues=\"2\">", "      AACAPw",
                                        "      AAAEA=", "  </values>"};
    GamlRun r(join(gamlLines(x), "\r\n"));
    r.convert();
    EXPECT_EQ(r.messages(),
              std::vector<std::string>{
                  "Not a legal or RFC 2045 compliant base64 string: conversion aborted!"});
    EXPECT_EQ(readBytes(r.hdr), r.headerStart() +
                                    "<GAML version=\"1.20\">\r\n"
                                    "<Xdata>\r\n"
                                    "<values numvalues=\"2\">\r\n"
                                    "      AACAPw      AAAEA=\r\n"
                                    "Length of decoded string 0; number of X points  0 \r\n");
    EXPECT_FALSE(fs::exists(r.odf));
    EXPECT_TRUE(r.workFilesGone());
}

// The 8 characters AADAPwAA decode to 6 bytes, and 6 / 4 gives the 1.5 points in the header, of
// which only the one whole value can be used. The ordinate pieces "AADA" and "Pw==" join to 4
// bytes, again the float 1.5.
TEST(GamlReader, OrdinateTextIsTrimmedAndEndsAtTheFirstTag) {
    // six abscissa bytes: one and a half points; the ordinate spans lines, indented
    const std::vector<std::string> x = {"<Xdata>", "<values>", "AADAPwAA", "</values>"};
    const std::vector<std::string> y = {"<Ydata>", "<values>", "   AADA", "Pw==   </values>"};
    GamlRun r(join(gamlLines(x, y), "\r\n"));
    r.convert();
    EXPECT_TRUE(r.messages().empty());
    EXPECT_EQ(readBytes(r.hdr), r.headerStart() +
                                    "<GAML version=\"1.20\">\r\n<Xdata>\r\n<values>\r\nAADAPwAA\r\n"
                                    "Length of decoded string 6; number of X points  1.5 \r\n"
                                    "<Ydata>\r\n<values>\r\nAADAPw==\r\n"
                                    "Length of decoded string 4; number of Y points  1 \r\n");
    EXPECT_EQ(readBytes(r.odf), "1.5,1.5\r\n");
}

// Megabytes of blank lines before the elements and of blanks around the ordinate text are
// gone through in pieces: lines that only begin like a tag, or behind a tab, are passed over,
// whatever piece their parts fall in.
TEST(GamlReader, ManyPiecesOfBlanksBeforeTheElementsAndAroundTheOrdinates) {
    // Holds three near misses: "<Xdat" cut short, "<Xdata>" behind a tab, and a last " <Xdat"
    // without a line end, which join supplies, so that it stands directly before the line with the
    // real tag. Mixed CR, LF and CR LF ends lie between the runs of blanks.
    const std::string blankLines = std::string(1 << 20, ' ') + "\r\n\n\r" +
                                   std::string(3 << 19, ' ') + "\r\n  <Xdat\r\n\t<Xdata>\n" +
                                   std::string(1 << 20, ' ') + " <Xdat";
    const std::vector<std::string> x = {blankLines, "   <Xdata>", "<values>",
                                        "AADAPwAA", "</values>",  blankLines};
    const std::vector<std::string> y = {"<Ydata>",
                                        "<values>" + std::string(3 << 20, ' ') + "\r\n\n   AADA",
                                        "Pw==   " + std::string(5 << 19, ' ') + "\n\r</values>"};
    for (const char* eol : {"\r\n", "\n"}) {
        SCOPED_TRACE(eol);
        GamlRun r(join(gamlLines(x, y), eol));
        r.convert();
        // No line-end notice is expected even in the round joined with LF alone, whose text also
        // contains the CR LF pairs of blankLines.
        EXPECT_TRUE(r.messages().empty());
        const std::string hdr = readBytes(r.hdr);
        const std::string tail = "\r\n<Xdata>\r\n<values>\r\nAADAPwAA\r\n"
                                 "Length of decoded string 6; number of X points  1.5 \r\n"
                                 "<Ydata>\r\n<values>\r\nAADAPw==\r\n"
                                 "Length of decoded string 4; number of Y points  1 \r\n";
        // The sizes are unsigned, so a header shorter than the tail would make the subtraction
        // below wrap round; the assertion stops the test first.
        ASSERT_GT(hdr.size(), tail.size());
        EXPECT_EQ(hdr.substr(hdr.size() - tail.size()), tail);
        EXPECT_EQ(readBytes(r.odf), "1.5,1.5\r\n");
        const Decoded d = decodeGaml(Source::file(r.input));
        EXPECT_EQ(d.spectra.at(0).y, std::vector<double>{1.5});
        // The stored tag is the real one without its indentation, not one of the near misses.
        EXPECT_EQ(d.spectra.at(0).meta.text("Xdata"), "<Xdata>");
    }
    // blanks alone before the tag: an empty text, no values
    GamlRun r(join(gamlLines(x, {"<Ydata>", "<values>" + std::string(3 << 20, ' '), "</values>"}),
                   "\r\n"));
    const Decoded d = decodeGaml(Source::file(r.input));
    EXPECT_TRUE(d.spectra.at(0).y.empty());
    EXPECT_EQ(d.spectra.at(0).meta.number("Y bytes"), 0);
}

TEST(GamlReader, MalformedBlocksAreRunTimeFailures) {
    struct Case {
        std::string content;
        int number;
    };
    // In the third case </values> shares its line with base64 text. That does not end an abscissa
    // block, for which the closing tag must begin its line apart from indentation, whereas an
    // ordinate text ends at a tag anywhere in the line. In the last case the abscissa text holds
    // one float and the default ordinate block two.
    const std::vector<Case> cases = {
        {"", 62},
        {"<?xml?>\r\n", 62},
        // the abscissa block never ends
        {join(gamlLines({"<Xdata>", "<values>AAAA", "AAAA </values>"}, {}), "\r\n"), 62},
        // no ">" from the eighth character of the values tag
        {join(gamlLines({"<Xdata>", "<values", "AAAA", "</values>"}), "\r\n"), 5},
        // the ordinate text runs to the end
        {join({"<?xml?>", "<GAML>", "<Xdata>", "<values>AADAPw==", "</values>", "<Ydata>",
               "<values>AADAPw=="},
              "\r\n"),
         62},
        // more ordinates than abscissas
        {join(gamlLines({"<Xdata>", "<values>AADAPw==", "</values>"}), "\r\n"), 9},
    };
    for (const Case& c : cases) {
        GamlRun r(c.content);
        EXPECT_EQ(r.failure(), c.number) << c.content;
        EXPECT_FALSE(fs::exists(r.odf));
        EXPECT_FALSE(fs::exists(r.hdr)); // the decoder fails before any output
        EXPECT_TRUE(r.workFilesGone());
    }
}

TEST(GamlDecoder, GivesBothAxesTheirUnitsAndWritesNothing) {
    std::vector<std::string> lines = gamlLines();
    lines[1] = "<GAML version=\"1.20\" name=\"lot 18\">";
    const std::string content = join(lines, "\n"); // LF only: the conversion copies it
    GamlRun r(content);
    const Decoded d = decodeGaml(Source::file(r.input));
    EXPECT_EQ(d.format, "gaml");
    EXPECT_EQ(d.title, "lot 18");
    EXPECT_EQ(d.fileMeta.text("line ends"), "LF");
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(sp.x, (std::vector<double>{1.5, -2.25})); // as many abscissas as ordinates
    // The float nearest to 3e10 is 30000001024, so the expected value has to be widened from
    // 3e10f; the double 3e10 would not compare equal.
    EXPECT_EQ(sp.y, (std::vector<double>{0.5, static_cast<double>(3e10f)}));
    EXPECT_TRUE(sp.counts.empty());
    EXPECT_EQ(sp.xUnit, "SECONDS");
    EXPECT_EQ(sp.yUnit, "COUNTS");
    EXPECT_EQ(sp.meta.number("X bytes"), 12);
    EXPECT_EQ(sp.meta.text("Y values"), "AAAAP3aE31A=");
    EXPECT_FALSE(sp.meta.has("rejected"));
    // neither the standard copy nor the header file, nor anything else
    std::vector<std::string> files;
    // The order of entries within a folder is unspecified, but the expected tree has one entry at
    // each level, so the list can be compared without sorting.
    for (const auto& e : fs::recursive_directory_iterator(r.b.file("")))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files, (std::vector<std::string>{"run.v2", "spectrum.gaml"}));
    EXPECT_TRUE(r.b.host.messages.empty());

    // The same text from memory must give the same values as from the file.
    const Decoded bytes = decodeGaml(Source::memory(content, "m.gaml"));
    EXPECT_EQ(bytes.spectra.at(0).y, sp.y);
}

// Encodes three bytes at a time as four characters of 6 bits each, with = in place of characters
// that have no input byte. The bytes of the float 1.5, 00 00 C0 3F, become AADA and, from the
// single byte left over, Pw==. The casts to unsigned char keep bytes from 80 up from being
// sign-extended over their neighbours' bits.
std::string base64Of(const std::string& bytes) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t k = 0; k < bytes.size(); k += 3) {
        std::uint32_t n = static_cast<unsigned char>(bytes[k]) << 16;
        if (k + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[k + 1]) << 8;
        if (k + 2 < bytes.size()) n |= static_cast<unsigned char>(bytes[k + 2]);
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += k + 1 < bytes.size() ? kAlphabet[n >> 6 & 63] : '=';
        out += k + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

// Values as 4- or 8-byte floats, little or big endian.
std::string packed(const std::vector<double>& values, int width, bool bigEndian) {
    std::string b;
    for (const double v : values) {
        char bytes[8];
        if (width == 8) {
            std::memcpy(bytes, &v, 8);
        } else {
            const float f = static_cast<float>(v);
            std::memcpy(bytes, &f, 4);
        }
        if (bigEndian) std::reverse(bytes, bytes + width);
        b.append(bytes, static_cast<std::size_t>(width));
    }
    return b;
}

// The "format" and "byteorder" attributes of each values tag say how its values are stored:
// FLOAT64 values are 64-bit (8 bytes a point in the header file, 15 digits in the two-column
// file), MOTOROLA is big endian, and anything else 32-bit little-endian floats.
TEST(GamlReader, ValuesOfEachFormatAndByteOrder) {
    struct Block {
        std::string attributes, bytes;
    };
    struct Case {
        const char* what;
        Block x, y;
        std::string xPoints, yPoints, odf;
    };
    const double third = 1.0 / 3;
    // Point counts are bytes divided by the width of the block's format, so the 20 bytes cut from
    // three FLOAT64 values give 20 / 8 = 2.5 points, of which two are whole and enough for the two
    // ordinates. The .odf shows the precision of the format too: one third has 15 digits from
    // FLOAT64 and 7 from a 32-bit float.
    const Case cases[] = {
        {"FLOAT64 abscissas, as a chromatography program writes them",
         {"byteorder=\"INTEL\" format=\"FLOAT64\" numvalues=\"3\"",
          packed({0, 0.04190999656475438, 122.00000000000087}, 8, false)},
         {"byteorder=\"INTEL\" format=\"FLOAT32\" numvalues=\"3\"",
          packed({6125, 6130, 10943}, 4, false)},
         "3",
         "3",
         "0,6125\r\n.0419099965647544,6130\r\n122.000000000001,10943\r\n"},
        {"big-endian FLOAT32 abscissas, big-endian FLOAT64 ordinates",
         {"format=\"FLOAT32\" byteorder=\"MOTOROLA\"", packed({1.5, -2.25, 100}, 4, true)},
         {"format=\"FLOAT64\" byteorder=\"MOTOROLA\"", packed({0.1, 1e300, -3}, 8, true)},
         "3",
         "3",
         "1.5,.1\r\n-2.25,1E+300\r\n100,-3\r\n"},
        {"single quotes, blanks around the signs, lower case",
         {"numvalues='2'  format = 'float64'\tbyteorder= 'Motorola'", packed({third, -4}, 8, true)},
         {"format='FLOAT64'", packed({third, 2.5e-5}, 8, false)},
         "2",
         "2",
         ".333333333333333,.333333333333333\r\n-4,2.5E-05\r\n"},
        {"no format: 32-bit floats, as before",
         {"numvalues=\"2\" byteorder=\"INTEL\"", packed({third, 7}, 4, false)},
         {"format=\"FLOAT16\"", packed({0.5, 3e10}, 4, false)},
         "2",
         "2",
         ".3333333,.5\r\n7,3E+10\r\n"},
        {"a FLOAT64 block of a length that is no multiple of 8",
         {"format=\"FLOAT64\"", packed({1, 2, 3}, 8, false).substr(0, 20)},
         {"format=\"FLOAT32\"", packed({8, 9}, 4, false)},
         "2.5",
         "2",
         "1,8\r\n2,9\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string xTag = "<values " + c.x.attributes + ">";
        const std::string yTag = "<values " + c.y.attributes + ">";
        // The base64 text begins on the tag's line in both blocks. The abscissa block needs
        // </values> on a line of its own, while the ordinate text may be followed by it directly.
        GamlRun r(
            join(gamlLines({"<Xdata units=\"MINUTES\">", xTag + base64Of(c.x.bytes), "</values>"},
                           {"<Ydata>", yTag + base64Of(c.y.bytes) + "</values>"}),
                 "\r\n"));
        r.convert();
        EXPECT_TRUE(r.messages().empty());
        EXPECT_EQ(readBytes(r.hdr),
                  r.headerStart() + "<GAML version=\"1.20\">\r\n<Xdata units=\"MINUTES\">\r\n" +
                      xTag + "\r\n" + base64Of(c.x.bytes) + "\r\nLength of decoded string " +
                      std::to_string(c.x.bytes.size()) + "; number of X points  " + c.xPoints +
                      " \r\n<Ydata>\r\n" + yTag + "\r\n" + base64Of(c.y.bytes) +
                      "\r\nLength of decoded string " + std::to_string(c.y.bytes.size()) +
                      "; number of Y points  " + c.yPoints + " \r\n");
        EXPECT_EQ(readBytes(r.odf), c.odf);
    }

    // the model holds the values as stored
    GamlRun r(join(gamlLines({"<Xdata>",
                              "<values format=\"FLOAT64\" byteorder=\"MOTOROLA\">" +
                                  base64Of(packed({0.1, third, 122.00000000000087}, 8, true)),
                              "</values>"},
                             {"<Ydata>", "<values format=\"FLOAT32\">" +
                                             base64Of(packed({1, 2, 3}, 4, false)) + "</values>"}),
                   "\r\n"));
    const Decoded d = decodeGaml(Source::file(r.input));
    // Compared exactly: 122.00000000000087 would have become 122.000000000001 had the values
    // passed through the 15-digit text of the .odf.
    EXPECT_EQ(d.spectra.at(0).x, (std::vector<double>{0.1, third, 122.00000000000087}));
    EXPECT_EQ(d.spectra.at(0).y, (std::vector<double>{1, 2, 3}));

    // fewer FLOAT64 abscissas than ordinates, though as many bytes as 32-bit ones would need
    GamlRun few(join(
        gamlLines({"<Xdata>", "<values format=\"FLOAT64\">" + base64Of(packed({1, 2}, 8, false)),
                   "</values>"},
                  {"<Ydata>", "<values>" + base64Of(packed({1, 2, 3}, 4, false)) + "</values>"}),
        "\r\n"));
    // Sixteen bytes are two FLOAT64 abscissas for three ordinates. Counted at 4 bytes a value they
    // would look like four, so the check has to use the width of the block's own format.
    EXPECT_EQ(few.failure(), err::Subscript);
    EXPECT_FALSE(fs::exists(few.odf));
}

// A base64 text longer than the model shows is held by the decoder as shown, its start and its
// length without the line ends (what limitForDisplay makes of the whole text), while the header
// file of the conversion lists it whole.
TEST(GamlDecoder, LongBase64TextsAreHeldAsShownAndListedWhole) {
    std::vector<double> values(20000);
    // Eighths up to 2499.875 are exact in a 32-bit float, so the decoded values can be compared
    // with these doubles for equality.
    for (std::size_t k = 0; k < values.size(); ++k) values[k] = static_cast<double>(k) / 8;
    const std::string text = base64Of(packed(values, 4, false));
    std::vector<std::string> x = {"    <Xdata units=\"SECONDS\">",
                                  "      <values format=\"FLOAT32\">" + text.substr(0, 76)};
    for (std::size_t k = 76; k < text.size(); k += 76) x.push_back(text.substr(k, 76));
    x.push_back("      </values>");
    // Both axes get the same text, closing tag included, and only the element line is changed.
    // That is why the ordinate text is later compared with the shortened abscissa text.
    std::vector<std::string> y = x;
    y[0] = "      <Ydata units=\"COUNTS\">";
    y.push_back("      </Ydata>");
    y.push_back("    </Xdata>");
    GamlRun r(join(gamlLines(x, y), "\r\n"));
    Decoded d = decodeGaml(Source::file(r.input));
    Fields whole;
    whole.add("X values", text);
    limitForDisplay(whole);
    // If the text fitted the display limit, limitForDisplay would have nothing to shorten and the
    // comparisons below would prove little. The 80000 bytes make 106668 characters.
    ASSERT_GT(text.size(), kShownValueBytes);
    EXPECT_EQ(d.spectra.at(0).meta.text("X values"), whole.text("X values"));
    EXPECT_EQ(d.spectra.at(0).meta.text("Y values"), whole.text("X values"));
    EXPECT_EQ(d.spectra.at(0).y, values);
    r.convert();
    EXPECT_NE(readBytes(r.hdr).find(text), std::string::npos);
}

// A file large enough to be mapped, its texts read in many pieces (lines of 77 characters, so
// that groups and values cross the pieces' borders): the model's values are the conversion's,
// as many abscissas as ordinates, from a bytes object too.
TEST(GamlDecoder, ValuesOfAMappedFileReadInPieces) {
    std::vector<double> xs(1000003), ys(999999);
    for (std::size_t k = 0; k < xs.size(); ++k) xs[k] = static_cast<double>(k) / 16 - 7;
    for (std::size_t k = 0; k < ys.size(); ++k) ys[k] = static_cast<double>(k % 4093) * 0.25;
    auto block = [](const std::string& element, const std::string& tag, const std::string& text) {
        // Lines of 77 characters are no multiple of 4, so most line ends fall inside a base64
        // group and the decoder has to carry a partial group over them.
        std::vector<std::string> lines = {element, tag};
        for (std::size_t k = 0; k < text.size(); k += 77) lines.push_back(text.substr(k, 77));
        lines.push_back("</values>");
        return lines;
    };
    const std::string xText = base64Of(packed(xs, 8, true)), yText = base64Of(packed(ys, 4, false));
    std::vector<std::string> y =
        block("<Ydata units=\"COUNTS\">", "<values format=\"FLOAT32\">", yText);
    y.push_back("</Ydata>");
    GamlRun r(join(gamlLines(block("<Xdata units=\"S\">",
                                   "<values format=\"FLOAT64\" byteorder=\"MOTOROLA\">", xText),
                             y),
                   "\r\n"));
    // Makes sure that the input is over 8 MiB; the abscissa text alone is 10666700 characters
    // long.
    ASSERT_GT(fs::file_size(r.input), 8u << 20);
    const Decoded d = decodeGaml(Source::file(r.input));
    const Spectrum& sp = d.spectra.at(0);
    EXPECT_TRUE(sp.y == ys);
    EXPECT_TRUE(sp.x == std::vector<double>(xs.begin(), xs.begin() + ys.size()));
    // The byte counts cover the whole blocks, although the model keeps only 999999 of the 1000003
    // abscissas.
    EXPECT_EQ(sp.meta.number("X bytes"), 8 * 1000003);
    EXPECT_EQ(sp.meta.number("Y bytes"), 4 * 999999);
    Fields shown;
    shown.add("X values", xText);
    limitForDisplay(shown);
    EXPECT_EQ(sp.meta.text("X values"), shown.text("X values"));
    const Decoded fromBytes = decodeGaml(Source::memory(readBytes(r.input), "m.gaml"));
    EXPECT_TRUE(fromBytes.spectra.at(0).x == sp.x);
    EXPECT_TRUE(fromBytes.spectra.at(0).y == ys);
    r.convert();
    const std::string odf = readBytes(r.odf);
    EXPECT_EQ(static_cast<std::size_t>(std::count(odf.begin(), odf.end(), '\n')), ys.size());
    EXPECT_EQ(odf.substr(0, 8), "-7,0\r\n-6");
    // The last line belongs to index 999998: 999998 / 16 - 7 = 62492.875, and 999998 % 4093 =
    // 1306, times 0.25, is 326.5.
    const std::string last = "\r\n62492.875,326.5\r\n";
    EXPECT_EQ(odf.substr(odf.size() - last.size()), last);
}

TEST(GamlReader, AbscissaBlockWithoutAWholeValueFound) {
    // found by fuzzing: one base64 character decodes to no byte at all, an empty array
    GamlRun r("\n<GAML\n<Xdata\n<values>A\r</values>");
    // An abscissa text that decodes to nothing is no failure in itself: the conversion goes on to
    // look for Ydata and ends with that message, deleting the header. The unclosed "<GAML" and
    // "<Xdata" tags are accepted on the way.
    EXPECT_EQ(r.failure(), 0);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{"Not a XML type file. Probably not a GAML file!",
                                        "No Y data found. Conversion aborted!"}));
    EXPECT_FALSE(fs::exists(r.hdr));
    EXPECT_FALSE(fs::exists(r.odf));
    EXPECT_TRUE(r.workFilesGone());
}

TEST(GamlReader, RandomBytesEndInAMessageOrAFailure) {
    // The seed is fixed and unsigned arithmetic wraps in a defined way, so the 200 inputs are the
    // same in every run and a failing round can be repeated.
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const std::string good = join(gamlLines(), "\r\n");
    for (int round = 0; round < 200; ++round) {
        std::string content = good;
        const int edits = 1 + static_cast<int>(next() % 8);
        for (int e = 0; e < edits; ++e)
            content[next() % content.size()] = static_cast<char>(next() >> 24);
        // Done after the edits, which need a text that is not empty for their remainder. The new
        // length runs from 0 to the full size, so an empty and an uncut input are both possible
        // and the text never grows.
        content.resize(next() % (content.size() + 1));
        GamlRun r(content);
        // The result is ignored on purpose: a message and a Failure are both accepted, while any
        // other exception or a crash ends the test.
        r.failure();
    }
}

TEST(GamlReader, BatchPlotsTheCommaJoinedLines) {
    Bench b;
    const std::string input = b.file("trace.gaml");
    writeBytes(input, join(gamlLines(), "\r\n"));
    b.add({input});
    // Has to be set before RunBatch for the batch to hand a plot to the host.
    b.s.DsGr = true;
    RunBatch(b.s);
    ASSERT_EQ(b.host.plots.size(), 1u);
    EXPECT_EQ(b.host.plots[0].labels, (std::vector<std::string>{" 1.5", " -2.25"}));
    // Here the second value is exactly 3e10, as printed in the .odf line, and not the stored float
    // 30000001024 that the decoder gives. The labels are the printed abscissas with a blank in
    // front.
    EXPECT_EQ(b.host.plots[0].values, (std::vector<double>{0.5, 3e10}));
}

} // namespace
} // namespace trelvo

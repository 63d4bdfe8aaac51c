/*
 * Checks the conversion of GAML text to a header file and a comma-separated data file, and the
 * decoder on its own. Tests build the text with join and gamlLines, vary or spoil it, and hand it
 * to a GamlRun, which writes it into a folder of its Bench. There convert or failure runs decoder
 * and renderer over it, and the test compares files, messages and counters. Each run owns its
 * bench, so cases in a loop do not see each other's files. Batch tests queue their inputs on a
 * Bench directly.
 */
#include "readers/interchange/interchange.h"

#include "outputs/interchange/interchange.h"

#include "app/driver.h"

#include "runtime/failure.h"
#include "support/fixtures.h"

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
// Closes the Xdata element that kXBlock opens, so the ordinates sit inside it and the two blocks
// belong together. The 12 characters with one pad decode to 8 bytes, two floats, one fewer than
// the three abscissas of kXBlock.
const std::vector<std::string> kYBlock = {
    "      <Ydata units=\"COUNTS\">", "        <values format=\"FLOAT32\">AAAAP3aE31A=</values>",
    "      </Ydata>", "    </Xdata>"};

std::string join(const std::vector<std::string>& lines, const std::string& eol) {
    std::string out;
    for (const std::string& l : lines) out += l + eol;
    return out;
}

// Tests replace lines[0] and lines[1] by index, so the XML declaration and the GAML tag have to
// stay the first two lines.
std::vector<std::string> gamlLines(const std::vector<std::string>& x = kXBlock,
                                   const std::vector<std::string>& y = kYBlock) {
    std::vector<std::string> lines = {"<?xml version=\"1.0\"?>", "<GAML version=\"1.20\">",
                                      "  <experiment>"};
    lines.insert(lines.end(), x.begin(), x.end());
    lines.insert(lines.end(), y.begin(), y.end());
    lines.push_back("</GAML>");
    return lines;
}

// One conversion in a bench of its own: the constructor writes the input, convert or failure runs
// it, and the other members look at what came out. The output names sit beside the input, while
// the working files and the standard copy are looked for in the bench's own folder.
struct GamlRun {
    Bench b;
    std::string dir, input, hdr, odf;
    explicit GamlRun(const std::string& content) {
        // The dot in the folder name shows that the output names replace the file's extension: a
        // cut at the folder's dot would give run.hdr instead of run.v2/spectrum.hdr.
        dir = b.file("run.v2");
        fs::create_directory(dir);
        input = dir + "/spectrum.gaml";
        hdr = dir + "/spectrum.hdr";
        odf = dir + "/spectrum.odf";
        writeBytes(input, content);
    }
    void convert() {
        std::string name = input;
        renderFile(renderGaml, decodeGaml, name, b.s);
    }
    // Gives the number of the Failure, or 0 when the conversion came to its end, with or without a
    // message. An exception of another type is not caught and fails the test.
    int failure() {
        try {
            convert();
        } catch (const Failure& f) {
            return f.number();
        }
        return 0;
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const auto& m : b.host.messages) {
            EXPECT_EQ(m.icon, Icon::None);
            EXPECT_EQ(m.buttons, Buttons::OK);
            out.push_back(m.text);
        }
        return out;
    }
    std::string headerStart() const {
        return "header file for " + input + " read on the 17-11-2018 14:05:09\r\n";
    }
    bool workFilesGone() const {
        return !fs::exists(b.file("code64float32x.bin")) &&
               !fs::exists(b.file("code64float32y.bin"));
    }
};

// Indentation and closing tags are gone, and the abscissa text of two lines is joined into one.
// The counts come from the decoded bytes at four a float: 16 characters give 12 bytes and 3
// points, 12 characters with one pad give 8 bytes and 2 points.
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

// Compared byte for byte: .5 has no zero before its point, and 3E+10 is the short text of a float
// that holds 30000001024.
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
    // The input ends in a line feed, and the copy has one CR LF more after its last line, so it is
    // an empty line longer than its source.
    EXPECT_EQ(readBytes(r.b.file("std_crlf.gaml")), join(lines, "\r\n") + "\r\n");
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
    // A block of 1024 zero bytes followed by four more bytes. The length 4 must be given, because
    // a plain literal would end at its first zero byte and add nothing.
    std::string mca(1024, '\0');
    mca += std::string("\0\0\x07\0", 4);
    const std::vector<std::string> inputs = {b.file("a.gaml"), b.file("std_crlf.gaml"),
                                             b.file("code64float32x.bin")};
    writeBytes(inputs[0], lf);
    writeBytes(inputs[1], lf);
    writeBytes(inputs[2], mca);
    b.add(inputs);
    RunBatch(b.s);
    EXPECT_EQ(b.s.rejections, 0);
    EXPECT_EQ(b.s.statusText, "Finished 3 files");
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
    // One blank before the tag is enough to turn the file away: this tag must start its line,
    // while the Xdata and values tags are found behind their indentation.
    lines[1] = " <GAML version=\"1.20\">";
    GamlRun r(join(lines, "\r\n"));
    r.convert();
    EXPECT_EQ(r.messages(), std::vector<std::string>{"Not a GAML type file. Conversion aborted!"});
    EXPECT_EQ(r.b.s.rejections, 1);
    // The header file stays with its first line alone; when a later element is missing, it is
    // deleted instead.
    EXPECT_EQ(readBytes(r.hdr), r.headerStart());
    EXPECT_FALSE(fs::exists(r.odf));
}

TEST(GamlReader, MissingElementsDeleteTheHeaderFile) {
    struct Case {
        std::vector<std::string> x, y;
        std::string message;
    };
    // Each case stops at a different step of the search for Xdata, its values, Ydata and its
    // values. A value tag does not count as a values tag, a second Xdata does not stand in for
    // Ydata, and ordinate text without its tag is not taken.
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

TEST(GamlReader, IndentedAbscissaLinesEndInTheDecodersMessage) {
    // The abscissa lines are joined with their indentation, unlike the ordinate lines, which are
    // trimmed. The blanks inside the text make the decoder refuse it, so it yields 0 bytes and 0
    // points, and the conversion stops before the ordinates.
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
    // The abscissa text gives 6 bytes, 6 / 4 = 1.5 points, and the half point gets no line. The
    // ordinate pieces AADA and Pw== together make 4 bytes, again the float 1.5.
    EXPECT_EQ(readBytes(r.odf), "1.5,1.5\r\n");
}

TEST(GamlReader, MalformedBlocksAreRunTimeFailures) {
    struct Case {
        std::string content;
        int number;
    };
    // Here 62 goes with a text that ends before its block is complete, 5 with a values tag that is
    // not closed on its line, and 9 with an ordinate that has no abscissa. The first abscissa
    // block never ends because its closing tag stands behind text: for abscissas that tag must
    // come first on its line, blanks aside, while for ordinates it may follow the text, as in the
    // test above.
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
    // The file stores a float, which cannot hold 3e10 exactly. The decoded value is 30000001024,
    // so a comparison with the double 3e10 would fail.
    EXPECT_EQ(sp.y, (std::vector<double>{0.5, static_cast<double>(3e10f)}));
    EXPECT_TRUE(sp.counts.empty());
    EXPECT_EQ(sp.xUnit, "SECONDS");
    EXPECT_EQ(sp.yUnit, "COUNTS");
    EXPECT_EQ(sp.meta.number("X bytes"), 12);
    EXPECT_EQ(sp.meta.text("Y values"), "AAAAP3aE31A=");
    EXPECT_FALSE(sp.meta.has("rejected"));
    // neither the standard copy nor the header file, nor anything else
    std::vector<std::string> files;
    // The order of the names is fixed here, since a folder is listed before its contents and each
    // level holds one entry.
    for (const auto& e : fs::recursive_directory_iterator(r.b.file("")))
        files.push_back(e.path().filename().string());
    EXPECT_EQ(files, (std::vector<std::string>{"run.v2", "spectrum.gaml"}));
    EXPECT_TRUE(r.b.host.messages.empty());

    const Decoded bytes = decodeGaml(Source::memory(content, "m.gaml"));
    EXPECT_EQ(bytes.spectra.at(0).y, sp.y);
}

TEST(GamlReader, AbscissaBlockWithoutAWholeValueFound) {
    // found by fuzzing: one base64 character decodes to no byte at all, an empty array
    GamlRun r("\n<GAML\n<Xdata\n<values>A\r</values>");
    EXPECT_EQ(r.failure(), 0);
    EXPECT_EQ(r.messages(),
              (std::vector<std::string>{"Not a XML type file. Probably not a GAML file!",
                                        "No Y data found. Conversion aborted!"}));
    EXPECT_FALSE(fs::exists(r.hdr));
    EXPECT_FALSE(fs::exists(r.odf));
    EXPECT_TRUE(r.workFilesGone());
}

TEST(GamlReader, RandomBytesEndInAMessageOrAFailure) {
    std::uint32_t seed = 12345;
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    const std::string good = join(gamlLines(), "\r\n");
    for (int round = 0; round < 200; ++round) {
        std::string content = good;
        const int edits = 1 + static_cast<int>(next() % 8);
        for (int e = 0; e < edits; ++e)
            content[next() % content.size()] = static_cast<char>(next() >> 24);
        content.resize(next() % (content.size() + 1));
        GamlRun r(content);
        // The number returned does not matter: the test fails if something other than a Failure
        // escapes or the program stops.
        r.failure();
    }
}

TEST(GamlReader, BatchPlotsTheCommaJoinedLines) {
    Bench b;
    const std::string input = b.file("trace.gaml");
    writeBytes(input, join(gamlLines(), "\r\n"));
    b.add({input});
    b.s.DsGr = true;
    RunBatch(b.s);
    ASSERT_EQ(b.host.plots.size(), 1u);
    EXPECT_EQ(b.host.plots[0].labels, (std::vector<std::string>{" 1.5", " -2.25"}));
    // This is 3e10 and not 30000001024: the plotted value agrees with the text 3E+10 of the data
    // file rather than with the decoded float.
    EXPECT_EQ(b.host.plots[0].values, (std::vector<double>{0.5, 3e10}));
}

} // namespace
} // namespace trelvo

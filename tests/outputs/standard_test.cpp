// The outputs in the standards' formats: whole files for small models, the names, what a
// format refuses, and JCAMP-DX read back by Trelvo's reader to the same doubles.
#include "outputs/csv_file.h"
#include "outputs/standard.h"
#include "readers/interchange/interchange.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace trelvo {
namespace {

using test::readBytes;
using test::TempDir;

// The comparison is by bits, so a NaN matches the same NaN and -0 differs from 0, which == would
// get wrong both ways. The empty case is taken first because data() of an empty vector may be
// null, which memcmp must not be given.
bool sameDoubles(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// Sets counts only and leaves x empty. The ordinates come from setCounts as well: the CSV tests
// below expect a y column beside the counts column.
Spectrum counted(std::vector<std::int64_t> counts) {
    Spectrum sp;
    sp.setCounts(std::move(counts));
    return sp;
}

Decoded modelOf(std::vector<Spectrum> spectra, std::string format = "cnf") {
    Decoded d;
    d.format = std::move(format);
    d.spectra = std::move(spectra);
    return d;
}

StandardOptions from(const std::string& name) {
    StandardOptions o;
    o.sourceName = name;
    return o;
}

TEST(StandardOutputs, CsvColumnsUnitsAndShortestValues) {
    TempDir dir;
    Spectrum sp;
    // Each value tests one rule of the shortest text that reads back the same: -0.0 keeps its
    // sign, 1e21 goes over to an exponent with a plus sign, and 5e-324 is the smallest double
    // above zero.
    sp.x = {0.1, -0.0, 1e21, 2.5};
    sp.y = {1.0 / 3, std::nan(""), -std::numeric_limits<double>::infinity(), 5e-324};
    sp.xUnit = "\xB5m"; // the code page's micro sign
    // The unit holds a comma and quotes, so the second heading must be wrapped in quotes with the
    // inner ones doubled. The first heading holds neither and stays bare.
    sp.yUnit = "a, \"b\"";
    const std::string path = dir.file("a.csv");
    writeCsv(sp, path);
    EXPECT_EQ(readBytes(path), "x (\xC2\xB5m),\"y (a, \"\"b\"\")\"\r\n"
                               "0.1,0.3333333333333333\r\n"
                               "-0,NaN\r\n"
                               "1e+21,-inf\r\n"
                               "2.5,5e-324\r\n");

    Spectrum channels = counted({7, 0, 123456789012});
    // The energy is 0.5 + 0.25 * channel, which gives 0.5, 0.75 and 1 for channels 0 to 2. The
    // file is written over the one above, so rows left from the first spectrum would also fail the
    // comparison.
    channels.energyCalibration = {0.5, 0.25};
    writeCsv(channels, path);
    EXPECT_EQ(readBytes(path), "channel,energy (keV),y,counts\r\n"
                               "0,0.5,7,7\r\n"
                               "1,0.75,0,0\r\n"
                               "2,1,123456789012,123456789012\r\n");
    // With counts and a calibration the order is channel, energy, y, counts. Without a calibration
    // the energy column is absent, as the next test shows.
    const std::vector<CsvColumn> columns = csvColumns(channels);
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(columns[0].kind, CsvColumn::Kind::Channel);
    EXPECT_EQ(columns[1].unit, "keV");
    EXPECT_EQ(columns[3].kind, CsvColumn::Kind::Counts);
}

TEST(StandardOutputs, CsvOfSeveralSpectraAndTheirSideFile) {
    TempDir dir;
    // Two spectra give two numbered files and one side file that keeps the plain name. Only the
    // first has a live time, so the side file must show both a number and a null.
    Decoded d = modelOf({counted({1, 2}), counted({3})});
    d.spectra[0].liveTime = 1.5;
    d.fileMeta.add("channels", "2");
    const std::vector<std::string> written =
        writeStandard(*findStandardFormat("csv"), d, dir.file("a.csv"), from("a.cnf"));
    // The returned paths are in the order of the spectra, with the side file last.
    EXPECT_EQ(written, (std::vector<std::string>{dir.file("a_1.csv"), dir.file("a_2.csv"),
                                                 dir.file("a.json")}));
    EXPECT_EQ(readBytes(dir.file("a_2.csv")), "channel,y,counts\r\n0,3,3\r\n");
    // the --info object of the input without its values, "schema" first, one line
    const std::string spectrum =
        R"("points":%,"counts":true,"x_unit":null,"y_unit":null,"live_time":%,)"
        R"("real_time":null,"start_time":null,"start_from_file":null,)"
        R"("energy_calibration":null,"meta":{}})";
    // Fills the two '%' marks of the template. Each find takes the first mark still left, so
    // points must be replaced before the live time. The work is done on a copy, as the template
    // serves both spectra.
    auto with = [&](const char* points, const char* live) {
        std::string t = spectrum;
        t.replace(t.find('%'), 1, points);
        t.replace(t.find('%'), 1, live);
        return R"({"name":null,)" + t;
    };
    EXPECT_EQ(readBytes(dir.file("a.json")),
              R"({"schema":1,"source":"a.cnf","format":"cnf","title":null,)"
              R"("file_meta":{"channels":"2"},"spectra":[)" +
                  with("2", "1.5") + "," + with("1", "null") + "]}\r\n");
}

TEST(StandardOutputs, NamesBesideTheInput) {
    const StandardFormat& csv = *findStandardFormat("csv");
    const StandardFormat& jcamp = *findStandardFormat("jcamp");
    // The second argument is the wanted path without its extension, the third the input. ".out" is
    // put in when the format's extension equals that of the input, whatever the case of the
    // letters: ".JDX" clashes with ".jdx", ".dx" does not.
    EXPECT_EQ(standardPath(jcamp, "d/a", "d/a.cnf"), "d/a.jdx");
    EXPECT_EQ(standardPath(jcamp, "d/a", "d/a.JDX"), "d/a.out.jdx");
    EXPECT_EQ(standardPath(jcamp, "d/a", "d/a.dx"), "d/a.jdx");
    // The folders differ here and ".out" is still added, so the extension decides and not the
    // whole path.
    EXPECT_EQ(standardPath(csv, "o/a", "d/a.csv"), "o/a.out.csv");
    // The index counts from 0, so 1 becomes "_2". The number goes before the last extension, and
    // the point in the folder "d.x" must not be taken for it. With a single spectrum, as on the
    // next line, no number is added.
    EXPECT_EQ(numberedPath("d.x/a.out.csv", 1, 3), "d.x/a.out_2.csv");
    EXPECT_EQ(numberedPath("d/a.csv", 0, 1), "d/a.csv");
    // An unknown name gives a null pointer. The other tests dereference the result directly, so
    // they may only use names the table knows.
    EXPECT_EQ(findStandardFormat("part"), nullptr);
}

TEST(StandardOutputs, JcampRefusesWhatItCannotHoldAndWritesNothing) {
    TempDir dir;
    const StandardFormat& jcamp = *findStandardFormat("jcamp");
    Spectrum nan;
    nan.y = {1, std::nan("")};
    Spectrum infiniteX;
    infiniteX.y = {1, 2};
    infiniteX.x = {0, std::numeric_limits<double>::infinity()};
    // The words name the output without its folder. "(spectrum 2)" is added only in the case with
    // two spectra, where the reader of the message needs to know which one is meant.
    const struct {
        Decoded d;
        const char* words;
    } cases[] = {
        {modelOf({counted({1}), nan}),
         "x.jdx holds finite values only (a value is NaN or infinite) (spectrum 2)"},
        {modelOf({infiniteX}), "x.jdx holds finite abscissas only (one is NaN or infinite)"},
        {modelOf({Spectrum{}}), "x.jdx holds spectra of one point at least (this one has none)"},
        {modelOf({}), "x.jdx holds one spectrum at least (the file has none)"},
    };
    for (const auto& c : cases) {
        try {
            writeStandard(jcamp, c.d, dir.file("x.jdx"), from("x.spc"));
            ADD_FAILURE() << c.words;
        } catch (const CannotHold& e) {
            EXPECT_EQ(std::string(e.what()), c.words);
        }
        // In the first case spectrum 1 could be written and only spectrum 2 is refused, so this
        // also checks that no half-finished file stays behind.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "x.jdx"));
    }
}

TEST(StandardOutputs, JcampOfAChannelSpectrumWhole) {
    TempDir dir;
    Decoded d = modelOf({counted({0, 5, 12, 5})});
    // The "=" in the name would end the label too early, so it is written as a blank. The value's
    // last line looks like the end of the block; it gets "$$" in front, which makes it a JCAMP-DX
    // comment. Both kinds of line end come out as CR LF.
    d.spectra[0].meta.add("live time", 1.5).add("a=b", "two\r\nlines\n ##END=");
    writeStandard(*findStandardFormat("jcamp"), d, dir.file("s.jdx"), from("s.cnf"));
    // Without abscissas the axis is the channel numbers: four points run from 0 to 3 in steps of
    // 1. In the data line "0 0 5 12 5" the first number is the abscissa and the other four are the
    // counts. The title falls back to the source name, as the model has none.
    EXPECT_EQ(readBytes(dir.file("s.jdx")), "##TITLE=s.cnf\r\n"
                                            "##JCAMP-DX=5.01\r\n"
                                            "##DATA TYPE=UNKNOWN\r\n"
                                            "##ORIGIN=s.cnf (cnf)\r\n"
                                            "##OWNER=\r\n"
                                            "##$live time=1.5\r\n"
                                            "##$a b=two\r\n"
                                            "lines\r\n"
                                            "$$  ##END=\r\n"
                                            "##XUNITS=CHANNEL\r\n"
                                            "##YUNITS=COUNTS\r\n"
                                            "##XFACTOR=1\r\n"
                                            "##YFACTOR=1\r\n"
                                            "##FIRSTX=0\r\n"
                                            "##LASTX=3\r\n"
                                            "##DELTAX=1\r\n"
                                            "##NPOINTS=4\r\n"
                                            "##FIRSTY=0\r\n"
                                            "##MAXY=12\r\n"
                                            "##MINY=0\r\n"
                                            "##XYDATA=(X++(Y..Y))\r\n"
                                            "0 0 5 12 5\r\n"
                                            "##END=\r\n");
}

// Every abscissa and ordinate reads back as the same double, whatever the axis; the lines
// stay within 80 characters, also for long fields.
TEST(StandardOutputs, JcampReadsBackToTheSameDoubles) {
    std::vector<double> floatAxis, wide, falling, big;
    for (int i = 0; i < 300; ++i) {
        // Rounding to float makes the steps slightly unequal, so a first value and one step could
        // not give back the same doubles. This axis therefore needs the (XY..XY) form.
        floatAxis.push_back(static_cast<float>(447.484 + 1.9288 * i)); // steps of a float
        // The binary exponents run from -500 to 475, so neighbouring ordinates differ hugely in
        // size and need many digits.
        wide.push_back(std::ldexp(1.0 + i / 7.0, (i % 40) * 25 - 500));
        // Steps of -0.5 are exact in binary, so this falling axis fits (X++(Y..Y)).
        falling.push_back(4000.0 - 0.5 * i);
        // For i = 0 the product is -0.0, so the sign of a zero has to survive as well.
        big.push_back(i % 3 ? 1e300 / (i + 1) : -1e-300 * i);
    }
    Spectrum evenFloats;
    evenFloats.x = falling;
    evenFloats.y = wide;
    evenFloats.xUnit = "1/CM";
    evenFloats.yUnit = "ABSORBANCE";
    Spectrum floats;
    floats.x = floatAxis;
    floats.y = big;
    floats.name = "second";
    Spectrum one;
    one.x = {12.5};
    one.y = {-3};
    one.name = "third";
    Spectrum channels = counted({9, 8, 7});

    Decoded linked = modelOf({evenFloats, floats, one}, "spc");
    linked.title = "three";
    // The text is longer than a line, holds what looks like a data label and ends in blanks.
    // Wrapping it must not put that label where the reader would start a new table.
    linked.fileMeta.add("memo", std::string(200, 'm') + "##XYDATA=(XY..XY)" + std::string(90, ' '));
    const struct {
        Decoded d;
        const char* form;
    } cases[] = {
        {modelOf({evenFloats}), "(X++(Y..Y))"},
        {modelOf({floats}), "(XY..XY)"},
        {modelOf({one}), "(XY..XY)"},
        {modelOf({channels}), "(X++(Y..Y))"},
        {linked, nullptr},
    };
    TempDir dir;
    for (const auto& c : cases) {
        const std::string path = dir.file("r.jdx");
        writeStandard(*findStandardFormat("jcamp"), c.d, path, from("r.spc"));
        const std::string text = readBytes(path);
        if (c.form) {
            EXPECT_NE(text.find(std::string("##XYDATA=") + c.form), std::string::npos);
        }
        // Measures each line without its CR LF; the search goes on two characters after the line's
        // end.
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos;
             at = end + 2)
            ASSERT_LE(end - at, 80u) << text.substr(at, end - at);
        const Decoded back = decodeJcamp(Source::file(path));
        ASSERT_EQ(back.spectra.size(), c.d.spectra.size());
        for (std::size_t k = 0; k < back.spectra.size(); ++k) {
            const Spectrum& was = c.d.spectra[k];
            const Spectrum& got = back.spectra[k];
            EXPECT_FALSE(got.meta.has("rejected"));
            std::vector<double> x = was.x;
            // A spectrum without abscissas is expected to read back with its channel numbers. This
            // loop adds only the 0, since x is then no longer empty, and the next one goes on from
            // 1: three counts give 0, 1, 2.
            for (std::size_t i = 0; x.empty() && i < was.y.size(); ++i) x.push_back(i);
            for (std::size_t i = x.size(); i < was.y.size(); ++i) x.push_back(i);
            EXPECT_TRUE(sameDoubles(got.x, x)) << k;
            EXPECT_TRUE(sameDoubles(got.y, was.y)) << k;
            // Where the model has no unit the writer puts its own, such as CHANNEL, so there is
            // nothing to compare.
            if (!was.xUnit.empty()) {
                EXPECT_EQ(got.xUnit, was.xUnit);
            }
            if (k > 0) {
                EXPECT_EQ(got.name, was.name);
            }
        }
    }
}

// Whole counts compressed: SQZ, DIF and DUP, each line ending in a difference repeated by the
// next one's first value, read back to the same counts.
TEST(StandardOutputs, JcampCompressedCounts) {
    TempDir dir;
    StandardOptions o = from("c.chn");
    o.jcampCompress = true;
    Decoded small = modelOf({counted({10, 10, 10, -3, 123, 123})});
    writeStandard(*findStandardFormat("jcamp"), small, dir.file("c.jdx"), o);
    const std::string text = readBytes(dir.file("c.jdx"));
    // Read as: abscissa 0, A0 = 10, % = difference 0, T = that difference twice in all, j3 = -13
    // down to -3, J26 = +126 up to 123, % = 123 again.
    EXPECT_NE(text.find("##XYDATA=(X++(Y..Y))\r\n0A0%Tj3J26%\r\n##END="), std::string::npos)
        << text;

    std::vector<std::int64_t> counts;
    // Every 97th count is -2^52, so the differences jump by more than 2^52 and back. Counts and
    // differences stay below 2^53 in size, where a double still holds each whole number exactly.
    for (int i = 0; i < 5000; ++i)
        counts.push_back(i % 97 == 0 ? -(std::int64_t{1} << 52) : (i * 7919) % 1000 + i / 50);
    const Decoded large = modelOf({counted(counts)});
    writeStandard(*findStandardFormat("jcamp"), large, dir.file("c.jdx"), o);
    const Decoded back = decodeJcamp(Source::file(dir.file("c.jdx")));
    ASSERT_EQ(back.spectra.size(), 1u);
    EXPECT_TRUE(sameDoubles(back.spectra[0].y, large.spectra[0].y));
    EXPECT_EQ(back.spectra[0].x.size(), counts.size());
    EXPECT_FALSE(back.spectra[0].meta.has("notice"));
}

} // namespace
} // namespace trelvo

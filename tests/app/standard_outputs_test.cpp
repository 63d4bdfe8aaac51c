// The batch with outputs in the standards' formats (--to): they come beside the program's own
// files or in their place, in the same transaction of each input; one that a format cannot hold
// fails alone.
#include "app/convert.h"
#include "readers/mca/n42.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

namespace trelvo {
namespace {

using test::readBytes;
using test::TempDir;
using test::writeBytes;

// Three points whose header values agree: 100 + 2 * 2 = 104 is LASTX, and factors of 1 leave the
// ordinates at 10, 20 and 30.
const std::string kJcamp =
    test::crlf({"##TITLE= t", "##JCAMP-DX= 4.24", "##XFACTOR= 1", "##YFACTOR= 1", "##FIRSTX= 100",
                "##LASTX= 104", "##DELTAX= 2", "##NPOINTS= 3", "##XUNITS= 1/CM",
                "##XYDATA= (X++(Y..Y))", "100 10 20 30", "##END="});

// A Bruker RAW1.01 file of one range: steps at 716, start at 728, width at 888.
std::string raw101(const std::vector<float>& intensities) {
    // The zeros reach up to 1056 = 712 + 304 + 40, using the two values stored at 712 and 968. The
    // buffer needs this size first, because putAt fills in fields in place while putF32 appends
    // the intensities behind it.
    std::string b(1056, '\0');
    b.replace(0, 7, "RAW1.01");
    test::putAt<std::int32_t>(b, 712, 304);
    test::putAt<std::int32_t>(b, 716, static_cast<std::int32_t>(intensities.size()));
    test::putAt<double>(b, 728, 10.0);
    test::putAt<double>(b, 888, 0.02);
    test::putAt<std::int32_t>(b, 968, 40);
    for (const float v : intensities) test::putF32(b, v);
    return b;
}

// The files of a folder and their bytes.
std::map<std::string, std::string> filesOf(const TempDir& dir) {
    // A map sorts by name, so two folders compare equal whatever order the directory iterator
    // returns.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        files[e.path().filename().string()] = readBytes(e.path().string());
    return files;
}

// The outputs are kept as bytes in memory, so a test can examine them after the temporary folder
// of its run has gone out of scope.
struct Outcome {
    ConvertReport report;
    std::map<std::string, std::string> files;
};

Outcome convertIn(const std::map<std::string, std::string>& inputs, std::vector<std::string> to) {
    TempDir dir;
    std::vector<std::string> paths;
    for (const auto& [name, bytes] : inputs) {
        paths.push_back(dir.file(name));
        writeBytes(paths.back(), bytes);
    }
    ConvertOptions o;
    o.to = std::move(to);
    Outcome run{convertFiles(paths, o), {}};
    run.files = filesOf(dir);
    // Removing the inputs leaves only what the run wrote, which lets a test compare the whole map
    // and notice an unexpected file.
    for (const auto& [name, bytes] : inputs) run.files.erase(name);
    return run;
}

std::vector<std::string> texts(const ConvertReport& r) {
    std::vector<std::string> t;
    for (const ConvertMessage& m : r.messages) t.push_back(m.text);
    return t;
}

TEST(StandardOutputsBatch, ToChoosesTheOutputsAndNothingElse) {
    const std::map<std::string, std::string> inputs{{"s.jdx", kJcamp}};
    // An empty list of outputs is the default and serves as the reference for the two runs that
    // follow.
    const Outcome today = convertIn(inputs, {});
    ASSERT_TRUE(today.report.ok());
    const Outcome both = convertIn(inputs, {"part", "csv", "jcamp"});
    const Outcome csvAlone = convertIn(inputs, {"csv"});
    ASSERT_TRUE(both.report.ok());
    ASSERT_TRUE(csvAlone.report.ok());
    EXPECT_EQ(texts(both.report), texts(today.report));
    EXPECT_EQ(texts(csvAlone.report), texts(today.report));
    EXPECT_EQ(both.report.status, today.report.status);

    std::map<std::string, std::string> parts = both.files;
    // Each erase both proves that the file was there and takes it out for the comparison below.
    // The JCAMP output is "s.out.jdx" because "s.jdx" is the input itself.
    for (const char* name : {"s.csv", "s.json", "s.out.jdx"}) EXPECT_EQ(parts.erase(name), 1u);
    EXPECT_EQ(parts, today.files); // the program's own files as today, byte for byte
    EXPECT_EQ(both.files.at("s.csv"), "x (1/CM),y\r\n100,10\r\n102,20\r\n104,30\r\n");

    // Without "part" the program's own files are gone, yet the JSON file still comes with the CSV
    // file.
    std::map<std::string, std::string> expected{{"s.csv", both.files.at("s.csv")},
                                                {"s.json", both.files.at("s.json")}};
    EXPECT_EQ(csvAlone.files, expected);
    EXPECT_EQ(csvAlone.report.written.size(), 2u);
}

TEST(StandardOutputsBatch, AnOutputThatCannotHoldASpectrumFailsAlone) {
    // The NaN is what JCAMP cannot hold. "t.jdx" comes along to show that the batch goes on after
    // the failure.
    const Outcome run = convertIn({{"n.raw", raw101({1.0f, NAN, 2.0f})}, {"t.jdx", kJcamp}},
                                  {"part", "csv", "jcamp"});
    EXPECT_FALSE(run.report.ok());
    ASSERT_EQ(run.report.failures.size(), 1u);
    // The failure gives the input with its folder, which differs from run to run, so only the last
    // five characters are compared.
    EXPECT_EQ(run.report.failures[0].input.substr(run.report.failures[0].input.size() - 5),
              "n.raw");
    EXPECT_EQ(run.report.failures[0].message,
              "Not written: n.jdx holds finite values only (a value is NaN or infinite)");
    // The input does not count as unconverted, since its other outputs were written.
    EXPECT_TRUE(run.report.notConverted.empty());
    EXPECT_EQ(run.files.count("n.jdx"), 0u);
    // The x values come from the start and the width in the file: 10, 10 + 0.02 and 10 + 2 * 0.02.
    // CSV writes the NaN as text.
    EXPECT_EQ(run.files.at("n.csv"), "x,y\r\n10,1\r\n10.02,NaN\r\n10.04,2\r\n");
    for (const char* name : {"n.odf", "n.json", "t.csv", "t.json", "t.out.jdx", "t.odf"})
        EXPECT_EQ(run.files.count(name), 1u) << name;
}

// N42 is one more row: a counted spectrum with its start and times is written and reads back
// the same, a spectrum without counts is refused for N42 alone.
TEST(StandardOutputsBatch, N42OfACountedSpectrum) {
    const std::string n42 =
        R"(<RadInstrumentData xmlns="http://physics.nist.gov/N42/2011/N42"><RadMeasurement )"
        R"(id="m"><MeasurementClassCode>Foreground</MeasurementClassCode><StartDateTime>)"
        R"(2020-01-02T03:04:05</StartDateTime><RealTimeDuration>PT10.5S</RealTimeDuration>)"
        R"(<Spectrum id="s"><LiveTimeDuration>PT10S</LiveTimeDuration><ChannelData>1 2 3)"
        R"(</ChannelData></Spectrum></RadMeasurement></RadInstrumentData>)";
    const Outcome run = convertIn({{"m.n42", n42}, {"t.jdx", kJcamp}}, {"n42"});
    ASSERT_EQ(run.report.failures.size(), 1u);
    // rfind with position 0 tests only for the beginning, so the rest of the message may change.
    EXPECT_EQ(run.report.failures[0].message.rfind("Not written: N42 holds counted spectra; ", 0),
              0u)
        << run.report.failures[0].message;
    ASSERT_EQ(run.files.count("m.out.n42"), 1u);
    EXPECT_EQ(run.files.count("t.n42"), 0u);
    // The written bytes go through the program's own N42 reader, so this checks writer and reader
    // together. The check before it matters because at() throws when the file is missing.
    const Decoded back = decodeN42(Source::memory(run.files.at("m.out.n42"), "m.out.n42"));
    ASSERT_EQ(back.spectra.size(), 1u);
    const Spectrum& sp = back.spectra[0];
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{1, 2, 3}));
    // PT10S and PT10.5S are durations in seconds, and the half second must survive the round trip.
    EXPECT_EQ(sp.liveTime, 10.0);
    EXPECT_EQ(sp.realTime, 10.5);
    // The start is optional and has to be present before the lines below dereference it.
    ASSERT_TRUE(sp.start);
    EXPECT_EQ(sp.start->when.year, 2020);
    EXPECT_EQ(sp.start->when.second, 5);
}

TEST(StandardOutputsBatch, AFailedInputLeavesNoneOfItsOutputs) {
    // The text ends before its closing "##END=" line, so the input itself fails and not just one
    // format. In contrast to the NaN case, nothing may then remain, neither the CSV file nor the
    // program's own.
    std::string cut = kJcamp.substr(0, kJcamp.find("##END="));
    const Outcome run = convertIn({{"c.jdx", cut}}, {"part", "csv", "jcamp"});
    EXPECT_FALSE(run.report.ok());
    EXPECT_TRUE(run.files.empty());
}

TEST(StandardOutputsBatch, OutputLists) {
    // A repeated name is dropped and the first one keeps its place.
    EXPECT_EQ(parseOutputList("csv,part,csv"), (std::vector<std::string>{"csv", "part"}));
    EXPECT_EQ(outputNames(), (std::vector<std::string>{"part", "csv", "jcamp", "n42"}));
    // Refused are an empty list, the empty entry after a trailing comma, an unknown name and a
    // name in capitals.
    for (const char* bad : {"", "csv,", "n43", "CSV"})
        EXPECT_THROW(parseOutputList(bad), std::invalid_argument) << bad;
}

} // namespace
} // namespace trelvo

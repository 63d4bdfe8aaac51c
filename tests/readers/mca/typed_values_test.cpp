// The conversions of the multichannel-analyser files write what they take from the typed model:
// the same file converts into the same outputs, messages and shared variables when its model
// comes without the fields the decoder shows (`fileMeta`, `meta`).
#include "model/source.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"
#include "runtime/dates.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;

// The decoder is a template argument, not a captured value, so each instantiation is an ordinary
// function that fits a DecodeFn member. The names, axes and intensities of the spectra stay as
// decoded.
template <DecodeFn decode>
Decoded withoutFields(const Source& src) {
    Decoded d = decode(src);
    d.fileMeta = Fields{};
    for (Spectrum& sp : d.spectra) sp.meta = Fields{};
    return d;
}

// Rows fill this in member order and may stop after the two decoders. One that needs `subtype`
// must also spell out the command line and the flag before it.
struct Case {
    const char* what;
    std::string name; // of the input, also its batch-list entry
    std::string bytes;
    RenderFn render;
    DecodeFn decode, decodeWithoutFields;
    std::string commandLine = "";
    bool spe = false;
    std::string subtype = "";
};

// The defaulted comparison covers every member, so one added here is compared as soon as convert()
// fills it. PrintTo() has to be extended by hand, or its mismatch stays out of the failure text.
struct Outcome {
    int failure = 0;
    std::map<std::string, std::string> files; // every file of the folder, by name
    std::vector<std::string> messages;
    double nCanais = 0, realTime = 0;
    int errFlag = 0;
    bool plot = true;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << "failure " << o.failure << ", nCanais " << o.nCanais << ", RealTime " << o.realTime
        << ", errFlag " << o.errFlag << ", plot " << o.plot;
    for (const auto& [name, bytes] : o.files)
        *os << "\n" << name << ": " << testing::PrintToString(bytes);
    for (const std::string& m : o.messages) *os << "\nmessage: " << m;
}

Outcome convert(const Case& c, DecodeFn decode) {
    Bench b;
    b.s.SPE = c.spe;
    b.s.commandLine = c.commandLine;
    b.s.specSubtype = c.subtype;
    b.s.DsGr = true;
    // No input declares 777, so a renderer that leaves one of these untouched shows in the
    // outcome.
    b.s.nCanais = b.s.RealTime = 777; // an earlier file's
    std::string path = b.file(c.name);
    test::writeBytes(path, c.bytes);
    Outcome o;
    o.failure = test::failureOf([&] { renderFile(c.render, decode, path, b.s, c.name); });
    // the folder differs from run to run
    const std::string folder = nameOf(b.dir.path());
    // Each search starts again at the front of the text. The loop ends because the replacement
    // does not contain the folder's path; an empty path would match forever.
    auto unfoldered = [&](std::string text) {
        for (std::size_t p; (p = text.find(folder)) != std::string::npos;)
            text.replace(p, folder.size(), "<folder>");
        return text;
    };
    for (const auto& e : std::filesystem::directory_iterator(b.dir.path()))
        o.files[e.path().filename().string()] = unfoldered(test::readBytes(nameOf(e.path())));
    for (const test::Message& m : b.host.messages) o.messages.push_back(unfoldered(m.text));
    o.nCanais = b.s.nCanais;
    o.realTime = b.s.RealTime;
    o.errFlag = b.s.errFlag;
    o.plot = b.s.DsGr;
    return o;
}

std::string cnfFile() {
    constexpr std::uint64_t kTicks = 10'000'000;
    const double days = toDayNumber(fromCalendar(2018, 11, 17, 14, 5, 9)) + 15018.0;
    std::string b = "\x05\x05\xD0\x01";
    test::putU8(b, 10);
    test::putU8(b, 0);
    b += std::string(30, '\0');
    // This byte lands at offset 36, after 4 signature bytes, 2 single bytes and 30 zeros. The case
    // without a time record keeps just those 36 bytes, so a change of the lengths above must move
    // its cut too.
    test::putU8(b, 1);
    // Half a second is added before the cast because the day fraction is not exact in a double: a
    // time of day of 50708.99999 s would otherwise lose a whole second. The ticks are then
    // multiplied in integers.
    test::putU64(b, static_cast<std::uint64_t>(days * 86400.0 + 0.5) * kTicks);
    // Durations are stored as the bitwise complement of their ticks, here of 205 * 10,000,000 / 10
    // = 205,000,000.
    test::putU64(b, ~(205 * kTicks / 10)); // 20.5 s
    test::putU64(b, ~(19 * kTicks));
    b += std::string(3, '\0');
    for (std::int32_t c = 0; c < 10; ++c) test::putI32(b, 100 + c);
    return b;
}

// The channels follow a header of 32 bytes, and the count at 30 matches the five values appended.
// The times count fiftieths of a second: 1025 / 50 = 20.5 and 950 / 50 = 19, as in cnfFile().
std::string chnFile() {
    std::string b(32, '\0');
    b.replace(6, 2, "09");
    test::putAt<std::int32_t>(b, 8, 1025); // 20.5 s
    test::putAt<std::int32_t>(b, 12, 950);
    b.replace(16, 8, "17NOV181");
    b.replace(24, 4, "1405");
    test::putAt<std::uint16_t>(b, 30, 5);
    for (std::int32_t c : {7, 8, 9, 10, 11}) test::putI32(b, c);
    return b;
}

// Nine 4-byte values follow 128 header bytes. The case without its times cuts the file at 53,
// which keeps the number at 48 whole and one byte of the number at 52.
std::string s100File() {
    std::string b(128, '\0');
    test::putAt<std::uint32_t>(b, 48, 250);
    test::putAt<std::uint32_t>(b, 52, 500);
    for (std::int32_t c = 1; c <= 9; ++c) test::putI32(b, c * 3);
    return b + "\x01\x02"; // a fraction of a channel
}

std::string s35File() {
    std::string b(270, '\x01');
    b += "HDR\x02\x03";
    // The braces build the string from a list of characters, since a literal would end at its
    // first zero byte. Each value takes three bytes, with the number in the middle.
    for (int v = 1; v <= 10; ++v) b += std::string{'\0', static_cast<char>(v), '\0'};
    return b + "\x07"; // the eleventh value cut short: the block's other values repeat it
}

std::string oldMcaFile() {
    std::string b(1024, '\0');
    for (std::uint8_t v : {1, 2, 3}) b += std::string{'\0', '\0', static_cast<char>(v), '\0'};
    return b + "\x01\x00"; // a value cut short
}

std::string spxFile() {
    return crlf({"<TRTSpectrumList>", "  <ClassInstance Type=\"TRTSpectrum\" Name=\"Spectrum 1\">",
                 "        <RealTime>30500.5</RealTime>", "        <LifeTime>30000</LifeTime>",
                 "        <Date>17.11.2018</Date>", "        <Time>14:05:09</Time>",
                 "        <ChannelCount>4</ChannelCount>", "        <CalibAbs>-0.95</CalibAbs>",
                 "    <Channels>5,7,11,13</Channels>", "  </ClassInstance>", "</TRTSpectrumList>"});
}

// `data` supplies the data section line by line, in the form named by `form`. Of the four ADC
// sections, a == 1 makes [ADC2] the active one, which the spe data name as `adc 2`.
std::string mpaFile(const std::string& form, const std::vector<std::string>& data) {
    std::vector<std::string> lines = {"range=4", "mpafmt=" + form, "sephead=0"};
    for (int a = 0; a < 4; ++a) {
        lines.push_back("[ADC" + std::to_string(a + 1) + "]");
        lines.push_back("range=4");
        lines.push_back(a == 1 ? "active=1" : "active=0");
        lines.push_back("realtime=9.5");
        lines.push_back("livetime=8");
    }
    lines.insert(lines.end(), data.begin(), data.end());
    return crlf(lines);
}

std::string taFile() {
    std::string b = "TA Instruments\r\nSample: x\r\nTime (min)\r\n\r\n";
    for (float v : {0.5f, 10.25f, -3.0f, 1.5f, 10.125f, -2.75f}) test::putF32(b, v);
    return b;
}

TEST(McaTypedValues, ConversionsTakeNothingFromTheFields) {
    // Covers a quoted field that holds the separator and an empty field in the last record. A
    // later case appends `1,2`, two fields of four, to end inside a record.
    const std::string csv = "a,b,c,d\r\n1,2,x,3\r\n4,\"t, u\",5,6\r\n7,8,,9\r\n";
    const std::vector<Case> cases = {
        {"cnf", "a.cnf", cnfFile(), renderCnf, decodeCnf, withoutFields<decodeCnf>},
        {"cnf with SPE, /debug", "a.cnf", cnfFile(), renderCnf, decodeCnf, withoutFields<decodeCnf>,
         "/debug", true},
        {"cnf with /time", "a.cnf", cnfFile(), renderCnf, decodeCnf, withoutFields<decodeCnf>,
         "/time"},
        {"cnf without a time record", "a.cnf", cnfFile().substr(0, 36) + std::string(40, '\0'),
         renderCnf, decodeCnf, withoutFields<decodeCnf>},
        {"chn", "a.chn", chnFile(), renderChn, decodeChn, withoutFields<decodeChn>},
        {"chn with SPE", "a.chn", chnFile(), renderChn, decodeChn, withoutFields<decodeChn>, "",
         true},
        {"S-100", "a.mca", s100File(), renderMca, decodeMca, withoutFields<decodeMca>, "", false,
         "S100"},
        {"S-100 without its times", "a.mca", s100File().substr(0, 53), renderMca, decodeMca,
         withoutFields<decodeMca>, "", false, "S100"},
        {"35/40 past the end", "a.mca", s35File(), renderMca, decodeMca, withoutFields<decodeMca>},
        {"old MCA cut short", "a.bin", oldMcaFile(), renderOldMca, decodeOldMca,
         withoutFields<decodeOldMca>},
        {"spx", "a.spx", spxFile(), renderSpx, decodeSpx, withoutFields<decodeSpx>},
        {"spx with SPE", "a.spx", spxFile(), renderSpx, decodeSpx, withoutFields<decodeSpx>, "",
         true},
        {"mpa spe", "run.mpa",
         mpaFile("spe", {"[DATA1,4 ]", "$SPEC_ID:", "adc 2", "$DATA:", "0 3", "1 2 3 4"}),
         renderMpa, decodeMpa, withoutFields<decodeMpa>},
        {"mpa emsa", "run.mpa",
         mpaFile("emsa", {"[DATA1,4 ]", "#FORMAT: EMSA", "#SPECTRUM", "1, 2, 3, 4", "#ENDOFDATA"}),
         renderMpa, decodeMpa, withoutFields<decodeMpa>},
        {"mpa separated", "run.mpa", crlf({"mpafmt=asc", "sephead=1", "[ADC1]"}), renderMpa,
         decodeMpa, withoutFields<decodeMpa>},
        {"xml", "a.xml",
         crlf({"<DataBlock>", "<Data>", "<x>1.50</x>", "<y>2e1</y>", "</Data>", "<Data>",
               "<x>2</x>", "<y>n/a</y>", "</Data>", "</DataBlock>"}),
         renderGenericXml, decodeGenericXml, withoutFields<decodeGenericXml>},
        {"csv", "a.csv", csv, renderCsv, decodeCsv, withoutFields<decodeCsv>},
        {"csv cut inside a record", "a.csv", csv + "1,2\r\n", renderCsv, decodeCsv,
         withoutFields<decodeCsv>},
        {"TA thermal", "SAMPLE.001", taFile(), renderTaThermal, decodeTaThermal,
         withoutFields<decodeTaThermal>},
    };
    for (const Case& c : cases) {
        const Outcome full = convert(c, c.decode);
        // Two runs that did nothing would compare equal and prove nothing. The folder listing
        // includes the input, so an output shows as a second file.
        EXPECT_TRUE(full.failure != 0 || full.files.size() > 1 || !full.messages.empty()) << c.what;
        EXPECT_EQ(convert(c, c.decodeWithoutFields), full) << c.what;
    }
}

} // namespace
} // namespace trelvo

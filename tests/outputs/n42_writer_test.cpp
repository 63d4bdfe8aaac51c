/*
 * Runs decoded files and hand-made models through the N42 writer and checks the bytes written, the
 * values read back and the words of each refusal. Fixture builders make small input files in
 * memory; a test puts one in a Bench folder, decodes it to a Decoded model and hands that to the
 * writer, then searches the text or reads it again with decodeN42. Fixtures and expected texts
 * depend on each other: a time, title or remark changed in a builder shows up in several tests.
 * Files that should be written go through writeKept, whose counter of kept copies is the one
 * changing state the tests share.
 */
#include "outputs/n42_writer.h"

#include "app/decode.h"
#include "model/source.h"
#include "readers/mca/n42.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::readBytes;
using test::writeBytes;

// Small files of each counted input format, as their instruments write them.

std::string chnFile(const std::string& date, const std::vector<std::int32_t>& counts) {
    // The fields are appended in file order with no padding, so adding or dropping one shifts all
    // that follow. The times come out as 1000 * 0.02 = 20 s real and 950 * 0.02 = 19 s live, which
    // a later test expects as PT20S and PT19S.
    std::string b;
    test::putI16(b, -1);
    test::putI16(b, 1);
    test::putI16(b, 1);
    b += "07";             // start seconds
    test::putI32(b, 1000); // real time, 20 ms units
    test::putI32(b, 950);  // live time
    // The date argument has eight characters: "17NOV181" is 17 November 2018, its last digit
    // giving the century. With "1200" and the seconds "07" above, the start is 12:00:07. A month
    // that is no month, as in "00XYZ991", leaves the file without a start.
    b += date + "1200";    // "DDMMMYY" and the century, "hhmm"
    test::putI16(b, 0);
    // The number of channels is a signed 16-bit field, so this builder can describe at most 32767
    // counts.
    test::putI16(b, static_cast<std::int16_t>(counts.size()));
    for (const std::int32_t c : counts) test::putI32(b, c);
    return b;
}

// The 512-byte trailer of a CHN file: the quadratic energy calibration, then the detector and
// the sample descriptions (a length byte and the characters, in the Windows code page).
std::string chnTrailer(const std::string& detector, const std::string& sample) {
    // Starting from 512 zero bytes and replacing equal lengths keeps the trailer at its fixed
    // size. The detector's length byte is at 256 and the sample's at 320, so a detector text has
    // room for 63 characters; a longer one would run into the sample's field.
    std::string t(512, '\0');
    test::putAt(t, 0, std::int16_t{-102});
    test::putAt(t, 4, 2.5f);
    test::putAt(t, 8, 0.5f);
    test::putAt(t, 12, 1e-6f);
    t[256] = static_cast<char>(detector.size());
    t.replace(257, detector.size(), detector);
    t[320] = static_cast<char>(sample.size());
    t.replace(321, sample.size(), sample);
    return t;
}

// A minimal CNF file. The channel count goes into a single byte followed by a zero, so the fixture
// holds fewer than 256 counts.
std::string cnfFile(const std::vector<std::int32_t>& counts) {
    constexpr std::uint64_t kTicks = 10'000'000;
    // Adding 15018 moves the day number to a count from 17 November 1858, as 15018 days lie
    // between that date and 30 December 1899. The start must be on this scale before it is turned
    // into ticks.
    const double days = toDayNumber(fromCalendar(2018, 11, 17, 14, 5, 9)) + 15018.0;
    std::string b(7, '\x05');
    b += "\xD0\x01";
    test::putU8(b, static_cast<std::uint8_t>(counts.size()));
    test::putU8(b, 0);
    b += std::string(30, '\0');
    test::putU8(b, 1);
    // Days become whole seconds first: a day fraction is not exact in binary, and the 0.5 rounds
    // to the nearest second where the cast alone would cut downwards. Multiplying by the ticks
    // afterwards, in integers, loses nothing.
    test::putU64(b, static_cast<std::uint64_t>(days * 86400.0 + 0.5) * kTicks);
    // Durations are stored as the bitwise complement of their ticks, unlike the start. With
    // 10,000,000 ticks to the second, this one is 20.0000005 s, so the round trip also covers a
    // time that is not a whole number of seconds.
    test::putU64(b, ~(20 * kTicks + 5)); // real time
    test::putU64(b, ~(19 * kTicks));     // live time
    b += std::string(3, '\0');
    for (const std::int32_t c : counts) test::putI32(b, c);
    return b;
}

// The file is built of 128-byte records: five are laid out here and the counts are appended behind
// them as the sixth. The calibration is 0.5, 0.25, 0.125, all exact as floats, so comparing for
// equality after the round trip is fair.
std::string ortecSpcFile(const std::vector<std::int32_t>& counts) {
    std::string b(5 * 128, '\0');
    // Copies a 16-bit value to a byte offset in the host's byte order. The offset must lie inside
    // the 640 bytes already allotted, as memcpy does not grow the string.
    const auto word = [&](std::size_t at, std::uint16_t v) { std::memcpy(&b[at], &v, 2); };
    word(0, 1);
    word(2, 1);
    // The words at 8, 10, 34 and 60 hold record numbers counted from 1, so record n starts at byte
    // (n - 1) * 128: 2 gives 128, 3 gives 256, 4 gives 384 and 6 gives 640. These are the places
    // filled below, and a block that moves needs its number changed too.
    word(8, 2);
    word(10, 3);
    word(34, 4);
    word(60, 6);
    word(62, 1);
    word(64, static_cast<std::uint16_t>(counts.size()));
    // Days are counted from 1 January 1979: 12313 whole days reach 17 September 2012, the half day
    // is noon and 1/86400 adds one second.
    const double start = 12313.5 + 1.0 / 86400; // 17-Sep-2012 12:00:01
    std::memcpy(&b[72], &start, 8);
    const float real = 905.25f, live = 900.5f;
    std::memcpy(&b[90], &real, 4);
    std::memcpy(&b[94], &live, 4);
    // The lengths 56 and 15 are those of the texts without their closing zero; the zero bytes
    // already in the buffer fill the rest of each record.
    std::memcpy(&b[128], "TransSpec.SPC   17-SEP-121  12:00:01       900       905", 56);
    std::memcpy(&b[256], "Alcatraz & <14>", 15);
    const float cal[3] = {0.5f, 0.25f, 0.125f};
    std::memcpy(&b[384 + 20], cal, sizeof cal);
    for (const std::int32_t c : counts) test::putI32(b, c);
    return b;
}

// "0 4" names the first and the last channel, so five values follow, not four. The third is 2^32,
// which does not fit 32 bits and shows that counts pass through in a wider type. The file has two
// energy calibrations, one of two terms and one of three.
std::string iaeaSpeFile() {
    return crlf({"$SPEC_ID:",
                 "Pottery 1110C",
                 "$SPEC_REM:",
                 "DET# 1",
                 "$DATE_MEA:",
                 "04/25/2017 12:54:27",
                 "$MEAS_TIM:",
                 "16543.25 16557",
                 "$DATA:",
                 "0 4",
                 "0",
                 "12",
                 "4294967296",
                 "3",
                 "9",
                 "$ENER_FIT:",
                 "-0.035087 0.182804",
                 "$MCA_CAL:",
                 "3",
                 "-3.508700E-002 1.828039E-001 -6.866130E-010"});
}

// ChannelCount must agree with the list in Channels, which holds ten values. No calibration is
// given, so the round-trip test expects none in the model.
std::string spxFile() {
    return crlf({"<?xml version=\"1.0\" encoding=\"WINDOWS-1252\" standalone=\"yes\"?>",
                 "<TRTSpectrumList>", "  <ClassInstance Type=\"TRTSpectrum\" Name=\"Spectrum 1\">",
                 "    <TRTHeaderedClass>",
                 "      <ClassInstance Type=\"TRTSpectrumHardwareHeader\">",
                 "        <RealTime>30500</RealTime>", "        <LifeTime>30000</LifeTime>",
                 "      </ClassInstance>", "      <ClassInstance Type=\"TRTSpectrumHeader\">",
                 "        <Date>17.11.2018</Date>", "        <Time>14:05:09</Time>",
                 "        <ChannelCount>10</ChannelCount>", "      </ClassInstance>",
                 "    </TRTHeaderedClass>", "    <Channels>5,7,11,13,17,19,23,29,31,37</Channels>",
                 "  </ClassInstance>", "</TRTSpectrumList>"});
}

// Four ADC sections are written, but a == 1 turns into "1" for the first alone and "0" for the
// others, so one converter is active. The times are present and the start is not, which is why
// this format is refused for its start alone.
std::string mpaFile() {
    std::string t = crlf({"range=4", "mpafmt=asc", "sephead=0"});
    for (int a = 1; a <= 4; ++a)
        t += crlf({"[ADC" + std::to_string(a) + "]", "range=4", "active=" + std::to_string(a == 1),
                   "realtime=10.4", "livetime=9.5"});
    return t + crlf({"[DATA0,4 ]", "1", "2", "3", "4"});
}

// Both times sit at fixed offsets inside a 128-byte header, and the counts follow directly. The
// rest of the header is filled with 0x07 rather than zero, so a field read from a wrong offset
// does not pass for an empty one.
std::string s100File(const std::vector<std::int32_t>& counts) {
    std::string b(128, '\x07');
    test::putAt(b, 48, std::int32_t{950});
    test::putAt(b, 52, std::int32_t{1000});
    for (const std::int32_t c : counts) test::putI32(b, c);
    return b;
}

// After a 270-byte header, the values come in blocks of 256, each block led by five bytes of its
// own; 4 values make one block and 257 would make two. A trailer of 52 bytes closes the file and
// is not data.
std::string s35File(const std::vector<int>& values) {
    std::string b(270, '\x01');
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i % 256 == 0) b += "HDR\x02\x03";
        const auto v = static_cast<unsigned>(values[i]);
        // Three bytes a value, in the order high, low, middle. 70000 is 0x011170 and is written 01
        // 70 11, so a reader that takes the bytes in plain order gets another number.
        test::putU8(b, static_cast<std::uint8_t>(v >> 16));
        test::putU8(b, static_cast<std::uint8_t>(v));
        test::putU8(b, static_cast<std::uint8_t>(v >> 8));
    }
    return b + std::string(52, '\x7F');
}

// Each 32-bit value is split into two 16-bit words, the high one first: 1 becomes the words 0 and
// 1. Every word is put at the present end of the string, which grows as it goes.
std::string oldMcaFile(const std::vector<std::uint32_t>& values) {
    std::string b(1024, '\x33');
    for (const std::uint32_t v : values) {
        test::putAt<std::uint16_t>(b, b.size(), static_cast<std::uint16_t>(v >> 16));
        test::putAt<std::uint16_t>(b, b.size(), static_cast<std::uint16_t>(v));
    }
    return b;
}

// The number of channels leads and the counts follow at once; there is no field for a start or a
// time, so the writer has to refuse it.
std::string spuFile(const std::vector<std::int32_t>& counts) {
    std::string b;
    test::putAt(b, 0, static_cast<std::uint32_t>(counts.size()));
    for (const std::int32_t c : counts) test::putI32(b, c);
    return b;
}

// The raw string keeps the line break and the tab inside the model name, which two tests rely on.
// In the first spectrum a zero is followed by the length of its run, so "5 6 0 3 12345678901 8"
// stands for seven channels: 5 6 0 0 0 12345678901 8. Both spectra refer to the same detector and
// calibration, and the start has a fraction and a zone offset that must survive in the output.
const std::string kN42File = R"(<?xml version="1.0" encoding="UTF-8"?>
<RadInstrumentData xmlns="http://physics.nist.gov/N42/2011/N42">
  <Remark>Lab &amp; field</Remark>
  <RadInstrumentInformation id="I1">
    <RadInstrumentManufacturerName>Acme</RadInstrumentManufacturerName>
    <RadInstrumentModelName>G-1
	rev 2</RadInstrumentModelName>
    <RadInstrumentClassCode>Radionuclide Identifier</RadInstrumentClassCode>
  </RadInstrumentInformation>
  <RadDetectorInformation id="D1">
    <RadDetectorName>HPGe</RadDetectorName>
    <RadDetectorCategoryCode>Gamma</RadDetectorCategoryCode>
  </RadDetectorInformation>
  <EnergyCalibration id="E1"><CoefficientValues>-1.5 0.25 1e-7</CoefficientValues></EnergyCalibration>
  <RadMeasurement id="M1">
    <Remark>sample 7</Remark>
    <MeasurementClassCode>Background</MeasurementClassCode>
    <StartDateTime>2013-10-11T10:30:10.5-05:00</StartDateTime>
    <RealTimeDuration>PT101.6S</RealTimeDuration>
    <Spectrum id="S1" radDetectorInformationReference="D1" energyCalibrationReference="E1">
      <LiveTimeDuration>PT100.4S</LiveTimeDuration>
      <ChannelData compressionCode="CountedZeroes">5 6 0 3 12345678901 8</ChannelData>
    </Spectrum>
    <Spectrum id="S2" radDetectorInformationReference="D1" energyCalibrationReference="E1">
      <LiveTimeDuration>PT100S</LiveTimeDuration>
      <ChannelData>1 2 3</ChannelData>
    </Spectrum>
  </RadMeasurement>
</RadInstrumentData>
)";

// writeN42, and with TRELVO_N42_KEEP set a copy of the file in that folder, where
// scripts/check-n42-outputs validates it against the schema.
void writeKept(const Decoded& d, const std::string& path, std::string_view input = "the input") {
    // Writing comes first, so a model that is refused throws here and leaves no copy. The copy has
    // to be taken at once, because a test may write to the same path again.
    writeN42(d, path, input);
    const char* keep = std::getenv("TRELVO_N42_KEEP");
    // An empty variable counts as unset; otherwise the copies would land in the working folder.
    if (!keep || !*keep) return;
    // The number runs on over all tests of the process, so two files written by one test get
    // different names and neither replaces the other.
    static int kept = 0;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path to =
        std::filesystem::path(keep) /
        (std::string(test->name()) + "_" + std::to_string(++kept) + ".n42");
    writeBytes(nameOf(to), readBytes(path));
}

// The values N42 is to carry: the same counts, times, start and energy calibration (without
// its zero terms of the highest orders, as the reader keeps it).
void expectSameValues(const Decoded& model, const Decoded& back, const std::string& what) {
    // An ASSERT leaves this helper but not the test that called it. It has to come before the
    // loop, which indexes both lists by the model's size.
    ASSERT_EQ(back.spectra.size(), model.spectra.size()) << what;
    for (std::size_t k = 0; k < model.spectra.size(); ++k) {
        const Spectrum &a = model.spectra[k], &b = back.spectra[k];
        SCOPED_TRACE(what + ", spectrum " + std::to_string(k + 1));
        EXPECT_EQ(b.counts, a.counts);
        EXPECT_EQ(b.liveTime, a.liveTime);
        EXPECT_EQ(b.realTime, a.realTime);
        // Guards the two dereferences below; when a start is missing, the remaining spectra are
        // not compared either.
        ASSERT_TRUE(a.start && b.start);
        EXPECT_EQ(dateAndTime(b.start->when), dateAndTime(a.start->when));
        // Only the expected side is trimmed: {-0.5, 0.25, 0} becomes {-0.5, 0.25}, and one of
        // nothing but zeros becomes empty. The side read back must arrive without such terms by
        // itself. A zero below a higher term stays, since it fixes the order of the others.
        std::vector<double> c = a.energyCalibration;
        while (!c.empty() && c.back() == 0) c.pop_back();
        EXPECT_EQ(b.energyCalibration, c);
    }
}

// One row of the table below. For a refused file the test goes no further than the words, so
// calibrated counts only where refusal is empty.
struct Case {
    const char* name;    // the input's name, which chooses its format
    const char* subtype; // the sub-format, where its extension does not tell
    std::string bytes;
    const char* refusal; // the words of the refusal; empty where the file round-trips
    bool calibrated;     // the fixture holds an energy calibration
};

// Each row is written to disk, decoded by its name, and then either refused with exactly the given
// words or sent through the writer twice. A newly supported counted format needs a row here, with
// its refusal where it lacks a start or a time.
TEST(N42Writer, EveryCountedFormatRoundTripsOrIsRefusedInWords) {
    // The counts include zeros at the front and in a run, a negative number and one above 16 bits,
    // so sign, width and position are compared along with the plain values.
    const std::vector<std::int32_t> counts = {0, 7, 8, -5, 123456789, 104, 0, 0, 106};
    const Case cases[] = {
        {"x.chn", "", chnFile("01JAN991", counts), "", false},
        {"x.chn", "", chnFile("17NOV181", counts) + chnTrailer("HPGe 40%", "Soil & <core> \xB5"),
         "", true},
        {"x.chn", "", chnFile("00XYZ991", counts),
         "x.n42 needs the start and the live and real times of each spectrum: x.chn has no start",
         false},
        {"x.cnf", "", cnfFile(counts), "", false},
        {"x.spc", "", ortecSpcFile(counts), "", true},
        {"x.spe", "", iaeaSpeFile(), "", true},
        {"x.spx", "", spxFile(), "", false},
        {"x.n42", "", kN42File, "", true},
        {"x.mpa", "", mpaFile(),
         "x.n42 needs the start and the live and real times of each spectrum: x.mpa has no start",
         false},
        {"x.mca", "S100", s100File(counts),
         "x.n42 needs the start and the live and real times of each spectrum: x.mca has no start",
         false},
        {"x.mca", "", s35File({1, 2, 70000, 4}),
         "x.n42 needs the start and the live and real times of each spectrum: x.mca has no "
         "start, no live time and no real time",
         false},
        {"x.bin", "", oldMcaFile({1, 2, 3}),
         "x.n42 needs the start and the live and real times of each spectrum: x.bin has no "
         "start, no live time and no real time",
         false},
        {"x.spu", "", spuFile(counts),
         "x.n42 needs the start and the live and real times of each spectrum: x.spu has no "
         "start, no live time and no real time",
         false},
        {"x.dat", "", "     100     102       5       6       7       8       9      10",
         "x.n42 needs the start and the live and real times of each spectrum: x.dat has no "
         "start, no live time and no real time",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.subtype);
        Bench b;
        // One row has x.n42 as its input, so the output takes another name to leave that file
        // alone. Its ending no longer tells the format, which is why the file is read back with
        // decodeN42 and not decodeFile.
        const std::string input = b.file(c.name), output = b.file("x.n42.out");
        writeBytes(input, c.bytes);
        const Decoded d = decodeFile(Source::file(input, c.subtype));
        // The target's name is just a word in the message here, which is why it can differ from
        // the real output. An empty result means the model can be written.
        EXPECT_EQ(n42Refusal(d, fileNameOf(input), "x.n42"), c.refusal);
        if (*c.refusal) continue;
        ASSERT_FALSE(d.spectra.empty());
        EXPECT_EQ(!d.spectra[0].energyCalibration.empty(), c.calibrated);
        writeKept(d, output, fileNameOf(input));
        const Decoded back = decodeN42(Source::file(output));
        expectSameValues(d, back, c.name);
        // and once more: the N42 file of an N42 file holds the same values
        writeKept(back, output);
        // The second pass is compared with the first model and not with the one in between, so a
        // small change made by each pass cannot go unnoticed.
        expectSameValues(d, decodeN42(Source::file(output)), std::string(c.name) + " again");
    }
}

// A spectrum of four channels with its start, times, calibration, sample and detector texts.
Decoded smallSpectrum() {
    // The common starting point of the tests that build a model by hand; they change one thing in
    // it and expect the rest to be acceptable to the writer. The title repeats the sample text,
    // and the whole-file test expects that text once, as a sample remark.
    Decoded d;
    d.format = "chn";
    d.title = "Soil 7";
    d.fileMeta.add("detector", "HPGe 40%");
    d.fileMeta.add("sample", "Soil 7");
    d.remarks.add("sample", "Soil 7");
    Spectrum& sp = d.spectra.emplace_back();
    sp.detector.description = "HPGe 40%";
    sp.setCounts({0, 12, 4294967296, 3});
    sp.liveTime = 1200.5;
    sp.realTime = 0.1 + 1202.2; // no short decimal: its shortest exact text is written
    // The true marks the start as one the file itself gives. With false, the writer treats the
    // spectrum as having no start, as the refusal test shows.
    sp.start = StartTime{fromCalendar(2018, 11, 17, 14, 5, 9), true};
    sp.energyCalibration = {-0.5, 0.25};
    return d;
}

// Compares the file byte for byte, so element order, indentation and line ends are all fixed by
// this test. The instrument is empty in the model and appears as "unknown" and "Other". The UUID
// is part of the expected text, so it has to come out the same on each run. The two calibration
// terms are written as three, with a 0 for the quadratic one.
TEST(N42Writer, WholeFileOfASmallSpectrum) {
    Bench b;
    const std::string path = b.file("soil.n42");
    writeKept(smallSpectrum(), path, "soil.chn");
    EXPECT_EQ(
        readBytes(path),
        crlf({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
              "<RadInstrumentData xmlns=\"http://physics.nist.gov/N42/2011/N42\" "
              "n42DocUUID=\"741ca49f-002e-887f-abb3-0723713a9112\">",
              "  <Remark>sample: Soil 7</Remark>",
              "  <RadInstrumentDataCreatorName>Trelvo</RadInstrumentDataCreatorName>",
              "  <RadInstrumentInformation id=\"instrument\">",
              "    <RadInstrumentManufacturerName>unknown</RadInstrumentManufacturerName>",
              "    <RadInstrumentModelName>unknown</RadInstrumentModelName>",
              "    <RadInstrumentClassCode>Other</RadInstrumentClassCode>",
              "    <RadInstrumentVersion>",
              "      <RadInstrumentComponentName>unknown</RadInstrumentComponentName>",
              "      <RadInstrumentComponentVersion>unknown</RadInstrumentComponentVersion>",
              "    </RadInstrumentVersion>",
              "  </RadInstrumentInformation>",
              "  <RadDetectorInformation id=\"detector-1\">",
              "    <RadDetectorCategoryCode>Other</RadDetectorCategoryCode>",
              "    <RadDetectorKindCode>Other</RadDetectorKindCode>",
              "    <RadDetectorDescription>HPGe 40%</RadDetectorDescription>",
              "  </RadDetectorInformation>",
              "  <RadMeasurement id=\"measurement-1\">",
              "    <MeasurementClassCode>NotSpecified</MeasurementClassCode>",
              "    <StartDateTime>2018-11-17T14:05:09</StartDateTime>",
              "    <RealTimeDuration>PT1202.3S</RealTimeDuration>",
              "    <Spectrum id=\"spectrum-1\" radDetectorInformationReference=\"detector-1\" "
              "energyCalibrationReference=\"calibration-1\">",
              "      <LiveTimeDuration>PT1200.5S</LiveTimeDuration>",
              "      <ChannelData>",
              "        0 12 4294967296 3",
              "      </ChannelData>",
              "    </Spectrum>",
              "  </RadMeasurement>",
              "  <EnergyCalibration id=\"calibration-1\">",
              "    <CoefficientValues>-0.5 0.25 0</CoefficientValues>",
              "  </EnergyCalibration>",
              "</RadInstrumentData>"}));
}

// A document too large to be held is made again for its UUID and as it is written: the same
// bytes as one held whole (the UUID and size those of such a document).
TEST(N42Writer, LargeDocumentIsWrittenAsItIsMade) {
    std::string spe = crlf({"$SPEC_ID:", "large & <1>", "$SPEC_REM:", "first", "$SPEC_REM:", "42",
                            "$SPEC_REM:", "", "$DATE_MEA:", "11/17/2018 14:05:09",
                            "$MEAS_TIM:", "100 110.5", "$DATA:", "0 1999999"});
    // k is 64 bits wide because the product reaches about 1.6e10. The last two values can be
    // checked by hand: 2000000 * 7919 is a multiple of 100000, so the final channel is 100000 -
    // 7919 = 92081 and the one before it 100000 - 15838 = 84162, as the tail expects.
    for (std::int64_t k = 0; k < 2000000; ++k) spe += std::to_string(k * 7919 % 100000) + "\r\n";
    Bench b;
    const std::string input = b.file("large.spe"), path = b.file("large.n42");
    writeBytes(input, spe);
    writeKept(decodeFile(Source::file(input)), path, "large.spe");
    const std::string n42 = readBytes(path);
    EXPECT_EQ(n42.size(), 12904422u);
    // Of the three SPEC_REM sections the empty one gives no remark, while the one that is just a
    // number is kept as text. The title is written as a remark of its own, with its markup
    // characters escaped.
    const std::string head =
        crlf({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
              "<RadInstrumentData xmlns=\"http://physics.nist.gov/N42/2011/N42\" "
              "n42DocUUID=\"8c9f703d-109f-8721-a0df-e017862498f7\">",
              "  <Remark>title: large &amp; &lt;1&gt;</Remark>",
              "  <Remark>remarks: first</Remark>", "  <Remark>remarks: 42</Remark>",
              "  <RadInstrumentDataCreatorName>Trelvo</RadInstrumentDataCreatorName>"});
    EXPECT_EQ(n42.substr(0, head.size()), head);
    const std::string tail =
        crlf({" 84162 92081", "      </ChannelData>", "    </Spectrum>", "  </RadMeasurement>",
              "  <EnergyCalibration id=\"calibration-1\">",
              "    <Remark>the file holds no energy calibration</Remark>", "  </EnergyCalibration>",
              "</RadInstrumentData>"});
    // Without this check a file shorter than the tail would make the unsigned subtraction wrap,
    // and substr would throw instead of reporting a failure.
    ASSERT_GT(n42.size(), tail.size());
    EXPECT_EQ(n42.substr(n42.size() - tail.size()), tail);
}

TEST(N42Writer, SpectraShareTheirCalibrationAndOneWithoutRefersToAnEmptyOne) {
    // Six spectra make four calibrations. Spectra 0 and 3 share calibration-1, spectrum 1 has none
    // and gets calibration-2, the cubic one gets calibration-3, and the last two share the fourth.
    Decoded d = smallSpectrum();
    d.spectra.push_back(d.spectra[0]);
    d.spectra.push_back(d.spectra[0]);
    d.spectra[1].energyCalibration.clear();
    d.spectra[2].energyCalibration = {1, 2, 3, 4e-9}; // a cubic term the quadratic form lacks
    d.spectra.push_back(d.spectra[0]);
    d.spectra.push_back(d.spectra[0]);
    d.spectra.push_back(d.spectra[0]);
    d.spectra[4].energyCalibration = {std::nan(""), 1}; // a term that is no number
    // A NaN is not equal to itself, so comparing the two vectors with == would never find them
    // alike. The search for "calibration-5" below makes sure that they still share one entry.
    d.spectra[5].energyCalibration = {std::nan(""), 1};
    Bench b;
    const std::string path = b.file("s.n42");
    writeKept(d, path);
    const std::string text = readBytes(path);
    for (const char* expected : {"energyCalibrationReference=\"calibration-1\"",
                                 "energyCalibrationReference=\"calibration-2\"",
                                 "energyCalibrationReference=\"calibration-3\"",
                                 "  <EnergyCalibration id=\"calibration-2\">\r\n"
                                 "    <Remark>the file holds no energy calibration</Remark>\r\n"
                                 "  </EnergyCalibration>\r\n",
                                 "  <EnergyCalibration id=\"calibration-3\">\r\n"
                                 "    <Remark>the energy calibration of the file, a polynomial in "
                                 "the channel that this form "
                                 "cannot hold, lowest order first: 1 2 3 4e-09</Remark>\r\n"
                                 "  </EnergyCalibration>\r\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_NE(text.find("lowest order first: NaN 1</Remark>"), std::string::npos);
    EXPECT_EQ(text.find("calibration-5"), std::string::npos);
    const Decoded back = decodeN42(Source::file(path));
    ASSERT_EQ(back.spectra.size(), 6u);
    EXPECT_EQ(back.spectra[0].energyCalibration, (std::vector<double>{-0.5, 0.25}));
    EXPECT_TRUE(back.spectra[1].energyCalibration.empty());
    // A polynomial the form cannot hold is kept as a remark in words. Dropping its cubic term and
    // writing the first three would read back as a valid but different calibration.
    EXPECT_TRUE(back.spectra[2].energyCalibration.empty()); // nothing made up in its place
    EXPECT_EQ(back.spectra[3].energyCalibration, (std::vector<double>{-0.5, 0.25}));
    EXPECT_TRUE(back.spectra[5].energyCalibration.empty());
}

TEST(N42Writer, TextsAreEscapedUtf8) {
    Decoded d = smallSpectrum();
    // markup characters, a CR inside, a control character, code page bytes (euro, micro) and
    // UTF-8 that XML cannot hold (U+FFFF); the line end that closes a text is not part of it
    d.remarks = Remarks();
    d.remarks.add("sample", "a&b <c> \"d\" 'e'\r\nf\x01g \x80 \xB5\r\n")
        .add("", "\xC3\xA9t\xC3\xA9 \xEF\xBF\xBF");
    // Without a title, the two remarks added above are the ones expected in the list read back at
    // the end.
    d.title.clear();
    Bench b;
    const std::string path = b.file("t.n42");
    writeKept(d, path);
    const std::string text = readBytes(path);
    // The first text is not valid UTF-8, so its bytes are taken from the Windows code page: 0x80
    // becomes the euro sign and 0xB5 the micro sign. The second is valid and stays as it is.
    // Characters XML does not allow become U+FFFD. CR and LF inside a text are written as
    // character references, since an XML parser turns a literal CR LF into a single LF.
    EXPECT_NE(text.find("  <Remark>sample: a&amp;b &lt;c&gt; &quot;d&quot; &apos;e&apos;&#13;&#10;f"
                        "\xEF\xBF\xBDg \xE2\x82\xAC \xC2\xB5</Remark>\r\n"
                        "  <Remark>\xC3\xA9t\xC3\xA9 \xEF\xBF\xBD</Remark>\r\n"),
              std::string::npos)
        << text;
    // Counts the LFs and those with a CR directly before them; equal numbers mean that no bare LF
    // has slipped in. Line ends within the remark do not disturb this, as they are written as
    // references.
    std::size_t lineEnds = 0, crlfs = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') ++lineEnds, crlfs += i > 0 && text[i - 1] == '\r';
    EXPECT_EQ(crlfs, lineEnds); // every line of the file ends in CR LF
    const Decoded back = decodeN42(Source::file(path));
    std::vector<std::string> remarks;
    for (const FieldView& f : back.fileMeta)
        if (f.key == "remark") remarks.emplace_back(f.text);
    // The key "sample" has become part of the text, as an N42 remark has no field for it; the
    // remark with an empty key comes back without a prefix.
    EXPECT_EQ(remarks, (std::vector<std::string>{
                           "sample: a&b <c> \"d\" 'e'\r\nf\xEF\xBF\xBDg \xE2\x82\xAC \xC2\xB5",
                           "\xC3\xA9t\xC3\xA9 \xEF\xBF\xBD"}));
}

TEST(N42Writer, DurationsAreExactAndNeverInExponentForm) {
    Decoded d = smallSpectrum();
    d.spectra[0].liveTime = 1e-7;
    // Above 2^53 a double steps by 2, so this odd literal is stored as its even neighbour
    // 12345678901234568, the number expected in the text. The comparison with the same literal at
    // the end still holds, because it is rounded the same way.
    d.spectra[0].realTime = 12345678901234567.0;
    Bench b;
    const std::string path = b.file("d.n42");
    writeKept(d, path);
    const std::string text = readBytes(path);
    EXPECT_NE(text.find("<LiveTimeDuration>PT0.0000001S</LiveTimeDuration>"), std::string::npos);
    EXPECT_NE(text.find("<RealTimeDuration>PT12345678901234568S</RealTimeDuration>"),
              std::string::npos);
    const Decoded back = decodeN42(Source::file(path));
    EXPECT_EQ(back.spectra[0].liveTime, 1e-7);
    EXPECT_EQ(back.spectra[0].realTime, 12345678901234567.0);
}

TEST(N42Writer, RefusalsInWords) {
    // The change is a plain function pointer, which works because the lambdas capture nothing.
    // Each is applied to a new smallSpectrum, so the cases do not build on one another.
    struct Refusal {
        const char* what;
        void (*change)(Decoded&);
        const char* words;
    };
    const std::string needs =
        "x.n42 needs the start and the live and real times of each spectrum: ";
    const Refusal refusals[] = {
        {"no start", [](Decoded& d) { d.spectra[0].start.reset(); }, "x.chn has no start"},
        {"the file's date standing in", [](Decoded& d) { d.spectra[0].start->fromFile = false; },
         "x.chn has no start"},
        {"no times",
         [](Decoded& d) {
             d.spectra[0].liveTime.reset();
             d.spectra[0].realTime.reset();
         },
         "x.chn has no live time and no real time"},
        {"zero real time", [](Decoded& d) { d.spectra[0].realTime = 0; },
         "x.chn has a real time of 0 s"},
        {"negative live time", [](Decoded& d) { d.spectra[0].liveTime = -2.5; },
         "x.chn has a live time of -2.5 s"},
        {"second spectrum",
         [](Decoded& d) {
             d.spectra.push_back(d.spectra[0]);
             d.spectra[1].start.reset();
             d.spectra[1].realTime.reset();
         },
         "spectrum 2 of x.chn has no start and no real time"},
    };
    // All missing parts are listed in one message, in the order start, live time, real time. The
    // spectrum is numbered, from 1, when the model holds more than one.
    for (const Refusal& r : refusals) {
        Decoded d = smallSpectrum();
        r.change(d);
        EXPECT_EQ(n42Refusal(d, "x.chn", "x.n42"), needs + r.words) << r.what;
    }

    // Without counts the model is not a counted spectrum, and the words depend on the unit: a
    // known quantity is named, an empty unit gives a general phrase, and any other is quoted,
    // converted from the code page to UTF-8. The last of the three is also the model used for the
    // failed write below.
    Decoded absorbance = smallSpectrum();
    absorbance.spectra[0].counts.clear();
    absorbance.spectra[0].yUnit = "ABSORBANCE";
    EXPECT_EQ(n42Refusal(absorbance, "x.jdx", "x.n42"),
              "N42 holds counted spectra; x.jdx holds absorbance");
    absorbance.spectra[0].yUnit = "";
    EXPECT_EQ(n42Refusal(absorbance, "x.jdx", "x.n42"),
              "N42 holds counted spectra; x.jdx holds values that are not counts");
    absorbance.spectra[0].yUnit = "\xB5Sv/h";
    EXPECT_EQ(n42Refusal(absorbance, "x.jdx", "x.n42"),
              "N42 holds counted spectra; x.jdx holds values in \xC2\xB5Sv/h");

    // a refused model writes nothing, and an older file of that name stays
    Bench b;
    const std::string path = b.file("x.n42");
    writeBytes(path, "older");
    try {
        writeN42(absorbance, path, "x.jdx");
        ADD_FAILURE() << "written";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::InvalidCall);
        EXPECT_EQ(f.description(), "N42 holds counted spectra; x.jdx holds values in \xC2\xB5Sv/h");
    }
    EXPECT_EQ(readBytes(path), "older");
    // Exactly one entry may remain in the folder: the older file. A partly written or temporary
    // file left behind by the refusal would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(b.dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(N42Writer, TheSampleOfACountedFileIsARemarkAndItsDetectorDescribed) {
    Bench b;
    const std::string input = b.file("in.chn"), output = b.file("out.n42");
    writeBytes(input,
               chnFile("17NOV181", {1, 2, 3}) + chnTrailer("HPGe 40%", "Soil & <core> \xB5"));
    writeKept(decodeFile(Source::file(input)), output, "in.chn");
    const std::string text = readBytes(output);
    // The first text runs on into the creator element, so it also proves that no further remark
    // follows the sample. The times are those of chnFile: 1000 and 950 units of 20 ms.
    for (const char* expected :
         {"  <Remark>sample: Soil &amp; &lt;core&gt; \xC2\xB5</Remark>\r\n"
          "  <RadInstrumentDataCreatorName>",
          "    <RadDetectorDescription>HPGe 40%</RadDetectorDescription>\r\n",
          "    <StartDateTime>2018-11-17T12:00:07</StartDateTime>\r\n"
          "    <RealTimeDuration>PT20S</RealTimeDuration>\r\n",
          "      <LiveTimeDuration>PT19S</LiveTimeDuration>\r\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(N42Writer, AnN42InputKeepsItsInstrumentDetectorClassStartAndRemarks) {
    Bench b;
    const std::string input = b.file("in.n42"), output = b.file("out.n42");
    writeBytes(input, kN42File);
    writeKept(decodeFile(Source::file(input)), output, "in.n42");
    const std::string text = readBytes(output);
    // The line break and the tab in the model name each become one space, hence the two spaces in
    // "G-1  rev 2". The start is expected in its original wording, fraction and zone offset
    // included, not rebuilt from the decoded time.
    for (const char* expected :
         {"  <Remark>Lab &amp; field</Remark>\r\n",
          "    <RadInstrumentManufacturerName>Acme</RadInstrumentManufacturerName>\r\n"
          "    <RadInstrumentModelName>G-1  rev 2</RadInstrumentModelName>\r\n"
          "    <RadInstrumentClassCode>Radionuclide Identifier</RadInstrumentClassCode>\r\n",
          "    <RadDetectorName>HPGe</RadDetectorName>\r\n"
          "    <RadDetectorCategoryCode>Gamma</RadDetectorCategoryCode>\r\n",
          "    <Remark>sample 7</Remark>\r\n"
          "    <MeasurementClassCode>Background</MeasurementClassCode>\r\n"
          "    <StartDateTime>2013-10-11T10:30:10.5-05:00</StartDateTime>\r\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // both spectra of the one detector share its description
    EXPECT_EQ(text.find("detector-2"), std::string::npos);
}

// The descriptive texts as "what|text", in order.
std::string remarkText(const FieldView& r) {
    // Copies key and text into one string of its own, so the lists below stay valid whatever
    // happens to the model. The bar keeps an empty key visible, as in "|Lab & field".
    return std::string(r.key) + "|" + std::string(r.text);
}
std::vector<std::string> remarkTexts(const Remarks& remarks) {
    std::vector<std::string> t;
    for (const FieldView& r : remarks) t.push_back(remarkText(r));
    return t;
}
std::vector<std::string> remarkTexts(const Decoded& d) {
    std::vector<std::string> t;
    // Goes through the model's own visitor instead of one member, so the result is what a caller
    // of forEachRemark is given for the file. Remarks that belong to a spectrum are checked
    // separately, through the other overload.
    d.forEachRemark([&](const FieldView& r) { t.push_back(remarkText(r)); });
    return t;
}

// The writer reads a file's descriptive texts from the model's typed members only: what the
// decoders that have such texts put there.
TEST(N42Writer, DecodersGiveTheirDescriptiveTextsTypedMembers) {
    struct TextCase {
        const char* name;
        std::string bytes;
        std::vector<std::string> remarks; // the file's, "what|text"
        std::string detectorDescription;  // the first spectrum's
    };
    const std::vector<std::int32_t> counts = {1, 2, 3};
    const TextCase cases[] = {
        {"x.chn",
         chnFile("17NOV181", counts) + chnTrailer("HPGe 40%", "Soil & <core> \xB5"),
         {"sample|Soil & <core> \xB5"},
         "HPGe 40%"},
        {"x.chn", chnFile("17NOV181", counts), {}, ""},
        {"x.spc", ortecSpcFile(counts), {"sample|Alcatraz & <14>"}, ""},
        {"x.spe", iaeaSpeFile(), {"remarks|DET# 1"}, ""},
        {"x.cnf", cnfFile(counts), {}, ""},
        {"x.n42", kN42File, {"|Lab & field"}, ""},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        const std::string input = b.file(c.name);
        writeBytes(input, c.bytes);
        const Decoded d = decodeFile(Source::file(input));
        EXPECT_EQ(remarkTexts(d), c.remarks);
        ASSERT_FALSE(d.spectra.empty());
        EXPECT_EQ(d.spectra[0].detector.description, c.detectorDescription);
        // The N42 fixture fills the instrument, detector and measurement fields that the other
        // formats must leave empty; its values are checked one by one after the loop.
        if (d.format == "n42") continue;
        EXPECT_TRUE(d.instrument.manufacturer.empty() && d.instrument.model.empty() &&
                    d.instrument.classCode.empty());
        EXPECT_TRUE(d.spectra[0].detector.name.empty() && d.spectra[0].detector.category.empty());
        EXPECT_TRUE(d.spectra[0].measurementClass.empty() && d.spectra[0].remarks.empty() &&
                    d.spectra[0].startText.empty());
    }

    Bench b;
    const std::string input = b.file("in.n42");
    writeBytes(input, kN42File);
    const Decoded d = decodeFile(Source::file(input));
    EXPECT_EQ(d.instrument.manufacturer, "Acme");
    // The model keeps the line break and tab as they stand in the file. They are replaced by
    // spaces on writing, so a change to either side should leave the other alone.
    EXPECT_EQ(d.instrument.model, "G-1\n\trev 2");
    EXPECT_EQ(d.instrument.classCode, "Radionuclide Identifier");
    EXPECT_TRUE(d.instrument.identifier.empty() && d.instrument.description.empty());
    ASSERT_EQ(d.spectra.size(), 2u);
    for (const Spectrum& sp : d.spectra) {
        EXPECT_EQ(sp.detector.name, "HPGe");
        EXPECT_EQ(sp.detector.category, "Gamma");
        EXPECT_EQ(sp.measurementClass, "Background");
        EXPECT_EQ(sp.startText, "2013-10-11T10:30:10.5-05:00");
        EXPECT_EQ(remarkTexts(sp.remarks), (std::vector<std::string>{"|sample 7"}));
    }
}

// An N42-2006 file names its instrument otherwise (Manufacturer, InstrumentModel,
// InstrumentID) and its detector by attributes; a blank name is no name.
TEST(N42Writer, TheInstrumentAndDetectorOfAnN42Of2006) {
    Bench b;
    const std::string input = b.file("old.n42"), output = b.file("out.n42");
    writeBytes(input, R"(<?xml version="1.0"?>
<N42InstrumentData>
  <Measurement>
    <InstrumentInformation>
      <Manufacturer>Ortec</Manufacturer>
      <InstrumentModel> </InstrumentModel>
      <InstrumentID>SN 12</InstrumentID>
    </InstrumentInformation>
    <Spectrum Detector="Ge" DetectorType="Gamma">
      <StartTime>2010-05-01T08:00:00Z</StartTime>
      <RealTime>PT10S</RealTime>
      <LiveTime>PT9S</LiveTime>
      <ChannelData>1 2 3</ChannelData>
    </Spectrum>
  </Measurement>
</N42InstrumentData>
)");
    const Decoded d = decodeFile(Source::file(input));
    EXPECT_EQ(d.instrument.manufacturer, "Ortec");
    // The element is there but holds a single space, and is treated as missing; the output below
    // therefore shows "unknown" for the model name.
    EXPECT_EQ(d.instrument.model, "");
    EXPECT_EQ(d.instrument.identifier, "SN 12");
    ASSERT_EQ(d.spectra.size(), 1u);
    EXPECT_EQ(d.spectra[0].detector.name, "Ge");
    EXPECT_EQ(d.spectra[0].detector.category, "Gamma");
    writeKept(d, output, "old.n42");
    const std::string text = readBytes(output);
    // The identifier stands between the manufacturer and the model name, and each expected block
    // is searched as one piece, so a changed order fails even with all the elements present.
    for (const char* expected :
         {"  <RadInstrumentInformation id=\"instrument\">\r\n"
          "    <RadInstrumentManufacturerName>Ortec</RadInstrumentManufacturerName>\r\n"
          "    <RadInstrumentIdentifier>SN 12</RadInstrumentIdentifier>\r\n"
          "    <RadInstrumentModelName>unknown</RadInstrumentModelName>\r\n"
          "    <RadInstrumentClassCode>Other</RadInstrumentClassCode>\r\n",
          "  <RadDetectorInformation id=\"detector-1\">\r\n"
          "    <RadDetectorName>Ge</RadDetectorName>\r\n"
          "    <RadDetectorCategoryCode>Gamma</RadDetectorCategoryCode>\r\n"
          "    <RadDetectorKindCode>Other</RadDetectorKindCode>\r\n"
          "  </RadDetectorInformation>\r\n",
          "    <StartDateTime>2010-05-01T08:00:00Z</StartDateTime>\r\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

} // namespace
} // namespace trelvo

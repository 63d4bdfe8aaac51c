/*
 * Runs OMDAQ spectrum files assembled in memory through the decoder and the header and data
 * writers, and checks the exact text, messages and session state that come out. The usual path
 * alters a few fields of a standard header, appends counts and hands the bytes to convert, which
 * saves them, calls renderFile and reads the outputs back; some tests call decodeOmdaq alone.
 * Expected headers start from v4Lines and are patched by line index, so the order of its lines
 * matters to several tests. Failures split into refusals that halt with errFlag 7, errors that
 * give one message and empty the file list, and an exception that reaches the caller.
 */
#include "readers/iba/iba.h"

#include "outputs/iba/iba.h"

#include "omdaq_fixture.h"
#include "readers/iba/omdaq_format.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::OmdaqFields;
using test::omdaqHeader;
using test::readBytes;
using test::writeBytes;

// The header file of the standard fixture, version 4, lines 1 to 29.
std::vector<std::string> v4Lines() {
    // Several values are derived, not stored: 3725 s is 1 h 2 min 5 s; 1000 pulses of 1E-12 C give
    // 1.0 nC, and over 3725 s about 0.3 pA; 1234 counts over 3725 s give 0.33 Hz; 50 mm² at 30 mm
    // gives 50 / 900 * 1000 = 55.6 msr; and 3798 + 40 data bytes give the length 3838. Other tests
    // replace entries by index, so a line inserted here shifts their patches.
    return {
        "_header version  4 ",
        "_data size:  10 ",
        "_date of spectra:  07-03-2011 10:15:00",
        "_target: Sample A\xB0",
        "_beam energy/MeV:  2.5 ",
        "_beam A, Z, Q/e :  4         2             1 ",
        "_elapsed time/s :  3725  [01:02:05]",
        "_No. charge pulses:  1000 ",
        "_total run time/s :  100 ",
        "_total live time/s:  99.5 ",
        "_ch.0 live time/s :  0 ",
        "_charge conversion factor and charge per pulse/C:  1     1E-12 ",
        "_beam charge /nC : 1.0",
        "_beam current/pA : 0.3",
        "_ADC  2 ",
        "_compression (0 = no; 1 = yes):  0 ",
        "_maximum counts  =  500 ",
        "_total of counts =  1234 ",
        "_Average rate/Hz =  0.33",
        "_system calibration: E/keV =  2.25 *ch +  20.5 ",
        "_radiation type: PULS",
        "_det area/mm.sq   = 50 ",
        "_det_tgt dist/mm  = 30 ",
        "_det sol_angl/msr = 55.6",
        "_det_beam angle/\xBA = 135 ",
        "_target in-plane tilt/\xBA = 0 ",
        "_target out-of-plane tilt/\xBA =-5 ",
        "_file length, spec offset and data bytes =               3838          3798          40 ",
        "_target: Sample A\xB0",
    };
}

// The state on disk after one conversion. The two flags keep a file that was not written apart
// from one that was written empty, since both leave their text empty.
struct Converted {
    std::string specinName, hdr, dat;
    bool hdrWritten = false, datWritten = false;
};

// The name goes in as the input path and renderFile changes it to the path of the data file, so
// the later look at specinName concerns the output. Were it left unchanged, datWritten would be
// true merely because the input exists. The header path is cut at the first dot of the name, so
// run1._ leads to run1.hdr.
Converted convert(Bench& b, const std::string& bytes, const std::string& name = "run1._") {
    const std::string path = b.file(name);
    writeBytes(path, bytes);
    Converted c;
    c.specinName = path;
    renderFile(renderOmdaq, decodeOmdaq, c.specinName, b.s);
    // a file that fails leaves neither file behind
    const std::string hdr = b.file(name.substr(0, name.find('.')) + ".hdr");
    c.hdrWritten = std::filesystem::exists(hdr);
    c.datWritten = std::filesystem::exists(c.specinName);
    if (c.hdrWritten) c.hdr = readBytes(hdr);
    if (c.datWritten) c.dat = readBytes(c.specinName);
    return c;
}

// Success also has to leave the session in order: the list keeps its entry, errFlag stays 0, and
// the status line ends blank, blue and not bold.
TEST(OmdaqReader, VersionFourHeaderAndPlainData) {
    Bench b;
    b.add({b.file("run1._")});
    const Converted c = convert(b, omdaqHeader(OmdaqFields{}) + test::kTenCounts);
    EXPECT_EQ(c.specinName, b.file("run1.dat"));
    EXPECT_EQ(c.hdr, crlf(v4Lines()));
    EXPECT_EQ(c.dat, test::kTenCountsBlock);
    EXPECT_EQ(b.s.nCanais, 10);
    EXPECT_EQ(b.s.RealTime, 3725);
    EXPECT_EQ(b.s.errFlag, 0);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(b.s.List1.size(), 1u);
    EXPECT_EQ(b.s.statusText, "");
    EXPECT_EQ(b.s.statusColour, kBlue);
    EXPECT_FALSE(b.s.statusBold);
}

TEST(OmdaqReader, DecodesTheHeaderAndTheCounts) {
    const Decoded d =
        decodeOmdaq(Source::memory(omdaqHeader(OmdaqFields{}) + test::kTenCounts, "run1._"));
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(d.format, "_");
    EXPECT_EQ(d.title, "Sample A\xB0");
    EXPECT_EQ(sp.counts, (std::vector<std::int64_t>{5, 0, 7, 100, 12345678, 3, 2, 1, 9, 10}));
    EXPECT_EQ(*sp.realTime, 3725);
    EXPECT_EQ(*sp.liveTime, 99.5); // 10 us units
    ASSERT_TRUE(sp.start);
    EXPECT_TRUE(sp.start->fromFile);
    EXPECT_EQ(ddmmyyyy(sp.start->when) + " " + hhmmss(sp.start->when), "07-03-2011 10:15:00");
    EXPECT_EQ(sp.energyCalibration, (std::vector<double>{20.5, 2.25}));
    const Fields& f = d.fileMeta;
    EXPECT_EQ(f[0].key, "header version");
    EXPECT_EQ(f.number("beam energy (MeV)"), 2.5);
    EXPECT_EQ(f.number("charge per pulse (C)"), static_cast<double>(1e-12f)); // exactly as stored
    EXPECT_EQ(f.text("radiation name"), "PULS");
    EXPECT_EQ(f.number("target out-of-plane tilt (deg)"), -5);
    EXPECT_EQ(f.number("data offset"), 3798);
    // The length is given because the text holds two NULs, at which a plain literal would end: 11
    // characters of date, 2 NULs, a blank and 5 of time make 19.
    EXPECT_EQ(f.text("date text"), std::string("07-Mar-2011\0\0 10:15", 19));
    EXPECT_FALSE(f.has("early end"));

    // a version 1 header has four geometry values; a file without extension is the sub-format
    OmdaqFields v1;
    v1.version = 1;
    const Decoded one =
        decodeOmdaq(Source::memory(omdaqHeader(v1) + test::kTenCounts, "run7", "OMD"));
    EXPECT_EQ(one.format, "OMD");
    EXPECT_FALSE(one.fileMeta.has("target out-of-plane tilt (deg)"));
    EXPECT_EQ(one.spectra.at(0).counts, sp.counts);
}

// The decoder stops where the code stops: the header still says 1024 channels, but counts holds
// just the nine that were filled, and "early end" marks the difference. Padding with zeros up to
// the channel count shows only in the written data file, as EarlyEndOfCodedDataShowsTheNotice
// checks.
TEST(OmdaqReader, DecodesOnlyTheChannelsTheCompactCodeFills) {
    OmdaqFields f;
    f.n = 1024;
    f.compression = 1;
    f.calibration[1] = 0; // no gain: no calibration
    const Decoded d =
        decodeOmdaq(Source::memory(omdaqHeader(f) + "\x05\x22\xE7\xA5\xC2", "run1._"));
    // Five bytes give nine channels: five zeros, two ones, a 7, and 69 from the last two bytes,
    // whose low five bits are 5 and 2, so 5 + 2 * 32.
    EXPECT_EQ(d.spectra.at(0).counts, (std::vector<std::int64_t>{0, 0, 0, 0, 0, 1, 1, 7, 69}));
    EXPECT_EQ(d.fileMeta.number("early end"), 1);
    EXPECT_EQ(d.fileMeta.number("channels"), 1024);
    EXPECT_TRUE(d.spectra.at(0).energyCalibration.empty());
}

// Byte 0 holds the version and byte 1 the signature. Each half spoils one of them and keeps the
// other valid, so the reason reported can only come from the spoiled byte.
TEST(OmdaqReader, FilesOfNoOmdaqKindAreRefused) {
    std::string bytes = omdaqHeader(OmdaqFields{}) + test::kTenCounts;
    bytes[1] = 'M';
    try {
        decodeOmdaq(Source::memory(bytes, "x._"));
        // Reached only if the decoder returns normally; without it a file wrongly accepted would
        // pass the test unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const OMDAQrejection& r) {
        EXPECT_EQ(r.why(), OMDAQrejection::Why::Signature);
        EXPECT_EQ(r.number(), err::BadRecord);
        EXPECT_EQ(r.description(), "Unknown signature found: 4D. This is not a valid OMDAQ file!");
    }
    bytes[1] = 'B';
    bytes[0] = 14;
    try {
        decodeOmdaq(Source::memory(bytes, "x._"));
        ADD_FAILURE() << "no failure";
    } catch (const OMDAQrejection& r) {
        EXPECT_EQ(r.why(), OMDAQrejection::Why::Version);
        EXPECT_EQ(r.description(), "OMDAQ header type 14 not recognized");
    }
}

TEST(OmdaqReader, OtherVersionsDifferOnlyWhereTheirLayoutDoes) {
    struct Case {
        int version;
        // Where the data begin in this version. The ten counts take 40 bytes, so the file length
        // is this plus 40, for example 1230 + 40 = 1270.
        int anchor;
        const char* radiation; // code 8
        bool outOfPlaneTilt;
    };
    for (const Case& v : {Case{1, 1230, "PULS", false}, Case{5, 3887, "NRA ", true},
                          Case{13, 4211, "NRA ", true}}) {
        SCOPED_TRACE(v.version);
        Bench b;
        OmdaqFields f;
        f.version = v.version;
        const Converted c = convert(b, omdaqHeader(f) + test::kTenCounts);
        std::vector<std::string> lines = v4Lines();
        lines[0] = "_header version  " + std::to_string(v.version) + " ";
        lines[20] = std::string("_radiation type: ") + v.radiation;
        const std::string length = std::to_string(v.anchor + 40), anchor = std::to_string(v.anchor);
        // The numbers stand in print zones of 14 columns. The label has 43 characters, and 13
        // blanks bring it to 56, the start of a zone. A four-digit number with a blank on either
        // side takes 6 columns, so 14 - 6 = 8 more blanks lead to the next zone.
        std::string l28 = "_file length, spec offset and data bytes = " + std::string(13, ' ');
        l28 += " " + length + " " + std::string(14 - (length.size() + 2) % 14, ' ');
        l28 += " " + anchor + " " + std::string(14 - (anchor.size() + 2) % 14, ' ') + " 40 ";
        lines[27] = l28;
        // The erase has to follow the patches by index, since it moves the length line from 27 to
        // 26.
        if (!v.outOfPlaneTilt) lines.erase(lines.begin() + 26);
        EXPECT_EQ(c.hdr, crlf(lines));
        EXPECT_EQ(c.dat, test::kTenCountsBlock);
    }
}

TEST(OmdaqReader, SpeAndSpoHeadings) {
    {
        Bench b;
        b.s.SPE = true;
        const Converted c = convert(b, omdaqHeader(OmdaqFields{}) + test::kTenCounts);
        EXPECT_EQ(c.specinName, b.file("run1.spe"));
        // The figures are right-aligned in ten columns. The pair under $DATA: is the first and
        // last channel, so ten channels read 0 and 9.
        EXPECT_EQ(c.dat,
                  crlf({"$SPEC_ID:", b.file("run1"), "$DATE_MEA:", "07-03-2011  10:15:00",
                        "$MEAS_TIM:", "         0      3725", "$DATA:", "         0         9"}) +
                      test::kTenCountsBlock);
    }
    {
        Bench b;
        b.s.SPO = true;
        OmdaqFields f;
        f.n = 8;
        f.date = "07-Mar-2011 / xx:15"; // a time that cannot be read
        // Eight counts fill one output line exactly, so the block closes with a line end; a
        // part-filled last line, as with ten counts, has none.
        const Converted c = convert(b, omdaqHeader(f) + test::omdaqLongs({1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_EQ(c.specinName, b.file("run1.spo"));
        EXPECT_EQ(c.dat, " 8            0\r\n       1       2       3       4       5       6      "
                         " 7       8\r\n");
        EXPECT_EQ(c.hdr.substr(c.hdr.find("_date"), 40),
                  "_date of spectra:  07-Mar-2011   xx:15\r\n");
    }
    {
        Bench b;
        b.s.SPE = true;
        OmdaqFields f;
        f.date = "garbage, no date at";
        f.elapsed = 123456789;
        const Converted c = convert(b, omdaqHeader(f) + test::kTenCounts);
        // The date that cannot be read is split by position: the first 11 characters, "garbage,
        // no", then two blanks, then the last five, "te at". The three characters between them, "
        // da", are dropped. The nine-digit time still fits its ten columns.
        EXPECT_EQ(c.dat.substr(0, c.dat.find("$DATA")),
                  crlf({"$SPEC_ID:", b.file("run1"), "$DATE_MEA:", "garbage, no  te at",
                        "$MEAS_TIM:", "         0 123456789"}));
    }
}

// The header's date line is the start the decoder read, or the text as it stands (its
// separators blank) where it reads as no date; the SPE heading reads date and time apart.
TEST(OmdaqReader, DateLineIsTheStartOrTheTextAsItStands) {
    // The heading can differ from the header line because it judges date and time separately. A
    // blank or NUL time counts as midnight in the header, but the heading shows it as blanks or
    // question marks. 29 February 2011 does not exist, so the header keeps the text while the
    // heading still completes the time to 10:15:00. With 24:00 it is the reverse: the heading
    // converts the date and leaves the time as it stands.
    const struct {
        std::string text, line, spe;
    } cases[] = {
        {std::string("07-Mar-2011\0\0 10:15", 19), "07-03-2011 10:15:00", "07-03-2011  10:15:00"},
        {"29-feb-2012 / 23:59", "29-02-2012 23:59:00", "29-02-2012  23:59:00"},
        {std::string("07-Mar-2011 \0\0     ", 19), "07-03-2011 00:00:00", "07-03-2011       "},
        {std::string("07-Mar-2011   \0\0\0\0\0", 19), "07-03-2011 00:00:00", "07-03-2011  ?????"},
        {"29-Feb-2011 / 10:15", "29-Feb-2011   10:15", "29-Feb-2011  10:15:00"},
        {"07-Mar-2011 / 24:00", "07-Mar-2011   24:00", "07-03-2011  24:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Bench b;
        b.s.SPE = true;
        OmdaqFields f;
        f.date = c.text;
        const Converted out = convert(b, omdaqHeader(f) + test::kTenCounts);
        EXPECT_EQ(
            out.hdr.substr(0, out.hdr.find("_target")),
            crlf({"_header version  4 ", "_data size:  10 ", "_date of spectra:  " + c.line}));
        EXPECT_EQ(out.dat.substr(0, out.dat.find("$MEAS_TIM")),
                  crlf({"$SPEC_ID:", b.file("run1"), "$DATE_MEA:", c.spe}));
    }
}

TEST(OmdaqReader, UnknownSignatureHalts) {
    Bench b;
    OmdaqFields f;
    f.signature = 0x4D;
    const Converted c = convert(b, omdaqHeader(f) + test::kTenCounts);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(
        b.host.messages[0].text,
        "Unknown signature found: 4D\rThis is not a valid OMDAQ file!\r!!! PROCESSING HALTED !!!");
    EXPECT_EQ(b.host.messages[0].icon, Icon::Critical);
    EXPECT_EQ(b.host.messages[0].title, "0");
    EXPECT_FALSE(c.hdrWritten || c.datWritten);
    // The name has already changed to the data file's although nothing was written, so a changed
    // name is no sign of success.
    EXPECT_EQ(c.specinName, b.file("run1.dat"));
    EXPECT_EQ(b.s.errFlag, 7);

    // An empty file has no signature byte and is refused as signature 0, not as a header cut
    // short. The compared 27 characters include the \r, which proves that the 0 stands alone.
    Bench empty;
    convert(empty, "");
    ASSERT_EQ(empty.host.messages.size(), 1u);
    EXPECT_EQ(empty.host.messages[0].text.substr(0, 27), "Unknown signature found: 0\r");
    EXPECT_EQ(empty.s.errFlag, 7);
}

TEST(OmdaqReader, UnknownVersionHalts) {
    // 14 lies just above the highest version used here, 13, and 255 shows that the byte is read as
    // unsigned: as a signed char it would be reported as -1.
    for (int version : {14, 0, 255}) {
        Bench b;
        std::string bytes = omdaqHeader(OmdaqFields{}) + test::kTenCounts;
        bytes[0] = static_cast<char>(version);
        const Converted c = convert(b, bytes);
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_EQ(b.host.messages[0].text,
                  "OMDAQ header type " + std::to_string(version) + " not recognized");
        EXPECT_EQ(b.host.messages[0].icon, Icon::Exclamation);
        EXPECT_FALSE(c.hdrWritten || c.datWritten);
        EXPECT_EQ(b.s.errFlag, 7);
    }
}

// Ten plain counts need 40 bytes and only 39 follow, so the data are decoded as compact code in
// spite of the flag. Each \xE1 gives one count of 1, which fills the ten channels before the zero
// bytes matter. The header still shows the stored flag 0 and gains three lines that explain the
// choice.
TEST(OmdaqReader, PlainFlagWithTooFewBytesIsDecoded) {
    Bench b;
    const std::string code = std::string(10, '\xE1') + std::string(29, '\0'); // 4 x 10 - 1 bytes
    const Converted c = convert(b, omdaqHeader(OmdaqFields{}) + code);
    std::vector<std::string> lines = v4Lines();
    lines[27] =
        "_file length, spec offset and data bytes =               3837          3798          39 ";
    lines.push_back("Info retrieved on compression indicates no compression!");
    lines.push_back("10 channels require 40 bytes. Data segment has only 39 bytes.");
    lines.push_back("Compression assumed as used.");
    EXPECT_EQ(c.hdr, crlf(lines));
    EXPECT_EQ(
        c.dat,
        "       1       1       1       1       1       1       1       1\r\n       1       1");
}

// Records each state of the status line.
struct StatusHost : test::RecordingHost {
    // Null until the test sets it, which can happen only after the Session exists, because the
    // Session is built from this host. statusChanged reads through it unchecked.
    Session* s = nullptr;
    std::vector<std::string> seen;
    void statusChanged() override {
        seen.push_back(s->statusText + (s->statusBold ? "|bold|" : "|") +
                       std::to_string(s->statusColour));
    }
};

// Assembles host, clock and session itself instead of taking a Bench, so that each state of the
// status line is recorded and the clock's readings can be counted.
TEST(OmdaqReader, EarlyEndOfCodedDataShowsTheNotice) {
    StatusHost host;
    host.skip = false;
    test::SteppingClock clock;
    test::TempDir dir;
    Session s(host, clock);
    host.s = &s;
    OmdaqFields f;
    f.n = 1024;
    f.compression = 1;
    const std::string path = dir.file("run1._");
    writeBytes(path, omdaqHeader(f) + std::string(100, '\xE7'));
    std::string name = path;
    renderFile(renderOmdaq, decodeOmdaq, name, s);

    // The notice is searched for among all recorded states because it is cleared again: the last
    // state has to be blank and not bold.
    EXPECT_NE(std::find(host.seen.begin(), host.seen.end(), "Null data, extraction end!|bold|255"),
              host.seen.end());
    EXPECT_EQ(host.seen.back(), "|16711680");
    EXPECT_GE(clock.readings, 2); // the notice was held
    std::string expected;
    // The 100 coded bytes fill channels 1 to 100 with 7 and the other 924 are written as 0. As
    // 1024 is a multiple of 8, the last line also gets its line end.
    for (int i = 1; i <= 1024; ++i)
        expected += i <= 100 ? "       7" : "       0", expected += i % 8 ? "" : "\r\n";
    EXPECT_EQ(readBytes(name), expected);
    const std::string hdr = readBytes(dir.file("run1.hdr"));
    // The header ends with its usual target line: an early end is shown on the status line and
    // adds no note here, unlike a wrong compression flag.
    EXPECT_EQ(hdr.substr(hdr.size() - 20), "_target: Sample A\xB0\r\n");
    EXPECT_TRUE(host.messages.empty());
}

// The elapsed time divides the beam current and the average rate, and the square of the distance
// divides the solid angle. With a zero divisor the label is written and its value left blank.
TEST(OmdaqReader, NoDivisionByAZeroTimeOrDistance) {
    Bench b;
    OmdaqFields f;
    f.elapsed = 0;
    f.geometry[1] = 0;
    const Converted c = convert(b, omdaqHeader(f) + test::kTenCounts);
    std::vector<std::string> lines = v4Lines();
    lines[6] = "_elapsed time/s :  0  [00:00:00]";
    lines[13] = "_beam current/pA : ";
    lines[18] = "_Average rate/Hz =  ";
    lines[22] = "_det_tgt dist/mm  = 0 ";
    lines[23] = "_det sol_angl/msr = ";
    EXPECT_EQ(c.hdr, crlf(lines));
    EXPECT_EQ(b.s.RealTime, 0);
}

// 1 mm² at 100 mm gives 1 / 10000 * 1000 = 0.1, written as ".1", whereas the average rate keeps
// its zero, as in 0.33. The second check shows that whole days drop out of the clock: 90061 -
// 86400 = 3661 s is 01:01:01.
TEST(OmdaqReader, SolidAngleBelowOneHasNoLeadingZero) {
    Bench b;
    OmdaqFields f;
    f.geometry[0] = 1.0f;
    f.geometry[1] = 100.0f; // 0.1 msr
    f.elapsed = 90061;      // one day, one hour, one minute, one second
    const Converted c = convert(b, omdaqHeader(f) + test::kTenCounts);
    EXPECT_NE(c.hdr.find("\r\n_det sol_angl/msr = .1\r\n"), std::string::npos);
    EXPECT_NE(c.hdr.find("\r\n_elapsed time/s :  90061  [01:01:01]\r\n"), std::string::npos);
}

TEST(OmdaqReader, HugeBeamChargeIsWrittenInFull) {
    Bench b;
    OmdaqFields f;
    f.factor = 1e30f;
    f.perPulse = 1e30f;
    const Converted c = convert(b, omdaqHeader(f) + test::kTenCounts);
    const std::size_t from = c.hdr.find("_beam charge /nC : ") + 19;
    const std::string charge = c.hdr.substr(from, c.hdr.find('\r', from) - from);
    char expected[128];
    // The product is near 1e72, hence 73 digits plus ".0". The factors are taken as floats,
    // because 1e30f is not exactly 1e30 and the difference shows in the printed digits.
    std::snprintf(expected, sizeof expected, "%.1f",
                  static_cast<double>(1e30f) * 1000 * 1e30f * 1e9);
    EXPECT_EQ(charge.size(), 75u); // 73 digits, more than a short buffer holds
    EXPECT_EQ(charge, expected);
}

// The general failure path: one message, no file, the lists emptied.
void expectGeneralFailure(Bench& b, const Converted& c) {
    // A failed ASSERT_EQ leaves only this helper, not the calling test, and requires a void
    // function. It has to come first, since the next lines index the messages.
    ASSERT_EQ(b.host.messages.size(), 1u);
    // The text names run1._, so callers have to keep convert's default name.
    EXPECT_EQ(b.host.messages[0].text, "! CONTENTS TYPE NOT OMDAQ! !\r\n\r\nError 63 Bad record "
                                       "number: run1._ names a record that it does not hold in "
                                       "\r\n\r\nCHECK CONTENS TYPE !");
    EXPECT_EQ(b.host.messages[0].icon, Icon::Information);
    EXPECT_EQ(b.s.rejections, 1);
    EXPECT_TRUE(b.s.List1.empty());
    EXPECT_TRUE(b.s.List2.empty());
    EXPECT_EQ(b.s.progress, 0);
    EXPECT_EQ(b.s.errFlag, 0);
    EXPECT_FALSE(c.hdrWritten || c.datWritten);
}

TEST(OmdaqReader, FormatErrorsTakeTheGeneralFailurePath) {
    {
        Bench b;
        b.add({b.file("run1._"), b.file("run2._")});
        // Starts from a progress other than 0 and two listed files, so that the reset and the
        // emptied list are real changes.
        b.s.setProgress(50);
        OmdaqFields f;
        f.radiation = 11;
        expectGeneralFailure(b, convert(b, omdaqHeader(f) + test::kTenCounts));
    }
    // The channel count is a signed 16-bit field, so both zero and a negative count have to be
    // refused.
    for (std::int16_t n : {0, -1}) {
        Bench b;
        b.add({b.file("run1._")});
        OmdaqFields f;
        f.n = n;
        expectGeneralFailure(b, convert(b, omdaqHeader(f) + test::kTenCounts));
    }
    {
        Bench b;
        OmdaqFields f;
        f.compression = 1;
        // seven 5-bit groups: the count cannot be completed
        expectGeneralFailure(b, convert(b, omdaqHeader(f) + "\xE1\xBF\xBF\xBF\xBF\xBF\xBF\xE1"));
    }
}

TEST(OmdaqReader, OtherFailuresGetThePlainMessage) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit of a file's size to stand for a full disk";
#endif
    Bench b;
    OmdaqFields f;
    f.n = 2000; // a data file far longer than the header file
    // Written before the limit applies, because the input itself, 3798 + 8000 bytes, exceeds 8192.
    // The header file stays far below the limit, while 2000 channels at 8 characters each need at
    // least 16000 bytes, so only the data file fails.
    writeBytes(b.file("run1._"), omdaqHeader(f) + std::string(4 * 2000, '\1'));
    b.add({b.file("run1._")});
    std::string name = b.file("run1._");
    {
        const test::FileSizeLimit full(8192); // the data cannot be written
        renderFile(renderOmdaq, decodeOmdaq, name, b.s);
    }
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text, "! CHECK FOR ERROR !\r\n\r\nError 57 Device I/O error in ");
    EXPECT_EQ(b.host.messages[0].icon, Icon::Information);
    EXPECT_TRUE(b.s.List1.empty());
    EXPECT_FALSE(std::filesystem::exists(b.file("run1.dat"))); // never a part of it
    // The header is written before the data and remains after the failure. rfind with position 0
    // can match only at the start, so this compares the beginning of the file.
    EXPECT_EQ(
        readBytes(b.file("run1.hdr")).rfind("_header version  4 \r\n_data size:  2000 \r\n", 0),
        0u);
}

TEST(OmdaqReader, TruncatedHeaderIsReported) {
    // the header of its version is not all there: no field of it is made up
    for (const std::string& bytes :
         {std::string("\x04\x42\x00\x00\x0A\x00", 6), omdaqHeader(OmdaqFields{}).substr(0, 3797)}) {
        // Both inputs have a valid version and signature, so they get past the refusals. The first
        // stops after the channel count, the second one byte short of 3798.
        Bench b;
        b.add({b.file("run1._")});
        const Converted c = convert(b, bytes);
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_EQ(b.host.messages[0].text,
                  "! CHECK FOR ERROR !\r\n\r\nError 62 Input past end of file: the file holds "
                  "fewer than the 3798 bytes of its header in ");
        EXPECT_FALSE(c.hdrWritten || c.datWritten);
        EXPECT_TRUE(b.s.List2.empty());
    }
}

TEST(OmdaqReader, InputNamedLikeItsHeaderFileIsNotOverwritten) {
    Bench b;
    const std::string bytes = omdaqHeader(OmdaqFields{}) + test::kTenCounts;
    const std::string path = b.file("run1.hdr");
    writeBytes(path, bytes);
    std::string name = path;
    // The header output would have the input's own path. This failure leaves renderFile as an
    // exception instead of becoming a message, and the input has to keep its bytes.
    EXPECT_THROW(renderFile(renderOmdaq, decodeOmdaq, name, b.s), Failure);
    EXPECT_EQ(readBytes(path), bytes);
}

TEST(OmdaqReader, RandomBytesNeverCrash) {
    // The fixed seed repeats the same files on each run, so a failing round can be reproduced.
    std::mt19937 rng(20261218);
    for (int round = 0; round < 300; ++round) {
        Bench b;
        std::string bytes(rng() % 5000, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        // Purely random bytes would nearly always be refused at the signature. Two rounds in three
        // therefore get a version from 1 to 13 and the valid signature, to reach the length checks
        // and the decoding behind them.
        if (bytes.size() > 1 && round % 3) {
            bytes[0] = static_cast<char>(1 + rng() % 13);
            bytes[1] = 0x42;
            if (bytes.size() > 5 && round % 2) bytes[5] = 0; // a channel count below 256
        }
        const Converted c = convert(b, bytes);
        EXPECT_LE(b.host.messages.size(), 1u);
        // either both files or, with the one message, none
        EXPECT_EQ(c.hdrWritten, b.host.messages.empty());
        EXPECT_EQ(c.datWritten, b.host.messages.empty());
    }
}

} // namespace
} // namespace trelvo

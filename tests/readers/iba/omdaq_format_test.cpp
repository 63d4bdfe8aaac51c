/*
 * Checks the parts from which the reader of OMDAQ files is built: the table of anchors, the names
 * of radiation types, the compact code for counts, the choice between plain and coded data, the
 * header fields and the date texts. Headers come from the fixture, which has its own copy of the
 * anchors, so a wrong offset in the reader's table shows up as a difference. Functions are called
 * directly on bytes in memory, without a session or files on disk.
 */
#include "readers/iba/omdaq_format.h"

#include "omdaq_fixture.h"
#include "runtime/failure.h"

#include <gtest/gtest.h>

#include <vector>

namespace trelvo {
namespace {

using test::kOmdaqAnchors;

TEST(OmdaqFormat, AnchorsOfEveryVersion) {
    // Versions run from 1 to 13 without a gap. The numbers just outside, and 255 as the largest
    // value of a version byte, must give a null layout, which a caller has to test before use.
    for (int v = 1; v <= 13; ++v) {
        SCOPED_TRACE(v);
        const OMDAQlayout* l = omdaqLayout(v);
        ASSERT_NE(l, nullptr);
        const test::OmdaqAnchors& a = kOmdaqAnchors[v - 1];
        EXPECT_EQ(l->date, a.date);
        EXPECT_EQ(l->target, a.target);
        EXPECT_EQ(l->beam, a.beam);
        EXPECT_EQ(l->adc, a.adc);
        EXPECT_EQ(l->calibration, a.calibration);
        EXPECT_EQ(l->radiation, a.radiation);
        EXPECT_EQ(l->geometry, a.geometry);
        EXPECT_EQ(l->data, a.data);
        EXPECT_EQ(l->geometryValues, v <= 3 ? 4 : 5);
    }
    EXPECT_EQ(omdaqLayout(0), nullptr);
    EXPECT_EQ(omdaqLayout(14), nullptr);
    EXPECT_EQ(omdaqLayout(255), nullptr);
}

TEST(OmdaqFormat, RadiationTypesByVersion) {
    struct Case {
        int version, code;
        const char* name;
    };
    // Codes 8 and 9 change places between versions 4 and 5: 8 is PULS in version 4 but NRA in
    // version 5, and 9 the reverse. A code can therefore not be named without its version. Names
    // of three letters are padded to four characters.
    const Case cases[] = {{1, 0, "PIXE"},  {4, 1, "RBS "},   {4, 8, "PULS"},
                          {4, 9, "NRA "},  {5, 8, "NRA "},   {5, 9, "PULS"},
                          {13, 8, "NRA "}, {13, 10, "TOF "}, {1, 7, "IBIL"}};
    for (const Case& c : cases)
        EXPECT_STREQ(radiationName(c.version, c.code), c.name) << c.version << " " << c.code;
    for (int bad : {-1, 11, 32767}) {
        try {
            radiationName(4, bad);
            ADD_FAILURE() << bad;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::BadRecord);
        }
    }
}

// The position after decoding tells how many bytes were used, which the counts alone cannot show.
// It is not set when decoding throws.
OMDAQdata decode(const std::string& bytes, long n, std::int64_t* end = nullptr) {
    ByteFile in = ByteFile::fromBytes(bytes);
    OMDAQdata d = decodeOMDAQdata(in, n);
    if (end) *end = in.position();
    return d;
}

// The upper three bits of a byte are its kind and the lower five a number. Kinds 0 to 4 repeat the
// count 0 to 4 that many times, and kind 7 is one count given directly. Kind 5 opens or continues
// a larger count with five bits, lowest group first, and the next byte of another kind closes it
// with the last five.
TEST(OmdaqFormat, DecodesTheCompactCode) {
    struct Case {
        std::string bytes;
        long n;
        std::vector<std::int32_t> counts;
        bool earlyEnd;
        std::int64_t end; // bytes read
    };
    // Traced: 0x23 is kind 1 with 3, thus three ones. A5 C2 is 5 + 2 x 32 = 69. Five BF and one DF
    // give six groups of ones, 30 bits, or 1073741823. In A1 21 the second byte would alone be a
    // run of ones, but after an open count it adds 1 x 32 to 1. Data that end between counts leave
    // the remaining channels at zero and set earlyEnd.
    const std::vector<Case> cases = {
        {"\x23", 3, {1, 1, 1}, false, 1},
        {"\xA5\xC2", 1, {69}, false, 2},
        {"\xE0\xE1", 2, {0, 1}, false, 2},
        {std::string("\x00\xE4", 2), 1, {4}, false, 2}, // 00 fills nothing
        {"\x05\x22\xE7", 8, {0, 0, 0, 0, 0, 1, 1, 7}, false, 3},
        {"\x1F\xE9", 10, std::vector<std::int32_t>(10, 0), false, 1}, // the run is cut at n
        {"\x84\xE3", 5, {4, 4, 4, 4, 3}, false, 2},
        {"\xBF\xBF\xBF\xBF\xBF\xDF", 1, {1073741823}, false, 6},
        {"\xE2\xC7\xDF\xE3", 2, {2, 3}, false, 4}, // kind 6 changes nothing
        {"\xA1\x21", 1, {33}, false, 2},           // the last group may be of any kind
        {"\xE5\x21", 4, {5, 1, 0, 0}, true, 2},
        {"", 3, {0, 0, 0}, true, 0},
        {"\xC1\xC2", 1, {0}, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        std::int64_t end = -1;
        const OMDAQdata d = decode(c.bytes, c.n, &end);
        EXPECT_EQ(d.counts, c.counts);
        EXPECT_EQ(d.earlyEnd, c.earlyEnd);
        EXPECT_EQ(end, c.end);
    }
}

TEST(OmdaqFormat, CountsThatCannotBeCompletedAreFormatErrors) {
    // Seven groups would need 35 bits, more than a 32-bit count holds. The other two end while a
    // count is still open, which is an error and not an early end, because its value is unknown.
    for (const std::string bytes : {"\xBF\xBF\xBF\xBF\xBF\xBF\xDF", "\xA5", "\xE1\xBF\xBF"}) {
        try {
            decode(bytes, 4);
            ADD_FAILURE() << testing::PrintToString(bytes);
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::BadRecord);
        }
    }
}

// Ten plain counts need 4 x 10 = 40 bytes. With compression 0, one byte less already means coded
// data, a negative size as well, while surplus bytes do not matter. Any compression other than 0
// tested here means coded, however many bytes there are.
TEST(OmdaqFormat, PlainOrCoded) {
    EXPECT_FALSE(omdaqCoded(0, 40, 10));
    EXPECT_FALSE(omdaqCoded(0, 41, 10));
    EXPECT_TRUE(omdaqCoded(0, 39, 10));
    EXPECT_TRUE(omdaqCoded(0, -3000, 10));
    EXPECT_TRUE(omdaqCoded(1, 40, 10));
    EXPECT_TRUE(omdaqCoded(-1, 4000, 10));
}

// Floats are compared exactly, which holds because the same stored bytes are read at different
// anchors. A field added to the header must be added here too, or a wrong anchor for it goes
// unnoticed.
bool sameHeader(const OMDAQheader& x, const OMDAQheader& y) {
    bool same = x.nChannels == y.nChannels && x.date == y.date && x.target == y.target &&
                x.beamEnergy == y.beamEnergy && x.z == y.z && x.a == y.a && x.q == y.q &&
                x.elapsed == y.elapsed && x.chargePulses == y.chargePulses &&
                x.runTime == y.runTime && x.liveTime == y.liveTime &&
                x.ch0LiveTime == y.ch0LiveTime && x.chargeFactor == y.chargeFactor &&
                x.chargePerPulse == y.chargePerPulse && x.adc == y.adc &&
                x.compression == y.compression && x.maxCounts == y.maxCounts &&
                x.totalCounts == y.totalCounts && x.radiationType == y.radiationType;
    for (int i = 0; i < 3; ++i) same = same && x.calibration[i] == y.calibration[i];
    for (int i = 0; i < 5; ++i) same = same && x.geometry[i] == y.geometry[i];
    return same;
}

OMDAQheader headerOf(const test::OmdaqFields& f) {
    const ByteFile in = ByteFile::fromBytes(test::omdaqHeader(f));
    // The layout is dereferenced without a test, so the version must be one from 1 to 13.
    return readOMDAQheader(in, f.version, *omdaqLayout(f.version));
}

TEST(OmdaqFormat, EveryVersionReadsTheSameFieldsAtItsOwnAnchors) {
    test::OmdaqFields f;
    // Version 4 is checked against the fields themselves and then serves as the reference for the
    // later ones. Versions 1 to 3 cannot be compared with it, since they lack the fifth geometry
    // value of -5.
    const OMDAQheader v4 = headerOf(f);
    EXPECT_EQ(v4.nChannels, 10);
    EXPECT_EQ(v4.date, f.date);
    // The target read is compared only over the length of the fixture's text, as the field may be
    // longer.
    EXPECT_EQ(v4.target.substr(0, f.target.size()), f.target);
    EXPECT_EQ(v4.elapsed, 3725);
    EXPECT_EQ(v4.chargePerPulse, 1e-12f);
    EXPECT_EQ(v4.totalCounts, 1234);
    EXPECT_EQ(v4.calibration[1], 2.25f);
    EXPECT_EQ(v4.radiationType, 8);
    EXPECT_EQ(v4.geometry[4], -5.0f);
    for (int v = 4; v <= 13; ++v) {
        f.version = v;
        EXPECT_TRUE(sameHeader(headerOf(f), v4)) << v;
    }
    // versions 1 to 3 have no out-of-plane tilt: the bytes after the fourth value are not read
    for (int v = 1; v <= 3; ++v) {
        f.version = v;
        std::string b = test::omdaqHeader(f);
        // Sixteen bytes past the geometry anchor is where a fifth float would stand. The 9 placed
        // there must not reach the header, whose fifth value stays 0.
        test::putAt(b, static_cast<std::size_t>(kOmdaqAnchors[v - 1].geometry) + 16, 9.0f);
        const OMDAQheader h = readOMDAQheader(ByteFile::fromBytes(b), v, *omdaqLayout(v));
        EXPECT_EQ(h.geometry[3], 0.0f) << v;
        EXPECT_EQ(h.geometry[4], 0.0f) << v;
        EXPECT_EQ(h.geometry[2], 135.0f) << v;
    }
}

TEST(OmdaqFormat, TruncatedHeaderReadsZerosAndBlanks) {
    // The six bytes reach just far enough for the channel number at offset 4, 0A 00 = 10. The
    // other anchors lie past the end, where texts read as blanks of full length and numbers as 0.
    const std::string b("\x04\x42\x00\x00\x0A\x00", 6);
    const OMDAQheader h = readOMDAQheader(ByteFile::fromBytes(b), 4, *omdaqLayout(4));
    EXPECT_EQ(h.nChannels, 10);
    EXPECT_EQ(h.date, std::string(19, ' '));
    EXPECT_EQ(h.elapsed, 0);
    EXPECT_EQ(h.radiationType, 0);
}

TEST(OmdaqFormat, DateTexts) {
    // The seconds have no place in the time text and are dropped, not rounded: 09:05:59 gives
    // 09:05.
    const DateTime t = fromCalendar(2011, 3, 7, 9, 5, 59);
    EXPECT_EQ(omdaqDateText(t), "07-Mar-2011");
    EXPECT_EQ(omdaqTimeText(t), "09:05");
    EXPECT_EQ(omdaqDateText(fromCalendar(1999, 12, 31)), "31-Dec-1999");

    DateTime r;
    // The month is read without regard to case, and the day is checked against the calendar: 29
    // February passes in 2012 but not in 2011.
    ASSERT_TRUE(readOMDAQdate("29-feb-2012", r));
    EXPECT_EQ(r.day, 29);
    EXPECT_EQ(r.month, 2);
    EXPECT_EQ(r.year, 2012);
    ASSERT_TRUE(readOMDAQtime("23:59", r));
    EXPECT_EQ(r.hour, 23);
    EXPECT_EQ(r.minute, 59);
    for (const char* bad :
         {"29-Feb-2011", "07-Xyz-2011", "7-Mar-2011 ", "07/Mar/2011", "00-Mar-2011", "           "})
        EXPECT_FALSE(readOMDAQdate(bad, r)) << bad;
    // Hour 24 and minute 60 are just past their ranges. The other two have the right length of
    // five but no colon in the middle.
    for (const char* bad : {"24:00", "10:60", "1015 ", "     "})
        EXPECT_FALSE(readOMDAQtime(bad, r)) << bad;
}

} // namespace
} // namespace trelvo

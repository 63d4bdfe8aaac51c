/*
 * Checks how N42 radiation measurement files are recognised, decoded and converted, using
 * documents built as strings. The decoding tests pass bytes through an in-memory source to
 * decodeN42 and compare the spectra, metadata and notices that come back. The conversion tests
 * write a document into a Bench folder, call renderFile with the N42 decoder and renderer, and
 * compare the files it leaves there. A damaged document has to raise a Failure, whereas an
 * unreadable start or duration only leaves its field unset and adds a notice. Spacing and line
 * ends of the output are part of what is compared.
 */
#include "app/dispatch.h"
#include "model/source.h"
#include "outputs/mca/n42.h"
#include "readers/mca/mca.h"
#include "readers/mca/n42.h"
#include "runtime/failure.h"
#include "runtime/platform.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>

#include <string>
#include <vector>

namespace trelvo::test {
namespace {

// An N42-2011 file of one measurement: a gamma detector, a calibration of three terms, and a
// spectrum of 12 channels stored with CountedZeroes (a 0 and the number of zero channels).
const std::string kFile2011 = R"(<?xml version="1.0" encoding="UTF-8"?>
<?xml-model href="n42.sch" type="application/xml"?>
<!-- written by a test -->
<RadInstrumentData xmlns="http://physics.nist.gov/N42/2011/N42" n42DocUUID="x">
  <Remark>Lab &amp; field</Remark>
  <RadInstrumentInformation id="I1">
    <RadInstrumentManufacturerName>Acme</RadInstrumentManufacturerName>
    <RadInstrumentModelName>G-1</RadInstrumentModelName>
  </RadInstrumentInformation>
  <RadDetectorInformation id="D1">
    <RadDetectorName>HPGe</RadDetectorName>
    <RadDetectorCategoryCode>Gamma</RadDetectorCategoryCode>
  </RadDetectorInformation>
  <EnergyCalibration id="E1">
    <CoefficientValues>-1.5 0.25 1e-7 0</CoefficientValues>
  </EnergyCalibration>
  <RadMeasurement id="M1">
    <Remark>sample 7</Remark>
    <MeasurementClassCode>Foreground</MeasurementClassCode>
    <StartDateTime>2013-10-11T10:30:10.5-05:00</StartDateTime>
    <RealTimeDuration>PT101.6S</RealTimeDuration>
    <Spectrum id="S1" radDetectorInformationReference="D1" energyCalibrationReference="E1">
      <LiveTimeDuration>PT100.4S</LiveTimeDuration>
      <ChannelData compressionCode="CountedZeroes">
        5 6 0 3 12345678901 8
        9 0 2 10 11
      </ChannelData>
    </Spectrum>
  </RadMeasurement>
</RadInstrumentData>
)";

// An N42-2006 file of two measurements whose spectra name their calibration by ID and use a
// prefix that the file never declares; the durations leave out the unit of the seconds.
std::string file2006(const std::string& firstStart = "2010-04-17T17:33:19.409Z") {
    // The calibrations stand after both measurements, so a reader can resolve CalibrationIDs only
    // once it has seen the whole document. The second spectrum also carries an FWHM calibration of
    // its own, "9 9", which must not win over the energy calibration it names as Lin.
    return "<N42InstrumentData xmlns=\"http://physics.nist.gov/Divisions/Div846/Gp4/ANSIN4242/"
           "2005/ANSIN4242\">\n"
           "<Measurement><InstrumentInformation><Manufacturer>RSI</Manufacturer>"
           "</InstrumentInformation>\n"
           " <DetectorData><StartTime>" +
           firstStart +
           "</StartTime><SampleRealTime>PT1200.0</SampleRealTime>\n"
           "  <DetectorMeasurement Detector=\"VD1\" DetectorType=\"Gamma\"><SpectrumMeasurement>\n"
           "   <DHS:Spectrum CalibrationIDs=\"FWHM1 Lin\"><DHS:LiveTime>PT1199.6</DHS:LiveTime>\n"
           "    <ChannelData Compression=\"CountedZeroes\">0 2 4 0 1 7</ChannelData>"
           "</DHS:Spectrum>\n"
           "  </SpectrumMeasurement></DetectorMeasurement>\n"
           "  <DetectorMeasurement Detector=\"VD1\" "
           "DetectorType=\"Neutron\"><GrossCountMeasurement>"
           "<GrossCounts>1</GrossCounts></GrossCountMeasurement></DetectorMeasurement>\n"
           " </DetectorData></Measurement>\n"
           "<Measurement><DetectorData><StartTime>2010-04-17T17:53:19Z</StartTime>\n"
           "  <DetectorMeasurement Detector=\"VD2\"><SpectrumMeasurement>\n"
           "   <Spectrum CalibrationIDs=\"Lin\"><RealTime>PT2M0.5S</RealTime>"
           "<LiveTime>P0DT0H1M59.5S</LiveTime>\n"
           "    <Calibration Type=\"FWHM\"><Equation><Coefficients>9 9</Coefficients></Equation>"
           "</Calibration>\n"
           "    <ChannelData>  1 2 3  </ChannelData></Spectrum>\n"
           "  </SpectrumMeasurement></DetectorMeasurement></DetectorData></Measurement>\n"
           "<Calibration Type=\"FWHM\" ID=\"FWHM1\"><Equation Model=\"Polynomial\">"
           "<Coefficients>5 6</Coefficients></Equation></Calibration>\n"
           "<Calibration Type=\"Energy\" EnergyUnits=\"keV\" ID=\"Lin\"><Equation "
           "Model=\"Polynomial\"><Coefficients>0 3</Coefficients></Equation></Calibration>\n"
           "</N42InstrumentData>\n";
}

Decoded decode(const std::string& bytes, const std::string& name = "x.n42") {
    return decodeN42(Source::memory(bytes, name));
}

// The description of the failure that decoding `bytes` raises; empty when it raises none.
std::string failureText(const std::string& bytes) {
    // Only a Failure is turned into text; another exception passes through and fails the test.
    // Input that decodes gives an empty string, which cannot contain the words a case looks for,
    // so a failure that does not happen is noticed too.
    try {
        decode(bytes);
    } catch (const Failure& f) {
        return f.description();
    }
    return "";
}

// An N42-2011 file of one spectrum with these start, times and channel data.
std::string file2011(const std::string& start, const std::string& live, const std::string& data,
                     const std::string& compression = "") {
    // The live time sits in the spectrum and the real time, fixed at 10 s, in the measurement
    // around it. An empty compression leaves the attribute out altogether instead of writing it
    // empty. The start and the data are inserted as given, so callers can pass text that is no
    // date or no number. The root has no namespace, which the reader has to accept.
    return "<RadInstrumentData><RadMeasurement id=\"M\"><StartDateTime>" + start +
           "</StartDateTime><RealTimeDuration>PT10S</RealTimeDuration><Spectrum id=\"S\">"
           "<LiveTimeDuration>" +
           live + "</LiveTimeDuration><ChannelData" +
           (compression.empty() ? "" : " compressionCode=\"" + compression + "\"") + ">" + data +
           "</ChannelData></Spectrum></RadMeasurement></RadInstrumentData>";
}

TEST(N42Reader, Edition2011GivesCountsTimesStartCalibrationAndFields) {
    const Decoded d = decode(kFile2011);
    EXPECT_EQ(d.format, "n42");
    EXPECT_EQ(d.fileMeta.text("edition"), "N42-2011");
    EXPECT_EQ(d.fileMeta.text("remark"), "Lab & field");
    EXPECT_EQ(d.fileMeta.text("RadInstrumentManufacturerName"), "Acme");
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(sp.name, "S1");
    // The pair "0 3" opens into three zero channels and "0 2" into two, so the 11 numbers in the
    // file become 12 channels. The count 12345678901 does not fit in 32 bits and shows that counts
    // are held wider than that.
    EXPECT_EQ(sp.counts,
              (std::vector<std::int64_t>{5, 6, 0, 0, 0, 12345678901, 8, 9, 0, 0, 10, 11}));
    EXPECT_EQ(sp.liveTime, 100.4);
    EXPECT_EQ(sp.realTime, 101.6);
    ASSERT_TRUE(sp.start);
    EXPECT_TRUE(sp.start->fromFile);
    // The parsed start is the clock reading as written: hour 10 stays 10 although the text has the
    // offset -05:00, and 10.5 seconds gives second 10. The full text, with fraction and offset,
    // survives in the metadata.
    EXPECT_EQ(sp.start->when.year, 2013);
    EXPECT_EQ(sp.start->when.hour, 10);
    EXPECT_EQ(sp.start->when.second, 10);
    EXPECT_EQ(sp.meta.text("start"), "2013-10-11T10:30:10.5-05:00");
    // The file gives four coefficients, but the last is 0 and adds nothing to the polynomial, so
    // three are expected.
    EXPECT_EQ(sp.energyCalibration, (std::vector<double>{-1.5, 0.25, 1e-7}));
    EXPECT_EQ(sp.meta.text("detector"), "HPGe");
    EXPECT_EQ(sp.meta.text("detector category"), "Gamma");
    EXPECT_EQ(sp.meta.text("class"), "Foreground");
    EXPECT_EQ(sp.meta.text("remark"), "sample 7");
    EXPECT_FALSE(sp.meta.has("notice"));
}

TEST(N42Reader, Edition2006WithCalibrationIdsAndAnUndeclaredPrefix) {
    const Decoded d = decode(file2006());
    EXPECT_EQ(d.fileMeta.text("edition"), "N42-2006");
    EXPECT_EQ(d.fileMeta.text("Manufacturer"), "RSI");
    ASSERT_EQ(d.spectra.size(), 2u); // the gross count of the neutron detector is no spectrum
    const Spectrum& a = d.spectra[0];
    EXPECT_EQ(a.name, "VD1");
    // The data "0 2 4 0 1 7" is two zeros, a 4, one zero and a 7. A run of length 1 is still
    // written as a pair, so the 1 must not appear as a count.
    EXPECT_EQ(a.counts, (std::vector<std::int64_t>{0, 0, 4, 0, 7}));
    EXPECT_EQ(a.liveTime, 1199.6);
    EXPECT_EQ(a.realTime, 1200.0); // from the detector data above the spectrum
    EXPECT_EQ(a.meta.text("start"), "2010-04-17T17:33:19.409Z");
    // The start also comes from the detector data above the spectrum, since the spectrum element
    // has none of its own.
    ASSERT_TRUE(a.start);
    EXPECT_EQ(a.start->when.minute, 33);
    EXPECT_EQ(a.energyCalibration, (std::vector<double>{0, 3})); // not the FWHM one
    const Spectrum& b = d.spectra[1];
    EXPECT_EQ(b.name, "VD2");
    EXPECT_EQ(b.counts, (std::vector<std::int64_t>{1, 2, 3}));
    // P0DT0H1M59.5S is 60 + 59.5 = 119.5 s, and PT2M0.5S below is 120 + 0.5 = 120.5 s. Parts that
    // are zero are allowed in a duration.
    EXPECT_EQ(b.liveTime, 119.5);
    EXPECT_EQ(b.realTime, 120.5);
    EXPECT_EQ(b.energyCalibration, (std::vector<double>{0, 3}));
}

TEST(N42Reader, Edition2006CalibrationsOfTheMeasurementAndFullRangeFractions) {
    // a calibration of the measurement serves its spectra; a full-range fraction without its
    // last term is a polynomial in the channel over the number of channels
    auto file = [](const std::string& calibrations) {
        return "<N42InstrumentData><Measurement>" + calibrations +
               "<Spectrum><ChannelData>1 2 3 4</ChannelData></Spectrum></Measurement>"
               "</N42InstrumentData>";
    };
    // Builds an energy calibration without an ID, so it can reach the spectrum only by standing in
    // the same measurement.
    auto cal = [](const std::string& model, const std::string& terms) {
        return "<Calibration Type=\"Energy\"><Equation Model=\"" + model + "\"><Coefficients>" +
               terms + "</Coefficients></Equation></Calibration>";
    };
    // An empty expected list means that no calibration is taken. With 4 channels, the fractions "8
    // 4 32 0 0" become 8, 4/4 = 1 and 32/16 = 2, the zero terms dropping out. The same model with
    // a last term of 1 has no such polynomial, and neither a list of channel edges nor a peak
    // width calibration is accepted as one.
    struct Case {
        std::string calibrations;
        std::vector<double> expected;
    } cases[] = {
        {cal("Polynomial", "1 2 3"), {1, 2, 3}},
        {cal("FullRangeFraction", "8 4 32 0 0"), {8, 1, 2}},
        {cal("FullRangeFraction", "8 4 32 64 1"), {}},
        {cal("LowerChannelEdge", "0 1 2 3"), {}},
        {"<Calibration Type=\"FWHM\"><Equation><Coefficients>1 2</Coefficients></Equation>"
         "</Calibration>",
         {}},
        {cal("Polynomial", "1 2") + cal("Polynomial", "3 4"), {}}, // which one is not said
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calibrations);
        // The spectrum is copied because the Decoded returned by decode is a temporary that ends
        // with this statement; a reference into it would dangle.
        const Spectrum sp = decode(file(c.calibrations)).spectra[0];
        EXPECT_EQ(sp.energyCalibration, c.expected);
    }
    // The model and its terms are also kept as the file wrote them, so the metadata shows 8 4 32
    // while the calibration holds the converted 8, 1, 2.
    const Spectrum frf = decode(file(cal("FullRangeFraction", "8 4 32"))).spectra[0];
    EXPECT_EQ(frf.meta.text("energy model"), "FullRangeFraction");
    EXPECT_EQ(frf.meta.text("energy coefficients"), "8 4 32");
}

TEST(N42Reader, ValuesThatAreNotWholeGiveNoCounts) {
    const Decoded d = decode(file2011("2020-01-01T00:00:00", "PT1S", "1.5 2 -0.25 3E2"));
    const Spectrum& sp = d.spectra[0];
    // One value with a fraction is enough to keep the whole spectrum out of the integer counts; 2
    // and 3E2 are whole but stay with the others as doubles.
    EXPECT_TRUE(sp.counts.empty());
    EXPECT_EQ(sp.y, (std::vector<double>{1.5, 2, -0.25, 300}));
    // whole values in any notation are counts; counts beyond 2^53 stay exact
    const Decoded whole =
        decode(file2011("x", "PT1S", "1.0 2E1 0 2 1152921504606846977 +4", "CountedZeroes"));
    // 1.0 and 2E1 are whole, and "0 2" is still opened as a zero run. The long value is 2^60 + 1,
    // which a double would round to 2^60, so it has to be parsed as an integer. A leading plus
    // sign is accepted.
    EXPECT_EQ(whole.spectra[0].counts,
              (std::vector<std::int64_t>{1, 20, 0, 0, 1152921504606846977, 4}));
}

TEST(N42Reader, DurationsAndDates) {
    // The start and the live time vary independently, so each case states what is expected of
    // both. P1DT1H is 86400 + 3600 = 90000 s. A year has no fixed number of seconds, so P1Y gives
    // no live time, and a signed duration gives none either. 29 February counts as a date in 2020
    // but not in 2019.
    struct Case {
        const char* start;
        const char* live;
        bool hasStart;
        std::optional<double> liveTime;
    } cases[] = {
        {"2020-02-29T23:59:59Z", "PT1200.0", true, 1200.0},
        {"2020-01-00T10:00:00", "P1DT1H", false, 90000.0},
        {"2019-02-29T10:00:00", "PT1M30S", false, 90.0},
        {"2020-13-01T10:00:00", "+PT1S", false, std::nullopt},
        {"2020-01-01T24:00:00", "P1Y", true, std::nullopt},
        {"yesterday", "PT-1S", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.live);
        const Spectrum sp = decode(file2011(c.start, c.live, "1 2 3")).spectra[0];
        EXPECT_EQ(sp.start.has_value(), c.hasStart);
        EXPECT_EQ(sp.liveTime, c.liveTime);
        // A notice is expected exactly when at least one of the two could not be read. The text of
        // the start stays in the metadata in either case, so nothing the file said is lost.
        EXPECT_EQ(sp.meta.has("notice"), !c.hasStart || !c.liveTime);
        EXPECT_EQ(sp.meta.text("start"), c.start);
    }
    // 24:00:00 is the end of the day and is carried over to 00:00 of the next one, here across the
    // month and the year to 1 January 2021.
    const Spectrum midnight = decode(file2011("2020-12-31T24:00:00", "PT1S", "1")).spectra[0];
    EXPECT_EQ(midnight.start->when.year, 2021);
    EXPECT_EQ(midnight.start->when.day, 1);
    const Spectrum impossible = decode(file2011("2020-01-00T10:00:00", "PT1S", "1")).spectra[0];
    EXPECT_EQ(impossible.meta.text("notice"),
              "the start \"2020-01-00T10:00:00\" is no date and time: it is left unset");
}

TEST(N42Reader, FilesThatAreNotReadFailInWords) {
    // A complete document that decodes by itself; several cases add to it or cut it, so the damage
    // is the only reason to fail.
    const std::string ok = file2011("2020-01-01T00:00:00", "PT1S", "1 2");
    // Each case pairs a document with a part of the description it must raise. The one with a zero
    // byte passes its length, 19 + 1 + 20 = 40, because a string built from the literal alone
    // would end at that byte. The start "x" used in several cases is not the cause of their
    // failure, as a bad start gives only a notice. A zero run of 1e12 has to be refused instead of
    // being expanded.
    struct Case {
        std::string bytes, words;
    } cases[] = {
        {"<RadInstrumentData><Remark>a</Remark></Remarks></RadInstrumentData>",
         "not well-formed XML: invalid closing tag name on line 1"},
        {ok + "\n</RadInstrumentData>", "not well-formed XML: expected element name on line 2"},
        {ok.substr(0, ok.size() - 5), "not well-formed XML"},
        {ok + "<RadInstrumentData/>", "2 root elements"},
        {std::string("<RadInstrumentData>\0</RadInstrumentData>", 40), "zero byte"},
        {"<Other/>", "its root element is Other"},
        {"", "holds no element"},
        {file2011("x", "PT1S", "1 0", "CountedZeroes"),
         "ends in a 0 without the number of zero channels"},
        {file2011("x", "PT1S", "1 0 1e12", "CountedZeroes"), "zero channels"},
        {file2011("x", "PT1S", "1 0 -1", "CountedZeroes"), "zero channels"},
        {file2011("x", "PT1S", "1 2", "Huffman"), "compressed as \"Huffman\""},
        {file2011("x", "PT1S", "1 two 3"), "\"two\", no number"},
        {file2011("x", "PT1S", ""), "the file holds no spectrum, gross counts or dose rate"},
        {"<N42InstrumentData><Measurement/></N42InstrumentData>", "holds no spectrum"},
        {std::string(2000, '<') + "a>", "not well-formed XML"},
        {[] {
             // The 5000 elements are never closed, yet the failure expected is the nesting, not
             // the missing end tags. The depth therefore has to be checked while descending,
             // before the end of the input is reached.
             std::string deep = "<RadInstrumentData>";
             for (int i = 0; i < 5000; ++i) deep += "<a>";
             return deep;
         }(),
         "nests its elements more than 1000 deep"},
    };
    for (const Case& c : cases) {
        // The trace is cut to 80 characters because some of the inputs run to thousands.
        SCOPED_TRACE(c.bytes.substr(0, 80));
        const std::string text = failureText(c.bytes);
        EXPECT_NE(text.find(c.words), std::string::npos) << text;
    }
}

TEST(N42Reader, EntitiesOfADocumentTypeAreNeverExpanded) {
    // The remark is inserted at offset 19, the length of "<RadInstrumentData>", which makes it the
    // first child of the root and so a remark of the file. Entity b would expand to eight copies
    // of a, and c names a file on the disk.
    const std::string bytes =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c SYSTEM "
        "\"file:///etc/passwd\">]>\n" +
        file2011("2020-01-01T00:00:00", "PT1S", "1 2").insert(19, "<Remark>&b;&c;&#65;</Remark>");
    const Decoded d = decode(bytes);
    // The references to declared entities stay as plain text, so nothing is multiplied and no file
    // is opened. The numeric reference &#65; needs no declaration and does become A.
    EXPECT_EQ(d.fileMeta.text("remark"), "&b;&c;A");
}

TEST(N42Reader, Utf16WithItsByteOrderMark) {
    const std::string utf8 = file2011("2020-01-01T00:00:00", "PT1S", "4 5");
    std::string le = "\xFF\xFE", be = "\xFE\xFF";
    // The document is pure ASCII, so a zero byte beside each character gives valid UTF-16: after
    // it for little endian, before it for big endian. These zeros must not trigger the failure
    // that a zero byte in an 8-bit document raises.
    for (const char c : utf8) {
        le += c;
        le += '\0';
        be += '\0';
        be += c;
    }
    // Recognition gets just the first kN42HeadBytes bytes, so it has to find the root name in a
    // head where each character takes two bytes.
    EXPECT_TRUE(isN42(le.substr(0, kN42HeadBytes)));
    EXPECT_TRUE(isN42(be.substr(0, kN42HeadBytes)));
    EXPECT_EQ(decode(le).spectra[0].counts, (std::vector<std::int64_t>{4, 5}));
    EXPECT_EQ(decode(be).spectra[0].counts, (std::vector<std::int64_t>{4, 5}));
}

TEST(N42Reader, FilesWithoutSpectraGiveTheirGrossCountsOrDoseRates) {
    const Decoded counts =
        decode("<RadInstrumentData><RadMeasurement><RealTimeDuration>PT2S</RealTimeDuration>"
               "<GrossCounts id=\"G\"><LiveTimeDuration>PT1.5S</LiveTimeDuration><CountData>3 4"
               "</CountData></GrossCounts><DoseRate><DoseRateValue>0.5</DoseRateValue></DoseRate>"
               "</RadMeasurement></RadInstrumentData>");
    // The measurement also has a dose rate, but it is not added once gross counts are found; one
    // spectrum is expected. Its live time is its own and the real time that of the measurement.
    ASSERT_EQ(counts.spectra.size(), 1u);
    EXPECT_EQ(counts.spectra[0].meta.text("kind"), "GrossCounts");
    EXPECT_EQ(counts.spectra[0].counts, (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(counts.spectra[0].liveTime, 1.5);
    EXPECT_EQ(counts.spectra[0].realTime, 2.0);
    const Decoded dose = decode("<RadInstrumentData><RadMeasurement><DoseRate><DoseRateValue>0.5"
                                "</DoseRateValue></DoseRate></RadMeasurement></RadInstrumentData>");
    ASSERT_EQ(dose.spectra.size(), 1u);
    EXPECT_EQ(dose.spectra[0].y, (std::vector<double>{0.5}));
    EXPECT_TRUE(dose.spectra[0].counts.empty());
    // The two escaped bytes are the micro sign in UTF-8. The S after them is no hexadecimal digit,
    // so it ends the escape and belongs to the unit.
    EXPECT_EQ(dose.spectra[0].yUnit, "\xC2\xB5Sv/h");
}

TEST(N42Reader, ASpectrumWithoutValuesIsLeftOutWithANotice) {
    // Channel data of a single blank holds no value. Two more spectra go into the same
    // measurement: T with counts, and U without any channel data.
    std::string doc = file2011("2020-01-01T00:00:00", "PT1S", " ");
    doc.insert(doc.find("</RadMeasurement>"),
               "<Spectrum id=\"T\"><ChannelData>1 2</ChannelData></Spectrum><Spectrum id=\"U\"/>");
    const Decoded d = decode(doc);
    ASSERT_EQ(d.spectra.size(), 1u);
    EXPECT_EQ(d.spectra[0].name, "T");
    // Spectra are numbered by their place in the file, with those left out counted, so U is number
    // 3 although only T was kept. Each one left out adds its own notice field: text gives the
    // first and back the last.
    EXPECT_EQ(d.fileMeta.text("notice"), "Spectrum 1 holds no values: it is left out");
    EXPECT_EQ(d.fileMeta.back().text, "Spectrum 3 holds no values: it is left out");
}

TEST(N42Reader, XmlFilesGoToN42OnlyWhenTheirRootIsN42s) {
    Bench b;
    // The root name decides, after a byte order mark, an XML declaration or a comment has been
    // skipped and a prefix such as DHS: taken off. It must match as a whole: RadInstrumentDataX is
    // not accepted. An empty file falls to the generic XML reader.
    struct Case {
        std::string bytes;
        bool n42;
    } cases[] = {
        {kFile2011, true},
        {file2006(), true},
        {"\xEF\xBB\xBF<!-- c --><DHS:RadInstrumentData>", true},
        {"<?xml version=\"1.0\"?>\r\n<DataBlock><Data>", false},
        {"<RadInstrumentDataX>", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 60));
        // The name and extension are the same in each case, so only the content can change the
        // choice.
        const std::string path = b.file("f.xml");
        writeBytes(path, c.bytes);
        const DispatchRow* row = rowFor(path, "");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->reader.decode == decodeN42, c.n42);
        EXPECT_EQ(row->reader.decode == decodeGenericXml, !c.n42);
    }
    // The test writes nothing to this path: the extension alone selects the reader, in capitals
    // too.
    const DispatchRow* n42 = rowFor(b.file("F.N42"), "");
    ASSERT_NE(n42, nullptr);
    EXPECT_EQ(n42->reader.decode, decodeN42);
}

// The outputs of a conversion: the channel file and the two-column file made from it.
TEST(N42Conversion, OneSpectrumGivesTheChannelFileWithItsTimesAndTheTwoColumnFile) {
    Bench b;
    std::string path = b.file("spec.n42");
    writeBytes(path, kFile2011);
    renderFile(renderN42, decodeN42, path, b.s);
    // The first two channels give way to the rounded live and real times: 100.4 becomes 100, 101.6
    // becomes 102, and the counts 5 and 6 are not written. Values are set eight to a line and
    // eight characters wide; the longer 12345678901 keeps all its digits behind a space. No line
    // end follows the last value.
    EXPECT_EQ(readBytes(b.file("spec.dat")),
              "     100     102       0       0       0 12345678901       8       9\r\n"
              "       0       0      10      11");
    EXPECT_EQ(readBytes(b.file("spec.odf")),
              " 0  100\r\n 1  102\r\n 2  0\r\n 3  0\r\n 4  0\r\n 5  12345678901\r\n 6  8\r\n"
              " 7  9\r\n 8  0\r\n 9  0\r\n 10  10\r\n 11  11\r\n");
    // The settings receive the real time as read, 101.6, not the rounded 102 of the file.
    EXPECT_EQ(b.s.nCanais, 12);
    EXPECT_EQ(b.s.RealTime, 101.6);
}

TEST(N42Conversion, SpeHeadingHoldsTheStartAndEveryChannel) {
    Bench b;
    b.s.SPE = true;
    std::string path = b.file("spec.n42");
    writeBytes(path, kFile2011);
    renderFile(renderN42, decodeN42, path, b.s);
    // This heading has room for the times, so channels 0 and 1 keep their counts 5 and 6. The date
    // is written day first without the fraction or the offset, and the line under $DATA: gives the
    // first and last channel, 0 and 11 for 12 channels.
    EXPECT_EQ(readBytes(b.file("spec.spe")),
              crlf({"$SPEC_ID:", path, "$DATE_MEA:", "11-10-2013  10:30:10",
                    "$MEAS_TIM:", "       100       102", "$DATA:", "         0        11"}) +
                  "       5       6       0       0       0 12345678901       8       9\r\n"
                  "       0       0      10      11");
    // The two-column file follows the channel file, so it starts with 5 and 6 as well. Its first
    // two lines are 7 bytes each, hence 14.
    EXPECT_EQ(readBytes(b.file("spec.odf")).substr(0, 14), " 0  5\r\n 1  6\r\n");
}

TEST(N42Conversion, SeveralSpectraAreNumberedAndValuesKeepTheirText) {
    Bench b;
    b.s.SPO = true;
    std::string path = b.file("multi.xml");
    writeBytes(path, file2006() + "\n");
    renderFile(renderN42, decodeN42, path, b.s);
    // The heading starts with the number of channels, 5 here and 3 for the second file, and as
    // with the other heading the first two counts are kept.
    EXPECT_EQ(readBytes(b.file("multi_1.spo")),
              " 5            0\r\n       0       0       4       0       7");
    EXPECT_EQ(readBytes(b.file("multi_2.spo")), " 3            0\r\n       1       2       3");
    EXPECT_EQ(readBytes(b.file("multi_1.odf")), " 0  0\r\n 1  0\r\n 2  4\r\n 3  0\r\n 4  7\r\n");
    EXPECT_EQ(readBytes(b.file("multi_2.odf")), " 0  1\r\n 1  2\r\n 2  3\r\n");
    // With more than one spectrum each output carries a number, and none is written under the
    // plain name.
    EXPECT_FALSE(std::filesystem::exists(b.file("multi.odf")));

    Bench c;
    std::string real = c.file("real.n42");
    writeBytes(real, file2011("2020-01-01T00:00:00", "PT1.5S", "1.5 2 -0.25"));
    renderFile(renderN42, decodeN42, real, c.s);
    // Without a heading the times 1.5 and 10 replace the first two values, as 2 and 10. The
    // remaining fraction is written without the zero before its point, and in the two-column file
    // below its minus sign takes the place of one of the two spaces.
    EXPECT_EQ(readBytes(c.file("real.dat")), "       2      10    -.25");
    EXPECT_EQ(readBytes(c.file("real.odf")), " 0  2\r\n 1  10\r\n 2 -.25\r\n");
}

TEST(N42Conversion, AStartThatIsNoneIsShownOnceAndTheHeadingTakesTheFileTime) {
    Bench b;
    b.s.SPE = true;
    std::string path = b.file("bad date.n42");
    std::string doc = file2011("2020-01-00T10:00:00", "PT1S", "7 8");
    const std::size_t at = doc.find("</RadMeasurement>");
    // The second spectrum shares the measurement and so its unreadable start. Both get the same
    // notice, which lets the test see that it is shown once.
    doc.insert(at, "<Spectrum><LiveTimeDuration>PT2S</LiveTimeDuration><ChannelData>9</ChannelData>"
                   "</Spectrum>");
    writeBytes(path, doc);
    // 17-Nov-2018 14:05:09 UTC as the file's modification time, shown in local time
    const std::time_t t = 1542463509;
    // The time is set after the document is written, since writing would change it again.
    std::filesystem::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(t)));
    std::tm tm{};
    localTime(t, tm);
    char modified[32];
    // The expected text is built through local time, so the test does not depend on the time zone
    // of the machine.
    std::strftime(modified, sizeof modified, "%d-%m-%Y  %H:%M:%S", &tm);
    renderFile(renderN42, decodeN42, path, b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "the start \"2020-01-00T10:00:00\" is no date and time: it is left unset");
    EXPECT_EQ(b.host.messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(readBytes(b.file("bad date_1.spe")),
              crlf({"$SPEC_ID:", path, "$DATE_MEA:", modified, "$MEAS_TIM:", "         1        10",
                    "$DATA:", "         0         1"}) +
                  "       7       8");
    // The heading is on, so the single count 9 stays in channel 0 and is not replaced by the live
    // time of 2 s.
    EXPECT_EQ(readBytes(b.file("bad date_2.odf")), " 0  9\r\n");
}

// The file's notices (spectra left out) come before the spectra's in the one message, each once.
TEST(N42Conversion, TheFilesNoticesAndTheSpectrasAreShownInOneMessage) {
    Bench b;
    std::string path = b.file("parts.n42");
    std::string doc = file2011("2020-01-00T10:00:00", "PT1S", "7 8");
    // U adds a notice at file level, while the impossible day 00 adds one to the spectrum that is
    // kept.
    doc.insert(doc.find("</RadMeasurement>"), "<Spectrum id=\"U\"/>");
    writeBytes(path, doc);
    renderFile(renderN42, decodeN42, path, b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_EQ(b.host.messages[0].text,
              "Spectrum 2 holds no values: it is left out; the start \"2020-01-00T10:00:00\" is no "
              "date and time: it is left unset");
}

} // namespace
} // namespace trelvo::test

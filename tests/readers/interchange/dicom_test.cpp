#include "readers/interchange/interchange.h"

#include "outputs/interchange/interchange.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::putI16;
using test::putI32;
using test::putU8;
using test::readBytes;
using test::writeBytes;

// As a 32-bit length this means that the end is marked by a delimiter instead. The listing shows
// it as 0 for a sequence and as -1 for pixel data.
constexpr std::uint32_t kUndefined = 0xFFFFFFFF;

void putU16(std::string& b, std::uint16_t v) {
    putI16(b, static_cast<std::int16_t>(v));
}
void putU32(std::string& b, std::uint32_t v) {
    putI32(b, static_cast<std::int32_t>(v));
}

// Group and element are two separate 16-bit numbers, each with its low byte first: (7FE0,0010)
// becomes E0 7F 10 00, not a reversed 32-bit number.
void putTag(std::string& b, std::uint16_t g, std::uint16_t e) {
    putU16(b, g);
    putU16(b, e);
}

// These VRs take the long form of an explicit header: two reserved bytes and a 4-byte length, 12
// bytes in all. Other VRs have a 2-byte length and an 8-byte header. Offsets in the tests, such as
// the 9 and 12 added for pixel data, depend on this.
bool longLength(const std::string& vr) {
    for (const char* v :
         {"OB", "OD", "OF", "OL", "OV", "OW", "SQ", "UN", "UC", "UR", "UT", "SV", "UV"})
        if (vr == v) return true;
    return false;
}

// An explicit-VR element; `length` overrides the length of the value.
std::string element(std::uint16_t g, std::uint16_t e, const std::string& vr,
                    const std::string& value, std::int64_t length = -1) {
    std::string b;
    putTag(b, g, e);
    b += vr;
    // A negative length means the size of the value. The parameter has 64 bits, so kUndefined
    // arrives as 4294967295 and is not taken for -1.
    const std::uint32_t n =
        length < 0 ? static_cast<std::uint32_t>(value.size()) : static_cast<std::uint32_t>(length);
    if (longLength(vr)) {
        putU16(b, 0);
        putU32(b, n);
    } else {
        putU16(b, static_cast<std::uint16_t>(n));
    }
    return b + value;
}

// An item or delimiter: the tag and a 4-byte length.
std::string itemTag(std::uint16_t e, std::uint32_t length) {
    // Group FFFE has no VR field, whatever the transfer syntax, so the header is 8 bytes. E000
    // opens an item, E00D ends one and E0DD ends a sequence.
    std::string b;
    putTag(b, 0xFFFE, e);
    putU32(b, length);
    return b;
}

// 128 + 4 = 132 bytes: the marker starts at byte 129 and the first element at byte 133.
std::string preamble() {
    return std::string(128, '\0') + "DICM";
}

// A text already longer than n is returned whole, so row does not wrap a line; tests where the
// reader wraps spell out the second line themselves.
std::string padTo(std::string s, std::size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
}

// One listing line: tag, name at column 15, VR at 60, the length's blank at 64, value at 73.
std::string row(const std::string& tag, const std::string& name, const std::string& vr,
                const std::string& rl, const std::string& value, std::size_t valueColumn = 73) {
    // A field in column n needs n - 1 characters before it, hence 14, 59 and 63. The padding stays
    // even when the value is empty, so such a line is expected with its trailing blanks.
    return padTo(padTo(padTo(padTo(tag, 14) + name, 59) + vr, 63) + rl, valueColumn - 1) + value;
}

const std::string kHeading = " DICOM TAG " + std::string(18, ' ') + "Name" + std::string(26, ' ') +
                             "VR" + std::string(3, ' ') + "RL" + std::string(6, ' ') + "Field";

std::string markerLine(int at) {
    return "File is of type DICOM with ID: DICM found at byte " + std::to_string(at) + " ";
}

// Leaves a blank after the last pair too, as the listing of a sequence of undefined length does.
// The hex listing of OB, OW and UN values has no such blank, so those are written out or trimmed.
std::string hexOf(const std::string& bytes) {
    static const char* d = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += d[c >> 4];
        out += d[c & 15];
        out += ' ';
    }
    return out;
}

// The tag takes the first 11 characters of a line and the name starts at the 14th. The list lacks
// some tags the tests use, such as (0009,1027), which must then come out as "Not in Dictionary".
const std::string kDictionary = "(0002,0000)  FileMetaInformationGroupLength\r\n"
                                "(0002,0001)\t|FileMetaInformationVersion\r\n" // any two separators
                                "(0002,0010)    TransferSyntaxUID  \n"         // blanks are trimmed
                                "(0002,0010)  SecondDefinition\r\n" // the first line wins
                                "(0028,0010)  Rows\r\n"
                                "(0028,0120)  PixelPaddingValue\r\n"
                                "(0018,0050)  SliceThickness\r\n"
                                "(0018,0088)  SpacingBetweenSlices\r\n"
                                "(0043,1029)  PrivateWords\r\n"
                                "(0010,1002)  OtherPatientIDsSequence\r\n"
                                "(0010,0010)  PatientName\r\n"
                                "(0010,0020)  PatientID\r\n"
                                "(0010,0030)  PatientBirthDate\r\n"
                                "(0020,9165)  DimensionIndexPointer\r\n"
                                "(7fe0,0010)  lower-case hex never matches\r\n"
                                "(FFFE,E000)  Item\r\n"
                                "(7FE0,0010)  PixelData\r\n";

struct DicomBench : Bench {
    std::string input = file("ct.dcm");
    std::string header = file("ct.hdr");
    // Without this call no dictionary file is written and the reader falls back on its built-in
    // names; with it, the text given replaces them.
    void dictionary(const std::string& text = kDictionary) {
        writeBytes(s.workPath("DICOM.tags"), text);
    }
    void convert(const std::string& bytes) {
        writeBytes(input, bytes);
        // The name goes in as a copy, so that a change made to it during the run shows against
        // input.
        std::string name = input;
        renderFile(renderDicom, decodeDicom, name, s);
        EXPECT_EQ(name, input); // the reader writes all its outputs itself
    }
};

// Takes the ways of showing a value in turn: text, numbers joined by a backslash, hex pairs,
// words, tags, and a sequence as raw hex. Pixel data ends the listing.
TEST(DicomReader, ListsEveryValueRepresentationUpToThePixelData) {
    DicomBench b;
    b.dictionary();
    std::string f = preamble();
    std::string v;
    // 192 does not match the bytes that follow in the group: OB and UI take 14 + 28 = 42. The
    // listing is expected to run on all the same, so the reader does not stop or skip by this
    // number.
    putU32(v, 192);
    f += element(0x0002, 0x0000, "UL", v);
    f += element(0x0002, 0x0001, "OB", std::string("\x00\x01", 2));
    f += element(0x0002, 0x0010, "UI", std::string("1.2.840.10008.1.2.1\0", 20));
    v.clear();
    for (std::uint16_t x : {1, 2, 65535}) putU16(v, x);
    f += element(0x0028, 0x0010, "US", v);
    v.clear();
    putI16(v, -2048);
    f += element(0x0028, 0x0120, "SS", v);
    v.clear();
    test::putF32(v, 0.5f);
    test::putF32(v, -0.25f);
    f += element(0x0018, 0x0050, "FL", v);
    v.clear();
    test::putF64(v, 1.5);
    f += element(0x0018, 0x0088, "FD", v);
    v.clear();
    putI32(v, -1);
    putI32(v, 7);
    f += element(0x0009, 0x1027, "SL", v);
    // OW holds 16-bit words, low byte first: the bytes 34 12 are the word 1234 and are listed as
    // "12 34".
    f += element(0x0043, 0x1029, "OW", "\x34\x12\x78\x56");
    v.clear();
    putTag(v, 0x0028, 0x0010);
    putTag(v, 0x7FE0, 0x0010);
    f += element(0x0020, 0x9165, "AT", v);
    const std::string sequence = itemTag(0xE000, 10) + element(0x0010, 0x0020, "LO", "AB");
    f += element(0x0010, 0x1002, "SQ", sequence, kUndefined) + itemTag(0xE0DD, 0);
    f += element(0x0010, 0x0010, "PN", "Doe^J ");
    // Offset of the pixel data tag. Counting from 1, the tag takes bytes 1 to 4 of the element,
    // the VR 5 and 6, the reserved bytes 7 and 8 and the length 9 to 12. The listing gives the
    // first byte of the length field (pixel + 9) and its last (pixel + 12); the four bytes after
    // it are not shown.
    const std::size_t pixel = f.size();
    f += element(0x7FE0, 0x0010, "OW", "", kUndefined) + "\x01\x02\x03\x04";
    b.convert(f);

    EXPECT_EQ(
        readBytes(b.header),
        crlf({markerLine(129), kHeading,
              row("(0002,0000)", "FileMetaInformationGroupLength", "UL", " 4 ", "192"),
              row("(0002,0001)", "FileMetaInformationVersion", "OB", " 2 ", "00 01"),
              row("(0002,0010)", "TransferSyntaxUID", "UI", " 20 ", "1.2.840.10008.1.2.1"),
              row("(0028,0010)", "Rows", "US", " 6 ", "1\\2\\65535"),
              row("(0028,0120)", "PixelPaddingValue", "SS", " 2 ", "-2048"),
              row("(0018,0050)", "SliceThickness", "FL", " 8 ", "0.5\\-0.25"),
              row("(0018,0088)", "SpacingBetweenSlices", "FD", " 8 ", "1.5"),
              row("(0009,1027)", "Not in Dictionary", "SL", " 8 ", "-1\\7"),
              row("(0043,1029)", "PrivateWords", "OW", " 4 ", "12 34 56 78"),
              row("(0020,9165)", "DimensionIndexPointer", "AT", " 8 ", "(0028,0010)\\(7FE0,0010)"),
              row("(0010,1002)", "OtherPatientIDsSequence", "SQ", " 0 ", hexOf(sequence)),
              row("(0010,0010)", "PatientName", "PN", " 6 ", "Doe^J "),
              row("(7FE0,0010)", "Image sequence start delimiter byte " + std::to_string(pixel + 9),
                  "OW", "-1 ", "", 71),
              "Ended data extraction at byte " + std::to_string(pixel + 12) + "!"}));
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(b.s.progress, 0);
}

TEST(DicomReader, PixelDataOfDefinedLengthShowsItsLength) {
    DicomBench b;
    b.dictionary();
    b.convert(preamble() + element(0x7FE0, 0x0010, "OB", "\x01\x02\x03\x04"));
    EXPECT_EQ(
        readBytes(b.header),
        crlf({markerLine(129), kHeading,
              row("(7FE0,0010)", "Image sequence start delimiter byte 141", "OB", " 4 ", "", 71),
              "Ended data extraction at byte 144!"}));
}

// A sequence of undefined length inside another does not end the outer one: its value runs to
// its own delimiter, and what stands after that (here a stray item) is listed next.
TEST(DicomReader, NestedSequencesStayInStep) {
    DicomBench b;
    b.dictionary();
    const std::string inner =
        itemTag(0xE000, kUndefined) + element(0x0010, 0x0020, "LO", "ID") + itemTag(0xE00D, 0);
    const std::string head =
        itemTag(0xE000, kUndefined) + element(0x0010, 0x1002, "SQ", "", kUndefined) + inner;
    const std::string value =
        head + itemTag(0xE0DD, 0) + element(0x0010, 0x0010, "PN", "AB") + itemTag(0xE00D, 0);
    std::string f =
        preamble() + element(0x0010, 0x1002, "SQ", value, kUndefined) + itemTag(0xE0DD, 0);
    f += itemTag(0xE000, 10) + element(0x0010, 0x0030, "DA", "19");
    b.convert(f);
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading,
                    row("(0010,1002)", "OtherPatientIDsSequence", "SQ", " 0 ", hexOf(value)),
                    row("(FFFE,E000)", "Item", "", " 10 ", ""),
                    row("(0010,0030)", "PatientBirthDate", "DA", " 2 ", "19")}));
}

// The elements of a small file: the meta group's transfer syntax, then a data set of a known
// tag, an FL number and a tag no dictionary knows.
std::string smallFile() {
    std::string v;
    test::putF32(v, 0.5f);
    return preamble() + element(0x0002, 0x0010, "UI", std::string("1.2.840.10008.1.2.1\0", 20)) +
           element(0x0010, 0x0010, "PN", "AB") + element(0x0018, 0x0050, "FL", v) +
           element(0x0043, 0x1029, "OB", "\x01\x02");
}

TEST(DicomReader, WithoutADictionaryFileTheBuiltInNamesAreListed) {
    DicomBench b;
    b.s.regional.decimalSeparator = ',';
    b.convert(smallFile());
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(b.s.rejections, 0);
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading,
                    row("(0002,0010)", "TransferSyntaxUID", "UI", " 20 ", "1.2.840.10008.1.2.1"),
                    row("(0010,0010)", "PatientName", "PN", " 2 ", "AB"),
                    row("(0018,0050)", "SliceThickness", "FL", " 4 ", "0,5"),
                    row("(0043,1029)", "Not in Dictionary", "OB", " 2 ", "01 02")}));
}

TEST(DicomDecoder, ElementsAreMetaUnderTheirKeywords) {
    Bench b;
    const Decoded d = decodeDicom(Source::memory(smallFile(), "ct.dcm"));
    EXPECT_EQ(d.format, "dcm");
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_TRUE(sp.y.empty());
    EXPECT_TRUE(sp.x.empty());
    std::vector<std::pair<std::string, std::string>> meta, elements;
    for (const FieldView& f : sp.meta) meta.emplace_back(f.key, f.text);
    EXPECT_EQ(meta, (std::vector<std::pair<std::string, std::string>>{
                        {"TransferSyntaxUID", "1.2.840.10008.1.2.1"},
                        {"PatientName", "AB"},
                        {"SliceThickness", "0.5"},
                        {"(0043,1029)", "\x01\x02"}}));
    // the bytes of a binary value as they stand, shown as hex pairs
    EXPECT_EQ(sp.meta[3].number, kHexPairs);
    EXPECT_FALSE(sp.meta[2].number);
    for (const FieldView& f : d.fileMeta)
        if (f.key[0] == '(')
            elements.emplace_back(f.key, std::string(f.text) + " " + std::to_string(*f.number));
    EXPECT_EQ(elements,
              (std::vector<std::pair<std::string, std::string>>{{"(0002,0010)", "UI 20.000000"},
                                                                {"(0010,0010)", "PN 2.000000"},
                                                                {"(0018,0050)", "FL 4.000000"},
                                                                {"(0043,1029)", "OB 2.000000"}}));
    EXPECT_EQ(d.fileMeta.number("DICM at"), 129);
    EXPECT_EQ(decodeDicom(Source::memory(smallFile(), "x.ima", "DICOM")).format, "DICOM");
    EXPECT_EQ(decodeDicom(Source::memory("no marker", "x.dcm")).spectra.at(0).meta.text("rejected"),
              "File is not of DICOM type. Reading halted!");
    EXPECT_TRUE(b.host.messages.empty());
}

TEST(DicomReader, InputsWithoutTheMarkerAreRejected) {
    // The marker in the third input stands at offset 130, and 130 is not a multiple of 4. The last
    // input reads as the implicit tag (0008,0005) with length 255 and nothing behind it, so it
    // fails as a data set without a marker too.
    const std::vector<std::string> inputs = {
        "",
        "DIC",                                    // shorter than a group
        std::string(130, '\0') + "DICM" + "rest", // not on a 4-byte group
        std::string(64, '\0'),                    // no data set starts with group 0000
        "(0008,0005) text, not DICOM",
        std::string("\x08\x00\x05\x00\xFF\x00\x00\x00", 8), // a length beyond the end
    };
    for (const std::string& in : inputs) {
        DicomBench b;
        b.dictionary();
        b.convert(in);
        ASSERT_EQ(b.host.messages.size(), 1u) << in.size();
        EXPECT_EQ(b.host.messages[0].text, "File is not of DICOM type. Reading halted!");
        EXPECT_EQ(b.host.messages[0].icon, Icon::None);
        EXPECT_EQ(b.s.rejections, 1);
        EXPECT_EQ(readBytes(b.header), "");
    }
}

TEST(DicomReader, HeaderNameDropsOnlyTheLastExtension) {
    // The dot in the folder d.x does not start an extension. For scan.hdr, swapping the extension
    // would name the input itself, so .hdr is added instead.
    struct Case {
        std::string input, header;
    } cases[] = {{"scan.v2.dcm", "scan.v2.hdr"},
                 {"scan", "scan.hdr"},
                 {"d.x/scan", "d.x/scan.hdr"},
                 {"scan.hdr", "scan.hdr.hdr"}};
    for (const Case& c : cases) {
        DicomBench b;
        b.dictionary();
        std::filesystem::create_directories(b.file("d.x"));
        b.input = b.file(c.input);
        // A rejected input is enough, since the header file is created even then and stays empty.
        b.convert("no marker");
        EXPECT_TRUE(std::filesystem::exists(b.file(c.header))) << c.input;
        EXPECT_EQ(readBytes(b.input), "no marker"); // the input is never overwritten
    }
}

TEST(DicomReader, MarkerAnywhereOnAGroupOfFour) {
    DicomBench b;
    b.dictionary();
    b.convert(std::string(8, 'x') + "DICM" + element(0x0010, 0x0010, "PN", "AB"));
    EXPECT_EQ(readBytes(b.header), crlf({markerLine(9), kHeading,
                                         row("(0010,0010)", "PatientName", "PN", " 2 ", "AB")}));
}

// Three states of the dictionary differ: a missing file means the built-in names, an empty file
// means no name at all, and a file with a line but no match means "Not in Dictionary".
TEST(DicomReader, EmptyDictionaryLeavesNamesEmpty) {
    DicomBench b;
    b.dictionary("");
    b.convert(preamble() + element(0x0010, 0x0010, "PN", "AB"));
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading, row("(0010,0010)", "", "PN", " 2 ", "AB")}));

    DicomBench c; // a dictionary with lines but no match
    c.dictionary("\r\n");
    c.convert(preamble() + element(0x0010, 0x0010, "PN", "AB"));
    EXPECT_EQ(readBytes(c.header),
              crlf({markerLine(129), kHeading,
                    row("(0010,0010)", "Not in Dictionary", "PN", " 2 ", "AB")}));
}

// The dictionary is read once for many files, and again when it changes between two of them.
TEST(DicomReader, ADictionaryChangedBetweenFilesIsReadAgain) {
    DicomBench b;
    const std::string file = preamble() + element(0x0010, 0x0010, "PN", "AB");
    b.dictionary("(0010,0010)  PatientName\r\n");
    b.convert(file);
    b.convert(file);
    EXPECT_EQ(readBytes(b.header), crlf({markerLine(129), kHeading,
                                         row("(0010,0010)", "PatientName", "PN", " 2 ", "AB")}));
    b.dictionary("(0010,0010)  NameOfThePatient\r\n");
    b.convert(file);
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading,
                    row("(0010,0010)", "NameOfThePatient", "PN", " 2 ", "AB")}));
}

// Any order of lines, the first line of a tag wins wherever the others stand; lines end at CR,
// LF or CR LF; a tag line of 13 characters or fewer names the tag with nothing.
TEST(DicomReader, DictionaryLinesInAnyOrder) {
    struct Case {
        std::string what, dictionary, patientName, patientId;
    } cases[] = {
        {"ascending", "(0010,0010)  A\r\n(0010,0020)  B\r\n", "A", "B"},
        {"descending, a later line again",
         "(0010,0020)  B\r\n(0010,0010)  A\r\n(0008,0016)  X\r\n(0010,0010)  C\r\n"
         "(0010,0020)  D\r\n",
         "A", "B"},
        {"lone CR and LF", "(0010,0020)  B\r(0010,0010)  A\n(0010,0010)  C", "A", "B"},
        {"short lines", "(0010,0020)\n(0010,0010)xy\r\n(0010,0010)  C\r\n", "", ""},
        {"other lines between", "# names\r\n(0010,0010)  A\r\n\r\n(0010,002)  Z\r\n", "A",
         "Not in Dictionary"},
    };
    for (const Case& c : cases) {
        DicomBench b;
        b.dictionary(c.dictionary);
        b.convert(preamble() + element(0x0010, 0x0010, "PN", "AB") +
                  element(0x0010, 0x0020, "LO", "12"));
        EXPECT_EQ(readBytes(b.header), crlf({markerLine(129), kHeading,
                                             row("(0010,0010)", c.patientName, "PN", " 2 ", "AB"),
                                             row("(0010,0020)", c.patientId, "LO", " 2 ", "12")}))
            << c.what;
    }

    // every tag of a large dictionary written from the last to the first
    std::string lines;
    for (int k = 4095; k >= 0; --k) {
        char tag[12];
        std::snprintf(tag, sizeof tag, "(0010,%04X)", static_cast<unsigned>(k));
        lines += std::string(tag) + "  Name" + std::to_string(k) + "\r\n";
    }
    DicomBench large;
    large.dictionary(lines);
    std::string f = preamble();
    for (std::uint16_t e : {0x0000, 0x0010, 0x0FFF, 0x1000}) f += element(0x0010, e, "LO", "1");
    large.convert(f);
    EXPECT_EQ(readBytes(large.header),
              crlf({markerLine(129), kHeading, row("(0010,0000)", "Name0", "LO", " 1 ", "1"),
                    row("(0010,0010)", "Name16", "LO", " 1 ", "1"),
                    row("(0010,0FFF)", "Name4095", "LO", " 1 ", "1"),
                    row("(0010,1000)", "Not in Dictionary", "LO", " 1 ", "1")}));
}

// A DICOM.tags that is a link names the elements from the file it leads to, read again when
// that file changes.
TEST(DicomReader, ALinkedDictionaryIsTheFileItLeadsTo) {
    DicomBench b;
    const std::string target = b.file("names.txt");
    writeBytes(target, "(0010,0010)  PatientName\r\n");
    std::error_code e;
    std::filesystem::create_symlink(target, b.s.workPath("DICOM.tags"), e);
    if (e) GTEST_SKIP() << "no links here: " << e.message();
    const std::string file = preamble() + element(0x0010, 0x0010, "PN", "AB");
    b.convert(file);
    EXPECT_EQ(readBytes(b.header), crlf({markerLine(129), kHeading,
                                         row("(0010,0010)", "PatientName", "PN", " 2 ", "AB")}));
    writeBytes(target, "(0010,0010)  NameOfThePatient\r\n");
    b.convert(file);
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading,
                    row("(0010,0010)", "NameOfThePatient", "PN", " 2 ", "AB")}));
}

// A batch's first file takes the names of its own tags from one pass over the dictionary; a
// later file that asks for other tags has the whole dictionary read: the same names either way.
TEST(DicomReader, LaterFilesAskingForOtherTagsGetTheSameNames) {
    const std::string dictionary = "(0010,0020)  B\r\n(0010,0010)  A\r\n(0008,0016)  X\r\n"
                                   "(0010,0010)  C\r\n(0010,0020)  D\r\n(0008,0016)  Y\n";
    const std::string first = preamble() + element(0x0010, 0x0010, "PN", "AB");
    const std::string later = first + element(0x0010, 0x0020, "LO", "12") +
                              element(0x0008, 0x0016, "UI", "1.2") +
                              element(0x0011, 0x0010, "LO", "Z");
    const std::vector<std::string> lines = {
        markerLine(129),
        kHeading,
        row("(0010,0010)", "A", "PN", " 2 ", "AB"),
        row("(0010,0020)", "B", "LO", " 2 ", "12"),
        row("(0008,0016)", "X", "UI", " 3 ", "1.2"),
        row("(0011,0010)", "Not in Dictionary", "LO", " 1 ", "Z")};
    DicomBench b;
    b.dictionary(dictionary);
    b.convert(first);
    EXPECT_EQ(readBytes(b.header), crlf({lines[0], lines[1], lines[2]}));
    b.convert(later);
    EXPECT_EQ(readBytes(b.header), crlf(lines));
    b.convert(first);
    EXPECT_EQ(readBytes(b.header), crlf({lines[0], lines[1], lines[2]}));
}

// The pass over the dictionary reads it a block at a time: lines, and CR LF pairs, that go on
// from one block into the next, and lines longer than a block, read as they stand.
TEST(DicomReader, DictionaryLinesAcrossTheBlocksOfAPass) {
    constexpr std::size_t kBlock = 1 << 16;
    const auto filler = [](std::size_t n) { // comment lines of n bytes in all, CR LF ended
        std::string t;
        while (n - t.size() >= 80) t += "# " + std::string(36, '-') + "\r\n";
        return t + "#" + std::string(n - t.size() - 3, '-') + "\r\n";
    };
    struct Case {
        std::string what, dictionary;
    } cases[] = {
        {"a tag line across blocks", filler(kBlock - 5) + "(0010,0010)  Across\r\n"},
        {"a name across blocks", filler(kBlock - 14) + "(0010,0010)  Across\r\n"},
        {"CR LF across blocks",
         filler(kBlock - 19) + "(0010,0020)  Name1\r\n(0010,0010)  Across\r\n"},
        {"a CR at the end of a block",
         filler(kBlock - 19) + "(0010,0020)  Name1\r(0010,0010)  Across\r\n"},
        {"a line longer than a block",
         "#" + std::string(3 * kBlock, '-') + "\r\n(0010,0010)  Across\r\n"},
        {"a tag line longer than a block",
         "(0010,0010)  Across" + std::string(2 * kBlock, ' ') + "\r\n(0010,0010)  Later\r\n"},
    };
    for (const Case& c : cases) {
        DicomBench b;
        b.dictionary(c.dictionary);
        b.convert(preamble() + element(0x0010, 0x0010, "PN", "AB"));
        EXPECT_EQ(readBytes(b.header), crlf({markerLine(129), kHeading,
                                             row("(0010,0010)", "Across", "PN", " 2 ", "AB")}))
            << c.what;
    }
}

// A text that reaches the next column pushes the rest of the line to that column of the next
// line; lengths of 32768 or more are unsigned.
// Hex listings longer than a piece of the writer: every byte once, in order.
TEST(DicomReader, LongHexListingsAreWhole) {
    DicomBench b;
    b.dictionary();
    std::string bytes;
    // The bytes run from 0 to 250 and repeat after 251, a prime, so a piece lost, doubled or
    // swapped shifts the pattern. FE never occurs, so the delimiter FE FF DD E0 cannot turn up
    // inside the sequence and end it early.
    for (int i = 0; i < 5001; ++i) bytes += static_cast<char>(i * 7 % 251);
    std::string words = hexOf(bytes);
    // Turns the pairs into words, high byte first: "00 07 " becomes "07 00 ". 5001 bytes are 2500
    // words and one byte over; the loop condition leaves that last pair as it is, and pop_back
    // removes the blank behind it.
    for (std::size_t k = 0; k + 6 <= words.size(); k += 6) // "AA BB " -> "BB AA "
        std::swap_ranges(words.begin() + k, words.begin() + k + 2, words.begin() + k + 3);
    words.pop_back();
    b.convert(preamble() + element(0x0010, 0x1002, "SQ", bytes, kUndefined) + itemTag(0xE0DD, 0) +
              element(0x0043, 0x1029, "OW", bytes));
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading,
                    row("(0010,1002)", "OtherPatientIDsSequence", "SQ", " 0 ", hexOf(bytes)),
                    row("(0043,1029)", "PrivateWords", "OW", " 5001 ", words)}));
}

TEST(DicomReader, LongNamesPushTheRestToTheNextLine) {
    DicomBench b;
    b.dictionary("(0010,0010)  " + std::string(46, 'N') + "\r\n");
    std::string f = preamble() + element(0x0010, 0x0010, "OB", std::string(40000, '\0'));
    b.convert(f);
    std::string zeros = "00";
    for (int i = 1; i < 40000; ++i) zeros += " 00";
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading, "(0010,0010)   " + std::string(46, 'N'),
                    padTo(padTo(std::string(59, ' ') + "OB", 63) + " 40000 ", 72) + zeros}));

    DicomBench n; // a name longer than the writer takes in one piece
    const std::string longName(9000, 'M');
    n.dictionary("(0010,0010)  " + longName + "\r\n");
    n.convert(preamble() + element(0x0010, 0x0010, "PN", "AB"));
    EXPECT_EQ(readBytes(n.header),
              crlf({markerLine(129), kHeading, "(0010,0010)   " + longName,
                    padTo(padTo(std::string(59, ' ') + "PN", 63) + " 2 ", 72) + "AB"}));

    DicomBench c;
    c.dictionary();
    c.convert(preamble() + element(0x0010, 0x0010, "LO", std::string(40000, 'a')));
    EXPECT_EQ(readBytes(c.header),
              crlf({markerLine(129), kHeading,
                    row("(0010,0010)", "PatientName", "LO", " 40000 ", std::string(40000, 'a'))}));
}

// XX is no known VR, so the form of its header is unknown. The reader goes on right after it;
// taking a 2-byte length as well would eat 10 00 of the next tag and put the elements after it out
// of step.
TEST(DicomReader, UnknownVrReadsNoLengthOrValue) {
    DicomBench b;
    b.dictionary();
    // the 6 bytes of tag and VR, then the next element
    b.convert(preamble() + element(0x0010, 0x0010, "PN", "AB") +
              std::string("\x10\x00\x20\x00XX", 6) + element(0x0010, 0x0030, "DA", "19"));
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading, row("(0010,0010)", "PatientName", "PN", " 2 ", "AB"),
                    row("(0010,0020)", "PatientID", "XX", " 0 ", ""),
                    row("(0010,0030)", "PatientBirthDate", "DA", " 2 ", "19")}));
}

// Odd lengths (which the standard does not allow) read exactly their bytes, so that the next
// element is read where it stands.
TEST(DicomReader, OddLengthsReadExactlyTheirBytes) {
    DicomBench b;
    b.dictionary();
    // Three bytes in an OW value are one word and one byte: 34 12 is shown as "12 34", then 56
    // stands alone. Rounding the length up or down would shift the OB element behind it.
    b.convert(preamble() + element(0x0043, 0x1029, "OW", "\x34\x12\x56") +
              element(0x0002, 0x0001, "OB", "\x01\x02\x03") + element(0x0010, 0x0010, "PN", "AB"));
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading,
                    row("(0043,1029)", "PrivateWords", "OW", " 3 ", "12 34 56"),
                    row("(0002,0001)", "FileMetaInformationVersion", "OB", " 3 ", "01 02 03"),
                    row("(0010,0010)", "PatientName", "PN", " 2 ", "AB")}));
}

TEST(DicomReader, NumbersUseTheRegionalSeparatorAndTheProgressBarEndsAtZero) {
    struct ProgressHost : test::RecordingHost {
        std::vector<double> seen;
        Session* s = nullptr;
        void progressChanged() override { seen.push_back(s->progress); }
    } host;
    test::SteppingClock clock;
    test::TempDir dir;
    Session s(host, clock);
    // Host and session need each other: the session is built on the host, so the pointer back can
    // be set only now, and it must be set before renderFile makes the host read it.
    host.s = &s;
    s.workingFolder = dir.path().string();
    s.regional.decimalSeparator = ',';
    writeBytes(s.workPath("DICOM.tags"), kDictionary);
    std::string v;
    test::putF32(v, 0.5f);
    const std::string f =
        preamble() + element(0x0018, 0x0050, "FL", v) + element(0x0018, 0x0050, "DS", "0.5 ");
    std::string input = dir.file("a.dcm");
    writeBytes(input, f);
    renderFile(renderDicom, decodeDicom, input, s);
    EXPECT_EQ(
        readBytes(dir.file("a.hdr")),
        crlf({markerLine(129), kHeading, row("(0018,0050)", "SliceThickness", "FL", " 4 ", "0,5"),
              row("(0018,0050)", "SliceThickness", "DS", " 4 ", "0.5 ")}));
    // After the FL element 132 + 12 = 144 of the 156 bytes are read, about 92.3 percent. The
    // vectors are compared for exact doubles, so the order of the operations here matters.
    const double first = (132.0 + 12) * 100 / static_cast<double>(f.size());
    EXPECT_EQ(host.seen, (std::vector<double>{first, 100, 100, 0}));
}

// Lengths beyond the end of the file, unterminated sequences, truncated elements: the listing
// takes what the file holds and ends.
TEST(DicomReader, LengthsBeyondTheFileEndTheListing) {
    // Lengths of ten digits take 12 columns with their blanks, from 64 to 75, which is past column
    // 73; the value then starts in column 73 of the next line. In the US case three bytes hold one
    // full number, and the odd byte is dropped. In the last case the fourth byte of the tag is
    // absent and counts as 0, which gives (0010,0010).
    struct Case {
        std::string tail, last;
    } cases[] = {
        {element(0x0010, 0x4000, "UT", "abc", 0xFFFFFFF0),
         row("(0010,4000)", "Not in Dictionary", "UT", " 4294967280 ", "") + "\r\n" +
             std::string(72, ' ') + "abc"},
        {element(0x0010, 0x1002, "SQ", "\x01\x02", kUndefined),
         row("(0010,1002)", "OtherPatientIDsSequence", "SQ", " 0 ", "01 02 ")},
        {element(0x0010, 0x1002, "UN", "\x01\x02", 0x7FFFFFFF),
         row("(0010,1002)", "OtherPatientIDsSequence", "UN", " 2147483647 ", "") + "\r\n" +
             std::string(72, ' ') + "01 02"},
        {element(0x0028, 0x0010, "US", std::string("\x01\x00\x02", 3), 0xFFFF),
         row("(0028,0010)", "Rows", "US", " 65535 ", "1")},
        {std::string("\x10\x00\x10", 3), row("(0010,0010)", "PatientName", "", " 0 ", "")},
    };
    for (const Case& c : cases) {
        DicomBench b;
        b.dictionary();
        b.convert(preamble() + c.tail);
        EXPECT_EQ(readBytes(b.header), crlf({markerLine(129), kHeading, c.last})) << c.last;
        EXPECT_TRUE(b.host.messages.empty());
    }
}

TEST(DicomReader, RandomBytesEndWithoutAFailure) {
    // A fixed seed, and plain remainders instead of library distributions, give the same 200 files
    // on every run and platform.
    std::mt19937 rng(7);
    const char* vrs[] = {"OB", "SQ", "UN", "UT", "US", "FD", "AT", "LO", "OW"};
    for (int round = 0; round < 200; ++round) {
        std::string f = preamble();
        const int n = static_cast<int>(rng() % 400);
        for (int i = 0; i < n; ++i) {
            // now and then a plausible VR or a delimiter, so that every branch is reached
            if (rng() % 8 == 0)
                f += vrs[rng() % 9];
            else if (rng() % 16 == 0)
                f += "\xFE\xFF\xDD\xE0";
            else
                putU8(f, static_cast<std::uint8_t>(rng()));
        }
        DicomBench b;
        b.dictionary();
        b.convert(f);
        // a data set whose first element names no VR is not listed as garbage
        for (const auto& m : b.host.messages)
            EXPECT_EQ(m.text, "DICOM data set in an unknown transfer syntax (none given) cannot "
                              "be read. Data extraction ended after the file meta group!");
        // rfind from position 0 can match only at the start, so this asks that the listing begins
        // with the marker line, whether or not the data set was refused.
        EXPECT_EQ(readBytes(b.header).rfind(markerLine(129), 0), 0u);
    }
}

} // namespace
} // namespace trelvo

namespace trelvo {
namespace {

// The meta group of a file whose data set has the transfer syntax `uid` (padded to even length
// with a NUL, as the standard wants).
std::string metaGroup(std::string uid) {
    if (uid.size() % 2) uid += '\0';
    std::string v;
    // The group length counts what follows its own element: 8 header bytes plus the padded UID.
    // For the 17 characters of kImplicit that is 8 + 18 = 26, so the padding must come before the
    // sum.
    putU32(v, static_cast<std::uint32_t>(8 + uid.size()));
    return element(0x0002, 0x0000, "UL", v) + element(0x0002, 0x0010, "UI", uid);
}

std::string metaRows(const std::string& uid) {
    // The length column counts the padding NUL, the value column does not show it. Both rows form
    // one string with a line break inside, so that a test can pass them to crlf as a single entry.
    return row("(0002,0000)", "FileMetaInformationGroupLength", "UL", " 4 ",
               std::to_string(8 + uid.size() + uid.size() % 2)) +
           "\r\n" +
           row("(0002,0010)", "TransferSyntaxUID", "UI",
               " " + std::to_string(uid.size() + uid.size() % 2) + " ", uid);
}

// An implicit-VR element: tag, 4-byte length, value.
std::string implicitElement(std::uint16_t g, std::uint16_t e, const std::string& value,
                            std::uint32_t length = 0xFFFFFFFE) {
    std::string b;
    putTag(b, g, e);
    // FFFFFFFE stands for "use the size of the value", since FFFFFFFF is taken by the undefined
    // length and an unsigned parameter has no -1 to spare.
    putU32(b, length == 0xFFFFFFFE ? static_cast<std::uint32_t>(value.size()) : length);
    return b + value;
}

void putBig16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v >> 8);
    b += static_cast<char>(v & 0xFF);
}
void putBig32(std::string& b, std::uint32_t v) {
    putBig16(b, static_cast<std::uint16_t>(v >> 16));
    putBig16(b, static_cast<std::uint16_t>(v & 0xFFFF));
}
// Reverses the whole string, so it is right for one number at a time: reversing two floats
// together would also swap their order.
std::string bigEndian(std::string littleEndianBytes) {
    return {littleEndianBytes.rbegin(), littleEndianBytes.rend()};
}

// An explicit-VR big-endian element.
std::string bigElement(std::uint16_t g, std::uint16_t e, const std::string& vr,
                       const std::string& value, std::int64_t length = -1) {
    std::string b;
    putBig16(b, g);
    putBig16(b, e);
    b += vr;
    const std::uint32_t n =
        length < 0 ? static_cast<std::uint32_t>(value.size()) : static_cast<std::uint32_t>(length);
    if (longLength(vr)) {
        putBig16(b, 0);
        putBig32(b, n);
    } else {
        putBig16(b, static_cast<std::uint16_t>(n));
    }
    return b + value;
}
std::string bigItemTag(std::uint16_t e, std::uint32_t length) {
    std::string b;
    putBig16(b, 0xFFFE);
    putBig16(b, e);
    putBig32(b, length);
    return b;
}

const std::string kImplicit = "1.2.840.10008.1.2";
const std::string kBig = "1.2.840.10008.1.2.2";

// Implicit VR: the VR comes from the data dictionary; a tag it does not know is listed as UN
// in hex pairs, a sequence of undefined length up to its delimiter as with explicit VR.
TEST(DicomReader, ImplicitVrLittleEndian) {
    DicomBench b;
    b.dictionary();
    std::string f = preamble() + metaGroup(kImplicit);
    std::string v;
    putU32(v, 1234);
    f += implicitElement(0x0028, 0x0000, v); // a group length
    v.clear();
    for (std::uint16_t x : {512, 7}) putU16(v, x);
    f += implicitElement(0x0028, 0x0010, v);
    f += implicitElement(0x0018, 0x0050, "5.0 ");
    v.clear();
    test::putF64(v, -0.25);
    // This tag is absent from DICOM.tags but still comes out as FD: the file supplies names, the
    // VRs come from elsewhere.
    f += implicitElement(0x0018, 0x9087, v);
    v.clear();
    putI16(v, -2000);
    // The bytes of -2000 read as unsigned give 65536 - 2000 = 63536. The same element after
    // (0028,0103) = 1 gives -2000 as SS, so the order of these elements is the point.
    f += implicitElement(0x0028, 0x0120, v); // US or SS: US for unsigned pixels
    std::string one;
    putU16(one, 1);
    f += implicitElement(0x0028, 0x0103, one); // signed pixels from here on
    f += implicitElement(0x0028, 0x0120, v);
    f += implicitElement(0x0009, 0x0010, "GEMS_IDEN_01"); // a private creator
    // The file names this tag but its VR is not known, so UN lists the bytes in file order, 34 12
    // 78 56, with no swapping into words as for OW.
    f += implicitElement(0x0043, 0x1029, "\x34\x12\x78\x56");
    const std::string sequence =
        itemTag(0xE000, kUndefined) + implicitElement(0x0010, 0x0020, "AB") + itemTag(0xE00D, 0);
    f += implicitElement(0x0010, 0x1002, sequence, kUndefined) + itemTag(0xE0DD, 0);
    f += implicitElement(0x0010, 0x0010, "Doe^J ");
    v.clear();
    putTag(v, 0x0028, 0x0010);
    f += implicitElement(0x0020, 0x9165, v);
    // An implicit header is tag and length only, so the length field is bytes 5 to 8, against 9 to
    // 12 with explicit VR.
    const std::size_t pixel = f.size();
    f += implicitElement(0x7FE0, 0x0010, "\x01\x02\x03\x04");
    b.convert(f);
    EXPECT_EQ(
        readBytes(b.header),
        crlf({markerLine(129), kHeading, metaRows(kImplicit),
              row("(0028,0000)", "Not in Dictionary", "UL", " 4 ", "1234"),
              row("(0028,0010)", "Rows", "US", " 4 ", "512\\7"),
              row("(0018,0050)", "SliceThickness", "DS", " 4 ", "5.0 "),
              row("(0018,9087)", "Not in Dictionary", "FD", " 8 ", "-0.25"),
              row("(0028,0120)", "PixelPaddingValue", "US", " 2 ", "63536"),
              row("(0028,0103)", "Not in Dictionary", "US", " 2 ", "1"),
              row("(0028,0120)", "PixelPaddingValue", "SS", " 2 ", "-2000"),
              row("(0009,0010)", "Not in Dictionary", "LO", " 12 ", "GEMS_IDEN_01"),
              row("(0043,1029)", "PrivateWords", "UN", " 4 ", "34 12 78 56"),
              row("(0010,1002)", "OtherPatientIDsSequence", "SQ", " 0 ", hexOf(sequence)),
              row("(0010,0010)", "PatientName", "PN", " 6 ", "Doe^J "),
              row("(0020,9165)", "DimensionIndexPointer", "AT", " 4 ", "(0028,0010)"),
              row("(7FE0,0010)", "Image sequence start delimiter byte " + std::to_string(pixel + 5),
                  "OW", " 4 ", "", 71),
              "Ended data extraction at byte " + std::to_string(pixel + 8) + "!"}));
    EXPECT_TRUE(b.host.messages.empty());
}

// Explicit VR big endian: tags, lengths, numbers and words with the high byte first; the
// meta group before it stays little endian.
TEST(DicomReader, ExplicitVrBigEndian) {
    DicomBench b;
    b.dictionary();
    std::string f = preamble() + metaGroup(kBig);
    std::string v;
    for (std::uint16_t x : {1, 2, 65535}) putBig16(v, x);
    f += bigElement(0x0028, 0x0010, "US", v);
    v.clear();
    putBig16(v, static_cast<std::uint16_t>(-2048));
    f += bigElement(0x0028, 0x0120, "SS", v);
    std::string le;
    test::putF32(le, 0.5f);
    v = bigEndian(le);
    le.clear();
    test::putF32(le, -0.25f);
    v += bigEndian(le);
    f += bigElement(0x0018, 0x0050, "FL", v);
    le.clear();
    test::putF64(le, 1.5);
    f += bigElement(0x0018, 0x0088, "FD", bigEndian(le));
    v.clear();
    putBig32(v, static_cast<std::uint32_t>(-1));
    putBig32(v, 7);
    f += bigElement(0x0009, 0x1027, "SL", v);
    f += bigElement(0x0043, 0x1029, "OW", "\x12\x34\x56\x78");
    // A group 0002 tag in the middle of the data set must not switch reading back to little
    // endian.
    f += bigElement(0x0002, 0x0001, "OB", "\x01\x02");
    v.clear();
    putBig16(v, 0x0028);
    putBig16(v, 0x0010);
    f += bigElement(0x0020, 0x9165, "AT", v);
    // The look-alike spells the delimiter with its low bytes first. In big endian the delimiter is
    // FF FE E0 DD, so the four bytes are plain content and must appear in the hex listing.
    const std::string sequence = bigItemTag(0xE000, kUndefined) +
                                 bigElement(0x0010, 0x0020, "LO", "AB") + bigItemTag(0xE00D, 0) +
                                 std::string("\xFE\xFF\xDD\xE0", 4); // a little-endian look-alike
    f += bigElement(0x0010, 0x1002, "SQ", sequence, kUndefined) + bigItemTag(0xE0DD, 0);
    f += bigElement(0x0010, 0x0010, "PN", "Doe^J ");
    f += bigItemTag(0xE000, 10) + bigElement(0x0010, 0x0030, "DA", "19");
    const std::size_t pixel = f.size();
    f += bigElement(0x7FE0, 0x0010, "OW", "\x01\x02\x03\x04");
    b.convert(f);
    EXPECT_EQ(
        readBytes(b.header),
        crlf({markerLine(129), kHeading, metaRows(kBig),
              row("(0028,0010)", "Rows", "US", " 6 ", "1\\2\\65535"),
              row("(0028,0120)", "PixelPaddingValue", "SS", " 2 ", "-2048"),
              row("(0018,0050)", "SliceThickness", "FL", " 8 ", "0.5\\-0.25"),
              row("(0018,0088)", "SpacingBetweenSlices", "FD", " 8 ", "1.5"),
              row("(0009,1027)", "Not in Dictionary", "SL", " 8 ", "-1\\7"),
              row("(0043,1029)", "PrivateWords", "OW", " 4 ", "12 34 56 78"),
              row("(0002,0001)", "FileMetaInformationVersion", "OB", " 2 ", "01 02"),
              row("(0020,9165)", "DimensionIndexPointer", "AT", " 4 ", "(0028,0010)"),
              row("(0010,1002)", "OtherPatientIDsSequence", "SQ", " 0 ", hexOf(sequence)),
              row("(0010,0010)", "PatientName", "PN", " 6 ", "Doe^J "),
              row("(FFFE,E000)", "Item", "", " 10 ", ""),
              row("(0010,0030)", "PatientBirthDate", "DA", " 2 ", "19"),
              row("(7FE0,0010)", "Image sequence start delimiter byte " + std::to_string(pixel + 9),
                  "OW", " 4 ", "", 71),
              "Ended data extraction at byte " + std::to_string(pixel + 12) + "!"}));
    EXPECT_TRUE(b.host.messages.empty());
}

// A data set that cannot be read ends the listing after the meta group with a message, in the
// header file and in a box. A syntax not in the table whose data set reads as explicit VR
// little endian (every compressed-pixel syntax) is listed as such.
TEST(DicomReader, TransferSyntaxesThatCannotBeRead) {
    const std::string deflated = "1.2.840.10008.1.2.1.99";
    const std::string jpeg = "1.2.840.10008.1.2.4.50";
    struct Case {
        std::string uid, dataSet, last, message;
    } cases[] = {
        {deflated, std::string("\x8d\x55\x4b\x6c\x1b\x45", 6), "",
         "DICOM data set in the deflated explicit VR little endian transfer syntax "
         "(1.2.840.10008.1.2.1.99) cannot be read. Data extraction ended after the file meta "
         "group!"},
        {"1.2.3.4", implicitElement(0x0010, 0x0010, "AB"), "",
         "DICOM data set in an unknown transfer syntax (1.2.3.4) cannot be read. Data "
         "extraction ended after the file meta group!"},
        {jpeg, element(0x0010, 0x0010, "PN", "AB"),
         row("(0010,0010)", "PatientName", "PN", " 2 ", "AB"), ""},
        {kImplicit, "", "", ""}, // nothing after the meta group
    };
    for (const Case& c : cases) {
        DicomBench b;
        b.dictionary();
        b.convert(preamble() + metaGroup(c.uid) + c.dataSet);
        std::vector<std::string> lines = {markerLine(129), kHeading, metaRows(c.uid)};
        if (!c.last.empty()) lines.push_back(c.last);
        if (!c.message.empty()) lines.push_back(c.message);
        EXPECT_EQ(readBytes(b.header), crlf(lines)) << c.uid;
        if (c.message.empty()) {
            EXPECT_TRUE(b.host.messages.empty()) << c.uid;
            continue;
        }
        ASSERT_EQ(b.host.messages.size(), 1u) << c.uid;
        EXPECT_EQ(b.host.messages[0].text, c.message);
        EXPECT_EQ(b.host.messages[0].icon, Icon::None);
        EXPECT_EQ(b.s.rejections, 1);
        EXPECT_EQ(b.s.progress, 0);
    }
}

// Control characters never reach the header file raw: a text value holding one (other than the
// tab) is shown as hex pairs, and so is an unknown VR made of them.
// Without the preamble and "DICM" a data set is read from byte 0: implicit VR unless its first
// element names a VR; a meta group there is read as after the marker.
TEST(DicomReader, DataSetsWithoutPreambleAreReadFromTheStart) {
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::string charset = "ISO_IR 100";
    const std::string first = "File is of type DICOM without preamble and ID: read from byte 1 as ";
    // What follows the first tag decides: 0A 00 00 00 is a length and means implicit VR, the
    // letters CS mean explicit VR. In the third case the meta group is explicit and its UID then
    // makes the rest implicit.
    const Case cases[] = {
        {implicitElement(0x0008, 0x0005, charset) + implicitElement(0x0010, 0x0010, "AB"),
         {first + "implicit VR little endian", kHeading,
          row("(0008,0005)", "SpecificCharacterSet", "CS", " 10 ", charset),
          row("(0010,0010)", "PatientName", "PN", " 2 ", "AB")}},
        {element(0x0008, 0x0005, "CS", charset),
         {first + "explicit VR little endian", kHeading,
          row("(0008,0005)", "SpecificCharacterSet", "CS", " 10 ", charset)}},
        {metaGroup(kImplicit) + implicitElement(0x0010, 0x0010, "AB"),
         {first + "file meta group", kHeading, metaRows(kImplicit),
          row("(0010,0010)", "PatientName", "PN", " 2 ", "AB")}},
    };
    for (const Case& c : cases) {
        // No dictionary is written: kDictionary has no SpecificCharacterSet, so the names expected
        // here come from the built-in list.
        DicomBench b;
        b.convert(c.bytes);
        EXPECT_TRUE(b.host.messages.empty());
        EXPECT_EQ(readBytes(b.header), crlf(c.lines));
    }
}

// Raw deflate (no zlib header), as a deflated data set holds it.
std::string deflateRaw(const std::string& bytes) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // 64 bytes beyond the input size leave room for small inputs that grow when compressed; a
    // single deflate call with Z_FINISH returns Z_STREAM_END only if its output fits.
    std::string out(bytes.size() + 64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

TEST(DicomReader, DeflatedDataSetsAreInflated) {
    const std::string uid = "1.2.840.10008.1.2.1.99";
    const std::string dataSet = element(0x0010, 0x0010, "PN", "AB") +
                                element(0x0010, 0x1002, "SQ", "\x01\x02", kUndefined) +
                                itemTag(0xE0DD, 0) + element(0x0010, 0x0020, "LO", "ID7 ");
    const std::string meta = preamble() + metaGroup(uid);
    const std::string deflated = deflateRaw(dataSet);
    DicomBench b;
    b.convert(meta + deflated);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(
        readBytes(b.header),
        crlf({markerLine(129), kHeading, metaRows(uid),
              "Deflated data set from byte " + std::to_string(meta.size() + 1) + " inflated to " +
                  std::to_string(dataSet.size()) + " bytes; the positions below count in them",
              row("(0010,0010)", "PatientName", "PN", " 2 ", "AB"),
              row("(0010,1002)", "OtherPatientIDsSequence", "SQ", " 0 ", "01 02 "),
              row("(0010,0020)", "PatientID", "LO", " 4 ", "ID7 ")}));

    // a stream cut short is not inflated: the listing ends after the meta group, as before
    DicomBench cut;
    cut.convert(meta + deflated.substr(0, deflated.size() / 2));
    ASSERT_EQ(cut.host.messages.size(), 1u);
    EXPECT_EQ(readBytes(cut.header),
              crlf({markerLine(129), kHeading, metaRows(uid), cut.host.messages[0].text}));

    // a data set that inflates to nothing: its line still ends the listing
    DicomBench none;
    none.convert(meta + deflateRaw(""));
    EXPECT_TRUE(none.host.messages.empty());
    EXPECT_EQ(readBytes(none.header),
              crlf({markerLine(129), kHeading, metaRows(uid),
                    "Deflated data set from byte " + std::to_string(meta.size() + 1) +
                        " inflated to 0 bytes; the positions below count in them"}));
}

TEST(DicomReader, ControlCharactersAreShownAsHex) {
    DicomBench b;
    b.dictionary();
    // A tab and a padding NUL at the end do not lead to hex. The escape byte does, and then the
    // whole LT value is shown, final NUL included: 1B 24 42 00. A VR of CR and LF is unknown, so
    // it ends its element with length 0 and appears as 0D0A without a blank.
    b.convert(preamble() + element(0x0010, 0x0010, "PN", "A\r\nB") +
              element(0x0010, 0x0020, "LO", "A\tB") +
              element(0x0010, 0x0030, "DA", std::string("1\0", 2)) +
              element(0x0010, 0x4000, "LT", std::string("\x1B$B\0", 4)) +
              std::string("\x10\x00\x10\x00\r\n", 6));
    EXPECT_EQ(readBytes(b.header),
              crlf({markerLine(129), kHeading,
                    row("(0010,0010)", "PatientName", "PN", " 4 ", "41 0D 0A 42"),
                    row("(0010,0020)", "PatientID", "LO", " 3 ", "A\tB"),
                    row("(0010,0030)", "PatientBirthDate", "DA", " 2 ", "1"),
                    row("(0010,4000)", "Not in Dictionary", "LT", " 4 ", "1B 24 42 00"),
                    row("(0010,0010)", "PatientName", "0D0A", " 0 ", "")}));
}

// The elements of one of the three syntaxes, for the cases that hold in each.
struct Syntax {
    std::string uid;
    bool explicitVr = true;
    bool big = false;

    std::string u16(std::uint16_t v) const {
        std::string b;
        if (big)
            putBig16(b, v);
        else
            putU16(b, v);
        return b;
    }
    std::string u32(std::uint32_t v) const {
        return big ? u16(static_cast<std::uint16_t>(v >> 16)) + u16(static_cast<std::uint16_t>(v))
                   : u16(static_cast<std::uint16_t>(v)) + u16(static_cast<std::uint16_t>(v >> 16));
    }
    std::string el(std::uint16_t g, std::uint16_t e, const std::string& vr,
                   const std::string& value, std::int64_t length = -1) const {
        const auto n = static_cast<std::uint32_t>(
            length < 0 ? static_cast<std::int64_t>(value.size()) : length);
        if (!explicitVr) return u16(g) + u16(e) + u32(n) + value;
        if (longLength(vr)) return u16(g) + u16(e) + vr + u16(0) + u32(n) + value;
        return u16(g) + u16(e) + vr + u16(static_cast<std::uint16_t>(n)) + value;
    }
    std::string item(std::uint16_t e, std::uint32_t length) const {
        return u16(0xFFFE) + u16(e) + u32(length);
    }
    // a sequence of undefined length: its items' bytes, then its delimiter
    std::string sequence(std::uint16_t g, std::uint16_t e, const std::string& items) const {
        return el(g, e, "SQ", items, kUndefined) + item(0xE0DD, 0);
    }
};

const Syntax kSyntaxes[] = {
    {"1.2.840.10008.1.2.1", true, false},
    {kImplicit, false, false},
    {kBig, true, true},
};

// Whatever the syntax, a sequence of undefined length runs to its own delimiter: past nested
// sequences of undefined length, items of undefined and of defined length (one holding such a
// sequence), encapsulated pixel data inside an item and value bytes that look like delimiters
// in either byte order; any other element of undefined length (here an OB document) is such a
// sequence too. The listing goes on with the element after each.
TEST(DicomReader, SequencesOfUndefinedLengthEndAtTheirOwnDelimiterInEverySyntax) {
    const std::string lookAlike("\xFE\xFF\xDD\xE0\xFF\xFE\xE0\xDD\x00\x00\x00\x00", 12);
    for (const Syntax& x : kSyntaxes) {
        const std::string x1 = x.el(0x0010, 0x0020, "LO", "X1");
        const std::string nested = x.item(0xE000, static_cast<std::uint32_t>(x1.size())) + x1 +
                                   x.item(0xE000, kUndefined) +
                                   x.el(0x0043, 0x1029, "OB", lookAlike) + x.item(0xE00D, 0);
        const std::string pixels = x.item(0xE000, 0) + x.item(0xE000, 4) + "\x01\x02\x03\x04";
        const std::string definedItem = x.sequence(0x0010, 0x1002, x.item(0xE000, 0));
        const std::string items =
            x.item(0xE000, kUndefined) + x.el(0x0010, 0x0020, "LO", "ID") +
            x.sequence(0x0010, 0x1002, nested) + x.el(0x7FE0, 0x0010, "OB", pixels, kUndefined) +
            x.item(0xE0DD, 0) + x.item(0xE00D, 0) +
            x.item(0xE000, static_cast<std::uint32_t>(definedItem.size())) + definedItem;
        const std::string document = x.item(0xE000, 2) + "%P";
        std::string f = preamble() + metaGroup(x.uid) + x.el(0x0010, 0x0010, "PN", "AB") +
                        x.el(0x0010, 0x1002, "SQ", items, kUndefined) + x.item(0xE0DD, 0) +
                        x.el(0x0010, 0x0030, "DA", "19") +
                        x.el(0x0042, 0x0011, "OB", document, kUndefined) + x.item(0xE0DD, 0) +
                        x.el(0x0010, 0x0040, "CS", "F ");
        const std::size_t pixel = f.size() + (x.explicitVr ? 9 : 5);
        f += x.el(0x7FE0, 0x0010, "OW", "\x01\x02");
        DicomBench b;
        b.dictionary(kDictionary + "(0042,0011)  EncapsulatedDocument\r\n");
        b.convert(f);
        EXPECT_TRUE(b.host.messages.empty()) << x.uid;
        EXPECT_EQ(
            readBytes(b.header),
            crlf({markerLine(129), kHeading, metaRows(x.uid),
                  row("(0010,0010)", "PatientName", "PN", " 2 ", "AB"),
                  row("(0010,1002)", "OtherPatientIDsSequence", "SQ", " 0 ", hexOf(items)),
                  row("(0010,0030)", "PatientBirthDate", "DA", " 2 ", "19"),
                  row("(0042,0011)", "EncapsulatedDocument", "OB", " 0 ", hexOf(document)),
                  row("(0010,0040)", "Not in Dictionary", "CS", " 2 ", "F "),
                  row("(7FE0,0010)", "Image sequence start delimiter byte " + std::to_string(pixel),
                      "OW", " 2 ", "", 71),
                  "Ended data extraction at byte " + std::to_string(pixel + 3) + "!"}))
            << x.uid;
    }
}

// A UN element of undefined length holds a sequence in implicit VR little endian, whatever the
// syntax around it (the file's own delimiters stand in that syntax); where its bytes are not
// such items, the data set's syntax is tried, then the first delimiter, as for any sequence.
TEST(DicomReader, UnknownValuesOfUndefinedLengthAreImplicitSequences) {
    const Syntax implicitLittle{kImplicit, false, false};
    for (const Syntax& x : {kSyntaxes[0], kSyntaxes[2]}) {
        const std::string inner = implicitLittle.item(0xE000, kUndefined) +
                                  implicitLittle.el(0x0010, 0x0020, "", "ID") +
                                  implicitLittle.item(0xE00D, 0);
        const std::string items = implicitLittle.item(0xE000, kUndefined) +
                                  implicitLittle.el(0x0008, 0x1150, "", "1.2") +
                                  implicitLittle.el(0x0011, 0x1010, "", inner, kUndefined) +
                                  implicitLittle.item(0xE0DD, 0) + implicitLittle.item(0xE00D, 0);
        const std::string own =
            x.item(0xE000, kUndefined) + x.el(0x0010, 0x0020, "LO", "ID") + x.item(0xE00D, 0);
        const std::string f =
            preamble() + metaGroup(x.uid) + x.el(0x0008, 0x2112, "UN", items, kUndefined) +
            implicitLittle.item(0xE0DD, 0) + x.el(0x0009, 0x1001, "UN", own, kUndefined) +
            x.item(0xE0DD, 0) + x.el(0x0010, 0x0010, "PN", "AB");
        DicomBench b;
        b.convert(f);
        EXPECT_TRUE(b.host.messages.empty()) << x.uid;
        EXPECT_EQ(readBytes(b.header),
                  crlf({markerLine(129), kHeading, metaRows(x.uid),
                        row("(0008,2112)", "SourceImageSequence", "UN", " 0 ", hexOf(items)),
                        row("(0009,1001)", "Not in Dictionary", "UN", " 0 ", hexOf(own)),
                        row("(0010,0010)", "PatientName", "PN", " 2 ", "AB")}))
            << x.uid;
    }
}

// Without a transfer syntax (no meta group, or a meta group without (0002,0010)) the data set's
// syntax is told from its first element: explicit VR little or big endian, or implicit VR; so
// is a file without the preamble whose first element is big endian.
TEST(DicomReader, TheSyntaxOfADataSetWithoutOneIsToldFromItsFirstElement) {
    std::string version;
    putU32(version, 10);
    const std::string metaWithout =
        element(0x0002, 0x0000, "UL", version) + element(0x0002, 0x0002, "UI", "1.2.3 ");
    const std::string metaRowsWithout =
        row("(0002,0000)", "FileMetaInformationGroupLength", "UL", " 4 ", "10") + "\r\n" +
        row("(0002,0002)", "MediaStorageSOPClassUID", "UI", " 6 ", "1.2.3 ");
    const std::string listed =
        row("(0008,0005)", "SpecificCharacterSet", "CS", " 10 ", "ISO_IR 100") + "\r\n" +
        row("(0010,0010)", "PatientName", "PN", " 2 ", "AB");
    const std::string bare = "File is of type DICOM without preamble and ID: read from byte 1 as ";
    struct Case {
        std::string head, headLines;
        const Syntax* x;
    } cases[] = {
        {preamble(), markerLine(129), &kSyntaxes[2]},
        {preamble() + metaWithout, markerLine(129) + "\r\n" + kHeading + "\r\n" + metaRowsWithout,
         &kSyntaxes[2]},
        {preamble() + metaWithout, markerLine(129) + "\r\n" + kHeading + "\r\n" + metaRowsWithout,
         &kSyntaxes[1]},
        {preamble() + metaWithout, markerLine(129) + "\r\n" + kHeading + "\r\n" + metaRowsWithout,
         &kSyntaxes[0]},
        {"", bare + "explicit VR big endian", &kSyntaxes[2]},
    };
    for (const Case& c : cases) {
        const Syntax& x = *c.x;
        DicomBench b;
        b.convert(c.head + x.el(0x0008, 0x0005, "CS", "ISO_IR 100") +
                  x.el(0x0010, 0x0010, "PN", "AB"));
        EXPECT_TRUE(b.host.messages.empty()) << x.uid;
        const bool headed = c.headLines.find(kHeading) != std::string::npos;
        EXPECT_EQ(readBytes(b.header),
                  c.headLines + "\r\n" + (headed ? "" : kHeading + "\r\n") + listed + "\r\n")
            << x.uid << " " << c.head.size();
    }
}

// A deflated data set is inflated however far it inflates within what deflate can give: here
// 61 times its size, and about a thousand times (more than a MiB from about a KiB).
TEST(DicomReader, HighlyCompressedDeflatedDataSetsAreInflated) {
    const std::string uid = "1.2.840.10008.1.2.1.99";
    std::mt19937 rng(61);
    std::string mixed; // random bytes, then zeros: it inflates 61-fold
    for (int k = 0; k < 3000; ++k) putU8(mixed, static_cast<std::uint8_t>(rng()));
    mixed.append(216000, '\0');
    for (const std::string& value : {mixed, std::string(1200000, '\0')}) {
        const std::string dataSet =
            element(0x0009, 0x1010, "OB", value) + element(0x0010, 0x0020, "LO", "ID7 ");
        const std::string deflated = deflateRaw(dataSet);
        if (value.size() == mixed.size()) {
            EXPECT_GE(dataSet.size(), 61 * deflated.size());
            EXPECT_LT(dataSet.size(), 64 * deflated.size());
        }
        const Decoded d =
            decodeDicom(Source::memory(preamble() + metaGroup(uid) + deflated, "x.dcm"));
        EXPECT_EQ(d.fileMeta.number("inflated bytes"), static_cast<double>(dataSet.size()));
        const Fields& m = d.spectra.at(0).meta;
        ASSERT_EQ(m.size(), 4u) << value.size();
        EXPECT_EQ(m[2].text, value);
        EXPECT_EQ(m[3].text, "ID7 ");
        EXPECT_FALSE(d.fileMeta.has("unreadable"));
    }
}

} // namespace
} // namespace trelvo

namespace trelvo {
namespace {

// Random data sets in each syntax, of every element form a sequence can hold: sequences and
// items of defined and of undefined length nested a few deep, UN values of undefined length
// holding implicit-VR sequences, encapsulated fragments, and values holding the bytes of
// delimiters in either byte order.
struct DataSetWriter {
    std::mt19937& rng;

    std::string value() {
        static const std::string pieces[] = {"AB", std::string("\xFE\xFF\xDD\xE0", 4),
                                             std::string("\xFF\xFE\xE0\xDD", 4),
                                             std::string("\xFE\xFF\x0D\xE0", 4), "\xFF\xFF"};
        std::string v;
        for (unsigned k = rng() % 4; k > 0; --k) v += pieces[rng() % 5];
        return v;
    }
    // the items of a sequence, each of defined or undefined length
    std::string items(const Syntax& x, int depth) {
        std::string b;
        for (unsigned k = rng() % 3; k > 0; --k) {
            const std::string inner = dataSet(x, depth - 1, 1 + rng() % 3);
            if (rng() % 2)
                b += x.item(0xE000, kUndefined) + inner + x.item(0xE00D, 0);
            else
                b += x.item(0xE000, static_cast<std::uint32_t>(inner.size())) + inner;
        }
        return b;
    }
    // one element; its tag in `tag`
    std::string element(const Syntax& x, int depth, std::string& tag) {
        static const Syntax implicitLittle{kImplicit, false, false};
        switch (depth > 0 ? rng() % 7 : rng() % 3) {
        case 0:
            tag = "(0010,0020)";
            return x.el(0x0010, 0x0020, "LO", "ID");
        case 1:
            tag = "(0043,1029)";
            return x.el(0x0043, 0x1029, x.explicitVr ? "OB" : "UN", value());
        case 2:
            tag = "(0008,0060)";
            return x.el(0x0008, 0x0060, "CS", "CT");
        case 3: {
            tag = "(0008,1115)";
            const std::string v = items(x, depth);
            if (rng() % 2) return x.el(0x0008, 0x1115, "SQ", v);
            return x.el(0x0008, 0x1115, "SQ", v, kUndefined) + x.item(0xE0DD, 0);
        }
        case 4:
            tag = "(0009,1010)"; // private: UN, a sequence in implicit VR little endian
            return x.el(0x0009, 0x1010, "UN", items(implicitLittle, depth), kUndefined) +
                   implicitLittle.item(0xE0DD, 0);
        case 5: {
            tag = "(0042,0011)";
            std::string fragments = x.item(0xE000, 0);
            for (unsigned k = rng() % 3; k > 0; --k) {
                const std::string v = value();
                fragments += x.item(0xE000, static_cast<std::uint32_t>(v.size())) + v;
            }
            return x.el(0x0042, 0x0011, "OB", fragments, kUndefined) + x.item(0xE0DD, 0);
        }
        default:
            tag = "(0040,0275)";
            return x.el(0x0040, 0x0275, "SQ", items(x, depth), kUndefined) + x.item(0xE0DD, 0);
        }
    }
    std::string dataSet(const Syntax& x, int depth, unsigned n,
                        std::vector<std::string>* tags = nullptr) {
        std::string b, tag;
        for (unsigned k = 0; k < n; ++k) {
            b += element(x, depth, tag);
            if (tags) tags->push_back(tag);
        }
        return b;
    }
};

TEST(DicomDecoder, RandomNestedDataSetsAreListedElementByElementInEverySyntax) {
    std::mt19937 rng(246);
    DataSetWriter w{rng};
    for (int round = 0; round < 1500; ++round) {
        const Syntax& x = kSyntaxes[round % 3];
        std::vector<std::string> tags = {"(0002,0000)", "(0002,0010)"};
        std::string f = preamble() + metaGroup(x.uid) + w.dataSet(x, 3, 1 + rng() % 6, &tags);
        f += x.el(0x0010, 0x0010, "PN", "END ");
        tags.push_back("(0010,0010)");
        const Decoded d = decodeDicom(Source::memory(f, "x.dcm"));
        std::vector<std::string> listed;
        for (const FieldView& e : d.fileMeta)
            if (!e.key.empty() && e.key[0] == '(') listed.emplace_back(e.key);
        ASSERT_EQ(listed, tags) << round;
        EXPECT_EQ(d.spectra.at(0).meta.back().text, "END ") << round;
    }
}

} // namespace
} // namespace trelvo

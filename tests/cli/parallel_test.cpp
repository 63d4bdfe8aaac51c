// trelvo-convert started several times at once in one folder, as the README's `parallel`
// recipe does: every output must be what a single process writes, and two processes converting
// the same files must both finish cleanly.
#include "readers/iba/omdaq_fixture.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace trelvo {
namespace {

#ifdef _WIN32
// The workers are started by a POSIX shell, as the README's `parallel` recipe starts them.
TEST(TrelvoConvertInParallel, FourProcessesInOneFolderWriteWhatOneWrites) {
    GTEST_SKIP() << "the workers are started by a POSIX shell";
}
#else

namespace fs = std::filesystem;
using test::crlf;

// With four workers each one converts ten files of a format: worker 1 takes k = 1, 5, 9 and so on
// up to 37.
constexpr int kFiles = 40; // of each format

// The counts start at 1000 * k, so that an output made from another file's input would differ from
// the single run's. The 8 after D0 01 is the number of counts and must match the loop at the end.
std::string cnfFile(int k) {
    std::string b = std::string("\xD0\x01", 2);
    test::putU8(b, 8);
    test::putU8(b, 0);
    b += std::string(30, '\0');
    test::putU8(b, 1);
    test::putU64(b, 0);
    // The real time of 20 s and the live time of 19 s, in ticks of 100 ns, are each stored as the
    // bitwise complement.
    test::putU64(b, ~(20ull * 10000000));
    test::putU64(b, ~(19ull * 10000000));
    for (int i = 0; i < 8; ++i) test::putI32(b, 1000 * k + i);
    return b;
}

// The header comes to 32 bytes, and its last field, 64, must agree with the number of counts after
// it. For k = 0 all the counts are zero.
std::string chnFile(int k) {
    std::string b;
    test::putI16(b, -1);
    test::putI16(b, 1);
    test::putI16(b, 1);
    b += "07";
    test::putI32(b, 1000 + k);
    test::putI32(b, 950);
    b += "01JAN991";
    b += "1200";
    test::putI16(b, 0);
    test::putI16(b, 64);
    for (int i = 0; i < 64; ++i) test::putI32(b, k * i);
    return b;
}

// The header is filler. Both callers pass 0 for it, so that their counts begin at once, the first
// being 7 * k.
std::string longs(int k, int n, std::size_t header) {
    std::string b(header, '\x33');
    for (int i = 0; i < n; ++i) test::putI32(b, k * 7 + i);
    return b;
}

std::string spuFile(int k) {
    std::string b;
    test::putI32(b, 32);
    return b + longs(k, 32, 0);
}

std::string oldMcaFile(int k) {
    std::string b(1024, '\x33');
    for (int i = 0; i < 32; ++i) {
        // Each count is written as two 16-bit words, the high one first. For k = 1 and i = 0 the
        // count is 70000 = 1 * 65536 + 4464, which gives the words 1 and 4464, so that the high
        // word is in use from k = 1 on.
        const std::uint32_t v = static_cast<std::uint32_t>(k * 70000 + i);
        test::putAt<std::uint16_t>(b, b.size(), static_cast<std::uint16_t>(v >> 16));
        test::putAt<std::uint16_t>(b, b.size(), static_cast<std::uint16_t>(v));
    }
    return b;
}

std::string spxFile(int k) {
    std::string channels;
    // There is no comma after the tenth number, so that the list holds exactly the 10 channels
    // that ChannelCount states.
    for (int i = 0; i < 10; ++i) channels += std::to_string(k + i) + (i < 9 ? "," : "");
    return crlf({"<?xml version=\"1.0\" encoding=\"WINDOWS-1252\" standalone=\"yes\"?>",
                 "<TRTSpectrumList>", "  <ClassInstance Type=\"TRTSpectrum\" Name=\"Spectrum 1\">",
                 "    <TRTHeaderedClass>",
                 "      <ClassInstance Type=\"TRTSpectrumHardwareHeader\">",
                 "        <RealTime>30500</RealTime>", "        <LifeTime>30000</LifeTime>",
                 "      </ClassInstance>", "      <ClassInstance Type=\"TRTSpectrumHeader\">",
                 "        <Date>17.11.2018</Date>", "        <Time>14:05:09</Time>",
                 "        <ChannelCount>10</ChannelCount>", "      </ClassInstance>",
                 "    </TRTHeaderedClass>", "    <Channels>" + channels + "</Channels>",
                 "  </ClassInstance>", "</TRTSpectrumList>"});
}

std::string xmlFile(int k) {
    std::vector<std::string> lines = {"<?xml version=\"1.0\"?>", "<DataBlock>"};
    for (int i = 0; i < 20; ++i)
        lines.push_back("<Data><x>" + std::to_string(i) + ".5</x><y>" + std::to_string(k * i) +
                        "</y></Data>");
    lines.push_back("</DataBlock>");
    return crlf(lines);
}

std::string jcampFile(int k) {
    // The header and the data line must agree: X from 100 to 104 in steps of 2 makes three points,
    // and the line holds three ordinates after its starting X of 100.
    return crlf({"##TITLE= test spectrum", "##JCAMP-DX= 4.24 $$ hand-made", "##XFACTOR= 1",
                 "##YFACTOR= 1", "##FIRSTX= 100", "##LASTX= 104", "##FIRSTY= 10", "##DELTAX= 2",
                 "##NPOINTS= 3", "##XYDATA= (X++(Y..Y))",
                 "100 " + std::to_string(k) + " 20 " + std::to_string(30 + k), "##END="});
}

std::string csvFile(int k) {
    // Two value columns share one x column: for k = 3 the row of i = 2 is "2,6,5".
    std::string t = "x,a,b\r\n";
    for (int i = 0; i < 20; ++i)
        t += std::to_string(i) + "," + std::to_string(k * i) + "," + std::to_string(k + i) + "\r\n";
    return t;
}

std::string channelText(int k) {
    // Eight numbers stand on a line, so the 30 make three full lines and a last one of six that
    // has no line end. A caller that adds more text must end that line itself.
    std::string t;
    for (int i = 0; i < 30; ++i)
        t += " " + std::to_string(k * 100 + i) + (i % 8 == 7 ? "\r\n" : "");
    return t;
}

std::string speFile(int k) {
    // The line end before $ROI closes the unfinished last line of channelText. "0 29" are the
    // first and last channel of its 30 numbers.
    return crlf({"$SPEC_ID:", "x", "$DATA:", "0 29"}) + channelText(k) + "\r\n$ROI:\r\n";
}

std::string ascFile(int k) {
    std::string t;
    for (int i = 0; i < 54; ++i) t += "heading\r\n";
    return t + channelText(k);
}

std::string twelveLinesHeaded(int k) {
    return crlf(std::vector<std::string>(12, "heading")) + channelText(k);
}

std::string odfFile(int k) {
    std::vector<std::string> lines;
    for (int i = 0; i < 30; ++i) lines.push_back(std::to_string(i) + " " + std::to_string(k + i));
    return crlf(lines);
}

std::string evtFile(int k) {
    std::string b;
    for (int i = 0; i < 300; ++i) test::putF64(b, k + i * 0.5);
    return b;
}

std::string omdaqFile(int k) {
    test::OmdaqFields f;
    // The header must state the same number of channels as the loop below writes.
    f.n = 64;
    std::string b = test::omdaqHeader(f);
    for (int i = 0; i < 64; ++i) test::putI32(b, k * 3 + i);
    return b;
}

std::string rdFile(int k) {
    std::string b(250, '\0');
    test::putAt<double>(b, 94, 1.5406);
    test::putAt<double>(b, 102, 1.54439);
    test::putAt<double>(b, 110, 0.5);
    test::putAt<double>(b, 214, 0.02);
    test::putAt<double>(b, 222, 10.0);
    // The last position is 39 steps after the first, since 40 points have 39 intervals: 10.0 +
    // 0.02 * 39 = 10.78. The number of points and this value must be changed together.
    test::putAt<double>(b, 230, 10.0 + 0.02 * 39);
    for (int i = 0; i < 40; ++i) test::putI16(b, static_cast<std::int16_t>(k * 10 + i));
    return b;
}

std::string phoFile(int k) {
    std::string b(128, '\x7F');
    test::putAt<std::int16_t>(b, 40, 2009);
    // The 20 is the length of each of the three arrays that follow the 128-byte header one after
    // another: integers, which are the same for every k, and two runs of floats that depend on k.
    test::putAt<std::int32_t>(b, 114, 20);
    for (int i = 0; i < 20; ++i) test::putI32(b, 190 + i);
    for (int i = 0; i < 20; ++i) test::putF32(b, 0.25f * static_cast<float>(k + i));
    for (int i = 0; i < 20; ++i) test::putF32(b, 1.5f * static_cast<float>(k - i));
    return b;
}

std::string spaFile(int k) {
    std::string b(1599, '\x55');
    test::putAt<std::int32_t>(b, 386, 1234);
    test::putAt<std::int32_t>(b, 564, 20);
    // The two ends fit the 20 values: from 4000 down to 3962 are 19 steps of 2.
    test::putAt<float>(b, 576, 4000);
    test::putAt<float>(b, 580, 3962);
    test::putAt<float>(b, 584, 0.5f);
    test::putAt<std::int32_t>(b, 588, 1801);
    // The explicit length keeps the three zero bytes, at which a plain literal would end. With
    // these 7 bytes the values begin at offset 1606.
    b += std::string("\r\n\r\n\0\0\0", 7);
    for (int i = 0; i < 20; ++i) test::putF32(b, 0.5f * static_cast<float>(k - i));
    return b;
}

std::string spcFile(int k) {
    std::string b(512, '\0');
    b[1] = 0x4B;
    b[2] = 3;
    // 128 does not fit a signed char, hence the cast.
    b[3] = static_cast<char>(128);
    test::putAt<std::int32_t>(b, 4, 20);
    test::putAt<double>(b, 8, 100);
    // As with the 20 values below, the ends count intervals: 19 steps of 5 lead from 100 to 195.
    test::putAt<double>(b, 16, 100 + 19 * 5);
    // Five numbers are packed into one word: 2003 from bit 20 up, then fields of 4, 5, 5 and 6
    // bits. Each value must fit its field, or it would spill into the one above.
    test::putAt<std::uint32_t>(b, 32, 2003u << 20 | 2u << 16 | 7u << 11 | 9u << 6 | 5u);
    b += std::string(32, '\x11');
    for (int i = 0; i < 20; ++i) test::putF32(b, 1.25f * static_cast<float>(k * i));
    return b;
}

std::string rawFile(int k) {
    // RAW1.01: one range of 20 steps
    std::string b(1056 + 4 * 20, '\0');
    // The replacement has the length of what it replaces, so that the offsets used below stay
    // right.
    b.replace(0, 7, "RAW1.01");
    test::putAt<std::int32_t>(b, 712, 304);
    test::putAt<std::int32_t>(b, 716, 20);
    test::putAt<double>(b, 728, 10.0);
    test::putAt<double>(b, 888, 0.02);
    // The 304 at offset 712 and this 40 lead to the first value: 712 + 304 + 40 = 1056, which is
    // also where the loop starts writing. Changing one of them means moving the others.
    test::putAt<std::int32_t>(b, 968, 40);
    for (int i = 0; i < 20; ++i)
        test::putAt<float>(b, 1056 + 4 * i, static_cast<float>(k * 10 + i) + 0.5f);
    return b;
}

// An LF-only file for an even k (the reader leaves its CR LF copy as "std_crlf.gaml"), CR LF
// for an odd one.
std::string gamlFile(int k) {
    // Both arrays are raw 32-bit floats before they are turned into base64. The largest ordinate,
    // 39029, is still exact in a float.
    std::string x, y;
    for (int i = 0; i < 30; ++i) {
        test::putF32(x, static_cast<float>(i));
        test::putF32(y, static_cast<float>(1000 * k + i));
    }
    const std::string eol = k % 2 ? "\r\n" : "\n";
    return "<?xml version=\"1.0\"?>" + eol + "<GAML>" + eol + "<Xdata>" + eol + "<values>" +
           test::base64(x) + eol + "</values>" + eol + "<Ydata>" + eol + "<values>" +
           test::base64(y) + "</values>" + eol + "</Ydata>" + eol + "</GAML>" + eol;
}

std::string mpaText(int k, int adcs, const char* general) {
    std::string t = general;
    for (int a = 0; a < adcs; ++a)
        t += "[ADC" + std::to_string(a + 1) +
             "]\r\nrange=6\r\ncftfak=2580100\r\nactive=" + (a % 2 ? "0" : "1") +
             "\r\nrealtime=10.5\r\nlivetime=" + std::to_string(k) + "\r\nroimin=0\r\n";
    // Blocks are written for the active converters alone, and they are numbered from 0 while the
    // converters are numbered from 1. With four converters ADC1 and ADC3 are active, and their
    // blocks are DATA0 and DATA2.
    for (int a = 0; a < adcs; a += 2) {
        t += "[DATA" + std::to_string(a) + ",6 ]\r\n";
        for (int i = 0; i < 6; ++i) t += std::to_string(k * 10 + a + i) + "\r\n";
    }
    return t;
}

std::string taFile(int k) {
    std::string b = "TA Instruments\r\nrun " + std::to_string(k) + "\r\nTime (min)\r\n\x01\x02";
    for (int i = 0; i < 30; ++i) test::putF32(b, 0.25f * static_cast<float>(k + i));
    return b;
}

std::string s100File(int k) {
    std::string b(128, '\x07');
    test::putAt<std::int32_t>(b, 48, 250 + k);
    test::putAt<std::int32_t>(b, 52, 500 + k);
    for (int i = 0; i < 30; ++i) test::putI32(b, k * 100 + i);
    return b;
}

std::string s35File(int k) {
    std::string b(270, '\x01');
    for (int i = 0; i < 256; ++i) {
        if (i % 256 == 0) b += "HDR\x02\x03";
        // Three bytes hold a count in the order high, low, middle. For k = 1 and i = 1 the count
        // is 1977, or 0x0007B9, written as 00 B9 07. The largest count, 288135, fits in 24 bits.
        const auto v = static_cast<std::uint32_t>(k * 1000 + i * 977);
        test::putU8(b, static_cast<std::uint8_t>(v >> 16));
        test::putU8(b, static_cast<std::uint8_t>(v));
        test::putU8(b, static_cast<std::uint8_t>(v >> 8));
    }
    return b + std::string(52, '\x7F');
}

// Explicit VR little endian: a name, a sequence of undefined length (listed in hex), an ID.
std::string dicomElement(std::uint16_t g, std::uint16_t e, const std::string& vr,
                         const std::string& value, std::uint32_t length) {
    std::string b;
    test::putI16(b, static_cast<std::int16_t>(g));
    test::putI16(b, static_cast<std::int16_t>(e));
    b += vr;
    // A sequence has two reserved bytes and a 32-bit length, the other types used here a 16-bit
    // length. The length is a parameter of its own because an undefined one, 0xFFFFFFFF, cannot be
    // taken from the value.
    if (vr == "SQ") {
        test::putI16(b, 0);
        test::putI32(b, static_cast<std::int32_t>(length));
    } else {
        test::putI16(b, static_cast<std::int16_t>(length));
    }
    return b + value;
}

// The patient ID uses k % 10 to stay at the three characters its length states, so it repeats
// after ten files; the patient name still tells the files apart.
std::string dicomFile(int k) {
    const std::string name = "Patient^" + std::to_string(k);
    std::string items;
    for (int i = 0; i < 40; ++i) items += static_cast<char>(k + i);
    // The sequence has no stated length, so this delimiter (FFFE,E0DD) of length 0 has to end it.
    // The item bytes go no higher than 78 and cannot be mistaken for it.
    std::string end;
    test::putI16(end, static_cast<std::int16_t>(0xFFFE));
    test::putI16(end, static_cast<std::int16_t>(0xE0DD));
    test::putI32(end, 0);
    return std::string(128, '\0') + "DICM" +
           dicomElement(0x0002, 0x0010, "UI", std::string("1.2.840.10008.1.2.1\0", 20), 20) +
           dicomElement(0x0010, 0x0010, "PN", name, static_cast<std::uint32_t>(name.size())) +
           dicomElement(0x0010, 0x1002, "SQ", items, 0xFFFFFFFF) + end +
           dicomElement(0x0010, 0x0020, "LO", "ID" + std::to_string(k % 10), 3);
}

// One line for each element that dicomFile writes; an element added there needs its line here.
const char kDicomTags[] = "(0002,0010)  TransferSyntaxUID\r\n(0010,0010)  PatientName\r\n"
                          "(0010,1002)  OtherPatientIDsSequence\r\n(0010,0020)  PatientID\r\n";

struct Format {
    const char* ext;
    std::function<std::string(int)> bytes;
    bool oneFileABatch = false; // the batch ends after a file of this format
    // Options given in the table replace this default as a whole: an entry that still wants the
    // SPE output must repeat --spe, as the two "mca" entries do.
    const char* options = "--spe";
    // The two formats with the extension "mca" need different stems, or the second would overwrite
    // the inputs of the first.
    const char* stem = ""; // the start of the file names, when not "f" and the extension
};

const Format kFormats[] = {
    {"cnf", cnfFile, false},
    {"chn", chnFile, false},
    {"spu", spuFile, false},
    {"bin", oldMcaFile, false},
    {"spx", spxFile, false},
    {"xml", xmlFile, false},
    {"jdx", jcampFile, false},
    {"csv", csvFile, true},
    {"dat", channelText, false},
    {"spe", speFile, false},
    {"asc", ascFile, false},
    {"odf", odfFile, false},
    {"evt", evtFile, false},
    {"dxp", [](int k) { return longs(k, 4096, 0); }, false},
    {"_", omdaqFile, false},
    {"rd", rdFile, false},
    {"pho", phoFile, false, "--subtype Shim_PHO"},
    {"spa", spaFile, false},
    {"spc", spcFile, false},
    {"raw", rawFile, false},
    {"gaml", gamlFile, false},
    {"mpa", [](int k) { return mpaText(k, 4, "range=6\r\nmpafmt=asc\r\nsephead=0\r\n"); }, false},
    {"mp", [](int k) { return mpaText(k, 1, "mpafmt=dat\r\nfmt=asc\r\n"); }, false},
    {"001", taFile, false, "--subtype ATA", "fta"},
    {"mca", s100File, false, "--spe --subtype S100", "fsa"},
    {"mca", s35File, false, "--spe --subtype S35F", "fsb"},
    {"dcm", dicomFile, false},
    {"dx", jcampFile, false},
    {"rbs", twelveLinesHeaded, false},
    {"sim", twelveLinesHeaded, false},
};

// The extension is part of the stem because outputs take their names from it: "fcnf3.cnf" and
// "fchn3.chn" must not both lead to "f3.odf". The OMDAQ files, whose extension is "_", become
// "fomd3._".
std::string inputName(const Format& f, int k) {
    const std::string stem =
        *f.stem ? f.stem : std::string("f") + (f.ext[0] == '_' ? "omd" : f.ext);
    return stem + std::to_string(k) + "." + f.ext;
}

// The inputs, every one with the same modification time (SPE headings show it).
std::vector<std::string> writeInputs(const test::TempDir& dir) {
    std::vector<std::string> names;
    // The time is read once, before the loops, since a reading for each file would give them
    // different times.
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const Format& f : kFormats)
        for (int k = 0; k < kFiles; ++k) {
            const std::string name = inputName(f, k);
            test::writeBytes(dir.file(name), f.bytes(k));
            // This must follow the writing, which sets the time anew.
            fs::last_write_time(dir.file(name), when);
            names.push_back(name);
        }
    test::writeBytes(dir.file("DICOM.tags"), kDicomTags); // read from the working folder
    // Being listed as an input keeps the file from being removed with the outputs, so that later
    // runs find it too.
    names.push_back("DICOM.tags");
    return names;
}

// The shell commands of worker w of n: its share of every format's files, one call per format
// (or per file where a file ends the batch).
std::string workerCommands(int w, int n) {
    const std::string call = "'" TRELVO_CONVERT "' ";
    // Messages are appended to "err" and the worker's number. A "fail" file comes into being only
    // when a call returns a nonzero code, and the worker then goes on with its next command.
    const std::string end =
        " >/dev/null 2>>err" + std::to_string(w) + " || echo $? >>fail" + std::to_string(w) + "\n";
    std::string cmds;
    // the calls of one file first, while the folder holds few files (every call looks at all)
    for (const Format& f : kFormats)
        for (int k = w; k < kFiles && f.oneFileABatch; k += n)
            cmds += call + f.options + " " + inputName(f, k) + end;
    for (const Format& f : kFormats) {
        std::string files;
        // The names are gathered into one call, with k stepping by n from w, so that the shares of
        // the n workers do not overlap and together cover all the files. With n = 1 the one worker
        // takes everything.
        for (int k = w; k < kFiles && !f.oneFileABatch; k += n) files += " " + inputName(f, k);
        if (!files.empty()) cmds += call + f.options + files + end;
    }
    return cmds;
}

// Runs workers at once in the folder; the messages and failures they reported.
std::string runWorkers(const test::TempDir& dir, int workers, bool sameFiles) {
    // With sameFiles every worker gets the commands of worker 0 of 1, so they all append to the
    // same "err0" and "fail0". Otherwise each has its own share and its own two files.
    std::string script = "cd '" + dir.path().string() + "' || exit 9\n";
    for (int w = 0; w < workers; ++w)
        script += "(\n" + workerCommands(sameFiles ? 0 : w, sameFiles ? 1 : workers) + ") &\n";
    // A plain wait returns 0 whatever the workers returned. The exit code checked below therefore
    // tells that the shell ran and reached the folder, while failed conversions are known from the
    // "fail" files.
    script += "wait\n";
    // The script lies beside the folder and not in it, where it would be taken for an output.
    test::writeBytes(dir.path().parent_path() / (dir.path().filename().string() + ".sh"), script);
    const std::string sh = (dir.path().parent_path() / (dir.path().filename().string() + ".sh"));
    const int rc = std::system(("sh '" + sh + "'").c_str());
    fs::remove(sh);
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0);
    std::string reported;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename();
        // The "err" files exist even when nothing went wrong, so a report is not empty after a
        // good run; callers search its text instead. Both kinds are removed here to leave the
        // outputs alone in the comparison.
        if (name.rfind("err", 0) == 0 || name.rfind("fail", 0) == 0) {
            reported += name + ": " + test::readBytes(e.path()) + "\n";
            fs::remove(e.path());
        }
    }
    return reported;
}

// The text after `mark` up to the line end, masked.
void mask(std::string& bytes, const std::string& mark) {
    // Only the first occurrence is masked, and text without the mark stays as it is. Where no line
    // end follows, everything to the end is replaced.
    const std::size_t p = bytes.find(mark);
    if (p == std::string::npos) return;
    const std::size_t from = p + mark.size();
    bytes.replace(from, bytes.find("\r\n", from) - from, "(date)");
}

// Every file of the folder after a run, the dates of the run masked: an SPE heading of a
// channel file derived from a ".dat" written in the run bears that file's time, a GAML header
// the time of the conversion. The copy that the GAML reader leaves in the working folder is
// that of whichever LF-only input came last: it must be one of them, whole.
std::map<std::string, std::string> contents(const test::TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        std::string bytes = test::readBytes(e.path());
        mask(bytes, "$DATE_MEA:\r\n");
        mask(bytes, " read on the ");
        if (e.path().filename() == "std_crlf.gaml") {
            bool whole = false;
            // Even numbers only, as these are the inputs with bare LF line ends.
            for (int k = 0; k < kFiles; k += 2) {
                std::string lf = gamlFile(k), copy;
                for (char c : lf) (c == '\n' ? copy += "\r\n" : copy += c);
                // The copy has one more line end than the input. A copy that matches no input
                // keeps its bytes and so differs from the fixed text of a good run.
                whole |= bytes == copy + "\r\n";
            }
            if (whole) bytes = "(the copy of an LF-only input)";
        }
        files[e.path().filename()] = bytes;
    }
    return files;
}

// A folder of inputs, converted by one process and then again as a test asks: the outputs
// name their folder, so that both runs must be made in the same one.
struct Folder {
    test::TempDir dir;
    // Must stay declared after dir, since members are initialized in order and this one writes
    // into that folder.
    std::vector<std::string> inputs = writeInputs(dir);
    std::map<std::string, std::string> single;

    // The single run is the reference for all later ones, so it is checked first: it must report
    // no failure and leave at least one output for each input.
    Folder() {
        const std::string reported = runWorkers(dir, 1, false);
        EXPECT_EQ(reported.find("fail"), std::string::npos) << reported;
        single = contents(dir);
        std::set<std::string> outputs; // their names without the extension
        for (const auto& [name, bytes] : single)
            if (std::find(inputs.begin(), inputs.end(), name) == inputs.end())
                outputs.insert(name.substr(0, name.rfind('.')));
        for (const std::string& input : inputs) {
            // "a.odf", "a-1.dat" (CSV), "a001.hdr" (a TA file "a.001"), "F0a.odf" (MPA, ADC 0)
            const std::string stem = input.substr(0, input.rfind('.'));
            const std::string ext = input.substr(input.rfind('.') + 1);
            EXPECT_TRUE(input == "DICOM.tags" || outputs.count(stem) ||
                        outputs.count(stem + "-1") || outputs.count(stem + ext) ||
                        outputs.count("F0" + stem))
                << input << " gave no output";
        }
        // Without this a later run that wrote nothing would still find the right files in place.
        removeOutputs();
    }
    void removeOutputs() {
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (std::find(inputs.begin(), inputs.end(), e.path().filename()) == inputs.end())
                fs::remove(e.path());
    }
    void expectTheSingleRunsFiles() const {
        // Equal sizes and a match for each name together rule out extra files as well. The inputs
        // are in both maps, so a changed input is noticed too.
        const std::map<std::string, std::string> got = contents(dir);
        EXPECT_EQ(got.size(), single.size());
        for (const auto& [name, bytes] : single) {
            const auto it = got.find(name);
            if (it == got.end())
                ADD_FAILURE() << name << " is missing";
            else
                EXPECT_TRUE(it->second == bytes) << name << " differs";
        }
    }
};

// The folder and the single run, shared by the tests (the outputs of each test are removed
// after it).
class TrelvoConvertInParallel : public ::testing::Test {
  protected:
    // Built once for the suite, because the single run converts all the inputs and its outputs can
    // serve every test.
    static void SetUpTestSuite() { folder_ = new Folder; }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    void TearDown() override { folder_->removeOutputs(); }
    static Folder* folder_;
};

Folder* TrelvoConvertInParallel::folder_ = nullptr;

TEST_F(TrelvoConvertInParallel, FourProcessesInOneFolderWriteWhatOneWrites) {
    const std::string reported = runWorkers(folder_->dir, 4, false);
    EXPECT_EQ(reported.find("fail"), std::string::npos) << reported;
    folder_->expectTheSingleRunsFiles();
}

TEST_F(TrelvoConvertInParallel, TwoProcessesOnTheSameFilesBothFinishCleanly) {
    const std::string reported = runWorkers(folder_->dir, 2, true);
    EXPECT_EQ(reported.find("fail"), std::string::npos) << reported;
    // Also catches an error that was reported without a nonzero exit code. The name "err0" in the
    // report does not match, as the search is case-sensitive.
    EXPECT_EQ(reported.find("Error"), std::string::npos) << reported;
    folder_->expectTheSingleRunsFiles();
}
#endif

} // namespace
} // namespace trelvo

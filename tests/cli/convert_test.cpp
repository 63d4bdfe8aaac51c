// trelvo-convert run as a user runs it.
#include "runtime/paths.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <set>
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace trelvo {
namespace {

// What one run left behind: the exit status, or -1 when the program did not start or did not exit
// normally, and the two streams as text with LF line ends.
struct Outcome {
    int status;
    std::string out, err;
};

// The terminal's lines as LF ends them: Windows' C runtime writes text streams with CR LF.
std::string lineEnds(std::string text) {
#ifdef _WIN32
    // Only a CR directly before an LF is dropped, so "a\r\nb" becomes "a\nb" and a lone CR stays.
    // The search starts afresh after each removal.
    for (std::size_t p; (p = text.find("\r\n")) != std::string::npos;) text.erase(p, 1);
#endif
    return text;
}

#ifdef _WIN32
// The program started without a shell (cmd.exe would pass the names beyond its code page
// damaged), in the folder, its output and messages into the files out and err.
int runIn(const std::string& folder, const std::string& commandLine, const std::string& out,
          const std::string& err) {
    // The TRUE makes the two file handles inheritable. Together with the TRUE passed to
    // CreateProcessW it lets the child write to them; without either the child would have no
    // usable output.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    auto create = [&](const std::string& name) {
        return CreateFileW(filePath(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    const HANDLE o = create(out), e = create(err);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    // Without this flag Windows ignores the three standard handles set below.
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = o;
    start.hStdError = e;
    PROCESS_INFORMATION p{};
    // CreateProcessW may write into its command line, so it gets a buffer of its own that can be
    // changed and not a constant string.
    std::wstring command = filePath(commandLine).wstring();
    // This value stays when the process cannot be started, so the caller sees -1, which no test
    // expects as a status.
    DWORD code = static_cast<DWORD>(-1);
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       filePath(folder).c_str(), &start, &p)) {
        // The exit code is final only after the process has ended, so the wait comes before it is
        // read.
        WaitForSingleObject(p.hProcess, INFINITE);
        GetExitCodeProcess(p.hProcess, &code);
        CloseHandle(p.hThread);
        CloseHandle(p.hProcess);
    }
    // Closed before the return, because convert reads and then removes both files, and an open
    // handle without delete sharing would block the removal.
    CloseHandle(o);
    CloseHandle(e);
    return static_cast<int>(code);
}
#endif

// Runs the program with dir as its working folder, so args can name files relative to it. The args
// are one piece of command line and not a list: a name with blanks must bring its own quotes.
Outcome convert(const std::string& args, const test::TempDir& dir) {
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
#ifdef _WIN32
    const int status = runIn(dir.path().string(), "\"" TRELVO_CONVERT "\" " + args, out, err);
#else
    // The shell splits args at blanks, while the folder, the program and the two output files
    // stand in single quotes. A path that itself holds a single quote would break the command.
    const std::string cmd = "cd '" + dir.path().string() + "' && '" TRELVO_CONVERT "' " + args +
                            " >'" + out + "' 2>'" + err + "'";
    const int rc = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code: an exit with 1 has to be unpacked by
    // WEXITSTATUS, and that is valid only if WIFEXITED holds.
    const int status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
#endif
    Outcome r{status, lineEnds(test::readBytes(out)), lineEnds(test::readBytes(err))};
    // The captured streams lie in the folder under test. They are removed so that tests which list
    // that folder afterwards find only inputs and outputs.
    std::remove(out.c_str());
    std::remove(err.c_str());
    return r;
}

TEST(TrelvoConvert, ConvertsAndReportsTheLastStatus) {
    test::TempDir dir;
    test::writeBytes(dir.file("a.dat"), "     100     102       5");
    const Outcome r = convert("--spo a.dat", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "Finished 1 files\n");
    EXPECT_EQ(r.err, "");
    // Three counts become three rows of channel and count, with channels numbered from 0. The .spo
    // option adds its file and does not replace this one.
    EXPECT_EQ(test::readBytes(dir.file("a.odf")), " 0  100\r\n 1  102\r\n 2  5\r\n");
    EXPECT_EQ(test::readBytes(dir.file("a.spo")),
              " 3            0\r\n     100     102       5\r\n");
}

TEST(TrelvoConvert, QuestionsAreAnsweredNoUnlessYes) {
    test::TempDir dir;
    test::writeBytes(dir.file("plain"), "1 2");
    // A name without an extension leads to the question. Nobody is there to answer it, so it
    // counts as a no: the file is refused with status 1, and the question still appears on stderr.
    Outcome r = convert("plain", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "plain: [none] WARNING: format option not recognized! Conversion may be awkward, "
              "proceed?\ntrelvo-convert: not converted: plain\n");
    r = convert("--yes plain", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(test::readBytes(dir.file("plain.odf")), " 0  1\r\n 1  2\r\n");
}

TEST(TrelvoConvert, FailuresGoToStderrOnOneLine) {
    test::TempDir dir;
    // The second word is no number, which makes the reader fail with a type mismatch after a valid
    // first count.
    test::writeBytes(dir.file("b.dat"), "1 x");
    const Outcome r = convert("b.dat", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "b.dat: [information] ! CHECK FOR ERROR ! /  / Error 13 Type mismatch: b.dat holds "
              "a text where a number belongs in "
              "'ODF writing'       \ntrelvo-convert: not converted: b.dat\n");
}

// Files of several families, each with the files its conversion writes next to it.
struct Family {
    // args holds the options alone; the test puts the folder and the input name behind them, so
    // one family can be run with and without an output folder.
    std::string args, input, content;
};

std::vector<Family> families() {
    std::string chn;
    // The fields up to the counts must fill 32 bytes: three 16-bit words, two characters, two
    // 32-bit times, twelve characters of date and time, two 16-bit words. The last word is the
    // channel count, at offset 30.
    test::putI16(chn, -1);
    test::putI16(chn, 1);
    test::putI16(chn, 1);
    chn += "07";
    test::putI32(chn, 1000);
    test::putI32(chn, 950);
    chn += "01JAN9911200";
    test::putI16(chn, 0);
    test::putI16(chn, 4);
    for (std::int32_t c : {7, 8, 9, 10}) test::putI32(chn, c);
    // The abscissa runs from 100 to 104 in steps of 2, which gives the three points announced. The
    // data line starts with its x, 100, and the three ordinates follow.
    const std::string jdx =
        test::crlf({"##TITLE= t", "##JCAMP-DX= 4.24", "##XFACTOR= 1", "##YFACTOR= 1",
                    "##FIRSTX= 100", "##LASTX= 104", "##DELTAX= 2", "##NPOINTS= 3",
                    "##XYDATA= (X++(Y..Y))", "100 10 20 30", "##END="});
    // CNF: the D0 01 marker and channel count, the time record, the counts at the end
    std::string cnf = std::string(7, '\x05') + "\xD0\x01";
    // The channel count follows the marker at once. The seven bytes in front of the marker mean
    // that it has to be searched for and is not found at offset 0.
    test::putI16(cnf, 3);
    cnf += std::string(30, '\0');
    test::putU8(cnf, 1);
    // Times are in units of 100 ns, hence the factor of ten million. The start is stored as it is,
    // the two durations of 20 s and 19 s as their bitwise complement.
    test::putU64(cnf, 5'000'000ULL * 10'000'000ULL);
    test::putU64(cnf, ~(20ULL * 10'000'000ULL));
    test::putU64(cnf, ~(19ULL * 10'000'000ULL));
    cnf += std::string(3, '\0');
    for (std::int32_t c : {1, 2, 3}) test::putI32(cnf, c);
    // Of the four ADC sections only 1 and 3 are active, and only they have data. The data blocks
    // count from 0, so the counts of ADC3 stand under DATA2.
    const std::string mpa = test::crlf(
        {"range=4",    "mpafmt=asc", "sephead=0", "[ADC1]",     "range=4", "active=1", "realtime=9",
         "livetime=8", "[ADC2]",     "active=0",  "[ADC3]",     "range=4", "active=1", "realtime=7",
         "livetime=6", "[ADC4]",     "active=0",  "[DATA0,4 ]", "1",       "2",        "3",
         "4",          "[DATA2,4 ]", "5",         "6",          "7",       "8"});
    // The last two inputs are .odf files already, so an option asks for another kind of output
    // from them. Every name is distinct, which lets a failed check be traced to its family.
    return {{"--spo", "a.dat", "     100     102       5"},
            {"--spe", "f.cnf", cnf},
            {"", "g.mpa", mpa},
            {"", "h.csv", "a,b,c,d\r\n1,2,3\r\n4,5,6\r\n"},
            {"", "b.chn", chn},
            {"", "c.jdx", jdx},
            {"--spe", "d.odf", " 0  4\r\n 1  5\r\n"},
            {"--omdaq", "e.odf", " 0  4\r\n 1  5\r\n"}};
}

// Lists one level only and does not tell files from folders. A set makes the comparison
// independent of the order in which the system returns the entries.
std::set<std::string> filesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

TEST(TrelvoConvert, OutputFolderTakesTheSameFilesAndLeavesTheInputsAlone) {
    for (const Family& f : families()) {
        // A new folder per family, so that outputs of one cannot be taken for outputs of another.
        test::TempDir dir;
        std::filesystem::create_directory(dir.path() / "in");
        test::writeBytes(dir.file("in/" + f.input), f.content);
        const Outcome r = convert(f.args + " -o out in/" + f.input, dir);
        ASSERT_EQ(r.status, 0) << f.input << r.err;
        // This must be checked before the second run, which writes next to the input and would
        // hide a file wrongly left there by the first.
        EXPECT_EQ(filesIn(dir.path() / "in"), std::set<std::string>{f.input}) << f.input;
        ASSERT_EQ(convert(f.args + " in/" + f.input, dir).status, 0) << f.input;
        // The in-place run gives the list of expected outputs, once the input itself is taken out.
        // The test therefore needs no table of names per family.
        std::set<std::string> written = filesIn(dir.path() / "in");
        written.erase(f.input);
        // Without this a family that wrote nothing at all would pass, since two empty sets are
        // equal.
        EXPECT_GE(written.size(), 1u) << f.input;
        EXPECT_EQ(filesIn(dir.path() / "out"), written) << f.input;
        for (const std::string& name : written)
            EXPECT_EQ(test::readBytes(dir.file("out/" + name)),
                      test::readBytes(dir.file("in/" + name)))
                << name;
    }
}

TEST(TrelvoConvert, OutputFolderIsMadeWhenMissingAndMustBeAFolder) {
    test::TempDir dir;
    test::writeBytes(dir.file("a.dat"), "1 2");
    // Neither new nor new/deeper exists, so the whole chain of folders has to be made.
    EXPECT_EQ(convert("--output-dir new/deeper a.dat", dir).status, 0);
    EXPECT_EQ(test::readBytes(dir.file("new/deeper/a.odf")), " 0  1\r\n 1  2\r\n");
    EXPECT_EQ(convert("-o a.dat a.dat", dir).status, 1); // refused by the system, not usage
    // An option without its value is a usage error and ends with 2, unlike the refused folder
    // above, which ends with 1.
    EXPECT_EQ(convert("a.dat -o", dir).status, 2);
}

TEST(TrelvoConvert, InputsOfOneNameFromTwoFoldersNeverShareAnOutputFolder) {
    test::TempDir dir;
    for (const char* f : {"a", "b"}) {
        std::filesystem::create_directory(dir.path() / f);
        test::writeBytes(dir.file(std::string(f) + "/x.dat"), "1 2");
    }
    // Both inputs would write x.odf into out. The clash is found before the first conversion, so
    // neither file is converted and both are named.
    const Outcome r = convert("-o out a/x.dat b/x.dat", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "b/x.dat: [critical] The outputs of a/x.dat and b/x.dat would take the same "
                     "names in " +
                         dir.file("out") +
                         ": nothing converted\ntrelvo-convert: not converted: a/x.dat b/x.dat\n");
    // The folder has been made by then, but not even the first input may leave an output in it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "out"));
    // Two spellings of one file lie in the same folder, so this is not a clash, and the batch
    // succeeds.
    EXPECT_EQ(convert("-o out a/x.dat ./a/x.dat", dir).status, 0); // one folder: as in place
}

TEST(TrelvoConvert, ABatchEndsAtAFailureAndNamesWhatWasNotConverted) {
    test::TempDir dir;
    test::writeBytes(dir.file("a.dat"), "1 2");
    test::writeBytes(dir.file("b.dat"), "1 x");
    test::writeBytes(dir.file("c.dat"), "3 4");
    // The failing file stands in the middle: a.dat is done before it, and c.dat after it is never
    // tried but must still be listed. The list repeats the names as typed, so ./b.dat keeps its
    // prefix there while the error text says b.dat.
    const Outcome r = convert("a.dat ./b.dat c.dat", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err,
              "./b.dat: [information] ! CHECK FOR ERROR ! /  / Error 13 Type mismatch: b.dat "
              "holds a text where a number belongs in 'ODF writing'       \ntrelvo-convert: "
              "not converted: ./b.dat c.dat\n");
    EXPECT_TRUE(std::filesystem::exists(dir.file("a.odf")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("c.odf")));
}

TEST(TrelvoConvert, KeepGoingConvertsTheRest) {
    test::TempDir dir;
    test::writeBytes(dir.file("b.dat"), "1 x");
    test::writeBytes(dir.file("c.dat"), "3 4");
    test::writeBytes(dir.file("plain"), "5");
    for (const char* k : {"-k", "--keep-going"}) {
        // One input fails, one is refused for want of a yes, and the last converts. The status is
        // 1 even though the batch ran to its end, and the finished count covers only c.dat.
        const Outcome r = convert(std::string(k) + " b.dat plain c.dat", dir);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "Finished 1 files\n");
        EXPECT_EQ(
            r.err,
            "b.dat: [information] ! CHECK FOR ERROR ! /  / Error 13 Type mismatch: b.dat holds "
            "a text where a number belongs in "
            "'ODF writing'       \nplain: [none] WARNING: format option not recognized! "
            "Conversion may be awkward, proceed?\ntrelvo-convert: not converted: b.dat "
            "plain\n");
        EXPECT_EQ(test::readBytes(dir.file("c.odf")), " 0  3\r\n 1  4\r\n");
    }
    // With b.dat mended and the question answered by --yes, the same three inputs end with 0, so
    // -k alone does not cause the status of 1.
    test::writeBytes(dir.file("b.dat"), "1 2");
    EXPECT_EQ(convert("-k --yes b.dat plain c.dat", dir).status, 0);
}

TEST(TrelvoConvert, EmptyInputsExitWithTheFailure) {
    for (const char* args :
         {"a.dxp", "a.evt", "a.bin", "a.xml", "a.odf", "a.dat", "--subtype S35F a.mca"}) {
        test::TempDir dir;
        const std::string arg = args;
        // The input is the last word of args. For "a.dxp" no blank is found, rfind gives npos, and
        // npos + 1 wraps to 0, which takes the whole string.
        test::writeBytes(dir.file(arg.substr(arg.rfind(' ') + 1)), "");
        const Outcome r = convert(args, dir);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_NE(r.err.find("Error 62 Input past end of file"), std::string::npos) << args;
    }
}

TEST(TrelvoConvert, NamesBeyondAsciiAndBothSeparators) {
    test::TempDir dir;
    // The name mixes UTF-8 sequences of two, three and four bytes. The last kind needs two UTF-16
    // units on Windows, so a conversion that handles only single units would damage it.
    const std::string name = "\xD0\x9C\xD1\x91\xD1\x81\xD1\x81-\xE2\x82\xAC-\xF0\x9F\x98\x80";
    // On Windows a path built from a plain string is read in the system's code page. The names
    // pass through filePath wherever the file system is asked directly.
    std::filesystem::create_directory(filePath(dir.file("sub")));
    test::writeBytes(dir.file("sub/" + name + ".dat"), "     100     102       5");
    const Outcome r = convert("--spo \"sub/" + name + ".dat\"", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::readBytes(dir.file("sub/" + name + ".odf")), " 0  100\r\n 1  102\r\n 2  5\r\n");
    EXPECT_TRUE(std::filesystem::exists(filePath(dir.file("sub/" + name + ".spo"))));
    // A backslash separates folders only on Windows; elsewhere it is an ordinary character of a
    // name, so the second half would look for another file.
    if (kNativeStyle != PathStyle::Windows) return;
    const Outcome spe = convert("--spe \"sub\\" + name + ".dat\"", dir);
    EXPECT_EQ(spe.status, 0) << spe.err;
    EXPECT_TRUE(std::filesystem::exists(filePath(dir.file("sub/" + name + ".spe"))));
}

TEST(TrelvoConvert, UsageErrors) {
    test::TempDir dir;
    // The rows are: no input, an unknown option, two output options that exclude each other, and
    // three options whose value is lacking.
    for (const char* args :
         {"", "--bogus a.dat", "--spe --spo a.dat", "--subtype", "--output-dir", "-o"})
        EXPECT_EQ(convert(args, dir).status, 2) << args;
    // an unknown sub-format is refused with the list of those there are
    test::writeBytes(dir.file("a.mca"), "");
    const Outcome subtype = convert("--subtype S200 a.mca", dir);
    EXPECT_EQ(subtype.status, 2);
    EXPECT_NE(subtype.err.find("unknown sub-format S200 (the sub-formats: S100, S35F, OMD, ATA, "
                               "DICOM, Shim_SPC, Shim_PHO)"),
              std::string::npos)
        << subtype.err;
    // The refusal comes before any conversion, so the input leaves no output behind.
    EXPECT_FALSE(std::filesystem::exists(filePath(dir.file("a.odf"))));
    const Outcome help = convert("--help", dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: trelvo-convert"), std::string::npos);
    EXPECT_NE(help.out.find("--output-dir DIR"), std::string::npos);
    EXPECT_NE(help.out.find("--keep-going"), std::string::npos);
}

// An output folder that the system refuses is no usage error: exit 1, with the system's reason.
TEST(TrelvoConvert, AnOutputFolderThatCannotBeMadeIsExit1WithTheReason) {
    test::TempDir dir;
    test::writeBytes(dir.file("a.dat"), "1 2 3");
    test::writeBytes(dir.file("plain"), "a file, not a folder");
    // The first name is taken by a file; the second would need a folder below that file. Both have
    // to be refused by the system when the folder is made.
    for (const char* folder : {"plain", "plain/below"}) {
        const Outcome r = convert(std::string("-o ") + folder + " a.dat", dir);
        EXPECT_EQ(r.status, 1) << folder;
        // A search backwards from position 0 can match only at the start, so this checks that the
        // message begins with the text.
        EXPECT_EQ(r.err.rfind(std::string("trelvo-convert: cannot make the output folder ") +
                                  folder + ": ",
                              0),
                  0u)
            << r.err;
        // The 3 covers the colon, the blank and the final line end. Anything longer contains at
        // least one character of the system's reason.
        EXPECT_GT(r.err.size(),
                  std::string("trelvo-convert: cannot make the output folder ").size() +
                      std::strlen(folder) + 3)
            << "the system's reason: " << r.err;
        EXPECT_EQ(r.err.find("Usage:"), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(filePath(dir.file("a.odf"))));
}

// A CSV file ends the batch at once (its own rule): the files after it are left unconverted,
// and the exit status says so.
TEST(TrelvoConvert, FilesLeftUnconvertedAfterACsvMakeExit1) {
    test::TempDir dir;
    test::writeBytes(dir.file("t.csv"), "a,b,c\r\n1,2\r\n3,4\r\n");
    test::writeBytes(dir.file("b.dat"), "1 2 3");
    // The CSV file comes first on purpose: placed last, it would leave nothing unconverted and the
    // status could not show the early end.
    const Outcome r = convert("t.csv b.dat", dir);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("trelvo-convert: not converted: b.dat"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(filePath(dir.file("b.odf"))));
    EXPECT_TRUE(std::filesystem::exists(filePath(dir.file("t-1.dat"))));
    // alone, the same CSV file converts with exit 0
    EXPECT_EQ(convert("t.csv", dir).status, 0);
}

// A CNF file of 8 channels (see the CNF reader's tests for the layout).
std::string cnfBytes() {
    // The length of 4 is given because the literal contains a zero byte. Without it the string
    // would end after \x08 and the channel count would lose its high byte.
    std::string b = std::string("\xD0\x01\x08\x00", 4) + std::string(30, '\0');
    test::putU8(b, 1);
    test::putU64(b, 0);
    // The durations of 20 s and 19 s are stored as complements of their count of 100 ns units, the
    // longer one first.
    test::putU64(b, ~(20ull * 10000000));
    test::putU64(b, ~(19ull * 10000000));
    for (int i = 0; i < 8; ++i) test::putI32(b, 1000 + i);
    return b;
}

TEST(TrelvoConvert, NoOutputReplacesAnInputOrWritesThroughALink) {
    test::TempDir dir, outside;
    namespace fs = std::filesystem;
    test::writeBytes(dir.file("a.cnf"), cnfBytes());
    test::writeBytes(dir.file("a.dat"), "     100     102       5");
    // Converting a.cnf would write a.dat, which is the other input here. The batch must refuse
    // this and leave the bytes of a.dat as they were.
    Outcome r = convert("a.cnf a.dat", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(test::readBytes(dir.file("a.dat")), "     100     102       5");
    EXPECT_NE(r.err.find(dir.file("a.dat") + " / IS AN INPUT OF THIS BATCH AND IS NOT OVERWRITTEN"),
              std::string::npos)
        << r.err;

    // a Shimadzu PHO file named like its own listing
    std::string pho(128, '\x7F');
    // The header is 128 bytes long and gets the value 1 at offset 114. Twelve bytes follow it: one
    // integer and two floats.
    test::putAt<std::int32_t>(pho, 114, 1);
    test::putI32(pho, 190);
    test::putF32(pho, 0.5f);
    test::putF32(pho, 1.5f);
    test::writeBytes(dir.file("t.hdrx"), pho);
    r = convert("--subtype Shim_PHO t.hdrx", dir);
    EXPECT_EQ(r.status, 1);
    // The listing would get the input's own name, so a conversion that went ahead would destroy
    // the file it reads. Whole contents are compared to rule out a partial write too.
    EXPECT_EQ(test::readBytes(dir.file("t.hdrx")), pho);

    // a link at an output's name: to an input of the batch, or leading out of the folder
    test::writeBytes(dir.file("b.cnf"), cnfBytes());
    std::error_code noLinks; // Windows grants links to administrators only, Wine to no one
    // With an error code the call reports a refusal and does not throw, so a system without links
    // ends in a skip, after the checks above have already run.
    fs::create_symlink(filePath(dir.file("b.cnf")), filePath(dir.file("c.odf")), noLinks);
    if (noLinks) GTEST_SKIP() << "no symbolic links here";
    // The target does not exist yet. Writing through the link would create it in the other folder,
    // and that is why the test ends by checking that outside is still empty.
    fs::create_symlink(outside.file("x.odf"), dir.file("d.odf"));
    test::writeBytes(dir.file("c.cnf"), cnfBytes());
    test::writeBytes(dir.file("d.cnf"), cnfBytes());
    // c.odf is a link to b.cnf, which is also in the batch. The output must be refused, or b.cnf
    // would be overwritten under its other name.
    r = convert("c.cnf b.cnf", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(test::readBytes(dir.file("b.cnf")), cnfBytes());
    r = convert("d.cnf", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    // Here the link points to no input, so the conversion succeeds, but it must put a regular file
    // in the link's place.
    EXPECT_FALSE(fs::is_symlink(dir.file("d.odf")));
    // The first row holds 19, the shorter of the two durations in seconds, and not the first count
    // of 1000. The twelve characters stop just before the second row's value.
    EXPECT_EQ(test::readBytes(dir.file("d.odf")).substr(0, 12), " 0  19\r\n 1  ");
    EXPECT_TRUE(fs::is_empty(outside.path()));
}

TEST(TrelvoConvert, APipeOrAFolderAsInputFailsAtOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFO in a folder (the runtime's tests open its devices)";
#else
    test::TempDir dir;
    // Opening a pipe for reading normally blocks until a writer comes, so a program that did not
    // look at the file type first would hang the test.
    ASSERT_EQ(mkfifo(dir.file("p.cnf").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("f.dat"));
    for (const char* name : {"p.cnf", "f.dat"}) {
        const Outcome r = convert(name, dir); // no writer ever opens the pipe: no wait for one
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string(name) +
                             ": [information] ! CHECK FOR ERROR ! /  / Error 75 Path/File access "
                             "error in 'ODF writing'        /  / " +
                             dir.file(name) +
                             " / IS NOT A FILE (A FOLDER, A DEVICE, A PIPE OR A SOCKET) /  / "
                             "CHOOSE a FILE!\ntrelvo-convert: not converted: " +
                             name + "\n");
    }
#endif
}

TEST(TrelvoConvert, AnInterruptedConversionLeavesNoTemporaryFile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no SIGTERM: a console's Ctrl-C reaches the same handler";
#else
    test::TempDir dir;
    std::string counts;
    // Each line has 50 bytes, so the input is 20 MB with 2.4 million counts. That makes the
    // conversion long enough to be caught while it writes.
    for (int i = 0; i < 400000; ++i)
        counts += "     100     102       5       6       7       8\r\n";
    test::writeBytes(dir.file("long.dat"), counts);
    const std::string input = dir.file("long.dat");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The program replaces the child directly, without a shell between, so that the signal
        // sent to child reaches the converter itself.
        execl(TRELVO_CONVERT, TRELVO_CONVERT, input.c_str(), static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit ends the copy of the test process without running its
        // exit handlers or flushing its buffers a second time.
        _exit(127);
    }
    // A temporary file is recognised by the leading dot of its name; neither the input nor the
    // output has one.
    auto hidden = [&] {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string()[0] == '.') return true;
        return false;
    };
    // stopped while it writes the two-column file, when it can be caught at that
    for (int i = 0; i < 2000 && !hidden(); ++i) usleep(1000);
    // If the child has already finished, it still holds its process number until waitpid, so the
    // signal cannot hit another process.
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(hidden());
    // Two endings are accepted: a conversion that was done before the signal, and one ended by it.
    // In the second case the status must still name SIGTERM and not an ordinary exit.
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
    }
    EXPECT_EQ(test::readBytes(input), counts);
#endif
}

#ifndef _WIN32
TEST(TrelvoConvert, TheGamlCopyGoesIntoTheOutputFolderAndNotTheWorkingFolder) {
    // an LF-only GAML file converted into an output folder from a working folder that cannot
    // be written
    test::TempDir dir;
    // Two X and two Y values as base64 of 32-bit floats. The line break inside the first values
    // element is part of the case, and no line ends in CR LF.
    const std::string lf = "<?xml version=\"1.0\"?>\n<GAML version=\"1.20\">\n<Xdata>\n"
                           "<values format=\"FLOAT32\">AADAPwAAEMA=\n</values>\n</Xdata>\n"
                           "<Ydata>\n<values format=\"FLOAT32\">AAAAP3aE31A=</values>\n"
                           "</Ydata>\n</GAML>\n";
    std::string crlf;
    // The copy expected later, built by putting a CR before each LF. Everything else must come
    // through byte for byte.
    for (const char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    test::writeBytes(dir.file("a.gaml"), lf);
    std::filesystem::create_directory(dir.path() / "work");
    // Makes the working folder unwritable as long as lock lives. Where that cannot be done the
    // test would prove nothing, so it is skipped with the reason.
    const test::WriteLock lock(dir.path() / "work");
    if (!lock.locked()) GTEST_SKIP() << lock.why();
    // The command is built here because convert would run in dir itself. The captured output goes
    // to dir and not to work, where the shell could not create it.
    const std::string cmd = "cd '" + dir.file("work") +
                            "' && '" TRELVO_CONVERT "' -o ../out ../a.gaml >'" +
                            dir.file("stdout.txt") + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    EXPECT_EQ(WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, 0) << test::readBytes(dir.file("stdout.txt"));
    // One row per point, X before Y: 1.5 with .5, then -2.25 with 3E+10.
    EXPECT_EQ(test::readBytes(dir.file("out/a.odf")), "1.5,.5\r\n-2.25,3E+10\r\n");
    // The copy has one line end more than the converted text, so the expected string gets an extra
    // CR LF.
    EXPECT_EQ(test::readBytes(dir.file("out/std_crlf.gaml")), crlf + "\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(dir.path() / "work"));
}
#endif

} // namespace
} // namespace trelvo

namespace trelvo {
namespace {

// A linked JCAMP-DX file whose third block fails keeps the outputs of the blocks before it and
// the batch goes on, but the failure is reported: exit 1, the file not named as unconverted.
TEST(TrelvoConvert, AFailedBlockOfALinkedFileIsExit1) {
    test::TempDir dir;
    auto block = [](const std::string& title, const std::string& data) {
        return "##TITLE= " + title +
               "\r\n##JCAMP-DX= 5.01\r\n##XFACTOR= 1\r\n##YFACTOR= 1\r\n##DELTAX= 1\r\n"
               "##NPOINTS= 2\r\n##XYDATA= (X++(Y..Y))\r\n" +
               data + "\r\n##END=\r\n";
    };
    const std::string good = "##TITLE= link\r\n##JCAMP-DX= 5.01\r\n##BLOCKS= 3\r\n" +
                             block("first", "10 1 2") + block("second", "5 3 4");
    test::writeBytes(dir.file("ok.jdx"), good + block("third", "0A0J0") + "##END=\r\n");
    test::writeBytes(dir.file("link.jdx"), good + block("third", "0 x1") + "##END=\r\n");
    test::writeBytes(dir.file("c.dat"), "3 4");
    Outcome r = convert("ok.jdx", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    r = convert("link.jdx c.dat", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Finished 2 files\n");
    EXPECT_EQ(r.err, "link.jdx: [information] Not converted: block 3: W#1: not AFFN or ASDF: "
                     "unkonwn coding scheme. No further processing!\n");
    for (const char* name : {"ok", "link"}) {
        EXPECT_EQ(test::readBytes(dir.file(std::string(name) + ".odf")),
                  test::readBytes(dir.file("ok.odf")));
        EXPECT_EQ(test::readBytes(dir.file(std::string(name) + "_2.odf")),
                  " 5                       3\r\n 6                       4\r\n");
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("link.hdrx")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("link_2.hdrx")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("link_3.odf")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("ok_3.odf")));
    EXPECT_EQ(test::readBytes(dir.file("c.odf")), " 0  3\r\n 1  4\r\n");
}

// --to: the standard outputs in place of the program's own files, the messages and the exit status
// as without it; a failed block stays out of them.
TEST(TrelvoConvert, ToWritesTheOutputsAskedFor) {
    test::TempDir dir;
    const std::string block = "##JCAMP-DX= 5.01\r\n##XFACTOR= 1\r\n##YFACTOR= 1\r\n##DELTAX= 1\r\n"
                              "##NPOINTS= 2\r\n##XYDATA= (X++(Y..Y))\r\n";
    test::writeBytes(dir.file("link.jdx"), "##TITLE= link\r\n##JCAMP-DX= 5.01\r\n##BLOCKS= 3\r\n"
                                           "##TITLE= first\r\n" +
                                               block +
                                               "10 1 2\r\n##END=\r\n"
                                               "##TITLE= second\r\n" +
                                               block +
                                               "5 3 4\r\n##END=\r\n"
                                               "##TITLE= third\r\n" +
                                               block + "0 x1\r\n##END=\r\n##END=\r\n");
    test::writeBytes(dir.file("c.dat"), "3 4");
    Outcome r = convert("--to csv,jcamp link.jdx c.dat", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Finished 2 files\n");
    EXPECT_EQ(r.err, "link.jdx: [information] Not converted: block 3: W#1: not AFFN or ASDF: "
                     "unkonwn coding scheme. No further processing!\n");
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.insert(e.path().filename().string());
    EXPECT_EQ(names,
              (std::set<std::string>{"c.dat", "link.jdx", "link_1.csv", "link_2.csv", "link.json",
                                     "link.out.jdx", "c.csv", "c.json", "c.jdx"}));
    EXPECT_EQ(test::readBytes(dir.file("link_2.csv")), "x,y\r\n5,3\r\n6,4\r\n");

    for (const char* args :
         {"--to a.dat", "--to csv,n99 a.dat", "--to= a.dat", "--info --to csv a.dat"}) {
        r = convert(args, dir);
        EXPECT_EQ(r.status, 2) << args;
    }
    EXPECT_NE(convert("--to csv,n99 a.dat", dir)
                  .err.find("unknown output n99 (the outputs: part, "
                            "csv, jcamp, n42)"),
              std::string::npos);
}

TEST(TrelvoConvert, InfoPrintsTheModelAndWritesNothing) {
    test::TempDir dir;
    // a CHN file: times of 950 and 1000 ticks of 20 ms, started 1-Jan-2099 12:00:07, 3 channels
    std::string chn;
    // The same 32-byte header as in families(), with 3 in its last word for the three counts.
    for (const int v : {-1, 1, 1}) test::putI16(chn, static_cast<std::int16_t>(v));
    chn += "07";
    test::putI32(chn, 1000);
    test::putI32(chn, 950);
    // Read as day, month, two-digit year, a century digit and the time: 01 JAN 99, 1, 12:00. With
    // the seconds "07" from above the model gives 2099-01-01T12:00:07.
    chn += "01JAN9911200";
    test::putI16(chn, 0);
    test::putI16(chn, 3);
    for (const int c : {7, 8, 9}) test::putI32(chn, c);
    test::writeBytes(dir.file("a.chn"), chn);
    // The text stops before the closing brackets, so the same string serves both runs: one closes
    // it at once, the other first adds the x and y arrays. At 20 ms a tick, 950 ticks are 19.0 s
    // and 1000 ticks 20.0 s.
    const std::string model =
        R"({"source":"a.chn","format":"chn","title":null,"file_meta":{"real time ticks":"1000",)"
        R"("live time ticks":"950"},"spectra":[{"name":null,"points":3,"counts":true,)"
        R"("x_unit":null,"y_unit":null,"live_time":19.0,"real_time":20.0,)"
        R"("start_time":"2099-01-01T12:00:07","start_from_file":true,)"
        R"("energy_calibration":null,"meta":{})";
    Outcome r = convert("--info a.chn", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, model + "}]}\n");
    // The file that is not there still gets its own line of JSON on stdout, with the error in
    // place of the model, and a plain message on stderr. The good file before it is reported in
    // full, but the status is 1.
    r = convert("--info --values a.chn missing.chn", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, model + R"(,"x":null,"y":[7,8,9]}]})"
                             "\n"
                             R"({"source":"missing.chn","error":{"number":53,)"
                             R"("description":"File not found"}})"
                             "\n");
    EXPECT_EQ(r.err, "missing.chn: Error 53 File not found\n");
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        names.insert(e.path().filename().string());
    // Two runs of --info have left the folder with its input only. The captured streams were
    // already removed by convert.
    EXPECT_EQ(names, (std::set<std::string>{"a.chn"}));

    // --info checks the sub-format as a conversion does: an unknown one is a usage error, and the
    // message lists the known ones.
    r = convert("--info --subtype XYZ a.chn", dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("S100"), std::string::npos);
    r = convert("--list-formats", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("extensions: asc bin chn cnf"), std::string::npos);
    EXPECT_NE(r.out.find("sub-formats: S100 S35F OMD ATA DICOM Shim_SPC Shim_PHO"),
              std::string::npos);
}

// JSON has no number for them: NaN and the infinities are texts, each its own, so that they stay
// apart as in the two-column file.
TEST(TrelvoConvert, InfoWritesNaNAndInfinitiesAsTexts) {
    test::TempDir dir;
    // a Bruker RAW1.01 file of one range of four steps from 10 degrees, 0.02 apart
    std::string raw(1056, '\0');
    raw.replace(0, 7, "RAW1.01");
    test::putAt<std::int32_t>(raw, 712, 304);
    test::putAt<std::int32_t>(raw, 716, 4);
    test::putAt<double>(raw, 728, 10.0);
    test::putAt<double>(raw, 888, 0.02);
    test::putAt<std::int32_t>(raw, 968, 40);
    for (const float v :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity(), 1.5f})
        test::putF32(raw, v);
    test::writeBytes(dir.file("scan.raw"), raw);
    const Outcome r = convert("--info --values scan.raw", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, R"({"source":"scan.raw","format":"raw","title":null,"file_meta":{)"
                     R"("signature":"RAW1.01","tag":"\u0000\u0000\u0000\u0000\u0000",)"
                     R"("layout":"RAW1.01","ranges":"0","steps":"4"},"spectra":[{"name":null,)"
                     R"("points":4,"counts":false,"x_unit":null,"y_unit":null,"live_time":null,)"
                     R"("real_time":null,"start_time":null,"start_from_file":null,)"
                     R"("energy_calibration":null,"meta":{"steps":"4","start angle":"10",)"
                     R"("step width":"0.02","range header length":"304",)"
                     R"("supplementary header length":"40","data at":"1056"},)"
                     R"("x":[10.0,10.02,10.04,10.06],"y":["NaN","Infinity","-Infinity",1.5]}]})"
                     "\n");
}

#ifndef _WIN32
// The program in the folder, its standard output on `out` (closed here), its messages kept.
Outcome runWithOutput(const std::vector<std::string>& args, int out, const test::TempDir& dir) {
    const std::string err = dir.file("stderr.txt"), folder = dir.path().string();
    std::vector<const char*> argv{TRELVO_CONVERT};
    for (const std::string& a : args) argv.push_back(a.c_str());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (e < 0 || dup2(out, 1) < 0 || dup2(e, 2) < 0 || chdir(folder.c_str()) != 0) _exit(127);
        execv(TRELVO_CONVERT, const_cast<char* const*>(argv.data()));
        _exit(127);
    }
    close(out);
    int status = 0;
    waitpid(child, &status, 0);
    Outcome r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", test::readBytes(err)};
    std::remove(err.c_str());
    return r;
}
#endif

// A standard output that takes nothing (a full disk, a pipe whose reader went away) is exit 1
// with the reason on stderr, for the model, the status line and the texts alike; the outputs of
// a conversion are written as ever.
TEST(TrelvoConvert, AStandardOutputThatCannotBeWrittenIsExit1) {
#ifdef _WIN32
    GTEST_SKIP() << "no /dev/full and no closed pipe for a child here";
#else
    test::TempDir dir;
    test::writeBytes(dir.file("a.dat"), "     100     102       5");
    const std::vector<std::vector<std::string>> runs = {
        {"--info", "--values", "a.dat"}, {"a.dat"}, {"--list-formats"}, {"--help"}};
    const std::string said = "trelvo-convert: the standard output could not be written: ";
    for (const std::vector<std::string>& args : runs) {
        for (const bool full : {true, false}) {
            int out = -1;
            if (full) {
                out = open("/dev/full", O_WRONLY);
                if (out < 0) continue; // no such device here
            } else {
                int ends[2];
                ASSERT_EQ(pipe(ends), 0);
                close(ends[0]); // no one reads
                out = ends[1];
            }
            std::filesystem::remove(dir.file("a.odf"));
            const Outcome r = runWithOutput(args, out, dir);
            EXPECT_EQ(r.status, 1) << args[0] << " " << full << " " << r.err;
            EXPECT_NE(r.err.find(said), std::string::npos) << args[0] << " " << full << r.err;
            EXPECT_EQ(r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1).rfind(said, 0), 0u)
                << "the last line says it: " << r.err;
            if (args.size() == 1 && args[0] == "a.dat") {
                EXPECT_EQ(test::readBytes(dir.file("a.odf")), " 0  100\r\n 1  102\r\n 2  5\r\n");
            }
        }
    }
#endif
}

} // namespace
} // namespace trelvo

// trelvo-convert run as a user runs it.
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trelvo {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome convert(const std::string& args, const test::TempDir& dir) {
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    const std::string cmd = "cd '" + dir.path().string() + "' && '" TRELVO_CONVERT "' " + args +
                            " >'" + out + "' 2>'" + err + "'";
    const int rc = std::system(cmd.c_str());
    Outcome r{WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, test::readBytes(out), test::readBytes(err)};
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
    EXPECT_EQ(test::readBytes(dir.file("a.odf")), " 0  100\r\n 1  102\r\n 2  5\r\n");
    EXPECT_EQ(test::readBytes(dir.file("a.spo")),
              " 3            0\r\n     100     102       5\r\n");
}

TEST(TrelvoConvert, QuestionsAreAnsweredNoUnlessYes) {
    test::TempDir dir;
    test::writeBytes(dir.file("plain"), "1 2");
    Outcome r = convert("plain", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err,
        "[none] WARNING: format option not recognized! Conversion may be awkward, proceed?\n");
    r = convert("--yes plain", dir);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(test::readBytes(dir.file("plain.odf")), " 0  1\r\n 1  2\r\n");
}

TEST(TrelvoConvert, FailuresGoToStderrOnOneLine) {
    test::TempDir dir;
    test::writeBytes(dir.file("b.dat"), "1 x");
    const Outcome r = convert("b.dat", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.err,
        "[information] ! CHECK FOR ERROR ! /  / Error 13 Type mismatch in 'ODF writing'       \n");
}

std::string base64(const std::string& bytes) {
    static const char abc[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? abc[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

TEST(TrelvoConvert, ParallelGamlConversionsInOneFolderKeepTheirOwnValues) {
    // the README's recipe: four processes over distinct LF-only files in one working folder
    test::TempDir dir;
    constexpr int kFiles = 24, kPoints = 3000;
    std::vector<std::string> args(4), expected(kFiles);
    for (int f = 0; f < kFiles; ++f) {
        std::string x, y;
        for (int k = 0; k < kPoints; ++k) {
            test::putF32(x, static_cast<float>(k));
            test::putF32(y, static_cast<float>(1000 * f + k));
            expected[f] += std::to_string(k) + "," + std::to_string(1000 * f + k) + "\r\n";
        }
        const std::string name = "run" + std::to_string(f) + ".gaml";
        test::writeBytes(dir.file(name), "<?xml version=\"1.0\"?>\n<GAML>\n<Xdata>\n<values>" +
                                             base64(x) + "\n</values>\n<Ydata>\n<values>" +
                                             base64(y) + "</values>\n</Ydata>\n</GAML>\n");
        args[f % 4] += " " + name;
    }
    std::string cmd = "cd '" + dir.path().string() + "' && (";
    for (int p = 0; p < 4; ++p)
        cmd += "('" TRELVO_CONVERT "'" + args[p] + " >out" + std::to_string(p) +
               " 2>&1; echo $? >rc" + std::to_string(p) + ") & ";
    cmd += "wait)";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (int p = 0; p < 4; ++p)
        EXPECT_EQ(test::readBytes(dir.file("rc" + std::to_string(p))), "0\n")
            << test::readBytes(dir.file("out" + std::to_string(p)));
    for (int f = 0; f < kFiles; ++f)
        EXPECT_EQ(test::readBytes(dir.file("run" + std::to_string(f) + ".odf")), expected[f]) << f;
}

TEST(TrelvoConvert, EmptyInputsExitWithTheFailure) {
    for (const char* args :
         {"a.dxp", "a.evt", "a.bin", "a.xml", "a.odf", "a.dat", "--subtype S35F a.mca"}) {
        test::TempDir dir;
        const std::string arg = args;
        test::writeBytes(dir.file(arg.substr(arg.rfind(' ') + 1)), "");
        const Outcome r = convert(args, dir);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_NE(r.err.find("Error 62 Input past end of file"), std::string::npos) << args;
    }
}

TEST(TrelvoConvert, UsageErrors) {
    test::TempDir dir;
    for (const char* args : {"", "--bogus a.dat", "--spe --spo a.dat", "--subtype"})
        EXPECT_EQ(convert(args, dir).status, 2) << args;
    const Outcome help = convert("--help", dir);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Usage: trelvo-convert"), std::string::npos);
}

// A CNF file of 8 channels (see the CNF reader's tests for the layout).
std::string cnfBytes() {
    std::string b = std::string("\xD0\x01\x08\x00", 4) + std::string(30, '\0');
    test::putU8(b, 1);
    test::putU64(b, 0);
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
    Outcome r = convert("a.cnf a.dat", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(test::readBytes(dir.file("a.dat")), "     100     102       5");
    EXPECT_NE(r.err.find(dir.file("a.dat") + " / IS AN INPUT OF THIS BATCH AND IS NOT OVERWRITTEN"),
              std::string::npos)
        << r.err;

    // a Shimadzu PHO file named like its own listing
    std::string pho(128, '\x7F');
    test::putAt<std::int32_t>(pho, 114, 1);
    test::putI32(pho, 190);
    test::putF32(pho, 0.5f);
    test::putF32(pho, 1.5f);
    test::writeBytes(dir.file("t.hdrx"), pho);
    r = convert("--subtype Shim_PHO t.hdrx", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(test::readBytes(dir.file("t.hdrx")), pho);

    // a link at an output's name: to an input of the batch, or leading out of the folder
    test::writeBytes(dir.file("b.cnf"), cnfBytes());
    fs::create_symlink(dir.file("b.cnf"), dir.file("c.odf"));
    fs::create_symlink(outside.file("x.odf"), dir.file("d.odf"));
    test::writeBytes(dir.file("c.cnf"), cnfBytes());
    test::writeBytes(dir.file("d.cnf"), cnfBytes());
    r = convert("c.cnf b.cnf", dir);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(test::readBytes(dir.file("b.cnf")), cnfBytes());
    r = convert("d.cnf", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(fs::is_symlink(dir.file("d.odf")));
    EXPECT_EQ(test::readBytes(dir.file("d.odf")).substr(0, 12), " 0  19\r\n 1  ");
    EXPECT_TRUE(fs::is_empty(outside.path()));
}

TEST(TrelvoConvert, APipeOrAFolderAsInputFailsAtOnce) {
    test::TempDir dir;
    ASSERT_EQ(mkfifo(dir.file("p.cnf").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.file("f.dat"));
    for (const char* name : {"p.cnf", "f.dat"}) {
        const Outcome r = convert(name, dir); // no writer ever opens the pipe: no wait for one
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "[information] ! CHECK FOR ERROR ! /  / Error 75 Path/File access error "
                         "in 'ODF writing'        /  / " +
                             dir.file(name) +
                             " / IS NOT A FILE (A FOLDER, A DEVICE, A PIPE OR A SOCKET) /  / "
                             "CHOOSE a FILE!\n");
    }
}

TEST(TrelvoConvert, AnInterruptedConversionLeavesNoTemporaryFile) {
    test::TempDir dir;
    std::string counts;
    for (int i = 0; i < 400000; ++i)
        counts += "     100     102       5       6       7       8\r\n";
    test::writeBytes(dir.file("long.dat"), counts);
    const std::string input = dir.file("long.dat");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        execl(TRELVO_CONVERT, TRELVO_CONVERT, input.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    auto hidden = [&] {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename().string()[0] == '.') return true;
        return false;
    };
    // stopped while it writes the two-column file, when it can be caught at that
    for (int i = 0; i < 2000 && !hidden(); ++i) usleep(1000);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_FALSE(hidden());
    if (WIFSIGNALED(status)) {
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
    }
    EXPECT_EQ(test::readBytes(input), counts);
}

} // namespace
} // namespace trelvo

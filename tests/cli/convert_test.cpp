// trelvo-convert run as a user runs it.
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>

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

} // namespace
} // namespace trelvo

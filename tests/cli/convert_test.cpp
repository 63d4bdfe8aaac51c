// trelvo-convert run as a user runs it.
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace trelvo {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// The terminal's lines as LF ends them: Windows' C runtime writes text streams with CR LF.
std::string lineEnds(std::string text) {
#ifdef _WIN32
    for (std::size_t p; (p = text.find("\r\n")) != std::string::npos;) text.erase(p, 1);
#endif
    return text;
}

Outcome convert(const std::string& args, const test::TempDir& dir) {
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
#ifdef _WIN32
    // cmd.exe: "cd /d" changes the drive too, and only double quotes quote
    const std::string cmd = "cd /d \"" + dir.path().string() + "\" && \"" TRELVO_CONVERT "\" " +
                            args + " >\"" + out + "\" 2>\"" + err + "\"";
    const int status = std::system(cmd.c_str());
#else
    const std::string cmd = "cd '" + dir.path().string() + "' && '" TRELVO_CONVERT "' " + args +
                            " >'" + out + "' 2>'" + err + "'";
    const int rc = std::system(cmd.c_str());
    const int status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
#endif
    Outcome r{status, lineEnds(test::readBytes(out)), lineEnds(test::readBytes(err))};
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

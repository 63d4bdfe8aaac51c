// trelvo-convert run as a user runs it.
#include "runtime/paths.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#ifdef _WIN32
#include <windows.h>
#else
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

#ifdef _WIN32
// The program started without a shell (cmd.exe would pass the names beyond its code page
// damaged), in the folder, its output and messages into the files out and err.
int runIn(const std::string& folder, const std::string& commandLine, const std::string& out,
          const std::string& err) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    auto create = [&](const std::string& name) {
        return CreateFileW(filePath(name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                           CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    const HANDLE o = create(out), e = create(err);
    STARTUPINFOW start{};
    start.cb = sizeof start;
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    start.hStdOutput = o;
    start.hStdError = e;
    PROCESS_INFORMATION p{};
    std::wstring command = filePath(commandLine).wstring();
    DWORD code = static_cast<DWORD>(-1);
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       filePath(folder).c_str(), &start, &p)) {
        WaitForSingleObject(p.hProcess, INFINITE);
        GetExitCodeProcess(p.hProcess, &code);
        CloseHandle(p.hThread);
        CloseHandle(p.hProcess);
    }
    CloseHandle(o);
    CloseHandle(e);
    return static_cast<int>(code);
}
#endif

Outcome convert(const std::string& args, const test::TempDir& dir) {
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
#ifdef _WIN32
    const int status = runIn(dir.path().string(), "\"" TRELVO_CONVERT "\" " + args, out, err);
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

TEST(TrelvoConvert, NamesBeyondAsciiAndBothSeparators) {
    test::TempDir dir;
    const std::string name = "\xD0\x9C\xD1\x91\xD1\x81\xD1\x81-\xE2\x82\xAC-\xF0\x9F\x98\x80";
    std::filesystem::create_directory(filePath(dir.file("sub")));
    test::writeBytes(dir.file("sub/" + name + ".dat"), "     100     102       5");
    const Outcome r = convert("--spo \"sub/" + name + ".dat\"", dir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(test::readBytes(dir.file("sub/" + name + ".odf")), " 0  100\r\n 1  102\r\n 2  5\r\n");
    EXPECT_TRUE(std::filesystem::exists(filePath(dir.file("sub/" + name + ".spo"))));
    if (kNativeStyle != PathStyle::Windows) return;
    const Outcome spe = convert("--spe \"sub\\" + name + ".dat\"", dir);
    EXPECT_EQ(spe.status, 0) << spe.err;
    EXPECT_TRUE(std::filesystem::exists(filePath(dir.file("sub/" + name + ".spe"))));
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

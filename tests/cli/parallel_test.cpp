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

constexpr int kFiles = 40; // of each format

std::string cnfFile(int k) {
    std::string b = std::string("\xD0\x01", 2);
    test::putU8(b, 8);
    test::putU8(b, 0);
    b += std::string(30, '\0');
    test::putU8(b, 1);
    test::putU64(b, 0);
    test::putU64(b, ~(20ull * 10000000));
    test::putU64(b, ~(19ull * 10000000));
    for (int i = 0; i < 8; ++i) test::putI32(b, 1000 * k + i);
    return b;
}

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
        const std::uint32_t v = static_cast<std::uint32_t>(k * 70000 + i);
        test::putAt<std::uint16_t>(b, b.size(), static_cast<std::uint16_t>(v >> 16));
        test::putAt<std::uint16_t>(b, b.size(), static_cast<std::uint16_t>(v));
    }
    return b;
}

std::string spxFile(int k) {
    std::string channels;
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
    return crlf({"##TITLE= test spectrum", "##JCAMP-DX= 4.24 $$ hand-made", "##XFACTOR= 1",
                 "##YFACTOR= 1", "##FIRSTX= 100", "##LASTX= 104", "##FIRSTY= 10", "##DELTAX= 2",
                 "##NPOINTS= 3", "##XYDATA= (X++(Y..Y))",
                 "100 " + std::to_string(k) + " 20 " + std::to_string(30 + k), "##END="});
}

std::string csvFile(int k) {
    std::string t = "x,a,b\r\n";
    for (int i = 0; i < 20; ++i)
        t += std::to_string(i) + "," + std::to_string(k * i) + "," + std::to_string(k + i) + "\r\n";
    return t;
}

std::string channelText(int k) {
    std::string t;
    for (int i = 0; i < 30; ++i)
        t += " " + std::to_string(k * 100 + i) + (i % 8 == 7 ? "\r\n" : "");
    return t;
}

std::string speFile(int k) {
    return crlf({"$SPEC_ID:", "x", "$DATA:", "0 29"}) + channelText(k) + "\r\n$ROI:\r\n";
}

std::string ascFile(int k) {
    std::string t;
    for (int i = 0; i < 54; ++i) t += "heading\r\n";
    return t + channelText(k);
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
    test::putAt<double>(b, 230, 10.0 + 0.02 * 39);
    for (int i = 0; i < 40; ++i) test::putI16(b, static_cast<std::int16_t>(k * 10 + i));
    return b;
}

std::string phoFile(int k) {
    std::string b(128, '\x7F');
    test::putAt<std::int16_t>(b, 40, 2009);
    test::putAt<std::int32_t>(b, 114, 20);
    for (int i = 0; i < 20; ++i) test::putI32(b, 190 + i);
    for (int i = 0; i < 20; ++i) test::putF32(b, 0.25f * static_cast<float>(k + i));
    for (int i = 0; i < 20; ++i) test::putF32(b, 1.5f * static_cast<float>(k - i));
    return b;
}

struct Format {
    const char* ext;
    std::function<std::string(int)> bytes;
    bool oneFileABatch = false; // the batch ends after a file of this format
    const char* options = "--spe";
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
};

// The inputs, every one with the same modification time (SPE headings show it).
std::vector<std::string> writeInputs(const test::TempDir& dir) {
    std::vector<std::string> names;
    const auto when = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const Format& f : kFormats)
        for (int k = 0; k < kFiles; ++k) {
            const std::string name = std::string("f") + (f.ext[0] == '_' ? "omd" : f.ext) +
                                     std::to_string(k) + "." + f.ext;
            test::writeBytes(dir.file(name), f.bytes(k));
            fs::last_write_time(dir.file(name), when);
            names.push_back(name);
        }
    return names;
}

// The shell commands of worker w of n: its share of every format's files, one call per format
// (or per file where a file ends the batch).
std::string workerCommands(int w, int n) {
    std::string cmds;
    for (const Format& f : kFormats) {
        std::string files;
        for (int k = w; k < kFiles; k += n) {
            const std::string name = std::string("f") + (f.ext[0] == '_' ? "omd" : f.ext) +
                                     std::to_string(k) + "." + f.ext;
            if (f.oneFileABatch)
                cmds += "'" TRELVO_CONVERT "' " + std::string(f.options) + " " + name +
                        " >/dev/null 2>>err" + std::to_string(w) + " || echo $? >>fail" +
                        std::to_string(w) + "\n";
            else
                files += " " + name;
        }
        if (!files.empty())
            cmds += "'" TRELVO_CONVERT "' " + std::string(f.options) + files +
                    " >/dev/null 2>>err" + std::to_string(w) + " || echo $? >>fail" +
                    std::to_string(w) + "\n";
    }
    return cmds;
}

// Runs workers at once in the folder; the messages and failures they reported.
std::string runWorkers(const test::TempDir& dir, int workers, bool sameFiles) {
    std::string script = "cd '" + dir.path().string() + "' || exit 9\n";
    for (int w = 0; w < workers; ++w)
        script += "(\n" + workerCommands(sameFiles ? 0 : w, sameFiles ? 1 : workers) + ") &\n";
    script += "wait\n";
    test::writeBytes(dir.path().parent_path() / (dir.path().filename().string() + ".sh"), script);
    const std::string sh = (dir.path().parent_path() / (dir.path().filename().string() + ".sh"));
    const int rc = std::system(("sh '" + sh + "'").c_str());
    fs::remove(sh);
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0);
    std::string reported;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        const std::string name = e.path().filename();
        if (name.rfind("err", 0) == 0 || name.rfind("fail", 0) == 0) {
            reported += name + ": " + test::readBytes(e.path()) + "\n";
            fs::remove(e.path());
        }
    }
    return reported;
}

// Every file of the folder after a run, the date of an SPE heading masked: a channel file
// derived from a ".dat" written in the run bears that file's time.
std::map<std::string, std::string> contents(const test::TempDir& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        std::string bytes = test::readBytes(e.path());
        const std::string mark = "$DATE_MEA:\r\n";
        const std::size_t p = bytes.find(mark);
        if (p != std::string::npos) {
            const std::size_t from = p + mark.size();
            bytes.replace(from, bytes.find("\r\n", from) - from, "(date)");
        }
        files[e.path().filename()] = bytes;
    }
    return files;
}

// A folder of inputs, converted by one process and then again as a test asks: the outputs
// name their folder, so that both runs must be made in the same one.
struct Folder {
    test::TempDir dir;
    std::vector<std::string> inputs = writeInputs(dir);
    std::map<std::string, std::string> single;

    Folder() {
        const std::string reported = runWorkers(dir, 1, false);
        EXPECT_EQ(reported.find("fail"), std::string::npos) << reported;
        single = contents(dir);
        EXPECT_GT(single.size(), std::size(kFormats) * kFiles * 2);
        removeOutputs();
    }
    void removeOutputs() {
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (std::find(inputs.begin(), inputs.end(), e.path().filename()) == inputs.end())
                fs::remove(e.path());
    }
    void expectTheSingleRunsFiles() const {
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

TEST(TrelvoConvertInParallel, FourProcessesInOneFolderWriteWhatOneWrites) {
    Folder f;
    const std::string reported = runWorkers(f.dir, 4, false);
    EXPECT_EQ(reported.find("fail"), std::string::npos) << reported;
    f.expectTheSingleRunsFiles();
}

TEST(TrelvoConvertInParallel, TwoProcessesOnTheSameFilesBothFinishCleanly) {
    Folder f;
    const std::string reported = runWorkers(f.dir, 2, true);
    EXPECT_EQ(reported.find("fail"), std::string::npos) << reported;
    EXPECT_EQ(reported.find("Error"), std::string::npos) << reported;
    f.expectTheSingleRunsFiles();
}
#endif

} // namespace
} // namespace trelvo

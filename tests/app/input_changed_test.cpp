// An input that another program cuts short while it is read fails for that change, whatever its
// decoder makes of the bytes that went missing: in the model (--info, the Python module) and in
// a batch, for a mapped input and for a streamed one. The cut is made by a hook, right after the
// input was opened.
#include "app/decode.h"
#include "app/driver.h"
#include "runtime/failure.h"
#include "runtime/input_watch.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::writeBytes;

// The input at `path` is cut to `size` bytes as soon as it is opened, mapped or streamed.
struct CutAfterOpen {
    static inline std::string path;
    static inline std::uintmax_t size = 0;
    CutAfterOpen(const std::string& input, std::uintmax_t to) {
        path = input;
        size = to;
        whenInputOpened([](const std::string& opened) {
            if (opened == path) fs::resize_file(filePath(opened), size);
        });
    }
    ~CutAfterOpen() { whenInputOpened(nullptr); }
};

// A GAML file of about 12 MiB (mapped when read): two blocks of base64 lines.
std::string largeGaml() {
    std::string floats;
    for (int k = 0; k < (1 << 20); ++k) test::putF32(floats, static_cast<float>(k));
    const std::string code = test::base64(floats);
    std::string lines;
    for (std::size_t k = 0; k < code.size(); k += 76) lines += code.substr(k, 76) + "\r\n";
    return "<?xml version=\"1.0\"?>\r\n<GAML name=\"t\">\r\n<Xdata units=\"nm\">\r\n"
           "<values format=\"FLOAT32\">\r\n" +
           lines + "</values>\r\n</Xdata>\r\n<Ydata units=\"a\">\r\n<values format=\"FLOAT32\">" +
           lines + "</values>\r\n</Ydata>\r\n</GAML>\r\n";
}

// A two-column file of about 3 MiB (streamed when read).
std::string largeOdf() {
    std::string odf;
    for (int k = 0; k < 300000; ++k) odf += " " + std::to_string(k) + "  5\r\n";
    return odf;
}

#ifdef _WIN32
constexpr bool kCutsMapped = false;
#else
constexpr bool kCutsMapped = true;
#endif

struct Case {
    const char* name;
    std::string bytes;
    std::uintmax_t cutTo;
    bool mapped = true; // Windows refuses to cut short a file while a view of it is mapped
};

std::vector<Case> cases() {
    // a mapped SPU cut short reads as zeros where its counts were: the decoder fails nothing
    return {{"big.gaml", largeGaml(), 1u << 20},
            {"early.gaml", largeGaml(), 300},
            {"big.odf", largeOdf(), 1u << 20, false},
            {"big.spu", std::string(9u << 20, '\x55'), 1u << 20}};
}

TEST(InputChanged, TheModelOfAnInputCutWhileReadIsThatFailure) {
    for (const Case& c : cases()) {
        if constexpr (!kCutsMapped) // a mapped file cannot be cut here
            if (c.mapped) continue;
        test::TempDir dir;
        const std::string path = dir.file(c.name);
        writeBytes(path, c.bytes);
        const CutAfterOpen cut(path, c.cutTo);
        try {
            decodeFile(Source::file(path));
            ADD_FAILURE() << c.name << " decoded";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::PastEnd) << c.name;
            EXPECT_EQ(f.cause(), FileCause::Changed) << c.name;
            EXPECT_EQ(f.path(), path);
            EXPECT_EQ(f.description(),
                      std::string("Input past end of file: ") + c.name +
                          " CHANGED WHILE IT WAS READ (ANOTHER PROGRAM CUT IT SHORT)");
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
        }
    }
}

TEST(InputChanged, ABatchReportsTheChangeAndKeepsTheOlderOutputs) {
    for (const Case& c : cases()) {
        if constexpr (!kCutsMapped) // a mapped file cannot be cut here
            if (c.mapped) continue;
        test::Bench b;
        const std::string path = b.file(c.name);
        writeBytes(path, c.bytes);
        const std::string odf = b.file(fs::path(c.name).stem().string() + ".odf");
        const bool odfInput = odf == path;
        if (!odfInput) writeBytes(odf, "older\r\n");
        b.add({path});
        {
            const CutAfterOpen cut(path, c.cutTo);
            RunBatch(b.s);
        }
        ASSERT_EQ(b.host.messages.size(), 1u) << c.name;
        EXPECT_EQ(b.host.messages[0].text,
                  "! CHECK FOR ERROR !\r\n\r\nError 62 Input past end of file in 'ODF writing'"
                  "       \r\n\r\n" +
                      path +
                      "\r\nCHANGED WHILE IT WAS READ (ANOTHER PROGRAM CUT IT SHORT)\r\n\r\n"
                      "CONVERT IT AGAIN ONCE NO PROGRAM WRITES IT!")
            << c.name;
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(b.dir.path()))
            names.push_back(nameOf(e.path().filename()));
        std::sort(names.begin(), names.end());
        if (odfInput) {
            EXPECT_EQ(names, std::vector<std::string>{c.name});
        } else {
            EXPECT_EQ(readBytes(odf), "older\r\n") << c.name;
            EXPECT_EQ(names.size(), 2u) << c.name; // the input and the older two-column file
        }
    }
}

} // namespace
} // namespace trelvo

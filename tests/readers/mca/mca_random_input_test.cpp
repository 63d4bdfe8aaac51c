// Random and damaged inputs: each reader either converts them or reports a run-time failure,
// never anything else.
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace trelvo {
namespace {

using test::Bench;
using test::writeBytes;

using Reader = std::function<void(std::string&, Session&)>;

// Each call works in its own Bench, so no output of one input can affect the next. The text in
// what names the reader and round, which is needed to find the failing input again.
void expectFailureOrSuccess(const std::string& bytes, const std::string& name, const Reader& read,
                            const std::string& what) {
    Bench b;
    std::string path = b.file(name);
    writeBytes(path, bytes);
    // Reaching the end of the block and raising a Failure are equally good results. The Failure
    // handler comes first, so a Failure is accepted even if it is a std::exception as well. A
    // crash is not caught here and ends the test program.
    try {
        read(path, b.s);
    } catch (const Failure&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": " << e.what();
    }
}

std::string randomBytes(std::mt19937& rng, std::size_t maxLength) {
    // The length may be 0, so empty files occur too.
    std::string b(std::uniform_int_distribution<std::size_t>(0, maxLength)(rng), '\0');
    // The cast keeps the low eight bits of each number drawn, so all byte values can occur.
    for (char& c : b) c = static_cast<char>(rng());
    return b;
}

TEST(McaRandomInput, BinaryReadersNeverCrash) {
    // S100 and S35 files share the ending .mca, so the reader is named here and not chosen by the
    // file name.
    const std::pair<const char*, Reader> readers[] = {
        {"x.chn", [](std::string& p, Session& s) { renderFile(renderChn, decodeChn, p, s); }},
        {"x.mca", [](std::string& p, Session& s) { renderFile(renderS100, decodeS100, p, s); }},
        {"x.mca", [](std::string& p, Session& s) { renderFile(renderS35, decodeS35, p, s); }},
        {"x.spu", [](std::string& p, Session& s) { renderFile(renderSpu, decodeSpu, p, s); }},
        {"x.bin", [](std::string& p, Session& s) { renderFile(renderOldMca, decodeOldMca, p, s); }},
    };
    // The fixed seed repeats the inputs from run to run. The standard leaves the method of
    // uniform_int_distribution open, so another standard library may give other inputs.
    std::mt19937 rng(5);
    for (int round = 0; round < 150; ++round) {
        // The first 100 rounds stay within 64 bytes and so tend to end early in a file; the last
        // 50 go up to 4000 bytes.
        const std::string bytes = randomBytes(rng, round < 100 ? 64 : 4000);
        for (const auto& [name, read] : readers)
            expectFailureOrSuccess(bytes, name, read, name + std::to_string(round));
    }
}

// There is no time limit in the test: a reader that hangs shows as a test that does not finish.
TEST(McaRandomInput, MpaReaderNeverCrashesOrHangs) {
    // Lines an MPA file is made of, shuffled and cut at random.
    const std::vector<std::string> pieces = {"mpafmt=asc",
                                             "mpafmt=dat",
                                             "mpafmt=spe",
                                             "mpafmt=emsa",
                                             "sephead=0",
                                             "range=16",
                                             "range=3",
                                             "range=-5",
                                             "active=1",
                                             "active=0",
                                             "realtime=1e308",
                                             "livetime=-3.5",
                                             "[ADC1]",
                                             "[DATA0,16 ]",
                                             "$DATA:",
                                             "#SPECTRUM",
                                             "#ENDOFDATA",
                                             "0 15",
                                             "1,2,3",
                                             "12",
                                             "",
                                             ",,,",
                                             "\x01\x02\x03\x04",
                                             "abc"};
    std::mt19937 rng(7);
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int n = std::uniform_int_distribution<int>(0, 60)(rng);
        for (int i = 0; i < n; ++i) {
            text += pieces[rng() % pieces.size()];
            // About a third of the lines end in LF alone, so one text can mix both line ends.
            text += (rng() % 3 == 0) ? "\n" : "\r\n";
        }
        // About half of the texts are cut, often inside a line. The check for an empty text must
        // come first, because a remainder by zero is undefined.
        if (!text.empty() && rng() % 2) text.resize(rng() % text.size());
        // The same text is read under both names, since .mpa and .mp files differ in their format
        // key and number of ADC sections.
        for (const char* entry : {"x.mpa", "x.mp"}) {
            expectFailureOrSuccess(
                text, entry,
                [&](std::string& p, Session& s) { renderFile(renderMpa, decodeMpa, p, s, entry); },
                std::string(entry) + " " + std::to_string(round));
        }
    }
}

} // namespace
} // namespace trelvo

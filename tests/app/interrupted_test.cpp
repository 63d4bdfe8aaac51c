// A batch told to end (SIGINT, SIGTERM) while it gives its outputs their names: each input's
// outputs are all old or all new, and no temporary file stays, also in a folder that was
// renamed meanwhile. The batch runs in a child process that a hook holds at one moment of the
// placing until the signal has reached it. Also without a signal: a folder renamed under a
// batch keeps no temporary file, and a file that takes the name of an output waiting in a file
// of no name is replaced by that output.
#include "app/driver.h"
#include "runtime/files.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/session.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>
#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::Bench;
using test::readBytes;
using test::writeBytes;

// A SpecTech .spu file: the channel count, then the counts as 32-bit integers. Its outputs are
// a channel file (read back for the two-column file) and a two-column file.
std::string spu(std::uint32_t channels, std::uint32_t seed) {
    std::string bytes;
    test::putAt(bytes, 0, channels);
    for (std::uint32_t c = 0; c < channels; ++c)
        test::putI32(bytes, static_cast<std::int32_t>((c * 7919u + seed) % 100003u));
    return bytes;
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(filePath(folder)))
        names.insert(nameOf(e.path().filename()));
    return names;
}

bool hidesATemporary(const std::string& folder) {
    for (const std::string& name : namesIn(folder))
        if (name[0] == '.') return true;
    return false;
}

// The outputs of "a.spu" and "b.spu" as a batch without interruption writes them.
struct Expected {
    std::string aDat, aOdf, bDat, bOdf;
};

const std::string kOld = "older\r\n";

// A batch of a.spu and b.spu whose outputs go to the folder "out" of the bench, where older
// outputs of both stand.
void prepare(Bench& b, bool behind, bool withOlder = true) {
    b.host.skip = behind; // a batch whose waits no one watches writes behind
    writeBytes(b.file("a.spu"), spu(300, 1));
    writeBytes(b.file("b.spu"), spu(200, 2));
    fs::create_directories(filePath(b.file("out")));
    if (withOlder)
        for (const char* name : {"a.dat", "a.odf", "b.dat", "b.odf"})
            writeBytes(b.file("out/" + std::string(name)), kOld);
    b.s.outputFolder = b.file("out");
    b.add({b.file("a.spu"), b.file("b.spu")});
}

Expected expected() {
    Bench b;
    prepare(b, false, false);
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    return {readBytes(b.file("out/a.dat")), readBytes(b.file("out/a.odf")),
            readBytes(b.file("out/b.dat")), readBytes(b.file("out/b.odf"))};
}

// The hook of a test: what it does at the first moment it waits for.
struct Hold {
    PlacingMoment moment;
    std::string renameFolderTo; // the outputs' folder is renamed so first, when not empty
    int signal = 0;             // 0: no signal is sent (the hook only renames)
    int toParent = -1;          // where it tells that it holds the writer
    std::thread::id batch;      // the thread that runs the batch (and takes the signal)
};
Hold hold;
std::atomic<bool> reached{false};

#ifndef _WIN32
bool pending(int sig) {
    sigset_t set;
    sigemptyset(&set);
    return sigpending(&set) == 0 && sigismember(&set, sig) == 1;
}
#endif

void atMoment(PlacingMoment moment, const std::string& path) {
    if (moment != hold.moment || reached.exchange(true)) return;
    if (!hold.renameFolderTo.empty())
        fs::rename(filePath(path).parent_path(), filePath(hold.renameFolderTo));
    if (!hold.signal) return;
#ifndef _WIN32
    const char byte = 1;
    if (write(hold.toParent, &byte, 1) != 1) _exit(3);
    // held until the signal came: the process ends, or the handler waits for this step (or,
    // where the step holds the interruptions on the batch's thread, the signal waits for it).
    // On the writing thread the handler always comes, on the batch's: the step goes on only
    // once it has begun, or this thread could begin the next input's step before it
    const bool onBatch = std::this_thread::get_id() == hold.batch;
    for (int waited = 0; waited < 20000; ++waited) {
        if (outputsEnding() || (onBatch && pending(hold.signal))) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _exit(4);
#endif
}

struct Case {
    const char* name;
    bool behind;
    PlacingMoment moment;
    int signal;
    bool aNew; // the first input's outputs are new (the second's are always old)
    bool renamed = false;
};

TEST(Interrupted, EachInputsOutputsAreAllOldOrAllNewAndNoTemporaryStays) {
#ifdef _WIN32
    GTEST_SKIP() << "a console's Ctrl-C runs its handler on a thread of its own: no signal";
#else
    if (!WritingBehind::available()) GTEST_SKIP() << "this system holds no output in memory";
    const Expected e = expected();
    const Case cases[] = {
        // between making the files of the first input and naming the first of them
        {"behind, all made", true, PlacingMoment::AllMade, SIGTERM, false},
        {"at once, all made", false, PlacingMoment::AllMade, SIGINT, false},
        // the first input's first output has its name: the second follows
        {"behind, a name taken", true, PlacingMoment::NameTaken, SIGINT, true},
        {"at once, a name taken", false, PlacingMoment::NameTaken, SIGTERM, true},
        // the folder of the outputs renamed meanwhile: its temporary files are removed there
        {"behind, folder renamed", true, PlacingMoment::AllMade, SIGTERM, false, true},
        {"at once, folder renamed", false, PlacingMoment::AllMade, SIGINT, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b;
        prepare(b, c.behind);
        const std::string folder = c.renamed ? b.file("moved") : b.file("out");
        int link[2];
        ASSERT_EQ(pipe(link), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(link[0]);
            hold = {c.moment, c.renamed ? folder : "", c.signal, link[1],
                    std::this_thread::get_id()};
            placingHook = atMoment;
            whenInterrupted(removeUnfinishedOutputs);
            RunBatch(b.s);
            _exit(0); // never reached the moment
        }
        close(link[1]);
        pollfd wait{link[0], POLLIN, 0};
        char byte = 0;
        const bool held = poll(&wait, 1, 30000) == 1 && read(link[0], &byte, 1) == 1;
        close(link[0]);
        EXPECT_TRUE(held) << "the writer never reached the moment";
        if (held) kill(child, c.signal);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << status;
        EXPECT_FALSE(hidesATemporary(folder));
        EXPECT_EQ(namesIn(folder), (std::set<std::string>{"a.dat", "a.odf", "b.dat", "b.odf"}));
        EXPECT_EQ(readBytes(folder + "/a.dat"), c.aNew ? e.aDat : kOld);
        EXPECT_EQ(readBytes(folder + "/a.odf"), c.aNew ? e.aOdf : kOld);
        EXPECT_EQ(readBytes(folder + "/b.dat"), kOld);
        EXPECT_EQ(readBytes(folder + "/b.odf"), kOld);
    }
#endif
}

// The hooks of one test, set while it lives.
struct Hooked {
    explicit Hooked(const Hold& h) {
        hold = h;
        reached = false;
        placingHook = atMoment;
    }
    ~Hooked() { placingHook = nullptr; }
};

TEST(Interrupted, AFolderRenamedUnderABatchKeepsNoTemporaryFile) {
#ifdef _WIN32
    if (GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
        GTEST_SKIP() << "Wine removes a file by the name its folder had when it was opened";
#endif
    for (const bool behind : {true, false}) {
        if (behind && !WritingBehind::available()) continue;
        SCOPED_TRACE(behind ? "written behind" : "written at once");
        Bench b;
        prepare(b, behind);
        {
            const Hooked hooked({PlacingMoment::AllMade, b.file("moved"), 0, -1, {}});
            RunBatch(b.s);
        }
        // the first input's outputs cannot take their names: its failure ends the batch
        ASSERT_EQ(b.host.messages.size(), 1u);
        EXPECT_NE(b.host.messages[0].text.find("Error 76"), std::string::npos)
            << b.host.messages[0].text;
        EXPECT_FALSE(hidesATemporary(b.file("moved")));
        EXPECT_EQ(namesIn(b.file("moved")),
                  (std::set<std::string>{"a.dat", "a.odf", "b.dat", "b.odf"}));
        EXPECT_EQ(readBytes(b.file("moved/a.dat")), kOld);
        EXPECT_EQ(readBytes(b.file("moved/a.odf")), kOld);
        EXPECT_FALSE(fs::exists(filePath(b.file("out"))));
    }
}

// A new output waits in a file of no name and takes its name only where none stands: when
// another process puts a file there first, the output replaces it as any output does.
TEST(Interrupted, AFileThatTakesTheNameOfAnUnnamedOutputFirstIsReplaced) {
    if (!WritingBehind::available()) GTEST_SKIP() << "this system holds no output in memory";
    const Expected e = expected();
    Bench b;
    prepare(b, true, false);
    const std::string odf = b.file("out/a.odf");
    {
        // the hook stands for the other process: its file appears at the race
        const Hooked hooked({PlacingMoment::UnnamedMade, "", 0, -1, {}});
        placingHook = [](PlacingMoment moment, const std::string& path) {
            if (moment == PlacingMoment::UnnamedMade && !reached.exchange(true))
                writeBytes(path, "theirs\r\n");
        };
        RunBatch(b.s);
    }
    if (!reached) GTEST_SKIP() << "this file system has no files of no name";
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(readBytes(b.file("out/a.dat")), e.aDat);
    EXPECT_EQ(readBytes(odf), e.aOdf);
    EXPECT_EQ(readBytes(b.file("out/b.odf")), e.bOdf);
    EXPECT_EQ(namesIn(b.file("out")), (std::set<std::string>{"a.dat", "a.odf", "b.dat", "b.odf"}));
}

} // namespace
} // namespace trelvo

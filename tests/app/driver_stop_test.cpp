// A stop asked for while a batch runs (Escape in the window): the batch ends after the file
// being converted, whose outputs are whole, and the files not yet converted stay on the lists.
#include "app/driver.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

using test::readBytes;
using test::writeBytes;

// Asks for the stop when the driver has finished file number `after` (1-based; 0: never).
struct StoppingHost : test::RecordingHost {
    Session* s = nullptr;
    int after = 0, files = 0;
    void keepAlive() override {
        ++keepAlives;
        if (++files == after) s->stopRequested = true;
    }
};

struct StopBench {
    StoppingHost host;
    test::SteppingClock clock;
    test::TempDir dir;
    Session s{host, clock};
    StopBench() {
        host.s = &s;
        for (const char* name : {"a", "b", "c"}) {
            writeBytes(dir.file(std::string(name) + ".dat"), "       1       2\r\n");
            s.List1.push_back(std::string(name) + ".dat");
            s.List2.push_back(dir.file(std::string(name) + ".dat"));
        }
    }
};

TEST(DriverStop, EndsAfterTheFileAndKeepsTheRest) {
    StopBench b;
    b.host.after = 1;
    RunBatch(b.s);
    EXPECT_EQ(readBytes(b.dir.file("a.odf")), " 0  1\r\n 1  2\r\n");
    EXPECT_FALSE(std::filesystem::exists(b.dir.file("b.odf")));
    EXPECT_EQ(b.s.List1, (std::vector<std::string>{"b.dat", "c.dat"}));
    EXPECT_EQ(b.s.List2, (std::vector<std::string>{b.dir.file("b.dat"), b.dir.file("c.dat")}));
    EXPECT_EQ(b.s.statusText, "Stopped after 1 files");
    EXPECT_EQ(b.s.statusColour, kBlue);
    EXPECT_EQ(b.s.progress, 0);
    EXPECT_EQ(b.host.beeps, 1);

    // the next batch starts afresh and converts what is left, in order
    b.host.after = 0;
    RunBatch(b.s);
    EXPECT_EQ(readBytes(b.dir.file("c.odf")), " 0  1\r\n 1  2\r\n");
    EXPECT_EQ(b.s.statusText, "Finished 2 files");
    EXPECT_TRUE(b.s.List1.empty());
}

TEST(DriverStop, DuringTheLastFileTheBatchFinishes) {
    StopBench b;
    b.host.after = 3;
    RunBatch(b.s);
    EXPECT_EQ(b.s.statusText, "Finished 3 files");
    EXPECT_TRUE(b.s.List1.empty());
}

TEST(DriverStop, AnEarlierRequestIsForgotten) {
    StopBench b;
    b.s.stopRequested = true;
    RunBatch(b.s);
    EXPECT_EQ(b.s.statusText, "Finished 3 files");
}

TEST(DriverStop, RequestsEndTheWaitAtOnce) {
    test::RecordingHost host;
    host.skip = false;
    test::SteppingClock clock;
    Session s{host, clock};
    s.waitCut = true;
    s.delaySec(100);
    EXPECT_LT(clock.readings, 4);
    EXPECT_FALSE(s.waitCut); // it ends one wait only
    s.stopRequested = true;
    s.pause(100);
    EXPECT_LT(clock.readings, 8);
}

} // namespace
} // namespace trelvo

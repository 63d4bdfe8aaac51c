// trelvo-convert on N42 files as a user runs it.
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#ifndef _WIN32
#include <sys/wait.h>
#endif

// A limit of open files as a shell sets it: POSIX systems.
#ifndef _WIN32
namespace trelvo {
namespace {

// An N42 file of `n` measurements of one spectrum each.
std::string manySpectra(int n) {
    std::string b = "<RadInstrumentData>\n";
    for (int i = 0; i < n; ++i)
        b += "<RadMeasurement><RealTimeDuration>PT2S</RealTimeDuration><Spectrum>"
             "<LiveTimeDuration>PT1S</LiveTimeDuration><ChannelData>5 6 " +
             std::to_string(i) + "</ChannelData></Spectrum></RadMeasurement>\n";
    return b + "</RadInstrumentData>\n";
}

// The outputs of one input wait until it ends: an input of more outputs than the process may
// hold open files still converts whole.
TEST(TrelvoConvertN42, ThousandsOfSpectraWithinALowLimitOfOpenFiles) {
    test::TempDir dir;
    test::writeBytes(dir.file("many.n42"), manySpectra(1500));
    const std::string cmd = "cd '" + dir.path().string() +
                            "' && ulimit -n 256 && '" TRELVO_CONVERT "' many.n42 >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc));
    EXPECT_EQ(WEXITSTATUS(rc), 0);
    int outputs = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++outputs;
    }
    EXPECT_EQ(outputs, 1 + 2 * 1500);
    EXPECT_EQ(test::readBytes(dir.file("many_1500.dat")), "       1       2    1499");
    EXPECT_EQ(test::readBytes(dir.file("many_1.odf")), " 0  1\r\n 1  2\r\n 2  0\r\n");
}

} // namespace
} // namespace trelvo
#endif

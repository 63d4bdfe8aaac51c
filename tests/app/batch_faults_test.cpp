// Faults that once slipped through the whole suite, each with the test that fails on it.
#include "app/driver.h"
#include "runtime/session.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace trelvo {
namespace {

using test::Bench;
using test::crlf;
using test::readBytes;
using test::writeBytes;

// A count of exactly 10000000 has 8 digits and, with its blank, 9 characters: it is written
// as it stands, never down the 8-character fast path that would drop the blank and merge it
// with the count before it.
TEST(BatchFaults, ACountOf10000000KeepsItsBlankAndItsChannel) {
    Bench b;
    const std::string path = b.file("run.spu");
    std::string bytes;
    const std::int32_t counts[] = {5, 10000000, 9999999, -999999, 7, 99999999};
    test::putAt(bytes, 0, static_cast<std::uint32_t>(std::size(counts)));
    for (const std::int32_t c : counts) test::putI32(bytes, c);
    writeBytes(path, bytes);
    b.add({path});
    RunBatch(b.s);
    EXPECT_TRUE(b.host.messages.empty());
    EXPECT_EQ(readBytes(b.file("run.dat")), "       5 10000000 9999999 -999999       7 99999999");
    EXPECT_EQ(readBytes(b.file("run.odf")), crlf({" 0  5", " 1  10000000", " 2  9999999",
                                                  " 3 -999999", " 4  7", " 5  99999999"}));
}

// A fuzzed SPE file declares a range beyond any 64-bit integer: it is reported as a file
// cut short, the count written as a number text (no undefined conversion of the double).
TEST(BatchFaults, AHugeSpeRangeIsReportedWithoutAnIntegerConversion) {
    Bench b;
    const std::string path = b.file("x.spe");
    writeBytes(path, crlf({"$SPEC_ID:", "", "$DATA:", "0 1E300", "1 2 3"}));
    b.add({path});
    RunBatch(b.s);
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_NE(b.host.messages[0].text.find("the file holds fewer than 1E+300 channels"),
              std::string::npos)
        << b.host.messages[0].text;
}

} // namespace
} // namespace trelvo

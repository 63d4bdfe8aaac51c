/*
 * Checks that nameCause completes a failure's description with the file's name only where the
 * failure is bare and its number has such a wording, and that it leaves the number alone.
 */
#include "runtime/failure.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

TEST(Failure, BareFailuresOfAFileNameTheirCauseOthersStay) {
    const struct {
        Failure failure;
        const char* described;
    } cases[] = {
        {Failure(err::PastEnd), "Input past end of file: a.chn ends before the data it declares"},
        {Failure(err::Subscript),
         "Subscript out of range: a.chn declares a count or a place that its data do not hold"},
        {Failure(err::TypeMismatch), "Type mismatch: a.chn holds a text where a number belongs"},
        {Failure(err::PastEnd, "Input past end of file: the file holds fewer than 8 channels"),
         "Input past end of file: the file holds fewer than 8 channels"},
        {Failure(err::PathAccess), "Path/File access error"},
        {Failure(err::PastEnd, FileCause::Reading, "a.chn"), "Input past end of file"},
    };
    // Works on a copy so that the number can be compared with the untouched original. The last
    // three cases must keep their text: one brings its own description, one has a number that gets
    // no wording, and one already has a cause and a path.
    for (const auto& c : cases) {
        Failure f = c.failure;
        f.nameCause("a.chn");
        EXPECT_EQ(f.description(), c.described);
        EXPECT_EQ(f.number(), c.failure.number());
    }
}

} // namespace
} // namespace trelvo

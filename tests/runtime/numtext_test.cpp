#include "runtime/numtext.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

TEST(NumText, Smoke) { EXPECT_EQ(shortText(0.5), " .5"); }

} // namespace
} // namespace trelvo

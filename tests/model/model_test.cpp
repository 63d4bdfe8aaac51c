// The model's fields, the calendar of decoded starts and the UTF-8 form of file texts.
#include "model/source.h"
#include "model/spectrum.h"
#include "runtime/dates.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

TEST(Model, FieldsKeepTheirOrderTextAndExactNumber) {
    Fields f;
    f.add("title", "run 7").add("slope", 0.1).addSingle("noise", 0.1f).addInteger("n", -3);
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f.items[1].text, "0.1");
    EXPECT_EQ(f.number("slope"), 0.1);
    EXPECT_EQ(f.items[2].text, "0.1"); // the shortest text of the single
    // Widening 0.1f gives about 0.10000000149, not the double 0.1, so the number is kept beside
    // its text; parsing "0.1" again would not return it.
    EXPECT_EQ(f.number("noise"), static_cast<double>(0.1f));
    EXPECT_EQ(f.text("n"), "-3");
    EXPECT_FALSE(f.find("title")->number);
    // A field added as text alone carries no number, and asking for one fails just as a missing
    // name does, instead of yielding zero.
    EXPECT_EQ(test::failureOf([&] { f.number("title"); }), err::InvalidCall);
    EXPECT_EQ(test::failureOf([&] { f.text("missing"); }), err::InvalidCall);

    Spectrum sp;
    sp.setCounts({1, -2, 3});
    EXPECT_EQ(sp.y, (std::vector<double>{1, -2, 3}));
}

TEST(Model, StartsAreCalendarDatesAfterTheirEpoch) {
    // 5e6 seconds are 57 days and 75200 seconds, hence 13 January at 20:53:20. The -0.6 case lands
    // on 23:59:59 of the day before, which cutting the fraction off toward zero would miss.
    const struct {
        DateTime epoch;
        double seconds;
        DateTime want;
    } cases[] = {
        {fromCalendar(1858, 11, 17), 5e6, fromCalendar(1859, 1, 13, 20, 53, 20)},
        {fromCalendar(1858, 11, 17), 4822185878.015, fromCalendar(2011, 9, 8, 8, 4, 38)},
        {fromCalendar(1970, 1, 1), -0.6, fromCalendar(1969, 12, 31, 23, 59, 59)},
        {fromCalendar(2000, 2, 28, 23, 59, 59), 1, fromCalendar(2000, 2, 29)},
    };
    for (const auto& c : cases) {
        const DateTime t = afterEpoch(c.epoch, c.seconds);
        EXPECT_EQ(dateAndTime(t), dateAndTime(c.want)) << c.seconds;
    }
}

TEST(Model, SourcesInMemoryReadAsTheirFile) {
    const Source s = Source::memory("ab\ncd", "x.dat");
    EXPECT_EQ(s.bytes().length(), 5);
    EXPECT_EQ(s.text().readLine(), "ab");
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(test::failureOf([] { Source::file("/nonexistent/x.dat").bytes(); }),
              err::FileNotFound);
}

TEST(Model, FileTextsBecomeUtf8) {
    EXPECT_EQ(asUtf8("plain"), "plain");
    EXPECT_EQ(asUtf8("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9"); // already UTF-8
    // "t" cannot continue the UTF-8 sequence that 0xE9 would open, so the text is taken as code
    // page bytes and 0xE9 becomes C3 A9.
    EXPECT_EQ(asUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");         // code page bytes
    // 0x80 is the euro sign, U+20AC, as in Windows-1252; 0x81, which has no character there,
    // becomes the control character U+0081.
    EXPECT_EQ(asUtf8("\x80 \x81"), "\xE2\x82\xAC \xC2\x81");
    EXPECT_FALSE(isUtf8("\xC0\x80")); // an overlong form
    EXPECT_FALSE(isUtf8("\xE2\x82")); // cut short
}

} // namespace
} // namespace trelvo

/*
 * Pins down how numbers become text and how text becomes numbers. One table drives shortText and
 * regionalText over the same values, so the blank kept for the sign and the dropped zero before
 * the point show up side by side. The other tests cover the padded, compact and fixed-decimal
 * forms, the two ways of reading a number, and the rounding and limits of the integer conversions.
 * The tests share no state, so their order does not matter.
 */
#include "runtime/failure.h"
#include "runtime/numtext.h"

#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace trelvo {
namespace {

struct TextCase {
    double value;
    Precision precision;
    const char* shortForm;
    const char* regional;
};

TEST(NumberText, ShortAndRegionalForms) {
    // Single keeps 7 significant digits and Double 15, and the form is chosen after rounding:
    // 9999999.6 as Single rounds to 10000000, which needs 8 digits, so it prints as 1E+07. On the
    // small side 0.0001 is still written out, while 0.00001 takes an exponent.
    const TextCase cases[] = {
        {0, Precision::Double, " 0", "0"},
        {123, Precision::Double, " 123", "123"},
        {-5, Precision::Double, "-5", "-5"},
        {0.5, Precision::Double, " .5", "0.5"},
        {-0.25, Precision::Double, "-.25", "-0.25"},
        {0.0001, Precision::Double, " .0001", "0.0001"},
        {0.00001, Precision::Double, " 1E-05", "1E-05"},
        {123456789, Precision::Single, " 1.234568E+08", "1.234568E+08"},
        {1234567, Precision::Single, " 1234567", "1234567"},
        {12345678, Precision::Single, " 1.234568E+07", "1.234568E+07"},
        {0.1f, Precision::Single, " .1", "0.1"},
        {1.0 / 3.0, Precision::Single, " .3333333", "0.3333333"},
        {1.0 / 3.0, Precision::Double, " .333333333333333", "0.333333333333333"},
        {99999999999999, Precision::Double, " 99999999999999", "99999999999999"},
        {999999999999999, Precision::Double, " 999999999999999", "999999999999999"},
        {1e15, Precision::Double, " 1E+15", "1E+15"},
        {-1.5e-300, Precision::Double, "-1.5E-300", "-1.5E-300"},
        {3.4e38, Precision::Single, " 3.4E+38", "3.4E+38"},
        {2.5, Precision::Double, " 2.5", "2.5"},
        {9999999.6, Precision::Single, " 1E+07", "1E+07"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(shortText(c.value, c.precision), c.shortForm) << c.value;
        EXPECT_EQ(regionalText(c.value, c.precision, '.'), c.regional) << c.value;
    }
}

TEST(NumberText, AsNumberCompactAndSeparators) {
    EXPECT_EQ(asNumber(12.0), " 12 ");
    EXPECT_EQ(asNumber(-1.5, Precision::Double, ','), "-1,5 ");
    EXPECT_EQ(asNumber(1.5f), " 1.5 ");
    EXPECT_EQ(compactText(0.5), ".5");
    EXPECT_EQ(compactText(-0.25), "-.25");
    EXPECT_EQ(compactText(1e-5), "1E-05");
    EXPECT_EQ(regionalText(0.5, Precision::Double, ','), "0,5");
    EXPECT_EQ(integerText(42), " 42");
    EXPECT_EQ(integerText(-5), "-5");
    EXPECT_EQ(rightAlign("-5", 8), "      -5");
    // Text wider than the field comes back whole: these 10 characters are not cut to 8.
    EXPECT_EQ(rightAlign(" 123456789", 8), " 123456789");
    // 2.25 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_EQ(fixedText(2.25, 1), "2.2");
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(fixedText(-0.01, 1), "0.0");
    // The double nearest 1.005 lies slightly below it, so this is no tie and rounds down.
    EXPECT_EQ(fixedText(1.005, 2, ','), "1,00");
}

TEST(NumberText, LeadingNumber) {
    EXPECT_EQ(leadingNumber("  12.5abc"), 12.5);
    // Blanks between digits are skipped, so three numbers run together into one.
    EXPECT_EQ(leadingNumber("1 2 3"), 123);
    EXPECT_EQ(leadingNumber("\t-4.5E2x"), -450);
    EXPECT_EQ(leadingNumber("2D3"), 2000);
    // An exponent letter without digits after it is ignored, not an error.
    EXPECT_EQ(leadingNumber("7E"), 7);
    EXPECT_EQ(leadingNumber("1.2.3"), 1.2);
    EXPECT_EQ(leadingNumber("abc"), 0);
    EXPECT_EQ(leadingNumber(""), 0);
    EXPECT_EQ(leadingNumber("-.5</x>"), -0.5);
    EXPECT_THROW(leadingNumber("1E999"), Failure);
}

TEST(NumberText, RoundingHalfToEvenAndOverflow) {
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(2.5000001), 3);
    EXPECT_EQ(toInteger(32767.4), 32767);
    EXPECT_EQ(toInteger(-32768), -32768);
    EXPECT_EQ(toLong(2147483647.0), 2147483647);
    // 32767.5 is a tie that goes to the even 32768 and so overflows, whereas 32767.4 above still
    // fits.
    for (double bad : {32767.5, -32769.0, double(NAN), double(INFINITY)})
        EXPECT_EQ(test::failureOf([&] { toInteger(bad); }), err::Overflow) << bad;
    EXPECT_THROW(toLong(2147483648.0), Failure);
    EXPECT_THROW(checkedInteger(32768), Failure);
    EXPECT_EQ(checkedLong(-2147483648LL), INT32_MIN);
}

TEST(NumberText, ParseNumber) {
    double v = 0;
    EXPECT_TRUE(parseNumber("12", v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(parseNumber("-.5e1", v));
    EXPECT_EQ(v, -5);
    EXPECT_TRUE(parseNumber("+3.", v));
    EXPECT_EQ(v, 3);
    // The whole text must be a number here: leadingNumber stops at the first foreign character and
    // keeps what it has, parseNumber refuses.
    for (const char* t : {"", "-", ".", "1e", "12a", "1 2", "$DATA:", "0x10"})
        EXPECT_FALSE(parseNumber(t, v)) << t;
}

} // namespace
} // namespace trelvo

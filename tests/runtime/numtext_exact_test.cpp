// The number texts against the plain reference forms they are built to match byte for byte
// (each value rounded from its exact binary value by std::to_chars with a precision, and
// printf's "%.*f"), over millions of values of every kind: random bit patterns of doubles and
// floats (every exponent, subnormals, infinities, NaN), short decimals and exact halves (the
// values whose shortest text lies halfway), computed steps, and the limits.
#include "runtime/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Marks builds in which the millions of values would take too long. The feature test below is
// nested because a compiler without __has_feature could not parse it in the same condition.
#define TRELVO_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRELVO_SLOW_BUILD 1
#endif
#endif
#if !defined(TRELVO_SLOW_BUILD) && !defined(__OPTIMIZE__)
// A compiler that does not define __OPTIMIZE__ counts as slow too, even when it optimizes.
#define TRELVO_SLOW_BUILD 1
#endif

namespace trelvo {
namespace {

namespace ref {

// The text of a number as the straightforward form writes it: the value rounded to 7 or 15
// digits by std::to_chars, trailing zeros removed, then the layout.
std::string text(double v, Precision p, char sep, bool zeroBeforePoint, bool blank) {
    char buf[64];
    char* out = buf;
    // Narrowing comes first, so that the digits are those of the float's exact value and a double
    // beyond the float range is treated as infinite.
    if (p == Precision::Single) v = static_cast<float>(v);
    if (std::isnan(v)) return "-1.#IND";
    if (std::isinf(v)) return v < 0 ? "-1.#INF" : blank ? " 1.#INF" : "1.#INF";
    const double limit = p == Precision::Single ? 1e7 : 1e15;
    // The range is tested before the cast, since converting a double that does not fit a long long
    // is undefined. Negative zero also passes here and loses its sign, because it turns into the
    // integer 0.
    if (v > -limit && v < limit && static_cast<double>(static_cast<long long>(v)) == v) {
        const long long whole = static_cast<long long>(v);
        std::string t = std::to_string(whole);
        return whole >= 0 && blank ? " " + t : t;
    }
    if (v < 0)
        *out++ = '-';
    else if (blank)
        *out++ = ' ';
    const int digits = p == Precision::Single ? 7 : 15;
    const int maxPlain = p == Precision::Single ? 6 : 14;
    char sci[48];
    // One digit stands before the point, so a precision of digits - 1 gives 7 or 15 in all. The
    // sign is already written, hence the absolute value.
    const char* end = std::to_chars(sci, sci + sizeof sci, std::fabs(v),
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    char d[24];
    int count = 0;
    const char* q = sci;
    for (; q < end && *q != 'e'; ++q)
        if (*q >= '0' && *q <= '9') d[count++] = *q;
    int exponent = 0;
    // from_chars accepts a minus but no plus, so "e+07" is read from the 0 and "e-05" from the
    // minus.
    std::from_chars(q + (q[1] == '+' ? 2 : 1), end, exponent);
    while (count > 1 && d[count - 1] == '0') --count;
    // The exponent is taken after rounding. A single of 9999999.5 becomes 10000000, exponent 7,
    // and goes on to the E form as 1E+07.
    if (exponent >= -4 && exponent <= maxPlain) {
        if (exponent >= 0) {
            // Zeros that were removed as trailing but stand before the point are put back: a
            // single of 1234560.25 rounds to 1.23456 with exponent 6, and its seventh place is
            // filled again to give 1234560.
            for (int i = 0; i <= exponent; ++i) *out++ = i < count ? d[i] : '0';
            if (count > exponent + 1) {
                *out++ = sep;
                for (int i = exponent + 1; i < count; ++i) *out++ = d[i];
            }
        } else {
            if (zeroBeforePoint) *out++ = '0';
            *out++ = sep;
            // An exponent of -4 needs three zeros after the separator: 0.00025 has the digits 25
            // and becomes .00025.
            for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
            for (int i = 0; i < count; ++i) *out++ = d[i];
        }
        return std::string(buf, out);
    }
    *out++ = d[0];
    if (count > 1) {
        *out++ = sep;
        for (int i = 1; i < count; ++i) *out++ = d[i];
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int e = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits: 7 gives E+07 and 300 gives E+300.
    if (e < 10) *out++ = '0';
    out = std::to_chars(out, out + 8, e).ptr;
    return std::string(buf, out);
}

std::string fixed(double v, int decimals, char sep) {
    // The first call only measures, since a large double can need some 300 digits. The second
    // needs one more place for its closing zero, which pop_back then removes.
    const int len = std::snprintf(nullptr, 0, "%.*f", decimals, v);
    std::string out(static_cast<std::size_t>(len) + 1, '\0');
    std::snprintf(out.data(), out.size(), "%.*f", decimals, v);
    out.pop_back();
    for (char& c : out)
        if (c == '.') c = sep;
    // A negative value that rounds to nothing but zeros loses its minus: -0.04 with one decimal is
    // "-0.0" from printf and "0.0" here.
    if (out[0] == '-' && out.find_first_not_of("-0.,") == std::string::npos) out.erase(0, 1);
    return out;
}

} // namespace ref

// Every text of v against the reference; the first difference, or an empty text.
std::string differenceAt(double v, unsigned pick) {
    auto check = [&](const std::string& got, const std::string& want, const char* form) {
        if (got == want) return std::string();
        char value[40];
        std::snprintf(value, sizeof value, "%a", v);
        return std::string(form) + " of " + value + ": \"" + got + "\", expected \"" + want + "\"";
    };
    std::string d = check(shortText(v, Precision::Single),
                          ref::text(v, Precision::Single, '.', false, true), "short single");
    if (d.empty())
        d = check(shortText(v, Precision::Double),
                  ref::text(v, Precision::Double, '.', false, true), "short double");
    const Precision p = pick & 1 ? Precision::Single : Precision::Double;
    if (d.empty() && (pick & 2))
        d = check(compactText(v, p), ref::text(v, p, '.', false, false), "compact");
    if (d.empty() && !(pick & 2)) {
        const char sep = pick & 8 ? '.' : ',';
        const std::string regional = regionalText(v, p, sep);
        d = check(regional, ref::text(v, p, sep, true, false), "regional");
        char buf[kNumberTextMax];
        if (d.empty())
            d = check(std::string(buf, shortFromRegional(regional, sep, buf)),
                      ref::text(v, p, '.', false, true), "short from regional");
        // the padded form, from a buffer whose characters after the text are any
        char padded[kPaddedText + 2];
        std::memset(padded, '7', sizeof padded);
        if (d.empty() && regional.size() <= kPaddedText) {
            std::memcpy(padded, regional.data(), regional.size());
            d = check(std::string(buf, shortFromPadded(padded, regional.size(), sep, buf)),
                      ref::text(v, p, '.', false, true), "short from padded");
        }
    }
    if (d.empty() && (pick & 4))
        d = check(asNumber(v, p, '.'), ref::text(v, p, '.', false, true) + " ", "as a number");
    // beyond 1E+17 both are printf's text, of up to 300 digits
    const int decimals = static_cast<int>(pick >> 3) % 5;
    if (d.empty() && !(std::fabs(v) >= 1e17))
        d = check(fixedText(v, decimals, '.'), ref::fixed(v, decimals, '.'), "fixed");
    return d;
}

// Values of every kind, drawn from `seed`.
class Values {
  public:
    explicit Values(std::uint64_t seed) : rng_(seed) {}

    double next() {
        const std::uint64_t r = rng_();
        switch (r % 9) {
        case 8: { // a large whole number (counts, sums of counts), or one and a half
            const double k = static_cast<double>(rng_() >> (rng_() % 30));
            return r & 16 ? k + 0.5 : k;
        }
        case 0: // any double
            return std::bit_cast<double>(rng_());
        case 1: // any float
            return std::bit_cast<float>(static_cast<std::uint32_t>(rng_()));
        case 2: { // a short decimal: up to 17 digits at any scale, often ending in 5
            const int digits = 1 + static_cast<int>(rng_() % 17);
            std::uint64_t k = rng_() % pow10(digits);
            if (rng_() & 1) k = k / 10 * 10 + 5;
            const int scale = static_cast<int>(rng_() % 60) - 40;
            const double v = std::stod(std::to_string(k) + "e" + std::to_string(scale));
            return r & 8 ? -v : v;
        }
        case 3: { // an exact half, quarter, ... of a whole number
            const double k = static_cast<double>(rng_() >> (rng_() % 64));
            return std::ldexp(k, -static_cast<int>(rng_() % 80));
        }
        case 4: { // a step of a scan, as readers compute them
            const double start = static_cast<double>(rng_() % 100000) / 1000;
            const double step = static_cast<double>(1 + rng_() % 1000) / 10000;
            return start + static_cast<double>(rng_() % 50000) * step;
        }
        case 5: { // a value in a few decades around 1, as measurements are
            std::uniform_real_distribution<double> u(-8, 8);
            const double v = std::pow(10.0, u(rng_));
            return r & 8 ? -v : v;
        }
        case 6: { // a neighbour of a power of ten or two, or of a limit
            static const double anchors[] = {1e-5,
                                             1e-4,
                                             1e6,
                                             1e7,
                                             1e14,
                                             1e15,
                                             1e16,
                                             2147483648.0,
                                             9999999.5,
                                             999999999999999.5,
                                             std::numeric_limits<float>::max(),
                                             std::numeric_limits<float>::min(),
                                             std::numeric_limits<float>::denorm_min(),
                                             std::numeric_limits<double>::max(),
                                             std::numeric_limits<double>::min(),
                                             std::numeric_limits<double>::denorm_min()};
            double v = anchors[rng_() % std::size(anchors)];
            if (rng_() & 1) v = std::pow(10.0, static_cast<double>(rng_() % 600) - 300);
            const int steps = static_cast<int>(rng_() % 9) - 4;
            for (int i = 0; i < steps; ++i) v = std::nextafter(v, HUGE_VAL);
            for (int i = 0; i > steps; --i) v = std::nextafter(v, 0.0);
            return r & 8 ? -v : v;
        }
        default: { // a neighbour of a float near a decimal
            const float f =
                static_cast<float>(std::pow(10.0, static_cast<double>(rng_() % 90) - 45) *
                                   static_cast<double>(rng_() % 10000) / 1000);
            return std::nextafter(f, rng_() & 1 ? HUGE_VALF : 0.0f);
        }
        }
    }

  private:
    // Called with at most 17 here; a 64-bit result would overflow from 20 on.
    static std::uint64_t pow10(int n) {
        std::uint64_t p = 1;
        while (n-- > 0) p *= 10;
        return p;
    }
    std::mt19937_64 rng_;
};

// Runs `count` cases on each of eight threads, `check(t)` making thread t's check of one case
// (the case's number in, the difference found out, empty for none); each thread stops at its
// first difference, and none is expected.
template <class MakeCheck>
void expectNoDifferenceInThreads(long count, MakeCheck makeCheck) {
    const unsigned threads = 8;
    std::vector<std::string> found(threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            auto check = makeCheck(t);
            for (long i = 0; i < count && found[t].empty(); ++i) found[t] = check(i);
        });
    for (std::thread& t : pool) t.join();
    for (const std::string& f : found) EXPECT_EQ(f, "");
}

TEST(NumberTextExact, EveryTextMatchesTheExactlyRoundedForm) {
#ifdef TRELVO_SLOW_BUILD
    const long perThread = 40000;
#else
    const long perThread = 600000;
#endif
    expectNoDifferenceInThreads(perThread, [](unsigned t) {
        return [values = Values(0x7e1f0 + t)](long i) mutable {
            return differenceAt(values.next(), static_cast<unsigned>(i));
        };
    });
}

// The texts are made from whole-number arithmetic or from a double product whose rounding they
// allow for: the same in every rounding mode (a thread's own).
TEST(NumberTextExact, EveryRoundingModeGivesTheSameTexts) {
#ifdef TRELVO_SLOW_BUILD
    const long perMode = 20000;
#else
    const long perMode = 200000;
#endif
    const int modes[] = {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    std::vector<std::string> found(std::size(modes));
    std::vector<std::thread> pool;
    for (std::size_t m = 0; m < std::size(modes); ++m)
        pool.emplace_back([&, m] {
            Values values(0x20de + m);
            std::vector<double> drawn;
            std::vector<std::string> wanted;
            for (long i = 0; i < perMode; ++i) {
                drawn.push_back(values.next());
                wanted.push_back(shortText(drawn.back(), Precision::Double) +
                                 regionalText(drawn.back(), Precision::Double, ','));
            }
            std::fesetround(modes[m]);
            for (long i = 0; i < perMode && found[m].empty(); ++i) {
                const std::string got = shortText(drawn[i], Precision::Double) +
                                        regionalText(drawn[i], Precision::Double, ',');
                if (got != wanted[i]) found[m] = "\"" + got + "\", expected \"" + wanted[i] + "\"";
            }
            std::fesetround(FE_TONEAREST);
        });
    for (std::thread& t : pool) t.join();
    for (const std::string& f : found) EXPECT_EQ(f, "");
}

// A plain decimal text of every kind readDecimal reads or turns away, drawn from `rng`: the
// printed forms of random doubles and floats (bit patterns, every precision, plain and with an
// exponent), short decimals with leading zeros, points and exponents anywhere, and texts cut
// or followed by what ends a number.
std::string decimalText(std::mt19937_64& rng) {
    const std::uint64_t r = rng();
    char buf[512];
    switch (r % 6) {
    case 0: { // any double, shortest to 20 digits
        double v = std::bit_cast<double>(rng());
        if (!std::isfinite(v)) v = 1.5;
        std::snprintf(buf, sizeof buf, "%.*g", static_cast<int>(rng() % 21), v);
        break;
    }
    case 1: { // any float, as %g, %e or %f
        float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isfinite(f)) f = 2.5f;
        const int precision = static_cast<int>(rng() % 12);
        const char* form = r & 8 ? "%.*e" : r & 16 ? "%.*f" : "%.*g";
        std::snprintf(buf, sizeof buf, form, precision, static_cast<double>(f));
        break;
    }
    case 2:
    case 3: { // up to 24 digits, a point and an exponent anywhere
        std::string t;
        if (r & 8) t += '-';
        const int digits = 1 + static_cast<int>(rng() % 24);
        const int point = static_cast<int>(rng() % (digits + 3)); // beyond the digits: none
        const int zeros = static_cast<int>(rng() % 4);
        for (int i = 0; i < zeros; ++i) t += '0';
        for (int i = 0; i < digits; ++i) {
            if (i == point) t += '.';
            t += static_cast<char>('0' + rng() % 10);
        }
        if (point == digits) t += '.';
        if (r & 32) {
            t += r & 64 ? 'E' : 'e';
            if (r & 128) t += r & 256 ? '-' : '+';
            const int e = static_cast<int>(rng() % (r & 512 ? 400 : 30));
            t += std::to_string(e);
        }
        return t;
    }
    case 4: { // a step of a scan, as printed by instruments
        const double v = static_cast<double>(rng() % 100000) / 1000 +
                         static_cast<double>(rng() % 50000) * 0.341045;
        std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(rng() % 10), r & 8 ? -v : v);
        break;
    }
    default: { // a text cut or followed by what ends a number
        static const char* const texts[] = {"-",
                                            ".",
                                            "-.",
                                            "1.",
                                            ".5",
                                            "-.5",
                                            "1e",
                                            "1e+",
                                            "1E-",
                                            "1.5e",
                                            "2..5",
                                            "1.2.3",
                                            "3-4",
                                            "5+6",
                                            "7,8",
                                            "9 1",
                                            "0",
                                            "-0",
                                            "-0.0e5",
                                            "00000",
                                            "1e400",
                                            "1e-400",
                                            "4e-320",
                                            "9007199254740993",
                                            "9007199254740992.5",
                                            "123456789012345678901234567890",
                                            "1e99999999999",
                                            "0.000000000000000000000000000000001e33",
                                            "e5",
                                            "x"};
        return texts[rng() % std::size(texts)];
    }
    }
    return buf;
}

TEST(NumberTextExact, ReadDecimalReadsAsFromCharsDoes) {
#ifdef TRELVO_SLOW_BUILD
    const long perThread = 40000;
#else
    const long perThread = 400000;
#endif
    expectNoDifferenceInThreads(perThread, [](unsigned t) {
        return [rng = std::mt19937_64(0xdec0 + t)](long) mutable -> std::string {
            const std::string text = decimalText(rng);
            const char* const from = text.data();
            const char* const to = from + text.size();
            double want = 0, got = 0;
            const auto r = std::from_chars(from, to, want);
            const char* const expected = r.ec == std::errc() ? r.ptr : nullptr;
            const char* const end = readDecimal(from, to, got);
            if (end == expected &&
                (!end || std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want)))
                return {};
            return "\"" + text + "\": read " + std::to_string(end ? end - from : -1) +
                   " characters as " + std::to_string(got) + ", expected " +
                   std::to_string(expected ? expected - from : -1) + " as " + std::to_string(want);
        };
    });
}

TEST(NumberTextExact, LimitsAndSignedZero) {
    const double values[] = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             2.5,
                             0.25,
                             0.125,
                             0.05,
                             0.15,
                             0.25e-4,
                             9999999.5,
                             99999995.0,
                             12345675.0,
                             0.00048828125,
                             1000000000000005.0,
                             1000000000000015.0,
                             1000000000000005.5,
                             123456789012345.5,
                             123456789012344.5,
                             12345665.0,
                             16777215.0,
                             9223372036854774784.0,
                             9223372036854775808.0,
                             999999999999999.5,
                             std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest(),
                             std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double v : values)
        for (unsigned pick = 0; pick < 40; ++pick) EXPECT_EQ(differenceAt(v, pick), "");
    EXPECT_EQ(fixedText(0.25, 1), "0.2");
    EXPECT_EQ(fixedText(0.35, 1), "0.3"); // 0.34999...
    EXPECT_EQ(fixedText(-0.04, 1), "0.0");
    EXPECT_EQ(fixedText(-0.06, 1), "-0.1");
    EXPECT_EQ(fixedText(999.96, 1, ','), "1000,0");
    EXPECT_EQ(shortText(0.00048828125, Precision::Single), " .0004882812"); // a half: to even
}

} // namespace
} // namespace trelvo

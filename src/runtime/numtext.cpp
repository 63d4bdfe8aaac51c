#include "runtime/numtext.h"

#include "runtime/failure.h"

#include <array>
#include <bit>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trelvo {
namespace {

using U128 = unsigned __int128;
constexpr U128 kZeros = ~U128{0} / 255 * '0'; // '0' in each byte

// The significant digits of |v| as characters, the first in the lowest byte, padded with
// zeros to 16, or to 8 for 7 digits (kept in a register: the text is stored from it, never read
// back from memory); their count without trailing zeros, and the decimal exponent:
// d.d...E<exponent>.
template <class Digits = U128>
struct Decimal {
    Digits digits;
    int count;
    int exponent;
};
template <int digits>
using DigitsOf = std::conditional_t<digits == 7, std::uint64_t, U128>;

// |v| correctly rounded to `digits` significant digits, from its exact binary value: the
// slow form, for the few values the fast one cannot tell.
Decimal<> exactDecimal(double v, int digits) {
    char buf[48];
    const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(v),
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    char text[16];
    std::memset(text, '0', sizeof text);
    Decimal<> d{0, 0, 0};
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') text[d.count++] = *p;
    int e = 0;
    if (p < end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, e);
    d.exponent = e;
    while (d.count > 1 && text[d.count - 1] == '0') --d.count;
    std::memcpy(&d.digits, text, sizeof text);
    return d;
}

// 10^k as a 128-bit mantissa (the top bit of `hi` set) times 2^exp2, the mantissa rounded down.
struct PowerOfTen {
    std::uint64_t hi, lo;
    int exp2;
    double near; // 10^k as a double, at most a little below it
};
constexpr int kMinPower = -340, kMaxPower = 340;

// 2^e as a double (e from -1022 to 1023).
constexpr double twoTo(int e) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(e + 1023) << 52);
}

// h * 2^e rounded once, as std::ldexp makes it (h a double of 2^63 to 2^64).
constexpr double scaledByTwo(double h, int e) {
    if (e > 960 || (e == 960 && h >= 18446744073709551616.0))
        return std::numeric_limits<double>::infinity();
    if (e >= -1022) return h * twoTo(e);
    return h * twoTo(-1022) * twoTo(e + 1022); // the first product is exact, the second rounds
}

// The table of 10^kMinPower ... 10^kMaxPower, indexed by k, computed from whole numbers when
// the program is compiled (plain data: nothing to make at start): 10^k itself, and 2^1536 /
// 10^k rounded down (dividing by 10 one step at a time loses nothing, as
// floor(floor(a / b) / c) = floor(a / bc)).
constexpr std::array<PowerOfTen, kMaxPower - kMinPower + 1> kPowersOfTen = [] {
    std::array<PowerOfTen, kMaxPower - kMinPower + 1> t{};
    constexpr int scale = 1536;
    using Words = std::array<std::uint32_t, scale / 32 + 1>; // little-endian
    // the top 128 bits of the first `size` words of w / 2^scale, and their scale
    auto top = [](const Words& w, std::size_t size, int scale) {
        std::size_t first = size - 1; // the top word that is not 0
        while (first > 0 && w[first] == 0) --first;
        auto word = [&](std::size_t back) -> U128 { return back <= first ? w[first - back] : 0; };
        const int zeros = std::countl_zero(w[first]);
        U128 bits = word(0) << 96 | word(1) << 64 | word(2) << 32 | word(3);
        if (zeros > 0) bits = bits << zeros | word(4) >> (32 - zeros);
        const int length = static_cast<int>(first) * 32 + 32 - zeros;
        PowerOfTen p{static_cast<std::uint64_t>(bits >> 64), static_cast<std::uint64_t>(bits),
                     length - 128 - scale, 0};
        p.near = scaledByTwo(static_cast<double>(p.hi), p.exp2 + 64);
        return p;
    };
    Words w{};
    w[0] = 1;
    std::size_t size = 1;
    for (int k = 0; k <= kMaxPower; ++k) {
        t[static_cast<std::size_t>(k - kMinPower)] = top(w, size, 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < size; ++i) {
            const std::uint64_t y = std::uint64_t{w[i]} * 10 + carry;
            w[i] = static_cast<std::uint32_t>(y);
            carry = y >> 32;
        }
        if (carry) w[size++] = static_cast<std::uint32_t>(carry);
    }
    w = Words{};
    w.back() = 1;
    for (int k = 1; k <= -kMinPower; ++k) {
        std::uint64_t rest = 0;
        for (std::size_t i = w.size(); i-- > 0;) {
            const std::uint64_t y = rest << 32 | w[i];
            w[i] = static_cast<std::uint32_t>(y / 10);
            rest = y % 10;
        }
        t[static_cast<std::size_t>(-k - kMinPower)] = top(w, w.size(), scale);
    }
    return t;
}();

const PowerOfTen* powersOfTen() {
    return kPowersOfTen.data() - kMinPower;
}

// a * 10^k (a finite, positive and normal) as its whole part and whether it rounds up to the
// nearest whole number. False when the product is 2^53 or more, or lies within a few units of
// 2^-64 of a half, where only the exact value can tell.
// `normal`: the caller has made sure of a normal a and a k in the table's range.
template <bool normal = false>
[[gnu::always_inline]] inline bool scaled(double a, int k, std::uint64_t& whole, bool& up,
                                          const PowerOfTen* powers = powersOfTen()) {
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52 & 0x7FF);
    if (!normal && (biased == 0 || biased == 0x7FF || k < kMinPower || k > kMaxPower)) return false;
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const PowerOfTen& p = powers[k];
    // the product's top bits, below the true ones by less than 2 units
    const U128 u = U128{m} * p.hi + static_cast<std::uint64_t>(U128{m} * p.lo >> 64);
    const int fraction = -(64 + (biased - 1075) + p.exp2); // bits after the point in u
    if (fraction >= 120) {                                 // below 1/8
        whole = 0;
        up = false;
        return true;
    }
    if (fraction < 64) return false;
    const auto high = static_cast<std::uint64_t>(u >> 64), low = static_cast<std::uint64_t>(u);
    const int shift = fraction - 64;
    // the fraction's first 64 bits: the true fraction is at most 2 units of them above
    const std::uint64_t f = shift == 0 ? low : high << (64 - shift) | low >> shift;
    const std::uint64_t half = std::uint64_t{1} << 63;
    if (f <= half && f >= half - 2) return false;
    whole = high >> shift;
    up = f > half;
    return true;
}

// 10^0 ... 10^19: the powers of ten that 64 bits hold.
constexpr std::uint64_t kWholePowers[] = {1,
                                          10,
                                          100,
                                          1000,
                                          10000,
                                          100000,
                                          1000000,
                                          10000000,
                                          100000000,
                                          1000000000,
                                          10000000000,
                                          100000000000,
                                          1000000000000,
                                          10000000000000,
                                          100000000000000,
                                          1000000000000000,
                                          10000000000000000,
                                          100000000000000000,
                                          1000000000000000000,
                                          10000000000000000000ULL};

// 10^0 ... 10^22: the powers of ten that doubles hold exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The magnitudes below which a fixed text with 0 ... 15 decimals keeps all its digits.
constexpr auto kFixedLimits = [] {
    std::array<double, 16> t{};
    for (std::size_t d = 0; d < t.size(); ++d) t[d] = 1e15 / static_cast<double>(kWholePowers[d]);
    return t;
}();

#if defined(__SSE2__)
// The 8 decimal digits of u (below 10^8) as 16-bit lanes, the first in lane 0: u divided by
// 10^4, each half of four digits times 4 set in four lanes, which the high halves of two
// products divide by 10^3, 10^2, 10 and 1 (exact for every half below 10^4), then each lane less
// ten times the one before it.
inline __m128i eightDigitLanes(std::uint32_t u) {
    const __m128i v = _mm_cvtsi32_si128(static_cast<int>(u));
    const __m128i high =
        _mm_srli_epi64(_mm_mul_epu32(v, _mm_set1_epi32(static_cast<int>(0xd1b71759))), 45);
    const __m128i low = _mm_sub_epi32(v, _mm_mul_epu32(high, _mm_set1_epi32(10000)));
    const __m128i halves = _mm_slli_epi64(_mm_unpacklo_epi16(high, low), 2); // 4h, 4l
    const __m128i pairs = _mm_unpacklo_epi16(halves, halves);                // 4h 4h 4l 4l
    const __m128i spread = _mm_unpacklo_epi32(pairs, pairs);                 // 4h x4, 4l x4
    constexpr short kHalf = -32768;                                          // 2^15
    const __m128i divided = _mm_mulhi_epu16(
        _mm_mulhi_epu16(spread, _mm_setr_epi16(8389, 5243, 13108, kHalf, 8389, 5243, 13108, kHalf)),
        _mm_setr_epi16(1 << 7, 1 << 11, 1 << 13, kHalf, 1 << 7, 1 << 11, 1 << 13, kHalf));
    return _mm_sub_epi16(divided, _mm_slli_epi64(_mm_mullo_epi16(divided, _mm_set1_epi16(10)), 16));
}
#endif

// The 16 decimal digits of u (below 10^16) as byte values 0..9, the first in the lowest byte.
inline U128 sixteenDigits(std::uint64_t u) {
#if defined(__SSE2__)
    const __m128i bytes =
        _mm_packus_epi16(eightDigitLanes(static_cast<std::uint32_t>(u / 100000000)),
                         eightDigitLanes(static_cast<std::uint32_t>(u % 100000000)));
    return U128{static_cast<std::uint64_t>(_mm_cvtsi128_si64(_mm_unpackhi_epi64(bytes, bytes)))}
               << 64 |
           static_cast<std::uint64_t>(_mm_cvtsi128_si64(bytes));
#else
    return U128{eightDigits(static_cast<std::uint32_t>(u % 100000000))} << 64 |
           eightDigits(static_cast<std::uint32_t>(u / 100000000));
#endif
}

// The digits of a whole number rounded to `digits` digits (low <= whole < high) and its
// exponent.
template <int digits>
[[gnu::always_inline]] inline Decimal<DigitsOf<digits>> digitsOf(std::uint64_t whole,
                                                                 int exponent) {
    std::uint64_t first = 0, second = 0; // digits 0..7 and 8..15
    if constexpr (digits == 7) {
        first = eightDigits(static_cast<std::uint32_t>(whole)) >> 8;
    } else {
        const U128 all = sixteenDigits(whole) >> 8; // 15 digits: no leading zero
        first = static_cast<std::uint64_t>(all);
        second = static_cast<std::uint64_t>(all >> 64);
    }
    // the count runs to the last digit that is not 0
    const int count =
        second ? 16 - (std::countl_zero(second) >> 3) : 8 - (std::countl_zero(first) >> 3);
    if constexpr (digits == 7)
        return {first + static_cast<std::uint64_t>(kZeros), count, exponent};
    else
        return {(U128{second} << 64 | first) + kZeros, count, exponent};
}

// |v| rounded to `digits` significant digits from the whole product of its mantissa and a
// power of ten, or from its exact value where even that cannot tell: kept apart from the common
// path below. `estimate`: the decimal exponent or one less (subnormal values: any).
template <int digits>
[[gnu::noinline]] Decimal<DigitsOf<digits>> decomposeWhole(double v, int estimate) {
    const double a = std::fabs(v);
    const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    const std::uint64_t low = kWholePowers[digits - 1], high = kWholePowers[digits];
    // a subnormal value keeps fewer digits than the rounding below can tell; the exponents
    // of the others keep k within the table
    if (binary != -1023) {
        // then one more where a power of ten lies below a in the same binary range (a rare
        // miss is mended below)
        const PowerOfTen* powers = powersOfTen();
        int exponent = estimate;
        if (exponent + 1 <= kMaxPower && a >= powers[exponent + 1].near) ++exponent;
        for (int tries = 0; tries < 3; ++tries) {
            std::uint64_t whole = 0;
            bool up = false;
            if (!scaled<true>(a, digits - 1 - exponent, whole, up, powers)) break;
            if (whole < low) {
                --exponent;
                continue;
            }
            if (whole >= high) {
                ++exponent;
                continue;
            }
            whole += up;
            if (whole == high) {
                whole = low;
                ++exponent;
            }
            return digitsOf<digits>(whole, exponent);
        }
    }
    const Decimal<> d = exactDecimal(v, digits);
    return {static_cast<DigitsOf<digits>>(d.digits), d.count, d.exponent};
}

// |v| rounded to `digits` significant digits from exact whole-number arithmetic, where it
// can tell (false elsewhere). Where 10^k fits in 64 bits (decimal exponents from -5 to 14 for
// double texts, -13 to 6 for single ones), the 53-bit mantissa times 10^k is exact in 128
// bits: its whole part and its fraction round it, a half to the even neighbour; a product that
// reaches 10^digits is made again with the next power down (the estimate was one less). A
// larger value below 2^63 is its whole part and a fraction: the whole part divided by the
// power of ten that leaves `digits` digits, the remainder and the fraction rounding it.
// `estimate`: the decimal exponent or one less.
template <int digits>
[[gnu::noinline]] bool decomposeExact(double v, int estimate, Decimal<DigitsOf<digits>>& d) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v) & ~(std::uint64_t{1} << 63);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t low = kWholePowers[digits - 1], high = kWholePowers[digits];
    int k = digits - 1 - estimate, exponent = estimate;
    std::uint64_t rounded = 0;
    if (biased == 0 || k > 19) return false;
    // a value of `digits` digits or more before the point whose estimate was one less
    if (k == 0 && std::fabs(v) >= static_cast<double>(high)) {
        k = -1;
        ++exponent;
    }
    if (k >= 0) {
        const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
        const int shift = 1075 - biased; // the bits after the point in m * 10^k: 1 to 127 here
        U128 product = U128{m} * kWholePowers[k];
        U128 whole = product >> shift;
        if (whole >= high && k > 0) {
            product = U128{m} * kWholePowers[--k];
            whole = product >> shift;
            ++exponent;
        }
        if (whole < low || whole >= high) return false;
        const U128 fraction = product << (128 - shift), half = U128{1} << 127;
        rounded = static_cast<std::uint64_t>(whole);
        rounded += fraction > half || (fraction == half && (rounded & 1));
    } else {
        const double a = std::fabs(v);
        if (!(a < 9223372036854775808.0)) return false;
        const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(a));
        const bool fraction = static_cast<double>(whole) != a;
        std::uint64_t unit = kWholePowers[-k];
        rounded = whole / unit;
        if (rounded >= high) {
            unit *= 10;
            rounded = whole / unit;
            ++exponent;
        }
        if (rounded < low || rounded >= high) return false;
        const std::uint64_t rest = whole - rounded * unit, half = unit / 2;
        rounded += rest > half || (rest == half && (fraction || (rounded & 1)));
    }
    if (rounded == high) {
        rounded = low;
        ++exponent;
    }
    d = digitsOf<digits>(rounded, exponent);
    return true;
}

// |a| (finite, not 0) rounded to `digits` significant digits from its product with a power of
// ten as a double, where that decides it; false elsewhere. `estimate`: the decimal exponent or
// one less.
template <int digits>
[[gnu::always_inline]] inline bool productDecimal(double a, int estimate,
                                                  Decimal<DigitsOf<digits>>& d) {
    const std::uint64_t low = kWholePowers[digits - 1], high = kWholePowers[digits];
    // Where 10^k is exact as a double, the product a * 10^k taken as a double lies below 10^15
    // (2^50), off the true one by less than its unit in the last place (at most 1/8) in any
    // rounding mode. Rounding keeps order and a whole number and a half are exact below 2^52:
    // a fraction of the product below (above) a half is one of the true product below (above)
    // it, and the whole number it rounds to is the true product's. A fraction of a half takes
    // the exact forms. Both products the estimate may call for are made at once, the one of the
    // true exponent kept. The rest take the exact forms too.
    if (const int k = digits - 1 - estimate;
        k >= 1 && k < static_cast<int>(std::size(kExactPowers))) {
        const double below = a * kExactPowers[k], above = a * kExactPowers[k - 1];
        const bool more = below >= static_cast<double>(high); // the exponent is one more
        const double t = more ? above : below;
        if (t < static_cast<double>(high)) {
            const auto w = static_cast<std::uint64_t>(t);
            const double f = t - static_cast<double>(w);
            const std::uint64_t rounded = f < 0.5 ? w : f > 0.5 ? w + 1 : 0;
            if (rounded > low && rounded < high) {
                d = digitsOf<digits>(rounded, estimate + more);
                return true;
            }
        }
    }
    return false;
}

// |a| (a single value, finite, not 0) rounded to 7 significant digits from exact 64-bit
// arithmetic, where 10^k fits (decimal exponents -5 to 6); false elsewhere. `estimate`: the
// decimal exponent or one less.
[[gnu::always_inline]] inline bool singleDecimal(double a, int estimate,
                                                 Decimal<std::uint64_t>& d) {
    const std::uint64_t low = kWholePowers[6], high = kWholePowers[7];
    // A single value holds 24 significant bits: where 10^k is at most 10^11 its product
    // with them is exact in 64 bits, and the whole part and the fraction round it, a half to
    // the even neighbour (one more power down where the estimate was one less).
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
    const int biased = static_cast<int>(bits >> 52);
    int k = 6 - estimate;
    if (biased != 0 && k >= 0 && k <= 11) {
        const std::uint64_t m = ((bits & ((std::uint64_t{1} << 52) - 1)) >> 29) | 1 << 23;
        const int shift = 1046 - biased; // the bits after the point in m * 10^k: 0 to 63
        int exponent = estimate;
        std::uint64_t product = m * kWholePowers[k], whole = product >> shift;
        if (whole >= high && k > 0) {
            product = m * kWholePowers[--k];
            whole = product >> shift;
            ++exponent;
        }
        if (whole >= low && whole < high) {
            if (shift > 0) {
                const std::uint64_t fraction = product << (64 - shift),
                                    half = std::uint64_t{1} << 63;
                whole += fraction > half || (fraction == half && (whole & 1));
            }
            if (whole == high) {
                whole = low;
                ++exponent;
            }
            d = digitsOf<7>(whole, exponent);
            return true;
        }
    }
    return false;
}

// |v| rounded to `digits` significant digits (7 or 15; v finite, not 0).
template <int digits>
Decimal<DigitsOf<digits>> decompose(double v) {
    const double a = std::fabs(v);
    const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    // the decimal exponent from the binary one: the true one or one less
    const int estimate = (binary * 78913) >> 18;
    Decimal<DigitsOf<digits>> d;
    if constexpr (digits == 7)
        if (singleDecimal(a, estimate, d)) return d;
    if (productDecimal<digits>(a, estimate, d) || decomposeExact<digits>(v, estimate, d)) return d;
    return decomposeWhole<digits>(v, estimate);
}

char* put(char* out, const char* s) {
    while (*s) *out++ = *s++;
    return out;
}

template <class Bytes>
void store(char* out, Bytes bytes) {
    std::memcpy(out, &bytes, sizeof bytes);
}

// The first n bytes of buf as a string, of which at least the first 15 have been written: a
// text that fits the string's own buffer is copied whole and then cut, which takes no call.
std::string shortString(const char* buf, std::size_t n) {
    if (n > 15) return std::string(buf, n);
    std::string s(buf, 15);
    s.resize(n);
    return s;
}

// The plain text of a decimal of exponent -4 or more (and no more than its digits). The digits
// are stored 16 (or 8) at a time: what stands beyond the text's end does not count.
template <class Digits>
[[gnu::always_inline]] inline char* plainText(char* out, const Decimal<Digits>& d, char sep,
                                              bool zeroBeforePoint) {
    if (d.exponent >= 0) {
        store(out, d.digits);
        out += d.exponent + 1;
        if (d.count > d.exponent + 1) {
            *out = sep;
            store(out + 1, d.digits >> (8 * (d.exponent + 1)));
            out += d.count - d.exponent;
        }
    } else {
        *out = '0';
        out += zeroBeforePoint;
        *out = sep;
        std::memcpy(out + 1, "0000", 4);
        out += -d.exponent;
        store(out, d.digits);
        out += d.count;
    }
    return out;
}

// The text of a decimal with an exponent: "1.5E+07".
template <class Digits>
[[gnu::always_inline]] inline char* exponentText(char* out, const Decimal<Digits>& d, char sep) {
    *out++ = static_cast<char>(d.digits);
    if (d.count > 1) {
        *out = sep;
        store(out + 1, d.digits >> 8);
        out += d.count;
    }
    *out++ = 'E';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    if (e < 100) {
        std::memcpy(out, detail::kPairs + 2 * e, 2);
        return out + 2;
    }
    *out = static_cast<char>('0' + e / 100);
    std::memcpy(out + 1, detail::kPairs + 2 * (e % 100), 2);
    return out + 3;
}

// The unsigned text of |v| (v finite, not 0): plain or with an exponent. zeroBeforePoint
// gives "0.5". Writes up to 34 characters, of which the returned end counts the text.
template <int digits>
char* magnitude(char* out, double v, char sep, bool zeroBeforePoint) {
    constexpr int maxPlain = digits - 1;
    const auto d = decompose<digits>(v);
    if (d.exponent >= -4 && d.exponent <= maxPlain) return plainText(out, d, sep, zeroBeforePoint);
    return exponentText(out, d, sep);
}

std::string signedText(double v, Precision p, char sep, bool zeroBeforePoint, bool blank) {
    char buf[kNumberTextMax];
    std::memset(buf, ' ', 16);
    return shortString(buf, formatNumber(buf, v, p, sep, zeroBeforePoint, blank));
}

} // namespace

char* wholeText(char* out, long long v, bool blank) {
    if (v < 0)
        *out++ = '-';
    else if (blank)
        *out++ = ' ';
    const unsigned long long u =
        v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    if (u <= 0xFFFFFFFFULL) { // 32-bit arithmetic for the common case
        const auto w = static_cast<std::uint32_t>(u);
        const int n = w < 10           ? 1
                      : w < 100        ? 2
                      : w < 1000       ? 3
                      : w < 10000      ? 4
                      : w < 100000     ? 5
                      : w < 1000000    ? 6
                      : w < 10000000   ? 7
                      : w < 100000000  ? 8
                      : w < 1000000000 ? 9
                                       : 10;
        detail::digitsBack(out + n, w);
        return out + n;
    }
    int n = 1;
    for (unsigned long long t = u; t >= 10; t /= 10) ++n;
    detail::digitsBack(out + n, u);
    return out + n;
}

namespace {

// formatNumber for one precision.
template <Precision p>
[[gnu::noinline]] std::size_t formatAs(char* out, double v, char sep, bool zeroBeforePoint,
                                       bool blank) {
    char* at = out;
    if constexpr (p == Precision::Single) v = static_cast<float>(v);
    // whole numbers are the common case (counts, indices); single values keep 7 digits
    constexpr double fast = p == Precision::Single ? 1e7 : 2147483648.0;
    const bool small = v > -fast && v < fast;
    if (small) {
        const auto whole = static_cast<std::int32_t>(v);
        if (static_cast<double>(whole) == v)
            return static_cast<std::size_t>(wholeText(out, whole, blank) - out);
    }
    if (!std::isfinite(v)) {
        if (std::isnan(v)) return static_cast<std::size_t>(put(at, "-1.#IND") - out);
        if (v < 0) return static_cast<std::size_t>(put(at, "-1.#INF") - out);
        if (blank) *at++ = ' ';
        return static_cast<std::size_t>(put(at, "1.#INF") - out);
    }
    if (v < 0)
        *at++ = '-';
    else if (blank)
        *at++ = ' ';
    // larger whole numbers that keep all their digits
    constexpr double limit = p == Precision::Single ? 1e7 : 1e15;
    if (!small && v > -limit && v < limit) {
        const long long whole = static_cast<long long>(v);
        if (static_cast<double>(whole) == v)
            return static_cast<std::size_t>(wholeText(out, whole, blank) - out);
    }
    char* end = p == Precision::Single ? magnitude<7>(at, v, sep, zeroBeforePoint)
                                       : magnitude<15>(at, v, sep, zeroBeforePoint);
    return static_cast<std::size_t>(end - out);
}

// The most common text on its own, kept small: a double value that is no whole number, from
// 1E-04 to below 1E+14, whose product with a power of ten decides its digits (most measured
// values). Null for any other, which formatAs makes (the same text where both can).
[[gnu::always_inline]] inline char* commonDouble(char* out, double v, char sep,
                                                 bool zeroBeforePoint, bool blank) {
    const double a = std::fabs(v);
    if (!(a >= 1e-4 && a < 1e14) || static_cast<double>(static_cast<std::int64_t>(v)) == v)
        return nullptr;
    const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    Decimal<> d;
    if (!productDecimal<15>(a, (binary * 78913) >> 18, d)) return nullptr;
    if (v < 0)
        *out++ = '-';
    else if (blank)
        *out++ = ' ';
    return plainText(out, d, sep, zeroBeforePoint);
}

// The same for single values: one that as a single value is no whole number, from 1E-04 to
// below 1E+07 (such a value lies below 2^23, so its 7 digits stay below 10^7), and the whole
// numbers from 1E+07 to below 2^63, which take an exponent.
[[gnu::always_inline]] inline char* commonSingle(char* out, double v, char sep,
                                                 bool zeroBeforePoint, bool blank) {
    const double s = static_cast<float>(v), a = std::fabs(s);
    const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(a) >> 52) - 1023;
    const int estimate = (binary * 78913) >> 18;
    if (a >= 1e7 && a < 9223372036854775808.0) {
        // a whole number (every single value from 2^23 on is one), rounded to 7 digits: its
        // quotient by the power of ten that leaves them, the remainder rounding it
        const auto whole = static_cast<std::uint64_t>(static_cast<std::int64_t>(a));
        int exponent = estimate;
        std::uint64_t unit = kWholePowers[exponent - 6], kept = whole / unit;
        if (kept >= kWholePowers[7]) {
            unit *= 10;
            kept = whole / unit;
            ++exponent;
        }
        const std::uint64_t rest = whole - kept * unit;
        kept += rest > unit / 2 || (rest == unit / 2 && (kept & 1));
        if (kept == kWholePowers[7]) {
            kept = kWholePowers[6];
            ++exponent;
        }
        if (s < 0)
            *out++ = '-';
        else if (blank)
            *out++ = ' ';
        return exponentText(out, digitsOf<7>(kept, exponent), sep);
    }
    if (!(a >= 1e-4 && a < 1e7) || static_cast<double>(static_cast<std::int32_t>(s)) == s)
        return nullptr;
    Decimal<std::uint64_t> d;
    if (!singleDecimal(a, estimate, d) || d.exponent > 6) return nullptr;
    if (s < 0)
        *out++ = '-';
    else if (blank)
        *out++ = ' ';
    return plainText(out, d, sep, zeroBeforePoint);
}

} // namespace

std::size_t formatNumber(char* out, double v, Precision p, char sep, bool zeroBeforePoint,
                         bool blank) {
    if (p == Precision::Double) {
        if (char* end = commonDouble(out, v, sep, zeroBeforePoint, blank))
            return static_cast<std::size_t>(end - out);
    } else if (char* end = commonSingle(out, v, sep, zeroBeforePoint, blank)) {
        return static_cast<std::size_t>(end - out);
    }
    return p == Precision::Single
               ? formatAs<Precision::Single>(out, v, sep, zeroBeforePoint, blank)
               : formatAs<Precision::Double>(out, v, sep, zeroBeforePoint, blank);
}

std::string shortText(double v, Precision p) {
    return signedText(v, p, '.', false, true);
}

std::string asNumber(double v, Precision p, char sep) {
    return signedText(v, p, sep, false, true) + ' ';
}

std::string compactText(double v, Precision p) {
    return signedText(v, p, '.', false, false);
}

std::size_t shortFromRegional(std::string_view regional, char sep, char* out) {
    const char* from = regional.data();
    const char* const end = from + regional.size();
    char* at = out;
    *at++ = from < end && *from == '-' ? *from++ : ' ';
    if (end - from > 1 && from[0] == '0' && from[1] == sep) ++from; // "0,5" is ".5"
    const auto n = static_cast<std::size_t>(end - from);
    std::memcpy(at, from, n);
    if (sep != '.')
        if (void* point = std::memchr(at, sep, n)) *static_cast<char*>(point) = '.';
    return static_cast<std::size_t>(at + n - out);
}

std::string regionalText(double v, Precision p, char sep) {
    return signedText(v, p, sep, true, false);
}

std::string integerText(long long v) {
    char buf[24];
    return std::string(buf, wholeText(buf, v, true));
}

std::string rightAlign(std::string_view text, std::size_t w) {
    std::string out;
    if (text.size() < w) out.assign(w - text.size(), ' ');
    out += text;
    return out;
}

namespace {

// The text of printf's "%.*f" with the separator, and without the sign of a value that rounds
// to zero: the slow form.
std::string printedFixed(double v, int decimals, char sep) {
    // a large value has as many digits as its magnitude: size the text by a first pass
    const int len = std::snprintf(nullptr, 0, "%.*f", decimals, v);
    std::string out(static_cast<std::size_t>(len > 0 ? len : 0) + 1, '\0');
    std::snprintf(out.data(), out.size(), "%.*f", decimals, v);
    out.pop_back();
    for (char& c : out)
        if (c == '.') c = sep;
    // a value that rounds to zero shows no sign: "0.0", not "-0.0"
    if (out[0] == '-' && out.find_first_not_of("-0.,") == std::string::npos) out.erase(0, 1);
    return out;
}

} // namespace

std::string fixedText(double v, int decimals, char sep) {
    if (!(decimals >= 0 && decimals <= 15 && std::fabs(v) < kFixedLimits[decimals]))
        return printedFixed(v, decimals, sep);
    std::uint64_t whole = 0;
    bool up = false;
    if (v != 0 && !scaled(std::fabs(v), decimals, whole, up)) return printedFixed(v, decimals, sep);
    whole += up;
    char buf[48];
    std::memset(buf, '0', 16);
    char* out = buf;
    if (whole != 0 && v < 0) *out++ = '-';
    // the digits of the whole number (at most 10^15), without its leading zeros but with at
    // least one before the point; below 10^8 (the common case) in 64 bits
    auto layout = [&](auto raw, int lead) {
        constexpr int width = sizeof raw;
        if (lead > width - 1 - decimals) lead = width - 1 - decimals;
        const auto digits = (raw + static_cast<decltype(raw)>(kZeros)) >> (8 * lead);
        const int before = width - lead - decimals; // digits before the point
        store(out, digits);
        out += before;
        if (decimals > 0) {
            *out = sep;
            store(out + 1, digits >> (8 * before));
            out += decimals + 1;
        }
    };
    if (whole < 100000000 && decimals < 8) {
        const std::uint64_t raw = eightDigits(static_cast<std::uint32_t>(whole));
        layout(raw, raw ? std::countr_zero(raw) >> 3 : 8);
    } else {
        const U128 raw = sixteenDigits(whole);
        const auto first = static_cast<std::uint64_t>(raw),
                   second = static_cast<std::uint64_t>(raw >> 64);
        layout(raw, first    ? std::countr_zero(first) >> 3
                    : second ? 8 + (std::countr_zero(second) >> 3)
                             : 16);
    }
    return shortString(buf, static_cast<std::size_t>(out - buf));
}

double leadingNumber(std::string_view text) {
    std::string num;
    std::size_t i = 0;
    auto skip = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
    };
    auto digits = [&] {
        bool any = false;
        for (skip(); i < text.size() && text[i] >= '0' && text[i] <= '9'; skip()) {
            num += text[i++];
            any = true;
        }
        return any;
    };
    skip();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) num += text[i++];
    bool any = digits();
    skip();
    if (i < text.size() && text[i] == '.') {
        num += text[i++];
        any = digits() || any;
    }
    if (!any) return 0;
    skip();
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string mantissa = num;
        num += 'e';
        ++i;
        skip();
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) num += text[i++];
        if (!digits()) num = mantissa;
    }
    const double v = std::strtod(num.c_str(), nullptr);
    if (std::isinf(v)) fail(err::Overflow);
    return v;
}

bool parseNumber(std::string_view text, double& value) {
    const std::size_t n = text.size();
    // whole numbers of up to 15 digits: the common case of count blocks
    if (n > 0 && n <= 16) {
        std::size_t k = text[0] == '-' ? 1 : 0;
        long long whole = 0;
        while (k < n && text[k] >= '0' && text[k] <= '9') whole = whole * 10 + (text[k++] - '0');
        if (k == n && n > (text[0] == '-' ? 1u : 0u) && (n <= 15 || text[0] == '-')) {
            value = text[0] == '-' ? -static_cast<double>(whole) : static_cast<double>(whole);
            return true;
        }
    }
    std::size_t i = 0;
    bool plain = true; // from_chars takes it as it stands: no "+" sign, no "D" exponent
    auto digits = [&] {
        const std::size_t from = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') ++i;
        return i > from;
    };
    if (i < n && (text[i] == '+' || text[i] == '-')) plain = text[i++] == '-';
    bool any = digits();
    if (i < n && text[i] == '.') {
        ++i;
        any = digits() || any;
    }
    if (!any) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        plain = plain && (text[i] == 'E' || text[i] == 'e');
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        if (!digits()) return false;
    }
    if (i != n) return false;
    if (plain && std::from_chars(text.data(), text.data() + n, value).ec == std::errc())
        return true;
    std::string num(text);
    for (char& c : num)
        if (c == 'D' || c == 'd') c = 'e';
    value = std::strtod(num.c_str(), nullptr); // also what from_chars leaves out of range
    if (std::isinf(value)) fail(err::Overflow);
    return true;
}

const char* readDecimal(const char* from, const char* to, double& value) {
    // Up to 19 digits as a whole number m and the decimal exponent e: where m is at most 2^53
    // and 10^|e| exact as a double (|e| <= 22), m * 10^e or m / 10^-e is one correctly rounded
    // operation on exact values, so the nearest double. The rest is read by std::from_chars.
    auto digit = [](char c) { return static_cast<unsigned>(c - '0'); };
    const char* p = from;
    const bool negative = p < to && *p == '-';
    p += negative;
    const char* const first = p;
    std::uint64_t m = 0;
    for (; p < to && digit(*p) < 10; ++p) m = m * 10 + digit(*p);
    std::ptrdiff_t digits = p - first, decimals = 0;
    if (p < to && *p == '.') {
        const char* const point = p++;
        for (; p < to && digit(*p) < 10; ++p) m = m * 10 + digit(*p);
        decimals = p - point - 1;
        digits += decimals;
    }
    if (digits == 0) return nullptr;
    std::ptrdiff_t exponent = -decimals;
    if (p < to && (*p == 'E' || *p == 'e')) {
        const char* q = p + 1;
        const bool below = q < to && *q == '-';
        q += q < to && (*q == '+' || *q == '-');
        if (q < to && digit(*q) < 10) {
            std::ptrdiff_t e = 0;
            for (; q < to && digit(*q) < 10; ++q)
                if (e < 100000) e = e * 10 + digit(*q); // beyond: from_chars's
            exponent += below ? -e : e;
            p = q;
        }
    }
    if (digits <= 19 && m <= std::uint64_t{1} << 53 && exponent >= -22 && exponent <= 22) {
        const auto whole = static_cast<double>(m);
        const double v =
            exponent < 0 ? whole / kExactPowers[-exponent] : whole * kExactPowers[exponent];
        value = negative ? -v : v;
        return p;
    }
    const auto r = std::from_chars(from, to, value);
    return r.ec == std::errc() ? r.ptr : nullptr;
}

double roundHalfEven(double v) {
    // nearbyint rounds in the current mode, which is to nearest, halves to even.
    return std::nearbyint(v);
}

std::int16_t toInteger(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0)) fail(err::Overflow);
    return static_cast<std::int16_t>(r);
}

std::int32_t toLong(double v) {
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) fail(err::Overflow);
    return static_cast<std::int32_t>(r);
}

std::int16_t checkedInteger(long long v) {
    if (v < -32768 || v > 32767) fail(err::Overflow);
    return static_cast<std::int16_t>(v);
}

std::int32_t checkedLong(long long v) {
    if (v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        fail(err::Overflow);
    return static_cast<std::int32_t>(v);
}

std::string roundTripText(double v) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string roundTripText(float v) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string roundTripFixed(double v) {
    char text[400]; // room for the plain digits of any double
    return std::string(text,
                       std::to_chars(text, text + sizeof text, v, std::chars_format::fixed).ptr);
}

} // namespace trelvo

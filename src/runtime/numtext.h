// Number texts: every way the program turns a number into text or reads one from text.
//
//  short text     " 1.5", "-.25", " 1E-05", " 1.234568E+08" (7 significant digits for single
//                 values, 15 for double values; plain notation for decimal exponents -4..6
//                 or -4..14)
//  as a number    short text with the system's decimal separator and one blank after it
//  compact        short text without its leading blank
//  regional       "1.5", "-0.25", "0.5": no blank, a zero before the separator
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace trelvo {

enum class Precision { Single, Double };

// The text of a number into a buffer of at least kNumberTextMax characters; returns its
// length (the characters after it in the buffer may have been written over). `zeroBeforePoint`
// gives "0.5" for ".5", `blank` a blank before a non-negative value.
inline constexpr std::size_t kNumberTextMax = 40;
std::size_t formatNumber(char* out, double v, Precision p, char decimalSeparator,
                         bool zeroBeforePoint, bool blank);

namespace detail {
inline constexpr char kPairs[] = "0001020304050607080910111213141516171819"
                                 "2021222324252627282930313233343536373839"
                                 "4041424344454647484950515253545556575859"
                                 "6061626364656667686970717273747576777879"
                                 "8081828384858687888990919293949596979899";

// The digits of u, written backwards from `end`; returns where the first one stands.
template <class U>
char* digitsBack(char* end, U u) {
    while (u >= 100) {
        const unsigned k = static_cast<unsigned>(u % 100) * 2;
        u /= 100;
        *--end = kPairs[k + 1];
        *--end = kPairs[k];
    }
    if (u >= 10) {
        *--end = kPairs[u * 2 + 1];
        *--end = kPairs[u * 2];
    } else {
        *--end = static_cast<char>('0' + u);
    }
    return end;
}
} // namespace detail

// The decimal digits of u written backwards, the last one just before `end`; returns where
// the first one stands.
inline char* digitsBefore(char* end, std::uint32_t u) {
    return detail::digitsBack(end, u);
}

// The 8 decimal digits of u (below 10^8) as byte values 0..9, the first in the lowest byte
// (the first character in memory): divided in lanes of 32, 16 and 8 bits at once (the
// multiplications divide by 100 and 10 for every value a lane can hold).
inline std::uint64_t eightDigits(std::uint32_t u) {
    std::uint64_t x = u / 10000 | std::uint64_t{u % 10000} << 32;
    const std::uint64_t hundreds = (x * 10486 >> 20) & 0x0000007F0000007FULL;
    x = hundreds | (x - hundreds * 100) << 16;
    const std::uint64_t tens = (x * 103 >> 10) & 0x000F000F000F000FULL;
    return tens | (x - tens * 10) << 8;
}

// Integer text into a buffer of at least 21 characters: a blank (when `blank`) or a minus
// sign, then the digits. Returns the end.
char* wholeText(char* out, long long v, bool blank);

std::string shortText(double v, Precision p = Precision::Double);
inline std::string shortText(float v) {
    return shortText(v, Precision::Single);
}
std::string asNumber(double v, Precision p = Precision::Double, char decimalSeparator = '.');
inline std::string asNumber(float v, char decimalSeparator = '.') {
    return asNumber(v, Precision::Single, decimalSeparator);
}
std::string compactText(double v, Precision p = Precision::Double);
// The short text of a value from its regional text written with `sep` ('.' or ','): the same
// digits with "." for the separator, no zero before it, and a blank before a value that is not
// negative. Into a buffer of at least kNumberTextMax characters; returns the length.
std::size_t shortFromRegional(std::string_view regional, char sep, char* out);
// The same from a regional text of n characters (n at most kPaddedText) in a buffer that holds
// at least kPaddedText + 2 characters, into one of at least kPaddedText + 1: the characters are
// copied in one piece of fixed length, which takes no call.
inline constexpr std::size_t kPaddedText = 24;
inline std::size_t shortFromPadded(const char* regional, std::size_t n, char sep, char* out) {
    const char* from = regional;
    const char* const end = from + n;
    *out = ' ';
    if (from < end && *from == '-') *out = *from++;
    if (end - from > 1 && from[0] == '0' && from[1] == sep) ++from; // "0,5" is ".5"
    std::memcpy(out + 1, from, kPaddedText);
    const auto length = static_cast<std::size_t>(end - from);
    if (sep != '.')
        if (void* point = std::memchr(out + 1, sep, length)) *static_cast<char*>(point) = '.';
    return 1 + length;
}
std::string regionalText(double v, Precision p = Precision::Double, char decimalSeparator = '.');

// Integer text: a blank or a minus sign, then the digits.
std::string integerText(long long v);

// The text preceded by blanks up to a length of w; a longer text stands as it is.
std::string rightAlign(std::string_view text, std::size_t w);

// Fixed decimals ("0.0", "0.00"): the value rounded to `decimals` places, a zero before the
// point, no blank.
std::string fixedText(double v, int decimals, char decimalSeparator = '.');

// The leading number of a text: blanks, tabs and line feeds are ignored wherever they stand;
// then sign, digits with one ".", exponent "E" or "D". 0 when no digit is found.
double leadingNumber(std::string_view text);

// The shortest text that reads back as the same value ("0.1", "1e+300"): the fields' texts and
// the outputs in the standards' formats. roundTripFixed: the same in plain digits, never with
// an exponent ("0.000001").
std::string roundTripText(double v);
std::string roundTripText(float v);
std::string roundTripFixed(double v);

// A whole item that reads as a number (sign, digits, one ".", exponent); sets `value`.
bool parseNumber(std::string_view text, double& value);

// The longest plain decimal number at the start of [from, to), as std::from_chars reads it (the
// nearest double): a "-", digits with at most one ".", an exponent ("E" or "e", a sign, digits).
// Returns its end; null where no number begins there or its value lies beyond a double's range.
const char* readDecimal(const char* from, const char* to, double& value);

// Rounding to the nearest integer, a half to the even neighbour.
double roundHalfEven(double v);
// The same, checked into 16 or 32 bits: failure 6 when the value does not fit.
std::int16_t toInteger(double v);
std::int32_t toLong(double v);
// Sums and products checked the same way (arithmetic on Integer and Long values).
std::int16_t checkedInteger(long long v);
std::int32_t checkedLong(long long v);

} // namespace trelvo

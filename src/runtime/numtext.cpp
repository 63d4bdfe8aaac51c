#include "runtime/numtext.h"

#include "runtime/failure.h"

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace trelvo {
namespace {

// Significant digits (without trailing zeros) and decimal exponent of |v| rounded to
// `digits` significant digits.
struct Decimal {
    char digits[24];
    int count;
    int exponent;
};

Decimal decompose(double v, int digits) {
    char buf[48];
    const char* end = std::to_chars(buf, buf + sizeof buf, std::fabs(v),
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    Decimal d{};
    const char* p = buf;
    for (; p < end && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits[d.count++] = *p;
    int e = 0;
    if (p < end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, e);
    d.exponent = e;
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

char* put(char* out, const char* s) {
    while (*s) *out++ = *s++;
    return out;
}

// The unsigned text of |v| (v finite, not 0): plain or with an exponent. zeroBeforePoint
// gives "0.5".
char* magnitude(char* out, double v, Precision p, char sep, bool zeroBeforePoint) {
    const int digits = p == Precision::Single ? 7 : 15;
    const int maxPlain = p == Precision::Single ? 6 : 14;
    const Decimal d = decompose(v, digits);
    if (d.exponent >= -4 && d.exponent <= maxPlain) {
        if (d.exponent >= 0) {
            for (int i = 0; i <= d.exponent; ++i) *out++ = i < d.count ? d.digits[i] : '0';
            if (d.count > d.exponent + 1) {
                *out++ = sep;
                for (int i = d.exponent + 1; i < d.count; ++i) *out++ = d.digits[i];
            }
        } else {
            if (zeroBeforePoint) *out++ = '0';
            *out++ = sep;
            for (int i = 0; i < -d.exponent - 1; ++i) *out++ = '0';
            for (int i = 0; i < d.count; ++i) *out++ = d.digits[i];
        }
        return out;
    }
    *out++ = d.digits[0];
    if (d.count > 1) {
        *out++ = sep;
        for (int i = 1; i < d.count; ++i) *out++ = d.digits[i];
    }
    *out++ = 'E';
    *out++ = d.exponent < 0 ? '-' : '+';
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    if (e < 10) *out++ = '0';
    return std::to_chars(out, out + 8, e).ptr;
}

std::string signedText(double v, Precision p, char sep, bool zeroBeforePoint, bool blank) {
    char buf[kNumberTextMax];
    return std::string(buf, formatNumber(buf, v, p, sep, zeroBeforePoint, blank));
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

std::size_t formatNumber(char* out, double v, Precision p, char sep, bool zeroBeforePoint,
                         bool blank) {
    char* at = out;
    if (p == Precision::Single) v = static_cast<float>(v);
    // whole numbers are the common case (counts, indices); single values keep 7 digits
    const double fast = p == Precision::Single ? 1e7 : 2147483648.0;
    if (v > -fast && v < fast) {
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
    // whole numbers that keep all their digits are the common case (counts, indices)
    const double limit = p == Precision::Single ? 1e7 : 1e15;
    if (v > -limit && v < limit) {
        const long long whole = static_cast<long long>(v);
        if (static_cast<double>(whole) == v)
            return static_cast<std::size_t>(wholeText(out, whole, blank) - out);
    }
    return static_cast<std::size_t>(magnitude(at, v, p, sep, zeroBeforePoint) - out);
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

std::string regionalText(double v, Precision p, char sep) {
    return signedText(v, p, sep, true, false);
}

std::string integerText(long long v) {
    return v < 0 ? std::to_string(v) : " " + std::to_string(v);
}

std::string rightAlign(std::string_view text, std::size_t w) {
    std::string out;
    if (text.size() < w) out.assign(w - text.size(), ' ');
    out += text;
    return out;
}

std::string fixedText(double v, int decimals, char sep) {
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

} // namespace trelvo

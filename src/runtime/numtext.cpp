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
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(v));
    Decimal d{};
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') d.digits[d.count++] = *p;
    d.exponent = std::atoi(p + 1);
    while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
    return d;
}

std::string nonFinite(double v) {
    if (std::isnan(v)) return "-1.#IND";
    return v < 0 ? "-1.#INF" : "1.#INF";
}

// The unsigned text of |v|: plain or with an exponent. zeroBeforePoint gives "0.5".
std::string magnitudeText(double v, Precision p, char sep, bool zeroBeforePoint) {
    const int digits = p == Precision::Single ? 7 : 15;
    const int maxPlain = p == Precision::Single ? 6 : 14;
    if (v == 0) return "0";
    const Decimal d = decompose(v, digits);
    std::string out;
    if (d.exponent >= -4 && d.exponent <= maxPlain) {
        if (d.exponent >= 0) {
            for (int i = 0; i <= d.exponent; ++i) out += i < d.count ? d.digits[i] : '0';
            if (d.count > d.exponent + 1) {
                out += sep;
                out.append(d.digits + d.exponent + 1, d.digits + d.count);
            }
        } else {
            if (zeroBeforePoint) out += '0';
            out += sep;
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out.append(d.digits, d.digits + d.count);
        }
        return out;
    }
    out += d.digits[0];
    if (d.count > 1) {
        out += sep;
        out.append(d.digits + 1, d.digits + d.count);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return out + exp;
}

std::string signedText(double v, Precision p, char sep, bool zeroBeforePoint, bool blank) {
    if (p == Precision::Single) v = static_cast<float>(v);
    if (!std::isfinite(v)) return (blank && !(v < 0) && !std::isnan(v) ? " " : "") + nonFinite(v);
    std::string m = magnitudeText(v, p, sep, zeroBeforePoint);
    if (v < 0) return "-" + m;
    return blank ? " " + m : m;
}

} // namespace

std::string shortText(double v, Precision p) { return signedText(v, p, '.', false, true); }

std::string asNumber(double v, Precision p, char sep) {
    return signedText(v, p, sep, false, true) + ' ';
}

std::string compactText(double v, Precision p) { return signedText(v, p, '.', false, false); }

std::string regionalText(double v, Precision p, char sep) {
    return signedText(v, p, sep, true, false);
}

std::string integerText(long long v) { return v < 0 ? std::to_string(v) : " " + std::to_string(v); }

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
    if (out == "-0" || out.find_first_not_of("-0.,") == std::string::npos) {
        if (out[0] == '-') out.erase(0, 1); // no "-0.0"
    }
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
    std::size_t i = 0;
    const std::size_t n = text.size();
    std::string num;
    if (i < n && (text[i] == '+' || text[i] == '-')) num += text[i++];
    bool any = false;
    while (i < n && text[i] >= '0' && text[i] <= '9') num += text[i++], any = true;
    if (i < n && text[i] == '.') {
        num += text[i++];
        while (i < n && text[i] >= '0' && text[i] <= '9') num += text[i++], any = true;
    }
    if (!any) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        num += 'e';
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) num += text[i++];
        bool expDigits = false;
        while (i < n && text[i] >= '0' && text[i] <= '9') num += text[i++], expDigits = true;
        if (!expDigits) return false;
    }
    if (i != n) return false;
    value = std::strtod(num.c_str(), nullptr);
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
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        fail(err::Overflow);
    return static_cast<std::int32_t>(v);
}

} // namespace trelvo

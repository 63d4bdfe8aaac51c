/*
 * Decides whether a text is valid UTF-8 and converts it from single bytes when it is not. The
 * decision covers the whole text: one invalid sequence makes asUtf8() read each byte on its own,
 * including bytes that would form valid sequences elsewhere in it. An empty or pure ASCII text
 * passes unchanged.
 */
#include "runtime/encoding.h"

#include <cstdint>

namespace trelvo {
namespace {

// Indexed by the byte minus 0x80, for bytes 0x80 to 0x9F.
const char16_t kFrom80[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                              0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                              0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                              0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};

// Three bytes are the longest form needed, since the callers' values come from a single byte or
// from kFrom80 and stay below 0x10000. 0xE9 becomes C3 A9.
void put(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

bool isUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::size_t n = 0;
        std::uint32_t c = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 1, c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 2, c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 3, c = b & 0x07;
        } else {
            // Reached by a continuation byte without a lead, by 0xC0 and 0xC1, which could start
            // only overlong forms, and by 0xF5 upward, which would lie beyond U+10FFFF.
            return false;
        }
        for (std::size_t k = 1; k <= n; ++k) {
            // A sequence cut off by the end of the text makes it invalid.
            if (i + k >= text.size()) return false;
            const auto t = static_cast<unsigned char>(text[i + k]);
            if ((t & 0xC0) != 0x80) return false;
            c = (c << 6) | (t & 0x3F);
        }
        // overlong forms, surrogates and code points beyond U+10FFFF
        if ((n == 2 && c < 0x800) || (n == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
            (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

std::string asUtf8(std::string_view text) {
    if (isUtf8(text)) return std::string(text);
    std::string out;
    // A starting guess to save reallocations; the string still grows when many bytes need two or
    // three.
    out.reserve(text.size() + text.size() / 2);
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // From 0xA0 upward the byte equals its code point, as it does below 0x80.
        put(out, b >= 0x80 && b < 0xA0 ? kFrom80[b - 0x80] : b);
    }
    return out;
}

} // namespace trelvo

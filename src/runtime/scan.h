// Finding the first of a few given bytes in a text (or the first that is no blank), or the last
// of one, eight bytes at a time
// where the machine's words hold the first byte lowest. A long search for the first is a point
// where the work may stop.
#pragma once

#include "runtime/stop.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace trelvo {

namespace detail {
template <char... Bytes>
const char* searchFirstOf(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        // the bytes of 0 in v flagged in their high bits: the lowest flagged one is a true one
        constexpr auto zeros = [](std::uint64_t v) { return (v - ones) & ~v; };
        for (; end - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            const std::uint64_t found =
                (zeros(w ^ (ones * static_cast<unsigned char>(Bytes))) | ...) & highs;
            if (found) return p + (std::countr_zero(found) >> 3);
        }
    }
    for (; p < end; ++p)
        if (((*p == Bytes) || ...)) return p;
    return end;
}
} // namespace detail

// The first byte of [p, end) that is one of `Bytes`, or end.
template <char... Bytes>
const char* firstOf(const char* p, const char* end) {
    const char* const found = detail::searchFirstOf<Bytes...>(p, end);
    stopPoint(static_cast<std::size_t>(found - p));
    return found;
}

// The first byte of [p, end) that is no blank, or end; eight at a time.
inline const char* pastBlanks(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - p >= 8; p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, sizeof w);
            if (const std::uint64_t notBlank = w ^ 0x2020202020202020ULL)
                return p + (std::countr_zero(notBlank) >> 3);
        }
    }
    while (p < end && *p == ' ') ++p;
    return p;
}

// The last byte of [begin, end) that is `byte`, or nullptr.
template <char byte>
const char* lastOf(const char* begin, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t lows = 0x7F7F7F7F7F7F7F7FULL;
        constexpr std::uint64_t pattern = 0x0101010101010101ULL * static_cast<unsigned char>(byte);
        for (; end - begin >= 8; end -= 8) {
            std::uint64_t w;
            std::memcpy(&w, end - 8, sizeof w);
            w ^= pattern;
            // the high bit of each byte that is 0, and of no other (no borrow crosses bytes)
            const std::uint64_t found = ~(((w & lows) + lows) | w | lows);
            if (found) return end - 1 - (std::countl_zero(found) >> 3);
        }
    }
    while (end > begin)
        if (*--end == byte) return end;
    return nullptr;
}

} // namespace trelvo

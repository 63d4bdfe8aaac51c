// Finding the first of a few given bytes in a text, eight bytes at a time where the machine's
// words hold the first byte lowest. A long search is a point where the work may stop.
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

} // namespace trelvo

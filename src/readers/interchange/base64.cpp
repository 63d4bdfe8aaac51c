// Base64 decoding as the GAML reader needs it: the text is cleaned of line ends, the group
// that ends in "=" is split off, the remaining groups of four characters give three bytes each
// (a short last group is completed with zero values), and the padded group gives one or two.
#include "readers/interchange/base64.h"

#include "runtime/failure.h"
#include "runtime/session.h"
#include "runtime/stop.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace trelvo {
namespace {

// The value of each character: its position in the alphabet, -1 for "=" (and anything else
// that the cleaning lets through, which is nothing).
constexpr std::array<std::int8_t, 256> valueTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = -1;
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int k = 0; k < 64; ++k)
        t[static_cast<unsigned char>(alphabet[k])] = static_cast<std::int8_t>(k);
    return t;
}
constexpr std::array<std::int8_t, 256> kValue = valueTable();

bool inAlphabet(char c) {
    return kValue[static_cast<unsigned char>(c)] >= 0;
}

// The value of character k of a group; a position past the end counts 0.
std::int32_t valueAt(const std::string& t, std::size_t k) {
    return k < t.size() ? kValue[static_cast<unsigned char>(t[k])] : 0;
}

// A byte of the group value n; an "=" inside a group can make it impossible (failure 5).
void appendByte(std::string& out, std::int64_t masked) {
    if (masked > 255)
        throw Failure(err::InvalidCall, failureDescription(err::InvalidCall) +
                                            ": the base64 text holds an \"=\" inside a group");
    out += static_cast<char>(static_cast<unsigned char>(masked));
}

std::int32_t groupValue(std::int32_t w0, std::int32_t w1, std::int32_t w2, std::int32_t w3) {
    return w0 * 262144 + w1 * 4096 + w2 * 64 + w3;
}

// The masks keep bit 24 of a negative group value, so that it shows as a byte above 255.
void appendHigh(std::string& out, std::int32_t n) {
    appendByte(out, (static_cast<std::int64_t>(n) & 0x1FF0000) / 65536);
}
void appendMiddle(std::string& out, std::int32_t n) {
    appendByte(out, (static_cast<std::int64_t>(n) & 0x100FF00) / 256);
}
void appendLow(std::string& out, std::int32_t n) {
    appendByte(out, static_cast<std::int64_t>(n) & 0x10000FF);
}

} // namespace

std::string Decode(const std::string& iStrbase64, Session& s) {
    std::string out;
    if (!decodeBase64(iStrbase64, out)) s.reject(kBase64Rejected, Icon::None);
    return out;
}

bool decodeBase64(const std::string& iStrbase64, std::string& out) {
    return decodeBase64(std::string_view(iStrbase64), out);
}

bool decodeBase64(std::string_view text, std::string& out) {
    // the text is read where it stands, line ends passed over: first checked whole, then
    // decoded a group of four characters at a time
    out.clear();
    std::size_t n = 0;                                  // the characters other than line ends
    constexpr std::size_t kStep = std::size_t{1} << 16; // characters between stop points
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (k % kStep == 0) stopPoint(kStep);
        const char c = text[k];
        if (inAlphabet(c) || c == '=')
            ++n;
        else if (c != '\r' && c != '\n')
            return false;
    }
    auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    std::size_t stop = text.size(); // where the groups end: before a final group with "="
    std::string last;
    std::size_t e = text.size();
    while (e > 0 && lineEnd(text[e - 1])) --e;
    if (e > 0 && text[e - 1] == '=') {
        if (n < 4)
            throw Failure(err::InvalidCall, failureDescription(err::InvalidCall) +
                                                ": the base64 text is shorter than its one group");
        while (last.size() < 4) {
            const char c = text[--e];
            if (!lineEnd(c)) last.insert(last.begin(), c);
        }
        stop = e;
        n -= 4;
    }

    // groups of four alphabet characters, the common case, give their three bytes at once; a
    // group with an "=" inside or a short last group (completed with zero values) takes the
    // careful form, whose bytes are the same for any other group
    out.resize(n / 4 * 3 + 3);
    char* o = out.data();
    std::string careful;
    std::int32_t w[4];
    int held = 0;
    auto group = [&](bool whole) {
        if (whole && (w[0] | w[1] | w[2] | w[3]) >= 0 && careful.empty()) {
            const std::int32_t v = groupValue(w[0], w[1], w[2], w[3]);
            o[0] = static_cast<char>(static_cast<unsigned char>(v >> 16));
            o[1] = static_cast<char>(static_cast<unsigned char>(v >> 8));
            o[2] = static_cast<char>(static_cast<unsigned char>(v));
            o += 3;
            return;
        }
        const std::int32_t v = groupValue(w[0], w[1], w[2], w[3]);
        appendHigh(careful, v);
        appendMiddle(careful, v);
        appendLow(careful, v);
    };
    for (std::size_t k = 0; k < stop; ++k) {
        if (k % kStep == 0) stopPoint(kStep);
        const char c = text[k];
        if (lineEnd(c)) continue;
        w[held++] = kValue[static_cast<unsigned char>(c)];
        if (held == 4) {
            group(true);
            held = 0;
        }
    }
    if (held > 0) {
        for (int k = held; k < 4; ++k) w[k] = 0;
        group(false);
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    out += careful;

    if (!last.empty()) {
        const std::int32_t w0 = valueAt(last, 0), w1 = valueAt(last, 1);
        if (last.compare(2, 2, "==") == 0) {
            appendHigh(out, groupValue(w0, w1, 0, 0));
        } else {
            const std::int32_t v = groupValue(w0, w1, valueAt(last, 2), 0);
            appendHigh(out, v);
            appendMiddle(out, v);
        }
    }
    return true;
}

} // namespace trelvo

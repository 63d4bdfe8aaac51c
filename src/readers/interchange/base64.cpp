// Base64 decoding as the GAML reader needs it: the text is cleaned of line ends, the group
// that ends in "=" is split off, the remaining groups of four characters give three bytes each
// (a short last group is completed with zero values), and the padded group gives one or two.
#include "readers/interchange/base64.h"

#include "runtime/failure.h"
#include "runtime/session.h"

#include <array>
#include <cstdint>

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
    out.clear();
    std::string text(iStrbase64.size(), '\0');
    char* t = text.data();
    for (char c : iStrbase64) {
        if (inAlphabet(c) || c == '=')
            *t++ = c;
        else if (c == '\r' || c == '\n')
            continue;
        else
            return false;
    }
    text.resize(static_cast<std::size_t>(t - text.data()));

    std::string last;
    if (!text.empty() && text.back() == '=') {
        if (text.size() < 4)
            throw Failure(err::InvalidCall, failureDescription(err::InvalidCall) +
                                                ": the base64 text is shorter than its one group");
        last = text.substr(text.size() - 4);
        text.resize(text.size() - 4);
    }

    // groups of four alphabet characters, the common case, give their three bytes at once;
    // from a group with an "=" inside or a short last group on, the careful form below
    out.assign(text.size() / 4 * 3 + 3, '\0');
    char* o = out.data();
    std::size_t k = 0;
    for (; k + 4 <= text.size(); k += 4) {
        const std::int32_t w0 = kValue[static_cast<unsigned char>(text[k])],
                           w1 = kValue[static_cast<unsigned char>(text[k + 1])],
                           w2 = kValue[static_cast<unsigned char>(text[k + 2])],
                           w3 = kValue[static_cast<unsigned char>(text[k + 3])];
        if ((w0 | w1 | w2 | w3) < 0) break;
        const std::int32_t n = groupValue(w0, w1, w2, w3);
        o[0] = static_cast<char>(static_cast<unsigned char>(n >> 16));
        o[1] = static_cast<char>(static_cast<unsigned char>(n >> 8));
        o[2] = static_cast<char>(static_cast<unsigned char>(n));
        o += 3;
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    for (; k < text.size(); k += 4) {
        const std::int32_t n = groupValue(valueAt(text, k), valueAt(text, k + 1),
                                          valueAt(text, k + 2), valueAt(text, k + 3));
        appendHigh(out, n);
        appendMiddle(out, n);
        appendLow(out, n);
    }

    if (!last.empty()) {
        const std::int32_t w0 = valueAt(last, 0), w1 = valueAt(last, 1);
        if (last.compare(2, 2, "==") == 0) {
            appendHigh(out, groupValue(w0, w1, 0, 0));
        } else {
            const std::int32_t n = groupValue(w0, w1, valueAt(last, 2), 0);
            appendHigh(out, n);
            appendMiddle(out, n);
        }
    }
    return true;
}

} // namespace trelvo

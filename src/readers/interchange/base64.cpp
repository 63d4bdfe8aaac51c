// Base64 decoding as the GAML reader needs it: line ends are passed over, the group that ends
// in "=" is split off, the remaining groups of four characters give three bytes each (a short
// last group is completed with zero values), and the padded group gives one or two. The text is
// read once, a piece at a time, and its bytes handed on as they are decoded; a text that turns
// out to hold another character anywhere is rejected, and a failure found in a group counts
// only for a text that is otherwise legal.
#include "readers/interchange/base64.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/session.h"
#include "runtime/stop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace trelvo {
namespace {

// The value of each character: its position in the alphabet, -1 for "=" and for anything else.
constexpr std::array<std::int8_t, 256> valueTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t) v = -1;
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int k = 0; k < 64; ++k)
        t[static_cast<unsigned char>(alphabet[k])] = static_cast<std::int8_t>(k);
    return t;
}
constexpr std::array<std::int8_t, 256> kValue = valueTable();

std::int32_t valueOf(char c) {
    return kValue[static_cast<unsigned char>(c)];
}

bool lineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::int32_t groupValue(std::int32_t w0, std::int32_t w1, std::int32_t w2, std::int32_t w3) {
    return w0 * 262144 + w1 * 4096 + w2 * 64 + w3;
}

[[noreturn]] void failInsideGroup() {
    throw Failure(err::InvalidCall, failureDescription(err::InvalidCall) +
                                        ": the base64 text holds an \"=\" inside a group");
}

// One pass over a text. The groups run up to `stop()`, where a final group that ends in "="
// begins; from there on the characters are only checked and counted.
class Decoder {
  public:
    Decoder(std::string_view text, DecodedBytes& out) : text_(text), out_(out) {
        std::size_t e = text.size();
        for (; e > 0 && lineEnd(text[e - 1]); --e)
            if (e % kStep == 0) stopPoint(kStep);
        stop_ = e;
        if (e == 0 || text[e - 1] != '=') return;
        while (last_.size() < 4 && e > 0) {
            const char c = text[--e];
            if (!lineEnd(c)) last_.insert(last_.begin(), c);
        }
        short_ = last_.size() < 4;
        stop_ = e;
    }

    // The next piece of the text, in order.
    void piece(std::string_view p) {
        const std::size_t at = static_cast<std::size_t>(p.data() - text_.data());
        const std::size_t groups = at < stop_ ? std::min(p.size(), stop_ - at) : 0;
        decode(p.substr(0, groups));
        check(p.substr(groups));
    }

    Base64Read finish() {
        Base64Read r;
        r.characters = characters_;
        if (illegal_) return r;
        if (short_)
            throw Failure(err::InvalidCall, failureDescription(err::InvalidCall) +
                                                ": the base64 text is shorter than its one group");
        if (failed_) failInsideGroup();
        if (held_ > 0) { // a short last group, completed with zero values
            for (int k = held_; k < 4; ++k) w_[k] = 0;
            careful(groupValue(w_[0], w_[1], w_[2], w_[3]), 3);
        }
        if (!last_.empty()) {
            const std::int32_t w0 = valueOf(last_[0]), w1 = valueOf(last_[1]);
            if (last_.compare(2, 2, "==") == 0)
                careful(groupValue(w0, w1, 0, 0), 1);
            else
                careful(groupValue(w0, w1, valueOf(last_[2]), 0), 2);
        }
        if (failed_) failInsideGroup();
        flush();
        r.legal = true;
        r.bytes = bytes_;
        return r;
    }

  private:
    static constexpr std::size_t kStep = std::size_t{1} << 16;

    // Characters of the groups: four alphabet characters at a time where they come so (the
    // common case), one at a time around line ends and "=".
    void decode(std::string_view p) {
        const char* at = p.data();
        const char* const end = at + p.size();
        while (at < end) {
            if (illegal_ || failed_) {
                check(std::string_view(at, static_cast<std::size_t>(end - at)));
                return;
            }
            if (held_ == 0) {
                while (end - at >= 4) {
                    const std::int32_t w0 = valueOf(at[0]), w1 = valueOf(at[1]),
                                       w2 = valueOf(at[2]), w3 = valueOf(at[3]);
                    if ((w0 | w1 | w2 | w3) < 0) break;
                    whole(groupValue(w0, w1, w2, w3));
                    at += 4;
                    characters_ += 4;
                }
                if (at == end) return;
            }
            const char c = *at++;
            if (lineEnd(c)) continue;
            ++characters_;
            const std::int32_t v = valueOf(c);
            if (v < 0 && c != '=') {
                illegal_ = true;
                continue;
            }
            w_[held_++] = v;
            if (held_ == 4) {
                held_ = 0;
                const std::int32_t n = groupValue(w_[0], w_[1], w_[2], w_[3]);
                if ((w_[0] | w_[1] | w_[2] | w_[3]) >= 0)
                    whole(n);
                else
                    careful(n, 3);
            }
        }
    }

    // Characters that are only checked and counted.
    void check(std::string_view p) {
        const auto ends =
            std::count(p.begin(), p.end(), '\r') + std::count(p.begin(), p.end(), '\n');
        characters_ += p.size() - static_cast<std::size_t>(ends);
        if (illegal_) return;
        for (const char c : p)
            if (valueOf(c) < 0 && c != '=' && !lineEnd(c)) {
                illegal_ = true;
                return;
            }
    }

    void whole(std::int32_t n) {
        if (used_ + 3 > sizeof buffer_) flush();
        buffer_[used_] = static_cast<char>(static_cast<unsigned char>(n >> 16));
        buffer_[used_ + 1] = static_cast<char>(static_cast<unsigned char>(n >> 8));
        buffer_[used_ + 2] = static_cast<char>(static_cast<unsigned char>(n));
        used_ += 3;
    }

    // The first `count` bytes of a group value that may hold an "=" (a value of -1): the masks
    // keep bit 24 of a negative value, so that it shows as a byte above 255, which no byte can
    // be (failure 5, once the text is known to be legal).
    void careful(std::int32_t n, int count) {
        const std::int64_t v = n;
        const std::int64_t bytes[3] = {(v & 0x1FF0000) / 65536, (v & 0x100FF00) / 256,
                                       v & 0x10000FF};
        for (int k = 0; k < count; ++k)
            if (bytes[k] > 255) {
                failed_ = true;
                return;
            }
        if (used_ + 3 > sizeof buffer_) flush();
        for (int k = 0; k < count; ++k)
            buffer_[used_++] = static_cast<char>(static_cast<unsigned char>(bytes[k]));
    }

    void flush() {
        if (used_ == 0) return;
        out_.take(buffer_, used_);
        bytes_ += used_;
        used_ = 0;
    }

    std::string_view text_;
    DecodedBytes& out_;
    std::size_t stop_ = 0; // where the groups end
    std::string last_;     // the final group that ends in "=", where there is one
    bool short_ = false;   // fewer than four characters, the last an "="
    bool illegal_ = false; // a character of no base64 text
    bool failed_ = false;  // a group whose bytes cannot be
    std::int32_t w_[4] = {};
    int held_ = 0; // the characters of the group begun
    std::size_t characters_ = 0, bytes_ = 0;
    char buffer_[3 << 14];
    std::size_t used_ = 0;
};

class Appended : public DecodedBytes {
  public:
    explicit Appended(std::string& out) : out_(out) {}
    void take(const char* bytes, std::size_t n) override { out_.append(bytes, n); }

  private:
    std::string& out_;
};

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
    out.clear();
    out.reserve(text.size() / 4 * 3 + 3);
    Appended appended(out);
    Decoder d(text, appended);
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    for (std::size_t at = 0; at < text.size(); at += kPiece) {
        const std::size_t n = std::min(kPiece, text.size() - at);
        stopPoint(n);
        d.piece(text.substr(at, n));
    }
    if (d.finish().legal) return true;
    out.clear();
    return false;
}

Base64Read decodeBase64(const ByteFile& file, std::string_view text, DecodedBytes& out) {
    Decoder d(text, out);
    file.readPieces(text, [&](std::string_view piece) {
        d.piece(piece);
        return true;
    });
    return d.finish();
}

} // namespace trelvo

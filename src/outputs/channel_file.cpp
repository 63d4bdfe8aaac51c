#include "outputs/channel_file.h"

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace trelvo {

void CountBlock::add(std::string_view text) {
    if (text.size() < 8) out_.text(std::string_view("        ", 8 - text.size()));
    out_.text(text);
    if (++count_ % 8 == 0) out_.endLine();
}

namespace {
// The field in place: blanks, then the text at its right end; CR LF after every eighth.
void putField(TextWriter& out, long& count, const char* text, std::size_t n) {
    const std::size_t pad = n < 8 ? 8 - n : 0;
    char* to = out.reserve(pad + n + 2);
    std::memset(to, ' ', 8);
    std::memcpy(to + pad, text, n);
    std::size_t len = pad + n;
    if (++count % 8 == 0) {
        to[len++] = '\r';
        to[len++] = '\n';
    }
    out.commit(len);
}
// A whole number too wide for the quick form of a field.
[[gnu::noinline]] void addWide(TextWriter& out, long& count, long long v) {
    char text[24];
    putField(out, count, text, static_cast<std::size_t>(wholeText(text, v, true) - text));
}
} // namespace

void CountBlock::addInteger(long long v) {
    if (v > -1000000 && v < 10000000) { // fits the field with its blank or sign
        // the eight characters built in a register: digits, leading zeros made blanks, the
        // sign before the first digit
        const bool negative = v < 0;
        const auto u = static_cast<std::uint32_t>(negative ? -v : v);
        const std::uint64_t digits = eightDigits(u);
        const int lead = u == 0 ? 7 : std::countr_zero(digits) / 8; // 1 to 7
        const std::uint64_t blanks = (std::uint64_t{1} << (8 * lead)) - 1;
        std::uint64_t field =
            ((digits + 0x3030303030303030ULL) & ~blanks) | (0x2020202020202020ULL & blanks);
        if (negative) field ^= std::uint64_t{' ' ^ '-'} << (8 * (lead - 1));
        char* to = out_.reserve(10);
        std::memcpy(to, &field, 8);
        std::size_t len = 8;
        if (++count_ % 8 == 0) {
            to[len++] = '\r';
            to[len++] = '\n';
        }
        out_.commit(len);
        return;
    }
    addWide(out_, count_, v);
}

void CountBlock::add(double v, Precision p) {
    char text[kNumberTextMax];
    putField(out_, count_, text, formatNumber(text, v, p, '.', false, true));
}

namespace {
std::string speTimeField(std::string_view t) {
    const long pad = std::labs(10L - static_cast<long>(t.size()));
    return std::string(static_cast<std::size_t>(pad), ' ') + std::string(t);
}
} // namespace

std::string speTimesLine(std::string_view live, std::string_view real) {
    return speTimeField(live) + speTimeField(real);
}

std::string speTimesLine(double live, double real) {
    return speTimesLine(shortText(live), shortText(real));
}

std::string speTimesLineAligned(std::string_view live, std::string_view real) {
    return rightAlign(live, 10) + rightAlign(real, 10);
}

namespace {
// A text of one heading line: a control character (a line end in a file name) becomes "?", so
// that the heading keeps its 8 lines and no count moves.
std::string oneLineText(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == '\x7f') c = '?';
    return line;
}
} // namespace

void writeSpeHeading(TextWriter& out, std::string_view id, std::string_view measured,
                     std::string_view timesLine, double nValues) {
    out.line("$SPEC_ID:").line(oneLineText(id)).line("$DATE_MEA:").line(oneLineText(measured));
    out.line("$MEAS_TIM:").line(timesLine).line("$DATA:");
    out.line("         0" + rightAlign(shortText(nValues - 1), 10));
}

void writeSpoHeading(TextWriter& out, double nValues) {
    out.number(nValues).zone().line("0");
}

} // namespace trelvo

// JCAMP-DX data-line tokens: AFFN separators and the ASDF letter tables.
#include "readers/interchange/asdf.h"

#include "readers/interchange/blanks.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/scan.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace trelvo {
namespace {

// DUP letters in the order they are looked for, with the digit each stands for.
constexpr std::array<std::pair<char, int>, 10> kDup{{{'?', 0},
                                                     {'S', 1},
                                                     {'T', 2},
                                                     {'U', 3},
                                                     {'V', 4},
                                                     {'W', 5},
                                                     {'X', 6},
                                                     {'Y', 7},
                                                     {'Z', 8},
                                                     {'s', 9}}};

// SQZ letters become a blank and their signed digit, DIF letters a blank, "!" and theirs.
std::string expandLetters(const std::string& text) {
    std::string t;
    t.reserve(text.size() * 2);
    for (char c : text) {
        if (c == '@')
            t += " 0";
        else if (c >= 'A' && c <= 'I')
            (t += ' ') += static_cast<char>('1' + (c - 'A'));
        else if (c >= 'a' && c <= 'i')
            (t += " -") += static_cast<char>('1' + (c - 'a'));
        else if (c == '%')
            t += " !0";
        else if (c >= 'J' && c <= 'R')
            (t += " !") += static_cast<char>('1' + (c - 'J'));
        else if (c >= 'j' && c <= 'r')
            (t += " !-") += static_cast<char>('1' + (c - 'j'));
        else
            t += c;
    }
    std::string once; // one pass of "two blanks become one"
    for (std::size_t k = 0; k < t.size(); ++k) {
        once += t[k];
        if (t[k] == ' ' && k + 1 < t.size() && t[k + 1] == ' ') ++k;
    }
    return once;
}

// How often a token stands, from the first DUP letter in table order that gives more than
// one; each letter found shortens the token by its last character.
double repeatCount(std::string& token) {
    double count = 1;
    for (const auto& [letter, digit] : kDup) {
        const std::size_t p = token.find(letter);
        if (p == std::string::npos) {
            count = 1;
        } else {
            count = p + 1 == token.size()
                        ? digit
                        : leadingNumber(std::string(1, static_cast<char>('0' + digit)) +
                                        token.substr(p + 1));
            token.pop_back();
        }
        if (count > 1) break;
    }
    return count;
}

} // namespace

std::vector<std::string> splitAtBlanks(const std::string& s) {
    std::vector<std::string> tokens;
    if (s.empty()) return tokens;
    std::size_t from = 0;
    for (;;) {
        const std::size_t blank = s.find(' ', from);
        tokens.push_back(s.substr(from, blank - from));
        if (blank == std::string::npos) return tokens;
        from = blank + 1;
    }
}

// Separators become single blanks and every minus sign starts a token. A sign at the start or
// a separator at the end would leave an empty token there; the text is trimmed again so that
// the abscissa stays token 0 and no phantom ordinate follows the last one.
std::string tokenise(std::string line) {
    // a line of no separator after a first character that is none but a minus sign (the
    // common compressed line, whose abscissa may be negative) is its own text
    const char* const end = line.data() + line.size();
    if (line.empty() || (line[0] != ' ' && line[0] != ',' && line[0] != '+' &&
                         firstOf<' ', ',', '+', '-'>(line.data() + 1, end) == end))
        return line;
    // one pass: a blank is kept only after a character that is not one, so no two meet and
    // none leads; a last one is dropped at the end
    std::string out;
    out.reserve(line.size() + 8);
    auto blank = [&out] {
        if (!out.empty() && out.back() != ' ') out += ' ';
    };
    for (const char c : line) {
        if (c == ' ' || c == ',' || c == '+') {
            blank();
        } else if (c == '-') {
            blank();
            out += '-';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

namespace {
// Whether a token is a number without an exponent yet: a sign, digits, at most one point.
bool plainNumber(std::string_view token) {
    if (!token.empty() && token.front() == '-') token.remove_prefix(1);
    bool digits = false, point = false;
    for (const char c : token) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::string tokeniseAffn(std::string line) {
    if (line.find_first_of("Ee") == std::string::npos) return tokenise(std::move(line));
    std::string out;
    out.reserve(line.size() + 8);
    std::size_t token = 0; // where the token being written begins in `out`
    bool exponent = false; // the token has its exponent: a letter after it is no second one
    auto blank = [&] {
        if (!out.empty() && out.back() != ' ') out += ' ';
        token = out.size();
        exponent = false;
    };
    for (std::size_t k = 0; k < line.size(); ++k) {
        const char c = line[k];
        if (c == ' ' || c == ',' || c == '+') {
            blank();
        } else if (c == '-') {
            blank();
            out += '-';
        } else if ((c == 'E' || c == 'e') && !exponent &&
                   plainNumber(std::string_view(out).substr(token)) && k + 1 < line.size() &&
                   (isDigit(line[k + 1]) || ((line[k + 1] == '+' || line[k + 1] == '-') &&
                                             k + 2 < line.size() && isDigit(line[k + 2])))) {
            out += c;
            if (!isDigit(line[k + 1])) out += line[++k]; // the exponent's sign
            for (; k + 1 < line.size() && isDigit(line[k + 1]); ++k) out += line[k + 1];
            exponent = true;
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

namespace {
// The letters that begin a compressed value (SQZ, DIF, and DUP's "S" and "s").
bool compressedLetter(char c) {
    return c == '@' || (c >= 'A' && c <= 'S') || c == '%' || (c >= 'a' && c <= 's');
}

Form formOfSecond(char c) {
    if (compressedLetter(c)) return Form::ASDF;
    if (c == '-' || (c >= '0' && c <= '9')) return Form::AFFN;
    return Form::Unknown;
}
} // namespace

// More than two tokens are plain numbers unless the first ordinate begins with a letter of the
// compressed forms, which may stand apart by blanks ("100 A5 J2"): read as plain numbers those
// would all be 0.
Form chooseForm(const std::vector<std::string>& tokens) {
    if (tokens.size() < 2) return Form::ASDF;
    const char c = tokens[1].empty() ? '\0' : tokens[1][0];
    if (tokens.size() > 2) return compressedLetter(c) ? Form::ASDF : Form::AFFN;
    return formOfSecond(c);
}

Form chooseForm(const std::string& text) {
    const std::size_t first = text.find(' ');
    if (first == std::string::npos) return Form::ASDF; // one token or none
    const char c = first + 1 < text.size() ? text[first + 1] : '\0';
    if (text.find(' ', first + 1) != std::string::npos)
        return compressedLetter(c) ? Form::ASDF : Form::AFFN;
    return formOfSecond(c);
}

// The ASDF tokens with their repeats expanded. A line can hold no more tokens than the points
// still free plus its abscissa and check value: anything beyond is failure 9, found before
// the list is built.
std::vector<std::string> asdfTokens(const std::string& text, std::size_t limit) {
    std::vector<std::string> out;
    for (std::string token : splitAtBlanks(expandLetters(text))) {
        const double count = repeatCount(token);
        if (!(count < static_cast<double>(limit - out.size() + 1))) fail(err::Subscript);
        for (long r = 1; r <= static_cast<long>(std::floor(count)); ++r) out.push_back(token);
    }
    return out;
}

namespace {

// The digit a DUP letter stands for, or -1 ("?", 0, takes the general path).
int dupDigit(char c) {
    if (c >= 'S' && c <= 'Z') return c - 'S' + 1;
    return c == 's' ? 9 : -1;
}

// What each character expands to as an SQZ or DIF letter: its prefix (index into kPrefixes, 0
// for none) and its digit.
struct Letter {
    std::uint8_t prefix;
    char digit;
};
constexpr const char* kPrefixes[] = {nullptr, "", "-", "!", "!-"};
constexpr auto kLetters = [] {
    std::array<Letter, 256> t{};
    auto range = [&t](char from, char to, std::uint8_t prefix) {
        for (char c = from; c <= to; ++c)
            t[static_cast<unsigned char>(c)] = {prefix, static_cast<char>('1' + (c - from))};
    };
    range('A', 'I', 1);
    range('a', 'i', 2);
    range('J', 'R', 3);
    range('j', 'r', 4);
    t['@'] = {1, '0'};
    t['%'] = {3, '0'};
    return t;
}();

// The prefix an SQZ or DIF letter expands to before its digit, or null for another character.
inline const char* letterPrefix(char c, char& digit) {
    const Letter l = kLetters[static_cast<unsigned char>(c)];
    digit = l.digit;
    return kPrefixes[l.prefix];
}

// The number of a token body (sign, digits with at most one "."), as leadingNumber reads it;
// false beyond 17 digits or for no digit at all.
bool bodyValue(const char* p, const char* end, double& value) {
    const bool negative = p < end && *p == '-';
    const char* digits = p + negative;
    std::uint64_t whole = 0;
    const char* q = digits;
    while (q < end && *q >= '0' && *q <= '9')
        whole = whole * 10 + static_cast<unsigned>(*q++ - '0');
    const std::size_t wholeDigits = static_cast<std::size_t>(q - digits);
    if (q == end) {
        if (wholeDigits == 0 || wholeDigits > 17) return false;
        value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        return true;
    }
    if (*q != '.' || end - digits > 18 || (wholeDigits == 0 && end - q == 1)) return false;
    for (const char* r = q + 1; r < end; ++r)
        if (*r < '0' || *r > '9') return false;
    return std::from_chars(p, end, value).ptr == end;
}

// The most common lines in one pass: whole numbers of up to 17 digits, each but the first begun
// by an SQZ or DIF letter, with at most one DUP letter and its digits, the first (the abscissa)
// perhaps with a sign and a decimal point. False for anything else, and where a line holds more
// than its limit: the general reading below then reads it again (and fails as it does).
bool commonValues(const std::string& text, std::size_t limit, std::vector<AsdfValue>& out) {
    out.clear();
    const char* p = text.data();
    const char* const end = p + text.size();
    auto digit = [](char c) { return static_cast<unsigned>(c - '0') < 10; };
    // the repeat count after a value whose token the general reading holds in n characters,
    // then the token's end: a blank, the letter of the next one, or the line's end
    auto finish = [&](bool difference, double value, std::size_t n) {
        double count = 1;
        if (p < end) {
            if (const int dup = dupDigit(*p); dup >= 0) {
                const char* const from = ++p;
                std::uint64_t c = static_cast<std::uint64_t>(dup);
                while (p < end && digit(*p)) c = c * 10 + static_cast<unsigned>(*p++ - '0');
                if (p - from > 8 || n + 1 + static_cast<std::size_t>(p - from) > 24) return false;
                count = c > 1 ? static_cast<double>(c) : 1;
            }
            if (p < end) {
                if (*p == ' ')
                    ++p;
                else if (!kLetters[static_cast<unsigned char>(*p)].prefix)
                    return false;
            }
        }
        const AsdfValue v{difference, value};
        if (count == 1) {
            if (out.size() >= limit) return false; // no room left (the list never passes it)
            out.push_back(v);
        } else {
            if (!(count < static_cast<double>(limit - out.size() + 1))) return false;
            out.insert(out.end(), static_cast<std::size_t>(count), v);
        }
        return true;
    };
    // the abscissa: a plain number
    if (p == end || kLetters[static_cast<unsigned char>(*p)].prefix) return false;
    {
        const char* const start = p;
        const bool negative = *p == '-';
        p += negative;
        const char* const digits = p;
        std::uint64_t whole = 0;
        while (p < end && digit(*p)) whole = whole * 10 + static_cast<unsigned>(*p++ - '0');
        if (p == digits || p - digits > 17) return false;
        double value = 0;
        if (p < end && *p == '.') {
            const char* r = p + 1;
            while (r < end && digit(*r)) ++r;
            if (r - digits > 18 || std::from_chars(start, r, value).ptr != r) return false;
            p = r;
        } else {
            value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
        }
        if (!finish(false, value, static_cast<std::size_t>(p - start))) return false;
    }
    // the ordinates, each begun by its letter (a plain number here takes the general reading)
    while (p < end) {
        const Letter letter = kLetters[static_cast<unsigned char>(*p)];
        if (!letter.prefix) return false;
        const char* const digits = ++p;
        std::uint64_t whole = static_cast<unsigned>(letter.digit - '0');
        while (p < end && digit(*p)) whole = whole * 10 + static_cast<unsigned>(*p++ - '0');
        if (p - digits > 16 || (p < end && *p == '.')) return false;
        const bool negative = letter.prefix == 2 || letter.prefix == 4;
        // the prefix and the letter's digit, then the digits
        const std::size_t n = (letter.prefix == 1   ? 1
                               : letter.prefix == 4 ? 3
                                                    : 2) +
                              static_cast<std::size_t>(p - digits);
        if (!finish(letter.prefix >= 3,
                    negative ? -static_cast<double>(whole) : static_cast<double>(whole), n))
            return false;
    }
    return true;
}

} // namespace

bool asdfValues(const std::string& text, std::size_t limit, std::vector<AsdfValue>& out) {
    if (commonValues(text, limit, out)) return true;
    out.clear();
    // the expanded token at hand: its letter's prefix and digit, then its own characters
    char buf[24];
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p == end || letterPrefix(*p, buf[0])) return false; // an empty first token
    while (p < end) {
        std::size_t n = 0;
        char digit = 0;
        if (const char* prefix = letterPrefix(*p, digit)) {
            for (; *prefix; ++prefix) buf[n++] = *prefix;
            buf[n++] = digit;
            ++p;
        }
        int dup = -1;
        std::size_t dupAt = 0;
        for (; p < end && *p != ' '; ++p) {
            char unused;
            if (letterPrefix(*p, unused)) break;
            if (n == sizeof buf) return false;
            const char c = *p;
            if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '!')) {
                if (dup >= 0 || (dup = dupDigit(c)) < 0) return false;
                dupAt = n;
            }
            buf[n++] = c;
        }
        if (p < end && *p == ' ') ++p;
        // the repeat count: a DUP letter's digit, followed by any digits after it
        double count = 1;
        const std::size_t body = dup >= 0 ? dupAt : n;
        if (dup >= 0) {
            if (n - dupAt > 16) return false;
            std::uint64_t c = static_cast<std::uint64_t>(dup);
            for (std::size_t k = dupAt + 1; k < n; ++k) {
                if (buf[k] < '0' || buf[k] > '9') return false;
                c = c * 10 + static_cast<unsigned>(buf[k] - '0');
            }
            count = c > 1 ? static_cast<double>(c) : 1;
        }
        const bool difference = buf[0] == '!';
        double value = 0;
        if (!bodyValue(buf + difference, buf + body, value)) return false;
        if (!(count < static_cast<double>(limit - out.size() + 1))) fail(err::Subscript);
        if (count == 1)
            out.push_back(AsdfValue{difference, value});
        else
            out.insert(out.end(), static_cast<std::size_t>(count), AsdfValue{difference, value});
    }
    return true;
}

bool affnValues(std::string_view line, std::vector<double>& out) {
    out.clear();
    const char* p = line.data();
    const char* const end = p + line.size();
    for (;;) {
        p = pastBlanks(p, end); // the blanks that align columns
        while (p < end && (*p == ' ' || *p == ',' || *p == '+')) ++p;
        if (p == end) break;
        // a later token that begins with a point can make the general path see another form
        if (!out.empty() && (*p == '.' || (*p == '-' && end - p > 1 && p[1] == '.'))) return false;
        double v = 0;
        p = readDecimal(p, end, v);
        if (!p || (p < end && *p != ' ' && *p != ',' && *p != '+' && *p != '-')) return false;
        out.push_back(v);
    }
    return out.size() >= 2;
}

} // namespace trelvo

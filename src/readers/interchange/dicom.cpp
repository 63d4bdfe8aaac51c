// DICOM files (the NEMA medical-imaging standard). A 128-byte preamble is followed by the
// marker "DICM", the file meta group (group 0002, always explicit VR little endian) and the
// data set, encoded as the meta group's transfer syntax UID (0002,0010) says:
//   tag    group and element, two unsigned 16-bit values, written "(0008,0016)";
//   VR     two letters naming the value representation (explicit VR only: with implicit VR
//          the data dictionary gives it);
//   length explicit VR: 2 bytes, or 2 reserved bytes and 4 bytes for the VRs of long values;
//          implicit VR: 4 bytes;
//   value  `length` bytes; a sequence of undefined length (FFFFFFFF) runs up to its
//          sequence delimitation item, the tag (FFFE,E0DD) and a 4-byte length.
// Explicit VR big endian stores tags, lengths and numbers with the high byte first. A deflated
// data set (explicit VR little endian, deflated without a header) is inflated and read. A data
// set of an unknown syntax that does not read as explicit VR little endian (the encoding of
// every compressed-pixel syntax) cannot be read: the reading ends after the meta group. A data
// set without a transfer syntax (no meta group, or none in it) is read in the syntax its first
// element shows: implicit VR little endian unless it names a VR, and then big endian where its
// group reads so. A file without the preamble and "DICM" is read from byte 0 when its first
// element looks like one of a data set.
// Any element of undefined length is a sequence: its items, and the elements of those of
// undefined length, are walked to find its own delimitation item, where the listing goes on;
// a UN element of undefined length holds a sequence in implicit VR little endian.
// Items and delimiters of sequences (group FFFE) carry no VR: their 4-byte length follows the
// tag. The decoder reads every element up to the pixel data element (7FE0,0010). Text values
// holding control characters (other than the tab) are kept as hex pairs, so that a listing
// line stays one line; numbers are joined by "\" with "." as the decimal separator.
//
// The model: one spectrum without values, whose meta holds the elements in the file's order,
// each under its keyword from the built-in dictionary (or its tag text when the dictionary
// does not know it) with its value: the text, or the numbers joined; a value that the listing
// shows as hex pairs (binary values, sequences, texts holding control characters) holds the
// bytes as they stand in the file, and its number says how they are shown (kHexPairs...). The
// file's fields hold, element for element, the tag text with the VR as text and the length as
// number, and around them the marker's position
// ("DICM at", 1-based), where the pixel data's length field stands and where reading ended,
// the file's length, the position after each element ("element ends"), where a data set
// without preamble starts and its syntax, where a deflated data set starts and how long it is
// inflated (among the elements, where it begins), and the message of a data
// set that cannot be read ("unreadable"). A file without the marker decodes with the message in
// "rejected".
#include "readers/interchange/interchange.h"

#include "model/formats/interchange.h"

#include "readers/interchange/dicom_dictionary.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <zlib.h>

namespace trelvo {
namespace {

constexpr std::uint32_t kUndefinedLength = 0xFFFFFFFF;
constexpr std::uint16_t kItemGroup = 0xFFFE;
constexpr std::uint16_t kItem = 0xE000;
constexpr std::uint16_t kItemDelimiter = 0xE00D;
constexpr std::uint16_t kSequenceDelimiter = 0xE0DD;
constexpr std::uint16_t kPixelGroup = 0x7FE0;
constexpr std::uint16_t kPixelElement = 0x0010;
constexpr std::uint16_t kMetaGroup = 0x0002;
constexpr std::uint16_t kTransferSyntaxElement = 0x0010;
constexpr std::uint16_t kImageGroup = 0x0028;
constexpr std::uint16_t kPixelRepresentation = 0x0103; // 1: signed pixel values

// How the elements of a data set are encoded.
struct Encoding {
    bool explicitVr = true;
    bool bigEndian = false;
    std::string_view sequenceDelimiter = "\xFE\xFF\xDD\xE0"; // (FFFE,E0DD) in file order
};
constexpr Encoding kExplicitLittle{};
constexpr Encoding kImplicitLittle{false, false};
constexpr Encoding kExplicitBig{true, true, "\xFF\xFE\xE0\xDD"};

// The transfer syntaxes whose data set the reader knows; `encoding` nullptr: it cannot be read.
struct Syntax {
    std::string_view uid;
    std::string_view name;
    const Encoding* encoding;
};
constexpr std::array<Syntax, 5> kSyntaxes{{
    {"1.2.840.10008.1.2", "implicit VR little endian", &kImplicitLittle},
    {"1.2.840.10008.1.2.1", "explicit VR little endian", &kExplicitLittle},
    {"1.2.840.10008.1.2.2", "explicit VR big endian", &kExplicitBig},
    {"1.2.840.10008.1.2.1.99", "deflated explicit VR little endian", nullptr},
    {"1.2.840.10008.1.2.4.95", "JPIP referenced deflate", nullptr},
}};

const Syntax* syntaxFor(std::string_view uid) {
    for (const Syntax& x : kSyntaxes)
        if (x.uid == uid) return &x;
    return nullptr;
}

// A value of the data set's byte order. Bytes beyond the end of the file are not read: the
// target keeps what it held there.
template <class T>
T byteSwapped(T v) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    std::reverse(b, b + sizeof(T));
    std::memcpy(&v, b, sizeof(T));
    return v;
}
template <class T>
void getValue(ByteFile& in, T& v, const Encoding& e) {
    if (!e.bigEndian) {
        in.get(v);
        return;
    }
    T raw = byteSwapped(v);
    in.get(raw);
    v = byteSwapped(raw);
}
template <class T>
T valueAt(const ByteFile& in, std::int64_t pos, const Encoding& e) {
    const T v = in.at<T>(pos);
    return e.bigEndian ? byteSwapped(v) : v;
}

// How a value is shown.
enum class Form {
    Text,     // the characters, without a final NUL
    Bytes,    // hex pairs in file order
    Words,    // hex pairs, the two bytes of each 16-bit word swapped
    Sequence, // hex pairs; an undefined length runs to the sequence delimitation item
    U32,
    I32,
    U16,
    I16,
    F32,
    F64,
    U64,
    I64,  // numbers joined by "\"
    Tags, // attribute tags "(gggg,eeee)" joined by "\"
};

struct VrRule {
    std::string_view vr;
    bool longLength; // 2 reserved bytes, then a 4-byte length
    Form form;
};

constexpr std::array<VrRule, 34> kRules{{
    {"AE", false, Form::Text},
    {"AS", false, Form::Text},
    {"CS", false, Form::Text},
    {"DA", false, Form::Text},
    {"DS", false, Form::Text},
    {"DT", false, Form::Text},
    {"IS", false, Form::Text},
    {"LO", false, Form::Text},
    {"PN", false, Form::Text},
    {"SH", false, Form::Text},
    {"ST", false, Form::Text},
    {"LT", false, Form::Text},
    {"TM", false, Form::Text},
    {"UI", false, Form::Text},
    {"UC", true, Form::Text},
    {"UR", true, Form::Text},
    {"UT", true, Form::Text},
    // raw binary values are shown byte by byte, like OB
    {"OD", true, Form::Bytes},
    {"OF", true, Form::Bytes},
    {"OL", true, Form::Bytes},
    {"OV", true, Form::Bytes},
    {"OB", true, Form::Bytes},
    {"OW", true, Form::Words},
    {"SQ", true, Form::Sequence},
    {"UN", true, Form::Sequence},
    {"UL", false, Form::U32},
    {"SL", false, Form::I32},
    {"US", false, Form::U16},
    {"SS", false, Form::I16},
    {"FL", false, Form::F32},
    {"FD", false, Form::F64},
    {"UV", true, Form::U64},
    {"SV", true, Form::I64},
    {"AT", false, Form::Tags},
}};

// The rule of each VR of two upper-case letters, by 26 x first + second: its place in kRules
// plus one, 0 for none.
constexpr std::array<std::uint8_t, 26 * 26> kRuleOfLetters = [] {
    std::array<std::uint8_t, 26 * 26> t{};
    for (std::size_t k = 0; k < kRules.size(); ++k)
        t[static_cast<std::size_t>((kRules[k].vr[0] - 'A') * 26 + (kRules[k].vr[1] - 'A'))] =
            static_cast<std::uint8_t>(k + 1);
    return t;
}();

const VrRule* ruleFor(std::string_view vr) {
    if (vr.size() != 2) return nullptr;
    const unsigned first = static_cast<unsigned char>(vr[0]) - 'A';
    const unsigned second = static_cast<unsigned char>(vr[1]) - 'A';
    if (first >= 26 || second >= 26) return nullptr;
    const std::uint8_t k = kRuleOfLetters[first * 26 + second];
    return k == 0 ? nullptr : &kRules[k - 1u];
}

std::string tagText(std::uint16_t group, std::uint16_t element) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string t = "(0000,0000)";
    for (int i = 0; i < 4; ++i) {
        t[4 - i] = kHex[(group >> (4 * i)) & 0xF];
        t[9 - i] = kHex[(element >> (4 * i)) & 0xF];
    }
    return t;
}

void appendHexPair(std::string& out, std::uint8_t b) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
}

// Bytes of the input shown as hex pairs. They are written into the listing in pieces, never
// held as one text: a value may be as long as the file.
struct HexRun {
    std::int64_t pos = 0;
    std::int64_t n = 0;
    bool swapped = false;        // the two bytes of each word in reverse order (a lone last byte
                                 // stands as it is)
    bool blankAfterEach = false; // a blank after every pair, not only between pairs
};

// An element's value: its text, or its bytes as hex pairs.
struct Value {
    std::string text;
    bool isHex = false;
    HexRun hex;
};

// Puts the pairs of the bytes [from, to) of the run, one character at a time.
template <class Put>
void putHexPairs(const ByteFile& in, const HexRun& hex, std::int64_t from, std::int64_t to,
                 Put put) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string_view b = in.view();
    for (std::int64_t k = from; k < to; ++k) {
        std::int64_t at = hex.pos + k;
        if (hex.swapped && (k ^ 1) < hex.n) at = hex.pos + (k ^ 1);
        const auto v = static_cast<std::uint8_t>(b[static_cast<std::size_t>(at)]);
        if (k > 0 && !hex.blankAfterEach) put(' ');
        put(kHex[v >> 4]);
        put(kHex[v & 0xF]);
        if (hex.blankAfterEach) put(' ');
    }
}

// The bytes of a run as they stand in the file.
std::string bytesOf(const ByteFile& in, const HexRun& hex) {
    return std::string(
        in.view().substr(static_cast<std::size_t>(hex.pos), static_cast<std::size_t>(hex.n)));
}

// The pairs as one text.
std::string hexText(const ByteFile& in, const HexRun& hex) {
    std::string t;
    t.reserve(static_cast<std::size_t>(hex.n) * 3);
    putHexPairs(in, hex, 0, hex.n, [&](char c) { t += c; });
    return t;
}

Value hexValue(std::int64_t pos, std::int64_t n, bool swapped) {
    Value v;
    v.isHex = true;
    v.hex = {pos, n, swapped, false};
    return v;
}

// The bytes of a sequence of undefined length, from the current position up to its sequence
// delimitation item, each as a hex pair and a blank; the input is left after the delimiter's
// tag and length. Without a delimiter the sequence runs to the end of the file.
Value getUDlenSQdata(ByteFile& in, const Encoding& e) {
    const std::int64_t from = in.position();
    const std::int64_t found = in.find(e.sequenceDelimiter, from);
    const std::int64_t end = found < 0 ? in.length() : found;
    Value v;
    v.isHex = true;
    v.hex = {from, std::max<std::int64_t>(0, end - from), false, true};
    in.seek(found < 0 ? in.length() : found + 8);
    return v;
}

// Where a sequence of undefined length whose value starts at `pos` ends: the offset of its own
// sequence delimitation item, found by walking its items and the elements of those of
// undefined length, with the sequences of undefined length nested in them; -1 when its bytes
// are not such items, the file ends first or `steps` (decreased by one for each item,
// delimiter and element walked over) runs out. A UN value of undefined length is a sequence in
// implicit VR little endian, whatever the data set's syntax.
std::int64_t sequenceEnd(std::string_view b, std::int64_t pos, const Encoding& e,
                         std::int64_t& steps) {
    const Encoding* const encodings[] = {&kExplicitLittle, &kImplicitLittle, &kExplicitBig};
    const auto indexOf = [&](const Encoding& x) {
        return static_cast<char>(&x == &kImplicitLittle ? 1 : &x == &kExplicitBig ? 2 : 0);
    };
    // a frame of the elements of an item, not of the items of a sequence
    constexpr char kInItem = 4;
    // the open sequences and items, innermost last: one byte each, so that even a file made
    // of nothing but nested openings needs less memory than its own bytes
    std::string open(1, indexOf(e));
    const auto size = static_cast<std::int64_t>(b.size());
    const auto u16 = [&](std::int64_t at, const Encoding& x) {
        const auto lo = static_cast<std::uint8_t>(b[static_cast<std::size_t>(at)]);
        const auto hi = static_cast<std::uint8_t>(b[static_cast<std::size_t>(at + 1)]);
        return static_cast<std::uint16_t>(x.bigEndian ? lo << 8 | hi : hi << 8 | lo);
    };
    const auto u32 = [&](std::int64_t at, const Encoding& x) {
        const std::uint32_t first = u16(at, x), second = u16(at + 2, x);
        return x.bigEndian ? first << 16 | second : second << 16 | first;
    };
    while (pos + 8 <= size && --steps >= 0) {
        const bool inItem = (open.back() & kInItem) != 0;
        const Encoding& x = *encodings[open.back() & 3];
        const std::uint16_t group = u16(pos, x), element = u16(pos + 2, x);
        if (group == kItemGroup) {
            const std::uint32_t n = u32(pos + 4, x);
            if (element == kSequenceDelimiter && !inItem) {
                if (open.size() == 1) return pos;
                open.pop_back();
                pos += 8;
            } else if (element == kItemDelimiter && inItem) {
                open.pop_back();
                pos += 8;
            } else if (element == kItem && !inItem) {
                pos += 8;
                if (n == kUndefinedLength)
                    open += static_cast<char>(indexOf(x) | kInItem);
                else
                    pos += n;
            } else {
                return -1;
            }
            continue;
        }
        if (!inItem) return -1; // a sequence holds nothing but items
        std::uint32_t n = 0;
        bool un = false;
        if (x.explicitVr) {
            const std::string_view vr = b.substr(static_cast<std::size_t>(pos + 4), 2);
            const VrRule* rule = ruleFor(vr);
            if (!rule) return -1;
            un = vr == "UN";
            if (rule->longLength) {
                if (pos + 12 > size) return -1;
                n = u32(pos + 8, x);
                pos += 12;
            } else {
                n = u16(pos + 6, x);
                pos += 8;
            }
        } else {
            n = u32(pos + 4, x);
            pos += 8;
        }
        if (n == kUndefinedLength)
            open += un ? indexOf(kImplicitLittle) : indexOf(x);
        else
            pos += n;
    }
    return -1;
}

// The value of an element of undefined length: a sequence, shown as its bytes up to its own
// sequence delimitation item, each as a hex pair and a blank; the input is left after that
// item's tag and length. The items are read in the syntax the value holds (for UN implicit VR
// little endian, or else the data set's); where they do not read as items, the value runs to
// the first sequence delimitation item, or to the end of the file when there is none.
Value undefinedLengthValue(ByteFile& in, const Encoding& e, bool un, std::int64_t& steps) {
    const std::int64_t from = in.position();
    std::int64_t end = un ? sequenceEnd(in.view(), from, kImplicitLittle, steps) : -1;
    if (end < 0 && !(un && &e == &kImplicitLittle)) end = sequenceEnd(in.view(), from, e, steps);
    if (end < 0) return getUDlenSQdata(in, e);
    Value v;
    v.isHex = true;
    v.hex = {from, end - from, false, true};
    in.seek(end + 8);
    return v;
}

template <class T>
std::string joinedNumbers(const ByteFile& in, std::int64_t pos, std::int64_t count, char sep,
                          const Encoding& e) {
    std::string out;
    for (std::int64_t k = 0; k < count; ++k) {
        if (k > 0) out += '\\';
        const T v = valueAt<T>(in, pos + k * static_cast<std::int64_t>(sizeof(T)), e);
        if constexpr (std::is_same_v<T, float>)
            out += regionalText(v, Precision::Single, sep);
        else if constexpr (std::is_same_v<T, double>)
            out += regionalText(v, Precision::Double, sep);
        else
            out += std::to_string(v);
    }
    return out;
}

// A text holds a control character other than the tab.
bool hasControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// The value of an element whose length has been read; the input is left after the value.
// Only the bytes that are in the file are read, whatever the length claims.
Value readValue(ByteFile& in, Form form, std::int64_t& rl, char sep, const Encoding& e, bool un,
                std::int64_t& steps) {
    if (rl == kUndefinedLength) {
        // only a sequence (or a UN value holding one, or encapsulated data) has no length
        rl = 0;
        return undefinedLengthValue(in, e, un, steps);
    }
    const std::int64_t pos = in.position();
    const std::int64_t n = std::min(rl, std::max<std::int64_t>(0, in.length() - pos));
    Value result;
    std::string& value = result.text;
    const auto numbers = [&](auto zero) {
        using T = decltype(zero);
        constexpr auto size = static_cast<std::int64_t>(sizeof(T));
        return joinedNumbers<T>(in, pos, n / size, sep, e);
    };
    switch (form) {
    case Form::Text: {
        std::string_view text = in.view().substr(
            static_cast<std::size_t>(std::min(pos, in.length())), static_cast<std::size_t>(n));
        if (!text.empty() && text.back() == '\0') text.remove_suffix(1);
        if (hasControl(text))
            result = hexValue(pos, n, false);
        else
            value = text;
        break;
    }
    case Form::Bytes:
        result = hexValue(pos, n, false);
        break;
    case Form::Words: // each word high byte first
        result = hexValue(pos, n, !e.bigEndian);
        break;
    case Form::Sequence:
        result = hexValue(pos, n, false);
        break;
    case Form::U32:
        value = numbers(std::uint32_t{});
        break;
    case Form::I32:
        value = numbers(std::int32_t{});
        break;
    case Form::U16:
        value = numbers(std::uint16_t{});
        break;
    case Form::I16:
        value = numbers(std::int16_t{});
        break;
    case Form::F32:
        value = numbers(float{});
        break;
    case Form::F64:
        value = numbers(double{});
        break;
    case Form::U64:
        value = numbers(std::uint64_t{});
        break;
    case Form::I64:
        value = numbers(std::int64_t{});
        break;
    case Form::Tags:
        for (std::int64_t k = 0; k + 4 <= n; k += 4) {
            if (k > 0) value += '\\';
            value += tagText(valueAt<std::uint16_t>(in, pos + k, e),
                             valueAt<std::uint16_t>(in, pos + k + 2, e));
        }
        break;
    }
    in.seek(pos + rl);
    return result;
}

// The offset of the marker, looked for in groups of 4 bytes from the start; -1 when none.
std::int64_t findMarker(const ByteFile& in) {
    for (std::int64_t k = in.find("DICM"); k >= 0; k = in.find("DICM", k + 1))
        if (k % 4 == 0) return k;
    return -1;
}

// A VR as the listing shows it: an unknown VR that is not two printable characters as the
// hex digits of its bytes.
std::string vrText(const std::string& vr) {
    if (!hasControl(vr)) return vr;
    std::string hex;
    for (const char c : vr) appendHexPair(hex, static_cast<std::uint8_t>(c));
    return hex;
}

enum class Ended { File, PixelData, MetaGroup };

// What is read of the elements: their tags, VRs and lengths, and their names and values.
struct Listing {
    Decoded& d;
    Spectrum& sp;
    DicomValues& v;
    std::string ends; // the position after each element but the pixel data, parted by blanks
    // an inflated data set: its positions stand for the file's deflated bytes from `base` on
    std::int64_t base = 0;
    double scale = 1;

    void ended(std::int64_t pos) {
        const auto at = base + static_cast<std::int64_t>(static_cast<double>(pos) * scale);
        v.elementEnds.push_back(at);
        if (!ends.empty()) ends += ' ';
        ends += std::to_string(at);
    }

    void add(std::uint16_t group, std::uint16_t element, const std::string& tag,
             const std::string& vr, std::int64_t rl, std::string value,
             std::optional<double> shown = std::nullopt) {
        v.elements.push_back({tag, vr, rl, static_cast<std::uint32_t>(group) << 16 | element});
        d.fileMeta.add(Field{tag, vr, static_cast<double>(rl)});
        const std::string_view name = dictionaryName(group, element);
        const bool binary = shown.has_value();
        sp.meta.add(Field{name.empty() ? tag : std::string(name), std::move(value), shown, binary});
    }
};

// Reads the elements from the current position to the pixel data or the end of the file; with
// `metaGroup` only those of group 0002, whose transfer syntax UID is kept in `transferSyntax`.
Ended readElements(ByteFile& in, Listing& out, const Encoding& e, bool metaGroup,
                   std::string& transferSyntax) {
    const std::int64_t length = in.length();
    bool signedPixels = false;
    // the elements that the walks through sequences of undefined length may step over, some
    // passes over the whole file: where values that do not read as items would make them
    // walk the rest of the file again and again, the first delimiter ends each such sequence
    std::int64_t steps = length / 2 + 65536;
    while (in.position() < length) {
        if (metaGroup && in.u16(in.position()) != kMetaGroup) return Ended::MetaGroup;
        try {
            std::uint16_t group = 0, element = 0;
            getValue(in, group, e);
            getValue(in, element, e);
            const std::string tag = tagText(group, element);
            std::string vr;
            Value value;
            std::int64_t rl = 0;
            if (group == kItemGroup) {
                // an item or a delimiter: no VR, a 4-byte length; the elements of an item
                // follow it and are read one by one
                std::uint32_t n = 0;
                getValue(in, n, e);
                rl = n == kUndefinedLength ? 0 : n;
                if (element != kItem) in.seek(in.position() + rl);
            } else {
                const VrRule* rule = nullptr;
                if (e.explicitVr) {
                    char letters[2] = {' ', ' '}; // blanks for what the file does not hold
                    in.readRaw(in.position(), letters, 2);
                    vr.assign(letters, 2);
                    in.seek(in.position() + 2);
                    rule = ruleFor(vr);
                } else {
                    // the dictionary names the VR; a tag it does not know is shown as UN
                    vr = std::string(dictionaryVr(group, element));
                    if (vr == "xs") vr = signedPixels ? "SS" : "US";
                    if (vr.empty()) vr = "UN";
                    rule = ruleFor(vr);
                }
                const bool longLength = !e.explicitVr || (rule && rule->longLength);
                const std::int64_t lengthField =
                    in.position() + (e.explicitVr && longLength ? 2 : 0);
                if (longLength && rule) {
                    std::uint32_t n = 0;
                    in.seek(lengthField);
                    getValue(in, n, e);
                    rl = n;
                } else if (rule) {
                    std::uint16_t n = 0;
                    getValue(in, n, e);
                    rl = n;
                }
                if (group == kPixelGroup && element == kPixelElement) {
                    out.add(group, element, tag, vr, rl, std::string());
                    out.v.pixelLengthFieldAt = lengthField + 1;
                    out.v.endedAt = std::min(in.position(), length);
                    out.d.fileMeta.addInteger("pixel data length field at", lengthField + 1);
                    out.d.fileMeta.addInteger("ended at byte", out.v.endedAt);
                    out.ended(std::min(in.position(), length));
                    return Ended::PixelData;
                }
                // an unknown VR (or implicit-VR data) has no length or value to read
                if (rule) value = readValue(in, rule->form, rl, '.', e, vr == "UN", steps);
                if (group == kMetaGroup && element == kTransferSyntaxElement)
                    transferSyntax = value.isHex ? hexText(in, value.hex) : value.text;
                if (group == kImageGroup && element == kPixelRepresentation)
                    signedPixels = !value.isHex && value.text == "1";
            }
            if (value.isHex)
                out.add(group, element, tag, vrText(vr), rl, bytesOf(in, value.hex),
                        static_cast<double>(value.hex.blankAfterEach ? kHexBlankAfterEach
                                            : value.hex.swapped      ? kHexWordsSwapped
                                                                     : kHexPairs));
            else
                out.add(group, element, tag, vrText(vr), rl, std::move(value.text));
        } catch (const Failure&) {
            // a step that fails is skipped; the reading goes on with the next element
        }
        out.ended(std::min(in.position(), length));
    }
    return Ended::File;
}

// The encoding of a data set told from its first element at `at`: explicit VR when it names a
// VR, big endian where the group's first byte is 0 and its second is not (00 08: group 0008
// high byte first) and the length read so fits the file, else little endian; implicit VR
// little endian when it names no VR and its 4-byte length fits the file. nullptr for neither.
const Encoding* encodingOfFirstElement(const ByteFile& in, std::int64_t at) {
    if (at + 8 > in.length()) return ruleFor(in.text(at + 4, 2)) ? &kExplicitLittle : nullptr;
    const auto fits = [&](std::uint32_t n, std::int64_t header) {
        return n == kUndefinedLength || n <= in.length() - at - header;
    };
    if (const VrRule* rule = ruleFor(in.text(at + 4, 2))) {
        const auto lengthFits = [&](const Encoding& e) {
            if (!rule->longLength) return fits(valueAt<std::uint16_t>(in, at + 6, e), 8);
            return at + 12 <= in.length() && fits(valueAt<std::uint32_t>(in, at + 8, e), 12);
        };
        const bool big = in.u8(at) == 0 && in.u8(at + 1) != 0 && lengthFits(kExplicitBig);
        return big ? &kExplicitBig : &kExplicitLittle;
    }
    if (fits(in.u32(at + 4), 8)) return &kImplicitLittle;
    return nullptr;
}

// The encoding of the data set after the meta group; nullptr when it cannot be read. Without a
// transfer syntax it is told from the first element. A syntax not in the table is read as
// explicit VR little endian when its first element names a VR, or when the file ends before
// that element's VR.
const Encoding* dataSetEncoding(const ByteFile& in, std::string_view uid) {
    if (const Syntax* known = syntaxFor(uid)) return known->encoding;
    const std::int64_t at = in.position();
    if (at + 6 > in.length()) return &kExplicitLittle;
    if (uid.empty()) return encodingOfFirstElement(in, at);
    if (ruleFor(in.text(at + 4, 2))) return &kExplicitLittle;
    return nullptr;
}

std::string unreadableMessage(std::string_view uid) {
    const Syntax* known = syntaxFor(uid);
    return "DICOM data set in " +
           (known ? "the " + std::string(known->name) : std::string("an unknown")) +
           " transfer syntax (" + (uid.empty() ? std::string("none given") : std::string(uid)) +
           ") cannot be read. Data extraction ended after the file meta group!";
}

// The UID as the value shows it, without the blanks that pad it.
std::string_view uidOf(std::string_view value) {
    while (!value.empty() && (value.back() == ' ' || value.back() == '\0')) value.remove_suffix(1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    return value;
}

constexpr std::string_view kDeflated = "1.2.840.10008.1.2.1.99";

// The name of an encoding as the syntax table gives it.
std::string_view syntaxOf(const Encoding& e) {
    for (const Syntax& x : kSyntaxes)
        if (x.encoding == &e) return x.name;
    return {};
}

// A file without the preamble and the marker whose first element looks like the start of a data
// set (or of a meta group): group 0002, 0004 or 0008, and a VR the table knows or, with implicit
// VR, a length that the file holds; or group 0004 or 0008 high byte first and a VR (explicit VR
// big endian). Its encoding; nullptr for any other file.
const Encoding* bareDataSet(const ByteFile& in) {
    if (in.length() < 8) return nullptr;
    const std::uint16_t group = in.u16(0);
    const bool named = ruleFor(in.text(4, 2)) != nullptr;
    if (group != kMetaGroup && group != 0x0004 && group != 0x0008) {
        const std::uint16_t big = byteSwapped(group);
        return named && (big == 0x0004 || big == 0x0008) ? &kExplicitBig : nullptr;
    }
    if (named) return &kExplicitLittle;
    if (group == kMetaGroup) return nullptr; // a meta group always names its VRs
    const std::uint32_t n = in.u32(4);
    if (n != kUndefinedLength && n > in.length() - 8) return nullptr;
    return &kImplicitLittle;
}

// A raw deflate stream (RFC 1951, no header) inflated, at most 1032 bytes for each byte of it
// (the most deflate can give) and 1 MiB; false when it is not a whole stream.
bool inflateRaw(std::string_view deflated, std::string& out) {
    const std::size_t limit = deflated.size() * 1032 + (std::size_t{1} << 20);
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
    z.avail_in = static_cast<uInt>(std::min<std::size_t>(deflated.size(), 0x7FFFFFFF));
    int status = Z_OK;
    out.clear();
    while (status == Z_OK) {
        const std::size_t have = out.size();
        if (have >= limit) break;
        const std::size_t piece =
            std::min<std::size_t>(std::max<std::size_t>(have, 65536), limit - have);
        out.resize(have + piece);
        z.next_out = reinterpret_cast<Bytef*>(out.data() + have);
        z.avail_out = static_cast<uInt>(piece);
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(have + piece - z.avail_out);
        if (status == Z_BUF_ERROR && z.avail_in == 0) break; // the stream ends early
    }
    inflateEnd(&z);
    return status == Z_STREAM_END;
}

} // namespace

Decoded decodeDicom(const Source& src) {
    ByteFile in = src.bytes();
    Decoded d;
    d.format = extensionOf(src.path()) == "dcm" ? "dcm" : "DICOM";
    Spectrum& sp = d.spectra.emplace_back();
    const auto v = std::make_shared<DicomValues>();
    d.values = v;
    v->fileLength = in.length();
    d.fileMeta.addInteger("file length", in.length());
    Listing out{d, sp, *v, {}};
    std::string transferSyntax;
    const std::int64_t marker = findMarker(in);
    const Encoding* bare = marker < 0 ? bareDataSet(in) : nullptr;
    if (marker < 0 && !bare) {
        v->rejected = "File is not of DICOM type. Reading halted!";
        sp.meta.add("rejected", *v->rejected);
        return d;
    }
    if (bare) {
        // no preamble and no marker: the data set, or a meta group, from byte 0
        const bool metaGroup = in.u16(0) == kMetaGroup;
        v->bareSyntax = metaGroup ? "file meta group" : syntaxOf(*bare);
        d.fileMeta.add("data set at", 1.0);
        d.fileMeta.add("data set syntax", *v->bareSyntax);
        if (!metaGroup) {
            readElements(in, out, *bare, false, transferSyntax);
            d.fileMeta.add("element ends", out.ends);
            return d;
        }
    } else {
        v->dicmAt = marker + 1;
        d.fileMeta.addInteger("DICM at", marker + 1);
        in.seek(marker + 4);
    }
    if (readElements(in, out, kExplicitLittle, true, transferSyntax) == Ended::MetaGroup) {
        const std::string_view uid = uidOf(transferSyntax);
        if (uid == kDeflated) {
            std::string inflated;
            if (inflateRaw(in.view().substr(static_cast<std::size_t>(in.position())), inflated)) {
                v->inflatedFrom = in.position() + 1;
                v->inflatedBytes = static_cast<std::int64_t>(inflated.size());
                v->elementsBeforeInflated = v->elements.size();
                d.fileMeta.addInteger("inflated from byte", in.position() + 1);
                d.fileMeta.addInteger("inflated bytes", static_cast<long long>(inflated.size()));
                ByteFile data = ByteFile::fromBytes(std::move(inflated));
                out.base = in.position();
                out.scale = data.length() > 0 ? static_cast<double>(in.length() - in.position()) /
                                                    static_cast<double>(data.length())
                                              : 0.0;
                readElements(data, out, kExplicitLittle, false, transferSyntax);
                d.fileMeta.add("element ends", out.ends);
                return d;
            }
        }
        const Encoding* e = dataSetEncoding(in, uid);
        if (!e) {
            d.fileMeta.add("element ends", out.ends);
            v->unreadable = unreadableMessage(uid);
            d.fileMeta.add("unreadable", *v->unreadable);
            return d;
        }
        readElements(in, out, *e, false, transferSyntax);
    }
    d.fileMeta.add("element ends", out.ends);
    return d;
}

} // namespace trelvo

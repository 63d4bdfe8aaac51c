// DICOM files (the NEMA medical-imaging standard). A 128-byte preamble is followed by the
// marker "DICM" and the data elements in the explicit-VR little-endian encoding:
//   tag    group and element, two unsigned 16-bit values, written "(0008,0016)";
//   VR     two letters naming the value representation;
//   length 2 bytes, or 2 reserved bytes and 4 bytes for the VRs of long values;
//   value  `length` bytes; a sequence of undefined length (FFFFFFFF) runs up to its
//          sequence delimitation item, the tag (FFFE,E0DD) and a 4-byte length.
// Items and delimiters of sequences (group FFFE) carry no VR: their 4-byte length follows the
// tag. The reader lists every element into the header file ".hdr", one line per element with
// its name from the tag dictionary "DICOM.tags" of the working folder, and stops at the pixel
// data element (7FE0,0010). A dictionary line begins with the tag text, then two separator
// characters, then the name; the first line of a tag wins.
#include "readers/interchange/interchange.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace trelvo {
namespace {

constexpr std::uint32_t kUndefinedLength = 0xFFFFFFFF;
constexpr std::string_view kSequenceDelimiter = "\xFE\xFF\xDD\xE0"; // (FFFE,E0DD) in file order
constexpr std::uint16_t kItemGroup = 0xFFFE;
constexpr std::uint16_t kItem = 0xE000;
constexpr std::uint16_t kItemDelimitation = 0xE00D;
constexpr std::uint16_t kSequenceDelimitation = 0xE0DD;
constexpr std::uint16_t kPixelGroup = 0x7FE0;
constexpr std::uint16_t kPixelElement = 0x0010;

// Columns (1-based) of the listing.
constexpr std::size_t kNameColumn = 15;
constexpr std::size_t kVrColumn = 60;
constexpr std::size_t kLengthColumn = 64; // the blank before the digits
constexpr std::size_t kValueColumn = 73;
constexpr std::size_t kPixelValueColumn = 71;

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

const VrRule* ruleFor(std::string_view vr) {
    for (const VrRule& r : kRules)
        if (r.vr == vr) return &r;
    return nullptr;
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

// The number of a tag text "(GGGG,EEEE)" in upper-case hexadecimal; false for any other text.
bool tagNumber(std::string_view t, std::uint32_t& number) {
    if (t.size() < 11 || t[0] != '(' || t[5] != ',' || t[10] != ')') return false;
    number = 0;
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) {
        const char c = t[static_cast<std::size_t>(i)];
        std::uint32_t d = 0;
        if (c >= '0' && c <= '9')
            d = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F')
            d = static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return false;
        number = number << 4 | d;
    }
    return true;
}

// The tag dictionary, read once per conversion; the names point into the file's text.
struct TagDictionary {
    std::string text;
    std::unordered_map<std::uint32_t, std::string_view> names;
    bool hasLines = false;

    TagDictionary() = default;
    TagDictionary(const TagDictionary&) = delete;
    TagDictionary& operator=(const TagDictionary&) = delete;
};

// False when the dictionary is not there (or cannot be read). A line ends at CR, CR LF or LF.
bool loadDictionary(const std::string& path, TagDictionary& dict) {
    try {
        dict.text = readFileBytes(path);
    } catch (const Failure&) {
        return false;
    }
    const char* p = dict.text.data();
    const char* const end = p + dict.text.size();
    dict.names.reserve(dict.text.size() / 32);
    while (p < end) {
        const char* e = p;
        while (e < end && *e != '\r' && *e != '\n') ++e;
        const std::string_view line(p, static_cast<std::size_t>(e - p));
        p = e + (e + 1 < end && e[0] == '\r' && e[1] == '\n' ? 2 : 1);
        dict.hasLines = true;
        std::uint32_t tag = 0;
        if (tagNumber(line, tag))
            dict.names.emplace(tag, line.size() > 13 ? line.substr(13) : std::string_view());
    }
    return true;
}

// The name of a tag; "Not in Dictionary" when no line has it (the first line of a tag wins).
// An empty dictionary leaves `tagDef` as it was.
void getDICOMtag(const TagDictionary& dict, const std::string& numID, std::string& tagDef) {
    if (!dict.hasLines) return;
    std::uint32_t tag = 0;
    const auto it = tagNumber(numID, tag) ? dict.names.find(tag) : dict.names.end();
    tagDef = it == dict.names.end() ? std::string("Not in Dictionary") : std::string(it->second);
}

// The bytes of a sequence of undefined length, from the current position up to its sequence
// delimitation item, each as a hex pair and a blank; the input is left after the delimiter's
// tag and length. Without a delimiter the sequence runs to the end of the file.
void getUDlenSQdata(ByteFile& in, std::string& hIDval) {
    const std::int64_t from = in.position();
    const std::int64_t found = in.find(kSequenceDelimiter, from);
    const std::int64_t end = found < 0 ? in.length() : found;
    hIDval.clear();
    hIDval.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, end - from)) * 3);
    const std::string& b = in.bytes();
    for (std::int64_t k = from; k < end; ++k) {
        appendHexPair(hIDval, static_cast<std::uint8_t>(b[static_cast<std::size_t>(k)]));
        hIDval += ' ';
    }
    in.seek(found < 0 ? in.length() : found + 8);
}

// Hex pairs of n bytes separated by blanks; `swapped` writes the two bytes of each word in
// reverse order (a lone last byte stands as it is).
std::string hexPairs(const ByteFile& in, std::int64_t pos, std::int64_t n, bool swapped) {
    std::string out;
    out.reserve(static_cast<std::size_t>(n) * 3);
    for (std::int64_t k = 0; k < n; ++k) {
        std::int64_t at = pos + k;
        if (swapped && (k ^ 1) < n) at = pos + (k ^ 1);
        if (!out.empty()) out += ' ';
        appendHexPair(out, in.u8(at));
    }
    return out;
}

template <class T>
std::string joinedNumbers(const ByteFile& in, std::int64_t pos, std::int64_t count, char sep) {
    std::string out;
    for (std::int64_t k = 0; k < count; ++k) {
        if (k > 0) out += '\\';
        const T v = in.at<T>(pos + k * static_cast<std::int64_t>(sizeof(T)));
        if constexpr (std::is_same_v<T, float>)
            out += regionalText(v, Precision::Single, sep);
        else if constexpr (std::is_same_v<T, double>)
            out += regionalText(v, Precision::Double, sep);
        else
            out += std::to_string(v);
    }
    return out;
}

// The value of an element whose length has been read; the input is left after the value.
// Only the bytes that are in the file are read, whatever the length claims.
std::string readValue(ByteFile& in, Form form, std::int64_t& rl, char sep) {
    const std::int64_t pos = in.position();
    const std::int64_t n = std::min(rl, std::max<std::int64_t>(0, in.length() - pos));
    std::string value;
    const auto numbers = [&](auto zero) {
        using T = decltype(zero);
        constexpr auto size = static_cast<std::int64_t>(sizeof(T));
        return joinedNumbers<T>(in, pos, n / size, sep);
    };
    switch (form) {
    case Form::Text:
        value = in.text(pos, static_cast<std::size_t>(n));
        if (!value.empty() && value.back() == '\0') value.pop_back();
        break;
    case Form::Bytes:
        value = hexPairs(in, pos, n, false);
        break;
    case Form::Words:
        value = hexPairs(in, pos, n, true);
        break;
    case Form::Sequence:
        if (rl == kUndefinedLength) {
            getUDlenSQdata(in, value);
            rl = 0;
            return value;
        }
        value = hexPairs(in, pos, n, false);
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
            value += tagText(in.u16(pos + k), in.u16(pos + k + 2));
        }
        break;
    }
    in.seek(pos + rl);
    return value;
}

std::string trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1));
}

// Moves to a 1-based column; a line that already reaches it goes on at that column of the
// next line.
void toColumn(TextWriter& out, std::size_t col) {
    if (out.column() >= col) out.endLine();
    out.text(std::string(col - 1 - out.column(), ' '));
}

void writeElement(TextWriter& out, const std::string& tag, const std::string& name,
                  const std::string& vr, std::int64_t rl, std::size_t valueColumn,
                  const std::string& value) {
    out.text(tag);
    toColumn(out, kNameColumn);
    out.text(trimmed(name));
    toColumn(out, kVrColumn);
    out.text(vr);
    toColumn(out, kLengthColumn);
    out.text(integerText(rl) + " ");
    toColumn(out, valueColumn);
    out.text(value).endLine();
}

void writeHeading(TextWriter& out) {
    out.text(" DICOM TAG ");
    toColumn(out, 30);
    out.text("Name");
    toColumn(out, 60);
    out.text("VR");
    toColumn(out, 65);
    out.text("RL");
    toColumn(out, 73);
    out.text("Field").endLine();
}

// The offset of the marker, looked for in groups of 4 bytes from the start; -1 when none.
std::int64_t findMarker(const ByteFile& in) {
    for (std::int64_t k = 0; k + 4 <= in.length(); k += 4)
        if (in.text(k, 4) == "DICM") return k;
    return -1;
}

void listElements(ByteFile& in, TextWriter& out, const TagDictionary& dict, Session& s) {
    const std::int64_t length = in.length();
    const char sep = s.regional.decimalSeparator;
    while (in.position() < length) {
        try {
            std::uint16_t group = 0, element = 0;
            in.get(group);
            in.get(element);
            const std::string tag = tagText(group, element);
            std::string name, vr, value;
            std::int64_t rl = 0;
            getDICOMtag(dict, tag, name);
            if (group == kItemGroup) {
                // an item or a delimiter: no VR, a 4-byte length; the elements of an item
                // follow it and are listed one by one
                if (element == kSequenceDelimitation || element == kItemDelimitation) {
                    name = "Sequence Delimitation Item";
                    out.text(tag);
                    toColumn(out, kNameColumn);
                    out.text(name).endLine();
                }
                std::uint32_t n = 0;
                in.get(n);
                rl = n == kUndefinedLength ? 0 : n;
                if (element != kItem) in.seek(in.position() + rl);
            } else {
                vr = in.text(in.position(), 2);
                in.seek(in.position() + 2);
                const VrRule* rule = ruleFor(vr);
                const std::int64_t lengthField = in.position() + (rule && rule->longLength ? 2 : 0);
                if (rule && rule->longLength) {
                    std::uint32_t n = 0;
                    in.seek(lengthField);
                    in.get(n);
                    rl = n;
                } else if (rule) {
                    std::uint16_t n = 0;
                    in.get(n);
                    rl = n;
                }
                if (group == kPixelGroup && element == kPixelElement) {
                    name = "Image sequence start delimiter byte " + std::to_string(lengthField + 1);
                    writeElement(out, tag, name, vr, rl > length ? -1 : rl, kPixelValueColumn, "");
                    out.line("Ended data extraction at byte " +
                             std::to_string(std::min(in.position(), length)) + "!");
                    return;
                }
                // an unknown VR (or implicit-VR data) has no length or value to read
                if (rule) value = readValue(in, rule->form, rl, sep);
            }
            writeElement(out, tag, name, vr, rl, kValueColumn, value);
        } catch (const Failure&) {
            // a step that fails is skipped; the listing goes on with the next element
        }
        s.setProgress(static_cast<double>(std::min(in.position(), length)) * 100.0 /
                      static_cast<double>(length));
    }
}

} // namespace

void ConvFileDICoM(std::string& specinName, Session& s) {
    ByteFile in(specinName);
    // an input that is itself a ".hdr" file is never overwritten by its own listing
    std::string headerPath = s.outputPath(withoutExtension(specinName) + ".hdr");
    if (headerPath == specinName) headerPath += ".hdr";
    TextWriter out(headerPath, TextWriter::Mode::Create, s.regional.decimalSeparator);

    TagDictionary dict;
    if (!loadDictionary(s.workPath("DICOM.tags"), dict)) {
        s.reject("DICOM tags dictionary not found... tags' definitions will not be resolved. "
                 "Data extraction ended!",
                 Icon::None);
        out.close();
        return;
    }
    const std::int64_t marker = findMarker(in);
    if (marker < 0) {
        s.reject("File is not of DICOM type. Reading halted!", Icon::None);
        out.close();
        return;
    }
    out.text("File is of type DICOM with ID: DICM found at byte")
        .text(integerText(marker + 1) + " ")
        .endLine();
    writeHeading(out);
    in.seek(marker + 4);
    listElements(in, out, dict, s);
    out.close();

    s.setProgress(100);
    s.delaySec(1);
    s.setProgress(0);
}

} // namespace trelvo

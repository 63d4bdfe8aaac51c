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
// data set cannot be listed: the listing ends after the meta group with a message; so does a
// data set of an unknown syntax that does not read as explicit VR little endian (the encoding
// of every compressed-pixel syntax).
// Items and delimiters of sequences (group FFFE) carry no VR: their 4-byte length follows the
// tag. The reader lists every element into the header file ".hdr", one line per element with
// its name from the tag dictionary "DICOM.tags" of the working folder, and stops at the pixel
// data element (7FE0,0010). A dictionary line begins with the tag text, then two separator
// characters, then the name; the first line of a tag wins. Text values holding control
// characters (other than the tab) are shown as hex pairs, so that a listing line stays one
// line.
#include "readers/interchange/interchange.h"

#include "readers/interchange/dicom_vrs.h"
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace trelvo {
namespace {

constexpr std::uint32_t kUndefinedLength = 0xFFFFFFFF;
constexpr std::uint16_t kItemGroup = 0xFFFE;
constexpr std::uint16_t kItem = 0xE000;
constexpr std::uint16_t kItemDelimitation = 0xE00D;
constexpr std::uint16_t kSequenceDelimitation = 0xE0DD;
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
void getUDlenSQdata(ByteFile& in, std::string& hIDval, const Encoding& e) {
    const std::int64_t from = in.position();
    const std::int64_t found = in.find(e.sequenceDelimiter, from);
    const std::int64_t end = found < 0 ? in.length() : found;
    hIDval.clear();
    hIDval.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, end - from)) * 3);
    const std::string_view b = in.view();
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
std::string readValue(ByteFile& in, Form form, std::int64_t& rl, char sep, const Encoding& e) {
    const std::int64_t pos = in.position();
    const std::int64_t n = std::min(rl, std::max<std::int64_t>(0, in.length() - pos));
    std::string value;
    const auto numbers = [&](auto zero) {
        using T = decltype(zero);
        constexpr auto size = static_cast<std::int64_t>(sizeof(T));
        return joinedNumbers<T>(in, pos, n / size, sep, e);
    };
    switch (form) {
    case Form::Text:
        value = in.text(pos, static_cast<std::size_t>(n));
        if (!value.empty() && value.back() == '\0') value.pop_back();
        if (hasControl(value)) value = hexPairs(in, pos, n, false);
        break;
    case Form::Bytes:
        value = hexPairs(in, pos, n, false);
        break;
    case Form::Words: // each word high byte first
        value = hexPairs(in, pos, n, !e.bigEndian);
        break;
    case Form::Sequence:
        if (rl == kUndefinedLength) {
            getUDlenSQdata(in, value, e);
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
            value += tagText(valueAt<std::uint16_t>(in, pos + k, e),
                             valueAt<std::uint16_t>(in, pos + k + 2, e));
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

// A VR as the listing shows it: an unknown VR that is not two printable characters as the
// hex digits of its bytes.
std::string vrText(const std::string& vr) {
    if (!hasControl(vr)) return vr;
    std::string hex;
    for (const char c : vr) appendHexPair(hex, static_cast<std::uint8_t>(c));
    return hex;
}

enum class Ended { File, PixelData, MetaGroup };

// Lists the elements from the current position to the pixel data or the end of the file; with
// `metaGroup` only those of group 0002, whose transfer syntax UID is kept in `transferSyntax`.
Ended listElements(ByteFile& in, TextWriter& out, const TagDictionary& dict, Session& s,
                   const Encoding& e, bool metaGroup, std::string& transferSyntax) {
    const std::int64_t length = in.length();
    const char sep = s.regional.decimalSeparator;
    bool signedPixels = false;
    while (in.position() < length) {
        if (metaGroup && in.u16(in.position()) != kMetaGroup) return Ended::MetaGroup;
        try {
            std::uint16_t group = 0, element = 0;
            getValue(in, group, e);
            getValue(in, element, e);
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
                getValue(in, n, e);
                rl = n == kUndefinedLength ? 0 : n;
                if (element != kItem) in.seek(in.position() + rl);
            } else {
                const VrRule* rule = nullptr;
                if (e.explicitVr) {
                    vr = in.text(in.position(), 2);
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
                    name = "Image sequence start delimiter byte " + std::to_string(lengthField + 1);
                    writeElement(out, tag, name, vr, rl > length ? -1 : rl, kPixelValueColumn, "");
                    out.line("Ended data extraction at byte " +
                             std::to_string(std::min(in.position(), length)) + "!");
                    return Ended::PixelData;
                }
                // an unknown VR (or implicit-VR data) has no length or value to read
                if (rule) value = readValue(in, rule->form, rl, sep, e);
                if (group == kMetaGroup && element == kTransferSyntaxElement)
                    transferSyntax = value;
                if (group == kImageGroup && element == kPixelRepresentation)
                    signedPixels = value == "1";
            }
            writeElement(out, tag, name, vrText(vr), rl, kValueColumn, value);
        } catch (const Failure&) {
            // a step that fails is skipped; the listing goes on with the next element
        }
        s.setProgress(static_cast<double>(std::min(in.position(), length)) * 100.0 /
                      static_cast<double>(length));
    }
    return Ended::File;
}

// The encoding of the data set after the meta group; nullptr when it cannot be read. A syntax
// not in the table (or none) is read as explicit VR little endian when its first element names
// a VR, or when the file ends before that element's VR.
const Encoding* dataSetEncoding(const ByteFile& in, std::string_view uid) {
    if (const Syntax* known = syntaxFor(uid)) return known->encoding;
    const std::int64_t at = in.position();
    if (at + 6 > in.length() || ruleFor(in.text(at + 4, 2))) return &kExplicitLittle;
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
    std::string transferSyntax;
    if (listElements(in, out, dict, s, kExplicitLittle, true, transferSyntax) == Ended::MetaGroup) {
        const std::string_view uid = uidOf(transferSyntax);
        const Encoding* e = dataSetEncoding(in, uid);
        if (!e) {
            const std::string message = unreadableMessage(uid);
            out.line(message);
            out.close();
            s.setProgress(0);
            s.reject(message, Icon::None);
            return;
        }
        listElements(in, out, dict, s, *e, false, transferSyntax);
    }
    out.close();

    s.setProgress(100);
    s.delaySec(1);
    s.setProgress(0);
}

} // namespace trelvo

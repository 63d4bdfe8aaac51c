// The conversion of a DICOM file: a header file ".hdr" that lists the elements, one line per
// element: its tag, its name, its VR, its length and its value, up to the pixel data element.
// The names come from the tag dictionary "DICOM.tags" of the working folder when there is one
// (a line begins with the tag text, then two separator characters, then the name; the first
// line of a tag wins), otherwise from the dictionary built into the program. A file without the
// preamble and "DICM" says so in the first line, where the marker's position stands otherwise;
// a deflated data set is listed after a line that gives its inflated length.
#include "outputs/interchange/interchange.h"

#include "model/formats/interchange.h"
#include "readers/interchange/interchange.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace trelvo {
namespace {

// Columns (1-based) of the listing.
constexpr std::size_t kNameColumn = 15;
constexpr std::size_t kVrColumn = 60;
constexpr std::size_t kLengthColumn = 64; // the blank before the digits
constexpr std::size_t kValueColumn = 73;
constexpr std::size_t kPixelValueColumn = 71;
constexpr char kPixelData[] = "(7FE0,0010)";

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

// The tag dictionary of the working folder, read once per conversion; the names point into
// the file's text.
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

// The dictionary of the working folder, read once for a batch of many files: kept while the
// file stays the same (the same file, size and last change), read again when it changes.
// Null when there is none.
std::shared_ptr<const TagDictionary> dictionaryAt(const std::string& path) {
    struct Cached {
        std::string path;
        PathInfo info;
        std::shared_ptr<const TagDictionary> dict;
    };
    static std::mutex lock;
    static Cached cached;
    const PathInfo info = inspectPath(path);
    if (info.kind != PathKind::Regular) return nullptr;
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (cached.dict && cached.path == path && cached.info.id == info.id &&
            cached.info.size == info.size && cached.info.modified == info.modified)
            return cached.dict;
    }
    auto dict = std::make_shared<TagDictionary>();
    if (!loadDictionary(path, *dict)) return nullptr;
    const std::lock_guard<std::mutex> hold(lock);
    cached = Cached{path, info, dict};
    return dict;
}

// The name of a tag; "Not in Dictionary" when no line has it (the first line of a tag wins).
// An empty dictionary leaves `tagDef` as it was.
void getDICOMtag(const TagDictionary& dict, const std::string& numID, std::string& tagDef) {
    if (!dict.hasLines) return;
    std::uint32_t tag = 0;
    const auto it = tagNumber(numID, tag) ? dict.names.find(tag) : dict.names.end();
    tagDef = it == dict.names.end() ? std::string("Not in Dictionary") : std::string(it->second);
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
    static constexpr std::string_view kBlanks = "                                                ";
    for (std::size_t n = col - 1 - out.column(); n > 0;) {
        const std::size_t piece = std::min(n, kBlanks.size());
        out.text(kBlanks.substr(0, piece));
        n -= piece;
    }
}

// Bytes as hex pairs, written into the listing in pieces: a value may be as long as the file.
void writeHex(TextWriter& out, std::string_view bytes, double form) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    constexpr std::size_t kPiece = 1024; // 3 characters a byte, within a writer's reserve
    const std::size_t n = bytes.size();
    for (std::size_t from = 0; from < n; from += kPiece) {
        const std::size_t to = std::min(n, from + kPiece);
        char* const start = out.reserve(kPiece * 3);
        char* p = start;
        for (std::size_t k = from; k < to; ++k) {
            std::size_t at = k;
            if (form == kHexWordsSwapped && (k ^ 1) < n) at = k ^ 1;
            const auto v = static_cast<std::uint8_t>(bytes[at]);
            if (k > 0 && form != kHexBlankAfterEach) *p++ = ' ';
            *p++ = kHex[v >> 4];
            *p++ = kHex[v & 0xF];
            if (form == kHexBlankAfterEach) *p++ = ' ';
        }
        out.commit(static_cast<std::size_t>(p - start));
    }
}

// The start of an element's line, up to its value's column.
void writeElementStart(TextWriter& out, const std::string& tag, const std::string& name,
                       const std::string& vr, std::int64_t rl, std::size_t valueColumn) {
    out.text(tag);
    toColumn(out, kNameColumn);
    out.text(trimmed(name));
    toColumn(out, kVrColumn);
    out.text(vr);
    toColumn(out, kLengthColumn);
    out.text(integerText(rl) + " ");
    toColumn(out, valueColumn);
}

void writeElement(TextWriter& out, const std::string& tag, const std::string& name,
                  const std::string& vr, std::int64_t rl, std::size_t valueColumn,
                  std::string_view value) {
    writeElementStart(out, tag, name, vr, rl, valueColumn);
    out.text(value);
    out.endLine();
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

// Numbers of the decimal VRs carry the system's decimal separator.
std::string regionalValue(const std::string& vr, std::string value, char sep) {
    if ((vr == "FL" || vr == "FD") && sep != '.')
        std::replace(value.begin(), value.end(), '.', sep);
    return value;
}

} // namespace

void renderDicom(RenderCall& c) {
    Session& s = c.s;
    const Decoded d = c.decoded();
    const DicomValues& v = d.formatValues<DicomValues>();
    const Fields& fields = d.spectra.front().meta;
    const char sep = s.regional.decimalSeparator;
    // an input that is itself a ".hdr" file is never overwritten by its own listing
    std::string headerPath = s.outputPath(withoutExtension(c.specinName) + ".hdr");
    if (headerPath == c.specinName) headerPath += ".hdr";
    TextWriter out(headerPath, TextWriter::Mode::Create, sep);

    const std::shared_ptr<const TagDictionary> loaded = dictionaryAt(s.workPath("DICOM.tags"));
    static const TagDictionary none;
    const bool ownDictionary = loaded != nullptr;
    const TagDictionary& dict = loaded ? *loaded : none;
    if (v.dicmAt) {
        out.text("File is of type DICOM with ID: DICM found at byte")
            .text(integerText(*v.dicmAt) + " ")
            .endLine();
    } else if (v.bareSyntax) {
        out.line("File is of type DICOM without preamble and ID: read from byte 1 as " +
                 *v.bareSyntax);
    } else {
        if (!v.rejected) throw Failure(err::InvalidCall, "no DICOM file was turned away");
        s.reject(*v.rejected, Icon::None);
        out.close();
        return;
    }
    writeHeading(out);

    const auto length = static_cast<double>(v.fileLength);
    auto inflatedLine = [&] {
        out.line("Deflated data set from byte " + std::to_string(*v.inflatedFrom) +
                 " inflated to " + std::to_string(v.inflatedBytes) +
                 " bytes; the positions below count in them");
    };
    bool pixelData = false;
    if (fields.size() < v.elements.size())
        throw Failure(err::InvalidCall, "fewer DICOM fields than elements were decoded");
    auto field = fields.begin(); // the field of each element, in the same order
    for (std::size_t k = 0; k < v.elements.size(); ++k, ++field) {
        if (v.inflatedFrom && k == v.elementsBeforeInflated) inflatedLine();
        const DicomValues::Element& e = v.elements[k];
        const FieldView& element = *field;
        const std::string& tag = e.tag;
        std::string name;
        if (ownDictionary)
            getDICOMtag(dict, tag, name);
        else
            name = element.key == tag ? std::string("Not in Dictionary") : std::string(element.key);
        const std::int64_t rl = e.length;
        if (tag == kPixelData) {
            name = "Image sequence start delimiter byte " + std::to_string(v.pixelLengthFieldAt);
            writeElement(out, tag, name, e.vr, static_cast<double>(rl) > length ? -1 : rl,
                         kPixelValueColumn, {});
            out.line("Ended data extraction at byte " + std::to_string(v.endedAt) + "!");
            pixelData = true;
            break;
        }
        if (tag == "(FFFE,E0DD)" || tag == "(FFFE,E00D)") {
            name = "Sequence Delimitation Item";
            out.text(tag);
            toColumn(out, kNameColumn);
            out.text(name).endLine();
        }
        if (element.number) {
            writeElementStart(out, tag, name, e.vr, rl, kValueColumn);
            writeHex(out, element.text, *element.number);
            out.endLine();
        } else {
            writeElement(out, tag, name, e.vr, rl, kValueColumn,
                         regionalValue(e.vr, std::string(element.text), sep));
        }
        const std::int64_t at = k < v.elementEnds.size() ? v.elementEnds[k] : 0;
        s.setProgress(static_cast<double>(at) * 100.0 / length);
    }
    if (!pixelData && v.inflatedFrom && v.elementsBeforeInflated >= v.elements.size())
        inflatedLine();
    if (v.unreadable) {
        const std::string& message = *v.unreadable;
        out.line(message);
        out.close();
        s.setProgress(0);
        s.reject(message, Icon::None);
        return;
    }
    out.close();

    s.setProgress(100);
    s.delaySec(1);
    s.setProgress(0);
}

} // namespace trelvo

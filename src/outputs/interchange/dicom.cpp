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
#include "runtime/files.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/scan.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

// Columns (1-based) of the listing.
constexpr std::size_t kNameColumn = 15;
constexpr std::size_t kVrColumn = 60;
constexpr std::size_t kLengthColumn = 64; // the blank before the digits
constexpr std::size_t kValueColumn = 73;
constexpr std::size_t kPixelValueColumn = 71;
constexpr std::uint32_t kPixelData = 0x7FE00010;
constexpr std::uint32_t kSequenceDelimiter = 0xFFFEE0DD; // (FFFE,E0DD)
constexpr std::uint32_t kItemDelimiter = 0xFFFEE00D;     // (FFFE,E00D)

// The value of each upper-case hexadecimal digit; 16 for any other byte.
constexpr std::array<std::uint8_t, 256> kHexDigits = [] {
    std::array<std::uint8_t, 256> t{};
    t.fill(16);
    for (int c = '0'; c <= '9'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c)
        t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 'A' + 10);
    return t;
}();

// The number of a tag text "(GGGG,EEEE)" in upper-case hexadecimal; false for any other text.
bool tagNumber(std::string_view t, std::uint32_t& number) {
    if (t.size() < 11 || t[0] != '(' || t[5] != ',' || t[10] != ')') return false;
    std::uint32_t n = 0, bad = 0;
    for (std::size_t i : {1, 2, 3, 4, 6, 7, 8, 9}) {
        const std::uint32_t d = kHexDigits[static_cast<unsigned char>(t[i])];
        bad |= d;
        n = n << 4 | (d & 0xF);
    }
    if (bad & 16) return false;
    number = n;
    return true;
}

// The tag dictionary of the working folder as far as the listings have asked for it: the
// whole file (every tag's first line), or the first line of each tag that a listing asked
// for, found or not. A batch's first file asks for its own tags only: one pass over the
// file, a block at a time, keeps their names; a later file that asks for a tag not asked for
// before has the whole file read.
struct TagDictionary {
    static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
    struct Entry {
        std::size_t at; // where its name begins in `text`, up to a line end; kAbsent: no line
        std::uint32_t tag;
    };
    // whole: the file's text; otherwise the names found, each followed by a line end
    std::string text;
    std::vector<Entry> names; // ascending, one per tag
    bool whole = false;
    bool hasLines = false;

    TagDictionary() = default;
    TagDictionary(const TagDictionary&) = delete;
    TagDictionary& operator=(const TagDictionary&) = delete;

    const Entry* entry(std::uint32_t tag) const {
        const auto it = std::lower_bound(names.begin(), names.end(), tag,
                                         [](const Entry& e, std::uint32_t t) { return e.tag < t; });
        return it != names.end() && it->tag == tag ? &*it : nullptr;
    }
    // Every tag of `tags` (ascending) has its answer here.
    bool answers(const std::vector<std::uint32_t>& tags) const {
        if (whole) return true;
        auto it = names.begin();
        for (const std::uint32_t t : tags) {
            it = std::lower_bound(it, names.end(), t,
                                  [](const Entry& e, std::uint32_t x) { return e.tag < x; });
            if (it == names.end() || it->tag != t) return false;
        }
        return true;
    }
    // The name of a tag; false when no line has it.
    bool find(std::uint32_t tag, std::string_view& name) const {
        const Entry* e = entry(tag);
        if (!e || e->at == kAbsent) return false;
        const char* const from = text.data() + e->at;
        const char* const end = text.data() + text.size();
        name =
            std::string_view(from, static_cast<std::size_t>(firstOf<'\r', '\n'>(from, end) - from));
        return true;
    }
};

// The tag of the line that begins at p; false for a line that does not begin with a tag text.
bool tagLine(const char* p, const char* end, std::uint32_t& tag) {
    return tagNumber(
        std::string_view(p, std::min<std::size_t>(11, static_cast<std::size_t>(end - p))), tag);
}

// The end of the line that begins at p; a tag line has no line end within its tag.
const char* lineEnd(const char* p, const char* end, bool tagged) {
    return firstOf<'\r', '\n'>(tagged ? p + 11 : p, end);
}

// After the line end at e.
const char* nextLine(const char* e, const char* end) {
    return e + (e + 1 < end && e[0] == '\r' && e[1] == '\n' ? 2 : 1);
}

// The whole dictionary; false when it is not there (or cannot be read). A line ends at CR,
// CR LF or LF. The lines are taken in one pass; a file whose tags are not in ascending order
// (as the dictionaries scripts/make-dicom-tags makes are) is sorted after, the first line of a
// tag kept.
bool loadDictionary(const std::string& path, TagDictionary& dict) {
    try {
        dict.text = readFileBytes(path);
    } catch (const Failure&) {
        return false;
    }
    dict.whole = true;
    const char* const start = dict.text.data();
    const char* const end = start + dict.text.size();
    dict.hasLines = start < end;
    std::vector<TagDictionary::Entry>& names = dict.names;
    names.reserve(dict.text.size() / 32 + 1);
    bool ascending = true;
    for (const char* p = start; p < end;) {
        std::uint32_t tag = 0;
        const bool tagged = tagLine(p, end, tag);
        const char* const e = lineEnd(p, end, tagged);
        if (tagged && (names.empty() || tag != names.back().tag)) { // the first line of a tag wins
            if (!names.empty() && tag < names.back().tag) ascending = false;
            names.push_back({static_cast<std::size_t>(std::min(p + 13, e) - start), tag});
        }
        p = e < end ? nextLine(e, end) : end;
    }
    if (!ascending) {
        std::stable_sort(names.begin(), names.end(),
                         [](const auto& a, const auto& b) { return a.tag < b.tag; });
        names.erase(std::unique(names.begin(), names.end(),
                                [](const auto& a, const auto& b) { return a.tag == b.tag; }),
                    names.end());
    }
    return true;
}

// The names of the tags `wanted` (ascending, without repeats): one pass over the file, a
// block at a time, that keeps the first line of each of them; false when the file is not there
// (or cannot be read).
bool loadNames(const std::string& path, const std::vector<std::uint32_t>& wanted,
               TagDictionary& dict) {
    std::FILE* f = nullptr;
    try {
        f = openInputStreamOrFail(path);
    } catch (const Failure&) {
        return false;
    }
    std::vector<std::size_t> found(wanted.size(), TagDictionary::kAbsent);
    std::size_t left = wanted.size();
    // a first look at a tag: whether it may be one of `wanted`
    std::array<std::uint64_t, 64> maybe{};
    const auto slot = [](std::uint32_t t) { return (t * 2654435761u) >> 20; }; // 12 bits
    for (const std::uint32_t t : wanted) maybe[slot(t) >> 6] |= std::uint64_t{1} << (slot(t) & 63);

    constexpr std::size_t kBlock = 1 << 16;
    std::size_t capacity = kBlock * 2;
    auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
    std::size_t held = 0; // the start of a line not read to its end yet, moved to the front
    bool eof = false, failed = false;
    while (!eof && left > 0) {
        if (capacity - held < kBlock) { // a line longer than a block
            capacity *= 2;
            auto wider = std::make_unique_for_overwrite<char[]>(capacity);
            std::memcpy(wider.get(), buffer.get(), held);
            buffer = std::move(wider);
        }
        const std::size_t n = std::fread(buffer.get() + held, 1, kBlock, f);
        failed = std::ferror(f) != 0;
        eof = n < kBlock;
        if (n > 0) dict.hasLines = true;
        const char* p = buffer.get();
        const char* const end = p + held + n;
        while (p < end && left > 0) {
            std::uint32_t tag = 0;
            const bool tagged = tagLine(p, end, tag);
            const char* const e = lineEnd(p, end, tagged);
            // a line may go on in the next block (a CR LF parted there reads as a line end and
            // an empty line, which names nothing)
            if (!eof && e == end) break;
            if (tagged && (maybe[slot(tag) >> 6] >> (slot(tag) & 63) & 1) != 0) {
                const auto it = std::lower_bound(wanted.begin(), wanted.end(), tag);
                const auto k = static_cast<std::size_t>(it - wanted.begin());
                if (it != wanted.end() && *it == tag && found[k] == TagDictionary::kAbsent) {
                    found[k] = dict.text.size();
                    dict.text.append(std::min(p + 13, e), e).append(1, '\n');
                    --left;
                }
            }
            p = e < end ? nextLine(e, end) : end;
        }
        held = static_cast<std::size_t>(end - p);
        std::memmove(buffer.get(), p, held);
        if (failed) break;
    }
    std::fclose(f);
    if (failed) return false;
    dict.names.reserve(wanted.size());
    for (std::size_t k = 0; k < wanted.size(); ++k) dict.names.push_back({found[k], wanted[k]});
    return true;
}

// What the dictionary's path names: a link is followed to its file.
PathInfo dictionaryFile(const std::string& path) {
    PathInfo info = inspectPath(path);
    if (info.kind != PathKind::Link || !info.names) return info;
    std::error_code e;
    const std::filesystem::path file = filePath(path);
    if (!std::filesystem::is_regular_file(file, e)) return info;
    const std::uintmax_t size = std::filesystem::file_size(file, e);
    if (e) return info;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file, e);
    if (e) return info;
    info.kind = PathKind::Regular;
    info.size = size;
    info.modified = static_cast<std::int64_t>(modified.time_since_epoch().count());
    return info;
}

// The dictionary of the working folder for a listing of the tags `wanted` (ascending, without
// repeats), kept for a batch of many files while the file stays the same (the same file, size
// and last change) and read again when it changes. Null when there is none.
std::shared_ptr<const TagDictionary> dictionaryAt(const std::string& path,
                                                  const std::vector<std::uint32_t>& wanted) {
    struct Cached {
        std::string path;
        PathInfo info;
        std::shared_ptr<const TagDictionary> dict;
    };
    static std::mutex lock;
    static Cached cached;
    const PathInfo info = dictionaryFile(path);
    if (info.kind != PathKind::Regular) return nullptr;
    static const auto nothingAsked = std::make_shared<const TagDictionary>();
    if (wanted.empty()) return nothingAsked;
    bool again = false; // the same file, asked for tags it has not answered
    {
        const std::lock_guard<std::mutex> hold(lock);
        if (cached.dict && cached.path == path && cached.info.id == info.id &&
            cached.info.size == info.size && cached.info.modified == info.modified) {
            if (cached.dict->answers(wanted)) return cached.dict;
            again = true;
        }
    }
    auto dict = std::make_shared<TagDictionary>();
    if (!(again ? loadDictionary(path, *dict) : loadNames(path, wanted, *dict))) return nullptr;
    const std::lock_guard<std::mutex> hold(lock);
    cached = Cached{path, info, dict};
    return dict;
}

// The name of a tag; "Not in Dictionary" when no line has it (the first line of a tag wins).
// An empty dictionary leaves `tagDef` as it was.
void getDICOMtag(const TagDictionary& dict, std::uint32_t tag, std::string_view& tagDef) {
    if (!dict.hasLines) return;
    if (!dict.find(tag, tagDef)) tagDef = "Not in Dictionary";
}

std::string_view trimmed(std::string_view s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const std::size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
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

// A line of the listing built in place, its column counted as it goes: no text put here
// holds a line end, so the column is the count of characters since the line's start.
class LineBuilder {
  public:
    explicit LineBuilder(char* p) : p_(p) {}
    void text(std::string_view s) {
        if (s.empty()) return; // an empty view may point nowhere
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
        col_ += s.size();
    }
    // Moves to a 1-based column; a line that already reaches it goes on at that column of the
    // next line. At most 2 + col - 1 characters.
    void toColumn(std::size_t col) {
        if (col_ >= col) {
            *p_++ = '\r';
            *p_++ = '\n';
            col_ = 0;
        }
        const std::size_t n = col - 1 - col_;
        std::memset(p_, ' ', n);
        p_ += n;
        col_ += n;
    }
    void number(std::int64_t v) { // written as a number: a blank or a minus, the digits, a blank
        char* const end = wholeText(p_, v, true);
        *end = ' ';
        col_ += static_cast<std::size_t>(end + 1 - p_);
        p_ = end + 1;
    }
    char* end() const { return p_; }

  private:
    char* p_;
    std::size_t col_ = 0;
};

// The line of an element, from the start of a line: its tag, at column 15 its name without
// the blanks around it, at column 60 its VR, at column 64 its length written as a number, and
// at `valueColumn` the value (`value`, then the hex pairs of `hex` when it is given).
void writeElement(TextWriter& out, std::string_view tag, std::string_view name, std::string_view vr,
                  std::int64_t rl, std::size_t valueColumn, std::string_view value,
                  const FieldView* hex = nullptr) {
    name = trimmed(name);
    // each move to a column writes at most a line end and the blanks up to it
    constexpr std::size_t kMoves = 4 * 2 + kNameColumn + kVrColumn + kLengthColumn + kValueColumn;
    constexpr std::size_t kNumber = 22;
    constexpr std::size_t kInPlace = 4096; // what a writer's reserve allows
    const std::size_t start = tag.size() + name.size() + vr.size() + kMoves + kNumber;
    const bool whole = start + value.size() + 2 <= kInPlace;
    std::string spill;
    char* const at = start <= kInPlace ? out.reserve(whole ? start + value.size() + 2 : start)
                                       : (spill.resize(start), spill.data());
    LineBuilder line(at);
    line.text(tag);
    line.toColumn(kNameColumn);
    line.text(name);
    line.toColumn(kVrColumn);
    line.text(vr);
    line.toColumn(kLengthColumn);
    line.number(rl);
    line.toColumn(valueColumn);
    if (whole && !hex) {
        line.text(value);
        line.text("\r\n");
        out.commit(static_cast<std::size_t>(line.end() - at));
        return;
    }
    if (spill.empty())
        out.commit(static_cast<std::size_t>(line.end() - at));
    else
        out.text(std::string_view(at, static_cast<std::size_t>(line.end() - at)));
    out.text(value);
    if (hex) writeHex(out, hex->text, *hex->number);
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

    std::vector<std::uint32_t> tags;
    tags.reserve(v.elements.size());
    for (const DicomValues::Element& e : v.elements) tags.push_back(e.number);
    std::sort(tags.begin(), tags.end());
    tags.erase(std::unique(tags.begin(), tags.end()), tags.end());
    const std::shared_ptr<const TagDictionary> loaded =
        dictionaryAt(s.workPath("DICOM.tags"), tags);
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
        std::string_view name;
        if (ownDictionary)
            getDICOMtag(dict, e.number, name);
        else
            name = element.key == tag ? std::string_view("Not in Dictionary")
                                      : std::string_view(element.key);
        const std::int64_t rl = e.length;
        if (e.number == kPixelData) {
            const std::string pixelName =
                "Image sequence start delimiter byte " + std::to_string(v.pixelLengthFieldAt);
            writeElement(out, tag, pixelName, e.vr, static_cast<double>(rl) > length ? -1 : rl,
                         kPixelValueColumn, {});
            out.line("Ended data extraction at byte " + std::to_string(v.endedAt) + "!");
            pixelData = true;
            break;
        }
        if (e.number == kSequenceDelimiter || e.number == kItemDelimiter) {
            name = "Sequence Delimitation Item";
            out.text(tag);
            toColumn(out, kNameColumn);
            out.text(name).endLine();
        }
        if (element.number)
            writeElement(out, tag, name, e.vr, rl, kValueColumn, {}, &element);
        else if (sep != '.' && (e.vr == "FL" || e.vr == "FD"))
            writeElement(out, tag, name, e.vr, rl, kValueColumn,
                         regionalValue(e.vr, std::string(element.text), sep));
        else
            writeElement(out, tag, name, e.vr, rl, kValueColumn, element.text);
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

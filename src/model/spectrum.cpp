/*
 * Keeps lists of keyed texts with optional numbers as packed records, and cuts such lists down for
 * display. A record is the key's size with flags, the key, a length, the text and the number; a
 * long text moved in goes to its group's `held` list, and the record stores its index there
 * instead. Every group before the last holds exactly kGroup records, which lets an index find its
 * group by division. Records are added by addRecord, or copied between groups by addRecordOf.
 * Views handed out point into the groups, so a change to the list can leave them dangling.
 */
#include "model/spectrum.h"

#include "runtime/encoding.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace trelvo {
namespace {

// A value as a text to show: a binary value as hex pairs, otherwise without its line ends.
std::string shownValue(std::string_view text, bool binary) {
    if (!binary) return std::string(shownText(text));
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    // n bytes give 3n - 1 characters, since no blank precedes the first pair: two bytes 0A FF
    // become "0A FF".
    hex.reserve(3 * text.size());
    for (const char c : text) {
        if (!hex.empty()) hex += ' ';
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

// A text moved in that is this long or longer is held as it came, never copied: a decoder's
// value of many megabytes (a DICOM sequence, a base64 block) is never in memory twice.
constexpr std::size_t kHeldFrom = 4096;

// Writes 7 bits a byte, lowest first, with the top bit set on each byte but the last: 300 becomes
// AC 02. A 64-bit value takes at most 10 bytes, which `to` must have room for.
std::size_t putVarint(unsigned char* to, std::uint64_t v) {
    std::size_t n = 0;
    for (; v >= 0x80; v >>= 7) to[n++] = static_cast<unsigned char>(v | 0x80);
    to[n++] = static_cast<unsigned char>(v);
    return n;
}

// The room a growing group takes beyond what it needs: a quarter more, at least this much.
constexpr std::size_t kLeastSpare = 64;

} // namespace

std::string Field::shown() const {
    return shownValue(text, binary);
}
std::string FieldView::shown() const {
    return shownValue(text, binary);
}

// The copy's capacity is the size in use, so spare room is not copied. An empty group keeps a null
// pointer.
Fields::Group::Group(const Group& other)
    : size(other.size), capacity(other.size), held(other.held) {
    if (size == 0) return;
    bytes = static_cast<char*>(std::malloc(size));
    if (!bytes) throw std::bad_alloc();
    std::memcpy(bytes, other.bytes, size);
}

Fields::Group::Group(Group&& other) noexcept
    : bytes(std::exchange(other.bytes, nullptr)), size(std::exchange(other.size, 0)),
      capacity(std::exchange(other.capacity, 0)), held(std::move(other.held)) {}

// Taking `other` by value serves both copy and move assignment; the old block and held texts are
// freed with the parameter.
Fields::Group& Fields::Group::operator=(Group other) noexcept {
    std::swap(bytes, other.bytes);
    std::swap(size, other.size);
    std::swap(capacity, other.capacity);
    std::swap(held, other.held);
    return *this;
}

Fields::Group::~Group() {
    std::free(bytes);
}

// Large blocks grow by remapping their pages, without a copy.
void Fields::Group::reserve(std::size_t n) {
    // The difference cannot wrap, as capacity is at least size.
    if (n <= capacity - size) return;
    const std::size_t need = size + n;
    // A need of 1000 bytes takes 1250, one of 100 takes 164. Growing in proportion keeps repeated
    // small additions from reallocating each time.
    const std::size_t room = need + std::max(need / 4, kLeastSpare);
    char* grown = static_cast<char*>(std::realloc(bytes, room));
    // On failure the old block is still owned by `bytes`, which is set only after this test.
    if (!grown) throw std::bad_alloc();
    bytes = grown;
    capacity = room;
}

void Fields::Group::append(const char* from, std::size_t n) {
    if (n == 0) return;
    reserve(n);
    std::memcpy(bytes + size, from, n);
    size += n;
}

void Fields::Group::fit() {
    if (capacity == size) return;
    // An empty group is freed outright, because realloc to size 0 has no dependable result.
    if (size == 0) {
        std::free(bytes);
        bytes = nullptr;
        capacity = 0;
        return;
    }
    // If shrinking fails, the larger block remains valid and is kept.
    if (char* fitted = static_cast<char*>(std::realloc(bytes, size))) {
        bytes = fitted;
        capacity = size;
    }
}

Fields::iterator::iterator(const Fields* of, std::size_t group, std::size_t at)
    : of_(of), group_(group), at_(at) {
    load();
}

// Gives the group the next record belongs in. Each call must be followed by one record and one
// increment of `count_`: at a multiple of kGroup, a second call without it would start another
// group. The group just filled gives back its spare room.
Fields::Group& Fields::lastGroup() {
    if (count_ % kGroup == 0) {
        if (!groups_.empty()) groups_.back().fit();
        groups_.emplace_back();
    }
    return groups_.back();
}

void Fields::addRecord(std::string_view key, std::string_view text, std::optional<double> number,
                       bool binary, std::string* movable) {
    // a view of the last group's own bytes moves when the group grows: a copy of it is added
    if (!groups_.empty()) {
        const Group& g = groups_.back();
        // The std comparison objects order pointers of unrelated blocks too, which the built-in
        // operators do not promise.
        auto inside = [&](std::string_view v) {
            return !v.empty() && std::less_equal<>()(g.bytes, v.data()) &&
                   std::less<>()(v.data(), g.bytes + g.size);
        };
        if (inside(key) || inside(text)) {
            // The temporaries live until the inner call returns, and lie outside the group, so the
            // recursion ends there. With no movable string passed, the text is stored inline
            // whatever its length.
            addRecord(std::string(key), std::string(text), number, binary, nullptr);
            return;
        }
    }
    // Where `movable` is given, `text` must be a view of that very string, since only the string
    // is kept.
    const bool held = movable && movable->size() >= kHeldFrom;
    Group& g = lastGroup();
    unsigned char head[10], length[10];
    const std::size_t nHead = putVarint(
        head, (static_cast<std::uint64_t>(key.size()) << kFlagBits) | (number ? kHasNumber : 0) |
                  (binary ? kBinary : 0) | (held ? kHeld : 0));
    // For a held text this is the index it gets from the push_back below, so it must be read
    // before that.
    const std::size_t nLength = putVarint(length, held ? g.held.size() : text.size());
    // All the room is taken at once, before `to` is set: a later reallocation would leave `to`
    // pointing into the old block.
    g.reserve(nHead + key.size() + nLength + (held ? 0 : text.size()) +
              (number ? sizeof(double) : 0));
    if (held) g.held.push_back(std::move(*movable)); // `text` is gone with it
    char* to = g.bytes + g.size;
    auto put = [&to](const void* from, std::size_t n) {
        if (n) std::memcpy(to, from, n);
        to += n;
    };
    put(head, nHead);
    put(key.data(), key.size());
    put(length, nLength);
    if (!held) put(text.data(), text.size());
    // The number is copied bytewise because it follows texts of any length and may stand
    // unaligned.
    if (number) put(&*number, sizeof(double));
    g.size = static_cast<std::size_t>(to - g.bytes);
    ++count_;
}

// Adds the record at `p` and moves `p` past it. A record with an inline text is copied as raw
// bytes. One with a held text is built anew, as its index counts in the source group's list;
// without `movable` its text is copied inline.
void Fields::addRecordOf(const Group& g, const char*& p, std::vector<std::string>* movable) {
    const char* from = p;
    std::optional<std::size_t> held;
    const FieldView f = read(g, p, &held);
    if (held) {
        addRecord(f.key, f.text, f.number, f.binary, movable ? &(*movable)[*held] : nullptr);
    } else {
        lastGroup().append(from, static_cast<std::size_t>(p - from));
        ++count_;
    }
}

Fields& Fields::add(Field field) {
    addRecord(field.key, field.text, field.number, field.binary, &field.text);
    return *this;
}

Fields& Fields::add(const FieldView& field) {
    addRecord(field.key, field.text, field.number, field.binary, nullptr);
    return *this;
}

Fields& Fields::add(std::string_view key, std::string_view text) {
    addRecord(key, text, std::nullopt, false, nullptr);
    return *this;
}

Fields& Fields::add(std::string_view key, double value) {
    addRecord(key, roundTripText(value), value, false, nullptr);
    return *this;
}

// The text is made from the float before widening: 0.1 widened is about 0.10000000149, digits the
// single does not carry.
Fields& Fields::addSingle(std::string_view key, float value) {
    addRecord(key, roundTripText(value), static_cast<double>(value), false, nullptr);
    return *this;
}

// The text is exact; the number may be rounded beyond 2^53.
Fields& Fields::addInteger(std::string_view key, long long value) {
    addRecord(key, std::to_string(value), static_cast<double>(value), false, nullptr);
    return *this;
}

Fields& Fields::append(const Fields& other) {
    // Appending a list to itself would grow the groups while they are being walked, so a copy is
    // appended.
    if (&other == this) return append(Fields(other));
    for (const Group& g : other.groups_)
        for (const char* p = g.bytes; p != g.bytes + g.size;) addRecordOf(g, p, nullptr);
    return *this;
}

Fields& Fields::append(Fields&& other) {
    if (&other == this) return append(Fields(other));
    // Only when the last group is full, or there is none, can groups be taken over as they are;
    // otherwise a part-filled group would end up in the middle and break the lookup by division.
    if (count_ % kGroup == 0) { // whole groups: they are handed over
        if (!groups_.empty()) groups_.back().fit();
        groups_.reserve(groups_.size() + other.groups_.size());
        for (Group& g : other.groups_) groups_.push_back(std::move(g));
        count_ += other.count_;
    } else {
        for (Group& g : other.groups_) {
            for (const char* p = g.bytes; p != g.bytes + g.size;) addRecordOf(g, p, &g.held);
            // Each source group is freed once read, so the two lists are not both held in full.
            g = Group();
        }
    }
    other.groups_.clear();
    other.count_ = 0;
    return *this;
}

// Records differ in length, so the way to one leads through those before it in the group. An
// `index` equal to the group's record count gives its size.
std::size_t Fields::offsetOf(std::size_t group, std::size_t index) const {
    const Group& g = groups_[group];
    const char* p = g.bytes;
    for (std::size_t k = 0; k < index; ++k) read(g, p);
    return static_cast<std::size_t>(p - g.bytes);
}

FieldView Fields::operator[](std::size_t k) const {
    if (k >= count_)
        throw Failure(err::Subscript,
                      "field " + std::to_string(k) + " of " + std::to_string(count_) + " fields");
    const Group& g = groups_[k / kGroup];
    const char* p = g.bytes + offsetOf(k / kGroup, k % kGroup);
    return read(g, p);
}

void Fields::replace(std::size_t k, const Field& field) {
    (void)(*this)[k]; // failure 9 past the end
    // the group is made again around the new record, its held texts moved over
    const std::size_t group = k / kGroup;
    // `rest` receives no more than kGroup records and so has a single group, which takes the old
    // one's place; `count_` is unchanged.
    Fields rest;
    Group& g = groups_[group];
    std::size_t index = group * kGroup;
    for (const char* p = g.bytes; p != g.bytes + g.size; ++index) {
        if (index == k) {
            read(g, p);
            // Added as a view, so `field` keeps its text and the new text is stored inline.
            rest.add(FieldView{field.key, field.text, field.number, field.binary});
        } else {
            rest.addRecordOf(g, p, &g.held);
        }
    }
    rest.groups_.back().fit();
    g = std::move(rest.groups_.back());
}

void Fields::replaceText(std::size_t k, std::string_view text) {
    const FieldView was = (*this)[k];
    // Key and text are copied first, since `was`, and perhaps `text`, point into the group that is
    // about to be rebuilt.
    replace(k, {std::string(was.key), std::string(text), was.number, was.binary});
}

void Fields::truncate(std::size_t n) {
    if (n >= count_) return;
    // Rounds up: kGroup + 1 fields need two groups, kGroup fields one.
    groups_.resize((n + kGroup - 1) / kGroup);
    if (n % kGroup) {
        Group& g = groups_.back();
        const std::size_t cut = offsetOf(groups_.size() - 1, n % kGroup);
        // the held texts of the fields cut off: those from the first of them on
        for (const char* p = g.bytes + cut; p != g.bytes + g.size;) {
            std::optional<std::size_t> held;
            read(g, p, &held);
            if (held) {
                // Held indexes rise in record order, so the first one cut off marks where the list
                // ends. This must run before `size` is lowered, while the cut records can still be
                // read.
                g.held.resize(*held);
                break;
            }
        }
        g.size = cut;
        g.fit();
    }
    count_ = n;
}

// Searches from the start; of several fields with the same key the first is found.
std::optional<FieldView> Fields::find(std::string_view key) const {
    for (const FieldView& f : *this)
        if (f.key == key) return f;
    return std::nullopt;
}

std::string_view Fields::text(std::string_view key) const {
    const std::optional<FieldView> f = find(key);
    if (!f) throw Failure(err::InvalidCall, "no field " + std::string(key) + " was decoded");
    return f->text;
}

double Fields::number(std::string_view key) const {
    const std::optional<FieldView> f = find(key);
    // A field that has only a text fails here as well, even if the text reads as a number.
    if (!f || !f->number)
        throw Failure(err::InvalidCall, "no number " + std::string(key) + " was decoded");
    return *f->number;
}

std::string_view shownText(std::string_view text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

namespace {

// A value longer than can be shown: its first bytes (whole characters of a UTF-8 text, whole
// hex pairs of a binary value) and how long it is.
bool tooLong(const FieldView& f) {
    // The shown length is computed without building the text: 3n - 1 for n binary bytes, 0 for
    // none.
    const std::size_t shown =
        f.binary ? 3 * f.text.size() - (f.text.empty() ? 0 : 1) : shownText(f.text).size();
    return shown > kShownValueBytes;
}

void addShown(Fields& to, const FieldView& f) {
    if (!tooLong(f)) {
        to.add(f);
        return;
    }
    // The shortened field carries no number, and the size named is that of the stored text, line
    // ends included.
    to.add(f.key, f.binary ? shownValue(f.text.substr(0, kShortenedValueBytes / 3), true) +
                                 "... (" + std::to_string(f.text.size()) + " bytes)"
                           : shortenedText(f.text, f.text.size()));
}

} // namespace

std::string shortenedText(std::string_view start, std::size_t size) {
    // whole characters of a UTF-8 text
    std::size_t cut = kShortenedValueBytes;
    // A byte 10xxxxxx at `cut` continues a character, so the cut moves back to that character's
    // first byte, at most three places. `start` must hold more than kShortenedValueBytes bytes, as
    // the byte at the cut is read.
    while (cut > kShortenedValueBytes - 3 &&
           (static_cast<unsigned char>(start[cut]) & 0xC0) == 0x80)
        --cut;
    // In other encodings such bytes mean nothing special, so the full length is used.
    if (!isUtf8(start.substr(0, cut))) cut = kShortenedValueBytes;
    return std::string(start.substr(0, cut)) + "... (" + std::to_string(size) + " bytes)";
}

bool shownWhole(const Fields& fields) {
    return fields.size() <= kShownFields && std::none_of(fields.begin(), fields.end(), tooLong);
}

Fields shownFields(const Fields& fields) {
    Fields shown;
    const bool cut = fields.size() > kShownFields;
    // One place is given up for the closing line, so the result has kShownFields fields: five too
    // many leave six out.
    const std::size_t kept = cut ? kShownFields - 1 : fields.size();
    std::size_t k = 0;
    for (auto f = fields.begin(); k < kept; ++f, ++k) addShown(shown, *f);
    if (cut) shown.addInteger("fields left out", static_cast<long long>(fields.size() - kept));
    return shown;
}

void limitForDisplay(Fields& fields) {
    // A list that fits is left untouched, without a copy.
    if (!shownWhole(fields)) fields = shownFields(fields);
}

void limitForDisplay(Decoded& d) {
    limitForDisplay(d.fileMeta);
    for (Spectrum& sp : d.spectra) limitForDisplay(sp.meta);
}

std::vector<std::string> shownKeys(const Fields& fields) {
    std::vector<std::string> keys;
    keys.reserve(fields.size());
    std::unordered_set<std::string> used;
    used.reserve(fields.size());
    std::unordered_map<std::string, long long> next; // the number to try next for a key
    for (const FieldView& f : fields) {
        std::string key = asUtf8(f.key);
        if (!used.insert(key).second) {
            // Keys a, a, a#2, a come out as a, a#2, a#2#2, a#3. The stored number spares a
            // frequent key from retrying all suffixes from 2, and the loop skips those already
            // taken.
            long long& n = next.try_emplace(key, 2).first->second;
            std::string numbered;
            do numbered = key + "#" + std::to_string(n++);
            while (!used.insert(numbered).second);
            key = std::move(numbered);
        }
        keys.push_back(std::move(key));
    }
    return keys;
}

void Spectrum::setCounts(std::vector<std::int64_t> values) {
    counts = std::move(values);
    // Filled from `counts`, because `values` has been moved from by now.
    y.assign(counts.begin(), counts.end());
}

} // namespace trelvo

#include "model/spectrum.h"

#include "runtime/encoding.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <unordered_set>

namespace trelvo {
std::string Field::shown() const {
    if (!binary) return std::string(shownText(text));
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(3 * text.size());
    for (const char c : text) {
        if (!hex.empty()) hex += ' ';
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

Fields& Fields::add(std::string key, std::string text) {
    items.push_back({std::move(key), std::move(text), std::nullopt});
    return *this;
}

Fields& Fields::add(std::string key, double value) {
    items.push_back({std::move(key), roundTripText(value), value});
    return *this;
}

Fields& Fields::addSingle(std::string key, float value) {
    items.push_back({std::move(key), roundTripText(value), static_cast<double>(value)});
    return *this;
}

Fields& Fields::addInteger(std::string key, long long value) {
    items.push_back({std::move(key), std::to_string(value), static_cast<double>(value)});
    return *this;
}

const Field* Fields::find(std::string_view key) const {
    for (const Field& f : items)
        if (f.key == key) return &f;
    return nullptr;
}

const std::string& Fields::text(std::string_view key) const {
    const Field* f = find(key);
    if (!f) throw Failure(err::InvalidCall, "no field " + std::string(key) + " was decoded");
    return f->text;
}

double Fields::number(std::string_view key) const {
    const Field* f = find(key);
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
bool tooLong(const Field& f) {
    const std::size_t shown =
        f.binary ? 3 * f.text.size() - (f.text.empty() ? 0 : 1) : shownText(f.text).size();
    return shown > kShownValueBytes;
}

void shorten(Field& f) {
    if (!tooLong(f)) return;
    std::string kept =
        f.binary
            ? Field{"", f.text.substr(0, kShortenedValueBytes / 3), std::nullopt, true}.shown() +
                  "... (" + std::to_string(f.text.size()) + " bytes)"
            : shortenedText(f.text, f.text.size());
    f = Field{std::move(f.key), std::move(kept), std::nullopt, false};
}

} // namespace

std::string shortenedText(std::string_view start, std::size_t size) {
    // whole characters of a UTF-8 text
    std::size_t cut = kShortenedValueBytes;
    while (cut > kShortenedValueBytes - 3 &&
           (static_cast<unsigned char>(start[cut]) & 0xC0) == 0x80)
        --cut;
    if (!isUtf8(start.substr(0, cut))) cut = kShortenedValueBytes;
    return std::string(start.substr(0, cut)) + "... (" + std::to_string(size) + " bytes)";
}

bool shownWhole(const Fields& fields) {
    return fields.size() <= kShownFields &&
           std::none_of(fields.items.begin(), fields.items.end(), tooLong);
}

void limitForDisplay(Fields& fields) {
    std::vector<Field>& items = fields.items;
    if (items.size() > kShownFields) {
        const std::size_t left = items.size() - (kShownFields - 1);
        std::vector<Field> kept(std::make_move_iterator(items.begin()),
                                std::make_move_iterator(items.begin() + (kShownFields - 1)));
        items = std::move(kept); // gives the rest's memory back
        fields.addInteger("fields left out", static_cast<long long>(left));
    }
    for (Field& f : items) shorten(f);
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
    for (const Field& f : fields.items) {
        std::string key = asUtf8(f.key);
        if (!used.insert(key).second) {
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
    y.assign(counts.begin(), counts.end());
}

} // namespace trelvo

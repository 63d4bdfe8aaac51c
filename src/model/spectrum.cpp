/*
 * Builds and looks up the fields a decoder records, and fills a spectrum's values from whole
 * counts. A number is stored twice, as text to print and as a double to compute with.
 */
#include "model/spectrum.h"

#include "runtime/failure.h"

#include <charconv>

namespace trelvo {
namespace {
template <class T>
std::string roundTripText(T v) {
    // The shortest form of a double takes at most 24 characters, so the result fits and the error
    // code needs no check.
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, v);
    return std::string(text, r.ptr);
}
} // namespace

std::string Field::shown() const {
    if (!binary) return text;
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(3 * text.size());
    for (const char c : text) {
        if (!hex.empty()) hex += ' ';
        // Unsigned first: a char of 0x80 or more may be negative and would index before the table.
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
    // For 0.1f the text is "0.1", from the float overload, but the number is the widened
    // 0.10000000149011612.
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
    // A field added as text has no number and fails like a missing one.
    if (!f || !f->number)
        throw Failure(err::InvalidCall, "no number " + std::string(key) + " was decoded");
    return *f->number;
}

void Spectrum::setCounts(std::vector<std::int64_t> values) {
    counts = std::move(values);
    // Read from counts because values is already moved from; beyond 2^53 a count may be rounded
    // here and stays exact only in counts.
    y.assign(counts.begin(), counts.end());
}

} // namespace trelvo

#include "outputs/info_json.h"

#include "runtime/dates.h"
#include "runtime/encoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace trelvo {

using Json = nlohmann::ordered_json;

void JsonLine::open(char bracket) {
    separate();
    put(bracket);
    first_ = true;
}

void JsonLine::close(char bracket) {
    put(bracket);
    first_ = false;
}

void JsonLine::key(std::string utf8) {
    text(std::move(utf8));
    put(':');
    first_ = true;
}

void JsonLine::text(std::string utf8) {
    separate();
    put(Json(std::move(utf8)).dump(-1, ' ', false, Json::error_handler_t::replace));
}

void JsonLine::number(double v) {
    separate();
    if (std::isnan(v)) {
        put("\"NaN\"");
    } else if (std::isinf(v)) {
        put(v > 0 ? "\"Infinity\"" : "\"-Infinity\"");
    } else {
        char digits[64];
        put(std::string_view(
            digits,
            static_cast<std::size_t>(nlohmann::detail::to_chars(digits, digits + 64, v) - digits)));
    }
}

void JsonLine::integer(long long v) {
    separate();
    char digits[24];
    put(std::string_view(
        digits, static_cast<std::size_t>(std::to_chars(digits, digits + 24, v).ptr - digits)));
}

void JsonLine::literal(std::string_view word) {
    separate();
    put(word);
}

void JsonLine::end() {
    put(lineEnd_);
    flush();
}

void JsonLine::separate() {
    if (!first_) put(',');
    first_ = false;
}

void JsonLine::put(char c) {
    buffer_ += c;
    if (buffer_.size() >= kFlushAt) flush();
}

void JsonLine::put(std::string_view s) {
    buffer_ += s;
    if (buffer_.size() >= kFlushAt) flush();
}

void JsonLine::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

namespace {

void optionalText(JsonLine& j, std::string_view text) {
    if (text.empty())
        j.literal("null");
    else
        j.text(asUtf8(shownText(text)));
}

void optionalNumber(JsonLine& j, const std::optional<double>& v) {
    if (v)
        j.number(*v);
    else
        j.literal("null");
}

void numbers(JsonLine& j, const std::vector<double>& values) {
    j.open('[');
    for (const double v : values) j.number(v);
    j.close(']');
}

// The numbers, or null where there are none.
void optionalNumbers(JsonLine& j, const std::vector<double>& values) {
    if (values.empty())
        j.literal("null");
    else
        numbers(j, values);
}

// A field's key made unique among the keys before it ("key", "key#2", ...): JSON objects hold
// each key once, and a file may repeat one.
void fieldsObject(JsonLine& j, const Fields& all) {
    // what is shown of a file of very many fields or very long values: a copy of only that,
    // made only then
    std::optional<Fields> shown;
    if (!shownWhole(all)) shown = shownFields(all);
    const Fields& fields = shown ? *shown : all;
    const std::vector<std::string> keys = shownKeys(fields);
    j.open('{');
    auto f = fields.begin();
    for (std::size_t k = 0; k < keys.size(); ++k, ++f) {
        j.key(keys[k]);
        j.text(asUtf8(f->shown()));
    }
    j.close('}');
}

void spectrumObject(JsonLine& j, const Decoded& d, const Spectrum& sp, bool values) {
    j.open('{');
    j.key("name");
    optionalText(j, !sp.name.empty() ? sp.name : d.title);
    j.key("points");
    j.integer(static_cast<long long>(sp.size()));
    j.key("counts");
    j.literal(sp.counts.empty() ? "false" : "true");
    j.key("x_unit");
    optionalText(j, sp.xUnit);
    j.key("y_unit");
    optionalText(j, sp.yUnit);
    j.key("live_time");
    optionalNumber(j, sp.liveTime);
    j.key("real_time");
    optionalNumber(j, sp.realTime);
    j.key("start_time");
    if (sp.start)
        j.text(isoDateTime(sp.start->when));
    else
        j.literal("null");
    j.key("start_from_file");
    j.literal(!sp.start ? "null" : sp.start->fromFile ? "true" : "false");
    j.key("energy_calibration");
    optionalNumbers(j, sp.energyCalibration);
    j.key("meta");
    fieldsObject(j, sp.meta);
    if (values) {
        j.key("x");
        optionalNumbers(j, sp.x);
        j.key("y");
        if (sp.counts.empty()) {
            numbers(j, sp.y);
        } else {
            j.open('[');
            for (const std::int64_t c : sp.counts) j.integer(c);
            j.close(']');
        }
    }
    j.close('}');
}

} // namespace

void writeInfo(std::ostream& out, std::string_view source, const Decoded& d, bool values,
               std::optional<int> schema, std::string_view lineEnd) {
    JsonLine j(out, lineEnd);
    j.open('{');
    if (schema) {
        j.key("schema");
        j.integer(*schema);
    }
    j.key("source");
    j.text(asUtf8(std::string(source)));
    j.key("format");
    j.text(d.format);
    j.key("title");
    optionalText(j, d.title);
    j.key("file_meta");
    fieldsObject(j, d.fileMeta);
    j.key("spectra");
    j.open('[');
    for (const Spectrum& sp : d.spectra) spectrumObject(j, d, sp, values);
    j.close(']');
    j.close('}');
    j.end();
}

} // namespace trelvo

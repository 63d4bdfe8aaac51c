#include "cli/info.h"

#include "app/catalog.h"
#include "app/decode.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace trelvo {
namespace {

using Json = nlohmann::ordered_json;

// One line of JSON written as it goes, through a buffer of its own: a file's values may run to
// millions of numbers, and no object of them is ever held whole. Texts and numbers take the
// forms nlohmann-json gives them; a NaN or an infinity, which JSON has no number for, is the
// text "NaN", "Infinity" or "-Infinity", so that the three stay apart.
class JsonLine {
  public:
    explicit JsonLine(std::ostream& out) : out_(out) {}
    ~JsonLine() { flush(); }
    JsonLine(const JsonLine&) = delete;
    JsonLine& operator=(const JsonLine&) = delete;

    void open(char bracket) {
        separate();
        put(bracket);
        first_ = true;
    }
    void close(char bracket) {
        put(bracket);
        first_ = false;
    }
    // A key of the object under way; its value follows.
    void key(std::string utf8) {
        text(std::move(utf8));
        put(':');
        first_ = true;
    }
    void text(std::string utf8) {
        separate();
        put(Json(std::move(utf8)).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
    void number(double v) {
        separate();
        if (std::isnan(v)) {
            put("\"NaN\"");
        } else if (std::isinf(v)) {
            put(v > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        } else {
            char digits[64];
            put(std::string_view(digits,
                                 static_cast<std::size_t>(
                                     nlohmann::detail::to_chars(digits, digits + 64, v) - digits)));
        }
    }
    void integer(long long v) {
        separate();
        char digits[24];
        put(std::string_view(
            digits, static_cast<std::size_t>(std::to_chars(digits, digits + 24, v).ptr - digits)));
    }
    void literal(std::string_view word) { // null, true, false
        separate();
        put(word);
    }
    void end() {
        put('\n');
        flush();
    }

  private:
    void separate() {
        if (!first_) put(',');
        first_ = false;
    }
    void put(char c) {
        buffer_ += c;
        if (buffer_.size() >= kFlushAt) flush();
    }
    void put(std::string_view s) {
        buffer_ += s;
        if (buffer_.size() >= kFlushAt) flush();
    }
    void flush() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    static constexpr std::size_t kFlushAt = 64 << 10;
    std::ostream& out_;
    std::string buffer_;
    bool first_ = true;
};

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

// A field's key made unique among the keys before it ("key", "key#2", ...): JSON objects hold
// each key once, and a file may repeat one.
void fieldsObject(JsonLine& j, const Fields& fields) {
    const std::vector<std::string> keys = shownKeys(fields);
    j.open('{');
    for (std::size_t k = 0; k < keys.size(); ++k) {
        j.key(keys[k]);
        j.text(asUtf8(fields.items[k].shown()));
    }
    j.close('}');
}

std::string isoDate(const DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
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
        j.text(isoDate(sp.start->when));
    else
        j.literal("null");
    j.key("start_from_file");
    j.literal(!sp.start ? "null" : sp.start->fromFile ? "true" : "false");
    j.key("energy_calibration");
    if (sp.energyCalibration.empty())
        j.literal("null");
    else
        numbers(j, sp.energyCalibration);
    j.key("meta");
    fieldsObject(j, sp.meta);
    if (values) {
        j.key("x");
        if (sp.x.empty())
            j.literal("null");
        else
            numbers(j, sp.x);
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

void errorObject(std::ostream& out, const std::string& file, std::optional<int> number,
                 const std::string& description) {
    JsonLine j(out);
    j.open('{');
    j.key("source");
    j.text(asUtf8(file));
    j.key("error");
    j.open('{');
    j.key("number");
    if (number)
        j.integer(*number);
    else
        j.literal("null");
    j.key("description");
    j.text(description);
    j.close('}');
    j.close('}');
    j.end();
}

} // namespace

void writeInfo(std::ostream& out, const std::string& source, const Decoded& d, bool values) {
    JsonLine j(out);
    j.open('{');
    j.key("source");
    j.text(asUtf8(source));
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

int printInfo(const std::vector<std::string>& files, const std::string& subtype, bool values,
              std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& file : files) {
        try {
            const Decoded d = decodeFile(Source::file(file, subtype));
            writeInfo(out, file, d, values);
        } catch (const UnknownSubtype& e) {
            err << "trelvo-convert: " << e.what() << '\n';
            return 2;
        } catch (const Failure& f) {
            errorObject(out, file, f.number(), asUtf8(f.description()));
            err << file << ": Error " << f.number() << " " << f.description() << '\n';
            status = 1;
        } catch (const std::runtime_error& e) { // UnsupportedFormat, Rejected
            errorObject(out, file, std::nullopt, asUtf8(e.what()));
            err << file << ": " << e.what() << '\n';
            status = 1;
        } catch (const std::bad_alloc&) {
            errorObject(out, file, 7, failureDescription(7));
            err << file << ": Error 7 " << failureDescription(7) << '\n';
            status = 1;
        }
        if (!out) return 1; // no one reads the rest: the caller says so
    }
    return status;
}

int printFormats(std::ostream& out) {
    out << "extensions:";
    for (const std::string& e : readableExtensions()) out << ' ' << e;
    out << "\nsub-formats:";
    for (const std::string& s : subFormats()) out << ' ' << s;
    out << '\n';
    return 0;
}

} // namespace trelvo

#include "cli/info.h"

#include "app/catalog.h"
#include "app/decode.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <ostream>

namespace trelvo {
namespace {

using Json = nlohmann::ordered_json;

// A field's key made unique among the keys before it ("key", "key#2", ...): JSON objects hold
// each key once, and a file may repeat one.
Json fieldsObject(const Fields& fields) {
    Json o = Json::object();
    for (const Field& f : fields.items) {
        std::string key = asUtf8(f.key);
        for (int n = 2; o.contains(key); ++n) key = asUtf8(f.key) + "#" + std::to_string(n);
        o[key] = asUtf8(f.shown());
    }
    return o;
}

Json optionalText(const std::string& text) {
    return text.empty() ? Json(nullptr) : Json(asUtf8(text));
}

Json optionalNumber(const std::optional<double>& v) {
    return v ? Json(*v) : Json(nullptr);
}

std::string isoDate(const DateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

Json spectrumObject(const Spectrum& sp, bool values) {
    Json o;
    o["name"] = optionalText(sp.name);
    o["points"] = sp.size();
    o["counts"] = !sp.counts.empty();
    o["x_unit"] = optionalText(sp.xUnit);
    o["y_unit"] = optionalText(sp.yUnit);
    o["live_time"] = optionalNumber(sp.liveTime);
    o["real_time"] = optionalNumber(sp.realTime);
    o["start_time"] = sp.start ? Json(isoDate(sp.start->when)) : Json(nullptr);
    o["start_from_file"] = sp.start ? Json(sp.start->fromFile) : Json(nullptr);
    o["energy_calibration"] =
        sp.energyCalibration.empty() ? Json(nullptr) : Json(sp.energyCalibration);
    o["meta"] = fieldsObject(sp.meta);
    if (values) {
        o["x"] = sp.x.empty() ? Json(nullptr) : Json(sp.x);
        if (sp.counts.empty())
            o["y"] = sp.y;
        else
            o["y"] = sp.counts;
    }
    return o;
}

} // namespace

int printInfo(const std::vector<std::string>& files, const std::string& subtype, bool values,
              std::ostream& out, std::ostream& err) {
    int status = 0;
    for (const std::string& file : files) {
        Json o;
        o["source"] = asUtf8(file);
        try {
            const Decoded d = decodeFile(Source::file(file, subtype));
            o["format"] = d.format;
            o["title"] = optionalText(d.title);
            o["file_meta"] = fieldsObject(d.fileMeta);
            Json spectra = Json::array();
            for (const Spectrum& sp : d.spectra) spectra.push_back(spectrumObject(sp, values));
            o["spectra"] = std::move(spectra);
        } catch (const UnknownSubtype& e) {
            err << "trelvo-convert: " << e.what() << '\n';
            return 2;
        } catch (const Failure& f) {
            o["error"] = {{"number", f.number()}, {"description", asUtf8(f.description())}};
            err << file << ": Error " << f.number() << " " << f.description() << '\n';
            status = 1;
        } catch (const std::runtime_error& e) { // UnsupportedFormat, Rejected
            o["error"] = {{"number", nullptr}, {"description", asUtf8(e.what())}};
            err << file << ": " << e.what() << '\n';
            status = 1;
        } catch (const std::bad_alloc&) {
            o["error"] = {{"number", 7}, {"description", failureDescription(7)}};
            err << file << ": Error 7 " << failureDescription(7) << '\n';
            status = 1;
        }
        out << o.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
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

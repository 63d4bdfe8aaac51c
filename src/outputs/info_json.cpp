#include "outputs/info_json.h"

#include "runtime/encoding.h"

#include <cstdio>

namespace trelvo {
namespace {

using Json = InfoJson;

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

InfoJson infoMembers(const Decoded& d, bool values) {
    Json o;
    o["format"] = d.format;
    o["title"] = optionalText(d.title);
    o["file_meta"] = fieldsObject(d.fileMeta);
    Json spectra = Json::array();
    for (const Spectrum& sp : d.spectra) spectra.push_back(spectrumObject(sp, values));
    o["spectra"] = std::move(spectra);
    return o;
}

} // namespace trelvo

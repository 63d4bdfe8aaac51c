#include "outputs/info_json.h"

#include "runtime/encoding.h"

#include <cstdio>
#include <unordered_map>
#include <unordered_set>

namespace trelvo {
namespace {

using Json = InfoJson;

// A field's key made unique among the keys before it ("key", "key#2", ...): JSON objects hold
// each key once, and a file may repeat one.
// The keys taken and the next number to try for each key (so that a key repeated thousands of
// times, as the blocks of a linked file repeat theirs, takes linear time).
Json fieldsObject(const Fields& fields) {
    Json o = Json::object();
    // the keys are made unique here: appended without the object's own search for them
    auto& items = static_cast<Json::object_t::Container&>(o.get_ref<Json::object_t&>());
    items.reserve(fields.size());
    std::unordered_set<std::string> taken;
    std::unordered_map<std::string, int> next;
    for (const Field& f : fields.items) {
        const std::string base = asUtf8(f.key);
        std::string key = base;
        if (taken.count(key)) {
            int& n = next.try_emplace(base, 2).first->second;
            do key = base + "#" + std::to_string(n++);
            while (taken.count(key));
        }
        taken.insert(key);
        items.emplace_back(key, Json(asUtf8(f.shown())));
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

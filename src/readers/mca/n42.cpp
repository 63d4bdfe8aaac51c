// ANSI N42.42 files: XML written by radiation detection instruments (hand-held identifiers,
// portal monitors, spectrometers) and by gamma analysis programs. Two editions are in use:
//   N42-2011  RadInstrumentData: RadDetectorInformation and EnergyCalibration (CoefficientValues)
//             elements with an id; RadMeasurement elements holding StartDateTime,
//             RealTimeDuration and Spectrum elements, each with LiveTimeDuration and
//             ChannelData (compressionCode="CountedZeroes" or none) and referring to its
//             detector and calibration by radDetectorInformationReference and
//             energyCalibrationReference.
//   N42-2006  N42InstrumentData: Measurement elements whose Spectrum elements (directly or in
//             DetectorData / DetectorMeasurement / SpectrumMeasurement) hold StartTime,
//             RealTime, LiveTime, Calibration (Type="Energy", Equation/Coefficients) and
//             ChannelData (Compression="CountedZeroes"); a Spectrum may instead name the
//             calibration by its ID in CalibrationIDs, and times and start may stand at the
//             levels above it (SampleRealTime, StartTime of DetectorData).
// Durations are xs:duration texts ("PT1200.5S", also "PT1200.0" without the unit); starts are
// xs:dateTime texts, kept to the second as written (the zone stays in the start's field). In
// CountedZeroes data a 0 is followed by the number of zero channels it stands for.
// Every Spectrum element of the file is one spectrum, in the file's order; a file without any
// gives its gross counts (GrossCounts, CountData), a file without those its dose rates. Values
// that are all whole numbers are counts.
#include "readers/mca/n42.h"

#include "model/formats/mca.h"

#include "readers/mca/xml_tree.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

// More channels than any analyser has: CountedZeroes data that would expand past it are a
// fault of the file, not memory to take.
constexpr std::size_t kMostChannels = std::size_t{1} << 24;

// Calls `f` for each item of a list text ("0 41 1 268"), apart by blanks, tabs, line ends or
// commas.
template <class F>
void forEachItem(std::string_view text, F&& f) {
    constexpr std::string_view kApart = " \t\r\n,";
    std::size_t p = text.find_first_not_of(kApart);
    while (p != std::string_view::npos) {
        std::size_t end = text.find_first_of(kApart, p);
        if (end == std::string_view::npos) end = text.size();
        f(text.substr(p, end - p));
        p = text.find_first_not_of(kApart, end);
    }
}

// A whole number item, exactly; none for any other text.
std::optional<std::int64_t> wholeOf(std::string_view t) {
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    std::int64_t v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

// A finite xs:double item; none for any other text.
std::optional<double> numberOf(std::string_view t) {
    if (!t.empty() && t[0] == '+') t.remove_prefix(1);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::vector<double> numbersOf(std::string_view text, const std::string& what) {
    std::vector<double> v;
    forEachItem(text, [&](std::string_view item) {
        const std::optional<double> n = numberOf(item);
        if (!n) fail(err::TypeMismatch, what + " holds \"" + std::string(item) + "\", no number");
        v.push_back(*n);
    });
    return v;
}

// The seconds of an xs:duration ("PT595798.000S", "P1DT2H", "PT1200.0"); none when the text is
// none (a year or a month has no fixed length).
std::optional<double> durationOf(std::string_view t) {
    if (t.empty() || t[0] != 'P') {
        const std::optional<double> plain = numberOf(t);
        return plain && *plain >= 0 ? plain : std::nullopt;
    }
    t.remove_prefix(1);
    double seconds = 0;
    bool inTime = false, any = false;
    while (!t.empty()) {
        if (t[0] == 'T') {
            inTime = true;
            t.remove_prefix(1);
            continue;
        }
        std::size_t n = 0;
        while (n < t.size() && (std::isdigit(static_cast<unsigned char>(t[n])) || t[n] == '.')) ++n;
        const std::optional<double> v = numberOf(t.substr(0, n));
        if (!v) return std::nullopt;
        any = true;
        const char unit = n < t.size() ? t[n] : 'S'; // the seconds' unit may be left out
        if (n == t.size() && !inTime) return std::nullopt;
        double scale = 0;
        if (unit == 'D' && !inTime) scale = 86400;
        if (inTime) scale = unit == 'H' ? 3600 : unit == 'M' ? 60 : unit == 'S' ? 1 : 0;
        if (scale == 0) return std::nullopt;
        seconds += *v * scale;
        t.remove_prefix(std::min(n + 1, t.size()));
    }
    return any ? std::optional<double>(seconds) : std::nullopt;
}

bool isLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// An xs:dateTime "YYYY-MM-DDThh:mm:ss[.fff][zone]" to the second; none when it names no
// instant of the calendar ("2020-01-00").
std::optional<DateTime> dateTimeOf(std::string_view t) {
    auto field = [&](std::size_t at, std::size_t n) {
        int v = 0;
        if (at + n > t.size()) return -1;
        for (std::size_t i = at; i < at + n; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
            v = 10 * v + (t[i] - '0');
        }
        return v;
    };
    if (t.size() < 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    const int year = field(0, 4), month = field(5, 2), day = field(8, 2);
    const int hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    static constexpr int kMonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || hour < 0 || hour > 24 || (hour == 24 && (minute != 0 || second != 0)))
        return std::nullopt;
    if (day > (month == 2 && !isLeapYear(year) ? 28 : kMonthDays[month - 1])) return std::nullopt;
    std::size_t p = 19;
    if (p < t.size() && t[p] == '.') {
        ++p;
        if (p >= t.size() || !std::isdigit(static_cast<unsigned char>(t[p]))) return std::nullopt;
        while (p < t.size() && std::isdigit(static_cast<unsigned char>(t[p]))) ++p;
    }
    const std::string_view zone = t.substr(p);
    const bool zoned = zone.empty() || zone == "Z" ||
                       (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':');
    if (!zoned) return std::nullopt;
    if (hour == 24) return afterEpoch(fromCalendar(year, month, day), 86400);
    return fromCalendar(year, month, day, hour, minute, second);
}

// A full-range-fraction calibration, E = C0 + C1 x + C2 x^2 + C3 x^3 + C4 / (1 + 60 x) with x
// the channel over the number of channels, as a polynomial in the channel where it is one (no
// C4 term); none otherwise.
std::vector<double> fromFullRangeFraction(std::string_view text, const std::string& what,
                                          std::size_t channels) {
    std::vector<double> c = numbersOf(text, what);
    if (c.size() > 5 || (c.size() == 5 && c[4] != 0) || channels == 0) return {};
    c.resize(std::min<std::size_t>(c.size(), 4));
    double scale = 1;
    for (double& term : c) {
        term /= scale;
        scale *= static_cast<double>(channels);
    }
    return c;
}

// The first child of one of those local names of `e` or of the nearest element above it that
// has one, below `root` (whose children are the measurements: a search never runs through all
// of them).
XmlElement nearest(XmlElement e, XmlElement root, std::initializer_list<std::string_view> names) {
    for (; e && !(e == root); e = e.parent())
        for (const std::string_view n : names)
            if (XmlElement c = e.firstChild(n)) return c;
    return {};
}

// The values of a ChannelData (or CountData) element into the spectrum, the zero runs of
// CountedZeroes expanded, in one pass over the text. Values that are all whole numbers are
// counts, read exactly (beyond 2^53 too).
void readChannelData(Spectrum& sp, XmlElement data, const std::string& what) {
    std::string_view code = data.attribute("compressionCode");
    if (code.empty()) code = data.attribute("Compression");
    const bool counted = code == "CountedZeroes";
    if (!counted && !code.empty() && code != "None")
        fail(err::InvalidCall,
             what + " is compressed as \"" + std::string(code) + "\", which is not read");
    std::string joined;
    const std::string_view text = data.textView(joined);
    std::vector<double> y;
    std::vector<std::int64_t> counts;
    bool whole = true, runFollows = false;
    auto tooMany = [&](std::size_t more) {
        if (y.size() + more > kMostChannels)
            fail(err::Overflow,
                 what + " holds more than " + std::to_string(kMostChannels) + " channels");
    };
    forEachItem(text, [&](std::string_view item) {
        const std::optional<std::int64_t> w = wholeOf(item);
        double v = 0;
        if (w) {
            v = static_cast<double>(*w);
        } else if (const std::optional<double> d = numberOf(item)) {
            v = *d;
        } else {
            fail(err::TypeMismatch, what + " holds \"" + std::string(item) + "\", no number");
        }
        if (runFollows) {
            runFollows = false;
            if (v < 0 || v != std::floor(v) || v > static_cast<double>(kMostChannels))
                fail(err::Overflow, what + " has a run of " + std::string(item) + " zero channels");
            const auto n = static_cast<std::size_t>(v);
            tooMany(n);
            y.insert(y.end(), n, 0.0);
            if (whole) counts.insert(counts.end(), n, 0);
            return;
        }
        if (counted && v == 0) {
            runFollows = true;
            return;
        }
        if (whole && !w && (v != std::floor(v) || std::fabs(v) >= 9.2e18)) {
            whole = false;
            std::vector<std::int64_t>().swap(counts);
        }
        tooMany(1);
        y.push_back(v);
        if (whole) counts.push_back(w ? *w : static_cast<std::int64_t>(v));
    });
    if (runFollows) fail(err::PastEnd, what + " ends in a 0 without the number of zero channels");
    sp.y = std::move(y);
    if (whole) sp.counts = std::move(counts);
}

class Reader {
  public:
    explicit Reader(XmlElement root) : root_(root) {
        forEachElement(root, [&](XmlElement e) {
            if (e.is("EnergyCalibration") || e.is("Calibration")) {
                const std::string_view id =
                    e.is("Calibration") ? e.attribute("ID") : e.attribute("id");
                if (!id.empty()) calibrations_.emplace(std::string(id), e);
                energyCalibrations_ += e.is("EnergyCalibration");
                if (e.is("EnergyCalibration")) onlyCalibration_ = e;
            } else if (e.is("RadDetectorInformation") && !e.attribute("id").empty()) {
                detectors_.emplace(std::string(e.attribute("id")), e);
            }
        });
        if (energyCalibrations_ != 1) onlyCalibration_ = {};
    }

    Decoded decode() {
        Decoded d;
        d.values = file_;
        d.format = "n42";
        const bool edition2011 = root_.is("RadInstrumentData");
        d.fileMeta.add("edition", edition2011 ? "N42-2011" : "N42-2006");
        fileFields(d);
        for (const char* kind : {"Spectrum", "GrossCounts", "DoseRate"}) {
            int ordinal = 0;
            forEachElement(root_, [&](XmlElement e) {
                if (e.is(kind)) addSpectrum(d, e, ++ordinal);
            });
            if (!d.spectra.empty()) break;
        }
        if (d.spectra.empty())
            fail(err::Subscript, "the file holds no spectrum, gross counts or dose rate");
        return d;
    }

  private:
    void fileFields(Decoded& d) const {
        Fields& f = d.fileMeta;
        for (const XmlElement r : root_.children("Remark")) {
            f.add("remark", r.text());
            d.remarks.add("", r.text());
        }
        if (XmlElement creator = root_.firstChild("RadInstrumentDataCreatorName"))
            f.add("creator", creator.text());
        XmlElement info = root_.firstChild("RadInstrumentInformation");
        if (!info) info = nearestBelow("InstrumentInformation");
        if (!info) return;
        for (XmlElement c = info.firstChild(); c; c = c.nextSibling())
            if (!c.firstChild() && !c.text().empty()) f.add(std::string(c.localName()), c.text());
        // the 2011 names, else those of 2006
        Instrument& in = d.instrument;
        in.manufacturer = named(info, {"RadInstrumentManufacturerName", "Manufacturer"});
        in.model = named(info, {"RadInstrumentModelName", "InstrumentModel"});
        in.identifier = named(info, {"RadInstrumentIdentifier", "InstrumentID"});
        in.description = named(info, {"RadInstrumentDescription"});
        in.classCode = leafText(info, "RadInstrumentClassCode");
    }

    // The text of the first child of that local name that holds a text and no elements; empty
    // when none.
    static std::string leafText(XmlElement parent, std::string_view local) {
        for (XmlElement c = parent.firstChild(); c; c = c.nextSibling())
            if (c.is(local) && !c.firstChild())
                if (std::string t = c.text(); !t.empty()) return t;
        return {};
    }

    // The first of those names' texts that is not blank; empty when none.
    static std::string named(XmlElement info, std::initializer_list<std::string_view> locals) {
        for (const std::string_view local : locals) {
            std::string t = leafText(info, local);
            if (t.find_first_not_of(" \t\r\n") != std::string::npos) return t;
        }
        return {};
    }

    XmlElement nearestBelow(std::string_view local) const {
        XmlElement found;
        forEachElement(root_, [&](XmlElement e) {
            if (!found && e.is(local)) found = e;
        });
        return found;
    }

    void addSpectrum(Decoded& d, XmlElement e, int ordinal) {
        Spectrum& sp = d.spectra.emplace_back();
        const std::string what = std::string(e.localName()) + " " + std::to_string(ordinal);
        Fields& m = sp.meta;
        auto v = std::make_shared<N42SpectrumValues>();
        sp.values = v;
        v->kind = e.localName();
        m.add("kind", v->kind);
        XmlElement measurement = e.parent();
        while (measurement && !measurement.is("RadMeasurement") && !measurement.is("Measurement") &&
               !measurement.is("DerivedData"))
            measurement = measurement.parent();
        if (measurement && !measurement.attribute("id").empty())
            m.add("measurement", std::string(measurement.attribute("id")));
        if (measurement)
            if (XmlElement c = measurement.firstChild("MeasurementClassCode"))
                m.add("class", sp.measurementClass = c.text());
        detectorFields(sp, e);
        if (!e.attribute("id").empty()) sp.name = e.attribute("id");
        if (sp.name.empty()) sp.name = sp.detector.name;

        // remarks from the measurement down to the spectrum
        std::vector<XmlElement> levels;
        for (XmlElement up = e; up && !(up == root_); up = up.parent())
            levels.insert(levels.begin(), up);
        for (const XmlElement level : levels)
            for (const XmlElement r : level.children("Remark")) {
                m.add("remark", r.text());
                sp.remarks.add("", r.text());
            }

        times(sp, e, v->notices);
        if (!values(sp, e, what)) {
            // nothing to convert, and the other spectra of the file are still there
            d.spectra.pop_back();
            file_->notices.push_back(what + " holds no values: it is left out");
            d.fileMeta.add("notice", file_->notices.back());
            return;
        }
        calibration(sp, e);
    }

    void detectorFields(Spectrum& sp, XmlElement e) const {
        std::string detector(e.attribute("radDetectorInformationReference"));
        std::string category;
        if (!detector.empty()) {
            const auto it = detectors_.find(detector);
            if (it != detectors_.end()) {
                if (XmlElement n = it->second.firstChild("RadDetectorName")) detector = n.text();
                if (XmlElement c = it->second.firstChild("RadDetectorCategoryCode"))
                    category = c.text();
            }
        } else {
            for (XmlElement up = e; up && detector.empty(); up = up.parent()) {
                detector = up.attribute("Detector");
                category = up.attribute("DetectorType");
            }
        }
        if (!detector.empty()) sp.meta.add("detector", detector);
        if (!category.empty()) sp.meta.add("detector category", category);
        sp.detector.name = std::move(detector);
        sp.detector.category = std::move(category);
    }

    void times(Spectrum& sp, XmlElement e, std::vector<std::string>& notices) const {
        Fields& m = sp.meta;
        auto notice = [&](std::string text) {
            notices.push_back(text);
            m.add("notice", std::move(text));
        };
        auto duration = [&](XmlElement t, const char* key) -> std::optional<double> {
            if (!t) return std::nullopt;
            const std::string text = t.text();
            m.add(key, text);
            const std::optional<double> s = durationOf(text);
            if (!s)
                notice(std::string("the ") + key + " \"" + text +
                       "\" is no duration: it is left unset");
            return s;
        };
        XmlElement live = e.firstChild("LiveTimeDuration");
        if (!live) live = e.firstChild("LiveTime");
        sp.liveTime = duration(live, "live time");
        sp.realTime = duration(
            nearest(e, root_, {"RealTimeDuration", "RealTime", "SampleRealTime"}), "real time");
        if (XmlElement start = nearest(e, root_, {"StartDateTime", "StartTime"})) {
            const std::string text = start.text();
            m.add("start", text);
            if (const std::optional<DateTime> when = dateTimeOf(text)) {
                sp.start = StartTime{*when, true};
                sp.startText = text;
            } else {
                notice("the start \"" + text + "\" is no date and time: it is left unset");
            }
        }
    }

    // False when the element holds no values.
    bool values(Spectrum& sp, XmlElement e, const std::string& what) const {
        if (e.is("DoseRate")) {
            XmlElement v = e.firstChild("DoseRateValue");
            if (v) sp.y = numbersOf(v.text(), what);
            sp.yUnit = "\xC2\xB5Sv/h"; // the unit the standard fixes
            return !sp.y.empty();
        }
        XmlElement data = e.firstChild(e.is("GrossCounts") ? "CountData" : "ChannelData");
        if (!data && e.is("GrossCounts")) data = e; // N42-2006: the count is the element's text
        if (data) readChannelData(sp, data, what);
        return !sp.y.empty();
    }

    static bool isEnergyCalibration(XmlElement c) {
        return c.is("EnergyCalibration") || c.attribute("Type").empty() ||
               c.attribute("Type") == "Energy";
    }

    // The energy calibration of a spectrum: the one it refers to (by reference or by ID), the
    // one inside it, the one energy calibration of a level above it (N42-2006 measurements
    // hold one for all their spectra), or else the file's only EnergyCalibration.
    XmlElement calibrationOf(XmlElement e) const {
        auto byId = [&](std::string_view id) {
            const auto it = calibrations_.find(std::string(id));
            return it != calibrations_.end() && isEnergyCalibration(it->second) ? it->second
                                                                                : XmlElement();
        };
        XmlElement cal;
        if (const std::string_view ref = e.attribute("energyCalibrationReference"); !ref.empty())
            cal = byId(ref);
        forEachItem(e.attribute("CalibrationIDs"), [&](std::string_view id) {
            if (!cal) cal = byId(id);
        });
        for (XmlElement level = e; level && !cal && !(level == root_); level = level.parent()) {
            int found = 0;
            for (const XmlElement c : level.children("Calibration"))
                if (isEnergyCalibration(c) && ++found == 1) cal = c;
            if (found > 1 && !(level == e)) cal = {};
        }
        if (!cal && e.is("Spectrum")) cal = onlyCalibration_;
        return cal;
    }

    void calibration(Spectrum& sp, XmlElement e) const {
        const XmlElement cal = calibrationOf(e);
        if (!cal) return;
        Fields& m = sp.meta;
        const std::string what = "the energy calibration of " + std::string(e.localName());
        std::vector<double> c;
        if (cal.is("EnergyCalibration")) {
            if (!cal.attribute("id").empty())
                m.add("energy calibration", std::string(cal.attribute("id")));
            if (XmlElement v = cal.firstChild("CoefficientValues")) {
                m.add("energy coefficients", v.text());
                c = numbersOf(v.text(), what);
            }
            for (const char* table : {"EnergyValues", "ChannelValues", "EnergyBoundaryValues"})
                if (XmlElement v = cal.firstChild(table)) m.add(table, v.text());
        } else {
            if (!cal.attribute("ID").empty())
                m.add("energy calibration", std::string(cal.attribute("ID")));
            if (!cal.attribute("EnergyUnits").empty())
                m.add("energy units", std::string(cal.attribute("EnergyUnits")));
            XmlElement eq = cal.firstChild("Equation");
            const std::string_view model = eq ? eq.attribute("Model") : std::string_view();
            if (!model.empty()) m.add("energy model", std::string(model));
            if (XmlElement v = eq ? eq.firstChild("Coefficients") : XmlElement()) {
                m.add("energy coefficients", v.text());
                if (model.empty() || model == "Polynomial") c = numbersOf(v.text(), what);
                if (model == "FullRangeFraction")
                    c = fromFullRangeFraction(v.text(), what, sp.size());
            }
        }
        while (!c.empty() && c.back() == 0) c.pop_back();
        if (c.size() >= 2) sp.energyCalibration = std::move(c);
    }

    XmlElement root_;
    std::map<std::string, XmlElement> calibrations_, detectors_;
    std::shared_ptr<N42Values> file_ = std::make_shared<N42Values>();
    XmlElement onlyCalibration_;
    int energyCalibrations_ = 0;
};

// The text after `p` past blanks, processing instructions, comments and a document type.
std::size_t pastProlog(std::string_view h, std::size_t p) {
    for (;;) {
        while (p < h.size() && (h[p] == ' ' || h[p] == '\t' || h[p] == '\r' || h[p] == '\n')) ++p;
        std::string_view end;
        if (h.compare(p, 2, "<?") == 0)
            end = "?>";
        else if (h.compare(p, 4, "<!--") == 0)
            end = "-->";
        else if (h.compare(p, 2, "<!") == 0)
            end = ">";
        else
            return p;
        const std::size_t at = h.find(end, p + 2);
        if (at == std::string_view::npos) return h.size();
        p = at + end.size();
    }
}

} // namespace

bool isN42(std::string_view head) {
    // UTF-16 text: its ASCII characters are enough to find the root element's name
    const bool le = head.compare(0, 2, "\xFF\xFE") == 0, be = head.compare(0, 2, "\xFE\xFF") == 0;
    if (le || be) {
        std::string ascii;
        for (std::size_t i = 2; i + 1 < head.size(); i += 2)
            ascii += head[le ? i + 1 : i] == '\0' ? head[le ? i : i + 1] : '?';
        return isN42(ascii);
    }
    std::size_t p = head.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    p = pastProlog(head, p);
    if (p >= head.size() || head[p] != '<') return false;
    const std::size_t end = head.find_first_of(" \t\r\n/>", p + 1);
    if (end == std::string_view::npos) return false;
    std::string_view name = head.substr(p + 1, end - p - 1);
    if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos)
        name.remove_prefix(colon + 1);
    return name == "RadInstrumentData" || name == "N42InstrumentData";
}

Decoded decodeN42(const Source& src) {
    const XmlDocument doc(src.bytes().view());
    const XmlElement root = doc.root();
    if (!root.is("RadInstrumentData") && !root.is("N42InstrumentData"))
        fail(err::BadRecord,
             "the file is not N42: its root element is " + std::string(root.name()));
    return Reader(root).decode();
}

} // namespace trelvo

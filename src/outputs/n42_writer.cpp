// The N42 file of a counted spectrum model (ANSI N42.42-2011, the schema of the namespace
// http://physics.nist.gov/N42/2011/N42). The document, in the schema's order:
//   RadInstrumentData          n42DocUUID, the file's sample and description texts as Remarks
//     RadInstrumentDataCreatorName  "Trelvo"
//     RadInstrumentInformation      manufacturer, model, class and version: the file's own where
//                                   it names them (`Decoded::instrument`), else "unknown" and
//                                   "Other"
//     RadDetectorInformation        one per detector, category and kind "Other" where unknown
//     RadMeasurement                one a spectrum: MeasurementClassCode, StartDateTime,
//                                   RealTimeDuration, Spectrum (LiveTimeDuration, ChannelData)
//     EnergyCalibration             one per distinct calibration, CoefficientValues of three
//                                   terms (the schema's quadratic form)
// Every Spectrum refers to an EnergyCalibration (the schema requires it): a spectrum without a
// calibration refers to one that holds no coefficients, and so does a calibration the quadratic
// form cannot hold, whose terms then stand in its Remark. Durations are xs:duration texts of
// the exact seconds ("PT1200.5S", the shortest text that reads back as the same double), starts
// xs:dateTime texts without a zone (the files' starts are local times). Texts are UTF-8, the
// model's single-byte texts read in the Windows code page; characters XML 1.0 cannot hold
// become U+FFFD. The UUID is derived from the document's content, so that the same model
// always gives the same bytes. Every line ends with CR LF.
#include "outputs/n42_writer.h"

#include "outputs/standard.h"

#include "runtime/dates.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/stop.h"
#include "runtime/textfile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace trelvo {
namespace {

constexpr std::string_view kNamespace = "http://physics.nist.gov/N42/2011/N42";
constexpr std::string_view kUnknown = "unknown"; // the neutral text of a required name
constexpr std::size_t kChannelsPerLine = 16;

// The schema's codes a file's own code must be one of to be kept.
constexpr std::array<std::string_view, 14> kInstrumentClasses = {
    "Backpack",
    "Dosimeter",
    "Electronic Personal Emergency Radiation Detector",
    "Mobile System",
    "Network Area Monitor",
    "Neutron Handheld",
    "Personal Radiation Detector",
    "Radionuclide Identifier",
    "Portal Monitor",
    "Spectroscopic Portal Monitor",
    "Spectroscopic Personal Radiation Detector",
    "Gamma Handheld",
    "Transportable System",
    "Other"};
constexpr std::array<std::string_view, 6> kDetectorCategories = {"Gamma", "Neutron", "Alpha",
                                                                 "Beta",  "X-ray",   "Other"};
constexpr std::array<std::string_view, 5> kMeasurementClasses = {
    "Foreground", "Background", "Calibration", "IntrinsicActivity", "NotSpecified"};

template <std::size_t N>
bool isOneOf(std::string_view code, const std::array<std::string_view, N>& codes) {
    for (const std::string_view c : codes)
        if (c == code) return true;
    return false;
}

std::string durationText(double seconds) {
    return "PT" + roundTripFixed(seconds) + "S";
}

// A text of the model as XML character data: UTF-8, the five markup characters as references,
// and CR and LF too (a CR would read back as a line feed, and the file's own lines all end in
// CR LF), characters XML 1.0 cannot hold (controls other than tab, U+FFFE, U+FFFF) as U+FFFD.
void appendText(std::string& out, std::string_view text) {
    const std::string utf8 = asUtf8(shownText(text));
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\n':
            out += "&#10;";
            break;
        case '\t':
            out += c;
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\xEF\xBF\xBD";
            } else if (c == '\xEF' && i + 2 < utf8.size() && utf8[i + 1] == '\xBF' &&
                       (utf8[i + 2] == '\xBE' || utf8[i + 2] == '\xBF')) {
                out += "\xEF\xBF\xBD";
                i += 2;
            } else {
                out += c;
            }
        }
    }
}

// A text that an element the schema requires to be non-blank can hold.
bool isNonBlank(std::string_view text) {
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return true;
    return false;
}

// A name of the model as one line (tabs and line ends as blanks: the schema's names hold no
// other white space); empty when it is blank.
std::string oneLine(std::string_view name) {
    std::string t(shownText(name));
    for (char& c : t)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return isNonBlank(t) ? t : std::string();
}

// A remark's text as the document holds it: its name first where it has one.
std::string remarkText(const FieldView& r) {
    return r.key.empty() ? std::string(r.text) : std::string(r.key) + ": " + std::string(r.text);
}

// How a spectrum is named in a refusal.
std::string spectrumName(const Decoded& d, std::size_t k, std::string_view input) {
    if (d.spectra.size() == 1) return std::string(input);
    return "spectrum " + std::to_string(k + 1) + " of " + std::string(input);
}

// What values that are not counts are, as a refusal says it: the unit in lower case where it
// is a word or two ("absorbance"), as the file names it otherwise ("values in µSv/h").
std::string whatItHolds(const Spectrum& sp) {
    if (sp.size() == 0) return "no channels";
    std::string unit = asUtf8(sp.yUnit);
    const std::size_t from = unit.find_first_not_of(" \t\r\n");
    unit = from == std::string::npos
               ? std::string()
               : unit.substr(from, unit.find_last_not_of(" \t\r\n") + 1 - from);
    bool words = !unit.empty();
    for (const char c : unit)
        words = words && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ');
    if (!words) return unit.empty() ? "values that are not counts" : "values in " + unit;
    for (char& c : unit)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return unit == "unknown" ? "values that are not counts" : unit;
}

// What a spectrum lacks of what N42 needs ("no start", "a real time of 0 s"); empty when none.
std::vector<std::string> timeFaults(const Spectrum& sp) {
    std::vector<std::string> faults;
    if (!sp.start || !sp.start->fromFile)
        faults.push_back("no start");
    else if (sp.start->when.year < 1 || sp.start->when.year > 9999)
        faults.push_back("a start in the year " + std::to_string(sp.start->when.year));
    auto seconds = [](double v) {
        return std::isfinite(v) ? roundTripText(v) + " s" : "no number";
    };
    if (!sp.liveTime)
        faults.push_back("no live time");
    else if (!std::isfinite(*sp.liveTime) || *sp.liveTime < 0)
        faults.push_back("a live time of " + seconds(*sp.liveTime));
    if (!sp.realTime)
        faults.push_back("no real time");
    else if (!std::isfinite(*sp.realTime) || *sp.realTime <= 0)
        faults.push_back("a real time of " + seconds(*sp.realTime));
    return faults;
}

std::string joined(const std::vector<std::string>& items) {
    std::string t;
    for (std::size_t i = 0; i < items.size(); ++i)
        t += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return t;
}

// 128 bits of the document's bytes as a UUID of RFC 9562's version 8 (its bits are the
// writer's own): two FNV-1a hashes of different bases (one of them the document's size), each
// finished by a mixing step. The bytes are added in pieces.
class ContentHash {
  public:
    explicit ContentHash(std::uint64_t size) : b_(0x84222325CBF29CE4ULL ^ size) {}
    void add(std::string_view bytes) {
        std::uint64_t a = a_, b = b_;
        for (const char c : bytes) {
            a = (a ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
            b = (b ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL + 0x9E3779B97F4A7C15ULL;
        }
        a_ = a;
        b_ = b;
    }
    std::string uuid() const;

  private:
    std::uint64_t a_ = 0xCBF29CE484222325ULL, b_;
};

std::string ContentHash::uuid() const {
    auto mix = [](std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    std::uint64_t a = mix(a_), b = mix(b_);
    a = (a & ~0xF000ULL) | 0x8000ULL;                        // version 8
    b = (b & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL; // the RFC's variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string uuid;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) uuid += '-';
        const std::uint64_t half = i < 16 ? a : b;
        uuid += kHex[(half >> (60 - 4 * (i % 16))) & 0xF];
    }
    return uuid;
}

// Detectors are the same where their texts are.
struct DetectorOrder {
    bool operator()(const Detector& a, const Detector& b) const {
        return std::tie(a.name, a.category, a.description) <
               std::tie(b.name, b.category, b.description);
    }
};

// The document below its root element's start tag, handed to `take` a piece at a time as it is
// made (the UUID in the start tag is taken from it: a large document is made more than once,
// never held whole).
class Document {
  public:
    using Take = std::function<void(std::string_view)>;
    Document(const Decoded& d, Take take) : d_(d), take_(std::move(take)) {}

    void body() {
        fileRemarks();
        element("  ", "RadInstrumentDataCreatorName", "Trelvo");
        instrument();
        std::vector<std::size_t> detectorOf, calibrationOf;
        for (const Spectrum& sp : d_.spectra) {
            detectorOf.push_back(detectorIndex(sp));
            calibrationOf.push_back(calibrationIndex(sp.energyCalibration));
        }
        detectors();
        for (std::size_t k = 0; k < d_.spectra.size(); ++k)
            measurement(k, detectorOf[k], calibrationOf[k]);
        calibrations();
        out_ += "</RadInstrumentData>\r\n";
        take_(out_);
        out_.clear();
    }

  private:
    void element(std::string_view indent, std::string_view name, std::string_view text) {
        out_ += indent;
        out_ += '<';
        out_ += name;
        out_ += '>';
        appendText(out_, text);
        out_ += "</";
        out_ += name;
        out_ += ">\r\n";
        handOn();
    }
    // what was made so far to `take`, once it is a piece
    void handOn() {
        if (out_.size() < kPiece) return;
        stopPoint(out_.size());
        take_(out_);
        out_.clear();
    }
    void remarks(std::string_view indent, const std::vector<std::string>& texts) {
        for (const std::string& t : texts) element(indent, "Remark", t);
    }

    // The file's sample, description and comment texts with their names, an N42 input's
    // remarks as they are, and first the file's title where no sample names it; written as
    // they are read, for a file may hold millions.
    void fileRemarks() {
        bool sample = false;
        d_.forEachRemark([&](const FieldView& r) {
            sample = sample || (r.key == "sample" && isNonBlank(r.text));
        });
        if (!sample && isNonBlank(d_.title)) element("  ", "Remark", "title: " + d_.title);
        d_.forEachRemark([&](const FieldView& r) {
            if (isNonBlank(r.text)) element("  ", "Remark", remarkText(r));
        });
    }

    bool isN42() const { return d_.format == "n42"; }

    void instrument() {
        const Instrument& in = d_.instrument;
        auto named = [](std::string_view name) {
            const std::string t = oneLine(name);
            return t.empty() ? std::string(kUnknown) : t;
        };
        out_ += "  <RadInstrumentInformation id=\"instrument\">\r\n";
        element("    ", "RadInstrumentManufacturerName", named(in.manufacturer));
        if (const std::string id = oneLine(in.identifier); !id.empty())
            element("    ", "RadInstrumentIdentifier", id);
        element("    ", "RadInstrumentModelName", named(in.model));
        if (const std::string t = oneLine(in.description); !t.empty())
            element("    ", "RadInstrumentDescription", t);
        std::string code(shownText(in.classCode));
        if (!isOneOf(code, kInstrumentClasses)) code = "Other";
        element("    ", "RadInstrumentClassCode", code);
        out_ += "    <RadInstrumentVersion>\r\n";
        element("      ", "RadInstrumentComponentName", kUnknown);
        element("      ", "RadInstrumentComponentVersion", kUnknown);
        out_ += "    </RadInstrumentVersion>\r\n";
        out_ += "  </RadInstrumentInformation>\r\n";
    }

    std::size_t detectorIndex(const Spectrum& sp) {
        Detector det{std::string(shownText(sp.detector.name)),
                     std::string(shownText(sp.detector.category)),
                     std::string(shownText(sp.detector.description))};
        if (!isOneOf(det.category, kDetectorCategories)) det.category = "Other";
        const auto [it, added] = detectorIds_.emplace(det, detectors_.size());
        if (added) detectors_.push_back(det);
        return it->second;
    }

    void detectors() {
        for (std::size_t i = 0; i < detectors_.size(); ++i) {
            const Detector& det = detectors_[i];
            out_ += "  <RadDetectorInformation id=\"detector-" + std::to_string(i + 1) + "\">\r\n";
            if (isNonBlank(det.name)) element("    ", "RadDetectorName", det.name);
            element("    ", "RadDetectorCategoryCode", det.category);
            element("    ", "RadDetectorKindCode", "Other");
            if (isNonBlank(det.description))
                element("    ", "RadDetectorDescription", det.description);
            out_ += "  </RadDetectorInformation>\r\n";
        }
    }

    // Calibrations are the same where their terms are the same bits (a NaN term too).
    std::size_t calibrationIndex(const std::vector<double>& c) {
        std::string bits(c.size() * sizeof(double), '\0');
        if (!c.empty()) std::memcpy(bits.data(), c.data(), bits.size());
        const auto [it, added] = calibrationIds_.emplace(std::move(bits), calibrations_.size());
        if (added) calibrations_.push_back(c);
        return it->second;
    }

    void calibrations() {
        for (std::size_t i = 0; i < calibrations_.size(); ++i) {
            std::vector<double> c = calibrations_[i];
            out_ += "  <EnergyCalibration id=\"calibration-" + std::to_string(i + 1) + "\">\r\n";
            bool finite = true;
            for (const double v : c) finite = finite && std::isfinite(v);
            std::vector<double> terms = c;
            while (terms.size() > 3 && terms.back() == 0) terms.pop_back();
            if (c.empty()) {
                element("    ", "Remark", "the file holds no energy calibration");
            } else if (!finite || terms.size() > 3) {
                std::string text =
                    "the energy calibration of the file, a polynomial in the channel "
                    "that this form cannot hold, lowest order first:";
                for (const double v : c)
                    text += " " + (std::isfinite(v) ? roundTripText(v)
                                                    : std::string(std::isnan(v) ? "NaN"
                                                                  : v > 0       ? "INF"
                                                                                : "-INF"));
                element("    ", "Remark", text);
            } else {
                terms.resize(3, 0.0);
                std::string text;
                for (const double v : terms) text += (text.empty() ? "" : " ") + roundTripText(v);
                element("    ", "CoefficientValues", text);
            }
            out_ += "  </EnergyCalibration>\r\n";
        }
    }

    void measurement(std::size_t k, std::size_t detector, std::size_t calibration) {
        const Spectrum& sp = d_.spectra[k];
        const std::string n = std::to_string(k + 1);
        out_ += "  <RadMeasurement id=\"measurement-" + n + "\">\r\n";
        std::vector<std::string> texts;
        // an N42 input's spectrum is named by its id, which the document's own ids replace
        if (!isN42() && isNonBlank(sp.name) && !(sp.name == d_.title))
            texts.push_back("name: " + sp.name);
        for (const FieldView& r : sp.remarks)
            if (isNonBlank(r.text)) texts.push_back(remarkText(r));
        remarks("    ", texts);
        std::string code(shownText(sp.measurementClass));
        if (!isOneOf(code, kMeasurementClasses)) code = "NotSpecified";
        element("    ", "MeasurementClassCode", code);
        element("    ", "StartDateTime", startText(sp));
        element("    ", "RealTimeDuration", durationText(*sp.realTime));
        out_ += "    <Spectrum id=\"spectrum-" + n +
                "\" radDetectorInformationReference=\"detector-" + std::to_string(detector + 1) +
                "\" energyCalibrationReference=\"calibration-" + std::to_string(calibration + 1) +
                "\">\r\n";
        element("      ", "LiveTimeDuration", durationText(*sp.liveTime));
        out_ += "      <ChannelData>";
        char digits[24];
        for (std::size_t i = 0; i < sp.counts.size(); ++i) {
            out_ += i % kChannelsPerLine == 0 ? "\r\n        " : " ";
            out_.append(digits, wholeText(digits, sp.counts[i], false));
            handOn();
        }
        out_ += "\r\n      </ChannelData>\r\n";
        out_ += "    </Spectrum>\r\n";
        out_ += "  </RadMeasurement>\r\n";
    }

    // A start the file writes as an xs:dateTime keeps its text where it names the same second
    // (with its fraction and its zone); any other start is the model's local time.
    std::string startText(const Spectrum& sp) const {
        const std::string local = isoDateTime(sp.start->when);
        const std::string text(shownText(sp.startText));
        const bool plain = text.find_first_of(" \t\r\n<>&") == std::string::npos;
        return plain && text.compare(0, local.size(), local) == 0 ? text : local;
    }

    static constexpr std::size_t kPiece = 1 << 16;
    const Decoded& d_;
    Take take_;
    std::string out_;
    std::vector<Detector> detectors_;
    std::map<Detector, std::size_t, DetectorOrder> detectorIds_;
    std::vector<std::vector<double>> calibrations_;
    std::map<std::string, std::size_t> calibrationIds_;
};

} // namespace

std::string n42Refusal(const Decoded& d, std::string_view input, std::string_view output) {
    if (d.spectra.empty())
        return "N42 holds counted spectra; " + std::string(input) + " holds none";
    for (std::size_t k = 0; k < d.spectra.size(); ++k) {
        const Spectrum& sp = d.spectra[k];
        if (sp.size() == 0 || sp.counts.size() != sp.size())
            return "N42 holds counted spectra; " + spectrumName(d, k, input) + " holds " +
                   whatItHolds(sp);
    }
    for (std::size_t k = 0; k < d.spectra.size(); ++k) {
        const std::vector<std::string> faults = timeFaults(d.spectra[k]);
        if (!faults.empty())
            return std::string(output) +
                   " needs the start and the live and real times of each spectrum: " +
                   spectrumName(d, k, input) + " has " + joined(faults);
    }
    return {};
}

void writeN42(const Decoded& d, const std::string& path, std::string_view input) {
    const std::string refusal = n42Refusal(d, input, fileNameOf(path));
    if (!refusal.empty()) throw Failure(err::InvalidCall, refusal);
    // a document of up to kHeldDocument bytes is made once and held; a larger one is made
    // again for its hash once its size is known, and then again as it is written
    constexpr std::size_t kHeldDocument = std::size_t{8} << 20;
    std::string held;
    std::uint64_t size = 0;
    Document(d, [&](std::string_view piece) {
        size += piece.size();
        if (size <= kHeldDocument)
            held += piece;
        else
            held = std::string();
    }).body();
    ContentHash hash(size);
    if (size <= kHeldDocument)
        hash.add(held);
    else
        Document(d, [&](std::string_view piece) { hash.add(piece); }).body();
    TextWriter w(path);
    w.line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    w.text("<RadInstrumentData xmlns=\"")
        .text(kNamespace)
        .text("\" n42DocUUID=\"")
        .text(hash.uuid())
        .line("\">");
    if (size <= kHeldDocument)
        w.text(held);
    else
        Document(d, [&](std::string_view piece) { w.text(piece); }).body();
    w.close();
}

// The row of the standard outputs: the model as a whole decides (a spectrum of an N42 file
// needs what the file holds for all of them), so the refusal is the writer's own.
std::string n42Refuses(const Spectrum&) {
    return "";
}

std::vector<std::string> writeN42File(const Decoded& d, const std::string& path,
                                      const StandardOptions& o) {
    const std::string input = o.sourceName.empty() ? "the input" : o.sourceName;
    if (const std::string why = n42Refusal(d, input, fileNameOf(path)); !why.empty())
        throw CannotHold(why);
    writeN42(d, path, input);
    return {path};
}

} // namespace trelvo

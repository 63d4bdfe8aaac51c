// OMDAQ spectrum files (layout in omdaq_format.h): one spectrum of n channels, its counts plain
// or in the compact byte code, with the measurement's header fields in the file's order. The
// start is the header's date and time of day; the title is the target description. The real
// time is the elapsed time (seconds), the live time the total live time (10 us units); the
// energy calibration is E = gain x ch + offset (keV). A compact code that ends before channel n
// gives the channels it filled and the field "early end".
// A file whose signature or header version is unknown is refused with an OMDAQrejection.
#include "readers/iba/iba.h"

#include "model/source.h"
#include "readers/iba/omdaq_format.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"

#include <memory>
#include <string_view>

namespace trelvo {
namespace {

constexpr double kTicksPerSecond = 100000.0; // 10 us units

bool blankOrZero(std::string_view t) {
    return t.find_first_not_of(std::string_view(" \0", 2)) == t.npos;
}

// The date text's date and time of day (its characters 12 to 14 separate them); a missing time
// is midnight.
bool startOf(const std::string& text, DateTime& t) {
    const std::string_view time = std::string_view(text).substr(14, 5);
    return readOMDAQdate(std::string_view(text).substr(0, 11), t) &&
           (readOMDAQtime(time, t) || blankOrZero(time));
}

void headerFields(Fields& f, const OMDAQheader& h, const OMDAQlayout& l) {
    f.add("date text", h.date);
    f.add("target", h.target);
    f.addSingle("beam energy (MeV)", h.beamEnergy);
    f.addInteger("beam Z", h.z);
    f.addInteger("beam A", h.a);
    f.addInteger("beam Q (e)", h.q);
    f.addInteger("elapsed time (s)", h.elapsed);
    f.addInteger("charge pulses", h.chargePulses);
    f.addInteger("total run time (10 us)", h.runTime);
    f.addInteger("total live time (10 us)", h.liveTime);
    f.addInteger("channel 0 live time (10 us)", h.ch0LiveTime);
    f.addSingle("charge conversion factor", h.chargeFactor);
    f.addSingle("charge per pulse (C)", h.chargePerPulse);
    f.addInteger("ADC", h.adc);
    f.addInteger("compression", h.compression);
    f.addInteger("maximum counts", h.maxCounts);
    f.addInteger("total counts", h.totalCounts);
    f.addSingle("energy offset (keV)", h.calibration[0]);
    f.addSingle("energy gain (keV per channel)", h.calibration[1]);
    f.addSingle("calibration 3", h.calibration[2]);
    f.addInteger("radiation type", h.radiationType);
    f.add("radiation name", radiationName(h.version, h.radiationType));
    static constexpr const char* kGeometry[5] = {
        "detector area (mm2)", "detector-target distance (mm)", "detector-beam angle (deg)",
        "target in-plane tilt (deg)", "target out-of-plane tilt (deg)"};
    for (int i = 0; i < l.geometryValues; ++i) f.addSingle(kGeometry[i], h.geometry[i]);
}

} // namespace

Decoded decodeOmdaq(const Source& src) {
    ByteFile in = src.bytes(); // the compact code is read from a position of its own
    const int signature = in.u8(1);
    if (signature != kOMDAQsignature)
        throw OMDAQrejection(OMDAQrejection::Why::Signature, signature);
    const int version = in.u8(0);
    const OMDAQlayout* layout = omdaqLayout(version);
    if (!layout) throw OMDAQrejection(OMDAQrejection::Why::Version, version);
    const OMDAQlayout& l = *layout;

    Decoded d;
    const std::string& path = src.path();
    d.format = path.size() >= 2 && path.compare(path.size() - 2, 2, "._") == 0 ? "_" : "OMD";
    d.fileMeta.addInteger("header version", version);
    d.fileMeta.addInteger("channels", in.i16(4));
    in.require(0, l.data, "the " + std::to_string(l.data) + " bytes of its header");
    const OMDAQheader h = readOMDAQheader(in, version, l);
    headerFields(d.fileMeta, h, l);

    const long n = h.nChannels;
    if (n < 1) fail(err::BadRecord); // no channel to hold
    const std::int64_t dataLength = in.length() - l.data;
    d.fileMeta.addInteger("file length", in.length());
    d.fileMeta.addInteger("data offset", l.data);
    d.fileMeta.addInteger("data length", dataLength);
    const bool coded = omdaqCoded(h.compression, dataLength, n);
    d.fileMeta.addInteger("compact code", coded ? 1 : 0);

    auto values = std::make_shared<OmdaqValues>();
    values->geometryValues = l.geometryValues;
    values->radiationName = radiationName(h.version, h.radiationType);
    values->fileLength = in.length();
    values->dataOffset = l.data;
    values->dataLength = dataLength;
    values->compactCode = coded;

    OMDAQdata data;
    if (coded) {
        in.seek(l.data);
        data = decodeOMDAQdata(in, n);
        values->earlyEnd = data.earlyEnd;
        if (data.earlyEnd) {
            d.fileMeta.addInteger("early end", 1);
            data.counts.resize(static_cast<std::size_t>(data.filled));
        }
    } else {
        data.counts.assign(static_cast<std::size_t>(n), 0);
        in.getArray(l.data, data.counts.data(), data.counts.size());
    }

    values->header = h;
    d.values = std::move(values);
    d.title = omdaqTarget(h.target);
    Spectrum& sp = d.spectra.emplace_back();
    sp.name = d.title;
    sp.setCounts(std::vector<std::int64_t>(data.counts.begin(), data.counts.end()));
    sp.realTime = h.elapsed;
    sp.liveTime = h.liveTime / kTicksPerSecond;
    DateTime start;
    if (startOf(h.date, start)) sp.start = StartTime{start, true};
    if (h.calibration[1] != 0)
        sp.energyCalibration = {static_cast<double>(h.calibration[0]),
                                static_cast<double>(h.calibration[1])};
    return d;
}

} // namespace trelvo

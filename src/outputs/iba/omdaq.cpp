// The conversion of an OMDAQ spectrum file: the header file ".hdr", the measurement metadata one
// item per line, and the data file (".dat", or ".spe"/".spo" with that heading) with every
// channel's count, eight to a line. An unknown signature or header version halts the batch
// (errFlag 7); any other failure of the file is reported here, and the batch lists are emptied.
#include "outputs/iba/iba.h"

#include "model/formats/iba.h"
#include "outputs/channel_file.h"
#include "readers/iba/omdaq_format.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace trelvo {
namespace {

const char kDegree = '\xBA'; // the masculine ordinal indicator of the single-byte code page

// "dd-mm-yyyy hh:mm:ss" of the start, or the date text as it stands (its characters 12 and 13,
// separators, as blanks) when it is no date.
std::string measuredAt(const Spectrum& sp, std::string text) {
    if (sp.start) return ddmmyyyy(sp.start->when) + " " + hhmmss(sp.start->when);
    text[11] = text[12] = ' ';
    return text;
}

// The measurement date and time of the SPE heading: "dd-mm-yyyy  hh:mm:ss", each part as it
// stands when it cannot be read.
std::string speMeasured(const std::string& text) {
    DateTime t;
    const std::string date = text.substr(0, 11), time = text.substr(14, 5);
    return (readOMDAQdate(date, t) ? ddmmyyyy(t) : date) + "  " +
           (readOMDAQtime(time, t) ? hhmmss(t) : time);
}

// "###.0": one decimal, no digit before the separator for a value below 1.
std::string oneDecimalNoZero(double v, char sep) {
    std::string t = fixedText(v, 1, sep);
    if (t.compare(0, 2, std::string{'0', sep}) == 0)
        t.erase(0, 1);
    else if (t.compare(0, 3, std::string{'-', '0', sep}) == 0)
        t.erase(1, 1);
    return t;
}

std::string failureText(const Failure& f) {
    const std::string error =
        "Error " + std::to_string(f.number()) + " " + f.description() + " in ";
    if (f.number() == err::BadRecord)
        return "! CONTENTS TYPE NOT OMDAQ! !\r\n\r\n" + error + "\r\n\r\nCHECK CONTENS TYPE !";
    return "! CHECK FOR ERROR !\r\n\r\n" + error;
}

void reportFailure(Session& s, const Failure& f) {
    s.reject(failureText(f), Icon::Information);
    s.clearLists();
    s.setProgress(0);
}

// A whole header field, written as a number.
double whole(std::int64_t v) {
    return static_cast<double>(v);
}

void writeHeader(Session& s, const Decoded& d, TextWriter& hdr) {
    const OmdaqValues& v = d.formatValues<OmdaqValues>();
    const OMDAQheader& h = v.header;
    const Spectrum& sp = d.spectra.front();
    const char sep = s.regional.decimalSeparator;
    const double elapsed = *sp.realTime;

    hdr.text("_header version ").number(whole(h.version)).endLine();
    hdr.text("_data size: ").number(whole(h.nChannels)).endLine();
    hdr.line("_date of spectra:  " + measuredAt(sp, h.date));
    hdr.line("_target: " + d.title);

    hdr.text("_beam energy/MeV: ").number(h.beamEnergy).endLine();
    hdr.text("_beam A, Z, Q/e : ")
        .number(whole(h.a))
        .zone()
        .number(whole(h.z))
        .zone()
        .number(whole(h.q))
        .endLine();
    hdr.text("_elapsed time/s : ")
        .number(elapsed)
        .text(" [" + timeOfDay(static_cast<std::int32_t>(elapsed)) + "]")
        .endLine();
    hdr.text("_No. charge pulses: ").number(whole(h.chargePulses)).endLine();
    hdr.text("_total run time/s : ").number(whole(h.runTime) * 0.00001).endLine();
    hdr.text("_total live time/s: ").number(whole(h.liveTime) * 0.00001).endLine();
    hdr.text("_ch.0 live time/s : ").number(whole(h.ch0LiveTime) * 0.00001).endLine();
    hdr.text("_charge conversion factor and charge per pulse/C: ").number(h.chargeFactor).zone();
    hdr.number(h.chargePerPulse).endLine();
    const double charge =
        static_cast<double>(h.chargeFactor) * whole(h.chargePulses) * h.chargePerPulse * 1e9;
    hdr.line("_beam charge /nC : " + fixedText(charge, 1, sep));
    // without an elapsed time there is no current and no rate: the field stays empty
    hdr.line("_beam current/pA : " +
             (elapsed != 0 ? fixedText(charge / elapsed * 1000, 1, sep) : ""));

    hdr.text("_ADC ").number(whole(h.adc)).endLine();
    hdr.text("_compression (0 = no; 1 = yes): ").number(whole(h.compression)).endLine();
    hdr.text("_maximum counts  = ").number(whole(h.maxCounts)).endLine();
    const double total = whole(h.totalCounts);
    hdr.text("_total of counts = ").number(total).endLine();
    hdr.line("_Average rate/Hz =  " + (elapsed != 0 ? fixedText(total / elapsed, 2, sep) : ""));
    hdr.text("_system calibration: E/keV = ").number(h.calibration[1]).text("*ch + ");
    hdr.number(h.calibration[0]).endLine();
    hdr.line("_radiation type: " + v.radiationName);

    const float area = h.geometry[0];
    const float distance = h.geometry[1];
    hdr.text("_det area/mm.sq   =").number(area).endLine();
    hdr.text("_det_tgt dist/mm  =").number(distance).endLine();
    const double solidAngle = distance != 0 ? static_cast<double>(area) /
                                                  (static_cast<double>(distance) * distance) * 1000
                                            : 0;
    hdr.line("_det sol_angl/msr = " + (distance != 0 ? oneDecimalNoZero(solidAngle, sep) : ""));
    hdr.text(std::string("_det_beam angle/") + kDegree + " =").number(h.geometry[2]).endLine();
    hdr.text(std::string("_target in-plane tilt/") + kDegree + " =")
        .number(h.geometry[3])
        .endLine();
    if (v.geometryValues == 5)
        hdr.text(std::string("_target out-of-plane tilt/") + kDegree + " =")
            .number(h.geometry[4])
            .endLine();

    hdr.text("_file length, spec offset and data bytes = ").zone().number(whole(v.fileLength));
    hdr.zone().number(whole(v.dataOffset)).zone().number(whole(v.dataLength)).endLine();
    hdr.line("_target: " + d.title);
    if (h.compression == 0 && v.compactCode) {
        const long long channels = h.nChannels;
        hdr.line("Info retrieved on compression indicates no compression!");
        hdr.line(std::to_string(channels) + " channels require " + std::to_string(4 * channels) +
                 " bytes. Data segment has only " + std::to_string(v.dataLength) + " bytes.");
        hdr.line("Compression assumed as used.");
    }
}

} // namespace

void renderOmdaq(RenderCall& c) {
    Session& s = c.s;
    const std::string input = c.specinName;
    const std::string base = withoutExtension(input);
    const std::string hdrPath = s.outputPath(base + ".hdr");
    // a file that cannot be opened is the driver's to report; while it is open, an output named
    // like it is refused
    const Source src = c.source();
    src.bytes();
    c.specinName = s.outputPath(base + s.currentOutExt());
    Decoded d;
    try {
        d = decodeNamed(c.decode, src);
    } catch (const OMDAQrejection& r) {
        if (r.why() == OMDAQrejection::Why::Signature) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%X", static_cast<unsigned>(r.value()));
            s.reject(std::string("Unknown signature found: ") + hex +
                         "\rThis is not a valid OMDAQ file!\r!!! PROCESSING HALTED !!!",
                     Icon::Critical, "0");
        } else {
            s.reject(r.description(), Icon::Exclamation);
        }
        s.errFlag = 7;
        return;
    } catch (const Failure& f) {
        if (f.cause() == FileCause::Reading || f.cause() == FileCause::NotRegular) throw;
        reportFailure(s, f);
        return;
    }
    const Spectrum& sp = d.spectra.front();
    const OmdaqValues& v = d.formatValues<OmdaqValues>();
    const long n = v.header.nChannels;
    s.nCanais = n;
    if (v.earlyEnd) {
        s.setStatusBold(true);
        s.setStatus("Null data, extraction end!", kRed);
        s.host.keepAlive();
        s.pause(0.2);
    }
    const auto elapsed = static_cast<std::int32_t>(*sp.realTime);
    s.RealTime = elapsed;

    TextWriter dat(c.specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    TextWriter hdr(hdrPath, TextWriter::Mode::Create, s.regional.decimalSeparator);
    try {
        writeHeader(s, d, hdr);
        if (s.SPE)
            writeSpeHeading(dat, base, speMeasured(v.header.date),
                            speTimesLine(shortText(0.0), integerText(elapsed)), n);
        else if (s.SPO)
            writeSpoHeading(dat, n);
        CountBlock block(dat);
        // channels after an early end of the compact code hold no count: they are written as 0
        for (long i = 0; i < n; ++i)
            block.addInteger(static_cast<std::size_t>(i) < sp.counts.size() ? sp.counts[i] : 0);
        dat.close();
        hdr.close();
    } catch (const Failure& f) {
        reportFailure(s, f);
        return;
    }
    s.setStatusBold(false);
    s.setStatus("", kBlue);
    s.host.keepAlive();
}

} // namespace trelvo

// OMDAQ spectrum files (layout in omdaq_format.h). The reader writes two files next to the
// input: the header file ".hdr", the measurement metadata one item per line, and the data file
// (".dat", or ".spe"/".spo" with that heading) with every channel's count, eight to a line.
// An unknown signature or header version halts the batch (errFlag 7); any other failure after
// the channel count has been written is reported here, and the batch lists are emptied.
#include "readers/iba/iba.h"

#include "outputs/channel_file.h"
#include "readers/iba/omdaq_format.h"
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <cstdio>

namespace trelvo {
namespace {

const char kDegree = '\xBA'; // the masculine ordinal indicator of the single-byte code page

std::string hexText(unsigned v) {
    char b[8];
    std::snprintf(b, sizeof b, "%X", v);
    return b;
}

// Control bytes and bytes above 176 become blanks; then blanks are trimmed.
std::string cleanTarget(std::string t) {
    for (char& c : t) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u > 176) c = ' ';
    }
    const std::size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

bool blankOrZero(std::string_view t) {
    return t.find_first_not_of(std::string_view(" \0", 2)) == t.npos;
}

// "dd-mm-yyyy hh:mm:ss" from the date text (its characters 12 and 13 are separators), or the
// text as it stands when it is no date.
std::string measuredAt(std::string text) {
    text[11] = text[12] = ' ';
    DateTime t;
    const std::string_view time = std::string_view(text).substr(14, 5);
    if (readOMDAQdate(std::string_view(text).substr(0, 11), t) &&
        (readOMDAQtime(time, t) || blankOrZero(time)))
        return ddmmyyyy(t) + " " + hhmmss(t);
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

double whole(long long v) {
    return static_cast<double>(v);
}

std::string failureText(const Failure& f) {
    const std::string error =
        "Error " + std::to_string(f.number()) + " " + f.description() + " in ";
    if (f.number() == err::BadRecord)
        return "! CONTENTS TYPE NOT OMDAQ! !\r\n\r\n" + error + "\r\n\r\nCHECK CONTENS TYPE !";
    return "! CHECK FOR ERROR !\r\n\r\n" + error;
}

// Header lines 3 to 29, the channel counts and the data file.
void convert(Session& s, ByteFile& in, int version, TextWriter& hdr, TextWriter& dat,
             const std::string& base) {
    const OMDAQlayout& l = *omdaqLayout(version);
    in.require(0, l.data, "the " + std::to_string(l.data) + " bytes of its header");
    const OMDAQheader h = readOMDAQheader(in, version, l);
    const char sep = s.regional.decimalSeparator;
    const std::string target = cleanTarget(h.target);

    hdr.line("_date of spectra:  " + measuredAt(h.date));
    hdr.line("_target: " + target);

    hdr.text("_beam energy/MeV: ").number(h.beamEnergy).endLine();
    hdr.text("_beam A, Z, Q/e : ")
        .number(whole(h.a))
        .zone()
        .number(whole(h.z))
        .zone()
        .number(whole(h.q))
        .endLine();
    hdr.text("_elapsed time/s : ")
        .number(whole(h.elapsed))
        .text(" [" + timeOfDay(h.elapsed) + "]")
        .endLine();
    hdr.text("_No. charge pulses: ").number(whole(h.chargePulses)).endLine();
    hdr.text("_total run time/s : ").number(h.runTime * 0.00001).endLine();
    hdr.text("_total live time/s: ").number(h.liveTime * 0.00001).endLine();
    hdr.text("_ch.0 live time/s : ").number(h.ch0LiveTime * 0.00001).endLine();
    hdr.text("_charge conversion factor and charge per pulse/C: ").number(h.chargeFactor).zone();
    hdr.number(h.chargePerPulse).endLine();
    const double charge =
        static_cast<double>(h.chargeFactor) * h.chargePulses * h.chargePerPulse * 1e9;
    hdr.line("_beam charge /nC : " + fixedText(charge, 1, sep));
    // without an elapsed time there is no current and no rate: the field stays empty
    hdr.line("_beam current/pA : " +
             (h.elapsed ? fixedText(charge / h.elapsed * 1000, 1, sep) : ""));

    hdr.text("_ADC ").number(whole(h.adc)).endLine();
    hdr.text("_compression (0 = no; 1 = yes): ").number(whole(h.compression)).endLine();
    hdr.text("_maximum counts  = ").number(whole(h.maxCounts)).endLine();
    hdr.text("_total of counts = ").number(whole(h.totalCounts)).endLine();
    hdr.line("_Average rate/Hz =  " +
             (h.elapsed ? fixedText(static_cast<double>(h.totalCounts) / h.elapsed, 2, sep) : ""));
    hdr.text("_system calibration: E/keV = ").number(h.calibration[1]).text("*ch + ");
    hdr.number(h.calibration[0]).endLine();
    hdr.line(std::string("_radiation type: ") + radiationName(version, h.radiationType));

    const float* g = h.geometry;
    hdr.text("_det area/mm.sq   =").number(g[0]).endLine();
    hdr.text("_det_tgt dist/mm  =").number(g[1]).endLine();
    const double solidAngle =
        g[1] != 0 ? static_cast<double>(g[0]) / (static_cast<double>(g[1]) * g[1]) * 1000 : 0;
    hdr.line("_det sol_angl/msr = " + (g[1] != 0 ? oneDecimalNoZero(solidAngle, sep) : ""));
    hdr.text(std::string("_det_beam angle/") + kDegree + " =").number(g[2]).endLine();
    hdr.text(std::string("_target in-plane tilt/") + kDegree + " =").number(g[3]).endLine();
    if (l.geometryValues == 5)
        hdr.text(std::string("_target out-of-plane tilt/") + kDegree + " =").number(g[4]).endLine();

    const long n = h.nChannels;
    s.nCanais = n;
    if (n < 1) fail(err::BadRecord); // no channel to hold
    const std::int64_t dataLength = in.length() - l.data;
    hdr.text("_file length, spec offset and data bytes = ").zone().number(whole(in.length()));
    hdr.zone().number(whole(l.data)).zone().number(whole(dataLength)).endLine();
    hdr.line("_target: " + target);

    const bool coded = omdaqCoded(h.compression, dataLength, n);
    if (h.compression == 0 && coded) {
        hdr.line("Info retrieved on compression indicates no compression!");
        hdr.line(std::to_string(n) + " channels require " + std::to_string(4 * n) +
                 " bytes. Data segment has only " + std::to_string(dataLength) + " bytes.");
        hdr.line("Compression assumed as used.");
    }

    in.seek(l.data);
    OMDAQdata data;
    if (coded) {
        data = decodeOMDAQdata(in, n);
        if (data.earlyEnd) {
            s.setStatusBold(true);
            s.setStatus("Null data, extraction end!", kRed);
            s.host.keepAlive();
            s.pause(0.2);
        }
    } else {
        data.counts.assign(static_cast<std::size_t>(n), 0);
        in.getArray(l.data, data.counts.data(), data.counts.size());
    }
    s.RealTime = h.elapsed;

    if (s.SPE)
        writeSpeHeading(dat, base, speMeasured(h.date),
                        speTimesLine(shortText(0.0), integerText(h.elapsed)), n);
    else if (s.SPO)
        writeSpoHeading(dat, n);
    CountBlock block(dat);
    for (const std::int32_t c : data.counts) block.addInteger(c);
}

} // namespace

void ConvOMDAQ(std::string& specinName, Session& s) {
    const std::string input = specinName;
    const std::string base = withoutExtension(input);
    const std::string hdrPath = s.outputPath(base + ".hdr");
    specinName = s.outputPath(base + s.currentOutExt());

    ByteFile in(input); // while it is open, an output named like it is refused
    TextWriter dat(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);
    TextWriter hdr(hdrPath, TextWriter::Mode::Create, s.regional.decimalSeparator);

    const unsigned signature = in.u8(1);
    if (signature != kOMDAQsignature) {
        const std::string hex = hexText(signature);
        s.reject("Unknown signature found: " + hex +
                     "\rThis is not a valid OMDAQ file!\r!!! PROCESSING HALTED !!!",
                 Icon::Critical, "0");
        hdr.line("Unknown signature found: " + hex +
                 ". This is not a valid OMDAQ file! PROCESSING HALTED.");
        s.errFlag = 7;
        return;
    }
    const int version = in.u8(0);
    hdr.text("_header version ").number(whole(version)).endLine();
    if (!omdaqLayout(version)) {
        s.reject("OMDAQ header type " + std::to_string(version) + " not recognized",
                 Icon::Exclamation);
        s.errFlag = 7;
        return;
    }
    hdr.text("_data size: ").number(whole(in.i16(4))).endLine();

    try {
        convert(s, in, version, hdr, dat, base);
        dat.close();
        hdr.close();
    } catch (const Failure& f) {
        s.reject(failureText(f), Icon::Information);
        try { // the header file keeps the lines written so far
            dat.close();
            hdr.close();
        } catch (const Failure&) {
        }
        s.clearLists();
        s.setProgress(0);
        return;
    }
    s.setStatusBold(false);
    s.setStatus("", kBlue);
    s.host.keepAlive();
}

} // namespace trelvo

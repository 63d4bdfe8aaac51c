// The conversion of an N42 file: each spectrum as a counted spectrum of an analyser is, a
// channel file (".dat", or ".spe" / ".spo" with that heading) and the two-column file made from
// it. Without SPE and SPO channels 1 and 2 carry the live and the real time in whole seconds;
// with either heading every channel keeps its value, and the SPE heading names the input and
// the spectrum's start (the input's last modification where the file gives none). A file of
// one spectrum gives name.dat and name.odf; of several, name_1.dat, name_1.odf, name_2.dat, ...
// Gross counts and dose rates, the values of files that hold no spectrum, are not channels:
// they give the two-column file alone, every value in its place.
#include "outputs/mca/n42.h"

#include "model/formats/mca.h"

#include "outputs/channel_file.h"
#include "outputs/two_column.h"
#include "runtime/dates.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace trelvo {
namespace {

void addValue(CountBlock& block, const Spectrum& sp, std::size_t i) {
    if (sp.counts.empty())
        block.add(sp.y[i]);
    else
        block.addInteger(sp.counts[i]);
}

// The channel file of a spectrum, with the live and the real time in whole seconds in its first
// two channels unless a heading holds them.
void writeChannelFile(Session& s, const std::string& inputPath, const std::string& path,
                      const Spectrum& sp) {
    const std::int32_t live = toLong(roundHalfEven(sp.liveTime.value_or(0)));
    const std::int32_t real = toLong(roundHalfEven(sp.realTime.value_or(0)));
    const std::size_t n = sp.size();
    TextWriter out(path, TextWriter::Mode::Create, s.regional.decimalSeparator);
    std::size_t first = 0;
    CountBlock block(out);
    if (s.SPE) {
        const DateTime measured = sp.start ? sp.start->when : fileModified(inputPath);
        writeSpeHeading(out, inputPath, dateAndTime(measured),
                        speTimesLineAligned(integerText(live), integerText(real)),
                        static_cast<double>(n));
    } else if (s.SPO) {
        writeSpoHeading(out, static_cast<double>(n));
    } else {
        block.addInteger(live);
        if (n > 1) block.addInteger(real);
        first = n > 1 ? 2 : 1;
    }
    for (std::size_t i = first; i < n; ++i) addValue(block, sp, i);
    out.close();
}

void writeValues(const std::string& path, const Spectrum& sp) {
    TextWriter out(path);
    for (std::size_t i = 0; i < sp.size(); ++i)
        out.number(static_cast<double>(i)).text(shortText(sp.y[i])).endLine();
    out.close();
}

// The notices of the decoder (a start or a duration that is none, a spectrum left out), once
// per file: the first few different ones, and how many more there are.
void showNotices(Session& s, const Decoded& d) {
    constexpr std::size_t kShown = 3;
    std::vector<std::string> notices;
    std::size_t more = 0;
    auto note = [&](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            if (std::find(notices.begin(), notices.end(), text) != notices.end()) continue;
            if (notices.size() < kShown)
                notices.push_back(text);
            else
                ++more;
        }
    };
    note(d.formatValues<N42Values>().notices);
    for (const Spectrum& sp : d.spectra) note(sp.formatValues<N42SpectrumValues>().notices);
    if (notices.empty()) return;
    std::string text;
    for (const std::string& n : notices) text += (text.empty() ? "" : "; ") + n;
    if (more > 0) text += "; and " + std::to_string(more) + " more";
    s.message(text, Icon::Exclamation);
}

} // namespace

void renderN42(RenderCall& c) {
    Session& s = c.s;
    const std::string inputPath = c.specinName;
    Decoded d = c.decoded();
    showNotices(s, d);
    s.RealTime = d.spectra.front().realTime.value_or(0);
    const std::string base = withoutExtension(inputPath);
    const bool several = d.spectra.size() > 1;
    for (std::size_t i = 0; i < d.spectra.size(); ++i) {
        Spectrum& sp = d.spectra[i];
        const std::string stem = several ? base + "_" + std::to_string(i + 1) : base;
        const std::string odf = s.outputPath(stem + ".odf");
        s.nCanais = static_cast<double>(sp.size());
        if (sp.formatValues<N42SpectrumValues>().kind != "Spectrum") {
            writeValues(odf, sp);
        } else {
            const std::string channels = s.outputPath(stem + s.currentOutExt());
            writeChannelFile(s, inputPath, channels, sp);
            WriteODF(s, channels, odf, s.headingLines());
        }
        // the outputs of a file of many spectra wait for the last one: the values written go
        std::vector<double>().swap(sp.y);
        std::vector<std::int64_t>().swap(sp.counts);
    }
}

} // namespace trelvo

// The conversion of a FastComtec MPA3 file: for each active ADC a the two-column file
// F<a><base>.odf next to the input, whose first two points carry the live and the real time
// rounded to whole seconds in place of channels 0 and 1, and for "spe" and "emsa" data the
// block copied as it stands to F<a><base>.spe or .sde. Base and the extension come from the
// batch-list entry: the text before and after its first ".". ".mpa" files turn the plot off.
#include "outputs/mca/mca.h"

#include "model/formats/mca.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <string>

namespace trelvo {
namespace {

struct Names {
    std::string folder, base, ext;
};

// The batch-list entry is the file name: base before its first ".", ext after it.
Names namesOf(const std::string& path, const std::string& entryGiven) {
    std::string entry = entryGiven;
    const bool fits = !entry.empty() && folderLength(entry) == 0 && path.size() >= entry.size() &&
                      path.compare(path.size() - entry.size(), entry.size(), entry) == 0;
    if (!fits) entry = fileNameOf(path); // outputs never name a folder of their own
    Names n;
    n.folder = path.substr(0, path.size() - entry.size());
    const std::size_t dot = entry.find('.');
    n.base = entry.substr(0, dot);
    if (dot != std::string::npos) n.ext = lowerCase(entry.substr(dot + 1));
    return n;
}

void writePoint(TextWriter& out, double x, double y) {
    out.number(x).number(y).endLine();
}

void writeCopy(const std::string& path, const std::string& block, char separator) {
    TextWriter copy(path, TextWriter::Mode::Create, separator);
    copy.text(block);
    copy.close();
}

void writeTwoColumn(const std::string& path, const Spectrum& sp, long range, char separator) {
    // a block whose channels 0 and 1 hold no numbers starts at channel 2
    const long first = sp.x.empty() ? 0 : 2;
    TextWriter out(path, TextWriter::Mode::Create, separator);
    writePoint(out, 0, roundHalfEven(*sp.liveTime));
    writePoint(out, 1, roundHalfEven(*sp.realTime));
    for (long c = 2; c < range; ++c)
        writePoint(out, static_cast<double>(c), sp.y[static_cast<std::size_t>(c - first)]);
    out.close();
}

} // namespace

void renderMpa(RenderCall& c) {
    Session& s = c.s;
    const Names names = namesOf(c.specinName, c.shortName);
    const bool mpa = names.ext == "mpa";
    Decoded d;
    try {
        d = c.decoded();
    } catch (const Failure& f) {
        // the plot goes off once the file is open, before its ADC sections are read
        if (mpa && f.cause() != FileCause::Reading && f.cause() != FileCause::NotRegular) {
            s.DsGr = false;
            s.host.optionsChanged();
        }
        throw;
    }
    const MpaValues& general = d.formatValues<MpaValues>();
    if ((!mpa && names.ext != "mp") || !general.dataForm) return;
    if (mpa) {
        s.DsGr = false;
        s.host.optionsChanged();
    }
    if (general.spectraSeparated == 1) {
        s.reject("Spec files already separated...", Icon::None);
        return;
    }
    const std::string& format = *general.dataForm;
    if (format != "spe" && format != "emsa" && format != "asc" && format != "dat") return;
    const char sep = s.regional.decimalSeparator;
    for (const Spectrum& sp : d.spectra) {
        const MpaAdcValues& adc = sp.formatValues<MpaAdcValues>();
        const std::string stem =
            s.outputPath(names.folder + "F" + std::to_string(adc.adc) + names.base);
        if (format == "spe") writeCopy(stem + ".spe", adc.block, sep);
        if (format == "emsa") writeCopy(stem + ".sde", adc.block, sep);
        writeTwoColumn(stem + ".odf", sp, adc.range, sep);
    }
}

} // namespace trelvo

/*
 * Writes one input's outputs in the standards' formats from a single model. The chosen names are
 * resolved to formats first, then the model is taken from kept or decoded into it, then each
 * format is written on its own. Without a model the whole set is reported as one failure.
 */
#include "app/standard_outputs.h"

#include "outputs/standard.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/session.h"

#include <algorithm>

namespace trelvo {

void writeStandardOutputs(Session& s, const std::string& input, KeptModel& kept) {
    if (s.standardOutputs.empty()) return;
    std::vector<const StandardFormat*> formats;
    std::string names; // the outputs, for a message that concerns them all
    const std::string base = s.outputPath(withoutExtension(input));
    for (const std::string& name : s.standardOutputs)
        if (const StandardFormat* f = findStandardFormat(name)) {
            formats.push_back(f);
            names += (names.empty() ? "" : ", ") + fileNameOf(standardPath(*f, base, input));
        }
    if (formats.empty()) return;

    if (!kept.model) {
        if (!kept.decode) {
            s.reportPartFailure("Not written: " + names + ": the format of " + fileNameOf(input) +
                                " gives no spectrum model");
            return;
        }
        try {
            // The model is stored in kept, not in a local. Only a Failure becomes a message here;
            // other exceptions go on to the caller.
            kept.model = decodeNamed(kept.decode, Source::file(input, s.specSubtype));
        } catch (const Failure& f) {
            s.reportPartFailure("Not written: " + names + ": Error " + std::to_string(f.number()) +
                                " " + f.description());
            return;
        }
    }
    Decoded& d = *kept.model;
    // what the format turned away was reported by its rendering
    if (d.fileMeta.has("rejected")) return;
    // d refers to the model in kept, so the rejected spectra are gone from there too once this
    // returns.
    std::erase_if(d.spectra, [](const Spectrum& sp) { return sp.meta.has("rejected"); });

    StandardOptions o;
    o.jcampCompress = s.jcampCompress;
    o.sourceName = fileNameOf(input);
    for (const StandardFormat* f : formats) {
        try {
            writeStandard(*f, d, standardPath(*f, base, input), o);
        } catch (const CannotHold& e) {
            s.reportPartFailure(std::string("Not written: ") + e.what());
        }
    }
}

} // namespace trelvo

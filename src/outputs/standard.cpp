/*
 * Looks up an output format by name, forms its output paths, and has a model's spectra checked
 * before the format's writer runs.
 */
#include "outputs/standard.h"

#include "runtime/paths.h"

namespace trelvo {

// clang-format off
const std::vector<StandardFormat>& standardFormats() {
    // Built on the first call and never changed, so the pointers findStandardFormat hands out stay
    // valid.
    static const std::vector<StandardFormat> table = {
        // name    extension  title        holds                                   writer
        {"csv",   "csv",     "CSV",       "every spectrum",                       csvRefuses,   writeCsvFiles},
        {"jcamp", "jdx",     "JCAMP-DX",  "spectra of finite values, one point at least", jcampRefuses, writeJcampFile},
        {"n42",   "n42",     "N42",       "counted spectra with their start and live and real times", n42Refuses, writeN42File},
    };
    return table;
}
// clang-format on

const StandardFormat* findStandardFormat(std::string_view name) {
    // The match is exact and case-sensitive: "CSV" finds nothing.
    for (const StandardFormat& f : standardFormats())
        if (f.name == name) return &f;
    return nullptr;
}

std::string standardPath(const StandardFormat& f, const std::string& base,
                         const std::string& input) {
    const std::string ext(f.extension);
    return base + (extensionOf(input) == ext ? ".out." : ".") + ext;
}

std::string numberedPath(const std::string& path, std::size_t k, std::size_t n) {
    if (n == 1) return path;
    // The extension keeps its dot: "a.csv" with k = 1 and n = 3 becomes "a" + "_2" + ".csv".
    const std::string ext = path.substr(withoutExtension(path).size());
    return withoutExtension(path) + "_" + std::to_string(k + 1) + ext;
}

std::vector<std::string> writeStandard(const StandardFormat& f, const Decoded& d,
                                       const std::string& path, const StandardOptions& o) {
    // Every spectrum is checked before the writer starts, so a refusal of the last one still
    // leaves no partial output. A model without spectra passes straight to the writer.
    for (std::size_t k = 0; k < d.spectra.size(); ++k) {
        const std::string why = f.refuses(d.spectra[k]);
        if (why.empty()) continue;
        throw CannotHold(fileNameOf(path) + " " + why +
                         (d.spectra.size() > 1 ? " (spectrum " + std::to_string(k + 1) + ")" : ""));
    }
    return f.write(d, path, o);
}

} // namespace trelvo

// Writes the N42 file of each input as Trelvo decodes it, for scripts/check-n42-outputs:
//   trelvo_n42_write INPUT OUTPUT [INPUT OUTPUT ...]
// Each file written is read back with Trelvo's N42 reader and compared with the model it was
// written from: the same counts, live and real times, start and energy calibration.
// Prints one line per input: "written OUTPUT", "refused INPUT: words", "skipped INPUT: why"
// (a format Trelvo does not decode into a model), "differs OUTPUT: what" or "failed INPUT: why".
// The exit status is 0 when every input was written and read back the same or refused, 1
// otherwise.
#include "app/decode.h"
#include "outputs/n42_writer.h"
#include "runtime/failure.h"
#include "runtime/paths.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace trelvo;

// A calibration as N42 holds it: without zero terms of the highest orders, none where fewer
// than two terms are left or where the quadratic form cannot hold it.
std::vector<double> heldCalibration(std::vector<double> c) {
    while (!c.empty() && c.back() == 0) c.pop_back();
    for (const double v : c)
        if (!std::isfinite(v)) return {};
    return c.size() < 2 || c.size() > 3 ? std::vector<double>{} : c;
}

bool sameStart(const Spectrum& a, const Spectrum& b) {
    if (!a.start || !b.start) return !a.start && !b.start;
    const DateTime &x = a.start->when, &y = b.start->when;
    return x.year == y.year && x.month == y.month && x.day == y.day && x.hour == y.hour &&
           x.minute == y.minute && x.second == y.second;
}

// What the file read back holds otherwise than the model; empty when nothing.
std::string difference(const Decoded& model, const Decoded& back) {
    if (back.spectra.size() != model.spectra.size())
        return std::to_string(back.spectra.size()) + " spectra for " +
               std::to_string(model.spectra.size());
    for (std::size_t k = 0; k < model.spectra.size(); ++k) {
        const Spectrum &a = model.spectra[k], &b = back.spectra[k];
        const std::string which = "spectrum " + std::to_string(k + 1) + ": ";
        if (a.counts != b.counts) return which + "the counts";
        if (a.liveTime != b.liveTime) return which + "the live time";
        if (a.realTime != b.realTime) return which + "the real time";
        if (!sameStart(a, b)) return which + "the start";
        if (heldCalibration(a.energyCalibration) != b.energyCalibration)
            return which + "the energy calibration";
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: trelvo_n42_write INPUT OUTPUT [INPUT OUTPUT ...]\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string input = argv[i], output = argv[i + 1];
        try {
            const Source src = Source::file(input);
            const DecodeFn decode = decoderFor(src);
            if (!decode) {
                std::printf("skipped %s: no model\n", input.c_str());
                continue;
            }
            const Decoded d = decodeNamed(decode, src);
            if (const auto f = d.fileMeta.find("rejected")) {
                std::printf("skipped %s: %s\n", input.c_str(), std::string(f->text).c_str());
                continue;
            }
            const std::string refusal = n42Refusal(d, fileNameOf(input), fileNameOf(output));
            if (!refusal.empty()) {
                std::printf("refused %s: %s\n", input.c_str(), refusal.c_str());
                continue;
            }
            writeN42(d, output, fileNameOf(input));
            const std::string differs = difference(d, decodeFile(Source::file(output)));
            if (!differs.empty()) {
                std::printf("differs %s: %s\n", output.c_str(), differs.c_str());
                status = 1;
                continue;
            }
            std::printf("written %s\n", output.c_str());
        } catch (const UnsupportedFormat& e) {
            std::printf("skipped %s: %s\n", input.c_str(), e.what());
        } catch (const std::exception& e) {
            std::printf("failed %s: %s\n", input.c_str(), e.what());
            status = 1;
        }
    }
    return status;
}

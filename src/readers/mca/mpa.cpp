// FastComtec MPA3 files (".mpa", and ".mp" for a single ADC). A text file of "key=value" lines
// in sections that begin with a line starting with "[":
//   - the general block, before the first "[" line: the data form ("mpafmt" in ".mpa" files,
//     "fmt" in ".mp" files) and "sephead" (1: the spectra are already in separate files);
//   - one section per ADC (four in ".mpa" files, one in ".mp" files): "range", "active",
//     "realtime" and "livetime";
//   - the data blocks of the active ADCs in ADC order, each behind its own "[" line, in one of
//     four forms: "spe" (IAEA SPE text), "emsa" (EMSA text), "asc" (one value to a line) or
//     "dat" (range signed 32-bit little-endian integers right after the "[" line).
// Each active ADC a gets the two-column file F<a><base>.odf next to the input, whose first two
// points carry the live and the real time; the "spe" and "emsa" blocks are also copied as they
// stand to F<a><base>.spe and F<a><base>.sde. Block positions are taken from the file's own
// line ends, so files with CR LF and with LF line ends read alike.
#include "readers/mca/mca.h"

#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

struct Adc {
    std::int16_t range = 0;
    std::int16_t active = 0;
    double realtime = 0; // seconds
    double livetime = 0; // seconds
};

bool startsWith(std::string_view line, std::string_view key) {
    return line.substr(0, key.size()) == key;
}

// The value of a "key=value" line: the rest of the line after the key and the "=".
std::string_view valueOf(std::string_view line, std::string_view key) {
    return line.size() > key.size() ? line.substr(key.size() + 1) : std::string_view();
}

bool isSectionLine(std::string_view line) {
    return !line.empty() && line[0] == '[';
}

// Reads lines up to the next "[" line and returns the offset where that line begins; each
// line before it goes to `take`. A section that never ends runs into the end of the file.
template <class Take>
std::size_t readSection(TextReader& in, Take take) {
    for (;;) {
        const std::size_t start = in.position();
        const std::string line = in.readLine();
        if (isSectionLine(line)) return start;
        take(line);
    }
}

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

// The two-column file of one ADC: the live and the real time in place of channels 0 and 1,
// then, once `toValues()` has found the values, channels 2 to range - 1 as `next()` gives them.
template <class ToValues, class Next>
void writeTwoColumn(const std::string& path, const Adc& adc, char separator, ToValues toValues,
                    Next next) {
    TextWriter out(path, TextWriter::Mode::Create, separator);
    writePoint(out, 0, roundHalfEven(adc.livetime));
    writePoint(out, 1, roundHalfEven(adc.realtime));
    toValues();
    for (long c = 2; c < adc.range; ++c) writePoint(out, static_cast<double>(c), next(c));
    out.close();
}

void skipLinesUntil(TextReader& in, std::string_view prefix) {
    while (!startsWith(in.readLine(), prefix)) {
    }
}

} // namespace

void ConvMpaFile(std::string& specinName, const std::string& specinName_short, Session& s) {
    const Names names = namesOf(specinName, specinName_short);
    TextReader in(specinName);
    const char sep = s.regional.decimalSeparator;

    std::string mpafmt, fmt;
    double sephead = 0;
    readSection(in, [&](std::string_view line) {
        if (startsWith(line, "mpafmt"))
            mpafmt = valueOf(line, "mpafmt");
        else if (startsWith(line, "sephead"))
            sephead = leadingNumber(valueOf(line, "sephead"));
        else if (startsWith(line, "fmt"))
            fmt = valueOf(line, "fmt");
    });

    int lastAdc;
    std::string format;
    if (names.ext == "mpa") {
        lastAdc = 3;
        format = mpafmt;
        s.DsGr = false;
        s.host.optionsChanged();
    } else if (names.ext == "mp") {
        lastAdc = 0;
        format = fmt;
    } else {
        return;
    }
    if (sephead == 1) {
        s.reject("Spec files already separated...", Icon::None);
        return;
    }

    std::array<Adc, 4> adcs{};
    std::size_t p = 0;
    for (int a = 0; a <= lastAdc; ++a) {
        Adc& adc = adcs[static_cast<std::size_t>(a)];
        p = readSection(in, [&](std::string_view line) {
            if (startsWith(line, "range"))
                adc.range = toInteger(leadingNumber(valueOf(line, "range")));
            else if (startsWith(line, "active"))
                adc.active = toInteger(leadingNumber(valueOf(line, "active")));
            else if (startsWith(line, "realtime"))
                adc.realtime = leadingNumber(valueOf(line, "realtime"));
            else if (startsWith(line, "livetime"))
                adc.livetime = leadingNumber(valueOf(line, "livetime"));
        });
    }

    // p is where the data block of the next active ADC begins, at its "[" line.
    for (int a = 0; a <= lastAdc; ++a) {
        const Adc& adc = adcs[static_cast<std::size_t>(a)];
        if (adc.active != 1) continue;
        const std::string stem = s.outputPath(names.folder + "F" + std::to_string(a) + names.base);
        const std::string odf = stem + ".odf";
        auto nextValue = [&](long) { return in.readNumber(); };

        if (format == "spe") {
            // The copy holds the block's lines after its "[" line, up to the next "[" line.
            in.seek(p);
            in.readLine();
            std::size_t next;
            {
                TextWriter copy(stem + ".spe", TextWriter::Mode::Create, sep);
                next = in.length();
                while (!in.eof()) {
                    const std::size_t start = in.position();
                    const std::string line = in.readLine();
                    if (isSectionLine(line)) {
                        next = start;
                        break;
                    }
                    copy.line(line);
                }
                copy.close();
            }
            writeTwoColumn(
                odf, adc, sep,
                [&] {
                    in.seek(p);
                    in.readLine();
                    skipLinesUntil(in, "$DATA:");
                    in.readLine(); // the channel range
                    in.readItem(); // channels 0 and 1: the times take their places
                    in.readItem();
                },
                nextValue);
            // The next block begins at the "[" line that ended the copy, whatever lines follow
            // the values of this one.
            p = next;
        } else if (format == "emsa") {
            // The copy holds the block's lines after its "[" line, up to and including the
            // "#ENDOFDATA" line.
            in.seek(p);
            in.readLine();
            {
                TextWriter copy(stem + ".sde", TextWriter::Mode::Create, sep);
                while (!in.eof()) {
                    const std::string line = in.readLine();
                    copy.line(line);
                    if (startsWith(line, "#ENDOFDATA")) break;
                }
                copy.close();
            }
            const std::size_t next = in.position();
            writeTwoColumn(
                odf, adc, sep,
                [&] {
                    in.seek(p);
                    in.readLine();
                    skipLinesUntil(in, "#SPECTRUM");
                    in.readItem();
                    in.readItem();
                },
                nextValue);
            // The next block begins after the "#ENDOFDATA" line that ended the copy.
            p = next;
        } else if (format == "asc") {
            in.seek(p);
            in.readLine();
            writeTwoColumn(
                odf, adc, sep,
                [&] {
                    in.readLine(); // channels 0 and 1
                    in.readLine();
                },
                nextValue);
            p = in.position();
        } else if (format == "dat") {
            // The integers follow the block's "[" line and its line end at once; the next
            // block's "[" line follows the last integer.
            in.seek(p);
            in.readLine();
            const std::size_t start = in.position();
            if (adc.range < 2) fail(err::Subscript);
            if (start + 4 * static_cast<std::size_t>(adc.range) > in.length()) fail(err::PastEnd);
            std::vector<std::int32_t> channels(static_cast<std::size_t>(adc.range), 0);
            std::memcpy(channels.data(), in.bytes().data() + start, 4 * channels.size());
            writeTwoColumn(
                odf, adc, sep, [] {},
                [&](long c) { return channels[static_cast<std::size_t>(c)]; });
            p = start + 4 * channels.size();
        }
    }
}

} // namespace trelvo

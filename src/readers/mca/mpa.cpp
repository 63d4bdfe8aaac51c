// FastComtec MPA3 files (".mpa", and ".mp" for a single ADC). A text file of "key=value" lines
// in sections that begin with a line starting with "[":
//   - the general block, before the first "[" line: the data form ("mpafmt" in ".mpa" files,
//     "fmt" in ".mp" files) and "sephead" (1: the spectra are already in separate files);
//   - one section per ADC (four in ".mpa" files, one in ".mp" files): "range", "active",
//     "realtime" and "livetime" (seconds);
//   - the data blocks of the active ADCs in ADC order, each behind its own "[" line, in one of
//     four forms: "spe" (IAEA SPE text), "emsa" (EMSA text), "asc" (one value to a line) or
//     "dat" (range signed 32-bit little-endian integers right after the "[" line).
// The form and the number of ADCs follow from the text after the first "." of the file name,
// "mpa" or "mp"; any other name gives the general block alone. The decoder gives one spectrum
// per active ADC with its channels 0 to range - 1 and its times; the "spe" and "emsa" blocks are
// kept as they stand as well. Block positions are taken from the file's own line ends, so files
// with CR LF and with LF line ends read alike.
#include "readers/mca/channel_values.h"
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/paths.h"
#include "runtime/textfile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {
namespace {

struct Adc {
    std::int16_t range = 0;
    std::int16_t active = 0;
    double realtime = 0; // seconds
    double livetime = 0; // seconds
    Fields fields;       // every "key=value" line of the section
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

// A "key=value" line as a field of the file.
void addField(Fields& fields, std::string_view line) {
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return;
    const std::string value(line.substr(eq + 1));
    double v = 0;
    Field f{std::string(line.substr(0, eq)), value, std::nullopt};
    if (parseNumber(value, v)) f.number = v;
    fields.add(std::move(f));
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

void skipLinesUntil(TextReader& in, std::string_view prefix) {
    while (!startsWith(in.readLine(), prefix)) {
    }
}

// Channels 0 and 1 as the block gives them (the conversion puts the times in their places and
// never reads them as numbers), then channels 2 to range - 1 read as numbers.
void readChannels(Spectrum& sp, const Adc& adc, const std::array<Item, 2>& first, TextReader& in) {
    sp.x.clear();
    std::vector<double> values;
    const bool numeric =
        (first[0].numeric || first[0].text.empty()) && (first[1].numeric || first[1].text.empty());
    if (numeric)
        for (const Item& i : first) values.push_back(i.numeric ? i.value : 0);
    for (long c = 2; c < adc.range; ++c) values.push_back(in.readNumber());
    if (numeric && adc.range < 2) values.resize(adc.range > 0 ? 1u : 0u);
    if (!numeric && adc.range > 2) // channels 0 and 1 hold no numbers: the spectrum starts at 2
        for (long c = 2; c < adc.range; ++c) sp.x.push_back(static_cast<double>(c));
    setValues(sp, std::move(values));
}

// A line of an "asc" block as the item it holds.
Item lineItem(const std::string& line) {
    Item i;
    i.text = line;
    i.numeric = parseNumber(line, i.value);
    return i;
}

// The lines of a block as its copy holds them.
void addLine(std::string& block, const std::string& line) {
    block += line;
    block += "\r\n";
}

} // namespace

Decoded decodeMpa(const Source& src) {
    TextReader in = src.text();
    Decoded d;
    d.format = "mpa";
    const std::string name = fileNameOf(src.path());
    const std::size_t dot = name.find('.');
    const std::string ext = dot == std::string::npos ? "" : lowerCase(name.substr(dot + 1));

    std::string mpafmt, fmt;
    double sephead = 0;
    readSection(in, [&](std::string_view line) {
        addField(d.fileMeta, line);
        if (startsWith(line, "mpafmt"))
            mpafmt = valueOf(line, "mpafmt");
        else if (startsWith(line, "sephead"))
            sephead = leadingNumber(valueOf(line, "sephead"));
        else if (startsWith(line, "fmt"))
            fmt = valueOf(line, "fmt");
    });
    auto general = std::make_shared<MpaValues>();
    d.values = general;
    if (ext != "mpa" && ext != "mp") return d;
    d.format = ext;
    const int lastAdc = ext == "mpa" ? 3 : 0;
    const std::string format = ext == "mpa" ? mpafmt : fmt;
    d.fileMeta.add("data form", format);
    d.fileMeta.add("spectra separated", sephead);
    general->dataForm = format;
    general->spectraSeparated = sephead;
    if (sephead == 1) return d; // the spectra are in files of their own

    std::array<Adc, 4> adcs{};
    std::size_t p = 0;
    for (int a = 0; a <= lastAdc; ++a) {
        Adc& adc = adcs[static_cast<std::size_t>(a)];
        p = readSection(in, [&](std::string_view line) {
            addField(adc.fields, line);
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
        Spectrum& sp = d.spectra.emplace_back();
        sp.name = "ADC" + std::to_string(a + 1);
        sp.liveTime = adc.livetime;
        sp.realTime = adc.realtime;
        sp.meta.addInteger("adc", a);
        sp.meta.addInteger("range", adc.range);
        auto values = std::make_shared<MpaAdcValues>();
        sp.values = values;
        values->adc = a;
        values->range = adc.range;
        sp.meta.append(adc.fields);

        if (format == "spe") {
            // The block: its lines after its "[" line, up to the next "[" line.
            in.seek(p);
            in.readLine();
            std::string block;
            std::size_t next = in.length();
            while (!in.eof()) {
                const std::size_t start = in.position();
                const std::string line = in.readLine();
                if (isSectionLine(line)) {
                    next = start;
                    break;
                }
                addLine(block, line);
            }
            values->block = block;
            sp.meta.add("block", std::move(block));
            in.seek(p);
            in.readLine();
            skipLinesUntil(in, "$DATA:");
            in.readLine(); // the channel range
            const std::array<Item, 2> first{in.readItem(), in.readItem()};
            readChannels(sp, adc, first, in);
            // The next block begins at the "[" line that ended this one, whatever lines follow
            // its values.
            p = next;
        } else if (format == "emsa") {
            // The block: its lines after its "[" line, up to and including "#ENDOFDATA".
            in.seek(p);
            in.readLine();
            std::string block;
            while (!in.eof()) {
                const std::string line = in.readLine();
                addLine(block, line);
                if (startsWith(line, "#ENDOFDATA")) break;
            }
            values->block = block;
            sp.meta.add("block", std::move(block));
            const std::size_t next = in.position();
            in.seek(p);
            in.readLine();
            skipLinesUntil(in, "#SPECTRUM");
            const std::array<Item, 2> first{in.readItem(), in.readItem()};
            readChannels(sp, adc, first, in);
            p = next;
        } else if (format == "asc") {
            in.seek(p);
            in.readLine();
            const std::string first = in.readLine();
            const std::string second = in.readLine();
            readChannels(sp, adc, {lineItem(first), lineItem(second)}, in);
            p = in.position();
        } else if (format == "dat") {
            // The integers follow the block's "[" line and its line end at once; the next
            // block's "[" line follows the last integer.
            in.seek(p);
            in.readLine();
            const std::size_t start = in.position();
            if (adc.range < 2) fail(err::Subscript, "an ADC declares fewer than 2 channels");
            if (start + 4 * static_cast<std::size_t>(adc.range) > in.length())
                fail(err::PastEnd, "the file ends before the counts of an ADC");
            std::vector<std::int32_t> channels(static_cast<std::size_t>(adc.range), 0);
            std::memcpy(channels.data(), in.bytes().data() + start, 4 * channels.size());
            sp.setCounts(std::vector<std::int64_t>(channels.begin(), channels.end()));
            p = start + 4 * channels.size();
        }
    }
    return d;
}

} // namespace trelvo

/*
 * Turns a source into its decoded model without writing outputs. decodeFile gets the decoder from
 * decoderFor, which first checks the sub-format and then lets rowFor pick a row of the dispatch
 * tables. The decoder runs under an InputWatch, and a "rejected" field in the model it returns
 * becomes a Rejected exception.
 */
#include "app/decode.h"

#include "app/catalog.h"
#include "app/dispatch.h"
#include "runtime/input_watch.h"
#include "runtime/paths.h"

#include <algorithm>

namespace trelvo {
namespace {

std::string joined(const std::vector<std::string>& items, const std::string& separator) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : separator) + item;
    return text;
}

} // namespace

UnsupportedFormat::UnsupportedFormat(const std::string& path)
    : std::runtime_error(
          nameOf(filePath(path).filename()) +
          " is in no format Trelvo reads (extensions: " + joined(readableExtensions(), ", ") +
          "; other files with a sub-format: " + joined(subFormats(), ", ") + ")") {}

UnknownSubtype::UnknownSubtype(const std::string& subtype)
    : std::invalid_argument("unknown sub-format " + subtype +
                            " (the sub-formats: " + joined(subFormats(), ", ") + ")") {}

void requireKnownSubtype(const std::string& subtype) {
    if (subtype.empty()) return;
    const std::vector<std::string> known = subFormats();
    if (std::find(known.begin(), known.end(), subtype) == known.end())
        throw UnknownSubtype(subtype);
}

std::vector<std::string> readableExtensions() {
    std::vector<std::string> exts;
    // The content table needs no pass of its own: its spc, spe and xml are keys of this table too.
    for (const DispatchRow& row : extensionTable())
        for (const std::string& k : row.keys)
            if (k != "_") exts.push_back(k);
    std::sort(exts.begin(), exts.end());
    return exts;
}

DecodeFn decoderFor(const Source& src) {
    const std::string& path = src.path();
    const std::string& subtype = src.subtype();
    // Checked before the lookup, so an unknown sub-format fails even when the extension alone
    // would find a row.
    requireKnownSubtype(subtype);
    const std::string_view head =
        src.inMemory() ? src.bytes().view().substr(0, kLongestHead) : std::string_view();
    // Bytes in memory bring their own head; a null pointer makes rowFor read it from the file at
    // path.
    const DispatchRow* row = rowFor(path, subtype, src.inMemory() ? &head : nullptr);
    if (!row) throw UnsupportedFormat(path);
    return row->reader.decode;
}

Decoded decodeFile(const Source& src) {
    const DecodeFn decode = decoderFor(src);
    // A row can lack a decoder, as "-dat" does, which has only a conversion.
    if (!decode) throw UnsupportedFormat(src.path());
    // a file that another program changed while it was decoded fails for that change, whatever
    // the decoder made of it
    InputWatch watch;
    return watch.run([&] {
        Decoded d = decodeNamed(decode, src);
        // The file's own rejection is looked for before those of its spectra, so its text is the
        // one reported.
        if (const auto f = d.fileMeta.find("rejected")) throw Rejected(std::string(f->text));
        for (const Spectrum& sp : d.spectra)
            if (const auto f = sp.meta.find("rejected")) throw Rejected(std::string(f->text));
        limitForDisplay(d);
        return d;
    });
}

} // namespace trelvo

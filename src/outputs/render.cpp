/*
 * Obtains the model for a rendering, taking one decoded ahead when there is one and otherwise
 * decoding on the spot, where a failure gets the file's name.
 */
#include "outputs/render.h"

#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/session.h"

namespace trelvo {

Source RenderCall::source() const {
    return Source::file(specinName, s.specSubtype);
}

Decoded RenderCall::decoded() const {
    const Source src = source();
    Decoded d;
    if (!ahead || !ahead->take(decode, src, d)) d = decodeNamed(decode, src);
    // Only the first matching model is kept; a rendering may have changed specinName, so the path
    // is compared too.
    if (keep && !keep->model && keep->decode == decode && src.path() == keep->path) keep->model = d;
    return d;
}

Decoded decodeNamed(DecodeFn decode, const Source& src) {
    try {
        return decode(src);
    } catch (Failure& f) {
        f.nameCause(fileNameOf(src.path()));
        throw;
    }
}

void renderFile(RenderFn render, DecodeFn decode, std::string& specinName, Session& s,
                const std::string& shortName) {
    long headerLines = 0;
    RenderCall call{specinName, s, shortName, headerLines, decode};
    render(call);
}

} // namespace trelvo

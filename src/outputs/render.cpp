#include "outputs/render.h"

#include "runtime/session.h"

namespace trelvo {

Source RenderCall::source() const {
    return Source::file(specinName, s.specSubtype);
}

void renderFile(RenderFn render, DecodeFn decode, std::string& specinName, Session& s,
                const std::string& shortName) {
    long headerLines = 0;
    RenderCall call{specinName, s, shortName, headerLines, decode};
    render(call);
}

} // namespace trelvo

// What the rendering of one input gets from the driver: the input, the session whose options
// choose the outputs, and the decoder of the input's format, which the rendering runs at the
// point where the format's messages and failures belong. A rendering that writes a channel
// file for the driver's two-column step puts that file's path in `specinName`.
#pragma once

#include <string>

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

class Session;

using DecodeFn = Decoded (*)(const Source&);
// A decoder's model of `src`; a failure of the file's contents names its cause.
Decoded decodeNamed(DecodeFn decode, const Source& src);

struct RenderCall {
    std::string& specinName; // the input path, which the rendering may change
    Session& s;
    const std::string& shortName; // the List1 entry
    long& headerLines;            // the rendering of "spe" input counts them
    DecodeFn decode = nullptr;    // the decoder of the input's format

    Source source() const; // the input with the session's sub-format
    // The decoder's failures name their cause (Failure::nameCause).
    Decoded decoded() const { return decodeNamed(decode, source()); }
};

using RenderFn = void (*)(RenderCall&);

// Runs a rendering outside the driver (tests, benches, the fuzz targets) as the driver calls it.
void renderFile(RenderFn render, DecodeFn decode, std::string& specinName, Session& s,
                const std::string& shortName = "");

} // namespace trelvo

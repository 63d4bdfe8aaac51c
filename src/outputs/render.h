// What the rendering of one input gets from the driver: the input, the session whose options
// choose the outputs, and the decoder of the input's format, which the rendering runs at the
// point where the format's messages and failures belong. A rendering that writes a channel
// file for the driver's two-column step puts that file's path in `specinName`.
#pragma once

#include <optional>
#include <string>

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

class Session;

using DecodeFn = Decoded (*)(const Source&);
// A decoder's model of `src`; a failure of the file's contents names its cause.
Decoded decodeNamed(DecodeFn decode, const Source& src);

// Models decoded before their rendering asks for them: the driver of a batch decodes the
// next input on a thread of its own while the current one is rendered.
class DecodedAhead {
  public:
    virtual ~DecodedAhead() = default;
    // The model of `src` by `decode`, when it was decoded ahead (a failure is thrown as the
    // decoder threw it); false when it was not.
    virtual bool take(DecodeFn decode, const Source& src, Decoded& out) = 0;
};

// The model a rendering decoded, kept for the outputs written from the model after it (the
// first decoded of the input `path` with the row's decoder), so that the input is decoded once.
struct KeptModel {
    std::string path;
    DecodeFn decode = nullptr;
    std::optional<Decoded> model;
};

struct RenderCall {
    std::string& specinName; // the input path, which the rendering may change
    Session& s;
    const std::string& shortName; // the List1 entry
    long& headerLines;            // the rendering of "spe" input counts them
    DecodeFn decode = nullptr;    // the decoder of the input's format
    DecodedAhead* ahead = nullptr;
    KeptModel* keep = nullptr; // where the model is kept, when the driver asks for it

    Source source() const; // the input with the session's sub-format
    // The decoder's failures name their cause (Failure::nameCause).
    Decoded decoded() const;
};

using RenderFn = void (*)(RenderCall&);

// Runs a rendering outside the driver (tests, benches, the fuzz targets) as the driver calls it.
void renderFile(RenderFn render, DecodeFn decode, std::string& specinName, Session& s,
                const std::string& shortName = "");

} // namespace trelvo

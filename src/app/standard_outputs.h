// The outputs in the standards' formats of one input of the batch (`--to csv,jcamp`), written
// from its model after its rendering, in the same transaction as the program's own outputs.
#pragma once

#include <string>

#include "outputs/render.h"

namespace trelvo {

class Session;

// Writes the session's standard outputs of `input` from the model the rendering kept (or from
// the input decoded again where the rendering decoded none). A format that cannot hold a
// spectrum, and a model that cannot be had, fail that output alone: the message is reported as
// the failure of a part (Session::reportPartFailure) and the input's other outputs stand.
void writeStandardOutputs(Session& s, const std::string& input, KeptModel& kept);

} // namespace trelvo

// The values of a channel file as the driver's two-column step reads them: items one after the
// other (commas and line ends between them, a number ending at the first blank after it), up to
// the first that begins with "$" or the acquisition start that Trelvo's "/time" puts after the
// counts. Shared by the decoders of the inputs that are themselves channel files.
#pragma once

#include <cstddef>
#include <vector>

#include "model/spectrum.h"
#include "runtime/textfile.h"

namespace trelvo {

// The values from byte `from` of the text on, window after window of a streamed text; failure
// 13 for an item that is no number.
std::vector<double> channelValues(TextReader in, std::size_t from);
// The values of a spectrum, also as counts when every one is a whole number.
void setValues(Spectrum& sp, std::vector<double> values);

} // namespace trelvo

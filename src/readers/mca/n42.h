// ANSI N42.42 files (".n42", and ".xml" whose root element is N42's): radiation measurements of
// gamma and neutron detectors as XML.
#pragma once

#include <string_view>

#include "model/source.h"
#include "model/spectrum.h"

namespace trelvo {

// The first bytes of an N42 file: its root element, after an XML declaration, processing
// instructions and comments, is RadInstrumentData (N42-2011) or N42InstrumentData (N42-2006).
inline constexpr std::size_t kN42HeadBytes = 4096;
bool isN42(std::string_view head);
Decoded decodeN42(const Source& src);

} // namespace trelvo

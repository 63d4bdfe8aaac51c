// The keywords of the DICOM data dictionary (PS3.6), built in: the names a DICOM.tags file made
// by scripts/make-dicom-tags holds.
#pragma once

#include <cstdint>
#include <string_view>

namespace trelvo {

// The keyword of a tag ("SOPClassUID"); empty when the dictionary does not know the tag.
std::string_view dictionaryName(std::uint16_t group, std::uint16_t element);

} // namespace trelvo

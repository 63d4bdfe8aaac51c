// The DICOM data dictionary (PS3.6) built into the program: the keyword of every tag, the names
// a DICOM.tags file made by scripts/make-dicom-tags holds, and the value representation that
// data sets whose elements do not name their own (the implicit-VR transfer syntax) need.
#pragma once

#include <cstdint>
#include <string_view>

namespace trelvo {

// The keyword of a tag ("SOPClassUID"); empty when the dictionary does not know the tag.
std::string_view dictionaryName(std::uint16_t group, std::uint16_t element);

// The VR of a tag ("US", "SQ", ...); "xs" for US or SS as the pixel representation says; empty
// when the dictionary does not know the tag.
std::string_view dictionaryVr(std::uint16_t group, std::uint16_t element);

} // namespace trelvo

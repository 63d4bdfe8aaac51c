// The value representations of the DICOM data dictionary, for data sets whose elements do not
// name their own (the implicit-VR transfer syntax).
#pragma once

#include <cstdint>
#include <string_view>

namespace trelvo {

// The VR of a tag ("US", "SQ", ...); "xs" for US or SS as the pixel representation says; empty
// when the dictionary does not know the tag.
std::string_view dictionaryVr(std::uint16_t group, std::uint16_t element);

} // namespace trelvo

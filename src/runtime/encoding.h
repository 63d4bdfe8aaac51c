// Texts of files as UTF-8: a text that is valid UTF-8 stays as it is; any other is read as
// single bytes of the Windows code page the formats are written in (the five bytes it leaves
// undefined stand for the code points of the same number).
#pragma once

#include <string>
#include <string_view>

namespace trelvo {

bool isUtf8(std::string_view text);
std::string asUtf8(std::string_view text);

} // namespace trelvo

// Output names stay next to their input unless the session names an output folder
// (`Session::outputPath`). An extension is what follows the last "." of the file
// name (never a "." of a folder name), and dropping the last characters of a path never cuts
// into its folder part.
#pragma once

#include <string>
#include <string_view>

namespace trelvo {

inline constexpr char kSeparator = '/';

std::string folderOf(std::string_view path);   // up to and including the last separator
std::string fileNameOf(std::string_view path); // after the last separator
// Characters after the last "." of the file name; 0 when the name has no ".".
std::size_t extensionLength(std::string_view path);
std::string extensionOf(std::string_view path); // lower-cased, without the "."
// The path up to (not including) the last "." of its file name; the whole path without one.
std::string withoutExtension(std::string_view path);
// The path without its last n characters, but never fewer characters than its folder part.
std::string dropLast(std::string_view path, std::size_t n);
// The usual output base: the path without its last four characters (the dot and a
// three-letter extension).
inline std::string baseName(std::string_view path) {
    return dropLast(path, 4);
}
std::string lowerCase(std::string_view s);
// `path`'s file name in `folder`; `path` itself when `folder` is empty.
std::string inFolder(std::string_view folder, std::string_view path);

} // namespace trelvo

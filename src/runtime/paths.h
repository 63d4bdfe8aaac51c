// Output names stay next to their input unless the session names an output folder
// (`Session::outputPath`). An extension is what follows the last "." of the file
// name (never a "." of a folder name), and dropping the last characters of a path never cuts
// into its folder part. On Windows both "\" and "/" separate folders, and a drive ("C:") or a
// share ("\\server\share") at the start belongs to the folder part whole.
// Names are UTF-8 texts; filePath and nameOf turn them into paths of the file system and back.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace trelvo {

enum class PathStyle { Posix, Windows };
#ifdef _WIN32
inline constexpr PathStyle kNativeStyle = PathStyle::Windows;
inline constexpr char kSeparator = '\\';
#else
inline constexpr PathStyle kNativeStyle = PathStyle::Posix;
inline constexpr char kSeparator = '/';
#endif

// The length of the folder part: up to and including the last separator, and at least the
// drive or share the path starts with.
std::size_t folderLength(std::string_view path, PathStyle style = kNativeStyle);
bool isPathSeparator(char c, PathStyle style = kNativeStyle);
// The length of the root a path starts with: "/" (or "\" on Windows), a drive "C:" or "C:\", a
// share "\\server\share\"; 0 for a relative path.
std::size_t rootLength(std::string_view path, PathStyle style = kNativeStyle);

std::string folderOf(std::string_view path);   // the folder part
std::string fileNameOf(std::string_view path); // what follows the folder part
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

// The file system's path for a UTF-8 name, and the UTF-8 name of a path.
std::filesystem::path filePath(std::string_view name);
std::string nameOf(const std::filesystem::path& path);

} // namespace trelvo

/*
 * Splits and rebuilds path texts by their characters alone, without asking the file system. The
 * cut found by folderLength is the one the name, extension and shortening functions share, so
 * folderOf and fileNameOf joined give the path back. Functions that take no style work with the
 * native one. The last two convert between UTF-8 names and file system paths.
 */
#include "runtime/paths.h"

namespace trelvo {
namespace {

// The drive ("C:") or share ("\\server\share") a Windows path starts with, with the separator
// that follows it.
std::size_t windowsRootLength(std::string_view path) {
    const auto sep = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        return path.size() > 2 && sep(path[2]) ? 3 : 2;
    // A third separator in a row rules out a share, so such a path gets the plain one-character
    // root from rootLength.
    if (path.size() < 3 || !sep(path[0]) || !sep(path[1]) || sep(path[2])) return 0;
    std::size_t p = 2;
    for (int part = 0; part < 2 && p < path.size(); ++part) { // the server, then the share
        while (p < path.size() && !sep(path[p])) ++p;
        // Takes one separator after each part: "\\server\share\x" gives 15, and "\\server" ends at
        // 8, the whole text.
        if (p < path.size()) ++p;
    }
    return p;
}

} // namespace

bool isPathSeparator(char c, PathStyle style) {
    return c == '/' || (style == PathStyle::Windows && c == '\\');
}

std::size_t rootLength(std::string_view path, PathStyle style) {
    const std::size_t root = style == PathStyle::Windows ? windowsRootLength(path) : 0;
    if (root > 0) return root;
    return !path.empty() && isPathSeparator(path[0], style) ? 1 : 0;
}

std::size_t folderLength(std::string_view path, PathStyle style) {
    std::size_t n = path.size();
    while (n > 0 && !isPathSeparator(path[n - 1], style)) --n;
    if (style == PathStyle::Windows) {
        const std::size_t root = windowsRootLength(path);
        // "C:a.txt" has no separator, so n is 0 here and rises to 2, keeping the drive out of the
        // file name.
        if (n < root) n = root;
    }
    return n;
}

std::string folderOf(std::string_view path) {
    return std::string(path.substr(0, folderLength(path)));
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(folderLength(path)));
}

std::size_t extensionLength(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    // In "a.b/c" the dot at 1 lies before the folder length 4, so it starts no extension.
    if (dot == std::string_view::npos || dot < folderLength(path)) return 0;
    return path.size() - dot - 1;
}

std::string extensionOf(std::string_view path) {
    return lowerCase(path.substr(path.size() - extensionLength(path)));
}

std::string withoutExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < folderLength(path)) return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string dropLast(std::string_view path, std::size_t n) {
    const std::size_t folder = folderLength(path);
    // The test keeps the unsigned subtraction from wrapping when n exceeds the length. "out/a.b"
    // less 4 would keep 3, and the folder part raises that to 4.
    const std::size_t keep = path.size() >= n ? path.size() - n : 0;
    return std::string(path.substr(0, keep < folder ? folder : keep));
}

std::string inFolder(std::string_view folder, std::string_view path) {
    if (folder.empty()) return std::string(path);
    std::string out(folder);
    if (!isPathSeparator(out.back())) out += kSeparator;
    return out + fileNameOf(path);
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    // Only ASCII letters change; the bytes of multi-byte UTF-8 characters stay intact.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::filesystem::path filePath(std::string_view name) {
    // char8_t texts are UTF-8 on every system; plain char texts would be the ANSI code page's
    // on Windows
    return std::filesystem::path(
        std::u8string_view(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

std::string nameOf(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(reinterpret_cast<const char*>(name.data()), name.size());
}

} // namespace trelvo

#include "runtime/paths.h"

namespace trelvo {

std::string folderOf(std::string_view path) {
    const std::size_t p = path.rfind(kSeparator);
    return p == std::string_view::npos ? std::string() : std::string(path.substr(0, p + 1));
}

std::string fileNameOf(std::string_view path) {
    const std::size_t p = path.rfind(kSeparator);
    return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

std::size_t extensionLength(std::string_view path) {
    const std::size_t sep = path.rfind(kSeparator);
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep)) return 0;
    return path.size() - dot - 1;
}

std::string extensionOf(std::string_view path) {
    return lowerCase(path.substr(path.size() - extensionLength(path)));
}

std::string withoutExtension(std::string_view path) {
    const std::size_t sep = path.rfind(kSeparator);
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep))
        return std::string(path);
    return std::string(path.substr(0, dot));
}

std::string dropLast(std::string_view path, std::size_t n) {
    const std::size_t folder = folderOf(path).size();
    const std::size_t keep = path.size() >= n ? path.size() - n : 0;
    return std::string(path.substr(0, keep < folder ? folder : keep));
}

std::string inFolder(std::string_view folder, std::string_view path) {
    if (folder.empty()) return std::string(path);
    std::string out(folder);
    if (out.back() != kSeparator) out += kSeparator;
    return out + fileNameOf(path);
}

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace trelvo

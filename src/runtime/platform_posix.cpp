#include "runtime/platform.h"

#include <unistd.h>

namespace trelvo {

std::FILE* openFile(const std::string& name, const char* mode) {
    return std::fopen(name.c_str(), mode);
}

bool localTime(std::time_t t, std::tm& out) {
    return localtime_r(&t, &out) != nullptr;
}

bool canEnterFolder(const std::string& name) {
    return ::access(name.c_str(), R_OK | X_OK) == 0;
}

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

} // namespace trelvo

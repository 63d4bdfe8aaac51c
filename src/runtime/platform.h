// The calls that differ between the operating systems, one function for each purpose:
// platform_posix.cpp and platform_windows.cpp hold the two sides, and CMake builds the one of
// the system. Names are UTF-8 everywhere in the program; on Windows they reach the file system
// as wide names, so a name with any Unicode character opens.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace trelvo {

// std::fopen for a UTF-8 name.
std::FILE* openFile(const std::string& name, const char* mode);

// The local time (with the system's time zone and daylight saving) of a moment; false when the
// system cannot tell it.
bool localTime(std::time_t t, std::tm& out);

// True when the folder may be listed and entered.
bool canEnterFolder(const std::string& name);

// The program's arguments in UTF-8: argv as given on POSIX, the wide command line on Windows
// (where argv holds the ANSI code page's approximation of each name). The console takes UTF-8
// output from then on.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace trelvo

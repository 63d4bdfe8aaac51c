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

// Moves a finished temporary file onto its target in one step, replacing a file of that name
// (rename on POSIX; MoveFileExW on Windows, written through to the disk): false when it could
// not. Readers of the target see the whole old file or the whole new one.
bool replaceFile(const std::string& temporary, const std::string& target);

// True when the name is a symbolic link (on Windows any reparse point: links and junctions).
bool isSymlink(const std::string& name);

// True when the name is a regular file on a disk: not a folder, a device ("NUL", "CON",
// "/dev/null"), a pipe or a socket. Links are followed.
bool isRegularFile(const std::string& name);

// True when the folder may be listed and entered.
bool canEnterFolder(const std::string& name);

// The program's arguments in UTF-8: argv as given on POSIX, the wide command line on Windows
// (where argv holds the ANSI code page's approximation of each name). The console takes UTF-8
// output from then on.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace trelvo

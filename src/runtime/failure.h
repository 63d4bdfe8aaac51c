// Run-time failures: one type carrying a number and a description. The services throw it
// where a file is wrong; the readers that catch their own failures and the driver decide
// what the user sees.
#pragma once

#include <exception>
#include <string>

namespace trelvo {

namespace err {
inline constexpr int InvalidCall = 5; // invalid call or argument
inline constexpr int Overflow = 6;    // arithmetic overflow
inline constexpr int Subscript = 9;   // subscript out of range
inline constexpr int DivisionByZero = 11;
inline constexpr int TypeMismatch = 13; // a text where a number is needed
inline constexpr int FileNotFound = 53;
inline constexpr int PastEnd = 62;    // input past end of file
inline constexpr int BadRecord = 63;  // bad record number
inline constexpr int PathAccess = 75; // path or file access failure
inline constexpr int PathNotFound = 76;
} // namespace err

// The description the run-time gives a failure number.
std::string failureDescription(int number);

// What a failure of a file was doing, so that its message names the right file and cause.
enum class FileCause {
    None,       // not a file's failure, or one raised without its file
    Reading,    // the file could not be opened or read
    NotRegular, // a folder, a device, a pipe or a socket given as a file to read
    Writing,    // the file or its folder could not be written
    BatchInput, // an output would have replaced an input of the batch
    Changed,    // the input was cut short by another program while it was read
};

class Failure : public std::exception {
  public:
    explicit Failure(int number);
    Failure(int number, std::string description);
    // A failure of the file at `path`, with the run-time's description of the number (for an
    // input that changed while it was read, followed by what happened to it).
    Failure(int number, FileCause cause, std::string path);

    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }
    FileCause cause() const noexcept { return cause_; }
    // A failure of the file `fileName`'s contents that carries only the run-time's words for
    // its number gets what that number means of a file ("...: x.chn ends before the data it
    // declares"); a failure that names its cause already, or one of a file's access, stays.
    void nameCause(const std::string& fileName);
    const std::string& path() const noexcept { return path_; } // empty when none

  private:
    int number_;
    std::string description_;
    FileCause cause_ = FileCause::None;
    std::string path_;
};

[[noreturn]] inline void fail(int number) {
    throw Failure(number);
}
// A failure of a file's contents: the run-time's words for the number, then what is wrong.
[[noreturn]] inline void fail(int number, const std::string& why) {
    throw Failure(number, failureDescription(number) + ": " + why);
}
[[noreturn]] inline void fail(int number, FileCause cause, const std::string& path) {
    throw Failure(number, cause, path);
}

// The message a reader or the driver shows for a failure: for failure 75 the permissions
// text naming `folder`, otherwise the plain one; `where` is the location label
// ("'ODF writing'       ").
std::string failureMessage(int number, const std::string& description, const std::string& where,
                           const std::string& folder);
// The same for a failure that knows its file: a file that could not be written names its own
// folder (the working folder, say, rather than the data folder), and a file that could not be
// read, is not a file, or is an input the batch protects is named with that cause.
std::string failureMessage(const Failure& f, const std::string& where, const std::string& folder);

} // namespace trelvo

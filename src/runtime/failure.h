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

class Failure : public std::exception {
  public:
    explicit Failure(int number);
    Failure(int number, std::string description);

    int number() const noexcept { return number_; }
    const std::string& description() const noexcept { return description_; }
    const char* what() const noexcept override { return description_.c_str(); }

  private:
    int number_;
    std::string description_;
};

[[noreturn]] inline void fail(int number) {
    throw Failure(number);
}

} // namespace trelvo

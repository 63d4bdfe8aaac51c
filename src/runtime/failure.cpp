#include "runtime/failure.h"

namespace trelvo {

std::string failureDescription(int number) {
    switch (number) {
    case err::InvalidCall:
        return "Invalid procedure call or argument";
    case err::Overflow:
        return "Overflow";
    case err::Subscript:
        return "Subscript out of range";
    case 7:
        return "Out of memory";
    case err::DivisionByZero:
        return "Division by zero";
    case err::TypeMismatch:
        return "Type mismatch";
    case 52:
        return "Bad file name or number";
    case err::FileNotFound:
        return "File not found";
    case 54:
        return "Bad file mode";
    case 57:
        return "Device I/O error";
    case 61:
        return "Disk full";
    case err::PastEnd:
        return "Input past end of file";
    case err::BadRecord:
        return "Bad record number";
    case 70:
        return "Permission denied";
    case err::PathAccess:
        return "Path/File access error";
    case err::PathNotFound:
        return "Path not found";
    default:
        return "Application-defined or object-defined error";
    }
}

Failure::Failure(int number) : number_(number), description_(failureDescription(number)) {}

Failure::Failure(int number, std::string description)
    : number_(number), description_(std::move(description)) {}

} // namespace trelvo

/*
 * Turns failure numbers into the texts a user reads. A Failure starts with the standard words for
 * its number or with a description of its own; nameCause may then add what the number means for a
 * given file, and failureMessage lays out the final message according to the cause. The standard
 * words also serve as a mark: nameCause compares against them to tell whether a description is
 * still bare.
 */
#include "runtime/failure.h"

#include "runtime/paths.h"

namespace trelvo {

// A number without a case gets the general text at the end, as 51 does, which the writing thread
// raises for an exception it does not know.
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

namespace {
// Shared by the constructor's description and by failureMessage, so that both say the same.
const char* const kChanged = "CHANGED WHILE IT WAS READ (ANOTHER PROGRAM CUT IT SHORT)";
} // namespace

// The body uses path_ because the parameter has been moved from by then.
Failure::Failure(int number, FileCause cause, std::string path)
    : number_(number), description_(failureDescription(number)), cause_(cause),
      path_(std::move(path)) {
    // where the description is all that is shown (--info, the Python module), it says so too
    if (cause_ == FileCause::Changed) description_ += ": " + fileNameOf(path_) + " " + kChanged;
}

// Adding to the description makes it differ from the standard words, so a second call changes
// nothing and the first file named stays. Failure 62 with "x.chn" becomes "Input past end of file:
// x.chn ends before the data it declares".
void Failure::nameCause(const std::string& fileName) {
    if (cause_ != FileCause::None || description_ != failureDescription(number_)) return;
    const char* why = nullptr;
    switch (number_) {
    case err::Overflow:
        why = "holds a value beyond the range it is read into";
        break;
    case err::Subscript:
        why = "declares a count or a place that its data do not hold";
        break;
    case err::DivisionByZero:
        why = "holds a zero where a count or a width belongs";
        break;
    case err::TypeMismatch:
        why = "holds a text where a number belongs";
        break;
    case err::PastEnd:
        why = "ends before the data it declares";
        break;
    case err::BadRecord:
        why = "names a record that it does not hold";
        break;
    // Other numbers, such as 53 and 75, say nothing about a file's contents and keep their words.
    default:
        return;
    }
    description_ += ": " + fileName + " " + why;
}

namespace {
const char* const kPermissions = "! CHECK PATH/FOLDER USERS PERMISSIONS !\r\n\r\n";
const char* const kCheck = "! CHECK FOR ERROR !\r\n\r\n";

std::string errorLine(int number, const std::string& description, const std::string& where) {
    return "Error " + std::to_string(number) + " " + description + " in " + where;
}
} // namespace

// Only failure 75 shows `folder`; for other numbers the argument has no effect.
std::string failureMessage(int number, const std::string& description, const std::string& where,
                           const std::string& folder) {
    const std::string error = errorLine(number, description, where);
    if (number == err::PathAccess)
        return kPermissions + error + "\r\n\r\n" + folder +
               "\r\nPROBABLY LOCKED FOR WRITING\r\n\r\nUNLOCK IT or CHOOSE a DIFFERENT FOLDER!";
    return kCheck + error;
}

// Chooses the layout by cause. A case that breaks out of the switch ends in the plain form at the
// bottom, and so would a new cause added without a case here.
std::string failureMessage(const Failure& f, const std::string& where, const std::string& folder) {
    const std::string error = errorLine(f.number(), f.description(), where) + "\r\n\r\n";
    switch (f.cause()) {
    case FileCause::None:
        break;
    // The folder of the file itself takes precedence over the caller's, which serves only when no
    // path is known. The number still decides the layout: 75 gives the permissions text, while 57
    // gives the plain one without a folder.
    case FileCause::Writing:
        return failureMessage(f.number(), f.description(), where,
                              f.path().empty() ? folder : folderOf(f.path()));
    case FileCause::Reading:
        // A file that was not found (53) is no matter of permissions, so it takes the plain form.
        if (f.number() != err::PathAccess) break;
        return kPermissions + error + f.path() +
               "\r\nCANNOT BE READ\r\n\r\nALLOW READING IT or CHOOSE a DIFFERENT FILE!";
    case FileCause::NotRegular:
        return kCheck + error + f.path() +
               "\r\nIS NOT A FILE (A FOLDER, A DEVICE, A PIPE OR A SOCKET)\r\n\r\n"
               "CHOOSE a FILE!";
    case FileCause::BatchInput:
        return kCheck + error + f.path() +
               "\r\nIS AN INPUT OF THIS BATCH AND IS NOT OVERWRITTEN\r\n\r\n"
               "RENAME IT and CONVERT AGAIN!";
    // The standard words are fetched again instead of using `error`, because the constructor has
    // already put the file name and kChanged into the description and they would appear twice.
    case FileCause::Changed:
        // the message names the file and the change on lines of their own
        return kCheck + errorLine(f.number(), failureDescription(f.number()), where) + "\r\n\r\n" +
               f.path() + "\r\n" + kChanged + "\r\n\r\nCONVERT IT AGAIN ONCE NO PROGRAM WRITES IT!";
    }
    return failureMessage(f.number(), f.description(), where, folder);
}

} // namespace trelvo

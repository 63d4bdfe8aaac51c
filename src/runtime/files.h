// Where every file of a conversion is opened. Inputs: only regular files, read as they were at
// open. Outputs: never over an input that is being read or that the running batch lists,
// under any name (another spelling, a link, a hard link); never through a link (a link at an
// output's name is replaced by the file); and whole: each output is written under a temporary
// name beside its final one and takes that name in one step when it is closed, so that no
// other process ever reads a part of it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace trelvo {

// Protects files from being replaced by an output for as long as the object lives. The batch
// driver protects every file of its lists; a reader's open input protects itself.
class ProtectedInputs {
  public:
    explicit ProtectedInputs(const std::vector<std::string>& paths);
    ~ProtectedInputs();
    ProtectedInputs(const ProtectedInputs&) = delete;
    ProtectedInputs& operator=(const ProtectedInputs&) = delete;

  private:
    struct Entry {
        bool exists = false;
        FileId id;
        std::string name; // absolute, of a file that did not exist
    };
    std::vector<Entry> entries_;
};
// A claim of one input, shared by the copies of the object that read it.
std::shared_ptr<const ProtectedInputs> protectInput(const std::string& path);

// Failure 75 naming `path` when a file written there would replace a protected input.
void refuseProtectedInput(const std::string& path);

// An input's bytes: failure 53 when the file does not exist, 75 when it cannot be read or is
// not a regular file. A file of at least `mapFrom` bytes is mapped, not read.
void openInputOrFail(const std::string& path, std::size_t mapFrom, InputBytes& out);

// Closes the outputs kept open for a file written in steps (see OutputFile): the driver calls
// it after each file of a batch, so that no file stays open longer than its conversion.
void forgetWrittenOutputs();

// Removes the temporary files of the outputs being written: for a handler of the signals that
// end the process (it only walks a fixed table and removes files).
void removeUnfinishedOutputs();

// An output file being written under a temporary name.
class OutputFile {
  public:
    // Failure 75 when `path` is a protected input, a folder or a locked file, or its folder
    // cannot be written; 76 when the folder does not exist. `append` starts the new file with
    // what the old one holds, or, for a file this process wrote there itself, with what it
    // wrote (another process may have replaced it meanwhile).
    OutputFile(const std::string& path, bool append);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // An output that was neither committed nor abandoned still takes its place: a failure
    // that ends the writing leaves what was written, whole.
    ~OutputFile();

    std::FILE* file() const { return temp_.file; }
    const std::string& path() const { return path_; }
    // Closes the file and gives it its name: failure 57 when the data could not be written
    // (the old file then stays as it was), 75 when the name cannot be taken.
    void commit();
    void abandon(); // closes and removes the temporary file

  private:
    std::string path_;
    TemporaryFile temp_;
    bool keep_ = false;   // kept open after it is placed, for an append that follows
    int unfinished_ = -1; // its place in the table of temporary files
};

} // namespace trelvo

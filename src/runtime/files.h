// Where every file of a conversion is opened. Inputs: only regular files, read as they were at
// open. Outputs: never over an input that is being read or that the running batch lists,
// under any name (another spelling, a link, a hard link); never through a link (a link at an
// output's name is replaced by the file); and whole: each output is written under a temporary
// name beside its final one and takes that name in one step when it is closed, so that no
// other process ever reads a part of it. While the driver converts one input (PendingOutputs)
// its outputs stay under their temporary names until the input ends: all take their names if
// it ended without a failure, none if it failed, so that a failed conversion leaves every
// older file as it was. A process told to end (removeUnfinishedOutputs) first lets an input
// whose outputs have begun to take their names give them all their names, then removes every
// temporary file: each input's outputs are all old or all new. A process killed outright
// leaves its temporary files, and an input's outputs may then be part old, part new; the
// files are never forced to the disk, so that after a power loss a name may hold the old
// file, the new one, or an empty one.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/failure.h"
#include "runtime/platform.h"

namespace trelvo {

// Protects files from being replaced by an output for as long as the object lives. The batch
// driver protects every file of its lists; a reader's open input protects itself.
class ProtectedInputs {
  public:
    explicit ProtectedInputs(const std::vector<std::string>& paths);
    explicit ProtectedInputs(const FileId& file); // a file known by its identity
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
// A claim of one input, shared by the copies of the object that read it. `read`, where the
// input's opening told it: the identity of the file that was read for it (which is then not
// looked up again by its name).
std::shared_ptr<const ProtectedInputs> protectInput(const std::string& path,
                                                    const FileId* read = nullptr);

// Whether a file written at `path` would replace a protected input.
bool isProtectedInput(const std::string& path);
// Failure 75 naming `path` when a file written there would replace a protected input.
void refuseProtectedInput(const std::string& path);

// One input's outputs, made by the driver for each file of its batch on the thread that
// converts it (one at a time on a thread). While it lives, every output that this thread
// creates (and every append to one of them) joins it: it is closed under its temporary name and
// waits there, so that the readers and writers of the formats never pass it along. Appends to
// other files (the logs "Test.txt" and "TrelvoErr.log") take their place at once, as outside.
// commit() gives the waiting outputs their names; a failure, or the end of the object without
// commit(), removes them and leaves the files of those names as they were.
class PendingOutputs {
  public:
    // `tag` names the input for the outputs written behind (see WritingBehind).
    explicit PendingOutputs(std::uint64_t tag = 0);
    ~PendingOutputs(); // abandons what was not committed
    PendingOutputs(const PendingOutputs&) = delete;
    PendingOutputs& operator=(const PendingOutputs&) = delete;

    // Failure naming the input when a file read meanwhile was cut short by another program
    // (the outputs are then removed); otherwise puts every output in its place, in the order
    // they were first written: failure 75 when one cannot take its name (those not yet placed
    // are removed).
    // While outputs are written behind, commit() gives them to the writing thread instead,
    // and queued() is true: WritingBehind tells when they took their names.
    void commit();
    void abandon(); // removes the outputs still waiting
    // Removes the outputs still waiting but keeps following the inputs read, so that a commit()
    // that follows still fails for an input cut short (and places nothing).
    void dropOutputs();
    std::uint64_t id() const { return id_; }
    // The outputs that commit() put in their places, in that order.
    const std::vector<std::string>& placed() const { return placed_; }
    bool queued() const { return queued_; }

    struct Waiting {
        std::string path;                   // the final name
        std::string absolute;               // the same, absolute
        std::string temp;                   // where it waits, when it is in a file
        int slot = -1;                      // its place in the table of temporary files
        std::shared_ptr<std::string> bytes; // what it holds, while it is held in memory
        int mode = -1;                      // the permissions its file is to get
        bool fresh = false;                 // nothing stood at its name when it was opened
        UnnamedFile unnamed;                // where it waits, when in a file of no name
        bool gone = false;                  // discarded
    };
    struct Watched; // a mapped input read by the input being converted
    // The output waiting at `path`, if one does.
    Waiting* find(const std::string& path);

  private:
    friend class OutputFile;
    friend std::string readablePath(const std::string& path);
    friend void watchInput(const std::string&, const std::shared_ptr<InputBytes>&);
    friend bool outputExists(const std::string& path);
    friend void discardOutput(const std::string& path);
    Waiting& hold(const std::string& path);
    void hold(const std::string& path, const std::string& temp, int slot);
    void hold(const std::string& path, std::shared_ptr<std::string> bytes, int mode, bool fresh);
    std::vector<Waiting> waiting_;
    std::unordered_map<std::string, std::size_t> byName_; // absolute name -> entry of waiting_
    std::vector<std::shared_ptr<Watched>> watched_;
    std::vector<std::string> placed_;
    std::vector<std::shared_ptr<std::string>> lent_; // held bytes that a stream reads
    friend std::FILE* openInputStreamOrFail(const std::string& path);
    std::uint64_t id_;
    std::uint64_t tag_;
    bool queued_ = false;
};

// Writing behind. While one lives on the thread that runs a batch, the outputs of each input
// are held in memory as they are made (one that grows large goes on in its temporary file),
// and a thread of its own writes them and gives them their names, input after input in the
// batch's order, while the next input is converted. For a batch that no one watches file by
// file (the terminal converter, scripts). Whatever the batch shows, and every file it opens or
// looks at under a name that waits to be written, first waits for the writing; when the
// writing of an input's outputs fails, none of them takes its name, the outputs of the inputs
// after it are removed unwritten, and the batch reports the failure as that input's.
class WritingBehind {
  public:
    WritingBehind();
    ~WritingBehind(); // waits for what is queued
    WritingBehind(const WritingBehind&) = delete;
    WritingBehind& operator=(const WritingBehind&) = delete;
    // Whether this system can hold outputs in memory (where it cannot, none is made).
    static bool available();

    struct Finished {
        std::uint64_t tag;
        std::vector<std::string> placed; // in the order they took their names
    };
    // The inputs whose outputs took their names since the last call, in the batch's order.
    std::vector<Finished> finished();
    struct Failed {
        std::uint64_t tag;
        Failure failure;
    };
    // Waits for everything queued: the failure that ended the writing, if any.
    std::optional<Failed> settle();
    // Whether the writing has failed already (without waiting): the inputs after the one that
    // failed need not be converted.
    bool failing() const;

    struct State;

  private:
    std::unique_ptr<State> state_;
};
// Thrown where the batch waits for the outputs written behind (settleOutputsBehind) and finds
// that their writing failed: the driver reports that failure, from WritingBehind::settle.
struct OutputsBehindFailed {};
// Waits for the outputs written behind on this thread, if any: for whatever shows the batch.
void settleOutputsBehind();

// Where the bytes of `path` are to be read: the temporary file of an output of the input
// being converted that waits for its name (a step that reads back an output of the same
// input sees what was written), otherwise `path` itself. Every input is opened through it.
std::string readablePath(const std::string& path);
// Whether a file stands at `path` for this thread: an output waiting there, or a file.
bool outputExists(const std::string& path);
// Removes the output at `path`: the one waiting there, or (with none waiting) the file.
void discardOutput(const std::string& path);
// Follows a mapped input until the input being converted ends, so that its end can tell
// whether another program cut it short while it was read (then the conversion fails).
void watchInput(const std::string& path, const std::shared_ptr<InputBytes>& bytes);

// An input's bytes: failure 53 when the file does not exist, 75 when it cannot be read or is
// not a regular file; a file cut short while it was read fails naming it. A file of at least
// `mapFrom` bytes is mapped, not read. `path` may name an output waiting for its name.
void openInputOrFail(const std::string& path, std::size_t mapFrom, InputBytes& out);

// An input read a block at a time, for a text too large to hold whole: failure 53 / 75 as
// for openInputOrFail. The caller closes the file. An output of this input held in memory is
// read from there.
std::FILE* openInputStreamOrFail(const std::string& path);
// The bytes an input holds now (0 when it cannot be told), for a stream of it.
std::uint64_t inputSize(const std::string& path);

// For a handler of the signals that end the process (it waits, reads fixed tables and removes
// files): lets the steps that make, name or remove outputs' files end, so that an input whose
// outputs have begun to take their names gives them all their names, stops every thread that
// would begin another such step (it waits until the process ends), and removes the temporary
// files where they are now. The process must end after it.
void removeUnfinishedOutputs();

// A seam for tests, inert unless one sets it: called on the thread that gives an input's
// outputs their names, at each of these moments, with the name of the output concerned.
enum class PlacingMoment {
    AllMade,     // every output is in its file, none has its name yet (the first's name)
    UnnamedMade, // a new output waits in its file of no name, about to take its name
    NameTaken,   // an output took its name; those after it follow
};
extern std::atomic<void (*)(PlacingMoment, const std::string& path)> placingHook;
// Whether removeUnfinishedOutputs has begun: the process is ending.
bool outputsEnding();

// An output file being written under a temporary name.
class OutputFile {
  public:
    // Failure 75 when `path` is a protected input, a folder or a locked file, or its folder
    // cannot be written; 76 when the folder does not exist. `append` starts the new file with
    // what the old one holds, or, for an output of the input being converted, with what that
    // output holds (another process may have put its own file under the name meanwhile).
    OutputFile(const std::string& path, bool append);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // An output that was neither committed nor abandoned takes its place, whole, unless a
    // failure that passes through it ends it: then it is abandoned and the old file stays.
    ~OutputFile();

    std::FILE* file() const { return temp_.file; }
    // Writes bytes, as through file() (an output held in memory takes them without a copy
    // through the stream's buffer); the writer's failure comes from commit().
    void write(const char* data, std::size_t n);
    const std::string& path() const { return path_; }
    // Closes the file and gives it its name: failure 57 when the data could not be written
    // (the old file then stays as it was), 75 when the name cannot be taken.
    void commit();
    void abandon(); // closes and removes the temporary file

  private:
    std::string path_;
    TemporaryFile temp_;
    std::uint64_t pending_ = 0; // the PendingOutputs it waits in, 0 when it takes its name
    int unwinding_;             // the failures passing through when it was made
    int unfinished_ = -1;       // its place in the table of temporary files
    struct Held;                // its bytes in memory, while writing behind
    std::unique_ptr<Held> held_;
    void commitHeld();
};

} // namespace trelvo

// The calls that differ between the operating systems: one plain function per purpose, each
// written once for every platform (platform_posix.cpp, platform_windows.cpp; CMake builds the
// one of the system). Nothing above runtime/ calls the system for a file; readers and outputs
// never hold a platform test. Names are UTF-8 everywhere in the program; on Windows they reach
// the file system as wide names, so a name with any Unicode character opens.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {

// Why a file could not be opened, read or written.
enum class FileProblem {
    None,
    NotFound,   // the file, or a folder on its path, does not exist
    NotRegular, // a folder, a device, a pipe or a socket where a file is wanted
    NoAccess,   // permission denied, a locked file, any other refusal
    Failed,     // reading or writing stopped part-way (an I/O error, a full disk)
};

// Which file a path names, links followed: two paths naming one file have equal ids.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t node = 0;
    bool operator==(const FileId&) const = default;
};
// False when nothing is found at the path (a dangling link included).
bool fileIdOf(const std::string& path, FileId& id);

// What stands at a path itself, a link not followed.
enum class PathKind { Missing, Regular, Folder, Link, Special };

// A path looked at once for an output: what stands there, and the file it names.
struct PathInfo {
    PathKind kind = PathKind::Missing; // a link not followed
    bool names = false;                // links followed, a file is there
    FileId id;                         // that file
    int mode = -1;                     // the permission bits of a regular file there
    std::uint64_t size = 0;            // the bytes of a regular file there
    std::int64_t modified = 0;         // its last change, in nanoseconds of the system's clock
};
PathInfo inspectPath(const std::string& path);

// An input's bytes as they were when it was opened, read into memory or mapped. Only regular
// files are opened, and never more bytes than the file held at that moment.
class InputBytes {
  public:
    InputBytes() = default;
    InputBytes(const InputBytes&) = delete;
    InputBytes& operator=(const InputBytes&) = delete;
    ~InputBytes();
    std::string_view view() const { return {data_, size_}; }
    bool mapped() const { return map_ != nullptr; }
    // True when another program cut the file short while it was read: the bytes from the cut
    // on were not there (a mapped file reads zeros in their place, instead of ending the
    // process); the conversion that read them must fail.
    bool cutShort() const;
    // Gives the memory of the mapped pages that lie wholly within [from, to) back to the system:
    // a later read of them reads the file again (from the system's cache). Nothing for a file
    // read into memory.
    void giveBack(std::size_t from, std::size_t to) const;
    // Set when the object ends and the file was found cut short: for whoever must know after.
    std::shared_ptr<std::atomic<bool>> cutNote;
    // Read whole into `text`: the content is then moved out of the object.
    std::string text;
    // The identity of the file that was read, as the open file told it (none when it did not).
    const FileId* id() const { return identified_ ? &id_ : nullptr; }

  private:
    friend FileProblem openInput(const std::string&, std::size_t, InputBytes&);
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    void* map_ = nullptr;
    bool cut_ = false; // fewer bytes read than the file held at open
    FileId id_;
    bool identified_ = false;
};
// Opens an input: a file of at least `mapFrom` bytes is mapped, a smaller one read into
// `out.text`. A pipe or a device is refused at once, never waited on.
FileProblem openInput(const std::string& path, std::size_t mapFrom, InputBytes& out);

// Copies the regular file at `path` (links followed) to the end of `to`, in the system where
// it can (no copy passes through the process's memory).
FileProblem copyFileTo(const std::string& path, std::FILE* to);

// An output written under a temporary name beside its final one.
struct TemporaryFile {
    std::FILE* file = nullptr; // open for writing in binary mode
    std::string path;
    int folder = -1; // the folder it was made in, held open (see removeTemporary), or -1
};
// Creates a temporary file in the folder of `target`, private to this process, with the
// permissions `mode` (those of the file it replaces), or those a new file there would get
// when `mode` is -1. Where the system can, the folder is held open while the file stands, so
// that the file is found in it even after the folder was renamed or moved.
FileProblem createTemporaryBeside(const std::string& target, int mode, TemporaryFile& out);
// Removes the temporary file at `path` that was made in `folder` (-1: found by its path alone)
// where that folder is now; also from a signal handler. The folder stays held.
void removeTemporary(const char* path, int folder);
// The same outside a signal handler, for a conversion that stops or fails: the name goes at
// once, and where the system can, the blocks of a large file are freed on a thread of its own
// (freeing gigabytes takes the system a good part of a second, which a caller that asked to
// stop should not wait for).
void discardTemporary(const char* path, int folder);
// Lets go of the folder of a temporary file that is gone or has taken its name.
void releaseFolder(int folder);
// A file of no name in the folder of an output's final name, where the system and the file
// system have such files: it takes its name in one step, and leaves nothing behind when the
// process ends before.
struct UnnamedFile {
    std::intptr_t handle = -1;
};
// Makes one beside `target`, with the permissions a new file there gets, holding `bytes`:
// NotRegular where none can be made (a temporary file with a name is then the way), Failed when
// the bytes could not be written.
FileProblem writeUnnamedBeside(const std::string& target, std::string_view bytes, UnnamedFile& out);
// Gives it the name `target`, where nothing stands, and closes it: NotRegular when a file
// stands there (it then stays open, unnamed).
FileProblem nameUnnamed(UnnamedFile& file, const std::string& target);
void dropUnnamed(UnnamedFile& file); // closes it, unnamed

// A stream open for writing whose bytes go to `write(context, bytes, count)`, which returns
// false when they could not be taken (the stream's error is then set); null where the system
// has no such stream.
std::FILE* openCallbackStream(bool (*write)(void*, const char*, std::size_t), void* context);
// Puts the file at `from` in the place of `target` in one step: whoever opens `target` sees
// the old file or the new one, never a part. A link at `target` is replaced, not followed.
FileProblem replaceFile(const std::string& from, const std::string& target);
void removeFile(const std::string& path);
// False when the regular file at the path is refused to this process for writing (a
// write-protected or locked file).
bool mayWriteOver(const std::string& path);
// Creates a folder in the system's folder of temporary files that only this process names
// (its name is made at random and taken only when nothing stands there); `path` gets it.
FileProblem createPrivateFolder(const std::string& prefix, std::string& path);

// The local time (with the system's time zone and daylight saving) of a moment; false when the
// system cannot tell it.
bool localTime(std::time_t t, std::tm& out);

// True when the folder may be listed and entered.
bool canEnterFolder(const std::string& name);

// A stream that reads `size` bytes at `data` (which outlive it); null where the system has none
// or for no bytes.
std::FILE* openMemoryStream(const char* data, std::size_t size);

// Opens a file for reading in binary mode (a name in UTF-8); null with errno set when it cannot.
std::FILE* openForReading(const std::string& path);

// The program's arguments in UTF-8: argv as given on POSIX, the wide command line on Windows
// (where argv holds the ANSI code page's approximation of each name). The console takes UTF-8
// output from then on.
std::vector<std::string> programArguments(int argc, char** argv);

// Calls `action` when the process is interrupted or told to end, before it ends as it would
// have: SIGINT and SIGTERM on POSIX; Ctrl-C, Ctrl-Break and the closing of the console on
// Windows. `action` may do only what a signal handler may.
void whenInterrupted(void (*action)());

// Waits about a millisecond; also in a signal handler.
void pauseBriefly();

// How many processors this process may run on (at least 1): a process pinned to one gains
// nothing from a second thread of work and pays for every switch between them.
unsigned usableProcessors();

// While one lives, the interruptions above wait (and come when it ends): for steps that must
// not be cut between them, such as making a temporary file and noting it for removal.
class InterruptionsHeld {
  public:
    InterruptionsHeld();
    ~InterruptionsHeld();
    InterruptionsHeld(const InterruptionsHeld&) = delete;
    InterruptionsHeld& operator=(const InterruptionsHeld&) = delete;

  private:
    alignas(16) unsigned char saved_[256]; // the signal mask before, where the system has one
};

} // namespace trelvo

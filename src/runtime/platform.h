// The operating system's side of opening files: one plain function per purpose, each written
// once for every platform (platform_posix.cpp, platform_windows.cpp). Nothing above runtime/
// calls the system for a file; readers and outputs never hold a platform test.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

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
    // Read whole into `text`: the content is then moved out of the object.
    std::string text;

  private:
    friend FileProblem openInput(const std::string&, std::size_t, InputBytes&);
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    void* map_ = nullptr;
};
// Opens an input: a file of at least `mapFrom` bytes is mapped, a smaller one read into
// `out.text`. A pipe or a device is refused at once, never waited on.
FileProblem openInput(const std::string& path, std::size_t mapFrom, InputBytes& out);

// A file this process wrote, kept open so that it can read what it wrote even after another
// process has put a file of its own under the same name.
class KeptFile {
  public:
    KeptFile() = default;
    KeptFile(const KeptFile&) = delete;
    KeptFile& operator=(const KeptFile&) = delete;
    ~KeptFile();
    // Keeps the file that `f` writes (call it before `f` is closed).
    bool keep(std::FILE* f);
    // Copies its bytes as they are now to the end of `to`.
    FileProblem copyTo(std::FILE* to) const;

  private:
    std::intptr_t handle_ = -1;
};

// Copies the regular file at `path` (links followed) to the end of `to`, in the system where
// it can (no copy passes through the process's memory).
FileProblem copyFileTo(const std::string& path, std::FILE* to);

// An output written under a temporary name beside its final one.
struct TemporaryFile {
    std::FILE* file = nullptr; // open for writing in binary mode
    std::string path;
};
// Creates a temporary file in the folder of `target`, private to this process, with the
// permissions `mode` (those of the file it replaces), or those a new file there would get
// when `mode` is -1.
FileProblem createTemporaryBeside(const std::string& target, int mode, TemporaryFile& out);
// Puts the file at `from` in the place of `target` in one step: whoever opens `target` sees
// the old file or the new one, never a part. A link at `target` is replaced, not followed.
FileProblem replaceFile(const std::string& from, const std::string& target);
void removeFile(const std::string& path);
void removeFile(const char* path); // also from a signal handler
// False when the regular file at the path is refused to this process for writing (a
// write-protected or locked file).
bool mayWriteOver(const std::string& path);

} // namespace trelvo

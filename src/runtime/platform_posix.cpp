// Files on a POSIX system.
#include "runtime/platform.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sched.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace trelvo {
namespace {

// Turns an errno value into the coarse answer callers get. Whatever is not listed, such as EACCES,
// EPERM or EMFILE, comes out as NoAccess. The value is passed in because a later call, even close,
// may overwrite errno.
FileProblem problemOf(int e) {
    switch (e) {
    case ENOENT:
    case ENOTDIR:
        return FileProblem::NotFound;
    case EISDIR:
    case ENXIO: // a socket, or a device that is not there
    case ENODEV:
        return FileProblem::NotRegular;
    case EIO:
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileProblem::Failed;
    default:
        return FileProblem::NoAccess;
    }
}

// Keeps the final slash, so folderPart and namePart joined give the path back: "a/b.txt" splits
// into "a/" and "b.txt", and "b.txt" alone has an empty folder part.
std::string folderPart(const std::string& path) {
    const std::size_t p = path.rfind('/');
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string namePart(const std::string& path) {
    const std::size_t p = path.rfind('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

// Mapped inputs, for the handler of SIGBUS: a mapped file that another program cuts short
// meanwhile reads zeros from the cut on, as bytes that are not there, instead of ending the
// process.
struct MappedRange {
    // Null marks a free slot. The handler reads the fields without a lock, hence the atomics.
    std::atomic<char*> start{nullptr};
    std::atomic<std::size_t> size{0};
    std::atomic<bool> cut{false}; // a read found the file cut short
};
// With all 64 slots taken, noteMapped refuses and load reads the file into memory instead.
constexpr int kMappedRanges = 64;
MappedRange mappedRanges[kMappedRanges];
// Serializes claiming, freeing and asking. The signal handler must not take it, as locking a mutex
// is not allowed there.
std::mutex mappedRangesLock;
struct sigaction earlierBusAction;
long pageSize = 4096;

void onBusError(int sig, siginfo_t* info, void* context) {
    char* const at = static_cast<char*>(info->si_addr);
    for (MappedRange& r : mappedRanges) {
        char* const start = r.start.load();
        const std::size_t size = r.size.load();
        // Skips free slots and mappings that do not hold the faulting address.
        if (!start || at < start || at >= start + size) continue;
        // Marked before the zeros appear, so that whoever reads them can already learn of the cut
        // through mappedCut.
        r.cut.store(true);
        // Rounds down to a page start, since MAP_FIXED needs an aligned address. With pages of
        // 4096 bytes, a fault at offset 10000 gives 10000 / 4096 = 2, so the page at offset 8192.
        char* const page = start + (at - start) / pageSize * pageSize;
        // Puts anonymous zero pages over everything from that page to the end of the mapping, at
        // the same addresses. Pointers into it stay valid, the pages before it keep the file's
        // bytes, and later pages do not fault one by one.
        if (::mmap(page, static_cast<std::size_t>(start + size - page), PROT_READ,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED)
            return; // the read is made again, of zeros
    }
    // not a mapped input's: whatever was there before
    if (earlierBusAction.sa_flags & SA_SIGINFO) {
        earlierBusAction.sa_sigaction(sig, info, context);
    } else if (earlierBusAction.sa_handler != SIG_DFL && earlierBusAction.sa_handler != SIG_IGN) {
        earlierBusAction.sa_handler(sig);
    } else {
        ::signal(SIGBUS, SIG_DFL);
        ::raise(SIGBUS);
    }
}

// A place in the table of mapped inputs; false when the table is full (the file is then read).
bool noteMapped(void* p, std::size_t size) {
    static std::once_flag installed;
    std::call_once(installed, [] {
        // Set before the handler is installed, because the handler divides by it.
        pageSize = ::sysconf(_SC_PAGESIZE);
        struct sigaction a {};
        a.sa_sigaction = onBusError;
        // SA_SIGINFO delivers the faulting address. SA_NODEFER leaves SIGBUS unblocked inside the
        // handler, so the final raise there takes effect at once.
        a.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&a.sa_mask);
        ::sigaction(SIGBUS, &a, &earlierBusAction);
    });
    const std::lock_guard<std::mutex> hold(mappedRangesLock);
    for (MappedRange& r : mappedRanges) {
        if (r.start.load() != nullptr) continue;
        // The start goes in last: the handler takes a slot as used once its start is set, and must
        // then find the right size and a cleared mark.
        r.size.store(size);
        r.cut.store(false);
        r.start.store(static_cast<char*>(p));
        return true;
    }
    return false;
}

// Call this before munmap. Afterwards the system may give the same address to another mapping, and
// a stale slot would claim its faults.
void forgetMapped(void* p) {
    const std::lock_guard<std::mutex> hold(mappedRangesLock);
    for (MappedRange& r : mappedRanges)
        if (r.start.load() == p) r.start.store(nullptr);
}

bool mappedCut(const void* p) {
    const std::lock_guard<std::mutex> hold(mappedRangesLock);
    for (const MappedRange& r : mappedRanges)
        if (r.start.load() == p) return r.cut.load();
    return false;
}

} // namespace

bool fileIdOf(const std::string& path, FileId& id) {
    struct stat st {};
    // Follows links, so two names of one file give the same id. On failure the id is left as it
    // was.
    if (::stat(path.c_str(), &st) != 0) return false;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.node = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

PathInfo inspectPath(const std::string& path) {
    PathInfo info;
    struct stat st {};
    // lstat looks at the name itself, which is how a link is told from what it leads to.
    if (::lstat(path.c_str(), &st) != 0) return info;
    if (S_ISLNK(st.st_mode)) {
        info.kind = PathKind::Link;
        // The second stat overwrites st with the link's target, so the id below is the target's
        // while the kind stays Link. A link that leads nowhere returns here, before names is set.
        if (::stat(path.c_str(), &st) != 0) return info;
    } else {
        info.kind = S_ISREG(st.st_mode)   ? PathKind::Regular
                    : S_ISDIR(st.st_mode) ? PathKind::Folder
                                          : PathKind::Special;
        // The mask drops the file type and keeps the permissions with the setuid, setgid and
        // sticky bits: 0100644 becomes 0644.
        if (info.kind == PathKind::Regular) info.mode = static_cast<int>(st.st_mode & 07777);
    }
    info.names = true;
    info.id = {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
    if (info.kind == PathKind::Regular) {
        info.size = static_cast<std::uint64_t>(st.st_size);
        // Nanoseconds since 1970: 2 seconds and 5 nanoseconds give 2000000005.
        info.modified =
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    }
    return info;
}

bool InputBytes::cutShort() const {
    // For read input the answer is fixed at loading. For mapped input it can turn true later, when
    // a read first touches a page past the cut.
    return cut_ || (map_ && mappedCut(map_));
}

void InputBytes::giveBack(std::size_t from, std::size_t to) const {
    if (!map_ || to > size_) return;
    const std::size_t page = static_cast<std::size_t>(pageSize);
    // the mapping starts on a page; a page only partly within the range stays
    from = (from + page - 1) / page * page;
    to = to / page * page;
    // pages that are only read: dropping them loses nothing (nor the zeros that stand for the
    // bytes of a file cut short)
    if (from < to) ::madvise(static_cast<char*>(map_) + from, to - from, MADV_DONTNEED);
}

InputBytes::~InputBytes() {
    // Asked before forgetMapped, since the mark lives in the slot that it frees.
    if (cutNote && cutShort()) cutNote->store(true);
    if (!map_) return;
    forgetMapped(map_);
    ::munmap(map_, size_);
}

namespace {
// Reads or maps the regular file open at fd, which it closes.
FileProblem load(int fd, std::size_t mapFrom, const char*& data, std::size_t& size, void*& map,
                 std::string& text, bool& cut, FileId* id = nullptr) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int e = errno;
        ::close(fd);
        return problemOf(e);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileProblem::NotRegular;
    }
    if (id) {
        id->device = static_cast<std::uint64_t>(st.st_dev);
        id->node = static_cast<std::uint64_t>(st.st_ino);
    }
    const std::size_t length = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    if (length >= mapFrom && length > 0) {
        void* p = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED && !noteMapped(p, length)) {
            ::munmap(p, length);
            p = MAP_FAILED;
        }
        if (p != MAP_FAILED) {
            ::close(fd);
            map = p;
            data = static_cast<const char*>(p);
            size = length;
            return FileProblem::None;
        }
    }
    // read what the file held at open; a file that grows meanwhile is not followed
    text.assign(length, '\0');
    std::size_t got = 0;
    while (got < length) {
        const ssize_t n = ::pread(fd, text.data() + got, length - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            text.clear();
            return e == EISDIR ? FileProblem::NotRegular : FileProblem::Failed;
        }
        if (n == 0) break; // the file was cut short meanwhile
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    cut = got < length;
    text.resize(got);
    data = text.data();
    size = got;
    return FileProblem::None;
}
} // namespace

FileProblem openInput(const std::string& path, std::size_t mapFrom, InputBytes& out) {
    // without O_NONBLOCK opening a pipe waits for a writer
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return problemOf(errno);
    const FileProblem p =
        load(fd, mapFrom, out.data_, out.size_, out.map_, out.text, out.cut_, &out.id_);
    out.identified_ = p == FileProblem::None;
    return p;
}

namespace {
// Copies the regular file open at `from` (which it closes) to the end of `to`.
FileProblem copyAll(int from, std::FILE* to) {
    struct stat st {};
    // The kernel copy writes to the descriptor beneath the stream, so bytes still buffered in the
    // stream must go out first or they would land after the copy.
    if (std::fflush(to) != 0 || ::fstat(from, &st) != 0) {
        ::close(from);
        return FileProblem::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(from);
        return FileProblem::NotRegular;
    }
    const int out = ::fileno(to);
    off_t at = 0;
    std::size_t left = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    bool inKernel = true;
    while (left > 0) {
        // Reads at the offset `at` and advances it, leaving the position of `from` alone. The
        // output goes to its descriptor's own position.
        const ssize_t n = ::copy_file_range(from, &at, out, nullptr, left, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP ||
                      errno == EBADF)) {
            inKernel = false; // across file systems, or a system without it: by hand
            break;
        }
        if (n < 0) {
            ::close(from);
            return FileProblem::Failed;
        }
        if (n == 0) break; // the file was cut short meanwhile
        left -= static_cast<std::size_t>(n);
    }
    if (!inKernel) {
        char buffer[1 << 16];
        // Goes on from the `at` and `left` that the kernel copy reached. With 100000 bytes left,
        // the rounds take 65536 and then 34464.
        while (left > 0) {
            const ssize_t n =
                ::pread(from, buffer, left < sizeof buffer ? left : sizeof buffer, at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            if (std::fwrite(buffer, 1, static_cast<std::size_t>(n), to) !=
                static_cast<std::size_t>(n)) {
                ::close(from);
                return FileProblem::Failed;
            }
            left -= static_cast<std::size_t>(n);
            at += n;
        }
    }
    ::close(from);
    // The kernel copy moved the descriptor without the stream knowing, so this brings the stream
    // to the end. It also flushes what fwrite buffered, so a late write error is reported here.
    return std::fseek(to, 0, SEEK_END) == 0 ? FileProblem::None : FileProblem::Failed;
}
} // namespace

FileProblem copyFileTo(const std::string& path, std::FILE* to) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return problemOf(errno);
    return copyAll(fd, to);
}

namespace {
// The folders that temporary files were made in, held open while those files stand (one entry
// a folder, counted): a file is removed where its folder is now, also after another program
// renamed or moved that folder. A signal handler reads the descriptors.
struct HeldFolder {
    std::atomic<int> fd{-1};
    dev_t device = 0;
    ino_t node = 0;
    int uses = 0;
};
constexpr int kHeldFolders = 64;
HeldFolder heldFolders[kHeldFolders];
std::mutex heldFoldersLock;

// The entry of the folder `folder` ("" for the working folder); -1 when it cannot be held.
int holdFolder(const std::string& folder) {
#if defined(O_PATH)
    const int flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
#else
    const int flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
#endif
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), flags);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return -1;
    }
    const std::lock_guard<std::mutex> hold(heldFoldersLock);
    int unused = -1;
    for (int i = 0; i < kHeldFolders; ++i) {
        HeldFolder& h = heldFolders[i];
        if (h.uses == 0) {
            if (unused < 0) unused = i;
            continue;
        }
        if (h.device != st.st_dev || h.node != st.st_ino) continue;
        ++h.uses;
        ::close(fd);
        return i;
    }
    if (unused < 0) {
        ::close(fd);
        return -1;
    }
    HeldFolder& h = heldFolders[unused];
    h.device = st.st_dev;
    h.node = st.st_ino;
    h.uses = 1;
    h.fd.store(fd);
    return unused;
}
} // namespace

void releaseFolder(int folder) {
    if (folder < 0 || folder >= kHeldFolders) return;
    const std::lock_guard<std::mutex> hold(heldFoldersLock);
    HeldFolder& h = heldFolders[folder];
    if (h.uses == 0 || --h.uses > 0) return;
    ::close(h.fd.exchange(-1));
}

void removeTemporary(const char* path, int folder) {
    const int fd = folder >= 0 && folder < kHeldFolders ? heldFolders[folder].fd.load() : -1;
    if (fd < 0) {
        ::unlink(path);
        return;
    }
    const char* const slash = std::strrchr(path, '/');
    ::unlinkat(fd, slash ? slash + 1 : path, 0);
}

void discardTemporary(const char* path, int folder) {
    // held open while its name goes, the file's blocks are freed when it is closed
    constexpr off_t kFreedApart = off_t{16} << 20;
    const int held = folder >= 0 && folder < kHeldFolders ? heldFolders[folder].fd.load() : -1;
    const char* const slash = std::strrchr(path, '/');
    const int at = held >= 0 ? held : AT_FDCWD;
    const char* const name = held >= 0 && slash ? slash + 1 : path;
    const int fd = ::openat(at, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= kFreedApart) {
        ::unlinkat(at, name, 0);
        try {
            std::thread([fd] { ::close(fd); }).detach();
        } catch (...) { // no thread to be had: freed here
            ::close(fd);
        }
        return;
    }
    if (fd >= 0) ::close(fd);
    removeTemporary(path, folder);
}

FileProblem createTemporaryBeside(const std::string& target, int mode, TemporaryFile& out) {
    // a hidden name that no pattern of the file panel lists; the file name is cut so that the
    // temporary name stays within the system's limit of a name
    static std::atomic<unsigned> made{0};
    const std::string folder = folderPart(target);
    const std::string stem = "." + namePart(target).substr(0, 200) + ".";
    // made in the folder held, so that it is removed from there
    const int held = holdFolder(folder);
    const int at = held >= 0 ? heldFolders[held].fd.load() : AT_FDCWD;
    int fd = -1;
    std::string name;
    for (int attempt = 0; fd < 0; ++attempt) {
        // unique within the process by the counter, among processes by the process number
        const unsigned n = made.fetch_add(1);
        char tail[32];
        std::snprintf(tail, sizeof tail, "%lx%x", static_cast<unsigned long>(::getpid()), n);
        name = (held >= 0 ? std::string() : folder) + stem + tail;
        // the permissions of a new file here (the umask applies), those of a replaced file
        fd = ::openat(at, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                      mode >= 0 ? static_cast<mode_t>(mode & 0777) : 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100)) {
            const int e = errno;
            releaseFolder(held);
            return problemOf(e);
        }
    }
    if (mode >= 0) ::fchmod(fd, static_cast<mode_t>(mode)); // the umask may have taken some
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        const int e = errno;
        ::close(fd);
        ::unlinkat(at, name.c_str(), 0);
        releaseFolder(held);
        return problemOf(e);
    }
    out.file = f;
    out.path = held >= 0 ? folder + name : std::move(name);
    out.folder = held;
    return FileProblem::None;
}

namespace {
struct CallbackStream {
    bool (*write)(void*, const char*, std::size_t);
    void* context;
};
} // namespace

std::FILE* openCallbackStream(bool (*write)(void*, const char*, std::size_t), void* context) {
#if defined(__GLIBC__)
    cookie_io_functions_t calls{};
    calls.write = [](void* c, const char* bytes, std::size_t n) -> ssize_t {
        const auto* s = static_cast<const CallbackStream*>(c);
        if (s->write(s->context, bytes, n)) return static_cast<ssize_t>(n);
        errno = EIO;
        return -1;
    };
    calls.close = [](void* c) -> int {
        delete static_cast<CallbackStream*>(c);
        return 0;
    };
    auto* s = new CallbackStream{write, context};
    std::FILE* f = ::fopencookie(s, "wb", calls);
    if (!f) delete s;
    return f;
#else
    (void)write;
    (void)context;
    return nullptr;
#endif
}

FileProblem writeUnnamedBeside(const std::string& target, std::string_view bytes,
                               UnnamedFile& out) {
#if defined(O_TMPFILE)
    // the file takes its name through its entry under /proc/self/fd
    static const bool named = ::access("/proc/self/fd", X_OK) == 0;
    if (!named) return FileProblem::NotRegular;
    std::string folder = folderPart(target);
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return FileProblem::NotRegular;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            return FileProblem::Failed;
        }
        done += static_cast<std::size_t>(n);
    }
    out.handle = fd;
    return FileProblem::None;
#else
    (void)target;
    (void)bytes;
    (void)out;
    return FileProblem::NotRegular;
#endif
}

FileProblem nameUnnamed(UnnamedFile& file, const std::string& target) {
    char entry[48];
    std::snprintf(entry, sizeof entry, "/proc/self/fd/%d", static_cast<int>(file.handle));
    if (::linkat(AT_FDCWD, entry, AT_FDCWD, target.c_str(), AT_SYMLINK_FOLLOW) != 0)
        return errno == EEXIST ? FileProblem::NotRegular : problemOf(errno);
    dropUnnamed(file);
    return FileProblem::None;
}

void dropUnnamed(UnnamedFile& file) {
    if (file.handle >= 0) ::close(static_cast<int>(file.handle));
    file.handle = -1;
}

std::FILE* openMemoryStream(const char* data, std::size_t size) {
    return size ? ::fmemopen(const_cast<char*>(data), size, "rb") : nullptr;
}

FileProblem replaceFile(const std::string& from, const std::string& target) {
    // The name changes in one step: others see the old file or the new one, never a partial one. A
    // link at the target is itself replaced. Both names must be on one file system.
    if (::rename(from.c_str(), target.c_str()) != 0) return problemOf(errno);
    return FileProblem::None;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

bool mayWriteOver(const std::string& path) {
    // A name that does not exist yet counts as writable.
    return ::access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}

FileProblem createPrivateFolder(const std::string& prefix, std::string& path) {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / (prefix + "XXXXXX")).string();
    if (ec) return FileProblem::NotFound;
    // mkdtemp writes the chosen name over the six X in place, so the pattern must be a modifiable
    // string. The path is handed over only on success.
    if (!::mkdtemp(pattern.data())) return problemOf(errno); // made with the permissions 0700
    path = std::move(pattern);
    return FileProblem::None;
}

bool localTime(std::time_t t, std::tm& out) {
    return ::localtime_r(&t, &out) != nullptr;
}

bool canEnterFolder(const std::string& name) {
    // Read permission is needed to list the folder, execute permission to reach the files in it.
    return ::access(name.c_str(), R_OK | X_OK) == 0;
}

std::FILE* openForReading(const std::string& path) {
    return std::fopen(path.c_str(), "rb");
}

std::vector<std::string> programArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void pauseBriefly() {
    const timespec millisecond{0, 1000000};
    ::nanosleep(&millisecond, nullptr);
}

unsigned usableProcessors() {
#if defined(__linux__)
    cpu_set_t set;
    if (::sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return static_cast<unsigned>(n);
    }
#endif
    const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<unsigned>(online) : 1;
}

namespace {
void (*interruptAction)() = nullptr;

extern "C" void onInterrupt(int sig) {
    // Runs inside a signal handler, so the action may make only async-signal-safe calls.
    if (interruptAction) interruptAction();
    // With the default restored, raising the signal again ends the process by that signal, and its
    // parent sees it as interrupted.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}
} // namespace

void whenInterrupted(void (*action)()) {
    // Stored before the handlers are installed, so an early signal already finds the action.
    interruptAction = action;
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
}

InterruptionsHeld::InterruptionsHeld() {
    static_assert(sizeof(sigset_t) <= sizeof saved_);
    sigset_t held;
    sigemptyset(&held);
    sigaddset(&held, SIGINT);
    sigaddset(&held, SIGTERM);
    // Blocks both signals for the calling thread only. One that arrives for it meanwhile stays
    // pending rather than being lost.
    pthread_sigmask(SIG_BLOCK, &held, reinterpret_cast<sigset_t*>(saved_));
}

InterruptionsHeld::~InterruptionsHeld() {
    // Restores the earlier mask instead of unblocking, so nested holds work: the inner one leaves
    // the signals blocked for the outer. It must run on the thread that constructed the object.
    pthread_sigmask(SIG_SETMASK, reinterpret_cast<const sigset_t*>(saved_), nullptr);
}

} // namespace trelvo

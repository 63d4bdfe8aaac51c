// Files on a POSIX system.
#include "runtime/platform.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trelvo {
namespace {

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

// The permission bits a new file gets here.
mode_t newFileMode() {
    static const mode_t mode = [] {
        const mode_t mask = umask(0);
        umask(mask);
        return static_cast<mode_t>(0666 & ~mask);
    }();
    return mode;
}

std::string folderPart(const std::string& path) {
    const std::size_t p = path.rfind('/');
    return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string namePart(const std::string& path) {
    const std::size_t p = path.rfind('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

} // namespace

bool fileIdOf(const std::string& path, FileId& id) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.node = static_cast<std::uint64_t>(st.st_ino);
    return true;
}

PathKind pathKindOf(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return PathKind::Missing;
    if (S_ISREG(st.st_mode)) return PathKind::Regular;
    if (S_ISDIR(st.st_mode)) return PathKind::Folder;
    if (S_ISLNK(st.st_mode)) return PathKind::Link;
    return PathKind::Special;
}

InputBytes::~InputBytes() {
    if (map_) ::munmap(map_, size_);
}

FileProblem openInput(const std::string& path, std::size_t mapFrom, InputBytes& out) {
    // without O_NONBLOCK opening a pipe waits for a writer
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return problemOf(errno);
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
    const std::size_t size = static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 0);
    if (size >= mapFrom && size > 0) {
        void* p = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p != MAP_FAILED) {
            ::close(fd);
            out.map_ = p;
            out.data_ = static_cast<const char*>(p);
            out.size_ = size;
            return FileProblem::None;
        }
    }
    // read what the file held at open; a file that grows meanwhile is not followed
    out.text.assign(size, '\0');
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, out.text.data() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            ::close(fd);
            out.text.clear();
            return e == EISDIR ? FileProblem::NotRegular : FileProblem::Failed;
        }
        if (n == 0) break; // the file was cut short meanwhile
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.text.resize(got);
    out.data_ = out.text.data();
    out.size_ = got;
    return FileProblem::None;
}

FileProblem createTemporaryBeside(const std::string& target, TemporaryFile& out) {
    // a hidden name that no pattern of the file panel lists; the file name is cut so that the
    // temporary name stays within the system's limit of a name
    std::string name = namePart(target).substr(0, 200);
    std::string path = folderPart(target) + "." + name + ".XXXXXX";
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return problemOf(errno);
    mode_t mode = newFileMode();
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) mode = st.st_mode & 07777;
    ::fchmod(fd, mode);
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        const int e = errno;
        ::close(fd);
        ::unlink(path.c_str());
        return problemOf(e);
    }
    out.file = f;
    out.path = std::move(path);
    return FileProblem::None;
}

FileProblem replaceFile(const std::string& from, const std::string& target) {
    if (::rename(from.c_str(), target.c_str()) != 0) return problemOf(errno);
    return FileProblem::None;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

bool mayWriteOver(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    return ::access(path.c_str(), W_OK) == 0;
}

} // namespace trelvo

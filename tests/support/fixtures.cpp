/*
 * Gives the tests a controlled surrounding: a host that answers by script, a clock that moves only
 * when read, a folder of their own, helpers that build and store bytes, and guards that change the
 * state of the process or of a file. The put functions append to a string, writeBytes stores it
 * and readBytes fetches it again. The guards save the old state in the constructor and put it back
 * in the destructor, so each must live as long as its effect is needed. When a write lock cannot
 * be had, it keeps the reason for the test to report.
 */
#include "support/fixtures.h"

#include "runtime/failure.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif
#ifdef __linux__
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#endif

namespace trelvo::test {

Answer RecordingHost::messageBox(const std::string& text, Icon icon, Buttons buttons,
                                 const std::string& title) {
    messages.push_back({text, icon, buttons, title});
    // The scripted answer is given only where there is a choice; a box with just OK returns OK
    // whatever the test has set.
    return buttons == Buttons::OK ? Answer::OK : answer;
}

// Returns the time before the step, so the first reading is the start value. With 86399.5 and a
// step of 1 it returns 86399.5 and goes on from 0.5. One subtraction is enough only while the step
// is no longer than a day.
double SteppingClock::secondsSinceMidnight() {
    ++readings;
    const double now = seconds;
    seconds += step;
    if (seconds >= 86400) seconds -= 86400;
    return now;
}

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("trelvo-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        // create_directory returns false when the name already exists, and another number is then
        // drawn; other errors throw, so the loop cannot spin on them.
        if (std::filesystem::create_directory(path_)) break;
    }
}

// The owner's rights come back first, since a test may have taken them and the content could then
// not be removed. The error_code forms keep the destructor from throwing.
TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

Bench::Bench() {
    s.workingFolder = dir.path().string();
}

// Both lists grow together: the same index holds the bare name in List1 and the path as given in
// List2.
void Bench::add(const std::vector<std::string>& paths) {
    for (const std::string& p : paths) {
        s.List1.push_back(std::filesystem::path(p).filename().string());
        s.List2.push_back(p);
    }
}

// A file that cannot be opened reads as an empty string, just like an empty file. Binary mode
// keeps CR LF as written.
std::string readBytes(const std::string& path) {
    std::ifstream f(filePath(path), std::ios::binary);
    std::ostringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// With TRELVO_FIXTURE_CORPUS set, every fixture the tests write is also kept there, by
// extension, as a seed for the fuzz targets.
static void keepAsSeed(const std::string& path, const std::string& bytes) {
    const char* corpus = std::getenv("TRELVO_FIXTURE_CORPUS");
    if (!corpus || !*corpus || bytes.empty()) return;
    std::string ext = std::filesystem::path(path).extension().string();
    ext = ext.empty() ? "none" : ext.substr(1);
    // The cast matters: tolower is undefined for negative values, which a plain char beyond ASCII
    // can have.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto dir = std::filesystem::path(corpus) / ext;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Named by the hash of its content, so the same bytes written by many tests are kept once per
    // extension.
    std::ofstream seed(dir / std::to_string(std::hash<std::string>{}(bytes)), std::ios::binary);
    seed.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream f(filePath(path), std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    keepAsSeed(path, bytes);
}

// Appends the value as it lies in memory, so the order of the bytes is that of the machine: on a
// little-endian one, -2 as 16 bits gives FE FF.
template <class T>
static void put(std::string& b, T v) {
    char raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    b.append(raw, sizeof(T));
}

// The fixed parameter types of these wrappers decide how many bytes are added; a bare literal
// given to put would count as an int.
void putU8(std::string& b, std::uint8_t v) {
    put(b, v);
}
void putI16(std::string& b, std::int16_t v) {
    put(b, v);
}
void putI32(std::string& b, std::int32_t v) {
    put(b, v);
}
void putU64(std::string& b, std::uint64_t v) {
    put(b, v);
}
void putF32(std::string& b, float v) {
    put(b, v);
}
void putF64(std::string& b, double v) {
    put(b, v);
}

// Catches Failure alone; any other exception goes on to the test framework.
int failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Failure& f) {
        return f.number();
    }
    return 0;
}

std::string crlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

#ifdef _WIN32
// Windows has no limit of a file's size: the tests that use one skip there.
FileSizeLimit::FileSizeLimit(std::uint64_t) : soft_(0), hard_(0), signal_(nullptr) {}
FileSizeLimit::~FileSizeLimit() = default;
#else
FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
    rlimit r{};
    getrlimit(RLIMIT_FSIZE, &r);
    soft_ = r.rlim_cur;
    hard_ = r.rlim_max;
    signal_ = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of ending the process
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // one, but could not win back a lowered hard limit.
    r.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &r);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit r{soft_, hard_};
    // The limit goes before the signal handler comes back, so no write in between can meet the low
    // limit with the old handling.
    setrlimit(RLIMIT_FSIZE, &r);
    std::signal(SIGXFSZ, signal_);
}
#endif

#ifdef __linux__
// The mask is kept as raw bytes in saved_, so its size must stay within this bound.
static_assert(sizeof(cpu_set_t) <= 128);
// Pins the calling thread to the processor it is running on. pinned_ becomes true only once the
// old mask has been saved and the new one accepted.
OneProcessor::OneProcessor() {
    cpu_set_t before;
    const int at = sched_getcpu();
    if (at < 0 || sched_getaffinity(0, sizeof before, &before) != 0) return;
    std::memcpy(saved_, &before, sizeof before);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(at, &one);
    pinned_ = sched_setaffinity(0, sizeof one, &one) == 0;
}

OneProcessor::~OneProcessor() {
    // Without a successful pin there is nothing to undo, and saved_ may hold no mask.
    if (!pinned_) return;
    cpu_set_t before;
    std::memcpy(&before, saved_, sizeof before);
    sched_setaffinity(0, sizeof before, &before);
}
#else
OneProcessor::OneProcessor() = default;
OneProcessor::~OneProcessor() = default;
#endif

std::string base64(const std::string& bytes) {
    static const char abc[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t v = 0;
        for (std::size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // A group of n bytes gives n + 1 digits, the rest being "=". The single byte "M" makes v
        // 0x4D0000, whose first two groups of six bits are 19 and 16: "TQ==".
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? abc[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

namespace {
// Asks the system instead of reading the bits, because a privileged process may write whatever
// they say.
bool writable(const std::filesystem::path& path) {
#ifdef _WIN32
    // the read-only attribute stops writing over a file, never creating files in a folder
    return std::filesystem::is_directory(path);
#else
    return ::access(path.c_str(), W_OK) == 0;
#endif
}
} // namespace

WriteLock::WriteLock(const std::filesystem::path& path)
    : path_(path), perms_(std::filesystem::status(path).permissions()) {
    namespace fs = std::filesystem;
    // A folder keeps the right to be entered, so files in it can still be reached while none can
    // be created.
    const fs::perms readOnly = fs::is_directory(path)
                                   ? fs::perms::owner_read | fs::perms::owner_exec
                                   : fs::perms::owner_read;
    fs::permissions(path, readOnly);
    if (!writable(path)) {
        locked_ = true;
        return;
    }
#ifdef _WIN32
    why_ = "Windows folders have no permission bits to take away: access lists lock them, and "
           "Wine grants everything the Unix user may do";
#elif defined(__linux__)
    // Reached when permissions alone do not stop this process, as for root. The descriptor stays
    // open for the destructor, which needs it to clear the flag.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    int flags = 0;
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_IMMUTABLE_FL;
        // Counts as locked only if the flag was accepted and writing is now really refused.
        locked_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0 && !writable(path);
    }
    if (!locked_)
        why_ = std::string("permissions do not stop this process, and the file system cannot "
                           "make a file immutable: ") +
               std::strerror(errno);
#else
    why_ = "permissions do not stop this process";
#endif
}

WriteLock::~WriteLock() {
#ifdef __linux__
    // The immutable flag must go first: while it is set, the permissions cannot be changed back.
    // The other flags are read and kept.
    if (fd_ >= 0) {
        int flags = 0;
        if (::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        ::close(fd_);
    }
#endif
    std::error_code ec;
    std::filesystem::permissions(path_, perms_, ec);
}

} // namespace trelvo::test

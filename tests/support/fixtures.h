// Test support: a host that records what the program asked of the window, a clock that moves
// on by itself, temporary folders, and byte-level file helpers.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/clock.h"
#include "runtime/host.h"
#include "runtime/paths.h"
#include "runtime/session.h"

namespace trelvo::test {

struct Message {
    std::string text;
    Icon icon;
    Buttons buttons;
    std::string title;
};

// Records message boxes (answering the questions with `answer`), beeps, plots and waits.
class RecordingHost : public Host {
  public:
    Answer messageBox(const std::string& text, Icon icon, Buttons buttons,
                      const std::string& title) override;
    void beep() override { ++beeps; }
    void showPlot(const PlotView& view) override { plots.push_back(view); }
    void keepAlive() override { ++keepAlives; }
    bool skipWaits() const override { return skip; }

    std::vector<Message> messages;
    std::vector<PlotView> plots;
    Answer answer = Answer::No;
    int beeps = 0;
    long keepAlives = 0;
    bool skip = true; // waits return at once unless a test wants them
};

// Each reading moves the clock on by `step` seconds, wrapping at midnight.
class SteppingClock : public Clock {
  public:
    double secondsSinceMidnight() override;
    DateTime now() override { return at; }
    double seconds = 0;
    double step = 0.25;
    long readings = 0;
    DateTime at = fromCalendar(2018, 11, 17, 14, 5, 9);
};

// A fresh temporary folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return nameOf(path_ / filePath(name)); }

  private:
    std::filesystem::path path_;
};

// A session on a recording host and a stepping clock, working in a temporary folder.
struct Bench {
    RecordingHost host;
    SteppingClock clock;
    TempDir dir;
    Session s{host, clock};
    Bench();
    std::string file(const std::string& name) const { return dir.file(name); }
    // Puts files (full paths) on the batch list.
    void add(const std::vector<std::string>& paths);
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);

// Little-endian values appended to a byte string, and written at an offset.
void putU8(std::string& b, std::uint8_t v);
void putI16(std::string& b, std::int16_t v);
void putI32(std::string& b, std::int32_t v);
void putU64(std::string& b, std::uint64_t v);
void putF32(std::string& b, float v);
void putF64(std::string& b, double v);
template <class T>
void putAt(std::string& b, std::size_t pos, T v) {
    if (b.size() < pos + sizeof(T)) b.resize(pos + sizeof(T), '\0');
    std::memcpy(b.data() + pos, &v, sizeof(T));
}

// The number of the failure the call raises; 0 when it raises none.
int failureOf(const std::function<void()>& call);

// Lines joined with CR LF (after every line).
std::string crlf(const std::vector<std::string>& lines);

// The bytes in base64, padded with "=".
std::string base64(const std::string& bytes);

// While it lives, no file of the process may grow beyond `bytes`: a write past that fails as
// on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::uint64_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    std::uint64_t soft_, hard_;
    void (*signal_)(int);
};

// While it lives, the calling thread runs on one processor only (the one it runs on), as a
// process started under `taskset -c N` does. Where the system does not let a test pin a
// thread, `pinned()` is false.
class OneProcessor {
  public:
    OneProcessor();
    ~OneProcessor();
    OneProcessor(const OneProcessor&) = delete;
    OneProcessor& operator=(const OneProcessor&) = delete;
    bool pinned() const { return pinned_; }

  private:
    bool pinned_ = false;
    [[maybe_unused]] alignas(8) unsigned char saved_[128]; // the processors it could run on before
};

// Locks a file or a folder against writing for as long as it lives, whoever runs the tests:
// its permissions stop a user, and where they do not (root, or a process with the powers of
// root) the file system's immutable flag does. Where neither can lock the path, `locked()` is
// false and `why()` says why, for a test to skip with that reason.
class WriteLock {
  public:
    explicit WriteLock(const std::filesystem::path& path);
    ~WriteLock();
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    bool locked() const { return locked_; }
    const std::string& why() const { return why_; }

  private:
    std::filesystem::path path_;
    std::filesystem::perms perms_;
    int fd_ = -1; // open while the immutable flag is set
    bool locked_ = false;
    std::string why_;
};

} // namespace trelvo::test

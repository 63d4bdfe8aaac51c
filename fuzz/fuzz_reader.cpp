// A libFuzzer target: the fuzzer's bytes become one input file of the batch, converted by the
// driver with a silent host, the way "Go" converts it. Built once per reader with the input's
// extension (TRELVO_FUZZ_EXT), the sub-format (TRELVO_FUZZ_SUBTYPE) and the options
// (TRELVO_FUZZ_OPTIONS: "spe", "spo", "omdaq", "dxp").
#include "app/driver.h"
#include "runtime/clock.h"
#include "runtime/host.h"
#include "runtime/session.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

class SilentHost : public trelvo::Host {
  public:
    trelvo::Answer messageBox(const std::string&, trelvo::Icon, trelvo::Buttons b,
                              const std::string&) override {
        return b == trelvo::Buttons::OK ? trelvo::Answer::OK : trelvo::Answer::Yes;
    }
    bool skipWaits() const override { return true; }
};

class FixedClock : public trelvo::Clock {
  public:
    double secondsSinceMidnight() override { return t += 0.5; }
    trelvo::DateTime now() override { return trelvo::fromCalendar(2020, 1, 2, 3, 4, 5); }
    double t = 0;
};

// A dictionary of a few elements for the DICOM reader.
const char* const kDicomTags = "(0002,0010)  TransferSyntaxUID\r\n"
                               "(0008,0060)  Modality\r\n"
                               "(0010,0010)  PatientName\r\n"
                               "(0028,0010)  Rows\r\n"
                               "(7FE0,0010)  PixelData\r\n";

// The folder of one fuzzing process, "trelvo-fuzz-PID-XXXXXX" in the system's temporary folder:
// removed when the process ends (libFuzzer ends by exit()), and, for a process that ended
// otherwise (a crash, a timeout, an interrupt), by the next process that starts.
void removeFolder();

void removeLeftFolders(const std::filesystem::path& base) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("trelvo-fuzz-", 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + 12, nullptr, 10);
        // a folder of the old naming (no process number), or of a process that is gone
        if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            std::filesystem::remove_all(e.path(), ec);
    }
}

const std::filesystem::path& folder() {
    // never destroyed, so that it still names the folder when removeFolder runs at exit
    static const std::filesystem::path* const dir = [] {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) base = "/tmp";
        removeLeftFolders(base);
        std::string tmpl =
            (base / ("trelvo-fuzz-" + std::to_string(::getpid()) + "-XXXXXX")).string();
        const char* made = mkdtemp(tmpl.data());
        if (!made) std::abort();
        std::atexit(removeFolder);
        return new std::filesystem::path(made);
    }();
    return *dir;
}

void removeFolder() {
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
}

void clearFolder() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(folder(), ec))
        std::filesystem::remove_all(e.path(), ec);
    std::ofstream(folder() / "DICOM.tags", std::ios::binary) << kDicomTags;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    clearFolder();
    const std::string input = (folder() / ("input." TRELVO_FUZZ_EXT)).string();
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    SilentHost host;
    FixedClock clock;
    trelvo::Session s(host, clock);
    s.workingFolder = folder().string();
    s.specSubtype = TRELVO_FUZZ_SUBTYPE;
    const std::string options = TRELVO_FUZZ_OPTIONS;
    s.SPE = options == "spe";
    s.SPO = options == "spo";
    s.cOMDAQ = options == "omdaq";
    s.cDXP = options == "dxp";
    s.DsGr = true; // the plot step reads the two-column file back
    s.List1.push_back(std::filesystem::path(input).filename().string());
    s.List2.push_back(input);
    trelvo::RunBatch(s);
    return 0;
}

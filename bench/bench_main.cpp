// Trelvo's measured speed: number texts, each reader on a large fixture (and on one ten times
// smaller, for linearity), files that repeat a field name 100,000 times, NTUPLES blocks of many
// pages, the peak memory of trelvo-convert (and of --info on files of millions of fields or of
// commented data lines), a batch of 1000 CNF files through trelvo-convert against the floor of
// plain buffered I/O, and how soon a decoding or a conversion stops when its caller asks, and
// the instructions a JCAMP-DX point costs.
#include "app/convert.h"
#include "app/decode.h"
#include "app/driver.h"
#include "fixtures.h"
#include "runtime/clock.h"
#include "runtime/memory.h"
#include "runtime/numtext.h"
#include "runtime/session.h"
#include "runtime/stop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace trelvo;

namespace {

class SilentHost : public Host {
  public:
    Answer messageBox(const std::string&, Icon, Buttons, const std::string&) override {
        return Answer::No;
    }
    bool skipWaits() const override { return true; }
};

fs::path workDir() {
    static const fs::path dir = [] {
        char tmpl[] = "/tmp/trelvo-bench-XXXXXX";
        return fs::path(mkdtemp(tmpl));
    }();
    return dir;
}

void writeFile(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

constexpr int kSampleValues = 4096;

// Fractional values, small whole numbers, or whole numbers of 10^7 and more (large sums of
// counts, as GAML files hold them).
std::vector<double> sampleValues(int kind) {
    std::vector<double> v;
    for (int i = 0; i < kSampleValues; ++i)
        v.push_back(kind == 0   ? (i * 0.731 - 700) / 3.7
                    : kind == 1 ? i * 37 % 100000
                                : 1e7 + static_cast<double>(i) * 7919.0 * 104729.0);
    return v;
}

// The number texts, each written into a buffer as the writers do (fixed texts as strings).
enum class Form { ShortSingle, ShortDouble, Compact, Regional, Fixed, Whole, LargeWhole };
const char* const kFormNames[] = {"short single",
                                  "short double",
                                  "compact single",
                                  "regional double",
                                  "fixed 2 decimals",
                                  "short whole",
                                  "compact single of whole numbers from 10^7"};

void BM_NumberText(benchmark::State& state) {
    const auto form = static_cast<Form>(state.range(0));
    const auto values = sampleValues(form == Form::Whole ? 1 : form == Form::LargeWhole ? 2 : 0);
    char buf[kNumberTextMax];
    std::size_t bytes = 0;
    for (auto _ : state)
        for (double v : values) {
            std::size_t n = 0;
            switch (form) {
            case Form::ShortSingle:
                n = formatNumber(buf, v, Precision::Single, '.', false, true);
                break;
            case Form::ShortDouble:
            case Form::Whole:
                n = formatNumber(buf, v, Precision::Double, '.', false, true);
                break;
            case Form::Compact:
            case Form::LargeWhole:
                n = formatNumber(buf, v, Precision::Single, '.', false, false);
                break;
            case Form::Regional:
                n = formatNumber(buf, v, Precision::Double, ',', true, false);
                break;
            case Form::Fixed:
                n = fixedText(v, 2).size();
                break;
            }
            bytes += n;
            benchmark::DoNotOptimize(buf);
        }
    state.SetLabel(kFormNames[state.range(0)]);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_NumberText)->ArgName("form")->DenseRange(0, 6);

// Files that repeat one field name: a JCAMP-DX file of `labels` "##$A=1" lines (of `width`
// characters each, "##$A=" and digits) before its table, and an IAEA SPE file of as many
// "$SPEC_REM:" keys.
std::string manyLabelsJcamp(std::size_t labels, std::size_t width = 6) {
    std::string text = "##TITLE=many labels\n##JCAMP-DX=4.24\n##DATA TYPE=INFRARED SPECTRUM\n"
                       "##XUNITS=1/CM\n##YUNITS=ABSORBANCE\n##XFACTOR=1\n##YFACTOR=1\n"
                       "##FIRSTX=0\n##LASTX=3\n##NPOINTS=4\n";
    std::string line = "##$A=" + std::string(width > 5 ? width - 5 : 1, '1') + "\n";
    text.reserve(text.size() + labels * line.size() + 64);
    for (std::size_t k = 0; k < labels; ++k) text += line;
    return text + "##XYDATA=(X++(Y..Y))\n0 1 2 3 4\n##END=\n";
}

// A header of `lines` comment labels ("##=") of 71 bytes each.
std::string manyCommentsJcamp(std::size_t lines) {
    std::string text = manyLabelsJcamp(0);
    const std::size_t table = text.find("##XYDATA=");
    const std::string line =
        "##= a comment of the operator about this measurement, sample 17, run 4\n";
    std::string comments;
    comments.reserve(lines * line.size());
    for (std::size_t k = 0; k < lines; ++k) comments += line;
    return text.insert(table, comments);
}

// A table of `lines` data lines of one point each, each with a "$$" comment.
std::string commentedLinesJcamp(std::size_t lines) {
    std::string text = "##TITLE=commented lines\n##JCAMP-DX=4.24\n##XUNITS=1/CM\n"
                       "##YUNITS=ABSORBANCE\n##XFACTOR=1\n##YFACTOR=1\n##FIRSTX=0\n##LASTX=" +
                       std::to_string(lines - 1) + "\n##NPOINTS=" + std::to_string(lines) +
                       "\n##XYDATA=(X++(Y..Y))\n";
    text.reserve(text.size() + lines * 15 + 16);
    for (std::size_t k = 0; k < lines; ++k)
        text += std::to_string(k) + " " + std::to_string(k % 100) + "$$ c" +
                std::to_string(k % 10) + "\n";
    return text + "##END=\n";
}

// An NTUPLES block of `pages` pages of four points, each with labels of its own.
std::string manyPagesJcamp(std::size_t pages) {
    std::string text = "##TITLE=many pages\n##JCAMP-DX=5.01\n##DATA CLASS=NTUPLES\n"
                       "##NTUPLES=NMR SPECTRUM\n##VAR_NAME=FREQUENCY,SPECTRUM/REAL\n"
                       "##SYMBOL=X,R\n##VAR_DIM=4,4\n##FIRST=0,1\n##LAST=3,4\n";
    for (std::size_t k = 1; k <= pages; ++k)
        text += "##PAGE=N=" + std::to_string(k) + "\n##$SCAN=" + std::to_string(k) +
                "\n##DATA TABLE=(X++(R..R)),XYDATA\n0 1 2 3 4\n";
    return text + "##END NTUPLES=NMR SPECTRUM\n##END=\n";
}

// (With `timed`, the start and the times an N42 output needs after them.)
std::string manyRemarksSpe(std::size_t remarks, bool timed = false) {
    std::string text = "$SPEC_ID:\r\nremarks\r\n";
    const std::string remark = "$SPEC_REM:\r\nremark\r\n";
    text.reserve(text.size() + remarks * remark.size() + 128);
    for (std::size_t k = 0; k < remarks; ++k) text += remark;
    if (timed) text += "$DATE_MEA:\r\n11/17/2018 14:05:09\r\n$MEAS_TIM:\r\n100 110\r\n";
    return text + "$DATA:\r\n0 3\r\n1\r\n2\r\n3\r\n4\r\n";
}

constexpr std::size_t kRepeatedLabels = 100000;

// The model of such a file as trelvo.read and --info take it, keys numbered as they show them.
void BM_RepeatedLabels(benchmark::State& state) {
    const bool spe = state.range(0) == 1;
    const std::string bytes =
        spe ? manyRemarksSpe(kRepeatedLabels) : manyLabelsJcamp(kRepeatedLabels);
    for (auto _ : state) {
        const Decoded d = decodeFile(Source::memory(bytes, spe ? "many.spe" : "many.jdx"));
        benchmark::DoNotOptimize(shownKeys(d.fileMeta));
    }
    state.SetLabel(spe ? "IAEA SPE, 100,000 $SPEC_REM:" : "JCAMP-DX, 100,000 ##$A=");
}
BENCHMARK(BM_RepeatedLabels)->ArgName("spe")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The model of an NTUPLES block of many pages, each with labels of its own (once quadratic:
// each page searched all the labels read before it).
void BM_ManyPages(benchmark::State& state) {
    const std::string bytes = manyPagesJcamp(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(decodeFile(Source::memory(bytes, "pages.jdx")));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ManyPages)->ArgName("pages")->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One conversion of a fixture, as "Go" does it; false when a failure or rejection was reported.
bool convert(const bench::Fixture& f, const fs::path& input) {
    SilentHost host;
    SystemClock clock;
    Session s(host, clock);
    s.workingFolder = workDir().string();
    s.specSubtype = f.subtype;
    s.SPE = f.spe;
    s.List1.push_back(input.filename().string());
    s.List2.push_back(input.string());
    RunBatch(s);
    return s.rejections == 0;
}

fs::path fixtureFile(const bench::Fixture& f, int divisor) {
    const fs::path dir =
        workDir() / (std::to_string(&f - bench::fixtures().data()) + "-" + std::to_string(divisor));
    fs::create_directories(dir);
    const fs::path input = dir / ("input." + f.extension);
    if (!fs::exists(input)) writeFile(input, f.make(divisor));
    return input;
}

void BM_Reader(benchmark::State& state, const bench::Fixture* f, int divisor) {
    const fs::path input = fixtureFile(*f, divisor);
    const auto size = static_cast<std::int64_t>(fs::file_size(input));
    for (auto _ : state)
        if (!convert(*f, input)) {
            state.SkipWithError("the conversion reported a failure");
            break;
        }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["input_bytes"] = static_cast<double>(size);
}

// Remembers the time per iteration of each reader run.
class Collector : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            seconds[r.benchmark_name()] =
                r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs a program and returns its wall time; `peakKiB` gets its peak resident memory and
// `exitCode` its exit status (-1 when it did not exit).
double runChild(const std::vector<std::string>& args, const fs::path& cwd, long& peakKiB,
                int& exitCode) {
    const auto start = std::chrono::steady_clock::now();
    std::fflush(stdout);
    // a child's peak counts what this process holds when it forks: first give back the freed
    // blocks that it keeps for the in-process runs
    malloc_trim(0);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(cwd.c_str()) != 0) _exit(127);
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    peakKiB = ru.ru_maxrss;
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool report(const char* what, double value, const char* unit, double target, bool below) {
    const bool ok = below ? value <= target : value >= target;
    std::printf("%-46s %10.2f %-6s target %s %.2f  %s\n", what, value, unit,
                below ? "<=" : ">=", target, ok ? "ok" : "MISSED");
    return ok;
}

// The batch of 1000 CNF files through trelvo-convert --spe, and the floor: reading the same
// inputs and writing the same number of output bytes with plain buffered I/O.
// The name of batch file i with an extension.
std::string batchName(int i, const char* extension) {
    std::string name = "s";
    name += std::to_string(i);
    name += extension;
    return name;
}

// Reads each input and writes as many bytes as trelvo-convert wrote for it, with plain
// buffered I/O: the floor no converter can beat. Returns the seconds it took.
double plainIo(const fs::path& dir, int files, std::uintmax_t perFile) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<char> buf(1 << 16);
    for (int i = 0; i < files; ++i) {
        std::FILE* in = std::fopen((dir / batchName(i, ".cnf")).c_str(), "rb");
        std::string data;
        for (std::size_t n; (n = std::fread(buf.data(), 1, buf.size(), in)) > 0;)
            data.append(buf.data(), n);
        std::fclose(in);
        std::FILE* out = std::fopen((dir / batchName(i, ".floor")).c_str(), "wb");
        for (std::uintmax_t left = perFile; left > 0;) {
            const std::size_t n =
                static_cast<std::size_t>(std::min<std::uintmax_t>(left, data.size()));
            std::fwrite(data.data(), 1, n, out);
            left -= n;
        }
        std::fclose(out);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool batchAgainstFloor() {
    const int files = 1000;
    const fs::path dir = workDir() / "batch";
    fs::create_directories(dir);
    const std::string bytes = bench::cnfFile(16384);
    std::vector<std::string> args{TRELVO_CONVERT, "--spe"};
    for (int i = 0; i < files; ++i) {
        const std::string name = batchName(i, ".cnf");
        writeFile(dir / name, bytes);
        args.push_back(name);
    }
    // the machine may be shared: the best of three rounds of each, run in turn
    auto removeOutputs = [&] {
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() != ".cnf") fs::remove(e.path());
    };
    double batch = 1e9, floor = 1e9;
    std::uintmax_t outBytes = 0;
    for (int round = 0; round < 3; ++round) {
        removeOutputs();
        long peak = 0;
        int exitCode = 0;
        batch = std::min(batch, runChild(args, dir, peak, exitCode));
        if (exitCode != 0) std::printf("trelvo-convert on the batch exited with %d\n", exitCode);
        outBytes = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().extension() != ".cnf") outBytes += fs::file_size(e.path());
        removeOutputs();
        floor = std::min(floor, plainIo(dir, files, outBytes / files));
    }
    const double inMiB = static_cast<double>(bytes.size()) * files / (1 << 20);
    std::printf("\nbatch: %d CNF files of 16384 channels, %.1f MiB in, %.1f MiB out\n", files,
                inMiB, static_cast<double>(outBytes) / (1 << 20));
    std::printf("%-46s %10.2f ms/file, %.1f MiB/s in\n", "trelvo-convert --spe",
                batch * 1000 / files, inMiB / batch);
    std::printf("%-46s %10.2f ms/file, %.1f MiB/s in\n", "floor (plain buffered I/O)",
                floor * 1000 / files, inMiB / floor);
    fs::remove_all(dir);
    return report("batch time / floor", batch / floor, "x", 3.0, true);
}

} // namespace

// The fixture of that benchmark name.
const bench::Fixture& fixture(const std::string& name) {
    for (const bench::Fixture& f : bench::fixtures())
        if (f.name == name) return f;
    std::abort();
}

// A name for a fixture's file: its benchmark name in lower case, words joined by "-".
std::string fileName(const bench::Fixture& f) {
    std::string name;
    for (char c : f.name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!name.empty() && name.back() != '-')
            name += '-';
    }
    return name + "." + f.extension;
}

// Writes every fixture at its nominal size, and the tag dictionary, into `dir`: for looking
// at them or converting them by hand.
int writeFixtures(const fs::path& dir) {
    fs::create_directories(dir);
    for (const bench::Fixture& f : bench::fixtures()) {
        writeFile(dir / fileName(f), f.make(1));
        std::printf("%s\n", (dir / fileName(f)).c_str());
    }
    writeFile(dir / "DICOM.tags", bench::dicomTags());
    return 0;
}

// Large inputs, each built as a file of about `bytes` bytes, for the peak memory of a
// conversion by input size.
struct LargeInput {
    std::string name, extension;
    std::vector<std::string> options;
    void (*make)(const fs::path& file, std::uint64_t bytes);
    std::vector<std::uint64_t> sizes = {}; // none: those of the extension
};

// A GAML file of two blocks of base64 floats, 76 characters a line.
void makeGaml(const fs::path& file, std::uint64_t bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::uint64_t values = bytes / 2 / 78 * 76 / 4 * 3 / 4 / 3 * 3;
    std::ofstream out(file, std::ios::binary);
    out << "<?xml version=\"1.0\"?>\r\n<GAML version=\"1.20\">\r\n<trace>\r\n";
    for (int axis = 0; axis < 2; ++axis) {
        out << (axis ? "<Ydata units=\"MAU\">" : "<Xdata units=\"MINUTES\">")
            << "\r\n<values format=\"FLOAT32\" byteorder=\"INTEL\">";
        std::string line;
        std::uint32_t group = 0;
        int held = 0;
        for (std::uint64_t k = 0; k < values; ++k) {
            const float v = axis ? static_cast<float>(200 + 100 * std::sin(k * 1e-4))
                                 : static_cast<float>(k * 1e-3);
            unsigned char b[4];
            std::memcpy(b, &v, 4);
            for (const unsigned char c : b) {
                group = group << 8 | c;
                if (++held < 3) continue;
                for (int shift = 18; shift >= 0; shift -= 6)
                    line += alphabet[(group >> shift) & 63];
                group = 0;
                held = 0;
                if (line.size() == 76) {
                    out << line << (k + 1 < values ? "\r\n" : "");
                    line.clear();
                }
            }
        }
        out << line << (axis ? "</values>\r\n</Ydata>\r\n" : "\r\n</values>\r\n</Xdata>\r\n");
    }
    out << "</trace>\r\n</GAML>\r\n";
}

// A GAML file of a few values whose elements come after `bytes` of blank lines, half of them,
// and whose ordinate text stands between the other half of blanks and line ends.
void makeBlankGaml(const fs::path& file, std::uint64_t bytes) {
    std::ofstream out(file, std::ios::binary);
    const std::string blanks = std::string(1022, ' ') + "\r\n";
    auto blankLines = [&](std::uint64_t size) {
        for (std::uint64_t k = 0; k < size / blanks.size(); ++k) out << blanks;
    };
    out << "<?xml version=\"1.0\"?>\r\n<GAML version=\"1.20\">\r\n<trace>\r\n";
    blankLines(bytes / 2);
    out << "<Xdata units=\"MINUTES\">\r\n<values format=\"FLOAT32\">AADAPwAA\r\nEMAAAMhC\r\n"
           "</values>\r\n</Xdata>\r\n<Ydata units=\"MAU\">\r\n<values format=\"FLOAT32\">\r\n";
    blankLines(bytes / 4);
    out << "AAAAP3aE31A=";
    blankLines(bytes / 4);
    out << "</values>\r\n</Ydata>\r\n</trace>\r\n</GAML>\r\n";
}

// A CNF file of 16384 channels followed by zeros up to the size (a sparse file: no disk used),
// as an analyser's file of a fixed size holds its data in its first kilobytes.
void makePaddedCnf(const fs::path& file, std::uint64_t bytes) {
    writeFile(file, bench::cnfFile(16384));
    fs::resize_file(file, bytes);
}

// A two-column file of whole counts, as trelvo-convert writes it.
void makeTwoColumn(const fs::path& file, std::uint64_t bytes) {
    std::ofstream out(file, std::ios::binary);
    std::string lines;
    std::uint64_t written = 0;
    for (std::uint64_t k = 0; written < bytes; ++k) {
        lines += " " + std::to_string(k) + "  " + std::to_string(k * 7919 % 100000) + "\r\n";
        if (lines.size() > (1 << 20) || written + lines.size() >= bytes) {
            out << lines;
            written += lines.size();
            lines.clear();
        }
    }
}

// A channel file of counts, ten characters each and eight to a line.
void makeChannels(const fs::path& file, std::uint64_t bytes) {
    std::ofstream out(file, std::ios::binary);
    std::string lines;
    std::uint64_t written = 0;
    for (std::uint64_t k = 0; written < bytes; ++k) {
        std::string count = std::to_string(k * 7919 % 10000000);
        lines += std::string(10 - count.size(), ' ') + count + ((k + 1) % 8 ? "" : "\r\n");
        if (lines.size() > (1 << 20) || written + lines.size() >= bytes) {
            out << lines;
            written += lines.size();
            lines.clear();
        }
    }
}

// An IAEA SPE file: its heading, then such a channel file.
void makeSpe(const fs::path& file, std::uint64_t bytes) {
    const fs::path channels = file.string() + ".part";
    makeChannels(channels, bytes);
    const std::uint64_t size = fs::file_size(channels); // lines of eight counts and CR LF
    const std::uint64_t n = size / 82 * 8 + size % 82 / 10;
    {
        std::ofstream out(file, std::ios::binary);
        out << "$SPEC_ID:\r\nlarge\r\n$DATA:\r\n0 " << n - 1 << "\r\n";
        out << std::ifstream(channels, std::ios::binary).rdbuf();
    }
    fs::remove(channels);
}

// The peak resident memory of trelvo-convert on each large input at two sizes, against the
// bound the manual states: twice the input plus 16 MiB.
bool largeInputMemory() {
    const std::vector<LargeInput> inputs = {
        {"GAML", "gaml", {}, makeGaml},
        {"GAML, blanks before its data", "gaml", {}, makeBlankGaml, {500ull << 20}},
        {"CNF, data in the first 72 KB", "cnf", {"--spe"}, makePaddedCnf},
        {"two-column .odf to .dat", "odf", {}, makeTwoColumn},
        {"two-column .odf to .spe", "odf", {"--spe"}, makeTwoColumn},
        {"two-column .odf to DXP", "odf", {"--dxp"}, makeTwoColumn},
        {"channel file .dat with SPO", "dat", {"--spo"}, makeChannels},
        {"IAEA SPE input", "spe", {}, makeSpe}};
    const std::map<std::string, std::vector<std::uint64_t>> sizes = {
        {"gaml", {32ull << 20, 256ull << 20}},
        {"cnf", {64ull << 20, 3ull << 30}},
        {"odf", {24ull << 20, 240ull << 20}},
        {"dat", {24ull << 20, 240ull << 20}},
        {"spe", {24ull << 20, 240ull << 20}}};
    bool ok = true;
    std::printf("\npeak memory of trelvo-convert by input size (target: twice the input plus "
                "16 MiB):\n");
    const fs::path dir = workDir() / "large";
    for (const LargeInput& in : inputs) {
        for (const std::uint64_t size : in.sizes.empty() ? sizes.at(in.extension) : in.sizes) {
            fs::remove_all(dir);
            fs::create_directories(dir / "out");
            const fs::path input = dir / ("input." + in.extension);
            in.make(input, size);
            std::vector<std::string> args{TRELVO_CONVERT};
            args.insert(args.end(), in.options.begin(), in.options.end());
            args.insert(args.end(), {"-o", (dir / "out").string(), input.string()});
            long peak = 0;
            int exitCode = 0;
            runChild(args, dir, peak, exitCode);
            const double inMiB = static_cast<double>(fs::file_size(input)) / (1 << 20);
            char what[96];
            std::snprintf(what, sizeof what, "%s, %.0f MiB", in.name.c_str(), inMiB);
            ok &= report(what, peak / 1024.0, "MiB", 2 * inMiB + 16, true);
            if (exitCode != 0) {
                std::printf("  trelvo-convert exited with %d\n", exitCode);
                ok = false;
            }
        }
    }
    fs::remove_all(dir);
    return ok;
}

// trelvo-convert --info on files that repeat a field name 100,000 times (once cubic in it).
bool repeatedLabelsInfo() {
    std::printf("\ntrelvo-convert --info, 100,000 repeated field names (target: well under a "
                "second):\n");
    const fs::path dir = workDir() / "repeated";
    fs::create_directories(dir);
    writeFile(dir / "many.jdx", manyLabelsJcamp(kRepeatedLabels));
    writeFile(dir / "many.spe", manyRemarksSpe(kRepeatedLabels));
    bool ok = true;
    for (const char* name : {"many.jdx", "many.spe"}) {
        double best = 1e9;
        for (int round = 0; round < 3; ++round) {
            long peak = 0;
            int exitCode = 0;
            best = std::min(best, runChild({TRELVO_CONVERT, "--info", name}, dir, peak, exitCode));
            if (exitCode != 0) ok = false;
        }
        ok &= report(name, best, "s", 0.25, true);
    }
    fs::remove_all(dir);
    return ok;
}

// The peak memory of a conversion and of --info of JCAMP-DX files of millions of labels, and
// of millions of data lines each with a "$$" comment: the model of the fields, not the
// outputs, is what grows.
bool manyLabelsMemory() {
    std::printf("\npeak memory on JCAMP-DX files of many labels and an IAEA SPE file of many "
                "remarks (targets: twice the input plus 16 MiB converted, plus 64 MiB for "
                "--info):\n");
    const fs::path dir = workDir() / "labels";
    // the SPE file converted to every output that decodes it (its own step reads only its
    // heading and counts)
    const std::vector<std::string> everyOutput = {"--to", "part,csv,jcamp,n42"};
    const struct {
        const char* what;
        const char* name;
        std::function<std::string()> make;
        std::vector<std::string> options;
    } inputs[] = {
        {"1.25 M ##$A=1", "labels.jdx", [] { return manyLabelsJcamp(1250000); }, {}},
        {"12.5 M ##$A=1", "labels.jdx", [] { return manyLabelsJcamp(12500000); }, {}},
        {"3 M labels of 100 characters",
         "labels.jdx",
         [] { return manyLabelsJcamp(3000000, 100); },
         {}},
        {"100 MiB of ##= comments", "labels.jdx", [] { return manyCommentsJcamp(1476880); }, {}},
        {"SPE, 5 M $SPEC_REM:", "remarks.spe", [] { return manyRemarksSpe(5000000, true); },
         everyOutput},
        {"2 M data lines with $$", "lines.jdx", [] { return commentedLinesJcamp(2000000); }, {}}};
    bool ok = true;
    for (const auto& in : inputs) {
        fs::remove_all(dir);
        fs::create_directories(dir / "out");
        const fs::path input = dir / in.name;
        writeFile(input, in.make());
        const double inMiB = static_cast<double>(fs::file_size(input)) / (1 << 20);
        for (const bool info : {false, true}) {
            std::vector<std::string> args{TRELVO_CONVERT};
            if (info) {
                args.push_back("--info");
            } else {
                args.insert(args.end(), in.options.begin(), in.options.end());
                args.insert(args.end(), {"-o", (dir / "out").string()});
            }
            args.push_back(input.string());
            long peak = 0;
            int exitCode = 0;
            runChild(args, dir, peak, exitCode);
            char what[96];
            std::snprintf(what, sizeof what, "%s %s, %.0f MiB", info ? "--info" : "convert",
                          in.what, inMiB);
            ok &= report(what, peak / 1024.0, "MiB", 2 * inMiB + (info ? 64 : 16), true);
            if (exitCode != 0) {
                std::printf("  trelvo-convert exited with %d\n", exitCode);
                ok = false;
            }
        }
    }
    fs::remove_all(dir);
    return ok;
}

// How soon the core stops when its caller asks (Ctrl-C in the module, whose question is asked
// at the same stop points): a question that says yes from a moment on, at five moments of the
// decoding (trelvo.read) and of the conversion (trelvo.convert) of a 1 GiB GAML file; the
// longest time from that moment to the stop. bench/python_stop.py measures the module's whole
// delay, with its conversion of the model into Python objects.
// JCAMP-DX files of the kinds the real ones are, for the cost of a point: columns of plain
// numbers aligned by blanks (an NMR spectrum, its ordinates scaled by a factor that is no round
// number), plain numbers parted by single blanks and signs (a free induction decay), and the
// compressed DIF/DUP form with Y checks (the FT-IR fixture). Returns the file and its points.
std::vector<std::pair<fs::path, std::size_t>> pointFiles(const fs::path& dir) {
    fs::create_directories(dir);
    std::vector<std::pair<fs::path, std::size_t>> files;
    auto head = [](const char* title, std::size_t n, double first, double last, const char* yf) {
        char b[512];
        std::snprintf(b, sizeof b,
                      "##TITLE=%s\r\n##JCAMP-DX=4.24\r\n##DATA TYPE=NMR SPECTRUM\r\n"
                      "##XUNITS=HZ\r\n##YUNITS=ARBITRARY UNITS\r\n##XFACTOR=1\r\n"
                      "##YFACTOR=%s\r\n##FIRSTX=%.10g\r\n##LASTX=%.10g\r\n##NPOINTS=%zu\r\n"
                      "##XYDATA=(X++(Y..Y))\r\n",
                      title, yf, first, last, n);
        return std::string(b);
    };
    {
        const std::size_t n = 32768;
        const double first = 2391.297363, step = -0.341045;
        std::string b = head("aligned columns", n, first, first + step * (n - 1), "1.267406");
        char line[128];
        for (std::size_t k = 0; k < n; k += 4) {
            b += std::string(line, static_cast<std::size_t>(std::snprintf(
                                       line, sizeof line, " %.4f", first + step * k)));
            for (std::size_t j = k; j < k + 4; ++j)
                b += std::string(line, static_cast<std::size_t>(std::snprintf(
                                           line, sizeof line, " %14ld",
                                           static_cast<long>((j * 7919) % 4001) - 2000)));
            b += "\r\n";
        }
        writeFile(dir / "aligned.jdx", b + "##END=\r\n");
        files.emplace_back(dir / "aligned.jdx", n);
    }
    {
        const std::size_t n = 16384;
        std::string b = head("decay", n, 0, 0.0046545 * (n - 1), "0.00296427");
        char line[32];
        for (std::size_t k = 0; k < n; k += 10) {
            b += std::to_string(k);
            for (std::size_t j = k; j < std::min(n, k + 10); ++j) {
                const long v = static_cast<long>((j * 104729) % 65521) - 32760;
                b += std::string(line, static_cast<std::size_t>(std::snprintf(
                                           line, sizeof line, v < 0 ? "%ld" : " %ld", v)));
            }
            b += "\r\n";
        }
        writeFile(dir / "decay.jdx", b + "##END=\r\n");
        files.emplace_back(dir / "decay.jdx", n);
    }
    const bench::Fixture& ir = fixture("JCAMP-DX 32767 points DIF/DUP");
    writeFile(dir / "difdup.jdx", ir.make(1));
    files.emplace_back(dir / "difdup.jdx", 32767);
    return files;
}

// The instructions trelvo-convert spends a JCAMP-DX point (target at most 600), counted by
// callgrind over one process converting the files of pointFiles; without valgrind, its CPU
// time a point, which has no target here.
bool jcampPerPoint() {
    const fs::path dir = workDir() / "points";
    const auto files = pointFiles(dir);
    std::size_t points = 0;
    std::vector<std::string> args{TRELVO_CONVERT, "-o", (dir / "out").string()};
    for (const auto& [file, n] : files) {
        args.push_back(file.string());
        points += n;
    }
    std::printf("\nJCAMP-DX conversion, %zu points in %zu files:\n", points, files.size());
    long peak = 0;
    int exitCode = 0;
    const std::string valgrind = "/usr/bin/valgrind";
    if (access(valgrind.c_str(), X_OK) != 0) {
        rusage before{}, after{};
        getrusage(RUSAGE_CHILDREN, &before);
        runChild(args, workDir(), peak, exitCode);
        getrusage(RUSAGE_CHILDREN, &after);
        auto cpu = [](const rusage& r) {
            return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
                   static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
        };
        std::printf("%-46s %10.1f ns     (no valgrind: instructions not counted)\n",
                    "CPU time a point", (cpu(after) - cpu(before)) * 1e9 / points);
        return exitCode == 0;
    }
    const fs::path counts = dir / "callgrind.out";
    args.insert(args.begin(),
                {valgrind, "--tool=callgrind", "--callgrind-out-file=" + counts.string()});
    runChild(args, workDir(), peak, exitCode);
    std::ifstream in(counts);
    double instructions = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("summary:", 0) == 0) instructions = std::strtod(line.c_str() + 8, nullptr);
    if (exitCode != 0 || instructions == 0) {
        std::printf("  trelvo-convert under callgrind exited with %d\n", exitCode);
        return false;
    }
    return report("instructions a point (callgrind)", instructions / points, "", 600, true);
}

bool stopDelays() {
    using Clock = std::chrono::steady_clock;
    struct YesFrom {
        Clock::time_point from;
        static bool ask(void* self) { return Clock::now() >= static_cast<YesFrom*>(self)->from; }
    };
    const fs::path dir = workDir() / "stop";
    fs::create_directories(dir / "out");
    const fs::path input = dir / "large.gaml";
    makeGaml(input, 1ull << 30);
    ConvertOptions o;
    o.outputFolder = (dir / "out").string();
    const std::vector<std::pair<const char*, std::function<void()>>> works = {
        {"decoding (read) of a 1 GiB GAML", [&] { decodeFile(Source::file(input.string())); }},
        {"conversion (convert) of a 1 GiB GAML",
         [&] { convertFiles({input.string()}, o, nullptr); }}};
    bool ok = true;
    std::printf("\ntime from a stop asked to the stop (target: at most half a second):\n");
    for (const auto& [name, work] : works) {
        const Clock::time_point started = Clock::now();
        work();
        const double whole = std::chrono::duration<double>(Clock::now() - started).count();
        double longest = 0;
        for (const double part : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            YesFrom yes{Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(whole * part))};
            const StopCheck check(&YesFrom::ask, &yes);
            try {
                work();
            } catch (const Stopped&) {
                longest = std::max(longest,
                                   std::chrono::duration<double>(Clock::now() - yes.from).count());
            }
        }
        char what[96];
        std::snprintf(what, sizeof what, "%s (%.1f s whole)", name, whole);
        ok &= report(what, longest, "s", 0.5, true);
    }
    fs::remove_all(dir);
    return ok;
}

int main(int argc, char** argv) {
    keepFreedBlocksForTheBatch(); // as the programs do
    if (argc == 3 && std::string(argv[1]) == "--write-fixtures") return writeFixtures(argv[2]);
    writeFile(workDir() / "DICOM.tags", bench::dicomTags());
    std::vector<std::pair<std::string, std::string>> pairs; // nominal, tenth
    for (const bench::Fixture& f : bench::fixtures()) {
        for (int divisor : {1, 10}) {
            const std::string name = "BM_Reader/" + f.name + (divisor == 1 ? "" : " /10");
            benchmark::RegisterBenchmark(name.c_str(), BM_Reader, &f, divisor)
                ->Unit(benchmark::kMillisecond);
        }
        pairs.emplace_back("BM_Reader/" + f.name, "BM_Reader/" + f.name + " /10");
    }
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    bool ok = true;
    std::printf("\nnumber texts (time per value):\n");
    for (int form = 0; form < 7; ++form) {
        const std::string name = "BM_NumberText/form:" + std::to_string(form);
        if (collector.seconds.count(name))
            ok &= report(kFormNames[form], collector.seconds[name] * 1e9 / kSampleValues, "ns",
                         40.0, true);
    }

    std::printf("\nreaders of fractional values (time of the nominal file):\n");
    const struct {
        const char* name;
        double target; // ms, or MB/s when `rate`
        bool rate;
    } readerTargets[] = {{"JCAMP-DX 32767 points DIF/DUP", 8, false},
                         {"Bruker RAW1.01 50000 steps", 6, false},
                         {"GAML 1 MiB", 50, true}};
    for (const auto& t : readerTargets) {
        const std::string name = std::string("BM_Reader/") + t.name;
        if (!collector.seconds.count(name)) continue;
        const double seconds = collector.seconds[name];
        if (t.rate) {
            const double mb =
                static_cast<double>(fs::file_size(fixtureFile(fixture(t.name), 1))) / 1e6;
            ok &= report(t.name, mb / seconds, "MB/s", t.target, false);
        } else {
            ok &= report(t.name, seconds * 1000, "ms", t.target, true);
        }
    }

    std::printf("\nlinearity (time of the nominal file / time of a file ten times smaller):\n");
    for (const auto& [big, small] : pairs)
        if (collector.seconds.count(big) && collector.seconds.count(small))
            ok &= report(big.substr(10).c_str(), collector.seconds[big] / collector.seconds[small],
                         "x", 12.0, true);
    if (collector.seconds.count("BM_ManyPages/pages:100000") &&
        collector.seconds.count("BM_ManyPages/pages:10000"))
        ok &= report("JCAMP-DX NTUPLES, 100,000 pages / 10,000",
                     collector.seconds["BM_ManyPages/pages:100000"] /
                         collector.seconds["BM_ManyPages/pages:10000"],
                     "x", 12.0, true);

    std::printf("\npeak memory of trelvo-convert (target: twice the input plus 16 MiB):\n");
    for (const bench::Fixture& f : bench::fixtures()) {
        const fs::path input = fixtureFile(f, 1);
        long peak = 0;
        int exitCode = 0;
        std::vector<std::string> args{TRELVO_CONVERT};
        if (f.spe) args.push_back("--spe");
        if (!f.subtype.empty()) args.insert(args.end(), {"--subtype", f.subtype});
        args.push_back(input.string());
        // run in the working folder, where the tag dictionary is
        runChild(args, workDir(), peak, exitCode);
        const double inMiB = static_cast<double>(fs::file_size(input)) / (1 << 20);
        ok &= report(f.name.c_str(), peak / 1024.0, "MiB", 2 * inMiB + 16, true);
        if (exitCode != 0) {
            std::printf("  trelvo-convert exited with %d\n", exitCode);
            ok = false;
        }
    }
    ok &= largeInputMemory();
    ok &= repeatedLabelsInfo();
    ok &= manyLabelsMemory();
    ok &= batchAgainstFloor();
    ok &= stopDelays();
    ok &= jcampPerPoint();
    fs::remove_all(workDir());
    benchmark::Shutdown();
    return ok ? 0 : 1;
}

#include "runtime/files.h"

#include "runtime/failure.h"
#include "runtime/paths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace trelvo {
namespace {

// The protected files, counted: an existing file by its identity, which it keeps under any
// name (another spelling, a link, a hard link); one that does not exist yet by its name.
struct FileIdHash {
    std::size_t operator()(const FileId& id) const {
        return std::hash<std::uint64_t>()(id.node * 31 + id.device);
    }
};

struct Registry {
    std::mutex lock;
    std::unordered_map<FileId, int, FileIdHash> ids;
    std::unordered_map<std::string, int> names;
    bool empty() const { return ids.empty() && names.empty(); }
};

Registry& registry() {
    static Registry r;
    return r;
}

template <class Map, class Key>
void release(Map& m, const Key& key) {
    const auto it = m.find(key);
    if (it != m.end() && --it->second == 0) m.erase(it);
}

// Whether a name is absolute and normal already, as the batch lists' names are, on a system
// whose names start at "/": absoluteName keeps it as it stands without asking the system.
bool absoluteAndNormal(const std::string& path) {
    if (std::filesystem::path::preferred_separator != '/' || path.empty() || path[0] != '/')
        return false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] != '/') continue;
        // "//", "/./" and "/../" (and those at the end) are made normal by the library
        const std::size_t next = i + 1;
        if (next == path.size()) return false;
        if (path[next] == '/') return false;
        if (path[next] == '.') {
            std::size_t dots = next;
            while (dots < path.size() && path[dots] == '.') ++dots;
            if (dots - next <= 2 && (dots == path.size() || path[dots] == '/')) return false;
        }
    }
    return true;
}

std::string absoluteName(const std::string& path) {
    if (absoluteAndNormal(path)) return path;
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(filePath(path), ec);
    return ec ? path : nameOf(p.lexically_normal());
}

// The temporary files being written or waiting for the end of their input, in a table that a
// signal handler may walk: each name copied once and freed only once its file is gone or has
// its name, with the folder it was made in (held open, so that the file is removed where it is
// even after that folder was renamed).
struct Unfinished {
    std::atomic<char*> path{nullptr};
    std::atomic<int> folder{-1};
};
constexpr int kUnfinished = 1024;
Unfinished unfinished[kUnfinished];

// The steps that make, name or remove the files of outputs (and note them in the table above).
// When the process is told to end, removeUnfinishedOutputs lets the steps under way end and
// lets no other begin: a thread that would begin one waits for the end of the process. The
// interruptions wait on a thread while it takes a step, so that the handler never runs inside
// a step that it would wait for; a step within a step is part of it.
std::atomic<int> stepsUnderWay{0};
std::atomic<bool> ending{false};
thread_local int stepDepth = 0;

class FileStep {
  public:
    FileStep() {
        if (stepDepth++ > 0) return;
        ++stepsUnderWay;
        if (!ending.load()) return;
        --stepsUnderWay;
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1)); // the process is ending
    }
    ~FileStep() {
        if (--stepDepth == 0) --stepsUnderWay;
    }
    FileStep(const FileStep&) = delete;
    FileStep& operator=(const FileStep&) = delete;

  private:
    const InterruptionsHeld held_;
};

} // namespace

std::atomic<void (*)(PlacingMoment, const std::string&)> placingHook{nullptr};

namespace {

void placingMoment(PlacingMoment moment, const std::string& path) {
    if (void (*const hook)(PlacingMoment, const std::string&) = placingHook.load())
        hook(moment, path);
}

// Notes a temporary file just made (within the step that made it): its place in the table,
// which then holds its folder; -1 when the table is full (it is then removed by its path, and
// not when a signal ends the process).
int noteUnfinished(TemporaryFile& t) {
    char* name = new char[t.path.size() + 1];
    std::memcpy(name, t.path.c_str(), t.path.size() + 1);
    const int folder = std::exchange(t.folder, -1);
    for (int i = 0; i < kUnfinished; ++i) {
        char* none = nullptr;
        if (!unfinished[i].path.compare_exchange_strong(none, name)) continue;
        unfinished[i].folder.store(folder);
        return i;
    }
    delete[] name;
    releaseFolder(folder);
    return -1;
}

// Forgets a temporary file that took its name (within the step that named it).
void forgetUnfinished(int& slot) {
    if (slot < 0) return;
    releaseFolder(unfinished[slot].folder.exchange(-1));
    delete[] unfinished[slot].path.exchange(nullptr);
    slot = -1;
}

// Removes a temporary file where it is now, and forgets it.
void removeUnfinished(const std::string& path, int& slot) {
    const FileStep step;
    discardTemporary(path.c_str(), slot < 0 ? -1 : unfinished[slot].folder.load());
    forgetUnfinished(slot);
}

int writeFailure(FileProblem p) {
    return p == FileProblem::NotFound ? err::PathNotFound : err::PathAccess;
}

// Makes a temporary file beside `path` and notes it for removal; `slot` gets its place.
FileProblem makeTemporary(const std::string& path, int mode, TemporaryFile& out, int& slot) {
    const FileStep step;
    const FileProblem made = createTemporaryBeside(path, mode, out);
    if (made == FileProblem::None) slot = noteUnfinished(out);
    return made;
}

// Writes an output held in memory into a temporary file beside its final name: the failure
// of a file that cannot be made there, or 57 when the bytes cannot be written. A new file
// waits in a file of no name where the system has them (its bytes are kept for the case that
// a file takes the name meanwhile).
std::optional<Failure> writeHeld(PendingOutputs::Waiting& w, bool unnamed = false) {
    if (unnamed && w.fresh && w.mode < 0) {
        const FileProblem p = writeUnnamedBeside(w.path, *w.bytes, w.unnamed);
        if (p == FileProblem::None) return std::nullopt;
        if (p == FileProblem::Failed) return Failure(57, FileCause::Writing, w.path);
    }
    TemporaryFile t;
    int slot = -1;
    const FileProblem made = makeTemporary(w.path, w.mode, t, slot);
    if (made != FileProblem::None) return Failure(writeFailure(made), FileCause::Writing, w.path);
    const std::string& bytes = *w.bytes;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), t.file) == bytes.size() &&
                         std::fflush(t.file) == 0;
    const bool closed = std::fclose(t.file) == 0;
    if (!written || !closed) {
        removeUnfinished(t.path, slot);
        return Failure(57, FileCause::Writing, w.path);
    }
    w.temp = std::move(t.path);
    w.slot = slot;
    w.bytes.reset();
    return std::nullopt;
}

// Gives the outputs of one input their names in order, after writing those held in memory;
// removes them all when one cannot be written, and those not yet placed when one cannot take
// its name. `placed` gets the names taken.
std::optional<Failure> placeOutputs(std::vector<PendingOutputs::Waiting>& waiting,
                                    std::vector<std::string>& placed);

// Removes what an output waits in: its temporary file, its file of no name, its bytes.
void clearWaiting(PendingOutputs::Waiting& w) {
    if (!w.temp.empty()) removeUnfinished(w.temp, w.slot);
    w.temp.clear();
    dropUnnamed(w.unnamed);
    w.bytes.reset();
}

void removeWaiting(std::vector<PendingOutputs::Waiting>& waiting, std::size_t from = 0) {
    for (std::size_t j = from; j < waiting.size(); ++j) clearWaiting(waiting[j]);
}

// The outputs of the input this thread converts: every output made on the thread while they
// live joins them (the readers and writers of the formats never see them).
thread_local PendingOutputs* pendingHere = nullptr;
// The writing behind of the batch this thread runs.
thread_local WritingBehind::State* behindHere = nullptr;
std::atomic<std::uint64_t> pendingMade{0};

// The outputs of the input `id`, while that input is being converted.
PendingOutputs* pendingOf(std::uint64_t id) {
    return pendingHere && pendingHere->id() == id ? pendingHere : nullptr;
}

// The output of this input that waits at `path`, if one does.
PendingOutputs::Waiting* waitingAt(const std::string& path) {
    return pendingHere ? pendingHere->find(path) : nullptr;
}

} // namespace

struct PendingOutputs::Watched {
    std::string path;
    std::weak_ptr<const InputBytes> bytes;  // while it is read
    std::shared_ptr<std::atomic<bool>> cut; // set when it ended cut short
    bool cutShort() const {
        if (cut->load()) return true;
        const std::shared_ptr<const InputBytes> open = bytes.lock();
        return open && open->cutShort();
    }
};

PendingOutputs::PendingOutputs(std::uint64_t tag) : id_(++pendingMade), tag_(tag) {
    pendingHere = this;
}

PendingOutputs::~PendingOutputs() {
    abandon();
    pendingHere = nullptr;
}

PendingOutputs::Waiting* PendingOutputs::find(const std::string& path) {
    if (waiting_.empty()) return nullptr;
    const auto it = byName_.find(absoluteName(path));
    return it == byName_.end() ? nullptr : &waiting_[it->second];
}

PendingOutputs::Waiting& PendingOutputs::hold(const std::string& path) {
    std::string absolute = absoluteName(path);
    const auto [it, fresh] = byName_.emplace(absolute, waiting_.size());
    if (fresh) {
        Waiting& w = waiting_.emplace_back();
        w.path = path;
        w.absolute = std::move(absolute);
        return w;
    }
    // written again in the same input: the newer file replaces the one that waited
    Waiting& w = waiting_[it->second];
    clearWaiting(w);
    return w;
}

void PendingOutputs::hold(const std::string& path, const std::string& temp, int slot) {
    Waiting& w = hold(path);
    w.temp = temp;
    w.slot = slot;
}

void PendingOutputs::hold(const std::string& path, std::shared_ptr<std::string> bytes, int mode,
                          bool fresh) {
    Waiting& w = hold(path);
    w.bytes = std::move(bytes);
    w.mode = mode;
    w.fresh = fresh;
}

namespace {

std::optional<Failure> placeOutputs(std::vector<PendingOutputs::Waiting>& waiting,
                                    std::vector<std::string>& placed) {
    // every output is in its temporary file before the first takes its name; a file of no
    // name stays open until then, so the outputs past the first few of an input of many (an
    // N42 file of thousands of spectra) wait in named temporary files, closed, and the input
    // never runs into the system's limit of open files
    constexpr std::size_t kMostUnnamed = 64;
    std::size_t unnamed = 0;
    for (PendingOutputs::Waiting& w : waiting) {
        if (!w.bytes) continue;
        if (std::optional<Failure> f = writeHeld(w, unnamed < kMostUnnamed)) {
            removeWaiting(waiting);
            return f;
        }
        if (w.unnamed.handle >= 0) ++unnamed;
    }
    if (!waiting.empty()) placingMoment(PlacingMoment::AllMade, waiting.front().path);
    // once the first has its name the others follow, also when the process is told to end
    const FileStep step;
    for (std::size_t k = 0; k < waiting.size(); ++k) {
        PendingOutputs::Waiting& w = waiting[k];
        FileProblem done = FileProblem::NotRegular;
        if (w.unnamed.handle >= 0) {
            placingMoment(PlacingMoment::UnnamedMade, w.path);
            done = nameUnnamed(w.unnamed, w.path);
            dropUnnamed(w.unnamed);
            // a file took the name meanwhile: this one replaces it, as any other does
            if (done == FileProblem::NotRegular) {
                if (std::optional<Failure> f = writeHeld(w)) {
                    removeWaiting(waiting, k);
                    return f;
                }
            }
        }
        if (!w.temp.empty()) {
            done = replaceFile(w.temp, w.path);
            if (done == FileProblem::None)
                forgetUnfinished(w.slot);
            else
                removeUnfinished(w.temp, w.slot);
            w.temp.clear();
        }
        w.bytes.reset();
        if (done == FileProblem::None) {
            placed.push_back(w.path);
            placingMoment(PlacingMoment::NameTaken, w.path);
            continue;
        }
        removeWaiting(waiting, k + 1);
        return Failure(writeFailure(done), FileCause::Writing, w.path);
    }
    return std::nullopt;
}

} // namespace

struct WritingBehind::State {
    // what may wait in memory for the writing thread before the batch waits for it
    static constexpr std::size_t kHeldAtMost = std::size_t{64} << 20;
    struct Job {
        std::uint64_t tag;
        std::vector<PendingOutputs::Waiting> waiting;
        std::size_t bytes = 0;
    };
    std::mutex lock;
    std::condition_variable work, idle;
    std::deque<Job> jobs;
    bool running = false, ending = false;
    std::optional<Failed> failed;
    bool failedShown = false; // OutputsBehindFailed was thrown for it
    std::vector<Finished> finished;
    std::unordered_map<std::string, int> names; // the absolute names that wait, counted
    std::size_t held = 0;
    std::thread thread;

    bool busy() const { return running || !jobs.empty(); }
    void forget(const Job& job) {
        for (const PendingOutputs::Waiting& w : job.waiting) release(names, w.absolute);
        held -= job.bytes;
    }
    void run() {
        const InterruptionsHeld held; // a signal is handled on the batch's thread
        std::unique_lock<std::mutex> hold(lock);
        for (;;) {
            work.wait(hold, [&] { return ending || !jobs.empty(); });
            if (jobs.empty()) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            place(job, hold);
        }
    }
    // Writes and names one input's outputs (`hold` holds the lock, and holds it again after).
    void place(Job& job, std::unique_lock<std::mutex>& hold) {
        running = true;
        const bool ended = failed.has_value();
        hold.unlock();
        std::vector<std::string> placed;
        std::optional<Failure> f;
        if (ended) {
            removeWaiting(job.waiting); // the batch ended at an earlier input
        } else {
            try {
                f = placeOutputs(job.waiting, placed);
            } catch (const std::bad_alloc&) {
                removeWaiting(job.waiting);
                f = Failure(7);
            } catch (...) {
                removeWaiting(job.waiting);
                f = Failure(51);
            }
        }
        hold.lock();
        running = false;
        forget(job);
        if (f)
            failed = Failed{job.tag, std::move(*f)};
        else if (!ended)
            finished.push_back(Finished{job.tag, std::move(placed)});
        idle.notify_all();
    }
    void queue(Job job) {
        std::unique_lock<std::mutex> hold(lock);
        if (!thread.joinable()) { // one processor: written now, on the batch's thread
            for (const PendingOutputs::Waiting& w : job.waiting) ++names[w.absolute];
            held += job.bytes;
            place(job, hold);
            return;
        }
        idle.wait(hold, [&] { return held == 0 || held + job.bytes <= kHeldAtMost; });
        for (const PendingOutputs::Waiting& w : job.waiting) ++names[w.absolute];
        held += job.bytes;
        jobs.push_back(std::move(job));
        work.notify_one();
    }
    void settle() {
        std::unique_lock<std::mutex> hold(lock);
        idle.wait(hold, [&] { return !busy(); });
    }
    bool waitsFor(const std::string& path) {
        {
            const std::lock_guard<std::mutex> hold(lock);
            if (names.empty()) return false;
        }
        const std::string absolute = absoluteName(path);
        const std::lock_guard<std::mutex> hold(lock);
        return names.count(absolute) > 0;
    }
};

WritingBehind::WritingBehind() : state_(std::make_unique<State>()) {
    // on one processor the thread would only take turns with the batch's: each input's outputs
    // are then written and named as it ends, as they are held, in one step each (and so they
    // are where the system has no thread to spare)
    if (usableProcessors() > 1) {
        try {
            state_->thread = std::thread([s = state_.get()] { s->run(); });
        } catch (const std::system_error&) {
        }
    }
    behindHere = state_.get();
}

WritingBehind::~WritingBehind() {
    if (behindHere == state_.get()) behindHere = nullptr;
    {
        const std::lock_guard<std::mutex> hold(state_->lock);
        state_->ending = true;
    }
    state_->work.notify_one();
    if (state_->thread.joinable()) state_->thread.join();
}

bool WritingBehind::available() {
    static const bool can = [] {
        std::FILE* f =
            openCallbackStream([](void*, const char*, std::size_t) { return true; }, nullptr);
        if (f) std::fclose(f);
        return f != nullptr;
    }();
    return can;
}

std::vector<WritingBehind::Finished> WritingBehind::finished() {
    const std::lock_guard<std::mutex> hold(state_->lock);
    return std::exchange(state_->finished, {});
}

std::optional<WritingBehind::Failed> WritingBehind::settle() {
    state_->settle();
    const std::lock_guard<std::mutex> hold(state_->lock);
    state_->failedShown = true;
    return state_->failed;
}

bool WritingBehind::failing() const {
    const std::lock_guard<std::mutex> hold(state_->lock);
    return state_->failed.has_value();
}

void settleOutputsBehind() {
    WritingBehind::State* const b = behindHere;
    if (!b) return;
    b->settle();
    const std::lock_guard<std::mutex> hold(b->lock);
    if (!b->failed || b->failedShown) return;
    b->failedShown = true;
    throw OutputsBehindFailed{};
}

namespace {
// Before `path` is opened or looked at: waits for the writing behind when it writes there.
void settleIfBehind(const std::string& path) {
    if (behindHere && behindHere->waitsFor(path)) settleOutputsBehind();
}

// The output of this input that waits at `path` held in memory, if there is one.
PendingOutputs::Waiting* heldAt(const std::string& path) {
    PendingOutputs::Waiting* const w = waitingAt(path);
    return w && w->bytes ? w : nullptr;
}

// Writes an output of this input held in memory into its temporary file now, for a step that
// reads it back: the failure as when it was written there at once.
void putInFile(PendingOutputs::Waiting& w) {
    if (!w.bytes) return;
    if (std::optional<Failure> f = writeHeld(w)) throw *f;
}
} // namespace

void PendingOutputs::commit() {
    for (const std::shared_ptr<Watched>& w : watched_) {
        if (!w->cutShort()) continue;
        const std::string path = w->path;
        abandon();
        fail(err::PastEnd, FileCause::Changed, path);
    }
    watched_.clear();
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    byName_.clear();
    std::erase_if(waiting, [](const Waiting& w) { return w.gone; });
    if (behindHere) {
        WritingBehind::State::Job job{tag_, std::move(waiting)};
        for (const Waiting& w : job.waiting)
            if (w.bytes) job.bytes += w.bytes->size();
        behindHere->queue(std::move(job));
        queued_ = true;
        return;
    }
    if (std::optional<Failure> f = placeOutputs(waiting, placed_)) throw *f;
}

void PendingOutputs::abandon() {
    dropOutputs();
    watched_.clear();
}

void PendingOutputs::dropOutputs() {
    removeWaiting(waiting_);
    waiting_.clear();
    byName_.clear();
}

std::string readablePath(const std::string& path) {
    settleIfBehind(path);
    PendingOutputs::Waiting* const w = waitingAt(path);
    if (!w) return path;
    putInFile(*w);
    return w->temp;
}

bool outputExists(const std::string& path) {
    settleIfBehind(path);
    return waitingAt(path) || inspectPath(path).names;
}

void discardOutput(const std::string& path) {
    settleIfBehind(path);
    if (PendingOutputs::Waiting* const w = waitingAt(path)) {
        // the entry stays, empty, so that the indexes of the others hold
        clearWaiting(*w);
        w->gone = true;
        pendingHere->byName_.erase(w->absolute);
        return;
    }
    const FileStep step;
    removeFile(path);
}

void watchInput(const std::string& path, const std::shared_ptr<InputBytes>& bytes) {
    if (!pendingHere || !bytes) return;
    bytes->cutNote = std::make_shared<std::atomic<bool>>(false);
    pendingHere->watched_.push_back(std::make_shared<PendingOutputs::Watched>(
        PendingOutputs::Watched{path, bytes, bytes->cutNote}));
}

ProtectedInputs::ProtectedInputs(const std::vector<std::string>& paths) {
    entries_.reserve(paths.size());
    for (const std::string& path : paths) {
        Entry e;
        e.exists = fileIdOf(path, e.id);
        if (!e.exists) e.name = absoluteName(path);
        entries_.push_back(std::move(e));
    }
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    for (const Entry& e : entries_)
        if (e.exists)
            ++r.ids[e.id];
        else
            ++r.names[e.name];
}

ProtectedInputs::ProtectedInputs(const FileId& file) {
    Entry& e = entries_.emplace_back();
    e.exists = true;
    e.id = file;
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    ++r.ids[e.id];
}

ProtectedInputs::~ProtectedInputs() {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    for (const Entry& e : entries_)
        if (e.exists)
            release(r.ids, e.id);
        else
            release(r.names, e.name);
}

std::shared_ptr<const ProtectedInputs> protectInput(const std::string& path, const FileId* read) {
    // an output of this input held in memory: no file to protect
    if (heldAt(path)) return std::make_shared<const ProtectedInputs>(std::vector<std::string>{});
    // the file that was read, whichever name led to it (an output read back: its temporary file)
    if (read) return std::make_shared<const ProtectedInputs>(*read);
    // an output of this input read back: the file being read is the one that waits
    return std::make_shared<const ProtectedInputs>(std::vector<std::string>{readablePath(path)});
}

namespace {
bool isProtected(const std::string& path, const PathInfo& info) {
    Registry& r = registry();
    {
        const std::lock_guard<std::mutex> hold(r.lock);
        if (r.empty()) return false;
    }
    const std::string name = info.names ? std::string() : absoluteName(path);
    const std::lock_guard<std::mutex> hold(r.lock);
    return info.names ? r.ids.count(info.id) > 0 : r.names.count(name) > 0;
}

void refuse(const std::string& path, const PathInfo& info) {
    if (isProtected(path, info)) fail(err::PathAccess, FileCause::BatchInput, path);
}
} // namespace

bool isProtectedInput(const std::string& path) {
    return isProtected(path, inspectPath(path));
}

void refuseProtectedInput(const std::string& path) {
    refuse(path, inspectPath(path));
}

bool outputsEnding() {
    return ending.load();
}

void removeUnfinishedOutputs() {
    ending.store(true);
    // the steps under way end (an input's outputs that have begun to take their names take
    // them all); a step that never ends (a file system that stopped answering) is waited for
    // ten seconds
    for (int waited = 0; stepsUnderWay.load() > 0 && waited < 10000; ++waited) pauseBriefly();
    for (Unfinished& u : unfinished)
        if (const char* p = u.path.load()) removeTemporary(p, u.folder.load());
}

void openInputOrFail(const std::string& path, std::size_t mapFrom, InputBytes& out) {
    switch (openInput(readablePath(path), mapFrom, out)) {
    case FileProblem::None:
        if (out.cutShort()) fail(err::PastEnd, FileCause::Changed, path);
        return;
    case FileProblem::NotFound:
        fail(err::FileNotFound, FileCause::Reading, path);
    case FileProblem::NotRegular:
        fail(err::PathAccess, FileCause::NotRegular, path);
    case FileProblem::NoAccess:
    case FileProblem::Failed:
        break;
    }
    fail(err::PathAccess, FileCause::Reading, path);
}

std::uint64_t inputSize(const std::string& path) {
    settleIfBehind(path);
    if (const PendingOutputs::Waiting* w = heldAt(path)) return w->bytes->size();
    std::error_code e;
    const std::uintmax_t size = std::filesystem::file_size(filePath(readablePath(path)), e);
    return e ? 0 : size;
}

std::FILE* openInputStreamOrFail(const std::string& path) {
    settleIfBehind(path);
    if (PendingOutputs::Waiting* w = heldAt(path))
        if (std::FILE* f = openMemoryStream(w->bytes->data(), w->bytes->size())) {
            pendingHere->lent_.push_back(w->bytes); // kept while the input is converted
            return f;
        }
    const std::string at = readablePath(path);
    std::error_code e;
    const std::filesystem::file_status st = std::filesystem::status(filePath(at), e);
    if (st.type() == std::filesystem::file_type::not_found) {
        // a device name without a status (Windows' "NUL") still opens: no file either
        if (std::FILE* device = openForReading(at)) {
            std::fclose(device);
            fail(err::PathAccess, FileCause::NotRegular, path);
        }
        fail(err::FileNotFound, FileCause::Reading, path);
    }
    if (e) fail(err::PathAccess, FileCause::Reading, path);
    if (!std::filesystem::is_regular_file(st)) fail(err::PathAccess, FileCause::NotRegular, path);
    std::FILE* f = openForReading(at);
    if (!f) fail(errno == ENOENT ? err::FileNotFound : err::PathAccess, FileCause::Reading, path);
    return f;
}

// The bytes of an output held in memory while it is written behind; past a size, they go on
// in its temporary file.
struct OutputFile::Held {
    static constexpr std::size_t kAtMost = std::size_t{4} << 20;
    std::string path;
    int mode = -1;
    std::shared_ptr<std::string> bytes = std::make_shared<std::string>();
    TemporaryFile file; // once it went on there
    int slot = -1;
    FileProblem problem = FileProblem::None;
    bool fresh = false; // nothing stood at the name

    static bool take(void* context, const char* data, std::size_t n) {
        Held& h = *static_cast<Held*>(context);
        if (h.problem != FileProblem::None) return false;
        if (!h.file.file && h.bytes->size() + n <= kAtMost) {
            h.bytes->append(data, n);
            return true;
        }
        if (!h.file.file) {
            h.problem = makeTemporary(h.path, h.mode, h.file, h.slot);
            if (h.problem != FileProblem::None) return false;
            const std::string& before = *h.bytes;
            if (std::fwrite(before.data(), 1, before.size(), h.file.file) != before.size())
                h.problem = FileProblem::Failed;
            h.bytes.reset();
        }
        if (h.problem == FileProblem::None && std::fwrite(data, 1, n, h.file.file) != n)
            h.problem = FileProblem::Failed;
        return h.problem == FileProblem::None;
    }
    void drop() {
        if (!file.file) return;
        std::fclose(file.file);
        file.file = nullptr;
        removeUnfinished(file.path, slot);
    }
};

OutputFile::OutputFile(const std::string& path, bool append)
    : path_(path), unwinding_(std::uncaught_exceptions()) {
    // a name the writing behind has yet to write: what stands there is seen once it has; an
    // output that takes its name at once (a log) comes after every output written before it
    if (behindHere) {
        if (append || !pendingHere)
            settleOutputsBehind();
        else
            settleIfBehind(path);
    }
    const PathInfo info = inspectPath(path);
    refuse(path, info);
    const PathKind kind = info.kind;
    if (kind == PathKind::Folder || (kind == PathKind::Regular && !mayWriteOver(path)))
        fail(err::PathAccess, FileCause::Writing, path);
    if (behindHere && pendingHere && !append) {
        auto held = std::make_unique<Held>();
        held->path = path;
        held->mode = info.mode;
        held->fresh = kind == PathKind::Missing;
        if ((temp_.file = openCallbackStream(&Held::take, held.get()))) {
            held_ = std::move(held);
            pending_ = pendingHere->id();
            return;
        }
    }
    const FileProblem made = makeTemporary(path, info.mode, temp_, unfinished_);
    if (made != FileProblem::None) fail(writeFailure(made), FileCause::Writing, path);
    // an output of the input being converted waits for its end; so does an append to one,
    // which starts with what that one holds
    const PendingOutputs::Waiting* const waiting = waitingAt(path);
    if (pendingHere && (waiting || !append)) pending_ = pendingHere->id();
    if (pending_) {
        if (!waiting || !append) return;
        if (waiting->bytes) {
            const std::string& bytes = *waiting->bytes;
            if (std::fwrite(bytes.data(), 1, bytes.size(), temp_.file) == bytes.size()) return;
            abandon();
            fail(err::PathAccess, FileCause::Writing, path);
        }
        if (copyFileTo(waiting->temp, temp_.file) != FileProblem::None) {
            abandon();
            fail(err::PathAccess, FileCause::Writing, path);
        }
        return;
    }
    if (!append || kind == PathKind::Missing) return;
    // the new file starts with what the old one holds (through a link: the file it names)
    const FileProblem copied = copyFileTo(path, temp_.file);
    if (copied == FileProblem::NotFound) return; // a link that leads nowhere
    if (copied != FileProblem::None) {
        abandon();
        fail(err::PathAccess, FileCause::Writing, path);
    }
}

OutputFile::~OutputFile() {
    // ended by a failure that passes through its writer: what was written is a part
    if (std::uncaught_exceptions() > unwinding_) {
        abandon();
        return;
    }
    try {
        commit();
    } catch (const Failure&) {
        // the old file stays as it was
    }
}

void OutputFile::write(const char* data, std::size_t n) {
    if (held_)
        Held::take(held_.get(), data, n);
    else
        std::fwrite(data, 1, n, temp_.file);
}

void OutputFile::commitHeld() {
    const std::unique_ptr<Held> h = std::move(held_);
    std::FILE* const stream = std::exchange(temp_.file, nullptr);
    const bool taken = std::fflush(stream) == 0 && std::ferror(stream) == 0;
    std::fclose(stream);
    if (!taken || h->problem != FileProblem::None) {
        const FileProblem p = h->problem;
        h->drop();
        fail(p == FileProblem::Failed || p == FileProblem::None ? 57 : writeFailure(p),
             FileCause::Writing, path_);
    }
    PendingOutputs* const waitIn = pendingOf(pending_);
    if (h->file.file) {
        // it went on in its temporary file: that file waits, as any other
        temp_ = std::exchange(h->file, TemporaryFile{});
        unfinished_ = std::exchange(h->slot, -1);
        commit();
        return;
    }
    if (waitIn) {
        waitIn->hold(path_, h->bytes, h->mode, h->fresh);
        return;
    }
    // its input ended before it was closed: it takes its name now
    std::vector<PendingOutputs::Waiting> alone(1);
    alone[0].path = path_;
    alone[0].bytes = h->bytes;
    alone[0].mode = h->mode;
    std::vector<std::string> placed;
    if (std::optional<Failure> f = placeOutputs(alone, placed)) throw *f;
}

void OutputFile::commit() {
    if (held_) {
        commitHeld();
        return;
    }
    if (!temp_.file) return;
    PendingOutputs* const waitIn = pending_ ? pendingOf(pending_) : nullptr;
    const bool written = std::ferror(temp_.file) == 0;
    const bool closed = std::fclose(temp_.file) == 0;
    temp_.file = nullptr;
    if (!written || !closed) {
        removeUnfinished(temp_.path, unfinished_);
        fail(57, FileCause::Writing, path_);
    }
    if (waitIn) {
        waitIn->hold(path_, temp_.path, unfinished_);
        unfinished_ = -1; // the slot is the waiting output's now
        return;
    }
    const FileStep step;
    const FileProblem placed = replaceFile(temp_.path, path_);
    if (placed == FileProblem::None) {
        forgetUnfinished(unfinished_);
        return;
    }
    removeUnfinished(temp_.path, unfinished_);
    fail(writeFailure(placed), FileCause::Writing, path_);
}

void OutputFile::abandon() {
    if (held_) {
        std::fclose(std::exchange(temp_.file, nullptr));
        held_->drop();
        held_.reset();
        return;
    }
    if (!temp_.file) return;
    std::fclose(temp_.file);
    temp_.file = nullptr;
    removeUnfinished(temp_.path, unfinished_);
}

} // namespace trelvo

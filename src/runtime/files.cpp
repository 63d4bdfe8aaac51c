#include "runtime/files.h"

#include "runtime/failure.h"
#include "runtime/paths.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <unordered_map>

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

std::string absoluteName(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::absolute(filePath(path), ec);
    return ec ? path : nameOf(p.lexically_normal());
}

// The outputs this process wrote last, kept open: a file written in steps (created, then
// appended to) goes on from what this process wrote, even when another process converting the
// same input has put its own copy under the name in between.
struct KeptOutputs {
    static constexpr std::size_t kMost = 64;
    std::mutex lock;
    std::vector<std::pair<std::string, std::shared_ptr<KeptFile>>> files; // the newest last

    std::shared_ptr<KeptFile> find(const std::string& path) {
        const std::lock_guard<std::mutex> hold(lock);
        for (auto& [name, file] : files)
            if (name == path) return file;
        return nullptr;
    }
    void put(const std::string& path, std::shared_ptr<KeptFile> file) {
        const std::lock_guard<std::mutex> hold(lock);
        std::erase_if(files, [&](const auto& e) { return e.first == path; });
        if (files.size() >= kMost) files.erase(files.begin());
        files.emplace_back(path, std::move(file));
    }
    void drop(const std::string& path) {
        const std::lock_guard<std::mutex> hold(lock);
        std::erase_if(files, [&](const auto& e) { return e.first == path; });
    }
    void clear() {
        const std::lock_guard<std::mutex> hold(lock);
        files.clear();
    }
};

KeptOutputs& keptOutputs() {
    static KeptOutputs k;
    return k;
}

// The temporary files being written or waiting for the end of their input, in a table that a
// signal handler may walk: names copied once, never freed while they stand there.
constexpr int kUnfinished = 1024;
std::atomic<char*> unfinished[kUnfinished];

int noteUnfinished(const std::string& path) {
    char* name = new char[path.size() + 1];
    std::memcpy(name, path.c_str(), path.size() + 1);
    for (int i = 0; i < kUnfinished; ++i) {
        char* none = nullptr;
        if (unfinished[i].compare_exchange_strong(none, name)) return i;
    }
    delete[] name; // too many at once: this one is not removed when a signal ends the process
    return -1;
}

void forgetUnfinished(int& slot) {
    if (slot < 0) return;
    delete[] unfinished[slot].exchange(nullptr);
    slot = -1;
}

int writeFailure(FileProblem p) {
    return p == FileProblem::NotFound ? err::PathNotFound : err::PathAccess;
}

// The outputs of the input this thread converts (the innermost when they nest).
thread_local PendingOutputs* pendingHere = nullptr;
std::atomic<std::uint64_t> pendingMade{0};

PendingOutputs* pendingOf(std::uint64_t id) {
    for (PendingOutputs* p = pendingHere; p; p = p->outer())
        if (p->id() == id) return p;
    return nullptr;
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

PendingOutputs::PendingOutputs() : outer_(pendingHere), id_(++pendingMade) {
    pendingHere = this;
}

PendingOutputs::~PendingOutputs() {
    abandon();
    pendingHere = outer_;
}

const PendingOutputs::Waiting* PendingOutputs::find(const std::string& path) const {
    if (waiting_.empty()) return nullptr;
    const auto it = byName_.find(absoluteName(path));
    return it == byName_.end() ? nullptr : &waiting_[it->second];
}

void PendingOutputs::hold(const std::string& path, const std::string& temp, int slot) {
    const auto [it, fresh] = byName_.emplace(absoluteName(path), waiting_.size());
    if (fresh) {
        waiting_.push_back(Waiting{path, temp, slot});
        return;
    }
    // written again in the same input: the newer file replaces the one that waited
    Waiting& w = waiting_[it->second];
    removeFile(w.temp);
    forgetUnfinished(w.slot);
    w.temp = temp;
    w.slot = slot;
}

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
    for (std::size_t k = 0; k < waiting.size(); ++k) {
        Waiting& w = waiting[k];
        if (w.temp.empty()) continue; // discarded
        const FileProblem placed = replaceFile(w.temp, w.path);
        if (placed != FileProblem::None) removeFile(w.temp);
        forgetUnfinished(w.slot);
        keptOutputs().drop(w.path);
        if (placed == FileProblem::None) {
            placed_.push_back(w.path);
            continue;
        }
        for (std::size_t j = k + 1; j < waiting.size(); ++j) {
            if (!waiting[j].temp.empty()) removeFile(waiting[j].temp);
            forgetUnfinished(waiting[j].slot);
        }
        fail(writeFailure(placed), FileCause::Writing, w.path);
    }
}

void PendingOutputs::abandon() {
    for (Waiting& w : waiting_) {
        if (!w.temp.empty()) removeFile(w.temp);
        forgetUnfinished(w.slot);
    }
    waiting_.clear();
    byName_.clear();
    watched_.clear();
}

std::string readablePath(const std::string& path) {
    for (const PendingOutputs* p = pendingHere; p; p = p->outer_)
        if (const PendingOutputs::Waiting* w = p->find(path)) return w->temp;
    return path;
}

bool outputExists(const std::string& path) {
    if (readablePath(path) != path) return true;
    return inspectPath(path).names;
}

void discardOutput(const std::string& path) {
    for (PendingOutputs* p = pendingHere; p; p = p->outer_) {
        if (p->waiting_.empty()) continue;
        const auto it = p->byName_.find(absoluteName(path));
        if (it == p->byName_.end()) continue;
        // the entry stays, empty, so that the indexes of the others hold
        PendingOutputs::Waiting& w = p->waiting_[it->second];
        removeFile(w.temp);
        forgetUnfinished(w.slot);
        w.temp.clear();
        p->byName_.erase(it);
        return;
    }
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

ProtectedInputs::~ProtectedInputs() {
    Registry& r = registry();
    const std::lock_guard<std::mutex> hold(r.lock);
    for (const Entry& e : entries_)
        if (e.exists)
            release(r.ids, e.id);
        else
            release(r.names, e.name);
}

std::shared_ptr<const ProtectedInputs> protectInput(const std::string& path) {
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

void removeUnfinishedOutputs() {
    for (std::atomic<char*>& name : unfinished)
        if (char* p = name.load()) removeFile(p);
}

void forgetWrittenOutputs() {
    keptOutputs().clear();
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

std::FILE* openInputStreamOrFail(const std::string& path) {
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

OutputFile::OutputFile(const std::string& path, bool append) : path_(path) {
    const PathInfo info = inspectPath(path);
    refuse(path, info);
    const PathKind kind = info.kind;
    if (kind == PathKind::Folder || (kind == PathKind::Regular && !mayWriteOver(path)))
        fail(err::PathAccess, FileCause::Writing, path);
    {
        // a stop between making the temporary file and noting it would leave it behind
        const InterruptionsHeld held;
        const FileProblem made = createTemporaryBeside(path, info.mode, temp_);
        if (made != FileProblem::None) fail(writeFailure(made), FileCause::Writing, path);
        unfinished_ = noteUnfinished(temp_.path);
    }
    // an output of the input being converted waits for its end; so does an append to one,
    // which starts with what that one holds
    const PendingOutputs::Waiting* waiting = nullptr;
    for (const PendingOutputs* p = pendingHere; p && !waiting; p = p->outer_)
        if ((waiting = p->find(path))) pending_ = p->id();
    if (pendingHere && !waiting && !append) pending_ = pendingHere->id();
    if (pending_) {
        if (!waiting || !append) return;
        if (copyFileTo(waiting->temp, temp_.file) != FileProblem::None) {
            abandon();
            fail(err::PathAccess, FileCause::Writing, path);
        }
        return;
    }
    const std::shared_ptr<KeptFile> own = append ? keptOutputs().find(path) : nullptr;
    keep_ = !append || own;
    if (append && !own) keptOutputs().drop(path);
    if (!append || (!own && kind == PathKind::Missing)) return;
    // the new file starts with what the old one holds (through a link: the file it names), or
    // with what this process wrote there last
    const FileProblem copied = own ? own->copyTo(temp_.file) : copyFileTo(path, temp_.file);
    if (copied == FileProblem::NotFound) return; // a link that leads nowhere
    if (copied != FileProblem::None) {
        abandon();
        fail(err::PathAccess, FileCause::Writing, path);
    }
}

OutputFile::~OutputFile() {
    try {
        commit();
    } catch (const Failure&) {
        // the old file stays as it was
    }
}

void OutputFile::commit() {
    if (!temp_.file) return;
    std::shared_ptr<KeptFile> kept;
    PendingOutputs* const waitIn = pending_ ? pendingOf(pending_) : nullptr;
    if (keep_ && !waitIn) {
        kept = std::make_shared<KeptFile>();
        if (!kept->keep(temp_.file)) kept.reset();
    }
    const bool written = std::ferror(temp_.file) == 0;
    const bool closed = std::fclose(temp_.file) == 0;
    temp_.file = nullptr;
    if (!written || !closed) {
        removeFile(temp_.path);
        forgetUnfinished(unfinished_);
        fail(57, FileCause::Writing, path_);
    }
    if (waitIn) {
        waitIn->hold(path_, temp_.path, unfinished_);
        unfinished_ = -1; // the slot is the waiting output's now
        return;
    }
    const FileProblem placed = replaceFile(temp_.path, path_);
    if (placed != FileProblem::None) removeFile(temp_.path);
    forgetUnfinished(unfinished_);
    if (placed != FileProblem::None) fail(writeFailure(placed), FileCause::Writing, path_);
    if (kept)
        keptOutputs().put(path_, std::move(kept));
    else
        keptOutputs().drop(path_);
}

void OutputFile::abandon() {
    if (!temp_.file) return;
    std::fclose(temp_.file);
    temp_.file = nullptr;
    removeFile(temp_.path);
    forgetUnfinished(unfinished_);
}

} // namespace trelvo

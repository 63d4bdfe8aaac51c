#include "runtime/input_watch.h"

#include "runtime/platform.h"

#include <atomic>

namespace trelvo {
namespace {
thread_local InputWatch* innermost = nullptr;
std::atomic<void (*)(const std::string&)> openedHook{nullptr};
} // namespace

struct InputWatch::Noted {
    std::string path;
    std::weak_ptr<const InputBytes> bytes;  // a mapped input, while it is read
    std::shared_ptr<std::atomic<bool>> cut; // set when it ended cut short
    PathInfo opened;                        // what stood at the path when it was opened

    bool cutShort() const {
        if (cut && cut->load()) return true;
        const std::shared_ptr<const InputBytes> open = bytes.lock();
        return open && open->cutShort();
    }
    // Another file put in its place, or the file removed, leaves the bytes being read as they
    // were; the same file grown, cut or written over does not.
    bool changed() const {
        if (cutShort()) return true;
        if (opened.kind != PathKind::Regular) return false;
        const PathInfo now = inspectPath(path);
        return now.kind == PathKind::Regular && now.id == opened.id &&
               (now.size != opened.size || now.modified != opened.modified);
    }
};

InputWatch::InputWatch() : outer_(innermost) {
    innermost = this;
}

InputWatch::~InputWatch() {
    innermost = outer_;
}

std::optional<Failure> InputWatch::cut() const {
    for (const std::shared_ptr<Noted>& n : noted_)
        if (n->cutShort()) return Failure(err::PastEnd, FileCause::Changed, n->path);
    return std::nullopt;
}

std::optional<Failure> InputWatch::changed() const {
    for (const std::shared_ptr<Noted>& n : noted_)
        if (n->changed()) return Failure(err::PastEnd, FileCause::Changed, n->path);
    return std::nullopt;
}

void noteInput(const std::string& path, const std::shared_ptr<InputBytes>& mapped) {
    if (innermost) {
        auto n = std::make_shared<InputWatch::Noted>();
        n->path = path;
        if (mapped) {
            // shared with the batch's own watch of its outputs, which makes it first
            if (!mapped->cutNote) mapped->cutNote = std::make_shared<std::atomic<bool>>(false);
            n->bytes = mapped;
            n->cut = mapped->cutNote;
        }
        n->opened = inspectPath(path);
        for (InputWatch* w = innermost; w; w = w->outer_) w->noted_.push_back(n);
    }
    if (void (*hook)(const std::string&) = openedHook.load()) hook(path);
}

void failIfInputChanged() {
    if (!innermost) return;
    if (std::optional<Failure> f = innermost->changed()) throw *f;
}

void whenInputOpened(void (*hook)(const std::string& path)) {
    openedHook.store(hook);
}

} // namespace trelvo

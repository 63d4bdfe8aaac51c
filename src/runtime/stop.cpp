#include "runtime/stop.h"

#include <chrono>

namespace trelvo {

namespace detail {
std::atomic<int> stopChecks{0};
} // namespace detail

namespace {
thread_local StopCheck* checkHere = nullptr;

// The clock is read after this much work (a few hundred microseconds of reading), the
// question asked at most this often.
constexpr std::size_t kWorkBetweenClocks = std::size_t{256} << 10;
constexpr long long kAskEvery = 50; // ms: a caller that takes a lock to answer waits seldom

long long nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

StopCheck::StopCheck(bool (*stop)(void*), void* context)
    : stop_(stop), context_(context), outer_(checkHere), askedAt_(nowMs()) {
    checkHere = this;
    ++detail::stopChecks;
}

StopCheck::~StopCheck() {
    --detail::stopChecks;
    checkHere = outer_;
}

void stopPointAsked(std::size_t work) {
    StopCheck* const c = checkHere;
    if (!c) return;
    if (c->stopped_) throw Stopped{}; // a step that went on after the stop stops again
    // every point counts, so that many small reads come to the clock too
    c->since_ += work + 64;
    if (c->since_ < kWorkBetweenClocks) return;
    c->since_ = 0;
    const long long now = nowMs();
    if (now - c->askedAt_ < kAskEvery) return;
    c->askedAt_ = now;
    if (!c->stop_(c->context_)) return;
    c->stopped_ = true;
    throw Stopped{};
}

} // namespace trelvo

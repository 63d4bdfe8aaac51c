// Stopping a long read or conversion when its caller asks (Ctrl-C in a Python session). The
// shared reading and writing layers (ByteFile, TextReader, TextWriter, ByteWriter, the base64
// decoder) pass stop points as they go; while a StopCheck lives on the thread, its question is
// asked at a stop point every 50 ms or so of work, and when the answer is yes the work
// ends there with Stopped. Stopped is no Failure and no std::exception: no reader takes it for
// a fault of its input, and the driver abandons the input's outputs as after a failure and
// reports nothing. Stop points cost one load of a flag while no StopCheck lives.
#pragma once

#include <atomic>
#include <cstddef>

namespace trelvo {

struct Stopped {};

class StopCheck {
  public:
    // `stop(context)` answers whether to stop; it is asked on this thread only.
    StopCheck(bool (*stop)(void*), void* context);
    ~StopCheck();
    StopCheck(const StopCheck&) = delete;
    StopCheck& operator=(const StopCheck&) = delete;
    bool stopped() const { return stopped_; } // the work ended at a stop point

  private:
    friend void stopPointAsked(std::size_t);
    bool (*stop_)(void*);
    void* context_;
    StopCheck* outer_;
    std::size_t since_ = 0; // the work done since the clock was last read
    long long askedAt_ = 0; // when the question was last asked, in ms of a steady clock
    bool stopped_ = false;
};

namespace detail {
extern std::atomic<int> stopChecks; // the StopChecks alive, on any thread
} // namespace detail
void stopPointAsked(std::size_t work);

// A point where the work may stop: `work` bytes read or written since the last one. Never
// passed in a destructor (TextWriter and the output files close without one).
inline void stopPoint(std::size_t work = 0) {
    if (detail::stopChecks.load(std::memory_order_relaxed) != 0) stopPointAsked(work);
}

} // namespace trelvo

// Inputs that another program changes while they are read. A mapped input cut short reads
// zeros from the cut on, a streamed one ends early: whatever a decoder makes of such bytes (a
// failure of its own, a rejection, values the file never held) is the change's doing, not the
// file's. The rule lives here, never in a decoder: while an InputWatch lives on a thread, the
// inputs mapped or streamed there are noted in it (by ByteFile and TextReader), and a step run
// in it ends in failure 62 naming the input that changed (FileCause::Changed) in place of
// whatever it ended in.
#pragma once

#include "runtime/failure.h"
#include "runtime/stop.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace trelvo {

class InputBytes;

class InputWatch {
  public:
    InputWatch();
    ~InputWatch();
    InputWatch(const InputWatch&) = delete;
    InputWatch& operator=(const InputWatch&) = delete;

    // The failure naming the first input read meanwhile whose bytes went missing under the
    // reader (it was cut short): what decoded from it is not the file's.
    std::optional<Failure> cut() const;
    // The same, also for an input whose size or last change now differ from those it had when
    // it was opened: for a step that failed, whose failure may come from the change.
    std::optional<Failure> changed() const;

    // Runs `step` in the watch: its result, unless an input it read was cut short; a failure
    // it ends in (or a rejection it shows, see Session::reject) while an input it read has
    // changed becomes the failure naming that input. A stop asked by the caller stays one.
    template <class Step>
    auto run(Step&& step) -> decltype(step()) {
        using Result = decltype(step());
        if constexpr (std::is_void_v<Result>) {
            guarded(step);
            if (std::optional<Failure> f = cut()) throw *f;
        } else {
            std::optional<Result> result;
            guarded([&] { result.emplace(step()); });
            if (std::optional<Failure> f = cut()) throw *f;
            return std::move(*result);
        }
    }

    struct Noted;

  private:
    template <class Step>
    void guarded(Step&& step) {
        try {
            step();
        } catch (const Stopped&) {
            throw;
        } catch (...) {
            if (std::optional<Failure> f = changed()) throw *f;
            throw;
        }
    }
    friend void noteInput(const std::string&, const std::shared_ptr<InputBytes>&);
    std::vector<std::shared_ptr<Noted>> noted_;
    InputWatch* outer_;
};

// Notes an input just opened on this thread (`mapped` null for a streamed one) in every watch
// that lives there.
void noteInput(const std::string& path, const std::shared_ptr<InputBytes>& mapped);
// Failure naming the input when one read in the innermost watch of this thread has changed:
// for a message that would reject the input for what it read.
void failIfInputChanged();

// For the tests: called on the thread that opened a mapped or streamed input, right after it
// was opened (another program's cut, made at a known moment). Null: none.
void whenInputOpened(void (*hook)(const std::string& path));

} // namespace trelvo

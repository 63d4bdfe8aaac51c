#include "app/driver.h"

#include "app/dispatch.h"
#include "app/standard_outputs.h"
#include "outputs/two_column.h"
#include "plot/plot.h"
#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/input_watch.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/session.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>

namespace trelvo {

namespace {

enum class Outcome { Next, LeaveLoop, EndAtOnce };

const char* const kUnknownFormat =
    "WARNING: format option not recognized! Conversion may be awkward, proceed?";

// Restores SPE after a reader that must run with it unticked.
struct SpeOff {
    Session& s;
    bool was;
    explicit SpeOff(Session& session) : s(session), was(session.SPE) { s.SPE = false; }
    ~SpeOff() { s.SPE = was; }
};

// Decodes the next input of the batch on a thread of its own while the current one converts,
// where its format's row says the model is worth it and the input is small (so that two models
// are held at most, and little more memory). The rendering takes the model when it asks for it
// with the same path, sub-format and decoder; otherwise it decodes as always.
class DecodingAhead final : public DecodedAhead {
  public:
    static constexpr std::uint64_t kLargest = std::uint64_t{1} << 20;
    ~DecodingAhead() override {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            ending_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    void start(const std::string& path, const std::string& subtype) {
        // an input whose extension is never decoded ahead does not wake the thread (which
        // begins with the first input that may be)
        const DispatchRow* byExtension = findRow(extensionTable(), extensionOf(path));
        if (!byExtension || !byExtension->decodeAhead) return;
        auto job = std::make_shared<Job>();
        job->path = path;
        job->subtype = subtype;
        const std::lock_guard<std::mutex> hold(lock_);
        if (!thread_.joinable()) {
            try {
                thread_ = std::thread([this] { run(); });
            } catch (const std::system_error&) {
                return; // no thread to spare: each input is decoded in its turn
            }
        }
        jobs_.push_back(std::move(job));
        changed_.notify_all();
    }
    // Drops what was decoded for `path` and not taken.
    void forget(const std::string& path) {
        const std::lock_guard<std::mutex> hold(lock_);
        std::erase_if(jobs_, [&](const std::shared_ptr<Job>& j) { return j->path == path; });
    }
    bool take(DecodeFn decode, const Source& src, Decoded& out) override {
        std::unique_lock<std::mutex> hold(lock_);
        const auto it = std::find_if(jobs_.begin(), jobs_.end(), [&](const auto& j) {
            return j->path == src.path() && j->subtype == src.subtype();
        });
        if (it == jobs_.end()) return false;
        const std::shared_ptr<Job> job = *it;
        jobs_.erase(it);
        if (!job->started) return false; // decoded here as soon as there
        changed_.wait(hold, [&] { return job->done; });
        if (job->decode != decode) return false;
        if (job->failure) std::rethrow_exception(job->failure);
        out = std::move(job->model);
        return true;
    }

  private:
    struct Job {
        std::string path, subtype;
        bool started = false, done = false;
        DecodeFn decode = nullptr; // none: not decoded ahead
        Decoded model;
        std::exception_ptr failure;
    };
    void run() {
        const InterruptionsHeld held; // a signal is handled on the batch's thread
        std::unique_lock<std::mutex> hold(lock_);
        for (;;) {
            std::shared_ptr<Job> job;
            changed_.wait(hold, [&] {
                for (const std::shared_ptr<Job>& j : jobs_)
                    if (!j->started) return job = j, true;
                return ending_;
            });
            if (!job) return;
            job->started = true;
            hold.unlock();
            decodeOne(*job);
            hold.lock();
            job->done = true;
            changed_.notify_all();
        }
    }
    static void decodeOne(Job& job) {
        try {
            // the file's first bytes, where its extension is shared, are read only for a format
            // decoded ahead
            const DispatchRow* byExtension = findRow(extensionTable(), extensionOf(job.path));
            if (!byExtension || !byExtension->decodeAhead) return;
            const DispatchRow* row = rowFor(job.path, job.subtype);
            if (!row || !row->decodeAhead || !row->reader.decode) return;
            const PathInfo info = inspectPath(job.path);
            if (info.kind != PathKind::Regular || info.size > kLargest) return;
            job.decode = row->reader.decode;
            job.model = decodeNamed(job.decode, Source::file(job.path, job.subtype));
        } catch (...) {
            job.failure = std::current_exception();
        }
    }
    std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::shared_ptr<Job>> jobs_;
    bool ending_ = false;
    std::thread thread_;
};

// One file of the batch, from the dispatch to the plot step.
Outcome convertOne(Session& s, std::size_t i, const std::string& odfPath, DecodedAhead* ahead,
                   KeptModel* keep) {
    std::string input = s.List2[i];
    const std::string shortName = i < s.List1.size() ? s.List1[i] : std::string();
    const std::string ext = extensionOf(input);

    const DispatchRow* row = rowFor(input, s.specSubtype);
    static const DispatchRow unknown{{}, nullptr, Next::TwoColumn, 0};
    if (!row) {
        const Answer a = s.message(kUnknownFormat, Icon::None, Buttons::YesNo);
        s.specSubtype = "";
        if (a != Answer::Yes) {
            s.clearLists();
            return Outcome::EndAtOnce;
        }
        row = &unknown;
    }

    long headerLines = row->headerLines;
    const int rejectionsBefore = s.rejections;
    if (keep) keep->decode = row->reader.decode;
    if (row->reader.convert) {
        ReaderCall call{input, s, shortName, headerLines, row->reader.decode, ahead, keep};
        if (row->speOffDuringCall) {
            SpeOff off(s);
            row->reader.convert(call);
        } else {
            row->reader.convert(call);
        }
    }
    // a reader that emptied the batch lists has reported a failure itself: the batch ends here
    if (i >= s.List2.size()) return Outcome::EndAtOnce;
    if (row->untickGraph) {
        s.DsGr = false;
        s.host.optionsChanged();
    }
    if (headerLines == kSpeSpoLines) headerLines = s.headingLines();

    switch (row->next) {
    case Next::EndBatch:
        return Outcome::EndAtOnce;
    case Next::StopOnFlag7:
        if (s.errFlag == 7) {
            s.errFlag = 0;
            return Outcome::EndAtOnce;
        }
        break;
    case Next::EndOnFlag1:
        if (s.errFlag == 1) {
            s.errFlag = 0;
            return Outcome::LeaveLoop;
        }
        break;
    case Next::TwoColumn:
    case Next::Plot:
        break;
    }

    // a reader that rejected its input wrote nothing to convert or show
    if (s.rejections > rejectionsBefore) return Outcome::Next;

    if (row->next != Next::Plot) {
        const char separator = row->regionalNumbers ? s.regional.decimalSeparator : '.';
        const long count = WriteODF(s, input, odfPath, headerLines, separator);
        const std::string last3 =
            input.size() >= 3 ? lowerCase(input.substr(input.size() - 3)) : "";
        if (last3 == "dat" && s.SPE != s.SPO)
            WriteSPEorSPO(s, input, odfPath, static_cast<double>(count), separator);
    }

    // readers that split their input into files of their own naming (RAW scan ranges, MPA
    // ADCs) leave nothing under the two-column path: there is nothing to plot
    if (s.DsGr && outputExists(odfPath)) {
        std::vector<TwoColumnRow> table = readTwoColumn(odfPath);
        DrawSpecPlot(s, table, static_cast<long>(table.size()), input);
        s.host.keepAlive();
        s.delaySec(1);
    }
    return Outcome::Next;
}

// The window asked to stop: the first `done` files are converted, the others stay on the lists.
void stopAfter(Session& s, std::size_t done) {
    for (std::vector<std::string>* list : {&s.List1, &s.List2})
        list->erase(list->begin(),
                    list->begin() + static_cast<std::ptrdiff_t>(std::min(done, list->size())));
    s.host.listsChanged();
    s.setStatusColour(kBlue);
    s.beep();
    s.setStatus("Stopped after " + std::to_string(done) + " files");
    s.setProgress(0);
}

} // namespace

namespace {

// Reports the failure of an input of the batch and ends the batch.
void endWithFailure(Session& s, Failure f, const std::string& inputName,
                    const std::string& odfPath) {
    f.nameCause(inputName);
    s.reject(failureMessage(f, "'ODF writing'       ", folderOf(odfPath)));
    s.clearLists();
    s.setProgress(0);
}

// The outputs of the batch's inputs written behind (see WritingBehind): what the driver needs
// to report a failure of their writing as the failure of the input that made them.
class Behind {
  public:
    explicit Behind(Session& s) : s_(s) {
        if (s.host.skipWaits() && WritingBehind::available()) writing_.emplace();
    }
    struct Input {
        std::size_t entry;
        std::string name, odfPath;
        std::string status; // the status line before the input was done
        std::uint32_t colour;
        double progress;
    };
    bool on() const { return writing_.has_value(); }
    // Whether the writing of an earlier input's outputs has failed already.
    bool failing() const { return writing_ && writing_->failing(); }
    void queued(Input input) { inputs_.push_back(std::move(input)); }
    // Notes the outputs that took their names.
    void collect() {
        if (!writing_) return;
        for (WritingBehind::Finished& f : writing_->finished()) {
            s_.written.insert(s_.written.end(), f.placed.begin(), f.placed.end());
            forget(f.tag);
        }
    }
    // Waits for the writing; when it failed, reports the failure as its input's, ends the
    // batch and returns true.
    bool failed() {
        if (!writing_) return false;
        const std::optional<WritingBehind::Failed> f = writing_->settle();
        collect();
        if (!f) return false;
        const auto it = std::find_if(inputs_.begin(), inputs_.end(),
                                     [&](const Input& i) { return i.entry == f->tag; });
        if (it == inputs_.end()) { // never: every queued input is noted
            endWithFailure(s_, f->failure, "", "");
            return true;
        }
        s_.batchEntry = it->entry;
        s_.statusText = it->status;
        s_.statusColour = it->colour;
        s_.progress = it->progress;
        endWithFailure(s_, f->failure, it->name, it->odfPath);
        return true;
    }

  private:
    void forget(std::uint64_t tag) {
        std::erase_if(inputs_, [&](const Input& i) { return i.entry == tag; });
    }
    Session& s_;
    std::optional<WritingBehind> writing_;
    std::vector<Input> inputs_;
};

} // namespace

void RunBatch(Session& s) {
    const ProtectedInputs inputs(s.List2);
    Behind behind(s);
    // where the outputs are written behind, the next input is decoded ahead (on a second
    // processor: on one, the decoding would only take turns with the rendering)
    std::optional<DecodingAhead> ahead;
    if (behind.on() && usableProcessors() > 1) ahead.emplace();
    const std::size_t entries = s.List1.size();
    s.stopRequested = false;
    s.waitCut = false;
    std::size_t i = 0;
    for (; i < entries; ++i) {
        // a reader may have emptied the lists: the batch then ends here
        if (i >= s.List2.size() || i >= s.List1.size()) {
            behind.failed();
            return;
        }
        const std::string& path = s.List2[i];
        s.batchEntry = i;
        s.specinNameSize = static_cast<long>(path.size());
        s.specinNameXlen = static_cast<long>(extensionLength(path));
        const std::string odfPath = s.outputPath(withoutExtension(path) + ".odf");
        const std::string input = path,
                          inputName = fileNameOf(path); // a reader may empty the lists
        Outcome outcome;
        try {
            // the input's outputs take their names only when it ends without a failure
            PendingOutputs outputs(i);
            const int rejectionsBefore = s.rejections;
            if (ahead && i + 1 < s.List2.size()) ahead->start(s.List2[i + 1], s.specSubtype);
            // an input that another program changed while it was read fails for that change,
            // whatever its reader made of it
            InputWatch watch;
            outcome = watch.run([&] {
                if (s.standardOutputs.empty())
                    return convertOne(s, i, odfPath, ahead ? &*ahead : nullptr, nullptr);
                // the outputs from the model follow the rendering, whose own outputs are
                // dropped unless asked for (`part`); a cut input still fails at the commit
                KeptModel kept{input, nullptr, std::nullopt};
                const auto rendered = convertOne(s, i, odfPath, ahead ? &*ahead : nullptr, &kept);
                if (!s.partOutputs) outputs.dropOutputs();
                if (s.rejections == rejectionsBefore && i < s.List2.size())
                    writeStandardOutputs(s, input, kept);
                return rendered;
            });
            if (s.rejections > rejectionsBefore) {
                outputs.abandon();
            } else {
                outputs.commit();
                if (outputs.queued())
                    behind.queued(
                        {i, inputName, odfPath, s.statusText, s.statusColour, s.progress});
                s.written.insert(s.written.end(), outputs.placed().begin(), outputs.placed().end());
            }
        } catch (const Stopped&) {
            throw; // the caller stopped the batch: this input's outputs are abandoned
        } catch (...) {
            // an earlier input whose outputs could not be written ended the batch first
            if (behind.failed()) return;
            Failure f(51);
            try {
                throw;
            } catch (const Failure& caught) {
                f = caught;
            } catch (const std::bad_alloc&) {
                f = Failure(7);
            } catch (const std::exception& e) {
                f = Failure(51, e.what());
            }
            endWithFailure(s, f, inputName, odfPath);
            return;
        }
        behind.collect();
        if (ahead) ahead->forget(input);
        // the outputs of an earlier input could not be written: the batch ends with that
        // failure instead of converting inputs whose outputs would be removed unwritten
        if (behind.failing() && behind.failed()) return;
        if (outcome == Outcome::EndAtOnce) {
            behind.failed();
            return;
        }
        if (outcome == Outcome::LeaveLoop) {
            i = s.List1.size();
            break;
        }
        s.setStatus(odfPath + " done", kBlue);
        s.setProgress(
            static_cast<float>(100.0 * static_cast<double>(i + 1) / static_cast<double>(entries)));
        s.host.keepAlive();
        if (s.stopRequested && i + 1 < entries) {
            if (behind.failed()) return;
            stopAfter(s, i + 1);
            return;
        }
    }
    if (behind.failed()) return;

    if (i == 0) {
        s.setStatusColour(kRed);
        s.beep();
        s.setStatus("Add files first !");
        return;
    }
    s.setStatusColour(kBlue);
    s.beep();
    s.setStatus("Finished " + std::to_string(i) + " files");
    s.delaySec(1);
    s.clearLists();
    s.setProgress(0);
}

} // namespace trelvo

/*
 * Converts a list of files without a window and reports what was written, what failed and what was
 * never started. convertFiles makes the names absolute, refuses clashing output names, then runs
 * RunBatch in rounds, each with a new ScriptHost and Session. The host answers the questions and
 * files each message under the input being converted. When a batch stops early and keepGoing is
 * set, the next round begins after the last entry started. Indexes into the given list, not names,
 * tie the rounds together.
 */
#include "app/convert.h"

#include "app/dispatch.h"
#include "app/driver.h"
#include "outputs/standard.h"
#include "runtime/clock.h"
#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <tuple>

namespace trelvo {
namespace {

namespace fs = std::filesystem;

// The lines of a message on one line, joined by " / " (CR, LF and CR LF each end a line).
std::string oneLine(const std::string& text) {
    // Blank lines give several separators in a row, and a final line break leaves one at the end.
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            line += " / ";
        } else {
            line += text[i];
        }
    }
    return line;
}

// "... Error 62 Input past end of file in 'ODF writing' ..." taken apart; number 0 when the
// message names no failure.
ReportedFailure failureOf(const std::string& input, const std::string& text) {
    // Starts as "no failure found": number 0, no description, the whole message kept. The search
    // goes on past an "Error " that lacks a number or a following " in '". The sample above yields
    // 62 and "Input past end of file".
    ReportedFailure f{input, 0, "", text};
    for (std::size_t at = text.find("Error "); at != std::string::npos;
         at = text.find("Error ", at + 1)) {
        std::size_t p = at + 6, digits = p;
        while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])))
            ++digits;
        // The number must have at least one digit and be followed by a blank, which the
        // description's start at digits + 1 relies on.
        if (digits == p || digits >= text.size() || text[digits] != ' ') continue;
        const std::size_t in = text.find(" in '", digits);
        if (in == std::string::npos) continue;
        f.number = std::atoi(text.substr(p, digits - p).c_str());
        f.description = text.substr(digits + 1, in - digits - 1);
        break;
    }
    return f;
}

// Answers the questions, and hands every message on naming the input being converted.
class ScriptHost : public Host {
  public:
    // Keeps references to the list, report, failure set and callback, so all of them must outlive
    // the host.
    ScriptHost(const std::vector<std::string>& given, std::size_t first, bool yes,
               ConvertReport& report, std::set<std::size_t>& failed,
               const std::function<void(const ConvertMessage&)>& onMessage)
        : given_(given), first_(first), yes_(yes), report_(report), failed_(failed),
          onMessage_(onMessage) {}

    // Must be set before the first message, since messageBox dereferences it. It can't be a
    // constructor argument because the Session is itself built from the host.
    Session* session = nullptr;

    Answer messageBox(const std::string& text, Icon icon, Buttons buttons,
                      const std::string&) override {
        // batchEntry counts from the start of this round: with first_ 3 and batchEntry 2 the
        // message belongs to input 5. The min keeps the index inside the list, which convertFiles
        // guarantees is not empty.
        const std::size_t entry = std::min(first_ + session->batchEntry, given_.size() - 1);
        ConvertMessage m{given_[entry], icon, oneLine(text)};
        report_.messages.push_back(m);
        if (onMessage_) onMessage_(m);
        // Session::reject counts a rejection before it shows it, and reportPartFailure the
        // failure of a part whose input's other outputs were written
        if (session->rejections > rejectionsSeen_) {
            // Remembering the count makes only the first message after a rise a failure; later
            // messages for the same rejection are merely recorded.
            rejectionsSeen_ = session->rejections;
            failed_.insert(entry);
            report_.failures.push_back(failureOf(given_[entry], m.text));
        } else if (session->partsFailed > partsFailedSeen_) {
            // The input is not added to failed_ here, so a failed part alone doesn't list it as
            // not converted.
            partsFailedSeen_ = session->partsFailed;
            report_.failures.push_back(failureOf(given_[entry], m.text));
        }
        if (buttons == Buttons::OK) return Answer::OK;
        if (yes_) return Answer::Yes;
        // A question answered No counts as a refusal, and the input is listed as not converted
        // even if no rejection was counted.
        report_.refused = true;
        failed_.insert(entry);
        return Answer::No;
    }
    bool skipWaits() const override { return true; }

  private:
    const std::vector<std::string>& given_;
    std::size_t first_;
    bool yes_;
    ConvertReport& report_;
    std::set<std::size_t>& failed_;
    const std::function<void(const ConvertMessage&)>& onMessage_;
    // Start at zero with each host, matching the new Session that each round gets.
    int rejectionsSeen_ = 0, partsFailedSeen_ = 0;
};

// `cwd`: the working folder, asked once for a batch's names, or empty. A name of neither root
// nor drive is that folder's on POSIX; Windows makes every other name whole its own way
// (trailing dots and blanks dropped), so it is always asked there.
std::string absolutePath(const std::string& path, const fs::path& cwd = {}) {
    const fs::path name = filePath(path);
    if (!cwd.empty() && !name.empty() && fs::path::preferred_separator == '/' &&
        !name.has_root_name() && !name.has_root_directory())
        return nameOf((cwd / name).lexically_normal());
    // If the system can't make the name absolute, it is returned as given. Normalizing works on
    // the text alone, so "a/../b.cnf" becomes "b.cnf" without following links.
    std::error_code ec;
    const fs::path full = fs::absolute(name, ec);
    return ec ? path : nameOf(full.lexically_normal());
}

} // namespace

const char* ConvertMessage::iconName(Icon icon) {
    // Indexed by the numeric value of Icon, so the order must match that enumeration. The trailing
    // blank lets line() append the text directly.
    static const char* const names[] = {"[none] ", "[critical] ", "[exclamation] ",
                                        "[information] "};
    return names[static_cast<int>(icon)];
}

std::string ConvertMessage::line() const {
    return input + ": " + iconName(icon) + text;
}

std::vector<std::string> outputNames() {
    // "part" is not a standard format; convertFiles turns it into the partOutputs flag instead.
    std::vector<std::string> names{"part"};
    for (const StandardFormat& f : standardFormats()) names.emplace_back(f.name);
    return names;
}

// Names must match exactly, and blanks are not trimmed. An empty text, a doubled comma or a
// trailing comma throws, as does an unknown name. Repeats are dropped, so "part,part" gives one
// entry.
std::vector<std::string> parseOutputList(const std::string& text) {
    const std::vector<std::string> known = outputNames();
    std::string all;
    for (const std::string& k : known) all += (all.empty() ? "" : ", ") + k;
    std::vector<std::string> list;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(',', from);
        // For the last name comma is npos, which as a length means the rest of the text.
        const std::string one =
            text.substr(from, comma == std::string::npos ? comma : comma - from);
        if (one.empty())
            throw std::invalid_argument("an empty output in " + text + " (the outputs: " + all +
                                        ")");
        if (std::find(known.begin(), known.end(), one) == known.end())
            throw std::invalid_argument("unknown output " + one + " (the outputs: " + all + ")");
        if (std::find(list.begin(), list.end(), one) == list.end()) list.push_back(one);
        if (comma == std::string::npos) return list;
        from = comma + 1;
    }
}

std::string ConvertReport::notConvertedLine() const {
    if (notConverted.empty()) return "";
    std::string line = "not converted:";
    for (const std::string& f : notConverted) line += " " + f;
    return line;
}

ConvertReport convertFiles(const std::vector<std::string>& files, const ConvertOptions& options,
                           const std::function<void(const ConvertMessage&)>& onMessage) {
    ConvertReport report;
    if (files.empty()) return report;
    std::vector<std::string> full;
    std::error_code noFolder;
    const fs::path cwd = fs::current_path(noFolder);
    full.reserve(files.size());
    for (const std::string& f : files) full.push_back(absolutePath(f, noFolder ? fs::path() : cwd));
    const std::string outputFolder =
        options.outputFolder.empty() ? std::string() : absolutePath(options.outputFolder);

    // one output folder for inputs of several folders: two inputs of the same name would write
    // the same outputs, the second over the first's
    if (!outputFolder.empty()) {
        // Maps each name without extension to the first input that has it. With a shared output
        // folder, "a/run.cnf" and "b/run.spe" clash, while "a/run.cnf" and "a/run.spe" are let
        // through because they share a folder.
        std::map<std::string, std::size_t> byName;
        for (std::size_t k = 0; k < full.size(); ++k) {
            const auto [it, fresh] = byName.emplace(withoutExtension(fileNameOf(full[k])), k);
            if (fresh || folderOf(full[it->second]) == folderOf(full[k])) continue;
            const std::string text = "The outputs of " + files[it->second] + " and " + files[k] +
                                     " would take the same names in " + outputFolder +
                                     ": nothing converted";
            const ConvertMessage m{files[k], Icon::Critical, text};
            report.messages.push_back(m);
            if (onMessage) onMessage(m);
            report.failures.push_back(ReportedFailure{files[k], 0, "", text});
            // The check comes before any batch starts, so a single clash leaves every input
            // unconverted.
            report.notConverted = files;
            return report;
        }
    }

    // the files written come from what the writers placed, never from reading the folders
    const std::set<std::string> inputs(full.begin(), full.end());
    // Spans all rounds, so a path written in several of them is reported once, at its first place.
    std::set<std::string> listed;

    // Holds indexes rather than names, so an input given twice is tracked separately each time.
    std::set<std::size_t> failed;
    std::size_t first = 0, neverStarted = files.size();
    while (first < files.size()) {
        ScriptHost host(files, first, options.yes, report, failed, onMessage);
        SystemClock clock;
        Session s(host, clock);
        // Has to precede RunBatch, whose messages reach the host.
        host.session = &s;
        s.regional = Regional::fromSystem();
        if (options.decimalSeparator) s.regional.decimalSeparator = *options.decimalSeparator;
        s.commandLine = options.switchText;
        s.SPE = options.spe;
        s.SPO = options.spo;
        s.cOMDAQ = options.omdaq;
        s.cDXP = options.dxp;
        s.specSubtype = options.subtype;
        s.outputFolder = outputFolder;
        s.leftBesideInputs = options.leftBesideInputs;
        s.jcampCompress = options.jcampCompress;
        for (const std::string& name : options.to)
            if (name != "part") s.standardOutputs.push_back(name);
        // No list at all means part outputs only; a list without "part" turns them off.
        s.partOutputs = options.to.empty() ||
                        std::find(options.to.begin(), options.to.end(), "part") != options.to.end();
        // List1 and List2 run in parallel and begin at first, which is why batchEntry needs first
        // added to give an index into files.
        for (std::size_t k = first; k < files.size(); ++k) {
            s.List1.push_back(fileNameOf(full[k]));
            s.List2.push_back(full[k]);
        }
        RunBatch(s);
        report.status = s.statusText;
        for (const std::string& path : s.written)
            if (!inputs.count(path) && listed.insert(path).second) report.written.push_back(path);
        const std::size_t last = first + s.batchEntry; // the last entry the batch started
        // With five files and a batch that stops at entry 2, the next round starts at 3. The entry
        // that stopped it is not tried again.
        first = last + 1;
        if (!options.keepGoing) {
            // Without keepGoing there is one round; in the same example inputs 3 and 4 count as
            // not converted.
            neverStarted = first;
            break;
        }
    }
    // Goes through the inputs in the given order and lists each at most once, even if it both
    // failed and lies past the stop.
    for (std::size_t k = 0; k < files.size(); ++k)
        if (failed.count(k) || k >= neverStarted) report.notConverted.push_back(files[k]);

    return report;
}

} // namespace trelvo

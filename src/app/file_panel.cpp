/*
 * Builds the lists the file panel shows and edits the batch that grows from them. listFiles and
 * listFolders read a folder through entries; addFiles, addDroppedFiles and removeSelected then
 * change List1 (names) and List2 (full paths) of the Session, which must stay parallel.
 * droppedInputs turns a drop into full paths of the kind addDroppedFiles takes. BatchStates copies
 * both lists in start, is then fed by entry number, and in reportStop explains a batch that ended
 * early.
 */
#include "app/file_panel.h"

#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/session.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace trelvo {
namespace {

// tolower is undefined for negative values other than EOF, and a char above 127 is negative where
// char is signed, hence the cast through unsigned char.
char fold(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Wildcard match with "*" and "?", without regard to case; iterative, so long names and many
// stars cost no recursion.
bool wildcard(const std::string& name, const std::string& pattern) {
    // starP is the place of the last "*" met in the pattern; starN is where in the name the text
    // after that star is being tried.
    std::size_t n = 0, p = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || fold(pattern[p]) == fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string::npos) {
            // A mismatch after a star lets the star take one more character and tries the rest of
            // the pattern again. With "abcb" and "*b", the "b" at 1 matches but the pattern is
            // then used up at "c", so the star grows until the last "b" ends both.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// keep sees only names that are not hidden and decides on the kind of entry. A folder that cannot
// be opened gives an empty list, and an error on the way ends the walk with what was found so far.
template <class Keep>
std::vector<std::string> entries(const std::string& folder, Keep keep) {
    // sorted by name without regard to case; the folded names are formed once
    std::vector<std::pair<std::string, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator
             it(filePath(folder), fs::directory_options::skip_permission_denied, ec),
         end;
         !ec && it != end; it.increment(ec)) {
        std::string name = nameOf(it->path().filename());
        if (name.empty() || name.front() == '.') continue;
        if (keep(*it, name)) found.emplace_back(lowerCase(name), std::move(name));
    }
    // Pairs compare by the folded name, then by the name itself, so "A.cnf" and "a.cnf" keep a
    // fixed order however the system lists them.
    std::sort(found.begin(), found.end());
    std::vector<std::string> out;
    out.reserve(found.size());
    for (auto& f : found) out.push_back(std::move(f.second));
    return out;
}

} // namespace

bool matchesPattern(const std::string& name, const std::string& pattern) {
    // "*.*" needs its own case: wildcard would ask for a dot and leave out a name such as
    // "README".
    if (pattern == "*.*" || pattern == "*") return true;
    // The dot must be the last character and the only dot: "run*." is tried as "run*", so "run12"
    // matches and "run12.cnf" does not.
    if (!pattern.empty() && pattern.back() == '.' && pattern.find('.') == pattern.size() - 1)
        return name.find('.') == std::string::npos &&
               wildcard(name, pattern.substr(0, pattern.size() - 1));
    return wildcard(name, pattern);
}

std::vector<std::string> splitPatterns(const std::string& patternList) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // In "*.cnf;;*.spe" from goes 0, 6, 7, 13: the empty piece at 6 is skipped, and 13, past the
    // 12 characters, ends the loop. Spaces are not trimmed.
    while (from <= patternList.size()) {
        std::size_t to = patternList.find(';', from);
        if (to == std::string::npos) to = patternList.size();
        if (to > from) out.push_back(patternList.substr(from, to - from));
        from = to + 1;
    }
    return out;
}

std::vector<std::string> listFiles(const std::string& folder, const std::string& patternList) {
    std::vector<std::string> patterns = splitPatterns(patternList);
    if (patterns.empty()) patterns.push_back("*.*"); // an empty pattern box lists every file
    return entries(folder, [&](const fs::directory_entry& e, const std::string& name) {
        std::error_code ec;
        if (!e.is_regular_file(ec)) return false;
        return std::any_of(patterns.begin(), patterns.end(),
                           [&](const std::string& p) { return matchesPattern(name, p); });
    });
}

std::vector<std::string> listFolders(const std::string& folder) {
    return entries(folder, [](const fs::directory_entry& e, const std::string&) {
        std::error_code ec;
        return e.is_directory(ec);
    });
}

std::vector<std::string> folderChain(const std::string& folder) {
    // the root first: "/", or on Windows the drive or the share the folder is on
    const std::size_t root = rootLength(folder);
    std::string path = folder.substr(0, root);
    std::vector<std::string> chain{root > 0 ? path : std::string(kRootDrive)};
    if (root == 0) path = std::string(1, kSeparator); // a relative folder counts from the root
    std::size_t from = root;
    // Each round appends one folder name, so each element it adds holds the whole path so far.
    // Doubled or trailing separators give an empty piece, which adds no element.
    while (from < folder.size()) {
        std::size_t to = from;
        while (to < folder.size() && !isPathSeparator(folder[to])) ++to;
        if (to > from) {
            if (!isPathSeparator(path.back())) path += kSeparator;
            path += folder.substr(from, to - from);
            chain.push_back(path);
        }
        from = to + 1;
    }
    return chain;
}

std::string pathIn(const std::string& folder, const std::string& name) {
    if (!folder.empty() && isPathSeparator(folder.back())) return folder + name;
    return folder + kSeparator + name;
}

void addFiles(Session& s, const std::string& folder, const std::vector<std::string>& selected) {
    for (const std::string& name : selected) {
        s.List1.push_back(name);
        s.List2.push_back(pathIn(folder, name));
    }
    s.host.listsChanged();
    s.setStatus("");
    s.setProgress(0);
}

void addDroppedFiles(Session& s, const std::vector<std::string>& paths) {
    for (const std::string& p : paths) {
        const std::string name = fileNameOf(p);
        if (name.empty()) continue;
        s.List1.push_back(name);
        s.List2.push_back(p);
    }
    s.host.listsChanged();
    s.setStatus("");
    s.setProgress(0);
}

DroppedInputs droppedInputs(const std::vector<std::string>& dropped,
                            const std::string& patternList) {
    DroppedInputs out;
    std::vector<std::string> emptyFolders;
    for (const std::string& p : dropped) {
        std::error_code ec;
        const fs::file_status st = fs::status(filePath(p), ec);
        if (!ec && fs::is_directory(st)) {
            const std::vector<std::string> names = listFiles(p, patternList);
            if (names.empty()) emptyFolders.push_back(p);
            for (const std::string& name : names) out.paths.push_back(pathIn(p, name));
        } else if (!ec && fs::is_regular_file(st) && !fileNameOf(p).empty()) {
            out.paths.push_back(p);
        }
    }
    // One path found is enough to leave why empty, so a folder without a match is passed over
    // silently when another item gave files.
    if (!out.paths.empty()) return out;
    const std::string pattern = patternList.empty() ? std::string("*.*") : patternList;
    if (emptyFolders.size() == 1)
        out.why = "Nothing added: no file of " + emptyFolders.front() + " matches " + pattern;
    else if (!emptyFolders.empty())
        out.why = "Nothing added: no file of the dropped folders matches " + pattern;
    else
        out.why = "Nothing added: only files and folders of this computer can be added";
    return out;
}

void removeSelected(Session& s, std::vector<bool>& selected) {
    // Missing flags count as not selected and surplus ones are dropped, so selected[at] below has
    // an entry for each name.
    selected.resize(s.List1.size(), false);
    const long count = static_cast<long>(s.List1.size());
    // count is the length at the start, so the check inside ends the loop once the list has
    // shrunk. With flags 1, 1, 0 the first two entries are both erased at i = 0, the third is kept
    // there, and i = 1 breaks off. i is signed because it drops to -1 after an erase at 0.
    for (long i = 0; i < count; ++i) {
        if (i > static_cast<long>(s.List1.size()) - 1) break;
        const auto at = static_cast<std::size_t>(i);
        if (!selected[at]) continue;
        s.List1.erase(s.List1.begin() + i);
        if (at < s.List2.size()) s.List2.erase(s.List2.begin() + i);
        selected.erase(selected.begin() + i);
        --i; // the entry that moved up is looked at next
    }
    s.host.listsChanged();
}

long entryUnderPointer(int y, int lineHeight, int topIndex, std::size_t count) {
    // Integer division rounds toward zero, so without this test a y of -5 could land on the first
    // visible row. For y = 45, rows of 20 and topIndex 3 the entry is 2 + 3 = 5, or -1 when count
    // is 5.
    if (lineHeight <= 0 || y < 0) return -1;
    const long index = static_cast<long>(y / lineHeight) + std::max(topIndex, 0);
    return index < static_cast<long>(count) ? index : -1;
}

std::string entryTooltip(const std::vector<std::string>& entries, int y, int lineHeight,
                         int topIndex) {
    const long index = entryUnderPointer(y, lineHeight, topIndex, entries.size());
    return index < 0 ? std::string(kEmptyEntry) : entries[static_cast<std::size_t>(index)];
}

std::string folderTooltip(const std::string& text, int textWidth, int listWidth) {
    return textWidth <= listWidth ? std::string(kFolderTip) : text;
}

std::string driveFailure(const std::string& drive) {
    std::error_code ec;
    const fs::file_status st = fs::status(filePath(drive), ec);
    if (ec || !fs::exists(st)) return "Device unavailable";
    if (!fs::is_directory(st)) return "Path not found";
    if (!canEnterFolder(drive)) return "Permission denied";
    return "";
}

std::string changeDrive(Session& s, std::string& drive,
                        const std::function<std::string(const std::string&)>& failure) {
    const std::string why = failure(drive);
    if (why.empty()) return drive;
    s.message("Error! " + why + ": [disk " + drive + "]", Icon::None, Buttons::OK, "Erro");
    // This must be read before drive is overwritten, as it stops the recursion after one level.
    // The nested call changes the same drive by reference, so its return value is not needed.
    const bool wasRoot = drive == kRootDrive;
    drive = kRootDrive;
    // the root is tried once; should it fail too, no further round of messages follows
    if (!wasRoot) changeDrive(s, drive, failure);
    s.message("Reverting to " + drive);
    return drive;
}

void openManual(Session& s, const std::function<bool(const std::string&)>& open,
                const std::vector<std::string>& others, const std::function<bool()>& instead) {
    std::string manual = s.workPath(kManual);
    std::error_code ec;
    // The condition tests the candidate chosen in the round before, and first the one from
    // workPath. A true from instead ends the search without a message.
    for (auto other = others.begin(); !fs::is_regular_file(filePath(manual), ec); ++other) {
        if (other == others.end()) {
            if (instead && instead()) return;
            s.message("The manual " + std::string(kManual) + " is not in the folder " +
                          folderOf(s.workPath(kManual)) + " and is not installed",
                      Icon::Exclamation);
            return;
        }
        manual = *other;
    }
    if (!open(manual)) s.message("No viewer could open the manual " + manual, Icon::Exclamation);
}

// Copies are taken because reportStop needs the names and paths after List1 was emptied. One entry
// number serves for all the arrays.
void BatchStates::start(const Session& s) {
    names_ = s.List1;
    paths_ = s.List2;
    paths_.resize(names_.size());
    states_.assign(names_.size(), EntryState::Waiting);
    messages_.assign(names_.size(), std::string());
    passed_ = 0;
}

// passed_ never shrinks and also counts an entry that failed before: after converted(0),
// failed(1), converted(2) of three entries the progress is "3 of 3" while convertedCount gives 2.
void BatchStates::converted(std::size_t entry) {
    if (entry >= states_.size()) return;
    if (states_[entry] == EntryState::Waiting) states_[entry] = EntryState::Done;
    passed_ = std::max(passed_, entry + 1);
}

void BatchStates::failed(std::size_t entry, const std::string& message) {
    if (entry >= states_.size()) return;
    states_[entry] = EntryState::Failed;
    // the first message of the entry says why; what follows it adds to it
    messages_[entry] += messages_[entry].empty() ? message : "\r\n\r\n" + message;
}

std::size_t BatchStates::convertedCount() const {
    return static_cast<std::size_t>(std::count(states_.begin(), states_.end(), EntryState::Done));
}

std::string BatchStates::progressText() const {
    return std::to_string(passed_) + " of " + std::to_string(states_.size());
}

bool BatchStates::reportStop(Session& s, std::size_t stoppedAt, std::string& tip) const {
    const std::size_t converted = convertedCount();
    // The test for empty states_ also keeps size() - 1 below from wrapping round. Whenever false
    // is returned, tip is left as it was.
    if (!s.List1.empty() || states_.empty() || converted == states_.size()) return false;
    // the batch that ended as if complete says so itself
    if (s.statusText.rfind("Finished ", 0) == 0) return false;
    const std::size_t at = std::min(stoppedAt, states_.size() - 1);
    // as many as a tooltip shows on a screen; the count of the others after them
    constexpr std::size_t kShown = 40;
    tip = "Not converted:";
    std::size_t listed = 0;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        // Waiting entries are listed along with failed ones, and listed counts past the limit: 45
        // of them give 40 paths and "and 5 more".
        if (states_[i] == EntryState::Done) continue;
        if (listed++ < kShown) tip += "\r\n" + paths_[i];
    }
    if (listed > kShown) tip += "\r\nand " + std::to_string(listed - kShown) + " more";
    s.setStatus("Stopped at " + names_[at] + ": " + std::to_string(converted) + " converted, " +
                    std::to_string(states_.size() - converted) + " not converted",
                kRed);
    return true;
}

std::string logPlotNotice(const PlotView& view) {
    // A plot without values gets no notice, whatever its yMax.
    if (!view.logScale || view.values.empty() || view.yMax > 0) return {};
    return "All values are below 1: on the LOG scale none lies above 0";
}

} // namespace trelvo

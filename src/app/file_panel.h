// The file panel of the main window, without widgets: which files and folders the lists show,
// what "Add files", "Remove" and a drop do to the batch lists, the tooltips of the lists, the
// drive change with its failure messages, and the manual behind "Help".
#pragma once

#include "runtime/host.h"
#include "runtime/paths.h"

#include <functional>
#include <string>
#include <vector>

namespace trelvo {

class Session;

// One pattern of the file list, matched without regard to case: "*" and "?" as usual, "*.*"
// matches every name, and a pattern ending in "." matches names without an extension.
bool matchesPattern(const std::string& name, const std::string& pattern);
// The ";"-separated patterns of a pattern list, empty ones left out.
std::vector<std::string> splitPatterns(const std::string& patternList);
// The files of `folder` matching one of the ";"-separated patterns, sorted by name without
// regard to case; hidden files (a leading ".") are left out.
std::vector<std::string> listFiles(const std::string& folder, const std::string& patternList);
// The subfolders of `folder`, sorted the same way.
std::vector<std::string> listFolders(const std::string& folder);
// The folders from the root down to `folder` itself ("/", "/home", "/home/lab").
std::vector<std::string> folderChain(const std::string& folder);
// The full path of a file of a folder; a folder that already ends in "/" (the root) gets no
// second one.
std::string pathIn(const std::string& folder, const std::string& name);

// "Add files": the selected entries of the file list, from the top, go onto the batch list;
// then the status line is emptied and the progress bar set to 0.
void addFiles(Session& s, const std::string& folder, const std::vector<std::string>& selected);
// Files dropped onto the batch list, full paths, added as "Add files" adds them.
void addDroppedFiles(Session& s, const std::vector<std::string>& paths);
// What a drop onto the batch list adds: each dropped file as it is, and for each dropped
// folder its files that match one of the ";"-separated patterns, in name order (as the file
// list orders them; not those of its subfolders). `why` says why nothing is added, when so.
struct DroppedInputs {
    std::vector<std::string> paths;
    std::string why;
};
DroppedInputs droppedInputs(const std::vector<std::string>& dropped,
                            const std::string& patternList);
// "Remove": every entry of List1 whose flag is set leaves List1 and, at the same position,
// List2. `selected` runs parallel to List1 and is kept in step with it.
void removeSelected(Session& s, std::vector<bool>& selected);

inline constexpr const char* kEmptyEntry = "(empty)";
// The entry under the pointer at `y` (pixels from the top of the list), with rows `lineHeight`
// high and `topIndex` the first visible entry of `count`; -1 below the last entry.
long entryUnderPointer(int y, int lineHeight, int topIndex, std::size_t count);
// The tooltip of a list: the text of the entry under the pointer, "(empty)" below the last.
std::string entryTooltip(const std::vector<std::string>& entries, int y, int lineHeight,
                         int topIndex);
inline constexpr const char* kFolderTip = "select folder";
// The folder list's tooltip after a click: the entry's text when it is wider than the list.
std::string folderTooltip(const std::string& text, int textWidth, int listWidth);

inline constexpr const char* kRootDrive = kNativeStyle == PathStyle::Windows ? "c:" : "/";
// Why a drive (a mount point) cannot be listed; empty when it can.
std::string driveFailure(const std::string& drive);
// The drive change: returns the folder the folder list shows next. When `drive` cannot be
// listed (`failure` gives the reason), the two messages are shown and the root is taken;
// `drive` is then the root's text.
std::string changeDrive(Session& s, std::string& drive,
                        const std::function<std::string(const std::string&)>& failure);

// The states of the batch list's entries as a batch goes, and what the window says of them.
enum class EntryState { Waiting, Done, Failed };
class BatchStates {
  public:
    // The batch starts with the entries of the lists, all waiting.
    void start(const Session& s);
    // The entry was converted (one that failed stays failed).
    void converted(std::size_t entry);
    // The entry was not converted: `message` says why.
    void failed(std::size_t entry, const std::string& message);

    std::size_t size() const { return states_.size(); }
    EntryState state(std::size_t entry) const { return states_.at(entry); }
    const std::string& message(std::size_t entry) const { return messages_.at(entry); }
    std::size_t convertedCount() const;
    // "n of m": the entries that the batch has gone past, of all of them.
    std::string progressText() const;

    // After the batch: when it ended with the lists emptied before every entry was converted
    // (a failure, or a question answered No), the status reads "Stopped at x.cnf: n converted,
    // m not converted" and `tip` lists the files not converted (the first 40, then "and n
    // more"); returns whether it did so.
    // `stoppedAt` is the entry the batch ended at.
    bool reportStop(Session& s, std::size_t stoppedAt, std::string& tip) const;

  private:
    std::vector<EntryState> states_;
    std::vector<std::string> messages_, names_, paths_;
    std::size_t passed_ = 0;
};

// The notice of a plot in the log mode whose intensities are all below 1: nothing of it lies
// above 0 on the chart. Empty for any other plot.
std::string logPlotNotice(const PlotView& view);

inline constexpr const char* kManual = "Trelvo.pdf";
// "Help": opens the manual of the current folder with `open` (the desktop's viewer), or else
// the first of `others` that exists (the manual beside the program, the installed one). Where
// none exists, `instead` shows the manual another way (the one built into the window); a
// manual found nowhere, or a viewer that cannot be started, is reported in a message.
void openManual(Session& s, const std::function<bool(const std::string&)>& open,
                const std::vector<std::string>& others = {},
                const std::function<bool()>& instead = {});

} // namespace trelvo

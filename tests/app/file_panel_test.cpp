/*
 * Checks the functions behind the file panel: pattern matching, folder listings, path building,
 * the lists of inputs, tooltips, drive changes, the manual and the report of a stopped batch.
 * Tests that need a session build their own Bench, call free functions on b.s, then compare the
 * lists, the status, or the messages its host recorded. List1 holds the names and List2 the full
 * path at the same index, so an edit must keep both in step. Opening the manual and probing a
 * drive in changeDrive go through lambdas, so those tests need no viewer and no removable drive.
 */
#include "app/file_panel.h"
#include "plot/plot.h"

#include "support/fixtures.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace trelvo {
namespace {

using test::Bench;
using Names = std::vector<std::string>;

// A pattern must cover the whole name, and letter case does not count. Two forms are special:
// "*.*" also takes a name without a dot, and "*." takes only names without an extension, so
// "noext" matches both while "a.dcm" fails the second.
TEST(FilePanel, PatternMatching) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    } cases[] = {
        {"SMP00011.CNF", "*.cnf", true}, {"a.cnf.bak", "*.cnf", false}, {"a.mpa", "*.mp", false},
        {"a.mp", "*.mp", true},          {"noext", "*.*", true},        {"noext", "*.", true},
        {"a.dcm", "*.", false},          {"a1.spe", "a?.spe", true},    {"x.odf", "*.o*f", true},
        {"run._", "*._", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(FilePanel, ListsMatchingFilesAndFoldersSorted) {
    Bench b;
    // The mixed case of "b.CNF" tests the matching, and ".hidden.cnf" must stay out of every
    // listing although it fits "*.cnf".
    for (const char* n : {"b.CNF", "a.cnf", "c.chn", "d.txt", ".hidden.cnf", "IMG0001"})
        test::writeBytes(b.file(n), "x");
    std::filesystem::create_directory(b.file("Zeta"));
    // A folder whose name fits the pattern must still be listed as a folder and never as a file.
    std::filesystem::create_directory(b.file("alpha.cnf"));
    const std::string dir = b.dir.path().string();
    EXPECT_EQ(listFiles(dir, "*.cnf"), (Names{"a.cnf", "b.CNF"}));
    EXPECT_EQ(listFiles(dir, "*.cnf;*.chn"), (Names{"a.cnf", "b.CNF", "c.chn"}));
    EXPECT_EQ(listFiles(dir, "*.dcm;*."), (Names{"IMG0001"}));
    // An empty pattern lists every file but the hidden one: five of the six written above, and
    // neither folder.
    EXPECT_EQ(listFiles(dir, "").size(), 5u);
    // The order ignores case: by plain byte values "Zeta" would come before "alpha.cnf".
    EXPECT_EQ(listFolders(dir), (Names{"alpha.cnf", "Zeta"}));
    EXPECT_TRUE(listFiles(b.file("missing"), "*.*").empty());
}

TEST(FilePanel, FolderChainAndPaths) {
    EXPECT_EQ(folderChain("/"), (Names{"/"}));
    if (kNativeStyle == PathStyle::Windows) {
        // Both kinds of slash separate folders and the one at the end adds no entry. The drive's
        // root keeps its backslash, the deeper folders have none.
        EXPECT_EQ(folderChain("C:\\lab/run 1\\"), (Names{"C:\\", "C:\\lab", "C:\\lab\\run 1"}));
        // On a network path the server and the share together form the root, so the chain has no
        // entry for the server alone.
        EXPECT_EQ(folderChain("\\\\srv\\data\\x"), (Names{"\\\\srv\\data\\", "\\\\srv\\data\\x"}));
    } else {
        EXPECT_EQ(folderChain("/home/lab/"), (Names{"/", "/home", "/home/lab"}));
    }
    EXPECT_EQ(pathIn("/home/lab", "a.cnf"), std::string("/home/lab") + kSeparator + "a.cnf");
    // The root already ends in a separator, so no second one is put in.
    EXPECT_EQ(pathIn("/", "a.cnf"), "/a.cnf");
}

TEST(FilePanel, AddFilesTwiceKeepsDuplicatesAndResetsTheStatus) {
    Bench b;
    // Status and progress start out set, or the checks at the end could not tell a reset from
    // values never touched.
    b.s.setStatus("Finished 3 files");
    b.s.setProgress(66);
    addFiles(b.s, "/data", {"a.cnf", "b.cnf", "c.cnf"});
    addFiles(b.s, "/data", {"a.cnf", "b.cnf", "c.cnf"});
    EXPECT_EQ(b.s.List1, (Names{"a.cnf", "b.cnf", "c.cnf", "a.cnf", "b.cnf", "c.cnf"}));
    // Index 3 is the first entry of the second call: its path is stored again, not shared with or
    // merged into index 0.
    EXPECT_EQ(b.s.List2[3], std::string("/data") + kSeparator + "a.cnf");
    EXPECT_EQ(b.s.List2.size(), 6u);
    EXPECT_EQ(b.s.statusText, "");
    EXPECT_EQ(b.s.progress, 0);
}

TEST(FilePanel, DroppedFilesAreAddedLikeAddFiles) {
    Bench b;
    b.s.setProgress(50);
    // The name is cut after the last separator, also when the file lies directly in the root,
    // while the path is kept as it was dropped.
    addDroppedFiles(b.s, {"/data/x/a.cnf", "/b.chn"});
    EXPECT_EQ(b.s.List1, (Names{"a.cnf", "b.chn"}));
    EXPECT_EQ(b.s.List2, (Names{"/data/x/a.cnf", "/b.chn"}));
    EXPECT_EQ(b.s.progress, 0);
}

TEST(FilePanel, RemoveSelectedEntries) {
    struct Case {
        std::vector<bool> selected;
        Names left;
    } cases[] = {
        {{false, false, false, false}, {"a", "b", "c", "d"}},
        {{true, true, true, true}, {}},
        {{true, true, false, true}, {"c"}},
        {{false, true, true, false}, {"a", "d"}},
        {{true}, {"b", "c", "d"}}, // flags shorter than the list: the rest is not selected
    };
    for (Case& c : cases) {
        Bench b;
        b.add({"/f/a", "/f/b", "/f/c", "/f/d"});
        removeSelected(b.s, c.selected);
        EXPECT_EQ(b.s.List1, c.left);
        // The sizes must agree before the loop indexes List2. The loop then proves that each name
        // still stands beside its own path.
        ASSERT_EQ(b.s.List2.size(), c.left.size());
        for (std::size_t i = 0; i < c.left.size(); ++i) EXPECT_EQ(b.s.List2[i], "/f/" + c.left[i]);
    }
}

TEST(FilePanel, EntryUnderThePointer) {
    const Names entries{"one", "two", "three"};
    EXPECT_EQ(entryTooltip(entries, 0, 16, 0), "one");
    // The entry is the pointer's height divided by the row height, plus the first visible row: 31
    // / 16 + 0 = 1 gives "two", and 5 / 16 + 2 = 2 gives "three". At 48 / 16 = 3 the pointer is
    // below the last entry.
    EXPECT_EQ(entryTooltip(entries, 31, 16, 0), "two");
    EXPECT_EQ(entryTooltip(entries, 5, 16, 2), "three");
    EXPECT_EQ(entryTooltip(entries, 48, 16, 0), "(empty)");
    EXPECT_EQ(entryTooltip(entries, 20, 16, 2), "(empty)");
    EXPECT_EQ(entryTooltip({}, 0, 16, 0), "(empty)");
    // A row height of 0 must give the empty answer instead of a division by zero.
    EXPECT_EQ(entryTooltip(entries, 10, 0, 0), "(empty)");
    // A name of width 40 fits into 137 and gets the general hint. One of width 200 does not fit,
    // so the tooltip shows it in full.
    EXPECT_EQ(folderTooltip("short", 40, 137), "select folder");
    EXPECT_EQ(folderTooltip("a very long folder name", 200, 137), "a very long folder name");
}

TEST(FilePanel, UnreadableDriveRevertsToTheRoot) {
    Bench b;
    std::string drive = "/media/cdrom";
    const std::string root = kRootDrive; // "/", on Windows "c:"
    // The probe returns an empty string for a drive that can be read and the reason otherwise. The
    // drive variable is passed by reference and must end up as the root too, like the folder
    // returned.
    const std::string folder = changeDrive(b.s, drive, [&](const std::string& d) {
        return d == root ? std::string() : std::string("Device unavailable");
    });
    EXPECT_EQ(folder, root);
    EXPECT_EQ(drive, root);
    ASSERT_EQ(b.host.messages.size(), 2u);
    EXPECT_EQ(b.host.messages[0].text, "Error! Device unavailable: [disk /media/cdrom]");
    EXPECT_EQ(b.host.messages[0].title, "Erro");
    EXPECT_EQ(b.host.messages[0].icon, Icon::None);
    EXPECT_EQ(b.host.messages[1].text, "Reverting to " + root);
    EXPECT_EQ(b.host.messages[1].title, "");

    // a root that fails as well ends after one more round, without looping
    Bench c;
    std::string bad = "/x";
    changeDrive(c.s, bad, [](const std::string&) { return std::string("Device unavailable"); });
    // Two messages a round, first for "/x" and then for the root that also fails, make four.
    EXPECT_EQ(c.host.messages.size(), 4u);

    EXPECT_EQ(driveFailure("/"), "");
    EXPECT_EQ(driveFailure(b.file("none")), "Device unavailable");
}

TEST(FilePanel, HelpOpensTheManualOfTheWorkingFolder) {
    Bench b;
    std::vector<std::string> opened;
    auto open = [&](const std::string& p) {
        opened.push_back(p);
        return true;
    };
    // Without other places to look, a missing manual gives one message and the opener is not
    // called.
    openManual(b.s, open);
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(b.host.messages.size(), 1u);
    EXPECT_NE(b.host.messages[0].text.find("Trelvo.pdf"), std::string::npos);

    // no manual in the folder: the first of the others that exists
    test::TempDir installed;
    test::writeBytes(installed.file("Trelvo.pdf"), "%PDF");
    openManual(b.s, open, {installed.file("absent.pdf"), installed.file("Trelvo.pdf")});
    EXPECT_EQ(opened, (Names{installed.file("Trelvo.pdf")}));
    openManual(b.s, open, {installed.file("absent.pdf")});
    EXPECT_EQ(b.host.messages.size(), 2u);
    EXPECT_NE(b.host.messages[1].text.find("is not installed"), std::string::npos);

    opened.clear();
    // A manual in the working folder now wins over the installed one, and the message count stays
    // at 2 because a success reports nothing.
    test::writeBytes(b.file("Trelvo.pdf"), "%PDF");
    openManual(b.s, open, {installed.file("Trelvo.pdf")});
    EXPECT_EQ(opened, (Names{b.file("Trelvo.pdf")}));
    EXPECT_EQ(b.host.messages.size(), 2u);
}

TEST(FilePanel, ADroppedFolderAddsItsFilesOfThePatternInNameOrder) {
    Bench b;
    const std::string folder = b.file("run");
    std::filesystem::create_directories(folder + "/inner");
    // ".h.cnf" is hidden and "inner/b.cnf" lies one level deeper: neither may be added, as a
    // dropped folder is not searched below its own level.
    for (const char* name : {"z.cnf", "A.cnf", "m.chn", "x.txt", ".h.cnf", "inner/b.cnf"})
        test::writeBytes(folder + "/" + name, "x");
    // "x.txt" fits neither pattern but is added, since the pattern filters only what is found in a
    // folder, not a file dropped by itself.
    const DroppedInputs in = droppedInputs({folder, b.file("run/x.txt")}, "*.cnf;*.chn");
    EXPECT_EQ(in.paths, (Names{pathIn(folder, "A.cnf"), pathIn(folder, "m.chn"),
                               pathIn(folder, "z.cnf"), b.file("run/x.txt")}));
    EXPECT_EQ(in.why, "");
    EXPECT_EQ(droppedInputs({folder}, "").paths.size(), 4u); // no pattern: every file
    EXPECT_EQ(droppedInputs({folder + "/inner"}, "*.chn").why,
              "Nothing added: no file of " + folder + "/inner matches *.chn");
    EXPECT_EQ(droppedInputs({b.file("none.cnf")}, "*.cnf").why,
              "Nothing added: only files and folders of this computer can be added");
}

TEST(FilePanel, BatchStatesAndTheStatusAfterAFailure) {
    Bench b;
    b.s.List1 = {"a.cnf", "b.cnf", "c.cnf", "d.cnf"};
    b.s.List2 = {"/d/a.cnf", "/d/b.cnf", "/d/c.cnf", "/d/d.cnf"};
    BatchStates st;
    // The states must be started while the lists are full: the report below names entries after
    // clearLists has emptied them.
    st.start(b.s);
    EXPECT_EQ(st.progressText(), "0 of 4");
    st.converted(0);
    st.failed(1, "rejected");
    st.converted(1); // the driver goes on past a rejected input: it stays failed
    // Progress counts the failed entry along with the converted one, whereas convertedCount leaves
    // it out.
    EXPECT_EQ(st.progressText(), "2 of 4");
    st.failed(2, "Error 75");
    EXPECT_EQ(st.state(0), EntryState::Done);
    EXPECT_EQ(st.state(1), EntryState::Failed);
    EXPECT_EQ(st.message(1), "rejected");
    EXPECT_EQ(st.state(3), EntryState::Waiting);
    EXPECT_EQ(st.convertedCount(), 1u);

    std::string tip;
    EXPECT_FALSE(st.reportStop(b.s, 2, tip)); // the lists are still there
    b.s.clearLists();
    ASSERT_TRUE(st.reportStop(b.s, 2, tip));
    // Of four entries one was converted. The other three are the two failures and "d.cnf", which
    // was never reached.
    EXPECT_EQ(b.s.statusText, "Stopped at c.cnf: 1 converted, 3 not converted");
    EXPECT_EQ(b.s.statusColour, kRed);
    EXPECT_EQ(tip, "Not converted:\r\n/d/b.cnf\r\n/d/c.cnf\r\n/d/d.cnf");

    // a long list: the first 40, then how many more
    BatchStates many;
    b.s.List1.assign(45, "x.cnf");
    b.s.List2.assign(45, "/d/x.cnf");
    many.start(b.s);
    many.converted(0);
    b.s.clearLists();
    ASSERT_TRUE(many.reportStop(b.s, 1, tip));
    EXPECT_EQ(b.s.statusText, "Stopped at x.cnf: 1 converted, 44 not converted");
    // One line end follows the heading, 39 stand between the 40 paths and one precedes "and 4
    // more": 41 in all.
    EXPECT_EQ(std::count(tip.begin(), tip.end(), '\n'), 41);
    EXPECT_TRUE(tip.ends_with("\r\n/d/x.cnf\r\nand 4 more")) << tip;

    // a batch that ended as if complete, or converted every file, says so itself
    b.s.setStatus("Finished 4 files");
    EXPECT_FALSE(st.reportStop(b.s, 2, tip));
    // The status is emptied so that the "Finished" text cannot be what makes the last report
    // return false.
    b.s.setStatus("");
    BatchStates all;
    b.s.List1 = {"a.cnf"};
    b.s.List2 = {"/d/a.cnf"};
    all.start(b.s);
    all.converted(0);
    b.s.clearLists();
    EXPECT_FALSE(all.reportStop(b.s, 0, tip));
}

// The notice needs a log plot, at least one row and no value of 1 or more. A single 1 is enough to
// suppress it, and so is an empty plot.
TEST(FilePanel, LogPlotNoticeWhenNoValueReachesOne) {
    struct Case {
        std::vector<double> raw;
        bool log, notice;
    } cases[] = {
        {{0.5, 0.2}, true, true}, {{0, 0}, true, true},       {{-3, 0.99}, true, true},
        {{0.5, 1}, true, false},  {{0.5, 0.2}, false, false}, {{}, true, false},
    };
    for (const Case& c : cases) {
        std::vector<TwoColumnRow> rows;
        for (double v : c.raw) rows.push_back({"1", v});
        const PlotView v = plotView(rows, "t", c.log);
        EXPECT_EQ(logPlotNotice(v).empty(), !c.notice) << c.raw.size();
    }
}

} // namespace
} // namespace trelvo

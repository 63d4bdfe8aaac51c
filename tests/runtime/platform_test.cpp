// What differs between the systems: path rules, Windows date pictures, names beyond ASCII.
#include "runtime/bytefile.h"
#include "runtime/dates.h"
#include "runtime/paths.h"
#include "runtime/platform.h"
#include "runtime/regional.h"
#include "runtime/textfile.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelvo {
namespace {

// Runs each path through both styles, so one table shows where Windows and Posix disagree: a
// backslash separates on Windows only, and a drive or a share means something on Windows only.
TEST(Paths, WindowsDrivesSharesAndBothSeparators) {
    struct Case {
        const char* path;
        std::size_t windows, posix; // the folder part's length
    };
    // The folder part includes its closing separator: C:\lab\run.cnf gives 7 for Windows, the
    // length of C:\lab\, and 0 for Posix, which finds no slash in it. A drive alone counts, so
    // C:run.cnf gives 2, and a share with nothing after it counts whole, 14 for \\server\share.
    // The digit in 1:x makes no drive, hence 0.
    const Case cases[] = {
        {"C:\\lab\\run.cnf", 7, 0},
        {"C:/lab/run.cnf", 7, 7},
        {"d:\\lab/sub\\x.cnf", 11, 7},
        {"C:run.cnf", 2, 0},
        {"C:\\", 3, 0},
        {"C:", 2, 0},
        {"\\\\server\\share\\run.cnf", 15, 0},
        {"\\\\server\\share", 14, 0},
        {"//server/share", 14, 9},
        {"\\\\server", 8, 0},
        {"\\lab\\x", 5, 0},
        {"1:x", 0, 0},
        {"x.cnf", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(folderLength(c.path, PathStyle::Windows), c.windows) << c.path;
        EXPECT_EQ(folderLength(c.path, PathStyle::Posix), c.posix) << c.path;
    }
    EXPECT_EQ(rootLength("C:\\lab", PathStyle::Windows), 3u);
    EXPECT_EQ(rootLength("\\\\srv\\data\\x", PathStyle::Windows), 11u);
    EXPECT_EQ(rootLength("\\lab", PathStyle::Windows), 1u);
    EXPECT_EQ(rootLength("\\lab", PathStyle::Posix), 0u);
    EXPECT_EQ(rootLength("/lab", PathStyle::Posix), 1u);
    EXPECT_EQ(rootLength("lab/x", PathStyle::Windows), 0u);
    // The functions below take no style argument, so their results for drives and shares can be
    // checked on Windows alone.
    if (kNativeStyle != PathStyle::Windows) return;
    // output names formed from such paths keep the drive or the share whole
    EXPECT_EQ(baseName("C:\\a.b"), "C:\\");
    EXPECT_EQ(baseName("C:a.cnf"), "C:a");
    EXPECT_EQ(baseName("\\\\srv\\data"), "\\\\srv\\data");
    // Here run.1 is the name of the share, so its dot starts no extension; likewise the dot in the
    // folder lab.2 below.
    EXPECT_EQ(withoutExtension("\\\\srv\\run.1"), "\\\\srv\\run.1");
    EXPECT_EQ(extensionOf("C:\\lab.2/spec"), "");
    EXPECT_EQ(fileNameOf("C:\\lab/x.cnf"), "x.cnf");
}

TEST(Regional, WindowsPicturesBecomeStrftimeForms) {
    // The count of a letter picks the field: d is a day without a leading zero (%#d), dd a padded
    // one (%d), ddd and dddd the short and full day name. Capital M is the month and small m the
    // minute, the reverse of strftime, so MM gives %m and mm gives %M. Quoted text passes as it
    // stands, with '' inside it as one quote; gg yields nothing; a percent sign is doubled so that
    // strftime prints it.
    const std::pair<const char*, const char*> cases[] = {
        {"M/d/yyyy", "%#m/%#d/%Y"},
        {"dd.MM.yyyy", "%d.%m.%Y"},
        {"yyyy-MM-dd", "%Y-%m-%d"},
        {"dd/MM/yy", "%d/%m/%y"},
        {"dddd, d MMMM yyyy", "%A, %#d %B %Y"},
        {"ddd MMM", "%a %b"},
        {"d 'de' MMMM 'de' yyyy", "%#d de %B de %Y"},
        {"h:mm:ss tt", "%#I:%M:%S %p"},
        {"HH:mm:ss", "%H:%M:%S"},
        {"H.mm", "%#H.%M"},
        {"'o''clock' h", "o'clock %#I"},
        {"gg yyyy", " %Y"},
        {"dd% '%'", "%d%% %%"},
        {"'unclosed", "unclosed"},
    };
    for (const auto& [picture, form] : cases) EXPECT_EQ(strftimeFormOfPicture(picture), form);
    if (kNativeStyle != PathStyle::Windows) return;
    // the Windows C runtime drops the leading zeros of the "#" fields
    Regional r;
    r.shortDateForm = strftimeFormOfPicture("M/d/yyyy");
    r.timeForm = strftimeFormOfPicture("h:mm:ss tt");
    EXPECT_EQ(shortDate(fromCalendar(2026, 1, 5), r), "1/5/2026");
    // 14:05:09 loses the zero of the hour only: h became %#I, while mm and ss became the padded %M
    // and %S.
    EXPECT_EQ(shortTime(fromCalendar(2026, 1, 5, 14, 5, 9), r), "2:05:09 PM");
}

TEST(Paths, NamesWithAnyUnicodeCharacterOpen) {
    test::TempDir dir;
    // Cyrillic, Greek, CJK, a sign beyond the ANSI code pages, one beyond 16 bits
    const std::string name = dir.file("\xD0\x9C\xD1\x91\xD1\x81\xD1\x81-\xCE\xBC-\xE6\x97\xA5-"
                                      "\xE2\x82\xAC-\xF0\x9F\x98\x80.odf");
    {
        TextWriter w(name);
        w.line("0 1");
        w.close();
    }
    // filePath and nameOf must undo each other, or a name read from a folder could not be used to
    // open the file again.
    EXPECT_TRUE(std::filesystem::is_regular_file(filePath(name)));
    EXPECT_EQ(nameOf(filePath(name)), name);
    EXPECT_EQ(TextReader(name).readLine(), "0 1");
    // Three characters and the CR LF that line() adds make 5.
    EXPECT_EQ(ByteFile(name).length(), 5);
    EXPECT_GE(fileModified(name).year, 2020);
    std::size_t entries = 0;
    // The listing shows the name as the system stored it. A writer that encoded it differently
    // from the readers would show here as another name or a second entry.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(nameOf(e.path()), name);
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
}

// A temporary file discarded by a conversion that stops: its name goes at once, whatever its
// size (a large one is freed apart), and a link at the name goes without what it points to.
TEST(Platform, DiscardedTemporariesLeaveNoName) {
    test::TempDir dir;
    const std::string small = dir.file(".a.odf.1"), large = dir.file(".b.odf.2");
    test::writeBytes(small, "bytes");
    test::writeBytes(large, "");
    std::filesystem::resize_file(filePath(large), std::uintmax_t{64} << 20); // sparse
    const std::string kept = dir.file("kept.odf"), link = dir.file(".c.odf.3");
    test::writeBytes(kept, "kept");
    std::error_code ec;
    // The error_code form keeps a system without links from throwing; ec is looked at again in the
    // loop, where it leaves out the link alone.
    std::filesystem::create_symlink(filePath(kept), filePath(link), ec);
    for (const std::string& path : {small, large, link}) {
        if (path == link && ec) continue; // no links here
        discardTemporary(path.c_str(), -1);
        // symlink_status looks at the link itself. Plain exists() would follow it, and would miss
        // a link left behind whose target had been deleted.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(filePath(path))))
            << path;
    }
    EXPECT_EQ(test::readBytes(kept), "kept");
}

TEST(Platform, ReplaceFileAndWhatANameIs) {
    test::TempDir dir;
    const std::string target = dir.file("a.odf"), temporary = dir.file("a.odf.tmp");
    test::writeBytes(target, "old");
    test::writeBytes(temporary, "new");
    const PathInfo file = inspectPath(target);
    EXPECT_EQ(file.kind, PathKind::Regular);
    EXPECT_TRUE(file.names);
    EXPECT_EQ(file.size, 3u);
    FileId id;
    EXPECT_TRUE(fileIdOf(target, id));
    EXPECT_EQ(id, file.id);
    EXPECT_EQ(replaceFile(temporary, target), FileProblem::None);
    EXPECT_EQ(test::readBytes(target), "new");
    EXPECT_FALSE(std::filesystem::exists(filePath(temporary)));
    // A failed replacement must also leave the target as it was, so its content is read once more.
    EXPECT_NE(replaceFile(temporary, target), FileProblem::None); // nothing left to move
    EXPECT_EQ(test::readBytes(target), "new");

    EXPECT_EQ(inspectPath(nameOf(dir.path())).kind, PathKind::Folder);
    EXPECT_EQ(inspectPath(dir.file("missing")).kind, PathKind::Missing);
    InputBytes in;
    // The null device can be opened but is not a regular file, so it is refused with the same
    // problem as a folder.
    EXPECT_EQ(openInput(kNativeStyle == PathStyle::Windows ? "NUL" : "/dev/null", 0, in),
              FileProblem::NotRegular);
    EXPECT_EQ(openInput(nameOf(dir.path()), 0, in), FileProblem::NotRegular);
    EXPECT_EQ(openInput(dir.file("missing"), 0, in), FileProblem::NotFound);

    std::string folder;
    // The call gets a prefix and not dir, so the test removes this folder itself. ASSERT stops
    // here on failure, since the lines below need the name.
    ASSERT_EQ(createPrivateFolder("trelvo-test-", folder), FileProblem::None);
    EXPECT_EQ(inspectPath(folder).kind, PathKind::Folder);
    std::filesystem::remove(filePath(folder));

    std::error_code ec;
    // Links come last, so that the skip below loses none of the earlier checks.
    std::filesystem::create_symlink(filePath(target), filePath(dir.file("link.odf")), ec);
    if (ec)
        GTEST_SKIP() << "no symbolic links here (Windows grants them to administrators "
                        "and developer mode only, Wine to no one)";
    const PathInfo link = inspectPath(dir.file("link.odf"));
    EXPECT_EQ(link.kind, PathKind::Link);
    EXPECT_TRUE(link.names);
    // The id is fetched anew because replaceFile has since put another file under this name. The
    // link reports its own kind but the id of the file it leads to.
    EXPECT_TRUE(fileIdOf(target, id));
    EXPECT_EQ(link.id, id);
}

} // namespace
} // namespace trelvo

// Where files are opened: outputs never replace an input, never write through a link and
// appear whole; inputs are regular files read as they were at open.
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/files.h"
#include "runtime/textfile.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace trelvo {
namespace {

namespace fs = std::filesystem;
using test::failureOf;
using test::readBytes;
using test::writeBytes;

// The failure a call raises, with its cause and file.
Failure failureFrom(const std::function<void()>& call) {
    try {
        call();
    } catch (const Failure& f) {
        return f;
    }
    // Number 0 means that nothing was raised, so a call that wrongly succeeds shows up in the
    // caller's comparison of numbers. Exceptions of other types pass through and fail the test.
    return Failure(0);
}

// The names in a folder, to show that no temporary file is left behind.
std::vector<std::string> namesIn(const test::TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path()))
        names.push_back(nameOf(e.path().filename()));
    // A directory iterator gives no particular order, so the names are sorted before they are
    // compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

// A symbolic link, where the system lets this process make one (Windows grants them to
// administrators and developer mode only, Wine to no one).
bool linked(const std::string& target, const std::string& link) {
    // The error_code overload keeps a refused link from throwing; the caller then leaves out its
    // link cases or skips.
    std::error_code ec;
    fs::create_symlink(filePath(target), filePath(link), ec);
    return !ec;
}
constexpr const char* kNoLinks = "no symbolic links here (Windows grants them to administrators "
                                 "and developer mode only, Wine to no one)";

// Tries each way of writing against each name that leads to the same input. The hard link matters
// most: its path has nothing in common with a.dat, so comparing cleaned-up paths would not
// recognise it. The folder sub exists so that sub/../a.dat can be resolved.
TEST(Outputs, NeverReplaceAProtectedInputUnderAnyName) {
    test::TempDir dir;
    fs::create_directory(dir.file("sub"));
    const std::string input = dir.file("a.dat");
    writeBytes(input, "counts");
    const bool link = linked(input, dir.file("link.odf"));
    fs::create_hard_link(input, dir.file("hard.odf"));
    std::vector<std::string> names = {input, dir.file("sub/../a.dat"), dir.file("./a.dat"),
                                      dir.file("hard.odf")};
    if (link) names.push_back(dir.file("link.odf"));
    // Four routes to disk: a fresh text file, an appended one, bytes in one call, and a
    // ByteWriter's save. A new way of writing files belongs in this list, or nothing here shows
    // that it respects the protection.
    const std::function<void(const std::string&)> writers[] = {
        [](const std::string& p) { TextWriter(p).line("x"); },
        [](const std::string& p) { TextWriter(p, TextWriter::Mode::Append).line("x"); },
        [](const std::string& p) { writeFileBytes(p, "x"); },
        [](const std::string& p) {
            ByteWriter w;
            w.putText("x");
            w.save(p);
        }};
    {
        // Protection lasts as long as this object, hence the inner block. The write after it
        // succeeds because the object has been destroyed.
        const ProtectedInputs batch({input});
        for (const std::string& name : names)
            for (const auto& write : writers) {
                const Failure f = failureFrom([&] { write(name); });
                EXPECT_EQ(f.number(), err::PathAccess) << name;
                EXPECT_EQ(f.cause(), FileCause::BatchInput) << name;
                // The failure carries the name the caller used, not the input's own path, so the
                // message points at the output that was asked for.
                EXPECT_EQ(f.path(), name);
            }
        EXPECT_EQ(readBytes(input), "counts");
        // The link and the hard link must still be there, and a refused write may not leave a
        // temporary file.
        const Names expected = link ? Names{"a.dat", "hard.odf", "link.odf", "sub"}
                                    : Names{"a.dat", "hard.odf", "sub"};
        EXPECT_EQ(namesIn(dir), expected);
        // other files of the folder are written as ever
        EXPECT_EQ(failureOf([&] { writeFileBytes(dir.file("b.odf"), "b"); }), 0);
    }
    writeFileBytes(input, "new"); // the batch is over: nothing is protected any more
    EXPECT_EQ(readBytes(input), "new");
}

// No ProtectedInputs is set up here: the open reader alone guards its file, and the guard ends
// with the reader's scope. Writing the same path at the end succeeds even though a ByteFile made
// from bytes is alive, because that one has no file behind it.
TEST(Outputs, AnOpenInputProtectsItself) {
    test::TempDir dir;
    const std::string path = dir.file("run1.hdr");
    writeBytes(path, "header");
    {
        const ByteFile in(path);
        const ByteFile copy = in; // a copy reads the same file
        EXPECT_EQ(failureOf([&] { TextWriter w(path); }), err::PathAccess);
    }
    {
        const TextReader in(path);
        EXPECT_EQ(failureOf([&] { writeFileBytes(path, "x"); }), err::PathAccess);
    }
    EXPECT_EQ(readBytes(path), "header");
    const ByteFile memory = ByteFile::fromBytes("header"); // no file: nothing to protect
    EXPECT_EQ(failureOf([&] { writeFileBytes(path, "x"); }), 0);
}

// Covers a link to an existing file and one whose target does not exist. Opening the second in the
// usual way would create nowhere.odf in the other folder, so the writer has to put a new file in
// the link's place.
TEST(Outputs, ALinkAtTheNameIsReplacedAndItsTargetLeftAlone) {
    test::TempDir dir, elsewhere;
    writeBytes(dir.file("b.cnf"), "input");
    if (!linked(dir.file("b.cnf"), dir.file("a.odf"))) GTEST_SKIP() << kNoLinks;
    // This is an assertion rather than a skip, because the first link has just shown that the
    // system allows them.
    ASSERT_TRUE(linked(elsewhere.file("nowhere.odf"), dir.file("c.odf")));
    writeFileBytes(dir.file("a.odf"), "a");
    {
        TextWriter w(dir.file("c.odf"));
        w.line("c");
    }
    EXPECT_EQ(readBytes(dir.file("b.cnf")), "input");
    EXPECT_FALSE(fs::is_symlink(dir.file("a.odf")));
    EXPECT_EQ(readBytes(dir.file("a.odf")), "a");
    EXPECT_FALSE(fs::is_symlink(dir.file("c.odf")));
    EXPECT_EQ(readBytes(dir.file("c.odf")), "c\r\n");
    EXPECT_TRUE(fs::is_empty(elsewhere.path())); // nothing was made outside the folder
}

// Follows one path through five writes: closed, abandoned by a failure, completed after a caught
// failure, appended to, and created by appending. The writer works in a second file beside the
// target, and closing it puts that file under the target's name.
TEST(Outputs, AppearWholeWhenClosedAndNeverAsThePartBeforeAFailure) {
    test::TempDir dir;
    const std::string path = dir.file("a.odf");
    writeBytes(path, "old\r\n");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    {
        TextWriter w(path);
        w.line(std::string(100000, 'x'));      // more than the writer's buffer
        EXPECT_EQ(readBytes(path), "old\r\n"); // others see the old file until it is closed
        // The second name is the unfinished file beside the target. It is gone again in the last
        // check of this test.
        EXPECT_EQ(namesIn(dir).size(), 2u);
        w.close();
    }
    EXPECT_EQ(readBytes(path), std::string(100000, 'x') + "\r\n");
    if (kNativeStyle != PathStyle::Windows) { // Windows files have no permission bits to keep
        // The finished file is a new one, so the old file's permission bits have to be carried
        // over to it.
        EXPECT_EQ(fs::status(path).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // The failure leaves the block while the writer is alive, so its destructor runs during
    // unwinding and must throw the text away. An ordinary end of scope, as in the blocks below,
    // publishes it.
    try {
        TextWriter w(path);
        w.line("written before the failure");
        fail(err::PastEnd);
    } catch (const Failure&) {
    }
    const std::string whole = std::string(100000, 'x') + "\r\n";
    EXPECT_EQ(readBytes(path), whole);
    {
        // a failure caught within the writer's life ends nothing of it
        TextWriter w(path);
        try {
            fail(err::PastEnd);
        } catch (const Failure&) {
            // Written inside the handler, yet kept: the writer was made before the failure and
            // outlives it, so its destructor does not run because of an exception.
            w.line("written after a failure");
        }
    }
    EXPECT_EQ(readBytes(path), "written after a failure\r\n");
    {
        TextWriter a(path, TextWriter::Mode::Append);
        a.line("appended");
        // Appending is hidden until the end as well. A reader sees the old text or the old text
        // with the new line, never something between.
        EXPECT_EQ(readBytes(path), "written after a failure\r\n");
    }
    EXPECT_EQ(readBytes(path), "written after a failure\r\nappended\r\n");
    {
        // Appending to a name that does not exist creates the file.
        TextWriter fresh(dir.file("new.dat"), TextWriter::Mode::Append);
        fresh.line("first");
    }
    EXPECT_EQ(readBytes(dir.file("new.dat")), "first\r\n");
    EXPECT_EQ(namesIn(dir), (Names{"a.odf", "new.dat"}));
}

// A file of an input written in steps (created, then appended to) goes on from what the input
// wrote, even when another process converting the same input has put its copy under the name
// meanwhile; a file that the input did not write (a log) is appended to as it stands.
TEST(Outputs, AFileWrittenInStepsGoesOnFromWhatItsInputWrote) {
    test::TempDir dir;
    const std::string column = dir.file("run7-1.dat"), log = dir.file("Test.txt");
    {
        // While this object lives, the appended text does not reach the name: the check before
        // commit still reads the other process's copy. Commit then replaces that copy with both
        // lines from this input and mixes in nothing of the other.
        PendingOutputs outputs;
        TextWriter(column).line("mine");
        writeBytes(dir.file("theirs"), "theirs\r\n");
        // A rename swaps the whole file under the name, which is how another process would publish
        // its copy.
        fs::rename(dir.file("theirs"), column);
        TextWriter(column, TextWriter::Mode::Append).line("more of mine");
        EXPECT_EQ(readBytes(column), "theirs\r\n");
        outputs.commit();
    }
    EXPECT_EQ(readBytes(column), "mine\r\nmore of mine\r\n");
    writeBytes(log, "earlier\r\n");
    // No PendingOutputs is alive here, so each append starts from whatever the log holds at that
    // moment. The second one therefore keeps the line the other process added.
    TextWriter(log, TextWriter::Mode::Append).line("one");
    writeBytes(dir.file("other"), "earlier\r\none\r\nanother process\r\n");
    fs::rename(dir.file("other"), log);
    TextWriter(log, TextWriter::Mode::Append).line("two");
    EXPECT_EQ(readBytes(log), "earlier\r\none\r\nanother process\r\ntwo\r\n");
}

// A limit on file size stands in for a full disk: past 4096 bytes a write fails and has to come
// back as failure 57. Both the text writer and the single-call write are tried, each with 10000
// bytes.
TEST(Outputs, AFullDiskLeavesTheOldFileAndNoPart) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit of a file's size to stand for a full disk";
#endif
    test::TempDir dir;
    const std::string path = dir.file("a.odf");
    writeBytes(path, "old");
    {
        const test::FileSizeLimit full(4096);
        EXPECT_EQ(failureOf([&] {
                      TextWriter w(path);
                      w.text(std::string(10000, 'x'));
                      w.close();
                  }),
                  57);
        EXPECT_EQ(failureOf([&] { writeFileBytes(path, std::string(10000, 'x')); }), 57);
        {
            // Nothing catches a failure in this block, so neither text nor the destructor may
            // raise one. The incomplete file has to be dropped silently.
            TextWriter w(path); // destroyed without close: still never a part
            w.text(std::string(100000, 'x'));
        }
    }
    EXPECT_EQ(readBytes(path), "old");
    EXPECT_EQ(namesIn(dir), (Names{"a.odf"}));
}

// The failure comes from constructing the writer, before any text is given. Its cause is Writing,
// which tells a locked file from a protected input with the same number.
TEST(Outputs, ALockedFileIsFailure75) {
    test::TempDir dir;
    const std::string path = dir.file("a.odf");
    writeBytes(path, "locked");
    const test::WriteLock lock(path);
    // Where the system does not enforce the lock, the test could prove nothing, so it is skipped
    // with the lock's own reason.
    if (!lock.locked()) GTEST_SKIP() << lock.why();
    const Failure f = failureFrom([&] { TextWriter w(path); });
    EXPECT_EQ(f.number(), err::PathAccess);
    EXPECT_EQ(f.cause(), FileCause::Writing);
    EXPECT_EQ(readBytes(path), "locked");
}

// Opening a FIFO for reading normally waits until someone opens it for writing, and nobody does
// here. A reader that opened it before checking its type would hang this test instead of failing
// it.
TEST(Inputs, OnlyRegularFilesAreReadAndNeverWaitedOn) {
    test::TempDir dir;
#ifdef _WIN32
    // Windows has no FIFO or socket in a folder: its devices stand for them
    fs::create_directory(dir.file("folder.cnf"));
    const std::string names[] = {dir.file("folder.cnf"), "NUL"};
#else
    ASSERT_EQ(mkfifo(dir.file("pipe.cnf").c_str(), 0600), 0);
    fs::create_directory(dir.file("folder.cnf"));
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sockPath = dir.file("sock.cnf");
    // sun_path is a small fixed array. The strict comparison leaves room for the terminating zero
    // that is copied along with the path.
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, sockPath.c_str(), sockPath.size() + 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    // A link is judged by what it leads to, so this one is refused like the pipe, and the failure
    // names the link.
    fs::create_symlink(dir.file("pipe.cnf"), dir.file("link.cnf"));
    std::vector<std::string> names;
    for (const char* name : {"pipe.cnf", "folder.cnf", "sock.cnf", "link.cnf"})
        names.push_back(dir.file(name));
#endif

    const std::function<void(const std::string&)> readers[] = {
        [](const std::string& p) { ByteFile f(p); }, [](const std::string& p) { TextReader r(p); },
        [](const std::string& p) { readFileBytes(p); },
        [](const std::string& p) { TextReader::streamed(p); }};
    for (const std::string& name : names)
        for (const auto& read : readers) {
            const Failure f = failureFrom([&] { read(name); });
            EXPECT_EQ(f.number(), err::PathAccess) << name;
            EXPECT_EQ(f.cause(), FileCause::NotRegular) << name;
            EXPECT_EQ(f.path(), name);
        }
#ifndef _WIN32
    close(sock);
#endif
    // A name that does not exist must stay distinguishable from one that is no regular file: both
    // the number and the cause differ.
    for (const auto& read : readers) {
        const Failure missing = failureFrom([&] { read(dir.file("none.cnf")); });
        EXPECT_EQ(missing.number(), err::FileNotFound);
        EXPECT_EQ(missing.cause(), FileCause::Reading);
    }
}

// Nine MiB takes the mapped route instead of being read whole. The checks at the last byte matter
// most, since a careless read there would run past the end.
TEST(Inputs, ALargeFileIsMappedAndReadsAsASmallOne) {
    test::TempDir dir;
    const std::string path = dir.file("big.dcm");
    {
        std::string bytes(9u << 20, '\0'); // beyond the size that is read whole
        std::memcpy(bytes.data() + 128, "DICM", 4);
        bytes.back() = '\x7F';
        writeBytes(path, bytes);
    }
    ByteFile f(path);
    EXPECT_EQ(f.length(), 9 << 20);
    EXPECT_EQ(f.find("DICM"), 128);
    EXPECT_EQ(f.u8(f.length() - 1), 0x7F);
    // The two characters beyond the end come back as blanks.
    EXPECT_EQ(f.text(f.length() - 1, 3), "\x7F  ");
    // The variable starts with a known pattern to show what a short read does: get reports false,
    // and the one byte available replaces the low half, so 0x1234 becomes 0x127F.
    std::uint16_t v = 0x1234;
    EXPECT_FALSE(f.get(f.length() - 1, v));
    EXPECT_EQ(v, 0x127F);
    // The mapping has to survive a move and be shared by a copy; afterwards both objects are still
    // read.
    ByteFile moved = std::move(f);
    const ByteFile copy = moved;
    EXPECT_EQ(copy.view().size(), 9u << 20);
    EXPECT_EQ(copy.bytes().size(), 9u << 20);
    EXPECT_EQ(copy.bytes().substr(128, 4), "DICM");
    EXPECT_EQ(moved.u8(131), 'M');
}

// A search and a pass in pieces: a needle across the pieces' border is found, and the pages a
// mapped file gives back read the same bytes again; the same for bytes held or held elsewhere.
TEST(Inputs, SearchesAndPassesInPiecesReadEveryByteOnce) {
    test::TempDir dir;
    const std::string path = dir.file("big.raw");
    auto content = std::make_shared<std::string>(9u << 20, '\0');
    std::string& bytes = *content;
    // The pattern repeats every 251 bytes, which does not divide 1 MiB, so pieces that were
    // swapped or repeated would not match. In it N (78) is followed by 216, so it cannot form the
    // needle by chance.
    for (std::size_t k = 0; k < bytes.size(); ++k) bytes[k] = static_cast<char>(k * 7919 % 251);
    const std::size_t border = std::size_t{1} << 20, later = (5u << 20) + 1;
    // Three letters lie on each side of the 1 MiB border. A search that looked at each piece by
    // itself would miss this one and report the later needle.
    bytes.replace(border - 3, 6, "NEEDLE");
    bytes.replace(later, 6, "NEEDLE");
    writeBytes(path, bytes);
    // The same checks run on a mapped file, on bytes the ByteFile holds, and on bytes held
    // elsewhere, where the shared pointer is passed along as their owner.
    const ByteFile files[] = {ByteFile(path), ByteFile::fromBytes(bytes),
                              ByteFile::over(*content, content)};
    for (const ByteFile& f : files) {
        ASSERT_EQ(f.view(), bytes);
        EXPECT_EQ(f.find("NEEDLE"), static_cast<std::int64_t>(border - 3));
        // The search starts one byte after the first needle begins, so it has to go on to the
        // second.
        EXPECT_EQ(f.find("NEEDLE", border - 2), static_cast<std::int64_t>(later));
        EXPECT_EQ(f.find("NEEDLES"), -1);
        EXPECT_EQ(f.find("", 7), 7);
        EXPECT_EQ(f.find("N", f.length()), -1);
        // Three MiB and 17 bytes, starting at an offset that is no page boundary, give three full
        // pieces and a fourth of 17 bytes.
        const std::string_view stretch = f.view().substr(100, (3u << 20) + 17);
        std::string passed;
        std::size_t pieces = 0;
        f.readPieces(stretch, [&](std::string_view piece) {
            EXPECT_LE(piece.size(), border);
            passed += piece;
            return ++pieces > 0;
        });
        EXPECT_EQ(pieces, 4u);
        EXPECT_EQ(passed, stretch);
        EXPECT_EQ(f.view(), bytes); // read again after the pages were given back
        pieces = 0;
        // The callback's result decides whether to go on: false after the first piece ends the
        // pass without an error.
        f.readPieces(stretch, [&](std::string_view) { return ++pieces > 1; });
        EXPECT_EQ(pieces, 1u); // ended by its reader
    }
    EXPECT_EQ(ByteFile::over(*content, content).bytes(), bytes);
}

// On POSIX systems, touching a mapped page beyond the file's new end raises SIGBUS, which ends a
// process that does not handle it. The reader has to turn that into zeros, and its length stays
// what it was at open.
TEST(Inputs, AMappedFileCutShortMeanwhileReadsZerosAndNeverEndsTheProcess) {
    test::TempDir dir;
    const std::string path = dir.file("big.raw");
    writeBytes(path, std::string(9u << 20, '\x55'));
    const ByteFile f(path);
#ifdef _WIN32
    GTEST_SKIP() << "Windows refuses to cut short a file while a view of it is mapped";
#endif
    fs::resize_file(path, 1u << 20); // another program rewrites the file
    // Byte 1048575 is the last one kept. The fill of 0x55 makes it distinguishable from the zeros
    // expected beyond.
    EXPECT_EQ(f.u8((1 << 20) - 1), 0x55);
    EXPECT_EQ(f.u8(5 << 20), 0);
    EXPECT_EQ(f.u32((9 << 20) - 4), 0u);
    EXPECT_EQ(f.length(), 9 << 20);
}

// Failure 75 changes its text with the cause: Writing names the folder, the other causes name the
// file itself. Without a cause and path it reads like Writing, with the folder passed to
// failureMessage. Causes that permissions cannot cure open with the general heading instead.
TEST(FailureMessages, NameTheFileAndTheCause) {
    const std::string where = "'ODF writing'       ";
    // This prefix already ends in a blank line, which the cases for 57 and 53 do not have; they
    // spell out their own text and show no path even though they carry one.
    const std::string error = "Error 75 Path/File access error in " + where + "\r\n\r\n";
    const std::string permissions = "! CHECK PATH/FOLDER USERS PERMISSIONS !\r\n\r\n";
    struct Case {
        Failure failure;
        std::string message;
    } cases[] = {
        {Failure(75), permissions + error +
                          "/data/\r\nPROBABLY LOCKED FOR WRITING\r\n\r\nUNLOCK IT or CHOOSE a "
                          "DIFFERENT FOLDER!"},
        {Failure(75, FileCause::Writing, "/work/Test.txt"),
         permissions + error +
             "/work/\r\nPROBABLY LOCKED FOR WRITING\r\n\r\nUNLOCK IT or CHOOSE a DIFFERENT "
             "FOLDER!"},
        {Failure(75, FileCause::Reading, "/data/a.cnf"),
         permissions + error +
             "/data/a.cnf\r\nCANNOT BE READ\r\n\r\nALLOW READING IT or CHOOSE a DIFFERENT FILE!"},
        {Failure(75, FileCause::NotRegular, "/data/p.cnf"),
         "! CHECK FOR ERROR !\r\n\r\n" + error +
             "/data/p.cnf\r\nIS NOT A FILE (A FOLDER, A DEVICE, A PIPE OR A SOCKET)\r\n\r\n"
             "CHOOSE a FILE!"},
        {Failure(75, FileCause::BatchInput, "/data/a.dat"),
         "! CHECK FOR ERROR !\r\n\r\n" + error +
             "/data/a.dat\r\nIS AN INPUT OF THIS BATCH AND IS NOT OVERWRITTEN\r\n\r\nRENAME IT "
             "and CONVERT AGAIN!"},
        {Failure(57, FileCause::Writing, "/data/a.odf"),
         "! CHECK FOR ERROR !\r\n\r\nError 57 Device I/O error in " + where},
        {Failure(53, FileCause::Reading, "/data/a.cnf"),
         "! CHECK FOR ERROR !\r\n\r\nError 53 File not found in " + where},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failureMessage(c.failure, where, "/data/"), c.message) << c.message;
}

} // namespace
} // namespace trelvo

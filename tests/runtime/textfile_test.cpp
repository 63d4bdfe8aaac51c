#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/textfile.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace trelvo {
namespace {

using test::failureOf;

TEST(TextReader, LinesEndAtCrCrLfAndLoneLf) {
    TextReader r = TextReader::fromText("a\r\nb\rc\nd");
    EXPECT_EQ(r.readLine(), "a");
    EXPECT_EQ(r.readLine(), "b");
    EXPECT_EQ(r.readLine(), "c");
    EXPECT_EQ(r.readLine(), "d");
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(failureOf([&] { r.readLine(); }), err::PastEnd);

    TextReader empty = TextReader::fromText("\r\n\n");
    EXPECT_EQ(empty.readLine(), "");
    EXPECT_EQ(empty.readLine(), "");
    EXPECT_TRUE(empty.eof());
}

TEST(TextReader, Items) {
    TextReader r = TextReader::fromText("  12 34,5\r\n\"a, b\" x,text here  ,-1.5E2\n7");
    const char* texts[] = {"12", "34", "5", "a, b", "text here", "-1.5E2", "7"};
    const bool numeric[] = {true, true, true, false, false, true, true};
    for (int i = 0; i < 7; ++i) {
        const Item it = r.readItem();
        EXPECT_EQ(it.text, texts[i]) << i;
        EXPECT_EQ(it.numeric, numeric[i]) << i;
    }
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(failureOf([&] { r.readItem(); }), err::PastEnd);

    TextReader t = TextReader::fromText("abc");
    EXPECT_EQ(failureOf([&] { t.readNumber(); }), err::TypeMismatch);
    TextReader e = TextReader::fromText(",5");
    EXPECT_EQ(e.readNumber(), 0); // an empty item
    EXPECT_EQ(e.readNumber(), 5);
}

TEST(TextReader, CharsAllAndMissingFile) {
    TextReader r = TextReader::fromText("abcdef");
    EXPECT_EQ(r.readChars(2), "ab");
    EXPECT_EQ(r.readAll(), "cdef");
    EXPECT_EQ(failureOf([&] { r.readChars(1); }), err::PastEnd);
    EXPECT_EQ(failureOf([] { TextReader("/nonexistent/x.txt"); }), err::FileNotFound);
}

TEST(TextWriter, ZonesNumbersAndCrLf) {
    test::TempDir dir;
    const std::string path = dir.file("out.txt");
    {
        TextWriter w(path, TextWriter::Mode::Create, ',');
        w.number(4096.0).zone().line("0");
        w.text("x").zone().text("y").endLine();
        w.text(std::string(14, 'z')).zone().text("w").endLine();
        w.number(1.5f).line("|");
    }
    EXPECT_EQ(test::readBytes(path), " 4096         0\r\n"
                                     "x             y\r\n" +
                                         std::string(14, 'z') + std::string(14, ' ') + "w\r\n" +
                                         " 1,5 |\r\n");
    {
        TextWriter a(path, TextWriter::Mode::Append);
        a.line("more");
    }
    EXPECT_EQ(test::readBytes(path).substr(test::readBytes(path).size() - 6), "more\r\n");
}

#ifndef _WIN32
// A folder that this process cannot write into: its permissions stop a user; root, whom
// permissions do not stop, is stopped by the file system's immutable flag where it has one.
class LockedFolder {
  public:
    LockedFolder() {
        if (geteuid() != 0) {
            std::filesystem::permissions(dir_.path(), std::filesystem::perms::owner_read |
                                                          std::filesystem::perms::owner_exec);
            locked_ = true;
            return;
        }
        fd_ = open(dir_.path().c_str(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        if (fd_ >= 0 && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            locked_ = ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (!locked_) why_ = std::string("the file system cannot lock a folder for root: ") +
                             std::strerror(errno);
    }
    ~LockedFolder() {
        if (fd_ < 0) return;
        int flags = 0;
        if (locked_ && ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        close(fd_);
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool locked() const { return locked_; }
    const std::string& why() const { return why_; }
    std::string file(const std::string& name) const { return dir_.file(name); }

  private:
    test::TempDir dir_;
    int fd_ = -1;
    bool locked_ = false;
    std::string why_;
};
#endif

TEST(TextWriter, UnwritableFolderIsFailure75) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows folders have no permission bits to take away: access lists lock "
                    "them, and Wine grants everything the Unix user may do";
#else
    LockedFolder dir;
    if (!dir.locked()) GTEST_SKIP() << dir.why();
    EXPECT_EQ(failureOf([&] { TextWriter w(dir.file("x.dat")); }), err::PathAccess);
#endif
}

TEST(TextWriter, MissingFolderAndFolderInPlaceOfFile) {
    test::TempDir dir;
    EXPECT_EQ(failureOf([&] { TextWriter w(dir.file("no/such/x.dat")); }), err::PathNotFound);
    EXPECT_EQ(failureOf([&] { TextWriter w(dir.path().string()); }), err::PathAccess);
}

TEST(ByteFile, ReadsPastTheEndKeepTheTarget) {
    std::string bytes;
    test::putI16(bytes, -2);
    test::putU8(bytes, 0x7F);
    ByteFile f = ByteFile::fromBytes(bytes);
    EXPECT_EQ(f.length(), 3);
    EXPECT_EQ(f.i16(0), -2);
    EXPECT_EQ(f.u16(1), 0x7FFF);

    std::int32_t target = 0x11223344;
    EXPECT_FALSE(f.get(2, target)); // one byte there, three missing
    EXPECT_EQ(target, 0x1122337F);
    target = 0x11223344;
    EXPECT_FALSE(f.get(10, target));
    EXPECT_EQ(target, 0x11223344);
    EXPECT_FALSE(f.get(-1, target));
    EXPECT_EQ(f.i32(1), 0x7FFF);
    EXPECT_EQ(f.text(1, 4), "\xFF\x7F  ");

    std::int16_t v = 0;
    f.seek(0);
    EXPECT_TRUE(f.get(v));
    EXPECT_EQ(v, -2);
    EXPECT_EQ(f.position(), 2);
    EXPECT_EQ(f.find("\x7F"), 2);
    EXPECT_EQ(f.find("zz"), -1);
}

} // namespace
} // namespace trelvo

/*
 * Checks line and item reading, the column and zones of the text writer, the backward search for a
 * byte, and reads at offsets in a file of bytes. Readers mostly work on text or bytes held in
 * memory, while writers write into a temporary folder. A writer lives in an inner block, and the
 * file is compared only after that block has ended it. Failures are compared by number through
 * failureOf, which gives 0 when the call throws nothing.
 */
#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "runtime/scan.h"
#include "runtime/textfile.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace trelvo {
namespace {

using test::failureOf;

TEST(TextReader, LinesEndAtCrCrLfAndLoneLf) {
    // CR LF is one end, so no empty line appears between a and b, and the last line needs no end
    // at all. Reading on after it fails instead of giving empty lines.
    TextReader r = TextReader::fromText("a\r\nb\rc\nd");
    EXPECT_EQ(r.readLine(), "a");
    EXPECT_EQ(r.readLine(), "b");
    EXPECT_EQ(r.readLine(), "c");
    EXPECT_EQ(r.readLine(), "d");
    EXPECT_TRUE(r.eof());
    EXPECT_EQ(failureOf([&] { r.readLine(); }), err::PastEnd);

    // Two ends make two empty lines; the end of the text after the last one is not a third.
    TextReader empty = TextReader::fromText("\r\n\n");
    EXPECT_EQ(empty.readLine(), "");
    EXPECT_EQ(empty.readLine(), "");
    EXPECT_TRUE(empty.eof());
}

TEST(TextReader, Items) {
    // A blank ends a number, so "12 34" is two items, but not plain text: "text here" keeps its
    // inner blank and loses those before the comma. A quoted item keeps its comma, and what stands
    // between the closing quote and the next comma, the x here, is dropped. Line ends separate
    // items as commas do.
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
    // readChars and readAll move one shared position, so readAll gives what the first call left.
    TextReader r = TextReader::fromText("abcdef");
    EXPECT_EQ(r.readChars(2), "ab");
    EXPECT_EQ(r.readAll(), "cdef");
    EXPECT_EQ(failureOf([&] { r.readChars(1); }), err::PastEnd);
    EXPECT_EQ(failureOf([] { TextReader("/nonexistent/x.txt"); }), err::FileNotFound);
}

// The last line end of a text, wherever it stands in the words searched, among bytes that differ
// from it by one bit (the high bit among them) and with a second one before it.
TEST(Scan, LastOfFindsTheLastByteOnly) {
    for (std::size_t size = 0; size <= 40; ++size)
        for (std::size_t at = 0; at <= size; ++at) {
            // 0x8a is the line end 0x0a with the high bit changed, and 0x0b is the line end with
            // the lowest bit changed. A search that tests several bytes at once could take either
            // for a match.
            std::string t(size, '\x8a');
            for (std::size_t i = 0; i < size; i += 3) t[i] = '\x0b';
            // When at equals size no line end is put there. Up to size 5 the text then has none,
            // and lastOf must give null; from size 6 on the one at at - 5 is the last. With size
            // 20 and at 12 they stand at 7 and 12, and 12 is wanted.
            if (at < size) t[at] = '\n';
            if (at > 5) t[at - 5] = '\n';
            const char* found = lastOf<'\n'>(t.data(), t.data() + t.size());
            const std::size_t want = t.rfind('\n');
            ASSERT_EQ(found ? static_cast<std::size_t>(found - t.data()) : std::string::npos, want)
                << size << " " << at;
        }
}

// The column is what follows the last line end of everything written, whichever way it was
// written and wherever the buffer was flushed in between; asked for often or seldom.
TEST(TextWriter, ColumnAcrossWritesAndFlushes) {
    test::TempDir dir;
    const std::string path = dir.file("out.txt");
    std::string expected;
    {
        TextWriter w(path);
        for (int k = 0; k < 6000; ++k) {
            switch (k % 5) {
            case 0:
                w.text("ab");
                expected += "ab";
                break;
            case 1:
                w.text("x\ny z");
                expected += "x\ny z";
                break;
            case 2: {
                // The bytes are put straight into the room that reserve gives and count only once
                // committed; the line end among them must still reset the column.
                char* to = w.reserve(4);
                std::memcpy(to, "q\r\nr", 4);
                w.commit(4);
                expected += "q\r\nr";
                break;
            }
            // The lengths run from 0 to 96, so empty pieces occur too.
            case 3:
                w.text(std::string(k % 97, 'w'));
                expected += std::string(k % 97, 'w');
                break;
            case 4:
                // A zone is 14 wide. From column 4 it adds 10 blanks; from a column that is
                // already a multiple of 14 it adds a whole 14.
                w.zone();
                expected +=
                    std::string(14 - (expected.size() - expected.rfind('\n') - 1) % 14, ' ');
                break;
            }
            if (k % 3 == 0 || k % 5 == 4) continue; // some pieces go unasked
            // Piece 1 brings the first line end before the first check, so rfind finds one each
            // time. After "ab" and "x\ny z" the text has 7 bytes with the line end at 3, which
            // gives column 3.
            ASSERT_EQ(w.column(), expected.size() - expected.rfind('\n') - 1) << "piece " << k;
        }
        w.text(std::string(70000, 'L')); // longer than the buffer: written past it
        expected += std::string(70000, 'L');
        ASSERT_EQ(w.column(), expected.size() - expected.rfind('\n') - 1);
        w.text("tail").endLine();
        expected += "tail\r\n";
        ASSERT_EQ(w.column(), 0u);
    }
    EXPECT_EQ(test::readBytes(path), expected);
}

TEST(TextWriter, ZonesNumbersAndCrLf) {
    test::TempDir dir;
    const std::string path = dir.file("out.txt");
    {
        // The comma is the decimal sign, seen in 1,5 below. A number is written with a blank on
        // either side, so 4096 takes 6 columns and the zone adds 8 more.
        TextWriter w(path, TextWriter::Mode::Create, ',');
        w.number(4096.0).zone().line("0");
        w.text("x").zone().text("y").endLine();
        // Fourteen characters fill the first zone exactly, so the next one starts at column 28.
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

TEST(TextWriter, UnwritableFolderIsFailure75) {
    test::TempDir dir;
    // Declared after dir, so the lock is lifted before the folder is removed.
    const test::WriteLock lock(dir.path());
    if (!lock.locked()) GTEST_SKIP() << lock.why();
    EXPECT_EQ(failureOf([&] { TextWriter w(dir.file("x.dat")); }), err::PathAccess);
}

TEST(TextWriter, MissingFolderAndFolderInPlaceOfFile) {
    test::TempDir dir;
    EXPECT_EQ(failureOf([&] { TextWriter w(dir.file("no/such/x.dat")); }), err::PathNotFound);
    EXPECT_EQ(failureOf([&] { TextWriter w(dir.path().string()); }), err::PathAccess);
}

// A copy reads the same bytes, not copied, from a position of its own; each outlives the other.
TEST(ByteFile, CopiesShareTheBytesWithAPositionOfTheirOwn) {
    // Held by pointer so that the original can be destroyed below while its copies are still read.
    auto original =
        std::make_unique<ByteFile>(ByteFile::fromBytes(std::string("\x01\x02\x03\x04", 4)));
    original->seek(2);
    ByteFile copy = *original;
    EXPECT_EQ(copy.view().data(), original->view().data());
    EXPECT_EQ(copy.position(), 2);
    std::uint16_t v = 0;
    EXPECT_TRUE(copy.get(v));
    // The low byte comes first: 03 04 at offset 2 reads as 0x0403. Only the position of the copy
    // moves.
    EXPECT_EQ(v, 0x0403);
    EXPECT_EQ(copy.position(), 4);
    EXPECT_EQ(original->position(), 2);
    ByteFile assigned = ByteFile::fromBytes("other");
    assigned = copy;
    original.reset();
    EXPECT_EQ(copy.bytes(), std::string("\x01\x02\x03\x04", 4));
    EXPECT_EQ(assigned.u32(0), 0x04030201u);
    const ByteFile moved = std::move(assigned);
    EXPECT_EQ(moved.u8(3), 4);
    EXPECT_EQ(assigned.length(), 0); // a moved-from file holds nothing
    EXPECT_EQ(assigned.bytes(), "");
}

TEST(ByteFile, ReadsPastTheEndKeepTheTarget) {
    std::string bytes;
    test::putI16(bytes, -2);
    test::putU8(bytes, 0x7F);
    // The bytes are FE FF 7F.
    ByteFile f = ByteFile::fromBytes(bytes);
    EXPECT_EQ(f.length(), 3);
    EXPECT_EQ(f.i16(0), -2);
    EXPECT_EQ(f.u16(1), 0x7FFF);

    std::int32_t target = 0x11223344;
    EXPECT_FALSE(f.get(2, target)); // one byte there, three missing
    // The bytes that exist are copied over the low end of the target, 44 becoming 7F, and the
    // other three stay. With no byte there at all, as at offset 10, the target stays whole.
    EXPECT_EQ(target, 0x1122337F);
    target = 0x11223344;
    EXPECT_FALSE(f.get(10, target));
    EXPECT_EQ(target, 0x11223344);
    EXPECT_FALSE(f.get(-1, target));
    // Unlike get, the reads that return a value have no old target to keep: missing bytes count as
    // zero, FF 7F 00 00, and text fills up with blanks.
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

// The model's fields, the calendar of decoded starts and the UTF-8 form of file texts.
#include "model/source.h"
#include "model/spectrum.h"
#include "runtime/dates.h"
#include "runtime/encoding.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace trelvo {
namespace {

TEST(Model, FieldsKeepTheirOrderTextAndExactNumber) {
    Fields f;
    f.add("title", "run 7").add("slope", 0.1).addSingle("noise", 0.1f).addInteger("n", -3);
    // The add calls return the Fields, so they can be chained, and positions follow the order of
    // adding.
    ASSERT_EQ(f.size(), 4u);
    EXPECT_EQ(f[1].text, "0.1");
    EXPECT_EQ(f.number("slope"), 0.1);
    EXPECT_EQ(f[2].text, "0.1"); // the shortest text of the single
    // Widening the single 0.1f gives 0.10000000149..., and that exact value is kept although the
    // text reads 0.1. The text must not be parsed to get the number back.
    EXPECT_EQ(f.number("noise"), static_cast<double>(0.1f));
    EXPECT_EQ(f.text("n"), "-3");
    EXPECT_FALSE(f.find("title")->number);
    // number() fails alike for a field that holds only text and text() for a missing key, while
    // find() lets the caller test first.
    EXPECT_EQ(test::failureOf([&] { f.number("title"); }), err::InvalidCall);
    EXPECT_EQ(test::failureOf([&] { f.text("missing"); }), err::InvalidCall);

    Spectrum sp;
    sp.setCounts({1, -2, 3});
    EXPECT_EQ(sp.y, (std::vector<double>{1, -2, 3}));
}

// The packed store against a plain vector of the same fields, after each operation of a table:
// every field read back by iteration and by position (within and across the groups of
// Fields::kGroup), with texts of NULs and line ends, values whose lengths take one to three
// bytes, long texts held apart, numbers (NaN, -0) and binary values.
TEST(Model, PackedFieldsReadBackAsAdded) {
    using Plain = std::vector<Field>;
    // Field k follows from k alone, so both stores can be filled separately with equal content.
    // The kind repeats every 6 and the key every 7, which pairs each key with changing kinds.
    auto sample = [](std::size_t k) {
        Field f{"key " + std::to_string(k % 7), std::to_string(k), std::nullopt};
        const std::size_t kind = k % 6;
        // The length is given because the text holds a NUL, at which a plain literal would end.
        if (kind == 0) f.text = std::string("a\0b\r\n", 5);
        if (kind == 1) f.number = k % 4 ? -0.0 : std::numeric_limits<double>::quiet_NaN();
        if (kind == 2) f.text.assign(200 + k, 'x'); // two bytes of length
        if (kind == 3) f.binary = true, f.text = std::string("\0\xFF\x0A", 3);
        if (kind == 4) f.key = std::string("\0k", 2), f.text.clear();
        // long texts, which the store keeps as they were moved in
        if (kind == 5 && k % 4 == 1) f.text.assign(k == 5 ? 70000 : 4000 + 10 * k, 'y');
        return f;
    };
    auto filled = [&](std::size_t n) {
        std::pair<Fields, Plain> both;
        for (std::size_t k = 0; k < n; ++k) {
            both.first.add(sample(k));
            both.second.push_back(sample(k));
        }
        return both;
    };
    // Whether a number is present is compared before its value. The value is compared byte by
    // byte, since == would take -0.0 for 0.0.
    auto same = [](const FieldView& got, const Field& want) {
        return got.key == want.key && got.text == want.text && got.binary == want.binary &&
               got.number.has_value() == want.number.has_value() &&
               (!want.number || std::memcmp(&*got.number, &*want.number, sizeof(double)) == 0);
    };
    // A row gives a starting size and a change made to both stores. Positions such as 63, 65 and
    // 128 sit at the edges of groups of 64; should the group size change, they need to move with
    // it or the edges go untested.
    const struct {
        const char* what;
        std::size_t n;
        std::function<void(Fields&, Plain&)> change;
    } cases[] = {
        {"as added", 200, [](Fields&, Plain&) {}},
        {"none", 0, [](Fields&, Plain&) {}},
        {"a group and one", Fields::kGroup + 1, [](Fields&, Plain&) {}},
        {"replace the first, longer", 130,
         [](Fields& f, Plain& p) {
             p[0] = {"new", std::string(5000, 'z'), 1.5, false};
             // The first text grows from 5 bytes to 5000, and the fields after it in the group
             // must still read back correctly.
             f.replace(0, p[0]);
         }},
        {"replace the last of a group, shorter", 130,
         [](Fields& f, Plain& p) {
             p[63] = {"", "", std::nullopt, true};
             f.replace(63, p[63]);
         }},
        {"replace the first of the last group", 130,
         [](Fields& f, Plain& p) {
             p[128].text = "t";
             // Only the text changes; the key, the number and the binary mark must stay.
             f.replaceText(128, "t");
         }},
        {"replace the text of the very last", 129,
         [&](Fields& f, Plain& p) {
             p.back().text = std::string(300, '\0');
             f.replaceText(128, p.back().text);
             // Adding after the last field was rewritten checks that the store still knows where
             // its data ends.
             f.add(sample(1)); // and go on adding
             p.push_back(sample(1));
         }},
        {"truncate within a group", 200,
         [](Fields& f, Plain& p) {
             f.truncate(65);
             p.resize(65);
         }},
        {"truncate to whole groups, then add", 200,
         [](Fields& f, Plain& p) {
             f.truncate(128);
             p.resize(128);
             f.add("after", "cut");
             p.push_back({"after", "cut", std::nullopt});
         }},
        {"truncate to none or beyond the end", 70,
         [](Fields& f, Plain& p) {
             // 70 is the present size, so the first call must leave the fields alone and the
             // second empties the store.
             f.truncate(70);
             f.truncate(0);
             p.clear();
         }},
        {"append a copy to a part group", 70,
         [](Fields& f, Plain& p) {
             const Fields copy = f;
             f.append(copy);
             // A vector cannot insert a range of itself, as growing invalidates the iterators,
             // hence the copy.
             const Plain before = p;
             p.insert(p.end(), before.begin(), before.end());
         }},
        {"append moved groups to whole ones", 128,
         [&](Fields& f, Plain& p) {
             auto [more, plain] = filled(100);
             f.append(std::move(more));
             // A moved append leaves its source empty, not half used.
             EXPECT_TRUE(more.empty());
             p.insert(p.end(), plain.begin(), plain.end());
         }},
        {"append moved groups to a part group", 3,
         [&](Fields& f, Plain& p) {
             auto [more, plain] = filled(150);
             // The 150 fields start at position 3, so the incoming groups do not line up with
             // those of the target and cannot be taken over as they are.
             f.append(std::move(more));
             p.insert(p.end(), plain.begin(), plain.end());
         }},
        {"append to itself", 65,
         [](Fields& f, Plain& p) {
             // The source grows while it is read. The count must be fixed at the start, so that 65
             // fields become 130 and the copying ends.
             f.append(f);
             const Plain before = p;
             p.insert(p.end(), before.begin(), before.end());
         }},
        {"add a view of its own last group", 66,
         [](Fields& f, Plain& p) {
             for (int k = 0; k < 3; ++k) { // the group grows while the view is copied
                 // The view points into the very group that receives the copy. If that group's
                 // storage moves as it grows, the view's bytes must have been taken first.
                 f.add(f[64]);
                 p.push_back(p[64]);
             }
         }},
    };
    for (const auto& c : cases) {
        auto both = filled(c.n);
        Fields& fields = both.first;
        Plain& plain = both.second;
        c.change(fields, plain);
        ASSERT_EQ(fields.size(), plain.size()) << c.what;
        std::size_t k = 0;
        for (const FieldView& f : fields) {
            // Stops the test before plain is read past its end, should iteration yield too many
            // fields.
            ASSERT_LT(k, plain.size()) << c.what;
            EXPECT_TRUE(same(f, plain[k])) << c.what << ", field " << k;
            EXPECT_TRUE(same(fields[k], plain[k])) << c.what << ", field " << k;
            ++k;
        }
        EXPECT_EQ(k, plain.size()) << c.what;
        if (!plain.empty()) {
            EXPECT_TRUE(same(fields.back(), plain.back())) << c.what;
        }
        // One past the last field is the nearest wrong position, and it must raise a failure even
        // where a group has room left.
        EXPECT_EQ(test::failureOf([&] { fields[plain.size()]; }), err::Subscript) << c.what;
        const Fields copy = fields;
        EXPECT_TRUE(std::equal(copy.begin(), copy.end(), plain.begin(), plain.end(), same))
            << c.what;
    }
    auto [fields, plain] = filled(20);
    // Field 2 has the text of 200 + 2 characters. Field 9 has the same key but a later place, so
    // it is not the one found.
    EXPECT_EQ(fields.find("key 2")->text, std::string(202, 'x')); // the first of its key
    EXPECT_EQ(fields.find(std::string_view("\0k", 2))->text, "");
    // A key must match whole; "key" is only the beginning of the stored ones.
    EXPECT_FALSE(fields.find("key"));
    // own() turns the view into a Field of its own, and the 70000 characters held apart have to
    // come with it.
    EXPECT_EQ(fields.find("key 5")->own().text, std::string(70000, 'y'));
    Fields moved = std::move(fields);
    EXPECT_EQ(moved.size(), 20u);
    EXPECT_TRUE(fields.empty()); // NOLINT(bugprone-use-after-move): a moved-from Fields is empty
    fields.add("again", "1");
    EXPECT_EQ(fields.back().key, "again");
}

TEST(Model, ShownKeysNumberARepeatedKeyFromTwo) {
    // Numbers already in use are skipped: in the second row a#2 is taken, so the next a becomes
    // a#3. In the third row the repeated a gets a#2 first, and the file's own a#2 is then itself a
    // repeat, a#2#2.
    const struct {
        std::vector<std::string> keys, want;
    } cases[] = {
        {{"a", "b", "a", "a"}, {"a", "b", "a#2", "a#3"}},
        {{"a", "a#2", "a", "a"}, {"a", "a#2", "a#3", "a#4"}}, // the file's own a#2 stays
        {{"a", "a", "a#2", "a#2"}, {"a", "a#2", "a#2#2", "a#2#3"}},
        {{"\xE9", "\xC3\xA9"}, {"\xC3\xA9", "\xC3\xA9#2"}}, // the same key once in UTF-8
    };
    for (const auto& c : cases) {
        Fields f;
        for (const std::string& k : c.keys) f.add(k, "v");
        EXPECT_EQ(shownKeys(f), c.want) << c.keys.size();
    }
    Fields many;
    // Looking for a free number from 2 on for each repeat would take some 20 billion steps here,
    // so the last number given to a key has to be remembered.
    for (int k = 0; k < 200000; ++k) many.add("$A", "1");
    const std::vector<std::string> keys = shownKeys(many);
    EXPECT_EQ(keys[1], "$A#2");
    EXPECT_EQ(keys.back(), "$A#200000");
}

TEST(Model, WhatIsShownKeepsTheFirstFieldsAndTheStartOfLongValues) {
    Decoded d;
    // Five too many. One place is needed for the line that tells of the cut, so six fields are
    // left out and that is the number shown.
    for (std::size_t k = 0; k < kShownFields + 5; ++k) d.fileMeta.add("k", "v");
    Spectrum& sp = d.spectra.emplace_back();
    const std::string accents(40000, '\xE9'); // 40,000 code page bytes
    std::string utf8;
    for (int k = 0; k < 30000; ++k) utf8 += "\xC3\xA9"; // 60,000 bytes of two-byte characters
    // The "fits" value is exactly at the limit and stays whole; "long" has one byte more and is
    // cut. The leading "a" of "utf8" puts the two-byte characters at odd offsets, so the cut falls
    // inside one of them and must step back a byte.
    sp.meta.add("short", "line\r\n")
        .add("fits", std::string(kShownValueBytes, 'x'))
        .add("long", std::string(kShownValueBytes + 1, 'x'))
        .add("utf8", "a" + utf8 + utf8)
        .add("code page", accents + accents)
        .add("n", 2.5);
    // 30000 bytes are under the limit as they stand, but written as hex with spaces they take
    // about 90000 characters, so the value is shortened.
    sp.meta.add(Field{"bytes", std::string(30000, '\x0A'), std::nullopt, true});
    sp.meta.add(Field{"few bytes", "\x0A\xBC", std::nullopt, true});
    limitForDisplay(d);

    ASSERT_EQ(d.fileMeta.size(), kShownFields);
    EXPECT_EQ(d.fileMeta[kShownFields - 2].key, "k");
    EXPECT_EQ(d.fileMeta.back().key, "fields left out");
    EXPECT_EQ(d.fileMeta.back().text, "6");

    const Fields& m = sp.meta;
    EXPECT_EQ(m[0].shown(), "line");
    EXPECT_EQ(m.text("fits").size(), kShownValueBytes);
    EXPECT_EQ(m.text("long"), std::string(kShortenedValueBytes, 'x') + "... (65537 bytes)");
    // a character is never cut in two
    EXPECT_EQ(m.text("utf8"),
              "a" + utf8.substr(0, kShortenedValueBytes - 2) + "... (120001 bytes)");
    // These bytes are not valid UTF-8, so each counts as one character and the cut needs no step
    // back.
    EXPECT_EQ(m.text("code page"), std::string(kShortenedValueBytes, '\xE9') + "... (80000 bytes)");
    EXPECT_EQ(m.number("n"), 2.5);
    // Once shortened, the text is already hex; a binary mark left on it would have it turned into
    // hex again.
    EXPECT_FALSE(m.find("bytes")->binary);
    std::string pairs = "0A";
    // The first pair takes two characters and each further one three, with its space. The count at
    // the end is of the original bytes, not of the hex characters.
    for (std::size_t k = 1; k < kShortenedValueBytes / 3; ++k) pairs += " 0A";
    EXPECT_EQ(m.text("bytes"), pairs + "... (30000 bytes)");
    EXPECT_EQ(m.find("few bytes")->shown(), "0A BC"); // upper-case hex, as in the listings
}

// A format's values come back as the type its decoder stored; asking for another type is the
// program's fault (failure 5), as is asking where the decoder stored none.
TEST(Model, FormatValuesAreTyped) {
    struct Ticks : FormatValues {
        double live = 0;
    };
    struct Other : FormatValues {};
    Decoded d;
    // EXPECT_THROW checks only the type of the exception, so the inner catch looks at the failure
    // number and throws it on.
    EXPECT_THROW(
        {
            try {
                d.formatValues<Ticks>();
            } catch (const Failure& f) {
                EXPECT_EQ(f.number(), err::InvalidCall);
                throw;
            }
        },
        Failure);
    auto ticks = std::make_shared<Ticks>();
    ticks->live = 8005000000.0;
    d.values = ticks;
    // The file and its spectrum hold the same object through shared ownership, and either can hand
    // it out.
    d.spectra.emplace_back().values = ticks;
    EXPECT_EQ(d.formatValues<Ticks>().live, 8005000000.0);
    EXPECT_EQ(d.spectra[0].formatValues<Ticks>().live, 8005000000.0);
    EXPECT_THROW(d.formatValues<Other>(), Failure);
}

TEST(Model, StartsAreCalendarDatesAfterTheirEpoch) {
    // The first row is 57 days and 75200 seconds, which is 20:53:20 on 13 January. The second
    // count is beyond 32 bits. A time before the epoch goes back to the previous second, and the
    // last row crosses into the leap day of 2000.
    const struct {
        DateTime epoch;
        double seconds;
        DateTime want;
    } cases[] = {
        {fromCalendar(1858, 11, 17), 5e6, fromCalendar(1859, 1, 13, 20, 53, 20)},
        {fromCalendar(1858, 11, 17), 4822185878.015, fromCalendar(2011, 9, 8, 8, 4, 38)},
        {fromCalendar(1970, 1, 1), -0.6, fromCalendar(1969, 12, 31, 23, 59, 59)},
        {fromCalendar(2000, 2, 28, 23, 59, 59), 1, fromCalendar(2000, 2, 29)},
    };
    for (const auto& c : cases) {
        const DateTime t = afterEpoch(c.epoch, c.seconds);
        EXPECT_EQ(dateAndTime(t), dateAndTime(c.want)) << c.seconds;
    }
}

TEST(Model, SourcesInMemoryReadAsTheirFile) {
    const Source s = Source::memory("ab\ncd", "x.dat");
    EXPECT_EQ(s.bytes().length(), 5);
    EXPECT_EQ(s.text().readLine(), "ab");
    // Text held in memory has no file behind it, so there is no time of change to report.
    EXPECT_FALSE(s.modified());
    EXPECT_EQ(test::failureOf([] { Source::file("/nonexistent/x.dat").bytes(); }),
              err::FileNotFound);
}

TEST(Model, FileTextsBecomeUtf8) {
    EXPECT_EQ(asUtf8("plain"), "plain");
    EXPECT_EQ(asUtf8("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9"); // already UTF-8
    EXPECT_EQ(asUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");         // code page bytes
    // 0x80 is the euro sign in the Windows code page. 0x81 has no character there and becomes the
    // control character of the same number, so no byte is lost.
    EXPECT_EQ(asUtf8("\x80 \x81"), "\xE2\x82\xAC \xC2\x81");
    // Two bytes for NUL, which UTF-8 allows only as a single byte. Accepting the pair would let
    // code page text pass as UTF-8.
    EXPECT_FALSE(isUtf8("\xC0\x80")); // an overlong form
    // 0xE2 announces three bytes and only two are there.
    EXPECT_FALSE(isUtf8("\xE2\x82")); // cut short
}

} // namespace
} // namespace trelvo

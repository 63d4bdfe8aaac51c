/*
 * Checks the binary count files and the lists of doubles in both directions. Raw bytes are decoded
 * to a spectrum and rendered as text, and two-column files are packed into three binary forms. A
 * packed word holds twelve leading bits of a count and a four-bit shift, so the expected values
 * here are formed by shifting. The round trip joins the two directions: what the packer writes is
 * fed to the reader, and the text must show the counts with their low bits cleared.
 */
#include "readers/iba/iba.h"

#include "outputs/iba/iba.h"

#include "odf_fixture.h"
#include "runtime/failure.h"
#include "runtime/session.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::readBytes;
using test::writeBytes;

// The count file of 4096 counts: ten characters a count, eight to a line.
std::string dxpCountFile(const std::vector<long long>& counts) {
    std::string out;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // A count that is not negative carries a blank where the minus sign would stand, and that
        // blank is part of the ten characters. The largest unpacked count, 4095 << 15 = 134184960,
        // has nine digits and so just fills the field.
        std::string t = counts[i] < 0 ? std::to_string(counts[i]) : " " + std::to_string(counts[i]);
        if (t.size() < 10) t.insert(0, 10 - t.size(), ' ');
        out += t;
        if ((i + 1) % 8 == 0) out += "\r\n";
    }
    return out;
}

// Rendering replaces the path in name by that of the written file, so the bytes returned are those
// of spec.dat, not of the input.
std::string convertDxp(Bench& b, const std::string& bytes) {
    std::string name = b.file("spec.dxp");
    writeBytes(name, bytes);
    renderFile(renderDxp, decodeDxp, name, b.s);
    EXPECT_EQ(name, b.file("spec.dat"));
    EXPECT_EQ(b.s.nCanais, 4096);
    return readBytes(name);
}

TEST(DxpReader, LayoutsByBytesPerChannel) {
    std::vector<long long> expected(4096);
    std::string longs, three, two;
    for (std::size_t i = 0; i < 4096; ++i) {
        // The upper four bits are the shift and the lower twelve the leading bits. Channel 17 gets
        // 1 x 4096 + 17 = 4113, which stands for 17 << 1 = 34. The largest word, 15 x 4096 + 4095
        // = 65535, still fits sixteen bits.
        const std::uint16_t w = static_cast<std::uint16_t>((i % 16) * 4096 + i % 4096);
        expected[i] = static_cast<long long>(i % 4096) << (i % 16);
        test::putI32(longs, static_cast<std::int32_t>(expected[i]));
        three += static_cast<char>(0x5A); // skipped
        three += static_cast<char>(w & 0xFF);
        three += static_cast<char>(w >> 8);
        two += static_cast<char>(w & 0xFF);
        two += static_cast<char>(w >> 8);
    }
    longs.replace(0, 4, std::string("\xFF\xFF\xFF\xFF", 4)); // a Long may be negative
    std::vector<long long> withNegative = expected;
    withNegative[0] = -1;
    {
        Bench b;
        EXPECT_EQ(convertDxp(b, longs), dxpCountFile(withNegative));
    }
    {
        Bench b;
        EXPECT_EQ(convertDxp(b, three), dxpCountFile(expected));
    }
    {
        Bench b;
        EXPECT_EQ(convertDxp(b, two + "xyz"),
                  dxpCountFile(expected)); // 8195 bytes: still two per channel
    }
    {
        Bench b; // more than four bytes a channel: no layout
        EXPECT_EQ(convertDxp(b, std::string(20480, '\x11')),
                  dxpCountFile(std::vector<long long>(4096, 0)));
    }
    // shorter than 4096 two-byte records: no count is made up
    for (std::size_t size : {0, 100, 8000, 8191}) {
        // The size 8191 is the edge: 2 x 4096 = 8192 bytes are needed, so only the last record is
        // incomplete, and the conversion fails all the same.
        Bench b;
        std::string name = b.file("spec.dxp");
        writeBytes(name, std::string(size, '\x11'));
        EXPECT_EQ(test::failureOf([&] { renderFile(renderDxp, decodeDxp, name, b.s); }),
                  err::PastEnd)
            << size;
    }
}

TEST(DxpReader, DecodesTheCountsOfItsLayout) {
    std::string three(12288, '\0');
    // The first byte of each record is skipped. C4 29 is the word 0x29C4 = 10692 = 2 x 4096 +
    // 2500, thus 2500 << 2 = 10000; 7B 00 has shift 0 and stays 123.
    three.replace(0, 6, "\x55\xC4\x29\x00\x7B\x00", 6); // 2500 x 2^2, then 123
    const Decoded d = decodeDxp(Source::memory(three, "x.dxp"));
    const Spectrum& sp = d.spectra.at(0);
    ASSERT_EQ(sp.counts.size(), 4096u);
    EXPECT_EQ(sp.counts[0], 10000);
    EXPECT_EQ(sp.counts[1], 123);
    EXPECT_EQ(sp.y[0], 10000);
    EXPECT_FALSE(sp.liveTime || sp.realTime || sp.start);
    EXPECT_EQ(d.fileMeta.number("bytes per channel"), 3);
    // five bytes a channel is no layout: no count is made up (the conversion writes zeros)
    const Decoded none = decodeDxp(Source::memory(std::string(20480, '\x11'), "x.dxp"));
    EXPECT_TRUE(none.spectra.at(0).counts.empty());
    EXPECT_EQ(none.fileMeta.number("bytes per channel"), 5);
}

TEST(DxpReader, ThreeByteRecordAndFieldWidth) {
    Bench b;
    std::string bytes(12288, '\0');
    bytes.replace(0, 3, "\x00\xC4\x29", 3);
    bytes.replace(3, 3, "\x00\x7B\x00", 3);
    const std::string out = convertDxp(b, bytes);
    EXPECT_EQ(out.substr(0, 20), "     10000       123");
    // 4096 counts at eight to a line make 512 lines, each of 80 characters and a two-byte line
    // end.
    EXPECT_EQ(out.size(), 512 * 82u);
}

// Packing halves a count until it fits twelve bits and drops what falls off. 4096 becomes 2048
// with shift 1, or 4096 + 2048 = 6144. Both 10000 and 10001 become 2500 with shift 2, or 10692.
// The fraction is rounded before that: 8191.5 counts as 8192, which is 2048 with shift 2, or
// 10240.
TEST(Dxp2, PacksTheCountsIntoThreeFiles) {
    Bench b;
    const std::vector<double> values = {4095, 4096, 10000, 10001, 123, 0, 134217727, 8191.5};
    const std::string in = test::writeOdf(b.file("s.odf"), values);
    std::string name = in;
    Conv2DXP(name, b.s);
    EXPECT_EQ(name, in);
    const std::vector<std::uint16_t> words = {4095, 6144, 10692, 10692, 123, 0, 65535, 10240};
    // Eight lines are padded with zero channels to 1024, hence 2048 bytes for the two-byte files
    // and 4096 for the four-byte one.
    std::string dxp(2048, '\0'), xp2(2048, '\0'), xp4(4096, '\0');
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The .dxp file has the low byte of a word first and the .2xp file the high byte first.
        // The .4xp file keeps the whole count, so 10001 is not cut there.
        dxp[2 * i] = static_cast<char>(words[i] & 0xFF);
        dxp[2 * i + 1] = static_cast<char>(words[i] >> 8);
        xp2[2 * i] = static_cast<char>(words[i] >> 8);
        xp2[2 * i + 1] = static_cast<char>(words[i] & 0xFF);
        test::putAt(xp4, 4 * i, static_cast<std::int32_t>(i == 7 ? 8192 : values[i]));
    }
    EXPECT_EQ(readBytes(b.file("s.dxp")), dxp);
    EXPECT_EQ(readBytes(b.file("s.2xp")), xp2);
    EXPECT_EQ(readBytes(b.file("s.4xp")), xp4);
    EXPECT_EQ(dxp.substr(0, 2), "\xFF\x0F");
}

// The channel number is rounded up to a multiple of 1024, as 5000 to 5120, but 3072 is not used as
// a result: 3000 and 3072 lines both give 4096 channels.
TEST(Dxp2, ChannelCounts) {
    struct Case {
        std::size_t lines, n;
    };
    for (const Case c : {Case{1, 1024}, Case{3000, 4096}, Case{3072, 4096}, Case{4096, 4096},
                         Case{5000, 5120}, Case{6000, 6144}, Case{9000, 9216}}) {
        Bench b;
        std::string name = test::writeOdf(b.file("s.odf"), std::vector<double>(c.lines, 7));
        Conv2DXP(name, b.s);
        const std::string dxp = readBytes(b.file("s.dxp"));
        ASSERT_EQ(dxp.size(), 2 * c.n) << c.lines;
        EXPECT_EQ(readBytes(b.file("s.2xp")).size(), 2 * c.n);
        EXPECT_EQ(readBytes(b.file("s.4xp")).size(), 4 * c.n);
        // The low byte of the last line's word still holds its 7, and the word after it is the
        // first of the zero padding.
        EXPECT_EQ(dxp[2 * (c.lines - 1)], 7);
        if (c.lines < c.n) {
            EXPECT_EQ(dxp[2 * c.lines], 0);
        }
    }
}

TEST(Dxp2, CountsThatCannotBePacked) {
    // With twelve bits and a shift of at most 15, the largest count that packs is 2^27 - 1 =
    // 134217727. 134217728 would need a shift of 16, and a negative count has no form at all.
    for (double bad : {134217728.0, -1.0}) {
        Bench b;
        std::string name = test::writeOdf(b.file("s.odf"), {5, 6, bad, 8});
        try {
            Conv2DXP(name, b.s);
            ADD_FAILURE() << bad;
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), err::Overflow);
        }
        // every count is packed before a file is written: none is left behind
        for (const char* ext : {".dxp", ".2xp", ".4xp"})
            EXPECT_FALSE(std::filesystem::exists(b.file(std::string("s") + ext))) << ext;
    }
    Bench b;
    std::string name = b.file("e.odf");
    writeBytes(name, "");
    EXPECT_THROW(Conv2DXP(name, b.s), Failure);
}

TEST(Dxp2, RoundTripKeepsTwelveLeadingBits) {
    Bench b;
    std::vector<double> values(4096);
    std::vector<long long> expected(4096);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The first half stays below 4096 and must come back exactly. The second half grows to
        // 4095 x 4095 x 7 + 1 = 117383176, which is still below the limit of 2^27.
        const long long y = i < 4096 / 2 ? static_cast<long long>(i * 3 % 4096)
                                         : static_cast<long long>(i) * i * 7 + 1;
        values[i] = static_cast<double>(y);
        int e = 0;
        while ((y >> e) != 0) ++e;
        // Here e is the number of significant bits. A count of 27 bits loses its lowest 15, as the
        // last channel does, and one of up to twelve bits is kept whole.
        expected[i] = e <= 12 ? y : (y >> (e - 12)) << (e - 12);
    }
    std::string name = test::writeOdf(b.file("s.odf"), values);
    Conv2DXP(name, b.s);
    EXPECT_EQ(convertDxp(b, readBytes(b.file("s.dxp"))), dxpCountFile(expected));
    EXPECT_EQ(expected[4095], (4095LL * 4095 * 7 + 1) >> 15 << 15);
}

TEST(EvtReader, DoublesAsNumbersTwoHundredFiftySixToALine) {
    Bench b;
    std::string bytes;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        test::putF64(bytes, i * 0.5 - 1);
        const double v = i * 0.5 - 1;
        std::string t = std::to_string(static_cast<long long>(std::fabs(std::trunc(v))));
        // A fraction is written without its leading zero, so 0.5 gives .5, while the value 0
        // itself keeps its digit. The sign is added apart, because the whole part of -0.5 is zero
        // and would lose it.
        if (t == "0" && v != 0) t.clear();
        if (v != std::trunc(v)) t += ".5";
        expected += (v < 0 ? "-" : " ") + t + " ";
        // Only a full line gets a line end: of 300 values, 256 fill the first line and the other
        // 44 end the file without one.
        if ((i + 1) % 256 == 0) expected += "\r\n";
    }
    bytes += "abc"; // not a whole value
    std::string name = b.file("list.evt");
    writeBytes(name, bytes);
    renderFile(renderEvt, decodeEvt, name, b.s);
    EXPECT_EQ(name, b.file("list.dat"));
    EXPECT_EQ(b.s.nCanais, 300);
    EXPECT_EQ(readBytes(name), expected);
    EXPECT_EQ(expected.substr(0, 12), "-1 -.5  0  .");
}

TEST(EvtReader, DecodesTheDoubles) {
    std::string bytes;
    for (const double v : {1.0 / 3, -2.5e-300, 7.0}) test::putF64(bytes, v);
    const Decoded d = decodeEvt(Source::memory(bytes + "abc", "x.evt"));
    const Spectrum& sp = d.spectra.at(0);
    EXPECT_EQ(sp.y, (std::vector<double>{1.0 / 3, -2.5e-300, 7.0}));
    EXPECT_TRUE(sp.counts.empty()); // values, not stored counts
    EXPECT_TRUE(sp.x.empty());
    EXPECT_EQ(d.format, "evt");
}

TEST(EvtReader, EmptyAndOddValues) {
    Bench b;
    std::string name = b.file("e.evt");
    for (const std::string content : {"", "1234567"}) { // not one whole value
        writeBytes(name, content);
        // Rendering can replace the path it is given, so it works on a copy and name still points
        // to the input on the next pass.
        std::string path = name;
        EXPECT_EQ(test::failureOf([&] { renderFile(renderEvt, decodeEvt, path, b.s); }),
                  err::PastEnd);
        EXPECT_EQ(b.s.nCanais, 0);
    }

    std::string bytes;
    test::putF64(bytes, 1e20);
    test::putF64(bytes, 1.0 / 3);
    name = b.file("f.evt");
    writeBytes(name, bytes);
    renderFile(renderEvt, decodeEvt, name, b.s);
    // Large values go to the exponent form with a capital E, and a third is cut to fifteen digits
    // without a leading zero.
    EXPECT_EQ(readBytes(name), " 1E+20  .333333333333333 ");
}

} // namespace
} // namespace trelvo

#include "readers/interchange/base64.h"

#include "runtime/bytefile.h"
#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

using test::Bench;
using test::failureOf;

constexpr char kRejected[] = "Not a legal or RFC 2045 compliant base64 string: conversion aborted!";

struct DecodeCase {
    std::string text;
    std::string bytes;
};

TEST(Base64Decode, DecodesGroupsPaddingAndLineBreaks) {
    // In the last case "=" counts as -1: AB=C gives 0*262144 + 1*4096 - 64 + 2 = 4034, which is 00
    // 0F C2. Byte strings holding a NUL need their length, or they would end there.
    const std::vector<DecodeCase> cases = {
        {"", ""},
        {"Zm9vYmFy", "foobar"},
        {"Zm9vYmE=", "fooba"},
        {"Zm9vYg==", "foob"},
        {"TQ==", "M"},
        {"Zm9v\r\nYmFy", "foobar"},
        {"Zm\n9vY\rmE=\r\n", "fooba"},
        {"//7t3Mu6qZiHdmVUQzIhEAA=",
         std::string("\xFF\xFE\xED\xDC\xCB\xBA\xA9\x98\x87\x76\x65\x54\x43\x32\x21\x10\x00", 17)},
        // a short last group without padding is completed with zero values
        {"TWF", std::string("Ma\x40", 3)},
        {"Zm9vY", std::string("foo`\0\0", 6)},
        // an "=" inside a group that still gives bytes 0..255
        {"AB=CDEFG", std::string("\x00\x0F\xC2\x0C\x41\x46", 6)},
    };
    for (const DecodeCase& c : cases) {
        Bench b;
        EXPECT_EQ(Decode(c.text, b.s), c.bytes) << c.text;
        EXPECT_TRUE(b.host.messages.empty()) << c.text;
        EXPECT_EQ(b.s.rejections, 0);
    }
}

TEST(Base64Decode, RejectsAnyOtherCharacterWithTheMessage) {
    // The valid group Zm9v before the bad character must not leak into the result.
    const std::vector<std::string> texts = {"Zm9v YmFy", " Zm9v",    "Zm9v\t",
                                            "Zm9v-YmFy", "Zm9v\x80", std::string("Zm9v\0", 5)};
    for (const std::string& text : texts) {
        Bench b;
        EXPECT_EQ(Decode(text, b.s), "");
        ASSERT_EQ(b.host.messages.size(), 1u) << text;
        EXPECT_EQ(b.host.messages[0].text, kRejected);
        EXPECT_EQ(b.host.messages[0].icon, Icon::None);
        EXPECT_EQ(b.host.messages[0].buttons, Buttons::OK);
        EXPECT_EQ(b.s.rejections, 1);
    }
}

TEST(Base64Decode, MisplacedPaddingIsFailure5) {
    // A leading "=" makes the sum of its group negative: =AAA gives -262144, which no three bytes
    // can hold.
    for (const std::string text : {"=AAA", "=AAAAAA=", "A===", "AB=", "=", "Zm9v=AAAZm9v"}) {
        Bench b;
        try {
            Decode(text, b.s);
            ADD_FAILURE() << text << " decoded";
        } catch (const Failure& f) {
            EXPECT_EQ(f.number(), 5) << text;
        }
        EXPECT_TRUE(b.host.messages.empty());
    }
}

// The base64 text of `bytes` in lines of `width` characters, each ended by CR LF.
std::string encoded(const std::string& bytes, std::size_t width) {
    const std::string code = test::base64(bytes);
    std::string text;
    for (std::size_t k = 0; k < code.size(); k += width) text += code.substr(k, width) + "\r\n";
    return text;
}

struct Collected : DecodedBytes {
    std::string bytes;
    void take(const char* b, std::size_t n) override { bytes.append(b, n); }
};

// Decoded as a stretch of an input, a piece at a time; the bytes dropped where it is rejected.
Base64Read decodedInPieces(const std::string& text, std::string& bytes) {
    const ByteFile file = ByteFile::fromBytes(text);
    Collected out;
    const Base64Read r = decodeBase64(file, file.view(), out);
    EXPECT_EQ(out.bytes.size(), r.legal ? r.bytes : out.bytes.size());
    bytes = r.legal ? out.bytes : std::string();
    return r;
}

// Texts of megabytes, read in pieces: groups and line ends across the pieces' borders, and what
// is found late in a text (an "=" inside a group, another character) decides as in a short one.
TEST(Base64Decode, LongTextsDecodeAPieceAtATimeAsWhole) {
    std::string bytes(1700000, '\0');
    std::uint32_t seed = 99;
    for (char& b : bytes) b = static_cast<char>((seed = seed * 1664525u + 1013904223u) >> 24);
    for (const std::size_t width : {76u, 77u, 1u << 21}) {
        for (const std::size_t cut : {0u, 1u, 2u}) { // "=" or "==" at the end, or none
            const std::string whole = bytes.substr(0, bytes.size() - cut);
            const std::string text = encoded(whole, width);
            std::string out;
            const Base64Read r = decodedInPieces(text, out);
            EXPECT_TRUE(r.legal);
            EXPECT_TRUE(out == whole) << width << " " << cut;
            EXPECT_EQ(r.bytes, whole.size());
            EXPECT_EQ(r.characters, (whole.size() + 2) / 3 * 4);
            Bench b;
            EXPECT_TRUE(Decode(text, b.s) == whole);
        }
    }
    const std::string text = encoded(bytes, 76);
    const std::size_t late = text.size() - 5000; // beyond the first pieces
    std::string rejected = text, failing = text, both = text;
    rejected[late] = '-';
    failing.replace(late - late % 78, 4, "=AAA");
    both.replace(100 - 100 % 78, 4, "=AAA");
    both[late] = '\x80';
    for (const std::string* t : {&rejected, &both}) {
        std::string out = "x";
        const Base64Read r = decodedInPieces(*t, out);
        EXPECT_FALSE(r.legal);
        EXPECT_EQ(r.bytes, 0u);
        EXPECT_EQ(r.characters, text.size() / 78 * 76 + text.size() % 78 - 2);
        EXPECT_EQ(out, "");
        Bench b;
        EXPECT_EQ(Decode(*t, b.s), "");
        EXPECT_EQ(b.s.rejections, 1);
    }
    std::string out;
    EXPECT_EQ(failureOf([&] { decodedInPieces(failing, out); }), err::InvalidCall);
    Bench b;
    EXPECT_EQ(failureOf([&] { Decode(failing, b.s); }), err::InvalidCall);
}

} // namespace
} // namespace trelvo

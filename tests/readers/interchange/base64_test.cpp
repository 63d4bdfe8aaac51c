/*
 * Runs Decode on literal strings and checks three outcomes: bytes returned in silence, an empty
 * result with one message box and one counted rejection, or a Failure thrown with number 5. A new
 * Bench for each input keeps its messages and rejection count apart from those of the input
 * before.
 */
#include "readers/interchange/base64.h"

#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace trelvo {
namespace {

using test::Bench;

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

} // namespace
} // namespace trelvo

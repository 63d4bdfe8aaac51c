// The ASDF values of the fast path against the tokens of the general one, read as the reader
// reads them: on lines built from every kind of piece, well formed or not.
#include "readers/interchange/asdf.h"

#include "runtime/failure.h"
#include "runtime/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

namespace trelvo {
namespace {

// The general path's tokens as the reader reads them: a "!" token as the difference after
// its mark and as a plain number (0), any other as its leading number; "failure N" when it
// fails.
std::string generalForm(const std::string& text, std::size_t limit) {
    std::string out;
    try {
        for (const std::string& t : asdfTokens(text, limit)) {
            const bool difference = !t.empty() && t[0] == '!';
            // a difference also read as a plain number: the reader does so for the abscissa
            if (difference)
                out += "!" + compactText(leadingNumber(std::string_view(t).substr(1))) + "/" +
                       compactText(leadingNumber(t)) + " ";
            else
                out += compactText(leadingNumber(t)) + " ";
        }
    } catch (const Failure& f) {
        return "failure " + std::to_string(f.number());
    }
    return out;
}

// The fast path's values the same way; "general" when it leaves the line to the general path.
std::string fastForm(const std::string& text, std::size_t limit) {
    std::vector<AsdfValue> values;
    std::string out;
    try {
        if (!asdfValues(text, limit, values)) return "general";
    } catch (const Failure& f) {
        return "failure " + std::to_string(f.number());
    }
    for (const AsdfValue& v : values)
        out += v.difference ? "!" + compactText(v.value) + "/0 " : compactText(v.value) + " ";
    return out;
}

TEST(AsdfValues, CommonLinesAreReadAsTheGeneralPathReadsThem) {
    const std::pair<const char*, const char*> cases[] = {
        {"4000.0000A508LkM%TnKJkLK",
         "4000 1508 !3/0 !-2/0 !4/0 !0/0 !0/0 !-5/0 !2/0 !1/0 !-2/0 !3/0 !2/0 "},
        {"12 A5 B", "12 15 2 "},
        {"3.5 -2 -.5 7.", "3.5 -2 -.5 7 "},
    };
    for (const auto& [text, want] : cases) {
        EXPECT_EQ(generalForm(text, 100), want) << text;
        EXPECT_EQ(fastForm(text, 100), want) << text;
    }
    std::string repeated = "1 0 !0/0 ";
    for (int k = 0; k < 25; ++k) repeated += "!-1/0 ";
    EXPECT_EQ(fastForm("1 @ % jT5", 100), repeated); // T5: 25 times
    EXPECT_EQ(generalForm("1 @ % jT5", 100), repeated);
    EXPECT_EQ(fastForm("1 A?", 100), "general"); // "?" is left to the general path
    EXPECT_EQ(fastForm("1 AS1S", 100), "general");
    EXPECT_EQ(fastForm("A1", 100), "general"); // no abscissa: an empty first token
    EXPECT_EQ(fastForm("1 AZ9", 5), "failure 9");
}

// Separators as blanks in two passes: each mapped, then runs of blanks made one, the ends trimmed.
std::string tokenisedInTwoPasses(const std::string& line) {
    std::string t;
    for (const char c : line) {
        if (c == ',' || c == '+')
            t += ' ';
        else if (c == '-')
            t += " -";
        else
            t += c;
    }
    std::string single;
    for (const char c : t)
        if (c != ' ' || (!single.empty() && single.back() != ' ')) single += c;
    if (!single.empty() && single.back() == ' ') single.pop_back();
    return single;
}

TEST(AsdfTokens, SeparatorsBecomeSingleBlanks) {
    const char pool[] = " ,+-1A\t.";
    std::mt19937 rng(5);
    for (int n = 0; n < 20000; ++n) {
        std::string line;
        for (int k = static_cast<int>(rng() % 10); k > 0; --k)
            line += pool[rng() % (sizeof pool - 1)];
        const std::string text = tokenise(line);
        ASSERT_EQ(text, tokenisedInTwoPasses(line)) << "line \"" << line << "\"";
        ASSERT_EQ(chooseForm(text), chooseForm(splitAtBlanks(text))) << "line \"" << line << "\"";
    }
}

TEST(AsdfValues, RandomLinesAgreeWithTheGeneralPath) {
    // pieces of real lines and of broken ones
    const char* const pieces[] = {"0",
                                  "1",
                                  "5",
                                  "9",
                                  "12",
                                  ".",
                                  "-",
                                  "!",
                                  "@",
                                  "%",
                                  "A",
                                  "E",
                                  "I",
                                  "a",
                                  "i",
                                  "J",
                                  "R",
                                  "j",
                                  "r",
                                  "S",
                                  "T",
                                  "Z",
                                  "s",
                                  "?",
                                  " ",
                                  "E5",
                                  "D2",
                                  "e",
                                  "x",
                                  "$",
                                  "00",
                                  "T1",
                                  "S00",
                                  "s9",
                                  "-.",
                                  "3.5",
                                  "99999999999999999999"};
    std::mt19937 rng(17);
    long fast = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string line = rng() % 2 ? "4000.5" : "";
        const int count = 1 + static_cast<int>(rng() % 12);
        for (int k = 0; k < count; ++k) line += pieces[rng() % std::size(pieces)];
        // the reader hands over a tokenised line
        const std::string text = tokenise(line);
        ASSERT_EQ(chooseForm(text), chooseForm(splitAtBlanks(text))) << "line \"" << text << "\"";
        const std::size_t limit = 1 + rng() % 40;
        const std::string got = fastForm(text, limit);
        if (got == "general") continue;
        ++fast;
        ASSERT_EQ(got, generalForm(text, limit)) << "line \"" << text << "\"";
    }
    EXPECT_GT(fast, 20000);
}

// An exponent belongs to the number whose digits it follows, in plain numbers only: elsewhere
// "E" and "e" stay letters, and a sign after them starts a token as before.
TEST(AsdfTokens, ExponentsStayInTheirNumberInPlainLines) {
    const std::pair<const char*, const char*> cases[] = {
        {"31, 3.01749e+006 32, 79299.5", "31 3.01749e+006 32 79299.5"},
        {"100 0.5 4.6e-05 0.25", "100 0.5 4.6e-05 0.25"},
        {"103 1.5E+02 2", "103 1.5E+02 2"},
        {"7 -2E3-4e1", "7 -2E3 -4e1"},
        {"1 .5e2+3", "1 .5e2 3"},
        {"1 2e", "1 2e"},
        {"1 2e+", "1 2e"},
        {"1 2e-x", "1 2e -x"},
        {"1 A1e-5", "1 A1e -5"},   // a letter before: no number, no exponent
        {"1 1e5e-2", "1 1e5e -2"}, // one exponent to a number
        {"no letters 1-2", "no letters 1 -2"},
    };
    for (const auto& [line, want] : cases) EXPECT_EQ(tokeniseAffn(line), want) << line;
    EXPECT_EQ(tokenise("100 0.5 4.6e-05"), "100 0.5 4.6e -05"); // the compressed forms' reading
    // a line that is its own text, and lines that only look like one
    const std::pair<const char*, const char*> own[] = {
        {"", ""},
        {"-", "-"},
        {"-57344c5%Jj%j", "-57344c5%Jj%j"},
        {"4000A508LkM", "4000A508LkM"},
        {"-5-3", "-5 -3"},
        {"5A-3", "5A -3"},
        {" 5A", "5A"},
        {",5A", "5A"},
        {"+5A", "5A"},
        {"-5A ", "-5A"},
        {"--5", "- -5"},
    };
    for (const auto& [line, want] : own) EXPECT_EQ(tokenise(line), want) << line;
}

// The values of a plain line as the general path reads them: its form from the tokenised line,
// then the tokens of tokeniseAffn (or, for fewer than two, of tokenise) read as leading numbers;
// bit patterns, so that -0 and 0 differ; "failure N" when a value fails.
std::string generalPlainForm(const std::string& line) {
    const std::string text = tokenise(line);
    if (chooseForm(text) != Form::AFFN) return "not AFFN";
    std::vector<std::string> tokens = splitAtBlanks(tokeniseAffn(line));
    if (tokens.size() < 2) tokens = splitAtBlanks(text);
    std::string out;
    try {
        for (const std::string& t : tokens)
            out += std::to_string(std::bit_cast<std::uint64_t>(leadingNumber(t))) + " ";
    } catch (const Failure& f) {
        return "failure " + std::to_string(f.number());
    }
    return out;
}

TEST(AffnValues, PlainLinesAreReadAsTheGeneralPathReadsThem) {
    const char* const pieces[] = {"0",      "1",        "7",       "12", "99999999999999999999",
                                  ".",      "-",        "+",       ",",  " ",
                                  "\t",     "E",        "e",       "E+", "e-",
                                  "E-3",    "e12",      "1e400",   "D2", "A",
                                  "j",      "?",        "-.",      "5.", "-0",
                                  "1e-400", "0.000001", "4.9e-324"};
    std::mt19937 rng(23);
    long fast = 0;
    std::vector<double> values;
    for (int n = 0; n < 200000; ++n) {
        std::string line = rng() % 2 ? "4000.5 " : "";
        const int count = 1 + static_cast<int>(rng() % 10);
        for (int k = 0; k < count; ++k) line += pieces[rng() % std::size(pieces)];
        if (!affnValues(line, values)) continue;
        ++fast;
        std::string got;
        for (const double v : values) got += std::to_string(std::bit_cast<std::uint64_t>(v)) + " ";
        ASSERT_EQ(got, generalPlainForm(line)) << "line \"" << line << "\"";
    }
    EXPECT_GT(fast, 5000);
    EXPECT_TRUE(affnValues("31, 3.01749e+006 32,79299.5", values));
    EXPECT_EQ(values, (std::vector<double>{31, 3017490, 32, 79299.5}));
    for (const char* general : {"100 .5", "1 2e", "1 A5", "1\t2 3", "1 1e400", "1", "1 2D3"})
        EXPECT_FALSE(affnValues(general, values)) << general;
}

} // namespace
} // namespace trelvo

// The tokens of a JCAMP-DX data line: plain numbers (AFFN) or the compressed ASDF forms, in
// which SQZ letters carry the first digit of a value, DIF letters the first digit of a
// difference and DUP letters a repeat count.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace trelvo {

// Blanks, commas and plus signs separate tokens, and every minus sign starts one; the result
// holds single blanks between tokens and none at its ends.
std::string tokenise(std::string line);
// The same for a line of plain numbers (AFFN, or the pairs of a peak table): an "E" or "e"
// after a number's digits, followed by digits or by a sign and digits, is its exponent and
// stays in its token ("3.01749e+006"). In the compressed forms "E" and "e" are SQZ letters.
std::string tokeniseAffn(std::string line);
// Split at every blank (an empty text gives no token).
std::vector<std::string> splitAtBlanks(const std::string& s);

enum class Form { AFFN, ASDF, Unknown };
// The form of a tokenised line: fewer than two tokens are ASDF; with two the first character
// of the second decides; more than two are AFFN unless the second begins with a letter of the
// compressed forms.
Form chooseForm(const std::vector<std::string>& tokens);
// The same from the tokenised text, without splitting it.
Form chooseForm(const std::string& text);

// The ASDF tokens of a tokenised line: SQZ values as plain numbers, differences as "!" and
// their value, and each token repeated as its DUP letters say. More than `limit` tokens is
// failure 9, found before the list is built.
std::vector<std::string> asdfTokens(const std::string& text, std::size_t limit);

// An ASDF token read as a number: a difference ("!") or a plain value.
struct AsdfValue {
    bool difference;
    double value;
};
// The same tokens as asdfTokens, read as numbers (a token's number stands before any letter
// left in it), for the common lines: numbers of up to 17 digits with SQZ and DIF letters and
// at most one DUP letter each. False (with `out` in any state) for anything else: the caller
// takes asdfTokens then. Failure 9 as there.
bool asdfValues(const std::string& text, std::size_t limit, std::vector<AsdfValue>& out);

// The numbers of a line of plain numbers (AFFN, or a peak table's pairs) in one pass over the
// line: the values that tokeniseAffn's tokens give, read as leadingNumber reads them. For the
// common lines only: tokens of a sign, digits with at most one point and an exponent, parted by
// blanks, commas and plus signs, the second and later beginning with a digit or a minus sign.
// False (with `out` in any state) for anything else, a value beyond a double's range among
// them: the caller takes the general path then.
bool affnValues(std::string_view line, std::vector<double>& out);

} // namespace trelvo

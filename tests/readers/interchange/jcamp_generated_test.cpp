// JCAMP-DX files made by a small writer of every form the standard allows, read back to the
// values they were made from: equidistant tables in AFFN (plain, with exponents, FIX columns, PAC
// signs), SQZ, DIF, DUP and DIFDUP with Y checks, under factors, at every line width, with "$$"
// comments, extra blanks, indented and respelled labels, CR LF and LF; and tables of pairs
// parted by commas, semicolons and blanks. The cases are the same on every run.
#include "readers/interchange/interchange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace trelvo {
namespace {

// splitmix64: the same numbers on every platform and library
struct Random {
    std::uint64_t s;
    std::uint64_t next() {
        std::uint64_t z = (s += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    long long between(long long lo, long long hi) {
        return lo + static_cast<long long>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    template <class T>
    const T& pick(const std::vector<T>& v) {
        return v[next() % v.size()];
    }
};

enum class Form { Affn, Fix, Pac, Sqz, Dif, Dup, DifDup };
constexpr Form kForms[] = {Form::Affn, Form::Fix, Form::Pac,   Form::Sqz,
                           Form::Dif,  Form::Dup, Form::DifDup};

std::string digitsOf(long long v) {
    return std::to_string(v < 0 ? -v : v);
}

// A whole number as a plain number may be written: digits, a point, an exponent.
std::string plainText(long long v, Random& r) {
    const std::string sign = v < 0 ? "-" : "", d = digitsOf(v);
    const char* e = r.chance(50) ? "E" : "e";
    switch (r.below(6)) {
    case 0: // d.ddd and an exponent in one of its spellings
    {
        const std::string mantissa = d.size() > 1 ? d.substr(0, 1) + "." + d.substr(1) : d;
        const std::string power = std::to_string(d.size() - 1);
        const std::string exponent = r.pick<std::string>({"+" + power, power, "+00" + power});
        return sign + mantissa + e + exponent;
    }
    case 1: // more digits and a negative exponent
        return sign + d + "00" + e + "-02";
    case 2:
        return sign + d + ".0";
    default:
        return sign + d;
    }
}

// The first digit of a number as its letter: SQZ ("@", "A".."I", "a".."i") or DIF ("%",
// "J".."R", "j".."r"), then the other digits.
std::string letterText(long long v, bool difference) {
    const std::string d = digitsOf(v);
    const int first = d[0] - '0';
    char letter;
    if (first == 0)
        letter = difference ? '%' : '@';
    else if (v > 0)
        letter = static_cast<char>((difference ? 'J' : 'A') + first - 1);
    else
        letter = static_cast<char>((difference ? 'j' : 'a') + first - 1);
    return letter + d.substr(1);
}

// A repeat count: its first digit as a DUP letter ("S".."Z" 1..8, "s" 9), then the others.
std::string dupText(std::size_t count) {
    const std::string d = std::to_string(count);
    const int first = d[0] - '0';
    return (first == 9 ? 's' : static_cast<char>('S' + first - 1)) + d.substr(1);
}

// Tokens with runs of equal ones as the token and its count.
std::vector<std::string> withRepeats(const std::vector<std::string>& tokens) {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < tokens.size();) {
        std::size_t run = 1;
        while (k + run < tokens.size() && tokens[k + run] == tokens[k]) ++run;
        out.push_back(run > 1 ? tokens[k] + dupText(run) : tokens[k]);
        k += run;
    }
    return out;
}

struct Generated {
    std::string text;
    std::vector<double> x, y;
    std::string what;
};

// A label line: perhaps indented, spelled as the standard lets it be compared, perhaps with a
// comment after its value.
std::string label(Random& r, const std::string& name, const std::string& value) {
    std::string spelled = name;
    switch (r.below(4)) {
    case 1:
        for (char& c : spelled)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        break;
    case 2:
        spelled.insert(1, "_");
        break;
    case 3:
        spelled.insert(1, " ");
        break;
    default:
        break;
    }
    std::string line = (r.chance(20) ? std::string(r.between(1, 3), ' ') : "") + "##" + spelled +
                       "=" + (r.chance(70) ? " " : "") + value;
    if (r.chance(15)) line += " $$ note";
    return line;
}

const std::vector<double> kFactors = {1, 0.5, 0.25, 2, 0.125, 1.0 / 1024, 0.001, 1e-6, 10, 3};
const std::vector<std::string> kFactorTexts = {
    "1", "0.5", "0.25", "2", "0.125", "9.765625E-04", "0.001", "1E-6", "10", "3"};

// One equidistant table in one form.
Generated equidistant(Random& r, Form form) {
    Generated g;
    const std::size_t n = static_cast<std::size_t>(r.between(2, r.chance(10) ? 600 : 60));
    const int magnitude = r.below(7);
    long long bound = 1;
    for (int k = 0; k <= magnitude; ++k) bound *= 10;
    std::vector<long long> ys(n);
    for (std::size_t k = 0; k < n; ++k) {
        if (k > 0 && r.chance(30))
            ys[k] = ys[k - 1]; // runs for the repeats
        else if (k > 0 && r.chance(40))
            ys[k] = ys[k - 1] + r.between(-12, 12); // small steps for the differences
        else
            ys[k] = r.between(-bound, bound);
    }
    const long long x0 = r.between(-5000, 5000),
                    dx = r.chance(20) ? -r.between(1, 4) : r.between(1, 4);
    const int xf = r.below(static_cast<int>(kFactors.size()));
    const int yf = r.below(static_cast<int>(kFactors.size()));
    const bool xFactor = r.chance(90), yFactor = r.chance(90);
    const double XF = xFactor ? kFactors[xf] : 1, YF = yFactor ? kFactors[yf] : 1;
    for (std::size_t k = 0; k < n; ++k) {
        g.x.push_back(static_cast<double>(x0 + static_cast<long long>(k) * dx) * XF);
        g.y.push_back(static_cast<double>(ys[k]) * YF);
    }

    const std::string eol = r.chance(50) ? "\r\n" : "\n";
    std::vector<std::string> lines = {label(r, "TITLE", "generated"), label(r, "JCAMP-DX", "4.24")};
    if (xFactor) lines.push_back(label(r, "XFACTOR", kFactorTexts[xf]));
    if (yFactor) lines.push_back(label(r, "YFACTOR", kFactorTexts[yf]));
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", g.x.front());
    lines.push_back(label(r, "FIRSTX", text));
    std::snprintf(text, sizeof text, "%.17g", g.x.back());
    lines.push_back(label(r, "LASTX", text));
    if (r.chance(60)) {
        std::snprintf(text, sizeof text, "%.17g", static_cast<double>(dx) * XF);
        lines.push_back(label(r, "DELTAX", text));
    }
    lines.push_back(label(r, "NPOINTS", std::to_string(n)));
    lines.push_back(label(r, "XYDATA", "(X++(Y..Y))"));

    const std::size_t width = static_cast<std::size_t>(r.between(1, r.chance(20) ? 40 : 12));
    const bool checks = form == Form::Dif || form == Form::DifDup;
    const bool checkLineAtEnd = checks && r.chance(50);
    const bool blanks = r.chance(30); // compressed values apart by blanks
    const int fixWidth = static_cast<int>(r.between(10, 14));
    // now and then every line's abscissa lies most of a step off (a writer's rounding): the
    // declared axis, which the values follow, then wins
    const bool offAxis = r.chance(8);
    auto xText = [&](std::size_t k) {
        const long long x = x0 + static_cast<long long>(k) * dx;
        if (!offAxis) return std::to_string(x);
        // x + 0.7 dx, written as a decimal
        const long long tenths = 10 * x + 7 * dx;
        const std::string d = digitsOf(tenths);
        return std::string(tenths < 0 ? "-" : "") +
               (d.size() > 1 ? d.substr(0, d.size() - 1) : "0") + "." + d.back();
    };
    auto fixed = [&](const std::string& t) {
        return std::string(t.size() < static_cast<std::size_t>(fixWidth) ? fixWidth - t.size() : 1,
                           ' ') +
               t;
    };
    for (std::size_t a = 0; a < n;) {
        std::size_t b = std::min(n, a + width);         // the points [a, b) the line stores
        if (checkLineAtEnd && b == n && b - a > 1) --b; // the last point on a line of its own
        std::string line;
        if (form == Form::Affn || form == Form::Pac) {
            line = xText(a);
            for (std::size_t k = a; k < b; ++k) {
                if (form == Form::Pac) {
                    line += (r.chance(20) ? " " : "") + std::string(ys[k] < 0 ? "-" : "+") +
                            digitsOf(ys[k]);
                } else {
                    line +=
                        r.pick<std::string>({" ", "  ", ",", ", ", " , "}) + plainText(ys[k], r);
                }
            }
        } else if (form == Form::Fix) {
            line = fixed(xText(a));
            for (std::size_t k = a; k < b; ++k) line += fixed(std::to_string(ys[k]));
        } else {
            std::vector<std::string> tokens = {letterText(ys[a], false)};
            for (std::size_t k = a + 1; k < b; ++k)
                tokens.push_back(checks ? letterText(ys[k] - ys[k - 1], true)
                                        : letterText(ys[k], false));
            // the Y check: the difference to the first point of the next line
            if (checks && b < n) tokens.push_back(letterText(ys[b] - ys[b - 1], true));
            if (form == Form::Dup) tokens = withRepeats(tokens);
            if (form == Form::DifDup) {
                std::vector<std::string> rest = withRepeats({tokens.begin() + 1, tokens.end()});
                tokens.resize(1);
                tokens.insert(tokens.end(), rest.begin(), rest.end());
            }
            line = xText(a) + (blanks ? " " : "");
            for (std::size_t t = 0; t < tokens.size(); ++t)
                line += (blanks && t > 0 ? " " : "") + tokens[t];
        }
        if (r.chance(10)) line = std::string(r.between(1, 2), ' ') + line;
        if (r.chance(10)) line += "  ";
        if (r.chance(8)) line += " $$ line " + std::to_string(a);
        if (r.chance(5)) lines.push_back("$$ a comment between lines");
        lines.push_back(line);
        a = b;
    }
    lines.push_back(label(r, "END", ""));
    for (const std::string& l : lines) g.text += l + eol;
    g.what = "form " + std::to_string(static_cast<int>(form)) + ", " + std::to_string(n) +
             " points, " + std::to_string(width) + " a line" + (offAxis ? ", off the axis" : "");
    return g;
}

// One table of pairs under one of its labels, any number to a line.
Generated pairs(Random& r) {
    Generated g;
    const std::size_t n = static_cast<std::size_t>(r.between(1, 80));
    const int xf = r.below(static_cast<int>(kFactors.size()));
    const int yf = r.below(static_cast<int>(kFactors.size()));
    const bool factors = r.chance(85);
    const double XF = factors ? kFactors[xf] : 1, YF = factors ? kFactors[yf] : 1;
    std::vector<std::pair<long long, long long>> raw;
    for (std::size_t k = 0; k < n; ++k) {
        raw.emplace_back(r.between(-100000, 100000), r.between(-10000000, 10000000));
        g.x.push_back(static_cast<double>(raw.back().first) * XF);
        g.y.push_back(static_cast<double>(raw.back().second) * YF);
    }
    const std::string eol = r.chance(50) ? "\r\n" : "\n";
    std::vector<std::string> lines = {label(r, "TITLE", "pairs"), label(r, "JCAMP-DX", "5.01")};
    if (factors) {
        lines.push_back(label(r, "XFACTOR", kFactorTexts[xf]));
        lines.push_back(label(r, "YFACTOR", kFactorTexts[yf]));
    }
    lines.push_back(label(r, "NPOINTS", std::to_string(n)));
    const std::string table = r.pick<std::string>({"PEAK TABLE", "XYPOINTS", "XYDATA"});
    lines.push_back(label(r, table, "(XY..XY)"));
    const std::size_t width = static_cast<std::size_t>(r.between(1, 8));
    const std::string within = r.pick<std::string>({",", ", ", " ,", " "});
    const std::string between = r.pick<std::string>({" ", ";", "; ", "  ", " ; "});
    for (std::size_t a = 0; a < n; a += width) {
        std::string line;
        for (std::size_t k = a; k < std::min(n, a + width); ++k) {
            if (k > a) line += between;
            line += plainText(raw[k].first, r) + within + plainText(raw[k].second, r);
        }
        if (r.chance(10)) line += " $$ pairs";
        lines.push_back(line);
    }
    lines.push_back(label(r, "END", ""));
    for (const std::string& l : lines) g.text += l + eol;
    g.what = table + ", " + std::to_string(n) + " pairs, " + std::to_string(width) + " a line";
    return g;
}

::testing::AssertionResult readsBack(const Generated& g, int round) {
    Decoded d;
    try {
        d = decodeJcamp(Source::memory(g.text, "generated.jdx"));
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure()
               << "round " << round << " (" << g.what << "): " << e.what() << "\n"
               << g.text;
    }
    if (d.spectra.size() != 1 || d.spectra[0].meta.has("rejected"))
        return ::testing::AssertionFailure()
               << "round " << round << " (" << g.what << "): not read\n"
               << g.text;
    const Spectrum& sp = d.spectra[0];
    if (sp.x.size() != g.x.size() || sp.y.size() != g.y.size())
        return ::testing::AssertionFailure()
               << "round " << round << " (" << g.what << "): " << sp.x.size() << " points, not "
               << g.x.size() << "\n"
               << g.text;
    // the differences add up as the reader sums them: exact for binary factors, within a few
    // units in the last place of the largest value for decimal ones
    double scaleX = 0, scaleY = 0;
    for (std::size_t k = 0; k < g.x.size(); ++k) {
        scaleX = std::max(scaleX, std::abs(g.x[k]));
        scaleY = std::max(scaleY, std::abs(g.y[k]));
    }
    for (std::size_t k = 0; k < g.x.size(); ++k) {
        if (std::abs(sp.x[k] - g.x[k]) > 1e-12 * (scaleX + 1) ||
            std::abs(sp.y[k] - g.y[k]) > 1e-12 * (scaleY + 1))
            return ::testing::AssertionFailure()
                   << "round " << round << " (" << g.what << "): point " << k << " is (" << sp.x[k]
                   << ", " << sp.y[k] << "), not (" << g.x[k] << ", " << g.y[k] << ")\n"
                   << g.text;
    }
    return ::testing::AssertionSuccess();
}

TEST(JcampGenerated, EveryFormReadsBackToItsValues) {
    Random r{20270104};
    int failures = 0;
    for (int round = 0; round < 3500 && failures < 5; ++round) {
        const Generated g = round % 8 == 7 ? pairs(r) : equidistant(r, kForms[round % 7]);
        const ::testing::AssertionResult result = readsBack(g, round);
        EXPECT_TRUE(result);
        if (!result) ++failures;
    }
}

} // namespace
} // namespace trelvo

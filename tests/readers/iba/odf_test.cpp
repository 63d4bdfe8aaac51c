// Two-column files: the points they hold, and their three conversions as the driver calls them.
#include "readers/iba/iba.h"

#include "odf_fixture.h"
#include "outputs/iba/iba.h"
#include "runtime/failure.h"
#include "runtime/session.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace trelvo {
namespace {

using test::Bench;
using test::readBytes;
using test::writeBytes;

Decoded decodeText(const std::string& text) {
    return decodeOdf(Source::memory(text, "x.odf"));
}

TEST(OdfDecoder, PointsOfEveryLineForm) {
    // the driver's own lines, a comma between the texts, print zones, a lone LF, no last line end
    const Decoded d = decodeText(" 0  5\r\n 1 -2.5\r\n2.25,1E+20\n 3             .5\r 4  7");
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    EXPECT_EQ(d.format, "odf");
    EXPECT_EQ(sp.x, (std::vector<double>{0, 1, 2.25, 3, 4}));
    EXPECT_EQ(sp.y, (std::vector<double>{5, -2.5, 1e20, .5, 7}));
    EXPECT_TRUE(sp.counts.empty());
    EXPECT_FALSE(sp.liveTime || sp.realTime || sp.start);
    EXPECT_TRUE(sp.xUnit.empty() && sp.yUnit.empty());
}

TEST(OdfDecoder, FilesWithoutWholePointsFail) {
    struct Case {
        const char* what;
        std::string text;
        int failure;
    };
    const Case cases[] = {
        {"empty", "", err::PastEnd},
        {"an abscissa without its ordinate", " 0  5\r\n 1", err::PastEnd},
        {"a text for an ordinate", " 0  five\r\n", err::TypeMismatch},
        {"a text for an abscissa", "zero 5\r\n", err::TypeMismatch},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::failureOf([&] { decodeText(c.text); }), c.failure) << c.what;
}

TEST(OdfDecoder, AFileOfManyReadingWindowsGivesThePointsOfItsText) {
    // a file is read a window of lines at a time: the points are those of the whole text
    std::string text;
    for (long i = 0; text.size() < (3u << 20); ++i)
        text += " " + std::to_string(i) + (i % 3 ? "  " : ",") + std::to_string(i * 7 % 1001) +
                (i % 5 ? "\r\n" : "\n");
    Bench b;
    const std::string path = b.file("big.odf");
    writeBytes(path, text);
    const Decoded fromFile = decodeOdf(Source::file(path));
    const Decoded fromText = decodeText(text);
    EXPECT_GT(fromFile.spectra.at(0).size(), 200000u);
    EXPECT_EQ(fromFile.spectra.at(0).x, fromText.spectra.at(0).x);
    EXPECT_EQ(fromFile.spectra.at(0).y, fromText.spectra.at(0).y);
}

TEST(OdfConversion, OptionsChooseTheOutputs) {
    struct Case {
        bool omdaq, dxp, spo;
        std::vector<const char*> written;
    };
    const Case cases[] = {
        {true, false, false, {"s._"}},
        {true, true, false, {"s._"}}, // the OMDAQ file comes first
        {false, true, false, {"s.2xp", "s.dxp", "s.4xp"}},
        {false, false, false, {"s.dat"}},
        {false, false, true, {"s.spo"}}, // the channel file itself gets the heading
    };
    for (const Case& c : cases) {
        Bench b;
        b.s.cOMDAQ = c.omdaq;
        b.s.cDXP = c.dxp;
        b.s.SPO = c.spo;
        std::string name = test::writeOdf(b.file("s.odf"), {10, 20, 30});
        renderFile(renderOdf, decodeOdf, name, b.s);
        EXPECT_EQ(name, b.file("s.odf"));
        std::size_t files = 0;
        for (const auto& e : std::filesystem::directory_iterator(b.file("")))
            files += e.path().extension() != ".odf";
        EXPECT_EQ(files, c.written.size());
        for (const char* f : c.written) EXPECT_TRUE(std::filesystem::exists(b.file(f))) << f;
        if (!c.omdaq && !c.dxp && !c.spo) {
            EXPECT_EQ(readBytes(b.file("s.dat")), "      10      20      30");
        }
    }
}

} // namespace
} // namespace trelvo

/*
 * Tests of the XML point conversion: renderFile turns points.xml into a two-column points.odf, and
 * decodeGenericXml gives the same points as numbers and texts. Commas and line ends both separate
 * fields, and only Data elements inside a DataBlock count as points.
 */
#include "model/source.h"
#include "outputs/mca/mca.h"
#include "readers/mca/mca.h"

#include "runtime/failure.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace trelvo::test {
namespace {

std::string convert(Bench& b, const std::string& content, std::string* path = nullptr) {
    std::string p = b.file("points.xml");
    writeBytes(p, content);
    // The rendering changes p to the path of the file it wrote, so the read below returns the
    // output and not the XML.
    renderFile(renderGenericXml, decodeGenericXml, p, b.s);
    if (path) *path = p;
    return readBytes(p);
}

TEST(GenericXmlReader, PointsOfTheDataBlock) {
    Bench b;
    std::string path;
    // The points 7 7 and 9 9 lie outside the block and must not appear. The second point inside it
    // stands on one line, its elements split by commas, and its 2.5E3 is written as the text it
    // was.
    const std::string out =
        convert(b,
                crlf({"<?xml version=\"1.0\"?>", "<Data>", "<x>7</x>", "<y>7</y>", "</Data>",
                      "<DataBlock>", "  <Data>", "  <x>1.5</x>", "  <y>20</y>", "  </Data>",
                      "<Note>skipped</Note>", "<Data>,<x>2.5E3</x>,<y>-21</y>,</Data>",
                      "</DataBlock>", "<Data>", "<x>9</x>", "<y>9</y>", "</Data>"}),
                &path);
    EXPECT_EQ(path, b.file("points.odf"));
    EXPECT_EQ(out, "1.5 20\r\n2.5E3 -21\r\n");
}

TEST(GenericXmlReader, NoDataBlockGivesAnEmptyFile) {
    Bench b;
    EXPECT_EQ(convert(b, crlf({"<Data>", "<x>1</x>", "<y>2</y>", "</Data>"})), "");
    for (const std::string empty : {"", "   "}) // not even a field: failure 62
        EXPECT_EQ(failureOf([&] { convert(b, empty); }), err::PastEnd);
    // A block that is never closed and blanks at the end of the file do no harm once the point is
    // complete.
    EXPECT_EQ(convert(b, "<DataBlock>\n<Data>\n<x>1</x>\n<y>2</y>\n</Data>\n   "), "1 2\r\n");
}

TEST(GenericXmlReader, DecimalCommaShiftsTheFields) {
    Bench b;
    // "<x>1" and "5</x>" are too short to hold both tags; "<y>20</y>" is taken as the closing
    // element, and "</Data>" is skipped
    EXPECT_EQ(convert(b, crlf({"<DataBlock>", "<Data>", "<x>1,5</x>", "<y>20</y>", "</Data>",
                               "<Data>", "<x>3</x>", "<y>4</y>", "</Data>", "</DataBlock>"})),
              " \r\n3 4\r\n");
}

TEST(GenericXmlReader, PointCutShortByTheEndOfTheFile) {
    Bench b;
    try {
        // The file ends after x, so the point has no y and the whole conversion fails.
        convert(b, crlf({"<DataBlock>", "<Data>", "<x>1</x>"}));
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.number(), err::PastEnd);
    }
    EXPECT_FALSE(std::filesystem::exists(b.file("points.odf"))); // nothing left behind
}

TEST(GenericXmlDecoder, PointsAsNumbersAndAsTheirTexts) {
    const Decoded d = decodeGenericXml(
        Source::memory(crlf({"<DataBlock>", "<Data>", "<x>1.5</x>", "<y>2.5E3</y>", "</Data>",
                             "<Data>", "<x>abc</x>", "<y>-21</y>", "</Data>", "</DataBlock>"}),
                       "p.xml"));
    ASSERT_EQ(d.spectra.size(), 1u);
    const Spectrum& sp = d.spectra[0];
    ASSERT_EQ(sp.x.size(), 2u);
    EXPECT_EQ(sp.x[0], 1.5);
    // "abc" gives NaN in x, which keeps x and y the same length; the text itself is found in meta,
    // where x and y texts alternate in file order.
    EXPECT_TRUE(std::isnan(sp.x[1]));
    EXPECT_EQ(sp.y, (std::vector<double>{2500, -21}));
    std::vector<std::string> texts;
    for (const FieldView& f : sp.meta)
        texts.push_back(std::string(f.key) + "=" + std::string(f.text));
    EXPECT_EQ(texts, (std::vector<std::string>{"x=1.5", "y=2.5E3", "x=abc", "y=-21"}));
}

} // namespace
} // namespace trelvo::test

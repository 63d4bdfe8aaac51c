// Generic XML point lists (".xml"). The file is read as fields separated by commas and line
// ends, without an XML parser. The points stand between the fields "<DataBlock>" and
// "</DataBlock>"; each is a field "<Data>" followed by the abscissa element, the ordinate
// element and one more field (the closing element), for example
//     <Data>
//     <x>1.5</x>
//     <y>20</y>
//     </Data>
// The value of an element is its field without the first 3 and the last 4 characters (a tag
// of one letter each side). The decoder keeps each point's two texts as they stand (the fields
// "x" and "y" of the spectrum, one pair per point) and their numbers as the abscissa and the
// values; a text that is no number gives NaN there.
#include "readers/mca/mca.h"

#include "model/formats/mca.h"
#include "model/source.h"
#include "runtime/failure.h"
#include "runtime/numtext.h"
#include "runtime/textfile.h"

#include <limits>
#include <memory>

namespace trelvo {
namespace {

// True when nothing but blanks is left to read: the file has no further field.
bool atEnd(const TextReader& in) {
    const std::string& b = in.bytes();
    for (std::size_t p = in.position(); p < b.size(); ++p)
        if (b[p] != ' ') return false;
    return true;
}

// The value of an element field: empty when the field is too short to hold both tags.
std::string elementValue(const std::string& field) {
    if (field.size() <= 7) return "";
    return field.substr(3, field.size() - 7);
}

// A text's number, NaN when it is none.
double valueOf(const std::string& text) {
    double v = 0;
    try {
        if (parseNumber(text, v)) return v;
    } catch (const Failure&) {
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

Decoded decodeGenericXml(const Source& src) {
    TextReader in = src.text();
    Decoded d;
    d.format = "xml";
    Spectrum& sp = d.spectra.emplace_back();
    auto texts = std::make_shared<XmlPointTexts>();
    sp.values = texts;
    if (atEnd(in))
        fail(err::PastEnd,
             "the file is empty"); // an empty file holds not even the data block's tag
    bool inBlock = false;
    while (!inBlock && !atEnd(in)) inBlock = in.readItem().text == "<DataBlock>";
    while (inBlock && !atEnd(in)) {
        const std::string field = in.readItem().text;
        if (field == "<Data>") {
            const std::string x = elementValue(in.readItem().text);
            const std::string y = elementValue(in.readItem().text);
            in.readItem(); // the closing element
            sp.x.push_back(valueOf(x));
            sp.y.push_back(valueOf(y));
            sp.meta.add("x", x);
            sp.meta.add("y", y);
            texts->points.emplace_back(x, y);
        } else if (field == "</DataBlock>") {
            break;
        }
    }
    return d;
}

} // namespace trelvo

// Generic XML point lists (".xml"). The file is read as fields separated by commas and line
// ends, without an XML parser. The points stand between the fields "<DataBlock>" and
// "</DataBlock>"; each is a field "<Data>" followed by the abscissa element, the ordinate
// element and one more field (the closing element), for example
//     <Data>
//     <x>1.5</x>
//     <y>20</y>
//     </Data>
// The value of an element is its field without the first 3 and the last 4 characters (a tag
// of one letter each side). The reader writes the two-column file itself, one line per point:
// the two values as they stand in the file, separated by one blank.
#include "readers/mca/mca.h"

#include "runtime/failure.h"
#include "runtime/paths.h"
#include "runtime/session.h"
#include "runtime/textfile.h"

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

} // namespace

void ConvFileG_XML(std::string& specinName, Session& s) {
    TextReader in(specinName);
    specinName = s.outputPath(baseName(specinName) + ".odf");
    TextWriter out(specinName, TextWriter::Mode::Create, s.regional.decimalSeparator);

    if (atEnd(in)) fail(err::PastEnd); // an empty file holds not even the data block's tag
    bool inBlock = false;
    while (!inBlock && !atEnd(in)) inBlock = in.readItem().text == "<DataBlock>";
    while (inBlock && !atEnd(in)) {
        const std::string field = in.readItem().text;
        if (field == "<Data>") {
            const std::string x = elementValue(in.readItem().text);
            const std::string y = elementValue(in.readItem().text);
            in.readItem(); // the closing element
            out.text(x).text(" ").text(y).endLine();
        } else if (field == "</DataBlock>") {
            break;
        }
    }
    out.close();
}

} // namespace trelvo

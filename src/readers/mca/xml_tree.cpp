/*
 * Turns the bytes of an XML file into a RapidXML tree and answers lookups on it by local name. The
 * XmlDocument constructor brings the bytes to UTF-8, refuses zero bytes and excessive nesting,
 * parses the text in place and then checks that one root element stands alone. The document owns
 * the text and the nodes, while an XmlElement is just a pointer to a node, so elements and the
 * views taken from them are valid only as long as their XmlDocument lives. An element must be
 * tested before its names, text or relatives are asked for, because these calls follow the pointer
 * unchecked.
 */
#include "readers/mca/xml_tree.h"

#include "runtime/failure.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#endif
#include <rapidxml/rapidxml.hpp>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <cstdint>

namespace trelvo {
namespace {

using Node = rapidxml::xml_node<char>;

// The flags of the parse: closing tags must match their opening tags (a stray end tag is a
// fault), and nothing else is kept than elements, attributes and character data.
constexpr int kParseFlags = rapidxml::parse_validate_closing_tags;

std::string_view view(const char* p, std::size_t n) {
    return p ? std::string_view(p, n) : std::string_view();
}

// The last colon counts: "DHS:Dose" gives "Dose", and a name without a colon comes back whole.
std::string_view localOf(std::string_view name) {
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Text, CDATA and other nodes that are not elements never match, not even when an empty `local`
// accepts every name.
bool matches(const Node* n, std::string_view local) {
    return n->type() == rapidxml::node_element &&
           (local.empty() || localOf(view(n->name(), n->name_size())) == local);
}

// Writes one code point in one to four bytes. For example 0x20AC takes the three-byte branch: 0xE0
// | 2, 0x80 | 0x02, 0x80 | 0x2C, which is E2 82 AC.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// UTF-16 text after its byte-order mark as UTF-8; an unpaired surrogate becomes U+FFFD.
std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    // One byte per 16-bit unit is exact for plain ASCII; other text makes the string grow.
    out.reserve(bytes.size() / 2);
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<std::uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    // Starts behind the two bytes of the byte-order mark; an odd last byte forms no unit and is
    // dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        std::uint32_t c = unit(i);
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const std::uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // The unit after it is not consumed here, so the next turn reads it as a character
                // of its own.
                c = 0xFFFD;
            }
        } else if (c >= 0xD800 && c < 0xE000) {
            // Takes a low surrogate without a high one before it, and a high one with no whole
            // unit left after it.
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

// The deepest nesting of elements in a document, read from its tags alone (comments, CDATA
// sections, processing instructions and declarations skipped): the parser descends once per
// level, so a document nested deeper than any real file is refused before it is parsed.
std::size_t nestingDepth(std::string_view b) {
    std::size_t depth = 0, deepest = 0;
    // An unterminated construct yields the end of the text, which ends the scan; reporting the
    // fault is left to the parser.
    auto skipPast = [&](std::size_t from, std::string_view end) {
        const std::size_t at = b.find(end, from);
        return at == std::string_view::npos ? b.size() : at + end.size();
    };
    for (std::size_t p = b.find('<'); p < b.size(); p = b.find('<', p)) {
        if (b.compare(p, 4, "<!--") == 0) {
            p = skipPast(p + 4, "-->");
        } else if (b.compare(p, 9, "<![CDATA[") == 0) {
            p = skipPast(p + 9, "]]>");
        } else if (b.compare(p, 2, "<?") == 0) {
            p = skipPast(p + 2, "?>");
        } else if (b.compare(p, 2, "<!") == 0) {
            p = skipPast(p + 2, ">");
        } else if (b.compare(p, 2, "</") == 0) {
            // A stray end tag must not take the unsigned depth below zero, where it would wrap to
            // a huge value.
            if (depth > 0) --depth;
            p = skipPast(p + 2, ">");
        } else {
            // the tag's end, past quoted attribute values
            std::size_t q = p + 1;
            // A '>' inside a quoted value, as in <a b="x>y">, does not end the tag, so the open
            // quote is tracked.
            char quote = 0;
            for (; q < b.size(); ++q) {
                if (quote) {
                    if (b[q] == quote) quote = 0;
                } else if (b[q] == '"' || b[q] == '\'') {
                    quote = b[q];
                } else if (b[q] == '>') {
                    break;
                }
            }
            // A self-closing tag opens no level: <a><b/></a> has depth 1. A tag cut off by the end
            // of the text is counted as opened.
            if (q >= b.size() || b[q - 1] != '/') deepest = std::max(deepest, ++depth);
            p = q;
        }
    }
    return deepest;
}

constexpr std::size_t kDeepestNesting = 1000;

} // namespace

// The nodes point into `buffer`, so it must not be changed or reassigned once parsed.
struct XmlDocument::Parsed {
    std::string buffer; // the document, parsed in place; it ends in a zero byte
    rapidxml::xml_document<char> doc;
    Node* root = nullptr;
};

XmlDocument::XmlDocument(std::string_view bytes) : parsed_(std::make_unique<Parsed>()) {
    std::string& b = parsed_->buffer;
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        b = fromUtf16(bytes, false);
    else if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF')
        b = fromUtf16(bytes, true);
    else
        b.assign(bytes);
    // a zero byte would end the parse early, as if the document stopped there
    if (b.find('\0') != std::string::npos)
        fail(err::BadRecord, "the file is not XML: it holds a zero byte");
    if (nestingDepth(b) > kDeepestNesting)
        fail(err::BadRecord,
             "the file nests its elements more than " + std::to_string(kDeepestNesting) + " deep");
    try {
        // The parser writes into the buffer (string ends, expanded references), so the checks that
        // need the original text have to come before this call.
        parsed_->doc.parse<kParseFlags>(b.data());
    } catch (const rapidxml::parse_error& e) {
        const char* where = e.where<char>();
        const char* begin = b.data();
        // A fault position outside the buffer is replaced by its end, which keeps the line count
        // below within bounds.
        const std::size_t at = where && where >= begin && where <= begin + b.size()
                                   ? static_cast<std::size_t>(where - begin)
                                   : b.size();
        const long line = 1 + static_cast<long>(std::count(begin, begin + at, '\n'));
        fail(err::BadRecord, "the file is not well-formed XML: " + std::string(e.what()) +
                                 " on line " + std::to_string(line));
    }
    // RapidXML itself accepts several top-level elements, so they are counted here; the first
    // becomes the root.
    int elements = 0;
    for (Node* n = parsed_->doc.first_node(); n; n = n->next_sibling())
        if (n->type() == rapidxml::node_element) {
            if (++elements == 1) parsed_->root = n;
        } else if (n->type() == rapidxml::node_data || n->type() == rapidxml::node_cdata) {
            fail(err::BadRecord, "the file is not well-formed XML: text outside its root element");
        }
    if (elements == 0) fail(err::BadRecord, "the file is not XML: it holds no element");
    if (elements > 1)
        fail(err::BadRecord, "the file is not well-formed XML: it has " + std::to_string(elements) +
                                 " root elements");
}

// Defined here because unique_ptr can destroy Parsed only where its full definition is known.
XmlDocument::~XmlDocument() = default;

XmlElement XmlDocument::root() const {
    return XmlElement(parsed_->root);
}

std::string_view XmlElement::name() const {
    return view(node_->name(), node_->name_size());
}

std::string_view XmlElement::localName() const {
    return localOf(name());
}

std::string_view XmlElement::attribute(std::string_view local) const {
    for (const rapidxml::xml_attribute<char>* a = node_->first_attribute(); a;
         a = a->next_attribute())
        if (localOf(view(a->name(), a->name_size())) == local)
            return view(a->value(), a->value_size());
    // A missing attribute and one with an empty value look the same to the caller.
    return {};
}

std::string XmlElement::text() const {
    std::string joined;
    // The view may point into `joined`, so it is copied before that local string goes away.
    return std::string(textView(joined));
}

// Nothing is copied until a second text turns up; then the first goes into `joined` and each later
// one is appended. Texts "1 2" and "3" join to "1 23", with no separator. Text inside child
// elements is not included.
std::string_view XmlElement::textView(std::string& joined) const {
    const Node* only = nullptr;
    int texts = 0;
    for (const Node* n = node_->first_node(); n; n = n->next_sibling())
        if (n->type() == rapidxml::node_data || n->type() == rapidxml::node_cdata) {
            if (++texts == 1) only = n;
            if (texts == 2) joined.assign(only->value(), only->value_size());
            if (texts >= 2) joined.append(n->value(), n->value_size());
        }
    const std::string_view t = texts == 0   ? std::string_view()
                               : texts == 1 ? view(only->value(), only->value_size())
                                            : std::string_view(joined);
    const std::size_t first = t.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    // For " 12 " the first kept index is 1 and the last is 2, so the length is 2 + 1 - 1 = 2.
    return t.substr(first, t.find_last_not_of(" \t\r\n") + 1 - first);
}

XmlElement XmlElement::parent() const {
    const Node* p = node_->parent();
    // The root's parent is RapidXML's document node, which is no element and so is returned as
    // none.
    return XmlElement(p && p->type() == rapidxml::node_element ? p : nullptr);
}

XmlElement XmlElement::firstChild(std::string_view local) const {
    for (const Node* n = node_->first_node(); n; n = n->next_sibling())
        if (matches(n, local)) return XmlElement(n);
    return {};
}

XmlElement XmlElement::nextSibling(std::string_view local) const {
    for (const Node* n = node_->next_sibling(); n; n = n->next_sibling())
        if (matches(n, local)) return XmlElement(n);
    return {};
}

std::vector<XmlElement> XmlElement::children(std::string_view local) const {
    std::vector<XmlElement> found;
    // The loop ends at the empty element that nextSibling returns after the last match.
    for (XmlElement e = firstChild(local); e; e = e.nextSibling(local)) found.push_back(e);
    return found;
}

} // namespace trelvo

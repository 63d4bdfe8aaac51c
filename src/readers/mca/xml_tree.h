// An XML document as a tree of elements, parsed by RapidXML (Debian's librapidxml-dev, a library
// of headers only, so that the Windows build has it too). Elements are matched by their local
// name, the part after a prefix: real N42 files use prefixes they never declare ("DHS:"), so
// no namespace is resolved. The parser expands only the five predefined entities and character
// references; a document type declaration is skipped, never read, so no external entity or
// DTD is fetched and no entity grows without bound.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rapidxml {
template <class Ch>
class xml_node;
}

namespace trelvo {

class XmlElement {
  public:
    XmlElement() = default; // none
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const XmlElement& o) const { return node_ == o.node_; }

    std::string_view name() const;      // as written, with its prefix
    std::string_view localName() const; // without it
    bool is(std::string_view local) const { return localName() == local; }
    // The value of the first attribute of that local name; empty when none.
    std::string_view attribute(std::string_view local) const;
    // The element's character data (text and CDATA children joined), blanks, tabs and line
    // ends around it removed.
    std::string text() const;
    // The same without a copy where the element holds one text (a long list of values): a view
    // of the document, or of `joined` where the texts had to be joined.
    std::string_view textView(std::string& joined) const;

    XmlElement parent() const; // none for the root
    // The first child element, or the next sibling element, of that local name (of any name
    // when empty).
    XmlElement firstChild(std::string_view local = {}) const;
    XmlElement nextSibling(std::string_view local = {}) const;
    std::vector<XmlElement> children(std::string_view local) const;

  private:
    friend class XmlDocument;
    explicit XmlElement(const rapidxml::xml_node<char>* node) : node_(node) {}
    const rapidxml::xml_node<char>* node_ = nullptr;
};

class XmlDocument {
  public:
    // Parses `bytes` (UTF-8, or UTF-16 with a byte-order mark, which is read as UTF-8). A
    // document that is not well-formed is failure 63, naming the fault and its line.
    explicit XmlDocument(std::string_view bytes);
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    XmlElement root() const;

  private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

// Calls `visit` for every element below `top` (not `top` itself), in document order.
template <class Visit>
void forEachElement(XmlElement top, Visit&& visit) {
    XmlElement e = top.firstChild();
    while (e) {
        visit(e);
        if (XmlElement c = e.firstChild()) {
            e = c;
            continue;
        }
        while (e && !(e == top)) {
            if (XmlElement n = e.nextSibling()) {
                e = n;
                break;
            }
            e = e.parent();
        }
        if (e == top) break;
    }
}

} // namespace trelvo

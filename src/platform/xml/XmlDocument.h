#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

// One element of a parsed document; valid while its document lives.
class XmlElement {
public:
    explicit XmlElement(pugi::xml_node node) : m_node(node) {}

    std::string_view Name() const { return m_node.name(); }
    // All character data inside the element, nested elements included, in document order.
    std::string InnerText() const;
    // Calls `visit(XmlElement)` for each child element, in document order.
    template <typename Visit> void ForEachChild(Visit visit) const {
        for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) {
                visit(XmlElement(child));
            }
        }
    }

private:
    pugi::xml_node m_node;
};

// A whole XML text parsed into memory.
class XmlDocument {
public:
    // Parses the text; on failure returns false and describes the fault in `error`.
    bool Load(std::string_view text, std::string& error);
    // The elements reached by a slash-separated path of element names from the document,
    // such as "root/drill/data", in document order.
    std::vector<XmlElement> SelectRows(std::string_view path) const;

private:
    pugi::xml_document m_doc;
};

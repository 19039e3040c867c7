/*
 * Parses XML with pugixml and reads rows and text out of the tree. Load must succeed first;
 * SelectRows then picks elements by path, and InnerText collects the text below one of them. The
 * elements refer to nodes owned by the document, so they must not be used after another Load.
 */
#include "platform/xml/XmlDocument.h"

namespace {

bool IsCharacterData(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

} // namespace

std::string XmlElement::InnerText() const {
    // The common case of one run of character data, without a walk.
    pugi::xml_node first = m_node.first_child();
    if (first && !first.next_sibling() && IsCharacterData(first)) {
        return first.value();
    }
    // A walk in document order without recursion, so that deep nesting cannot exhaust the stack.
    std::string text;
    pugi::xml_node node = first;
    while (node) {
        if (IsCharacterData(node)) {
            text += node.value();
        }
        if (node.type() == pugi::node_element && node.first_child()) {
            node = node.first_child();
            continue;
        }
        // After a last sibling, climb to the nearest ancestor that has a next one; arriving back
        // at m_node ends the walk. For <a>x<b>y</b>z</a> the result is "xyz".
        while (node != m_node && !node.next_sibling()) {
            node = node.parent();
        }
        node = node == m_node ? pugi::xml_node() : node.next_sibling();
    }
    return text;
}

bool XmlDocument::Load(std::string_view text, std::string& error) {
    pugi::xml_parse_result result = m_doc.load_buffer(text.data(), text.size());
    if (!result) {
        error = "not well-formed XML: " + std::string(result.description()) + " at byte " +
                std::to_string(result.offset);
        // A failed parse can leave a partial tree, which is dropped here.
        m_doc.reset();
        return false;
    }
    if (!m_doc.document_element()) {
        error = "not well-formed XML: no root element";
        return false;
    }
    return true;
}

std::vector<XmlElement> XmlDocument::SelectRows(std::string_view path) const {
    // Each path part replaces the level with its matching children. The first part names the root
    // element, and an empty path returns the document node itself.
    std::vector<pugi::xml_node> level{m_doc};
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        std::vector<pugi::xml_node> next;
        for (pugi::xml_node node : level) {
            for (pugi::xml_node child : node.children()) {
                if (child.type() == pugi::node_element && std::string_view(child.name()) == name) {
                    next.push_back(child);
                }
            }
        }
        level = std::move(next);
    }
    std::vector<XmlElement> rows;
    rows.reserve(level.size());
    for (pugi::xml_node node : level) {
        rows.emplace_back(node);
    }
    return rows;
}

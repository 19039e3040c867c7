#include "platform/xml/XmlDocument.h"

namespace {

void AppendText(pugi::xml_node node, std::string& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendText(child, out);
        }
    }
}

} // namespace

std::string XmlElement::InnerText() const {
    // The common case of one run of character data, without a walk.
    pugi::xml_node first = m_node.first_child();
    if (first && !first.next_sibling() &&
        (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata)) {
        return first.value();
    }
    std::string text;
    AppendText(m_node, text);
    return text;
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (pugi::xml_node child : m_node.children()) {
        if (child.type() == pugi::node_element) {
            children.emplace_back(child);
        }
    }
    return children;
}

bool XmlDocument::Load(std::string_view text, std::string& error) {
    pugi::xml_parse_result result = m_doc.load_buffer(text.data(), text.size());
    if (!result) {
        error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
        m_doc.reset();
        return false;
    }
    if (!m_doc.document_element()) {
        error = "no root element";
        return false;
    }
    return true;
}

std::vector<XmlElement> XmlDocument::SelectRows(std::string_view path) const {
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

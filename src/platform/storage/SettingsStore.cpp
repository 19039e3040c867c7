/*
 * Keeps settings as strings in a sorted map that mirrors a text file. The constructor fills the
 * map from the file once, and lookups then use memory alone. A set, or the removal of a present
 * key, changes the map first and then has Store rewrite the whole file through AtomicFile. Escape
 * and Unescape must stay exact opposites, or saved values would come back altered.
 */
#include "platform/storage/SettingsStore.h"

#include <charconv>

#include "platform/storage/AtomicFile.h"

namespace {

// One "key=value" line per entry; backslash, newline, carriage return and '=' escaped.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        // With '=' written as "\e", the first bare '=' on a line is the one between key and value.
        // The key "a=b" with value "1" is stored as a\eb=1.
        case '=':
            out += "\\e";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Returns false for a backslash at the end or before an unknown letter; `out` then holds only the
// part decoded so far.
bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (++i == text.size()) {
            return false;
        }
        switch (text[i]) {
        case '\\':
            out += '\\';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 'e':
            out += '=';
            break;
        default:
            return false;
        }
    }
    return true;
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path path) : m_sPath(std::move(path)) {
    // If the file is missing or cannot be read, the store starts with no values.
    const AtomicFile::ReadResult read = AtomicFile::Read(m_sPath, MAX_FILE_SIZE);
    if (read.status != AtomicFile::ReadResult::Status::Ok) {
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        const size_t equals = line.find('=');
        std::string key;
        std::string value;
        // Key and value must both decode before anything is stored. When a key occurs twice, the
        // later line wins.
        if (equals != std::string_view::npos && Unescape(line.substr(0, equals), key) &&
            Unescape(line.substr(equals + 1), value)) {
            m_values[std::move(key)] = std::move(value);
        }
    }
}

bool SettingsStore::HasKey(std::string_view key) const {
    return m_values.find(key) != m_values.end();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    const auto it = m_values.find(key);
    int value = 0;
    if (it == m_values.end()) {
        return defaultValue;
    }
    const char* end = it->second.data() + it->second.size();
    const auto [ptr, error] = std::from_chars(it->second.data(), end, value);
    // The whole text must be an int: "12x", an empty value or a number too large for int gives the
    // default.
    return error == std::errc() && ptr == end ? value : defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = m_values.find(key);
    return it == m_values.end() ? std::string(defaultValue) : it->second;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    return SetString(key, std::to_string(value));
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    const auto it = m_values.find(key);
    if (it != m_values.end()) {
        it->second = value;
    } else {
        m_values.emplace(std::string(key), std::string(value));
    }
    return Store();
}

bool SettingsStore::DeleteKey(std::string_view key) {
    const auto it = m_values.find(key);
    if (it == m_values.end()) {
        // Nothing changed, so the file is not rewritten, and the result is true even for a store
        // without a path.
        return true;
    }
    m_values.erase(it);
    return Store();
}

bool SettingsStore::Store() {
    // Without a path, a change reports false although the map already holds it.
    if (m_sPath.empty()) {
        return false;
    }
    std::string text;
    for (const auto& [key, value] : m_values) {
        text += Escape(key);
        text += '=';
        text += Escape(value);
        text += '\n';
    }
    std::string error;
    return AtomicFile::Write(m_sPath, {reinterpret_cast<const uint8_t*>(text.data()), text.size()}, error);
}

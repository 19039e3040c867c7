/*
 * Turns numbers and strings into JSON text and reads JSON text back into a tree of values. When
 * writing, AnyNumber settles NaN, infinities and zeros before FiniteNumber lays out the digits,
 * while strings are escaped and checked as UTF-8. Reading is recursive descent: one Parser moves a
 * single position forward over the text, and ParseValue calls itself for array items and object
 * members. A failure stores its message and byte position, and false travels up the calls until
 * Document returns nullopt.
 */
#include "platform/json/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Lays out the shortest digits the way ECMAScript's Number::toString does.
template <class T> std::string FiniteNumber(T value) {
    char buffer[64];
    // Without a precision, to_chars gives the fewest digits that read back to the same T.
    // Scientific form guarantees an exponent for the steps below to split off.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, size_t(result.ptr - buffer));
    std::string out;
    size_t pos = 0;
    if (text[0] == '-') {
        out += '-';
        pos = 1;
    }
    const size_t e = text.find('e');
    std::string digits;
    for (size_t i = pos; i < e; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    int exponent = 0;
    // from_chars accepts a minus sign but no plus, so a '+' is stepped over: 1.5e+03 is read from
    // "03", 1.2e-04 from "-04".
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    const int k = int(digits.size());
    // The value is 0.DIGITS times ten to the power n, so n says where the decimal point falls
    // among the k digits. 1500 has digits 15 and n = 4 and gets two zeros appended; 12.5 has n = 2
    // and splits after 12; 0.00012 has n = -3 and gets three zeros after "0."; 1e21 has n = 22 and
    // keeps an exponent.
    const int n = exponent + 1;
    if (k <= n && n <= 21) {
        out += digits;
        out.append(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, size_t(n));
        out += '.';
        out += digits.substr(size_t(n));
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(size_t(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

template <class T> std::string AnyNumber(T value) {
    // JSON has no literal for NaN or the infinities, so they leave as quoted strings, and Parse
    // gives them back as String values, not Number.
    if (std::isnan(value)) {
        return "\"NaN\"";
    }
    if (std::isinf(value)) {
        return value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    }
    if (value == 0) {
        return std::signbit(value) ? "-0" : "0";
    }
    return FiniteNumber(value);
}

// Length of the UTF-8 sequence at `text[i]`, or 0 when it is not a valid one.
size_t Utf8Length(std::string_view text, size_t i) {
    // Reads past the end give 0, which is no continuation byte, so a sequence cut off by the end
    // of the text fails without a separate length test.
    const auto byte = [&](size_t at) { return at < text.size() ? uint8_t(text[at]) : 0; };
    const uint8_t lead = byte(i);
    const auto cont = [&](size_t at) { return (byte(at) & 0xC0) == 0x80; };
    if (lead < 0x80) {
        return 1;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return cont(i + 1) ? 2 : 0;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        const uint8_t second = byte(i + 1);
        // After 0xE0 a second byte below 0xA0 would be an overlong form; after 0xED one above 0x9F
        // would encode a surrogate. The four-byte case likewise rules out overlong forms and code
        // points past U+10FFFF.
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) {
            return 0;
        }
        return cont(i + 1) && cont(i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uint8_t second = byte(i + 1);
        if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
            return 0;
        }
        return cont(i + 1) && cont(i + 2) && cont(i + 3) ? 4 : 0;
    }
    return 0;
}

// Expects a code point up to 0x10FFFF that is not a surrogate. The lead byte takes the top bits
// and each following byte six more: 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// Reads one document. The text and the error string must outlive it, and the error must start
// empty, because a failed object key looks at it to see whether ParseString has already reported.
class Parser {
public:
    Parser(std::string_view text, std::string& error) : m_text(text), m_error(error) {}

    std::optional<JsonText::Value> Document() {
        JsonText::Value value;
        if (!ParseValue(value, 0)) {
            return std::nullopt;
        }
        Blanks();
        if (m_iPos != m_text.size()) {
            return Fail("text after the JSON value");
        }
        return value;
    }

private:
    // Bounds the recursion, so deeply nested input ends in an error instead of using up the stack.
    // The outermost value has depth 0, so depth 64 still passes and 65 fails.
    static constexpr int MAX_DEPTH = 64;
    std::string_view m_text;
    std::string& m_error;
    size_t m_iPos = 0;

    std::nullopt_t Fail(const std::string& message) {
        m_error = message + " at byte " + std::to_string(m_iPos);
        return std::nullopt;
    }

    void Blanks() {
        while (m_iPos < m_text.size() && (m_text[m_iPos] == ' ' || m_text[m_iPos] == '\n' ||
                                          m_text[m_iPos] == '\r' || m_text[m_iPos] == '\t')) {
            ++m_iPos;
        }
    }

    bool Take(char c) {
        Blanks();
        if (m_iPos < m_text.size() && m_text[m_iPos] == c) {
            ++m_iPos;
            return true;
        }
        return false;
    }

    // Does not skip blanks, unlike Take, which keeps them out of numbers and escapes. The position
    // moves only on a match.
    bool Word(std::string_view word) {
        if (m_text.substr(m_iPos, word.size()) == word) {
            m_iPos += word.size();
            return true;
        }
        return false;
    }

    bool ParseValue(JsonText::Value& value, int depth) {
        if (depth > MAX_DEPTH) {
            Fail("nested too deeply");
            return false;
        }
        Blanks();
        if (m_iPos == m_text.size()) {
            Fail("a value is missing");
            return false;
        }
        const char c = m_text[m_iPos];
        if (c == '{') {
            ++m_iPos;
            value.kind = JsonText::Value::Kind::Object;
            if (Take('}')) {
                return true;
            }
            do {
                Blanks();
                std::string key;
                if (m_iPos >= m_text.size() || m_text[m_iPos] != '"' || !ParseString(key)) {
                    if (m_error.empty()) {
                        Fail("a key is missing");
                    }
                    return false;
                }
                if (!Take(':')) {
                    Fail("':' is missing");
                    return false;
                }
                value.members.push_back({std::move(key), JsonText::Value()});
                if (!ParseValue(value.members.back().value, depth + 1)) {
                    return false;
                }
            } while (Take(','));
            if (!Take('}')) {
                Fail("'}' is missing");
                return false;
            }
            return true;
        }
        if (c == '[') {
            ++m_iPos;
            value.kind = JsonText::Value::Kind::Array;
            if (Take(']')) {
                return true;
            }
            // A comma demands another item: in [1,] the second ParseValue meets the bracket and
            // fails.
            do {
                if (!ParseValue(value.items.emplace_back(), depth + 1)) {
                    return false;
                }
            } while (Take(','));
            if (!Take(']')) {
                Fail("']' is missing");
                return false;
            }
            return true;
        }
        if (c == '"') {
            value.kind = JsonText::Value::Kind::String;
            return ParseString(value.text);
        }
        if (Word("null")) {
            value.kind = JsonText::Value::Kind::Null;
            return true;
        }
        if (Word("true") || Word("false")) {
            value.kind = JsonText::Value::Kind::Bool;
            // Word has moved past the literal, so its last two letters tell which one matched:
            // "ue" means true, "se" means false.
            value.text = m_text[m_iPos - 1] == 'e' && m_text[m_iPos - 2] == 'u' ? "true" : "false";
            return true;
        }
        return ParseNumber(value);
    }

    bool ParseNumber(JsonText::Value& value) {
        const size_t start = m_iPos;
        const auto digits = [&] {
            const size_t from = m_iPos;
            while (m_iPos < m_text.size() && m_text[m_iPos] >= '0' && m_text[m_iPos] <= '9') {
                ++m_iPos;
            }
            return m_iPos > from;
        };
        Word("-");
        if (!digits()) {
            Fail("not a JSON value");
            return false;
        }
        if (Word(".") && !digits()) {
            Fail("digits missing after '.'");
            return false;
        }
        if (Word("e") || Word("E")) {
            if (!Word("+")) {
                Word("-");
            }
            if (!digits()) {
                Fail("exponent digits missing");
                return false;
            }
        }
        value.kind = JsonText::Value::Kind::Number;
        value.text = std::string(m_text.substr(start, m_iPos - start));
        return true;
    }

    // Needs exactly four hex digits: from_chars stops early at any other character, and its end
    // pointer then falls short. The position moves only on success.
    bool Hex4(uint32_t& code) {
        if (m_iPos + 4 > m_text.size()) {
            return false;
        }
        const auto result = std::from_chars(m_text.data() + m_iPos, m_text.data() + m_iPos + 4, code, 16);
        if (result.ptr != m_text.data() + m_iPos + 4) {
            return false;
        }
        m_iPos += 4;
        return true;
    }

    // Must be called on the opening quote; appends the decoded text to out and ends just past the
    // closing quote.
    bool ParseString(std::string& out) {
        ++m_iPos; // the opening quote
        for (;;) {
            if (m_iPos >= m_text.size()) {
                Fail("unterminated string");
                return false;
            }
            const char c = m_text[m_iPos++];
            if (c == '"') {
                return true;
            }
            // Where char is signed, UTF-8 bytes would be negative without the cast and count as
            // control characters.
            if (uint8_t(c) < 0x20) {
                Fail("raw control character in a string");
                return false;
            }
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_iPos >= m_text.size()) {
                Fail("unterminated string");
                return false;
            }
            const char escape = m_text[m_iPos++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                uint32_t code = 0;
                if (!Hex4(code)) {
                    Fail("bad \\u escape");
                    return false;
                }
                if (code >= 0xD800 && code <= 0xDBFF) {
                    uint32_t low = 0;
                    if (!Word("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) {
                        Fail("unpaired surrogate");
                        return false;
                    }
                    // The high half supplies the upper ten bits and the low half the lower ten:
                    // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    Fail("unpaired surrogate");
                    return false;
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                Fail("bad escape");
                return false;
            }
        }
    }
};

} // namespace

// Scans in stored order, so the first of several equal keys wins.
const JsonText::Value* JsonText::Value::Find(std::string_view key) const {
    for (const auto& [name, value] : members) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

std::string JsonText::Number(double value) {
    return AnyNumber(value);
}

// A separate overload finds the shortest digits at float width: 0.1f gives 0.1, where widening it
// to double first would give 0.10000000149011612.
std::string JsonText::Number(float value) {
    return AnyNumber(value);
}

std::string JsonText::String(std::string_view text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const uint8_t c = uint8_t(text[i]);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
                out += escape;
            } else if (const size_t length = Utf8Length(text, i)) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            } else {
                // Each bad byte gives one U+FFFD and the scan resumes at the next byte, so a valid
                // sequence right after it survives.
                out += "\xEF\xBF\xBD";
            }
        }
        ++i;
    }
    out += '"';
    return out;
}

std::optional<JsonText::Value> JsonText::Parse(std::string_view text, std::string& error) {
    error.clear();
    return Parser(text, error).Document();
}

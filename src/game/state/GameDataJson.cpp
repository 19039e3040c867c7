/*
 * Writes a record as JSON text and reads it back by walking the field tables. Write sends each
 * member through ValueJson, which chooses a number, text, array or list of entries from the
 * member's type. Read parses the text, checks the key set, then fills the record member by member
 * through JsonReader. The reader throws Failure at the first problem, and Read turns that into an
 * error message and an empty record.
 */
#include "game/state/GameDataJson.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "game/state/GameDataFields.h"
#include "platform/json/JsonText.h"

namespace {

using Json = JsonText::Value;

// An absent text becomes null and an empty one becomes a string, so the two stay distinct when
// read back.
std::string TextJson(const Text& text) {
    return text ? JsonText::String(*text) : "null";
}

// Keeps the whole list on one line without spaces: 1, 2 and 3 give [1,2,3], and an empty list
// gives [].
template <class T> std::string ArrayJson(const std::vector<T>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += JsonText::Number(items[i]);
    }
    return out + "]";
}

std::string ElementJson(const GameDataState& item) {
    return "{\"state\":" + ArrayJson(item.state) + "}";
}
std::string ElementJson(const GameDataQuestState& item) {
    return "{\"state\":" + ArrayJson(item.state) + "}";
}
std::string ElementJson(const GameHistoryData& item) {
    std::string out = "{";
    for (const GameHistoryField& field : GAME_HISTORY_FIELDS) {
        // The text starts as the opening brace alone, so a length above 1 means a member is
        // already there and needs a comma after it.
        if (out.size() > 1) {
            out += ',';
        }
        out += '"';
        out += field.name;
        out += "\":";
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), int GameHistoryData::*>) {
                    out += JsonText::Number(item.*member);
                } else {
                    out += TextJson(item.*member);
                }
            },
            field.member);
    }
    return out + "}";
}

// The order of the tests matters: numbers must be ruled out first, because asking an int for its
// value_type would not compile.
template <class T> std::string ValueJson(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return JsonText::Number(value);
    } else if constexpr (std::is_same_v<T, Text>) {
        return TextJson(value);
    } else if constexpr (std::is_arithmetic_v<typename T::value_type>) {
        return ArrayJson(value);
    } else {
        if (value.empty()) {
            return "[]";
        }
        std::string out = "[\n";
        // Each entry gets its own line, so one changed entry shows up as one changed line in a
        // diff. The last entry takes no comma, since JSON forbids a trailing one.
        for (size_t i = 0; i < value.size(); ++i) {
            out += "    " + ElementJson(value[i]) + (i + 1 < value.size() ? ",\n" : "\n");
        }
        return out + "  ]";
    }
}

// Carries the message from any depth of the reader straight to the catch in GameDataJson::Read.
struct Failure {
    std::string message;
};

// Converts parsed JSON into members by overload: the vector Read calls Read again for plain
// numbers and ReadElement for entries, which come back to Read for their own contents.
class JsonReader {
public:
    // Name of the top-level member being read, put in front of each message. The caller sets it
    // before each member; a fault deep in a list still reports only this name.
    std::string m_sWhere;

    [[noreturn]] void Fail(const std::string& message) const { throw Failure{m_sWhere + ": " + message}; }

    // The whole text must be consumed, not just a leading part: 1.5 stops at the point and 1e3 at
    // the e, so both are refused. 2147483648 is refused as out of range.
    void Read(const Json& json, int& out) const {
        if (json.kind != Json::Kind::Number) {
            Fail("not a number");
        }
        const char* end = json.text.data() + json.text.size();
        const auto result = std::from_chars(json.text.data(), end, out);
        if (result.ec != std::errc() || result.ptr != end) {
            Fail("not a 32-bit integer: " + json.text);
        }
    }

    // JSON has no number form for NaN or the infinities, so these three exact strings stand for
    // them; other strings fail.
    template <class T> void ReadFloating(const Json& json, T& out) const {
        if (json.kind == Json::Kind::String) {
            if (json.text == "NaN") {
                out = std::numeric_limits<T>::quiet_NaN();
            } else if (json.text == "Infinity") {
                out = std::numeric_limits<T>::infinity();
            } else if (json.text == "-Infinity") {
                out = -std::numeric_limits<T>::infinity();
            } else {
                Fail("not a number: \"" + json.text + "\"");
            }
            return;
        }
        if (json.kind != Json::Kind::Number) {
            Fail("not a number");
        }
        const char* end = json.text.data() + json.text.size();
        // Parsing goes directly to T, so the range is that of the member: 1e39 is refused for a
        // float but accepted for a double.
        const auto result = std::from_chars(json.text.data(), end, out);
        if (result.ec != std::errc() || result.ptr != end) {
            Fail("number out of range: " + json.text);
        }
    }
    void Read(const Json& json, double& out) const { ReadFloating(json, out); }
    void Read(const Json& json, float& out) const { ReadFloating(json, out); }

    void Read(const Json& json, Text& out) const {
        if (json.kind == Json::Kind::Null) {
            out.reset();
        } else if (json.kind == Json::Kind::String) {
            out = json.text;
        } else {
            Fail("not a string or null");
        }
    }

    // A missing key is a failure here and gets no default, which is what makes every member
    // compulsory.
    const Json& Member(const Json& json, const char* key) const {
        const Json* member = json.Find(key);
        if (member == nullptr) {
            Fail(std::string("no \"") + key + "\"");
        }
        return *member;
    }

    // Refuses keys the table lacks but does not notice missing ones; those are caught when Member
    // looks them up. Both checks together demand the exact set of names.
    template <size_t N, class Field>
    void CheckKeys(const Json& json, const std::array<Field, N>& fields) const {
        if (json.kind != Json::Kind::Object) {
            Fail("not an object");
        }
        for (const auto& [key, value] : json.members) {
            bool known = false;
            for (const Field& field : fields) {
                known = known || key == field.name;
            }
            if (!known) {
                Fail("unknown member \"" + key + "\"");
            }
        }
    }

    void ReadElement(const Json& json, GameDataState& out) const { Read(StateOf(json), out.state); }
    void ReadElement(const Json& json, GameDataQuestState& out) const { Read(StateOf(json), out.state); }
    const Json& StateOf(const Json& json) const {
        // Exactly one member, together with the lookup of "state" below, rules out extra keys
        // without a field table.
        if (json.kind != Json::Kind::Object || json.members.size() != 1) {
            Fail("a list entry is not {\"state\":[...]}");
        }
        return Member(json, "state");
    }
    void ReadElement(const Json& json, GameHistoryData& out) const {
        CheckKeys(json, GAME_HISTORY_FIELDS);
        for (const GameHistoryField& field : GAME_HISTORY_FIELDS) {
            std::visit([&](auto member) { Read(Member(json, field.name), out.*member); }, field.member);
        }
    }

    // Takes the length the JSON gives, replacing what the list held. Comparing lengths with those
    // of a new game is left to GameDataRepair::CheckShape.
    template <class T> void Read(const Json& json, std::vector<T>& out) const {
        if (json.kind != Json::Kind::Array) {
            Fail("not an array");
        }
        out.resize(json.items.size());
        for (size_t i = 0; i < out.size(); ++i) {
            if constexpr (std::is_arithmetic_v<T>) {
                Read(json.items[i], out[i]);
            } else {
                ReadElement(json.items[i], out[i]);
            }
        }
    }
};

} // namespace

std::string GameDataJson::Write(const GameData& data) {
    std::string out = "{\n";
    for (size_t i = 0; i < GAME_DATA_FIELDS.size(); ++i) {
        const GameDataField& field = GAME_DATA_FIELDS[i];
        out += "  \"";
        out += field.name;
        out += "\": ";
        // Every alternative of the variant must yield the same return type, so ValueJson returns a
        // string for all of them.
        out += std::visit([&](auto member) { return ValueJson(data.*member); }, field.member);
        out += i + 1 < GAME_DATA_FIELDS.size() ? ",\n" : "\n";
    }
    return out + "}\n";
}

GameDataJson::ParseResult GameDataJson::Read(std::string_view json) {
    ParseResult result;
    const std::optional<Json> document = JsonText::Parse(json, result.error);
    if (!document) {
        return result;
    }
    JsonReader reader;
    try {
        // Checked before any member is read, so a misspelt key is reported as unknown under its
        // own spelling, not as a missing member.
        reader.CheckKeys(*document, GAME_DATA_FIELDS);
        for (const GameDataField& field : GAME_DATA_FIELDS) {
            reader.m_sWhere = field.name;
            std::visit(
                [&](auto member) { reader.Read(reader.Member(*document, field.name), result.data.*member); },
                field.member);
        }
        result.ok = true;
    } catch (const Failure& failure) {
        result.error = failure.message;
        // Drops the members read before the failure, so a caller does not get a half-filled
        // record.
        result.data = GameData(GameData::Empty{});
    }
    return result;
}

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The pieces of a canonical JSON form: numbers laid out as ECMAScript lays them out,
// strings with the short escapes only, and a small parser for reading it back.
struct JsonText {
    // A parsed value; numbers keep their text so each field reads them at its own width.
    struct Value {
        struct Member;
        enum class Kind { Null, Bool, Number, String, Array, Object };
        Kind kind = Kind::Null;
        std::string text; // Number: as written; String: decoded; Bool: "true" or "false"
        std::vector<Value> items;
        std::vector<Member> members;

        const Value* Find(std::string_view key) const;
    };

    // The shortest text that reads back to the same double ("NaN", "Infinity" as strings).
    static std::string Number(double value);
    static std::string Number(float value);
    static std::string Number(int value) { return std::to_string(value); }
    // A quoted JSON string; bytes that are not UTF-8 become U+FFFD.
    static std::string String(std::string_view text);

    // nullopt with `error` set when the text is not one JSON value.
    static std::optional<Value> Parse(std::string_view text, std::string& error);
};

struct JsonText::Value::Member {
    std::string key;
    Value value;
};

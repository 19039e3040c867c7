/*
 * Checks the exact text JsonText produces for numbers and strings, comparing it with literals so
 * that a single differing character fails.
 */
#include <gtest/gtest.h>
#include <limits>

#include "platform/json/JsonText.h"

namespace {

TEST(JsonTextTest, NumbersAreLaidOutAsEcmaScriptDoes) {
    // 1e20 is still written out in full while 1e21 takes an exponent; at the small end the change
    // falls between 0.000001 and 1e-7. NaN and the infinities have no JSON number form, so they
    // come out as quoted strings.
    const std::pair<double, const char*> doubles[] = {
        {1500000000000, "1500000000000"},
        {77.5, "77.5"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {123456789012345680000.0, "123456789012345680000"},
        {5e-324, "5e-324"},
        {0.1, "0.1"},
        {-2.5e-8, "-2.5e-8"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {100, "100"},
        {-0.0, "-0"},
        {0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
        {-std::numeric_limits<double>::quiet_NaN(), "\"NaN\""},
        {std::numeric_limits<double>::infinity(), "\"Infinity\""},
        {-std::numeric_limits<double>::infinity(), "\"-Infinity\""},
    };
    for (const auto& [value, text] : doubles) {
        EXPECT_EQ(JsonText::Number(value), text);
    }
    // A float needs its own shortest digits: 0.1f widened to double would print as
    // 0.10000000149011612.
    const std::pair<float, const char*> floats[] = {
        {3.4028235e+38f, "3.4028235e+38"}, {0.1f, "0.1"},     {1e-6f, "0.000001"},
        {16777216.0f, "16777216"},         {999.9f, "999.9"}, {1.4e-45f, "1e-45"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(JsonText::Number(value), text);
    }
}

TEST(JsonTextTest, StringsUseOnlyTheShortEscapes) {
    EXPECT_EQ(JsonText::String("a\"b\\c\b\f\n\r\t\x01\x1f/\x7f"),
              "\"a\\\"b\\\\c\\b\\f\\n\\r\\t\\u0001\\u001f/\x7f\"");
    EXPECT_EQ(JsonText::String("\xEA\xB4\x91\xEB\xAC\xBC \xF0\x9F\x98\x80"),
              "\"\xEA\xB4\x91\xEB\xAC\xBC \xF0\x9F\x98\x80\"");
    // The literal is split after \xFF because the b would be read as another hex digit. Both
    // malformed bytes become U+FFFD, including the lone lead byte at the end.
    EXPECT_EQ(JsonText::String("a\xFF"
                               "b\xC3"),
              "\"a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\"");
}

} // namespace

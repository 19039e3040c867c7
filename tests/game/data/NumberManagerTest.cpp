#include <gtest/gtest.h>

#include <charconv>
#include <random>

#include "game/data/NumberManager.h"

namespace {

struct Case {
    double num;
    const char* text;
};

TEST(NumberManagerTest, ShortFormTruncatesToTwoDecimalsOfItsUnit) {
    const NumberManager numbers;
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {12.5, "12"},
        {999.9, "999"},
        {999.99, "999"},
        {0.5, "0"},
        {-5.5, "-5"},
        {-999999, "-999999"},
        {1000, "1.00K"},
        {1999, "1.99K"},
        {12345, "12.34K"}, // 12345 × 0.1 is 1234.5000000000002
        {1230, "1.23K"},   // 1230 × 0.1 is 123.00000000000001
        {999999, "999.99K"},
        {1000000, "1.00M"},
        {123456789, "123.45M"},
        {999999999, "999.99M"},
        {1e9, "1.00B"},
        {1e12, "1.00T"},
        {999999999999999, "999.99T"},
        {1e15, "1.00a"},
        {123456789012345678.0, "123.45a"},
        {1e18, "999.99a"},
        {1e300, "999.99a"},
        // The cut is made on the 15-digit general text, which may already have rounded up.
        {0.9999999999999999, "1"},
        {999.9999999999999, "1000"},
        {1999.9999999999998, "2.00K"},
        {1999.99999999999, "1.99K"},
        // Where that rounding reaches 1000 of a unit, the value is the next unit's 1.00.
        {999999.9999999999, "1.00M"},
        {999999999.9999999, "1.00B"},
        {999999999999999.9, "1.00a"},
        // The general text of these needs an exponent; their whole part is still the answer.
        {1e-7, "0"},
        {-1e-7, "-0"},
        {-1.5e20, "-150000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbers.GetNumber(c.num, true), c.text) << c.num;
    }
}

TEST(NumberManagerTest, WithDecimalsBelowAThousandShowsOneDecimal) {
    const NumberManager numbers;
    EXPECT_EQ(numbers.GetNumber(12.5, false), "12.5");
    EXPECT_EQ(numbers.GetNumber(0.3, false), "0.3");
    EXPECT_EQ(numbers.GetNumber(7, false), "7.0");
    EXPECT_EQ(numbers.GetNumber(-1234.56, false), "-1,234.6");
    EXPECT_EQ(numbers.GetNumber(12345, false), "12.34K");
}

TEST(NumberManagerTest, ThousandCommaText) {
    const NumberManager numbers;
    const Case cases[] = {
        {0, "0"},           {0.4, "0"},        {56, "56"},        {999, "999"},
        {1234, "1,234"},    {1234.5, "1,235"}, {99999, "99,999"}, {999999, "999,999"},
        {1e6, "1,000,000"}, {-1234, "-1,234"}, {-0.4, "0"},       {12345678901.0, "12,345,678,901"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbers.GetThousandCommaText(c.num), c.text) << c.num;
    }
    EXPECT_EQ(numbers.GetThousandCommaText(static_cast<float>(54321)), "54,321");
}

// The rule worked on decimal digits: `digits` × 10^exp10 shown in its unit, truncated.
std::string ExactShortForm(bool negative, const std::string& digits, int exp10) {
    const int wholeDigits = static_cast<int>(digits.size()) + exp10;
    // The first n digits of the value as a whole number, zero-padded.
    auto leading = [&](int n) {
        std::string out = digits.substr(0, static_cast<size_t>(std::max(0, std::min<int>(n, digits.size()))));
        out.append(static_cast<size_t>(std::max(0, n - static_cast<int>(digits.size()))), '0');
        return out.empty() ? std::string("0") : out;
    };
    if (negative || wholeDigits <= 3) {
        return std::string(negative ? "-" : "").append(leading(wholeDigits));
    }
    if (wholeDigits > 18) {
        return "999.99a";
    }
    const int unit = (wholeDigits - 1) / 3; // 1 K … 5 a
    const std::string hundredths = leading(wholeDigits - 3 * unit + 2);
    return hundredths.substr(0, hundredths.size() - 2) + "." + hundredths.substr(hundredths.size() - 2) +
           "KMBTa"[unit - 1];
}

TEST(NumberManagerTest, AgreesWithTheExactDecimalRule) {
    // Decimals of up to 15 significant digits, as the general text of a double shows them,
    // from far below 1 to beyond 10^18.
    const NumberManager numbers;
    std::mt19937_64 random(20261223);
    for (int i = 0; i < 200000; ++i) {
        const int length = std::uniform_int_distribution<int>(1, 15)(random);
        std::string digits(1, static_cast<char>('1' + random() % 9));
        for (int d = 1; d < length; ++d) {
            digits += static_cast<char>('0' + random() % 10);
        }
        const int exp10 = std::uniform_int_distribution<int>(-8, 20 - length)(random);
        const bool negative = random() % 8 == 0;
        const std::string text =
            std::string(negative ? "-" : "").append(digits).append("e").append(std::to_string(exp10));
        double num = 0;
        std::from_chars(text.data(), text.data() + text.size(), num);
        ASSERT_EQ(numbers.GetNumber(num, true), ExactShortForm(negative, digits, exp10)) << text;
    }
}

} // namespace

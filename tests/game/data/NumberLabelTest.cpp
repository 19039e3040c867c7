/*
 * A NumberLabel writes amounts into a text label, and these tests pin down when it must write and
 * when it may skip the work. A new amount, a new number style, a text set by other code and a
 * different label each call for a write.
 */
#include <gtest/gtest.h>

#include "game/data/NumberLabel.h"
#include "game/data/NumberManager.h"
#include "platform/scene/Text.h"

namespace {

class NumberLabelTest : public testing::Test {
protected:
    // Show is not handed a number manager, so the global instance has to be set before a test
    // calls it.
    NumberLabelTest() { NumberManager::instance = &numbers; }
    ~NumberLabelTest() override { NumberManager::instance = nullptr; }

    NumberManager numbers;
    platform::Text label;
    NumberLabel shown;
};

TEST_F(NumberLabelTest, WritesTheShortFormAndAgainOnlyWhenTheAmountChanges) {
    shown.Show(label, 12345);
    EXPECT_EQ(label.GetText(), "12.34K");
    // The revision reveals a repeated write, which the text cannot, since the same amount gives
    // the same text.
    const auto revision = label.Revision();
    shown.Show(label, 12345);
    EXPECT_EQ(label.Revision(), revision);
    shown.Show(label, 12349);
    EXPECT_EQ(label.GetText(), "12.34K") << "a new amount of the same text";
    shown.Show(label, 7);
    EXPECT_EQ(label.GetText(), "7");
    // -0.0 == 0.0 is true in C++, so comparing amounts with == would miss this change of sign.
    shown.Show(label, -0.0);
    EXPECT_EQ(label.GetText(), numbers.GetNumber(-0.0, true));
    shown.Show(label, 0.0);
    EXPECT_EQ(label.GetText(), numbers.GetNumber(0.0, true));
}

TEST_F(NumberLabelTest, ANewNumberStyleIsWrittenAtOnce) {
    shown.Show(label, 12345);
    numbers.SetStyle(NumberStyle::Scientific);
    shown.Show(label, 12345);
    EXPECT_EQ(label.GetText(), "1.23e4");
}

TEST_F(NumberLabelTest, ALabelChangedByAnyoneElseIsWrittenAgain) {
    shown.Show(label, 500);
    label.SetText("other");
    shown.Show(label, 500);
    EXPECT_EQ(label.GetText(), "500");

    platform::Text another;
    another.SetText("x");
    shown.Show(another, 500);
    EXPECT_EQ(another.GetText(), "500") << "another label";
}

} // namespace

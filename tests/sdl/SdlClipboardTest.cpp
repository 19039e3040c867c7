/*
 * Puts text on the desktop clipboard through SDL and reads it back, checking that newlines, quotes
 * and Korean letters survive and that setting empty text reads back as no value.
 */
#include "WindowFixture.h"

#include "platform/sdl/SdlClipboard.h"

namespace {

// The clipboard needs SDL's video, which the window brings.
class SdlClipboardTest : public WindowFixture {};

TEST_F(SdlClipboardTest, TextGoesOnTheDesktopClipboardAndComesBackWhole) {
    platform::SdlClipboard clipboard;
    const std::string text = "{\n  \"m_dUserGold\": 12.5,\n  \"name\": \"스트라토벡스\"\n}\n";
    ASSERT_TRUE(clipboard.SetText(text));
    EXPECT_EQ(clipboard.GetText(), text);
    ASSERT_TRUE(clipboard.SetText(""));
    EXPECT_EQ(clipboard.GetText(), std::nullopt) << "an empty clipboard holds no text";
}

} // namespace

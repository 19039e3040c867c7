#include <gtest/gtest.h>

#include "game/data/AssetStore.h"
#include "game/data/TextManager.h"

namespace {

TextManager LoadTexts(const std::string& language) {
    TextManager texts;
    texts.SetTableTexts(AssetStore::FromFolder(STRATOVEX_SOURCE_DIR "/tests/fixtures/tables"));
    texts.m_sSystemLanguage = language;
    texts.LoadLanguage();
    return texts;
}

TEST(TextManagerTest, OnlyKoreanSelectsTheKoreanTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"Korean", "텍스트 7"}, {"English", "Text 7"}, {"Japanese", "Text 7"},
        {"Chinese", "Text 7"},  {"korean", "Text 7"},  {"", "Text 7"},
    };
    for (const auto& [language, text] : cases) {
        EXPECT_EQ(LoadTexts(language).GetTextValue(7), text) << language;
    }
}

TEST(TextManagerTest, SquareBracketsBecomeTags) {
    const TextManager texts = LoadTexts("English");
    EXPECT_EQ(texts.GetTextValue(1), "<color=#FFFF00FF>Text</color> <size=18>1</size>");
    EXPECT_EQ(texts.GetTextValue(1, "value"), texts.GetTextValue(1));
    EXPECT_EQ(texts.GetTextValue(2), "Text 2");
    EXPECT_EQ(TextManager::ConvertMarkup("a]b[c"), "a>b<c");
}

TEST(TextManagerTest, NumberedLookups) {
    const TextManager texts = LoadTexts("English");
    EXPECT_EQ(texts.GetMineralName(0), "Text 401");
    EXPECT_EQ(texts.GetMineralName(17), "Text 418");
    EXPECT_EQ(texts.GetLabOpenInfo(0), "Text 123");
    EXPECT_EQ(texts.GetLabOpenInfo(3), "Text 126");
    EXPECT_EQ(texts.GetLabOpenInfo(14), "Text 137");
    EXPECT_EQ(texts.GetLabOpenInfo(15), "Text 136");
    EXPECT_EQ(texts.GetLabOpenInfo(16), "Text 137");
    EXPECT_EQ(texts.GetQuestInfo(245), "Text 846");
    EXPECT_EQ(texts.GetTip(99), "Text 1200");
    // A number beyond the table is empty rather than a crash.
    EXPECT_EQ(texts.GetTextValue(5000), "");
}

} // namespace

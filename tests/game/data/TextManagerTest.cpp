/*
 * Texts are loaded for a language from the fixture tables and looked up by number, and the
 * captions that the first frame writes into labels are checked. Most tests drive a TextManager by
 * hand in the order the code needs: table source, language, labels, then OnFirstFrame. One test
 * runs it in a real scene instead, where the system language and the frame loop take over those
 * steps.
 */
#include <gtest/gtest.h>

#include <deque>

#include "game/data/AssetStore.h"
#include "game/data/TextManager.h"
#include "platform/scene/SceneRunner.h"
#include "platform/scene/Text.h"
#include "support/TestServices.h"

namespace {

// The source of the tables is set first because LoadLanguage reads the chosen table from it.
TextManager LoadTexts(const std::string& language) {
    TextManager texts;
    texts.SetTableTexts(AssetStore::FromFolder(STRATOVEX_SOURCE_DIR "/tests/fixtures/tables"));
    texts.LoadLanguage(language);
    return texts;
}

TEST(TextManagerTest, OnlyKoreanSelectsTheKoreanTable) {
    // The name must match exactly, so "korean" in lower case and an empty name both get the
    // English texts.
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
    // Leaving the column out is the same as asking for "value".
    EXPECT_EQ(texts.GetTextValue(1, "value"), texts.GetTextValue(1));
    EXPECT_EQ(texts.GetTextValue(2), "Text 2");
    // Each bracket is replaced on its own, with no check that it has a partner or stands in the
    // right order.
    EXPECT_EQ(TextManager::ConvertMarkup("a]b[c"), "a>b<c");
}

TEST(TextManagerTest, NumberedLookups) {
    const TextManager texts = LoadTexts("English");
    // Mineral names start at text 401, so kind 17 is 401 + 17 = 418.
    EXPECT_EQ(texts.GetMineralName(0), "Text 401");
    EXPECT_EQ(texts.GetMineralName(17), "Text 418");
    // Indexes 0, 3 and 14 map to 123 plus the index, but 15 and 16 map to 121 plus the index.
    // Indexes 14 and 16 therefore share text 137.
    EXPECT_EQ(texts.GetLabOpenInfo(0), "Text 123");
    EXPECT_EQ(texts.GetLabOpenInfo(3), "Text 126");
    EXPECT_EQ(texts.GetLabOpenInfo(14), "Text 137");
    EXPECT_EQ(texts.GetLabOpenInfo(15), "Text 136");
    EXPECT_EQ(texts.GetLabOpenInfo(16), "Text 137");
    // Quest texts are offset by 601 and tips by 1101, so 245 gives 846 and 99 gives 1200.
    EXPECT_EQ(texts.GetQuestInfo(245), "Text 846");
    EXPECT_EQ(texts.GetTip(99), "Text 1200");
    // A number beyond the table is empty rather than a crash.
    EXPECT_EQ(texts.GetTextValue(5000), "");
}

// Labels the scene would hold, all starting with the text "-".
class Labels {
public:
    platform::Text* New() {
        platform::Text& label = m_pool.emplace_back();
        // The "-" marks a label that nothing has written yet, so a skipped caption cannot pass for
        // a written one.
        label.SetText("-");
        return &label;
    }
    std::vector<platform::Text*> List(int count) {
        std::vector<platform::Text*> list;
        for (int i = 0; i < count; ++i) {
            list.push_back(New());
        }
        return list;
    }

private:
    // A deque does not move its elements when one is added at the end, so the pointers handed out
    // by New stay valid; a vector could move them as it grows.
    std::deque<platform::Text> m_pool;
};

TEST(TextManagerTest, FirstFrameWritesTheFixedCaptions) {
    TextManager texts = LoadTexts("English");
    Labels labels;
    // The labels have to be in place before OnFirstFrame, which writes to those it finds.
    texts.textUpgradeBase = labels.List(3);
    texts.textPlanetTab = labels.New();
    texts.textPlanetName = labels.List(5);
    texts.textPlanetInfo = labels.List(2);
    texts.textPlanetMineral = labels.List(3);
    texts.textPlanetRock = labels.List(2);
    texts.textGameSetting = labels.List(6);
    texts.textLabTab = labels.List(4);
    texts.textLabMineral = labels.List(4);
    texts.textStarMineral = labels.List(4);
    texts.textStarTitle = labels.New();
    texts.textSelling = labels.New();
    texts.textLabInfoSpeed = labels.List(5);
    texts.textLabInfoCargo = labels.List(5);
    texts.textQuestTab = labels.List(3);
    texts.textStoreTab = labels.New();
    texts.textExit = labels.List(2);
    texts.textSkip = labels.New();
    texts.textTutorial = labels.List(2);
    texts.textReivew = labels.List(2);
    texts.OnFirstFrame();

    // Pairs of a label and the number of its text. The numbers do not always run with the index:
    // two planet mineral labels share 46, and the lab tabs take 107, 54, 55 and 87. Setting label
    // 3 is left out because its caption joins texts 63 and 106.
    const std::pair<platform::Text*, int> expected[] = {
        {texts.textUpgradeBase[0], 26},
        {texts.textUpgradeBase[2], 28},
        {texts.textPlanetTab, 45},
        {texts.textPlanetName[0], 419},
        {texts.textPlanetName[4], 423},
        {texts.textPlanetInfo[1], 48},
        {texts.textPlanetMineral[0], 46},
        {texts.textPlanetMineral[2], 46},
        {texts.textPlanetRock[1], 53},
        {texts.textGameSetting[0], 60},
        {texts.textGameSetting[5], 65},
        {texts.textLabTab[0], 107},
        {texts.textLabTab[1], 54},
        {texts.textLabTab[2], 55},
        {texts.textLabTab[3], 87},
        {texts.textLabMineral[0], 57},
        {texts.textLabMineral[1], 58},
        {texts.textLabMineral[2], 56},
        {texts.textLabMineral[3], 86},
        {texts.textStarMineral[2], 59},
        {texts.textStarMineral[3], 24},
        {texts.textStarTitle, 85},
        {texts.textSelling, 86},
        {texts.textLabInfoSpeed[4], 120},
        {texts.textLabInfoCargo[4], 109},
        {texts.textQuestTab[0], 81},
        {texts.textQuestTab[2], 83},
        {texts.textStoreTab, 121},
        {texts.textExit[0], 1279},
        {texts.textExit[1], 1280},
        {texts.textSkip, 99},
        {texts.textTutorial[1], 431},
        {texts.textReivew[0], 175},
        {texts.textReivew[1], 176},
    };
    for (const auto& [label, number] : expected) {
        EXPECT_EQ(label->GetText(), texts.GetTextValue(number)) << "text " << number;
    }
    // The fourth setting caption gains the note below it.
    EXPECT_EQ(texts.textGameSetting[3]->GetText(), "Text 63\n<size=15>Text 106</size>");
}

TEST(TextManagerTest, InASceneTheSystemLanguageChoosesAndTheFirstFrameWrites) {
    TestServices services;
    // The language is set before the scene exists, since the component takes it from the system
    // service and no test code calls LoadLanguage here.
    services.system.language = "Korean";
    platform::Text* selling = nullptr;
    {
        // The inner block destroys the runner before the last check, which needs the scene and its
        // TextManager gone. The services are declared outside it because the runner uses them for
        // as long as it lives.
        platform::SceneRunner runner(services.Get());
        runner.RegisterScene("Main", [&](platform::Scene& scene) {
            // The builder supplies the table source and the label, so both are there when the
            // first frame writes the captions.
            auto* texts = scene.CreateObject("TextManager")->AddComponent<TextManager>();
            texts->SetTableTexts(AssetStore::FromFolder(STRATOVEX_SOURCE_DIR "/tests/fixtures/tables"));
            selling = scene.CreateObject("textSelling")->AddComponent<platform::Text>();
            texts->textSelling = selling;
        });
        ASSERT_TRUE(runner.LoadScene("Main"));
        runner.StepFrame(TestServices::DEFAULT_DT);
        ASSERT_NE(TextManager::instance, nullptr);
        EXPECT_EQ(TextManager::instance->GetTextValue(7), "텍스트 7");
        EXPECT_EQ(selling->GetText(), "텍스트 86");
    }
    // The instance must be cleared along with the scene, or later code would find a pointer to a
    // destroyed component.
    EXPECT_EQ(TextManager::instance, nullptr);
}

TEST(TextManagerTest, LabelsThatDoNotExistYetAreSkipped) {
    TextManager texts = LoadTexts("English");
    Labels labels;
    // Lists may be shorter than the scene's full set, hold null entries or stay unset, and the
    // labels that do exist still get their captions.
    texts.textLabTab = {labels.New(), nullptr};
    texts.textGameSetting = {labels.New(), labels.New(), nullptr};
    texts.textLabInfoSpeed = labels.List(3);
    // A null first entry does not shift the numbering, so label 1 still gets 1280.
    texts.textExit = {nullptr, labels.New()};
    texts.OnFirstFrame();
    EXPECT_EQ(texts.textLabTab[0]->GetText(), "Text 107");
    EXPECT_EQ(texts.textGameSetting[1]->GetText(), "Text 61");
    // Index 2 of three labels gets text 120, as index 4 of five does in the first frame test, so
    // this caption is not the index plus a fixed number.
    EXPECT_EQ(texts.textLabInfoSpeed[2]->GetText(), "Text 120");
    EXPECT_EQ(texts.textExit[1]->GetText(), "Text 1280");
}

} // namespace

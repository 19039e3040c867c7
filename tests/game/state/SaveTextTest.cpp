/*
 * Checks the text form of a save, which must read back to the same record and must be refused with
 * a fitting fault and reason when it cannot be used. A bad text is made by swapping one piece of a
 * good one, so a case fails for that piece alone.
 */
#include <gtest/gtest.h>

#include "game/state/SaveText.h"
#include "support/BrokenSaveText.h"
#include "support/RichGameData.h"

namespace {

using Fault = SaveText::ReadResult::Fault;

TEST(SaveTextTest, ReadsBackWhatItWritesWithOrWithoutAByteOrderMark) {
    const std::string text = SaveText::Write(RichGameData());
    // The marks of an editor or a copied text must not matter: the three bytes EF BB BF in front,
    // or white space around the text.
    for (const std::string& form : {text, "\xEF\xBB\xBF" + text, "\n  " + text + "\r\n"}) {
        const SaveText::ReadResult read = SaveText::Read(form);
        ASSERT_TRUE(read.ok()) << read.reason;
        EXPECT_EQ(read.data, RichGameData());
    }
}

TEST(SaveTextTest, RefusesTextThatIsNoUsableSaveAndSaysWhy) {
    const std::string good = SaveText::Write(GameData());
    // The reason is a part of the expected message, so the rest of its wording may change.
    const struct {
        std::string text;
        Fault fault;
        const char* reason;
    } cases[] = {
        {"", Fault::NotASave, "a value is missing"},
        {"Hello, world", Fault::NotASave, "not a JSON value"},
        {good.substr(0, good.size() / 2), Fault::NotASave, "at byte"},
        {BrokenSaveText("\"m_iTutorial\": 0,\n", ""), Fault::NotASave, "no \"m_iTutorial\""},
        {BrokenSaveText("\"m_dUserGold\": 0", "\"m_dUserGold\": \"lots\""), Fault::NotASave, "m_dUserGold"},
        {BrokenSaveText("\"m_iPlanetKind\": 0", "\"m_iPlanetKind\": 7"), Fault::Unusable,
         "m_iPlanetKind is 7"},
        {BrokenSaveText("\"m_iDrillLv\": 0", "\"m_iDrillLv\": -1"), Fault::Unusable, "m_iDrillLv is -1"},
        // Values a load would bring into range quietly are refused here, so the game is the text's.
        {BrokenSaveText("\"m_dUserGold\": 0", "\"m_dUserGold\": \"NaN\""), Fault::Unusable,
         "m_dUserGold is \"NaN\", out of its range"},
        {BrokenSaveText("\"gameSetting\": [0,0,0,1,1,1]", "\"gameSetting\": [0,0,0]"), Fault::Unusable,
         "gameSetting has 3 entries"},
        {std::string(SaveText::MAX_SIZE + 1, ' '), Fault::TooLarge, "more than"},
    };
    // NotASave stands for text that cannot be read as a record, Unusable for a record with a value
    // or list length that is not accepted.
    for (const auto& c : cases) {
        const SaveText::ReadResult read = SaveText::Read(c.text);
        EXPECT_EQ(read.fault, c.fault) << c.reason;
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << c.reason << " / " << read.reason;
    }
}

} // namespace

/*
 * Checks the JSON form of a game record: its exact layout, the round trip through Write and Read,
 * and the errors for bad input. The layout test looks for fragments of the dump with their line
 * breaks, so a change of indentation, order or number format shows up. The fault test takes the
 * dump of a new game, damages one spot and expects Read to fail with a message that contains the
 * given words.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>

#include "game/state/GameDataJson.h"
#include "support/RichGameData.h"

namespace {

TEST(GameDataJsonTest, DumpIsOneLinePerMemberInSaveOrder) {
    const std::string json = GameDataJson::Write(RichGameData());
    ASSERT_TRUE(json.ends_with("}\n"));
    std::istringstream lines(json);
    std::vector<std::string> keys;
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "{");
    while (std::getline(lines, line)) {
        // Two spaces and a quote mark a top-level member. List entries are indented by four and a
        // closing line has no quote, so both are passed over.
        if (line.starts_with("  \"")) {
            // The key starts at offset 3, after the spaces and the quote. For m_iPlanetKind the
            // closing quote is at 16, so 16 - 3 = 13 characters are taken.
            keys.push_back(line.substr(3, line.find('"', 3) - 3));
            // A list opens on its key's line; its closing "  ]" carries the comma.
            EXPECT_TRUE(line.ends_with(",") || line.ends_with(": [")) << line;
        }
    }
    ASSERT_EQ(keys.size(), 44u);
    EXPECT_EQ(keys.front(), "m_iPlanetKind");
    EXPECT_EQ(keys[22], "m_fLab11Time");
    EXPECT_EQ(keys.back(), "arLabHistoryData");

    // Whole numbers carry no decimal point and very small ones keep an exponent.
    EXPECT_NE(json.find("\n  \"m_dMeter\": [99999999.5,1234.75,0.001,77.5,1e-7],\n"), std::string::npos);
    EXPECT_NE(json.find("\n  \"m_fKMeter\": [99999,1,0.5,77.5,12345],\n"), std::string::npos);
    // Null and an empty text are different values and must stay apart.
    EXPECT_NE(json.find("\n  \"m_sTimeLabDelay8\": null,\n  \"m_sTimeLabDelay9\": \"\",\n"),
              std::string::npos);
    EXPECT_NE(
        json.find(
            "\n  \"arEngineState\": [\n    {\"state\":[3,3,3,3,3,3,3,3,3,3,3,3,1,1,1,1,1,1,1,1]}\n  ],\n"),
        std::string::npos);
    // Non-ASCII text goes out as raw UTF-8 bytes, while quotes and line breaks are escaped, which
    // keeps an entry on one line.
    EXPECT_NE(
        json.find("\n    {\"m_iKind\":0,\"textInfo\":\"\xEA\xB4\x91\xEB\xAC\xBC 0\xEA\xB0\x9C "
                  "\xED\x8C\x90\xEB\xA7\xA4 \\\"ok\\\"\\n\",\"textTime\":\"12/10 00:30\",\"textGold\":null,"
                  "\"textStar\":\"0\",\"textMineral\":null,\"m_iMineralIcon\":-2,\"m_iMineralCnt\":0},\n"),
        std::string::npos);
    EXPECT_TRUE(json.ends_with("\"m_iMineralIcon\":7,\"m_iMineralCnt\":539}\n  ]\n}\n"));
    EXPECT_NE(GameDataJson::Write(GameData()).find("\n  \"arLabHistoryData\": []\n}\n"), std::string::npos);
}

TEST(GameDataJsonTest, ReadsBackWhatItWrites) {
    const GameDataJson::ParseResult rich = GameDataJson::Read(GameDataJson::Write(RichGameData()));
    ASSERT_TRUE(rich.ok) << rich.error;
    EXPECT_EQ(rich.data, RichGameData());
    const std::string extreme = GameDataJson::Write(ExtremeGameData());
    const GameDataJson::ParseResult back = GameDataJson::Read(extreme);
    ASSERT_TRUE(back.ok) << back.error;
    // Compared as text, since a NaN in the record would make == fail.
    EXPECT_EQ(GameDataJson::Write(back.data), extreme);
    // The lowest int has no positive counterpart, so reading its digits into an int and negating
    // afterwards would overflow.
    EXPECT_EQ(back.data.m_iTipMaxIdx, std::numeric_limits<int>::min());
}

TEST(GameDataJsonTest, BadJsonNamesTheFault) {
    const std::string good = GameDataJson::Write(GameData());
    // Changes the first match in a copy of the good dump. The fragment must occur there, since
    // replace throws when the search finds nothing.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Unlike the binary decoder, the reader takes a missing member as an error. 2147483648 is one
    // above the largest int, and 1e39 fits a double but not a float, which ends near 3.4e38.
    // Cutting three characters removes the last brace and the line breaks around it.
    const std::pair<std::string, const char*> cases[] = {
        {replaced("\"m_iTutorial\": 0,\n", ""), "no \"m_iTutorial\""},
        {replaced("{\n", "{\n  \"m_iExtra\": 1,\n"), "unknown member \"m_iExtra\""},
        {replaced("\"m_iOpState\": 0", "\"m_iOpState\": 2147483648"), "m_iOpState: not a 32-bit integer"},
        {replaced("\"m_iOpState\": 0", "\"m_iOpState\": 1.5"), "m_iOpState: not a 32-bit integer"},
        {replaced("\"m_dUserGold\": 0", "\"m_dUserGold\": \"lots\""), "m_dUserGold: not a number"},
        {replaced("\"m_fLab11Time\": 0", "\"m_fLab11Time\": 1e39"), "m_fLab11Time: number out of range"},
        {replaced("\"m_sTimeLab1\": \"\"", "\"m_sTimeLab1\": 5"), "m_sTimeLab1: not a string or null"},
        {replaced("\"gameSetting\": [0,0,0,1,1,1]", "\"gameSetting\": {}"), "gameSetting: not an array"},
        {replaced("{\"state\":[0,0,0", "{\"stat\":[0,0,0"), "arFactoryState: no \"state\""},
        {replaced("\"m_iOpState\": 0", "\"m_iOpState\": 0 0"), "at byte"},
        {good.substr(0, good.size() - 3), "'}' is missing"},
        {good + "x", "text after the JSON value"},
    };
    for (const auto& [json, error] : cases) {
        const GameDataJson::ParseResult read = GameDataJson::Read(json);
        EXPECT_FALSE(read.ok) << error;
        EXPECT_NE(read.error.find(error), std::string::npos) << error << " / " << read.error;
    }
}

} // namespace

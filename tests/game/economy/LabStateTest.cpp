/*
 * Checks which labs are open, how lab states change, and which times are stored when a timed lab
 * skill starts. A lab counts as locked while its state is negative, so 0 already means open.
 * Starting a skill takes the seconds per level from the research table and the current time from a
 * manual clock, and writes an end time and a cool-down end as text into the game record.
 */
#include "EconomyFixture.h"

#include <chrono>

#include "platform/core/ManualClock.h"
#include "platform/scene/Scene.h"

namespace {

class LabStateTest : public EconomyFixture {};

TEST_F(LabStateTest, NewGameLocksEveryLabButTheTwoChargeLabs) {
    for (int idx = 0; idx < GameData::LAB_CNT; ++idx) {
        EXPECT_EQ(data.isLabRock(idx), idx != 13 && idx != 14) << idx;
    }
}

TEST_F(LabStateTest, SettersWriteTheOneRecordOfTwentyStates) {
    // Lab 14 starts at 0, so adding 20 gives 20 and adding -1 then gives 19: the second argument
    // is a change, not a new value.
    data.AddSetLabState(14, 20);
    EXPECT_EQ(data.GetLabState(14), 20);
    data.AddSetLabState(14, -1);
    EXPECT_EQ(data.GetLabState(14), 19);

    data.SetLabState(4, 0);
    EXPECT_FALSE(data.isLabRock(4));
    data.SetLabState(19, 3);
    EXPECT_EQ(data.gameData.arLabState[0].state[19], 3);
    data.AddSetLabState(4, -1);
    EXPECT_TRUE(data.isLabRock(4));
}

} // namespace

namespace {

using namespace std::chrono;

class SkillTimeTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Research rows 7, 8, 9 last 45, 90 and 600 seconds per level.
        LoadTable(data.xmlResarchData, ContentFiles::ROWS_RESEARCH, GameData::LAB_CNT, [](int r) {
            return Cells{{"value2", r == 7 ? "45" : r == 8 ? "90" : r == 9 ? "600" : "1"}};
        });
    }

    // The cases share one calendar day, so a cool-down that runs past midnight must show up with
    // the next day's date.
    static platform::TimePoint At(hours h, minutes m = {}, milliseconds ms = {}) {
        return sys_days{2026y / 12 / 23} + h + m + ms;
    }

    platform::ManualClock& clock = services.clock;
};

TEST_F(SkillTimeTest, StartStoresTheSkillEndAndTheCoolDownEnd) {
    struct Case {
        int lab;
        int labState;
        platform::TimePoint now;
        const char* end;
        const char* delayEnd;
    };
    // The skill runs for the seconds per level times the lab state, and the cool-down is added to
    // that end, not to the start: 5 minutes for lab 7, 10 for lab 8 and 60 for lab 9. Lab 9 at
    // state 3 runs 3 × 600 s = 30 minutes, to 12:30, and is ready again at 13:30.
    const Case cases[] = {
        {8, 1, At(12h), "12/23/2026 12:01:30", "12/23/2026 12:11:30"},
        {9, 3, At(12h), "12/23/2026 12:30:00", "12/23/2026 13:30:00"},
        {7, 2, At(23h, 58min), "12/23/2026 23:59:30", "12/24/2026 00:04:30"},
        {7, 0, At(12h), "12/23/2026 12:00:45", "12/23/2026 12:05:45"}, // below 2 counts as one level
        {7, -1, At(12h), "12/23/2026 12:00:45", "12/23/2026 12:05:45"},
        {8, 1, At(12h, 0min, 900ms), "12/23/2026 12:01:30", "12/23/2026 12:11:30"}, // to the second
    };
    struct Fields {
        int GameData::*useState;
        Text GameData::*end;
        Text GameData::*delayEnd;
    };
    for (const Case& c : cases) {
        ResetRecord();
        data.SetLabState(c.lab, c.labState);
        clock.Set(c.now);
        data.SetSkillTimeVer2(c.lab, 1);
        const Fields f =
            c.lab == 7
                ? Fields{&GameData::m_iUseStateLab7, &GameData::m_sTimeLab7, &GameData::m_sTimeLabDelay7}
            : c.lab == 8
                ? Fields{&GameData::m_iUseStateLab8, &GameData::m_sTimeLab8, &GameData::m_sTimeLabDelay8}
                : Fields{&GameData::m_iUseStateLab9, &GameData::m_sTimeLab9, &GameData::m_sTimeLabDelay9};
        EXPECT_EQ(data.gameData.*f.useState, 1) << c.lab;
        EXPECT_EQ(data.gameData.*f.end, c.end) << c.lab << " state " << c.labState;
        EXPECT_EQ(data.gameData.*f.delayEnd, c.delayEnd) << c.lab << " state " << c.labState;
    }
}

TEST_F(SkillTimeTest, OtherStatesAndLabsStoreNoTimes) {
    // Marker texts that no time format would yield, so a write to either field would show.
    data.gameData.m_sTimeLab7 = "kept";
    data.gameData.m_sTimeLabDelay7 = "kept too";
    data.SetSkillTimeVer2(7, 2);
    EXPECT_EQ(data.gameData.m_iUseStateLab7, 2);
    EXPECT_EQ(data.gameData.m_sTimeLab7, "kept");
    EXPECT_EQ(data.gameData.m_sTimeLabDelay7, "kept too");

    data.SetSkillTimeVer2(9, 0);
    EXPECT_EQ(data.gameData.m_iUseStateLab9, 0);
    EXPECT_EQ(data.gameData.m_sTimeLab9, "");

    const GameData before = data.gameData;
    // Labs 6 and 10 border the three timed labs; comparing the whole record shows that not even a
    // use state changed.
    data.SetSkillTimeVer2(6, 1);
    data.SetSkillTimeVer2(10, 1);
    EXPECT_EQ(data.gameData, before);
}

} // namespace

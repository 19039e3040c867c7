#include "EconomyFixture.h"

namespace {

class LabStateTest : public EconomyFixture {};

TEST_F(LabStateTest, NewGameLocksEveryLabButTheTwoChargeLabs) {
    for (int idx = 0; idx < GameData::LAB_CNT; ++idx) {
        EXPECT_EQ(data.isLabRock(idx), idx != 13 && idx != 14) << idx;
    }
}

TEST_F(LabStateTest, SettersWriteTheOneRecordOfTwentyStates) {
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

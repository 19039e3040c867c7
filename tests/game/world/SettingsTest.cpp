/*
 * Checks the settings popup, the store links, the fold-out menu, shaking, touch effects and the
 * free-star button. In the record a setting of 0 means on and 1 means off, which is easy to read
 * the wrong way round. Some tests tap scene objects and others call the GameManager's handlers
 * directly; both change the same record, and the results are read from the scene and from the
 * recording services.
 */
#include <gtest/gtest.h>

#include "EventsWorld.h"
#include "game/skills/ADMananger.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// The index appears twice because both the button and its check icon are numbered.
std::string Check(int i) {
    return "Popups/popups[2]/Button_Setting[" + std::to_string(i) + "]/checkBox/gameSettingCheckIcon[" +
           std::to_string(i) + "]";
}

TEST(SettingsTest, AFreshRecordHasSoundAndVibrationOnAndTheShakeOptionsOff) {
    EventsWorld w;
    w.Gm().popups[GameManager::POPUP_SETUP]->SetActive(true);
    for (int i = 0; i < GameManager::SETTING_CNT; ++i) {
        // The first three options start on and the others off.
        EXPECT_EQ(w.IsShown(Check(i)), i < 3) << i;
    }
    EXPECT_FALSE(w.IsMusicMuted());
}

TEST(SettingsTest, SwitchesToggleTheRecordAndApplyAtOnce) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    gm.popups[GameManager::POPUP_SETUP]->SetActive(true);
    // A real tap, which also proves that the button is wired to its handler; the later switches
    // call the handler directly.
    w.Tap(w.Find("Popups/popups[2]/Button_Setting[0]"));
    EXPECT_EQ(w.Data().gameSetting[0], 1);
    EXPECT_FALSE(w.IsShown(Check(0)));
    EXPECT_TRUE(w.IsMusicMuted());
    EXPECT_EQ(w.Effects().back(), 0);

    // Vibration: switching it off is silent, switching it on vibrates once as a sample.
    gm.OnClickGameSetting(GameManager::SETTING_VIB);
    EXPECT_EQ(w.services.input.TotalVibrationRequests(), 0);
    // With vibration off, a request from the game must not reach the device either.
    gm.SetVib();
    EXPECT_EQ(w.services.input.TotalVibrationRequests(), 0);
    gm.OnClickGameSetting(GameManager::SETTING_VIB);
    EXPECT_EQ(w.services.input.TotalVibrationRequests(), 1);

    // Selling by shake starts off, so this first click turns it on and the stored value goes from
    // 1 to 0.
    gm.OnClickGameSetting(GameManager::SETTING_SELL);
    EXPECT_EQ(w.Data().gameSetting[GameManager::SETTING_SELL], 0);
    EXPECT_TRUE(w.IsShown(Check(GameManager::SETTING_SELL)));
}

TEST(SettingsTest, StoryAndHelpButtonsOpenTheirPanels) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    // The settings are opened first, so that the help panel can be seen to replace them: popups[7]
    // for popups[2].
    gm.ShowPopup("gamesetup");
    gm.OnClickGameSetting(GameManager::SETTING_HELP);
    EXPECT_EQ(gm.m_sCurPopupName, "help");
    EXPECT_TRUE(w.IsShown("Popups/popups[7]"));
    EXPECT_FALSE(w.IsShown("Popups/popups[2]"));
    EXPECT_EQ(w.LastAchievement(), 1);
    gm.OnClickGameSetting(GameManager::SETTING_STORY);
    EXPECT_TRUE(w.IsShown("Popups/Panel_Op"));
}

TEST(SettingsTest, StoreLinksOpenOnlyAConfiguredAddress) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    // With no address set, both buttons must do nothing.
    gm.OnClickReview();
    gm.OnclickAdBanner();
    EXPECT_TRUE(w.services.urls.opened.empty());
    w.services.settings.SetString(GameManager::ADDRESS_REVIEW, "https://example.org/rate");
    gm.OnClickReview();
    // Only the review address is set, so the banner still opens nothing and the list holds a
    // single entry.
    gm.OnclickAdBanner();
    EXPECT_EQ(w.services.urls.opened, std::vector<std::string>{"https://example.org/rate"});
}

TEST(SettingsTest, AButtonWithoutAnAddressIsHidden) {
    for (const bool configured : {false, true}) {
        TestWorld world;
        // The addresses are set before the first frame, and the buttons are looked at after it.
        if (configured) {
            world.services.settings.SetString(GameManager::ADDRESS_PROMOTION, "https://example.org/more");
            world.services.settings.SetString(GameManager::ADDRESS_REVIEW, "https://example.org/rate");
        }
        world.Step(1);
        const GameManager& gm = world.Gm();
        for (const platform::SceneObject* button : {gm.gobAdBanner, gm.gobReview, gm.gobReviewRate}) {
            EXPECT_EQ(button->ActiveSelf(), configured) << button->Name();
        }
    }
}

TEST(SettingsTest, TheFoldOutMenuOpensAndCloses) {
    EventsWorld w;
    w.Tap(w.Find("HUD/Button_Fold"));
    // The tap is followed by a frame before the fold's state is read.
    w.Frame();
    EXPECT_TRUE(w.IsShown("HUD/animFold/items"));
    w.Tap(w.Find("HUD/Button_Fold"));
    w.Frame();
    EXPECT_FALSE(w.IsShown("HUD/animFold/items"));
}

TEST(ShakeTest, TheShakeKeyActsOnceInHalfASecond) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    w.Data().gameSetting[GameManager::SETTING_SELL] = 0;
    w.ShowQuests({{0, 35}});
    // Gets past the first half second, in which a shake is ignored.
    w.Run(0.6f);
    w.Data().arMineralState[0].state[0] = 5;
    w.Shake();
    EXPECT_EQ(w.Data().arMineralState[0].state[0], 0);
    EXPECT_DOUBLE_EQ(w.QuestProgress(0), 1.0); // the shake-sell quest's action is done
    // The cargo is filled again, so that a shake that is ignored leaves the 5 in place.
    w.Data().arMineralState[0].state[0] = 5;
    // Only 0.2 seconds after the last sale, so the next shake is too early. The further 0.5 make
    // it 0.7, and the one after that sells.
    w.Run(0.2f);
    w.Shake();
    EXPECT_EQ(w.Data().arMineralState[0].state[0], 5);
    w.Run(0.5f);
    w.Shake();
    EXPECT_EQ(w.Data().arMineralState[0].state[0], 0);
    EXPECT_GT(gm.m_fTiltTilt, 0.0f);
}

TEST(ShakeTest, NothingHappensInTheFirstHalfSecondNorWithEveryOptionOff) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    // First half: an option is on but no time has passed. Below it is the other way round, so each
    // half has a single reason for nothing to happen.
    w.Data().gameSetting[GameManager::SETTING_EVENT] = 0;
    w.ShowQuests({{0, 33}, {1, 34}, {2, 35}});
    // The checks ask for more than 99, not for exactly 100, which leaves room for the time that
    // passes in Run.
    w.Gm().m_fRepairTime = 100;
    gm.m_fTiltTilt = 0.5f;
    w.Shake();
    EXPECT_GT(gm.m_fRepairTime, 99.0f);
    w.Data().gameSetting[GameManager::SETTING_EVENT] = 1;
    w.Run(0.6f);
    w.Shake();
    EXPECT_GT(gm.m_fRepairTime, 99.0f);
    EXPECT_FLOAT_EQ(gm.m_fTiltTilt, 0.5f);
    for (int quest = 0; quest < 3; ++quest) {
        EXPECT_DOUBLE_EQ(w.QuestProgress(quest), 0.0) << quest;
    }
}

TEST(ShakeTest, SellingNeedsSomethingInTheCargo) {
    EventsWorld w;
    w.Data().gameSetting[GameManager::SETTING_SELL] = 0;
    w.ShowQuests({{0, 35}});
    // Time and option both allow the sale here, so only the empty cargo is left to stop it.
    w.Run(0.6f);
    w.Shake();
    EXPECT_DOUBLE_EQ(w.QuestProgress(0), 0.0);
}

TEST(TouchTest, TouchEffectsTakeThePoolInTurn) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    const platform::SceneObject* screen = w.Find("HUD/Button_TouchScreen");
    // The pool has five places and m_iTouchIdx names the next one. Five taps use places 0 to 4 and
    // bring it back to 0; the sixth shows place 0 again and moves it to 1.
    for (int i = 0; i < 5; ++i) {
        w.Tap(screen);
    }
    EXPECT_EQ(gm.m_iTouchIdx, 0);
    EXPECT_EQ(w.Effects(), std::vector<int>(5, 11));
    w.Tap(screen);
    EXPECT_EQ(gm.m_iTouchIdx, 1);
    EXPECT_TRUE(w.IsShown("World/trfTouchEff[0]"));
    w.Run(0.5f);
    EXPECT_FALSE(w.IsShown("World/trfTouchEff[0]"));
}

TEST(TouchTest, NoEffectsUnderAPopupTheAlarmOrTheExitPopup) {
    // "alarm" is no scene path but a mark for the loop, which raises that one through ShowAlarm.
    for (const char* blocker : {"Popups/panel_Popup", "alarm", "Popups/exitPopup", "Popups/reviewPopup"}) {
        EventsWorld w;
        if (std::string(blocker) == "alarm") {
            w.Gm().ShowAlarm(3);
        } else {
            w.Find(blocker)->SetActive(true);
        }
        w.Tap(w.Find("HUD/Button_TouchScreen"));
        EXPECT_EQ(w.Gm().m_iTouchIdx, 0) << blocker;
    }
}

TEST(TouchTest, ATouchOnTheUfoShootsItEvenOverTheTouchButton) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    // Depth 7, a cargo of 60 and 1e5 gold let the UFO come, and the 1.1 seconds below let it fly
    // in before the tap.
    gm.m_fKMeter = 7;
    gm.m_fMineralTotalCount = 60;
    w.Data().m_dUserGold = 1e5;
    gm.CheckUFO();
    w.Run(1.1f);
    w.Tap(w.Find("World/UFO"));
    EXPECT_FALSE(gm.isUFO);
    // The index has not moved, so the tap went to the UFO and not to the touch button as well.
    EXPECT_EQ(gm.m_iTouchIdx, 0);
}

TEST(TouchTest, AHeldFingerTapsOnceWhileTheOneTouchSkillIsNotRunning) {
    EventsWorld w;
    GameManager& gm = w.Gm();
    w.Hold({640.0f, 400.0f}, 4);
    // The finger landing shows its effect; the tap itself counts only when it lifts.
    EXPECT_DOUBLE_EQ(w.Data().m_dTouchCount, 0.0);
    // One effect for the whole hold, not one for each frame.
    EXPECT_EQ(gm.m_iTouchIdx, 1);
}

TEST(FreeStarTest, AButtonHidesForAMinuteAfterItsAdvert) {
    EventsWorld w(0.5f);
    GameManager& gm = w.Gm();
    w.Tap(w.Find("HUD/freeStar2"));
    EXPECT_EQ(ADMananger::instance->m_iKind, 1);
    // Called directly, without playing an advert. It hides the second button and leaves the first
    // one alone.
    gm.SetFreeStarOFF2();
    EXPECT_FALSE(w.IsShown("HUD/freeStar2"));
    EXPECT_TRUE(w.IsShown("HUD/freeStar1"));
    // 59 seconds is just short of the minute; 1.5 more make 60.5, and the timer then rests at
    // exactly 0.
    w.Run(59.0f);
    EXPECT_FALSE(w.IsShown("HUD/freeStar2"));
    w.Run(1.5f);
    EXPECT_TRUE(w.IsShown("HUD/freeStar2"));
    EXPECT_FLOAT_EQ(gm.m_fFreeStarTime2, 0.0f);
}

} // namespace

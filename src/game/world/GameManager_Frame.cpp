/*
 * Gives GameManager its access to data and services, its start-up, the order of its frame and its
 * way out. OnCreate sizes the mineral tables; OnFirstFrame sets the planet and then either opens
 * Panel_Op or starts play. OnFrame runs the event, drilling and purchase checks, which share state
 * through GameManager's fields and GameData. Pausing and leaving both finish a pending purchase
 * before they save.
 */
#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/quests/QuestManager.h"
#include "game/skills/ADMananger.h"
#include "game/world/GameManager.h"
#include "game/world/SaveTransferManager.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTimeText.h"
#include "platform/core/FrameTime.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/SceneObject.h"

GameManager* GameManager::instance = nullptr;

GameData& GameManager::Data() const {
    return GameDataManager::instance->gameData;
}

void GameManager::Save() const {
    GameDataManager::instance->Save();
}

float GameManager::DeltaTime() const {
    return GetServices().time->DeltaTime();
}

const std::string& GameManager::TextValue(int idx) const {
    return TextManager::instance->GetTextValue(idx);
}

void GameManager::OnCreate() {
    platform::Application& app = *GetServices().app;
    app.SetKeepScreenOn(true);
    // Integer maths for a 16:9 picture: a width of 1920 gives a height of 1080.
    app.SetResolution(app.ScreenWidth(), app.ScreenWidth() * 9 / 16, true);
    RegisterInstance(instance);
    // CheckMeter reads the second-last limit, so the table must have its size before the first
    // frame runs.
    m_fMineralKMs.assign(BAND_CNT, 0.0f);
    m_fMineralPer.assign(BAND_CNT, std::vector<float>(MINERAL_CNT, 0.0f));
}

void GameManager::OnFirstFrame() {
    ChangePlanetSprite(Data().m_iPlanetKind);
    GameDataManager::instance->TellLoadNotice();
    HideButtonsWithoutAddress();
    if (Data().m_iOpState == 0) {
        Panel_Op->SetActive(true);
        // Game time stands still behind the opening panel, and the return skips the start sound
        // and the interstitial.
        GetServices().time->SetTimeScale(0.0f);
        return;
    }
    Effect(1);
    if (!GameDataManager::instance->bShowInterstitial) {
        // Raised before the ad manager is looked up, so a missing one uses up the attempt too.
        GameDataManager::instance->bShowInterstitial = true;
        if (ADMananger::instance) {
            ADMananger::instance->ShowInterstitial();
        }
    }
}

void GameManager::OnFrame() {
    if (Panel_Op->ActiveSelf() || Panel_Ending->ActiveSelf()) {
        return;
    }
    CheckBackKey();
    if (Panel_Credit->ActiveSelf()) {
        CheckAlarmPopup();
        return;
    }
    // The timers run before CheckMeter, so a breakdown that ends in this frame no longer holds the
    // drill in it.
    CheckCubeTime();
    CheckRepairTime();
    CheckMeter();
    CheckMinerals();
    CheckUserMoney();
    CheckGoldSaveTime();
    CheckTimeUFO();
    CheckTimeHero();
    CheckRainTime();
    CheckWorkerSpeedTime();
    CheckTilt();
    if (QuestManager::instance) {
        QuestManager::instance->CheckQuestComplete();
    }
    CheckAlarmPopup();
    CheckCanBuy();
    CheckFreeStarTime();
    CheckTouchEff();
}

void GameManager::CheckGoldSaveTime() {
    GameData& data = Data();
    if (GameDataManager::instance->GetLabState(1) > 0 && data.m_iLab1GoldSaveState == 0) {
        const auto now = std::chrono::floor<std::chrono::seconds>(GetServices().clock->UtcNow());
        // The text is rebuilt only when the second changes. Once m_iLab1GoldSaveState leaves 0,
        // this method no longer touches m_sTimeLab1, which keeps the last time written here.
        if (m_iLab1TimeSecond != now.time_since_epoch().count()) {
            m_iLab1TimeSecond = now.time_since_epoch().count();
            m_sLab1TimeText = DateTimeText::Format(now);
        }
        data.m_sTimeLab1 = m_sLab1TimeText;
    }
}

bool GameManager::IsBackKeyActive() const {
    const platform::Services& services = GetServices();
    return services.system->platform == platform::PlatformKind::Android && services.input->BackKeyDown() &&
           Data().m_iTutorial != 0;
}

// One press closes one layer, tried in a fixed order, and opens the exit box when nothing is left
// to close. A busy quest board swallows the press, so the popups behind it stay open.
void GameManager::CheckBackKey() {
    if (!IsBackKeyActive()) {
        return;
    }
    // The save transfer box lies over everything, so it goes first.
    if (SaveTransferManager::instance && SaveTransferManager::instance->CloseByBackKey()) {
        return;
    }
    if (Panel_Credit->ActiveSelf()) {
        Panel_Credit->SetActive(false);
        heroUI->SetActive(false);
    } else if (exitPopup->ActiveSelf()) {
        exitPopup->SetActive(false);
    } else if (reviewPopup->ActiveSelf()) {
        reviewPopup->SetActive(false);
    } else if (m_fAlarmTime > 0) {
        m_fAlarmTime = 0.1f;
    } else if (IsQuestTouchBlocked()) {
        // The quest board is busy handing out a reward.
    } else if (!m_sCurSubPopupName.empty()) {
        CloseSubPopup(m_sCurSubPopupName);
    } else if (panel_Popup->ActiveSelf()) {
        ClosePopup(m_sCurPopupName);
    } else {
        exitPopup->SetActive(true);
    }
}

void GameManager::OnPause(bool paused) {
    if (paused) {
        // Must come before Save, or the data would be written with a paid level still unequipped.
        CompletePendingPurchase();
        Save();
    }
}

void GameManager::OnQuit() {
    CompletePendingPurchase();
    // Drops the remaining recharge, so lab 11 is ready at the next start; a pause saves the
    // running value instead.
    Data().m_fLab11Time = 0;
    Save();
}

void GameManager::OnClickExit() {
    // Takes the same steps as OnQuit; if that runs afterwards, it finds nothing pending and only
    // saves again.
    CompletePendingPurchase();
    Data().m_fLab11Time = 0;
    Save();
    GetServices().app->RequestQuit();
}

#include <cmath>
#include <cstdint>
#include <string>

#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/SocialManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TutorialManager.h"
#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/core/UrlOpener.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"

int GameManager::ChangeGameSetting(int kind) {
    int& value = Data().gameSetting[kind];
    value = value != 0 ? 0 : 1;
    gameSettingCheckIcon[kind]->SetActive(value == 0);
    return value;
}

void GameManager::OnClickGameSetting(int kind) {
    if (kind < 0 || kind > SETTING_CREDITS) {
        return;
    }
    Effect(0);
    switch (kind) {
    case SETTING_BGM:
        if (SoundManager::instance) {
            SoundManager::instance->SetMuteBGM(ChangeGameSetting(kind) != 0);
        }
        break;
    case SETTING_FX:
        if (SoundManager::instance) {
            SoundManager::instance->SetMuteEFFECT(ChangeGameSetting(kind) != 0);
        }
        break;
    case SETTING_VIB:
        if (ChangeGameSetting(kind) == 0) {
            SetVib();
        }
        break;
    case SETTING_HELP:
        if (Data().m_iAchievement[1] == 0) {
            Unlock(1);
        }
        ClosePopup(m_sCurPopupName);
        ShowPopup("help");
        break;
    case SETTING_STORY:
        Panel_Op->SetActive(true);
        break;
    case SETTING_CREDITS:
        Panel_Credit->SetActive(true);
        heroUI->SetActive(GetServices().random->RangeInt(0, 100) < 30);
        break;
    default:
        ChangeGameSetting(kind);
        break;
    }
}

void GameManager::SetGameSetingIcon() {
    const std::vector<int>& settings = Data().gameSetting;
    for (int i = 0;
         i < static_cast<int>(settings.size()) && i < static_cast<int>(gameSettingCheckIcon.size()); ++i) {
        gameSettingCheckIcon[i]->SetActive(settings[i] == 0);
    }
    if (settings.size() > SETTING_FX) {
        if (SoundManager::instance) {
            SoundManager::instance->SetMuteBGM(settings[SETTING_BGM] != 0);
        }
        if (SoundManager::instance) {
            SoundManager::instance->SetMuteEFFECT(settings[SETTING_FX] != 0);
        }
    }
}

void GameManager::SetVib() {
    if (IsSettingOn(SETTING_VIB)) {
        GetServices().input->RequestVibration();
    }
}

void GameManager::FoldOnOFF() {
    animFold->SetInteger("state", animFold->GetInteger("state") == 0 ? 1 : 0);
    Effect(0);
}

void GameManager::OnClickTip() {
    Effect(0);
    TutorialManager* tutorial = TutorialManager::instance;
    if (tutorial && tutorial->m_iStep == 12) {
        tutorial->SetStep(13);
    }
}

void GameManager::CloseCredit() {
    Effect(0);
    Panel_Credit->SetActive(false);
    heroUI->SetActive(false);
}

void GameManager::ShowAchievement() {
    Effect(0);
    if (SocialManager::instance) {
        SocialManager::instance->ShowAchievementUI();
    }
}

void GameManager::ShowRank() {
    Effect(0);
    float s = 0;
    for (const float km : Data().m_fKMeter) {
        s += km;
    }
    // The finished quests are counted in the record, not read back from the board's label.
    float c = 0;
    for (const GameDataQuestState& quest : Data().arQuestState) {
        if (quest.state.size() > 2 && quest.state[2] == QuestManager::QUEST_COMPLETE_END) {
            c += 1;
        }
    }
    const float score = s * (c < 1 ? 0.0f : c);
    if (SocialManager::instance) {
        SocialManager::instance->ReportScore(static_cast<std::int64_t>(score));
    }
    if (SocialManager::instance) {
        SocialManager::instance->ShowLeaderboardUI();
    }
}

void GameManager::OpenAddress(const char* key) const {
    // Only a configured address opens: never one from a save file or a table.
    const std::string address = GetServices().settings->GetString(key);
    if (!address.empty()) {
        GetServices().urls->OpenUrl(address);
    }
}

const char* GameManager::AdBannerAddress() const {
    const platform::SystemInfo& system = *GetServices().system;
    if (system.platform == platform::PlatformKind::Android) {
        return ADDRESS_PROMOTION;
    }
    if (system.platform == platform::PlatformKind::IPhone) {
        return system.IsKorean() ? ADDRESS_PROMOTION_IPHONE_KO : ADDRESS_PROMOTION_IPHONE;
    }
    return nullptr;
}

void GameManager::OnclickAdBanner() {
    if (const char* key = AdBannerAddress()) {
        OpenAddress(key);
    }
}

void GameManager::HideButtonsWithoutAddress() {
    // A button that could only do nothing is not shown at all.
    const auto hasAddress = [this](const char* key) {
        return key != nullptr && !GetServices().settings->GetString(key).empty();
    };
    for (const auto& [button, key] :
         {std::pair{gobAdBanner, AdBannerAddress()}, std::pair{gobReview, ADDRESS_REVIEW},
          std::pair{gobReviewRate, ADDRESS_REVIEW}}) {
        if (button != nullptr && !hasAddress(key)) {
            button->SetActive(false);
        }
    }
}

void GameManager::OnClickReview() {
    OpenAddress(ADDRESS_REVIEW);
}

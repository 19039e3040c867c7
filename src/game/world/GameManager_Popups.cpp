#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <numeric>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/economy/EquipKind.h"
#include "game/labs/LabManager.h"
#include "game/preview/PreviewManager.h"
#include "game/quests/QuestManager.h"
#include "game/shell/HelpManager.h"
#include "game/skills/SkillOneTouchManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

// "Buy %d gold for %s stars?"
constexpr int TEXT_STORE_CONFIRM = 1658;

bool IsUpgradePage(std::string_view name) {
    return EquipKind::OfUpgradePage(name) >= 0;
}

bool IsLabPage(std::string_view name) {
    return name == "lab" || name == "labInfo" || name == "labMineral" || name == "labHistory";
}

} // namespace

void GameManager::ShowPopup(const std::string& name) {
    m_sCurPopupName = name;
    panel_Popup->SetActive(true);
    if (IsUpgradePage(name)) {
        popups[POPUP_UPGRADE]->SetActive(true);
        if (PreviewManager::instance) {
            PreviewManager::instance->ShowPopup(name);
        }
    } else if (name == "gamesetup") {
        popups[POPUP_SETUP]->SetActive(true);
        Effect(0);
    } else if (name == "quest") {
        popups[POPUP_QUEST]->SetActive(true);
        Effect(0);
        if (QuestManager::instance) {
            QuestManager::instance->SetQuestInfo();
        }
    } else if (IsLabPage(name)) {
        popups[POPUP_LAB]->SetActive(true);
        if (LabManager::instance) {
            LabManager::instance->ShowPopup(name);
        }
        Effect(0);
    } else if (name == "help") {
        popups[POPUP_HELP]->SetActive(true);
        if (HelpManager::instance) {
            HelpManager::instance->ShowHelp();
        }
    } else if (name == "touchskill") {
        if (SkillOneTouchManager::instance && SkillOneTouchManager::instance->isUseSkill) {
            m_sCurPopupName.clear();
            panel_Popup->SetActive(false);
        } else {
            popups[POPUP_TOUCHSKILL]->SetActive(true);
        }
        Effect(0);
    } else if (name == "planetmove") {
        Effect(0);
        SetPlanetMovePopup();
    } else if (name == "refinery") {
        popups[POPUP_REFINERY]->SetActive(true);
        Effect(0);
        if (LabManager::instance) {
            LabManager::instance->SelectMineralRefinery(0);
        }
        if (Data().m_iStarRefineryState == 1) {
            ShowStarRefineryBtn();
            Data().m_iStarRefineryState = 2;
            Save();
        }
        EventTipOFF(76);
    } else if (name == "store") {
        popups[POPUP_STORE]->SetActive(true);
        Effect(0);
        CheckStoreGold();
    }
}

void GameManager::ClosePopup(const std::string& name) {
    panel_Popup->SetActive(false);
    for (platform::SceneObject* popup : popups) {
        popup->SetActive(false);
    }
    if (IsUpgradePage(name) || name == "upgrade") {
        if (PreviewManager::instance) {
            PreviewManager::instance->ShowOff();
        }
    } else if (IsLabPage(name)) {
        if (LabManager::instance) {
            LabManager::instance->ShowOff();
        }
    }
    if (!name.empty()) {
        Effect(0);
    }
    m_sCurPopupName.clear();
}

void GameManager::ClosePopupTutorail() {
    if (panel_Popup->ActiveSelf()) {
        ClosePopup(m_sCurPopupName);
    }
}

void GameManager::ShowSubPopup(const std::string& name) {
    const size_t split = name.find('_');
    if (split == std::string::npos || std::string_view(name).substr(0, split) != "BuyOK") {
        return;
    }
    int n = -1;
    const auto [end, error] = std::from_chars(name.data() + split + 1, name.data() + name.size(), n);
    if (error != std::errc() || end != name.data() + name.size() || (n != 0 && n != 1)) {
        return;
    }
    const double price = n == 0 ? 50.0 : 100.0;
    const double offer = n == 0 ? m_dStoreGold1 : m_dStoreGold2;
    GameData& data = Data();
    if (data.m_dUserStar < price) {
        ShowAlarm(7);
        return;
    }
    data.m_dUserGold += offer;
    data.m_dUserStar -= price;
    History(17, -1, offer);
    ShowAlarmBuyGoldStar(4, offer);
}

void GameManager::OpenSubPopup(const std::string& name) {
    const int n = name == "BuyOK_0" ? 0 : name == "BuyOK_1" ? 1 : -1;
    if (n < 0) {
        return;
    }
    m_sCurSubPopupName = name;
    const double offer = n == 0 ? m_dStoreGold1 : m_dStoreGold2;
    textSubPopup->SetText(
        TextManager::Replace(TextManager::Replace(TextValue(TEXT_STORE_CONFIRM), "%d",
                                                  NumberManager::instance->GetNumber(offer, true)),
                             "%s", n == 0 ? "50" : "100"));
    subPopups[SUB_POPUP_BUYOK]->SetActive(true);
    Effect(0);
}

void GameManager::ConfirmSubPopup() {
    const std::string name = m_sCurSubPopupName;
    BuyOK();
    ShowSubPopup(name);
}

void GameManager::CloseSubPopup(const std::string& /*name*/) {
    for (platform::SceneObject* popup : subPopups) {
        popup->SetActive(false);
    }
    m_sCurSubPopupName.clear();
}

void GameManager::CheckStoreGold() {
    const std::vector<float>& km = Data().m_fKMeter;
    const float s = std::accumulate(km.begin(), km.end(), 0.0f);
    const double grown = LabManager::DoublePow(1.005, s) - 1.0;
    m_dStoreGold1 = std::min(grown * 100000.0 / (1.005 - 1.0), 1e17);
    m_dStoreGold2 = std::min(grown * 300000.0 / (1.005 - 1.0), 3e17);
    textStoreGold1->SetText(NumberManager::instance->GetNumber(m_dStoreGold1, true));
    textStoreGold2->SetText(NumberManager::instance->GetNumber(m_dStoreGold2, true));
}

void GameManager::ShowAlarmPopupCommon() {
    Effect(23);
    m_fAlarmTime = ALARM_SECONDS;
    alarmPopup->SetActive(true);
}

void GameManager::ShowAlarm(int idx) {
    ShowAlarmPopupCommon();
    textAlarm->SetText(TextValue(idx));
    if (idx == 7 || idx == 8) {
        Effect(25);
    }
}

void GameManager::ShowAlarmText(int idx, std::string_view s, std::string_view e) {
    ShowAlarmPopupCommon();
    textAlarm->SetText(TextManager::Replace(TextManager::Replace(TextValue(idx), "%s", s), "%e", e));
}

void GameManager::ShowAlarm9(int cnt) {
    ShowAlarmPopupCommon();
    textAlarm->SetText(TextManager::Replace(TextValue(9), "%d", std::to_string(cnt)));
    GameData& data = Data();
    data.m_dUserStar += cnt;
    if (data.m_iAchievement[24] == 0 && data.m_dUserStar >= 200) {
        Unlock(24);
    }
}

void GameManager::ShowAlarm10(int mKind, int cnt) {
    ShowAlarmPopupCommon();
    std::string text =
        TextManager::Replace(TextValue(10), "%s", TextManager::instance->GetMineralName(mKind));
    textAlarm->SetText(TextManager::Replace(std::move(text), "%d", std::to_string(cnt)));
    if (mKind >= 0 && mKind < MINERAL_CNT) {
        // Saved as an int: a gift fills the stock up to the int range and no further.
        int& stock = Data().arMineralState[m_iNowPlanet].state[mKind];
        stock = static_cast<int>(
            std::min<std::int64_t>(std::int64_t{stock} + cnt, std::numeric_limits<int>::max()));
    }
}

void GameManager::ShowAlarm11(double gold) {
    ShowAlarmPopupCommon();
    textAlarm->SetText(
        TextManager::Replace(TextValue(11), "%d", NumberManager::instance->GetNumber(gold, true)));
    Data().m_dUserGold += gold;
}

void GameManager::ShowAlarmBuyGoldStar(int idx, double val) {
    ShowAlarmPopupCommon();
    std::string text = TextValue(idx);
    if (idx == 4 || idx == 5) {
        text = TextManager::Replace(std::move(text), "%d", NumberManager::instance->GetNumber(val, true));
    }
    textAlarm->SetText(text);
    Save();
}

void GameManager::ShowAlarmBuyStarMinearl(int mKind, int cnt) {
    ShowAlarmPopupCommon();
    std::string text =
        TextManager::Replace(TextValue(88), "%s", TextManager::instance->GetMineralName(mKind));
    textAlarm->SetText(
        TextManager::Replace(std::move(text), "%d", NumberManager::instance->GetNumber(cnt, true)));
}

void GameManager::CheckAlarmPopup() {
    if (m_fAlarmTime > 0) {
        m_fAlarmTime -= DeltaTime();
        if (m_fAlarmTime <= 0) {
            m_fAlarmTime = 0;
            alarmPopup->SetActive(false);
        }
    }
}

void GameManager::CloseAlarmPopup() {
    m_fAlarmTime = 0.1f;
}

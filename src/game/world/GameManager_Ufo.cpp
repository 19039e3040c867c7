/*
 * Runs a UFO visit from appearance to outcome. CheckUFO shows the object, SetActionUFO starts the
 * ten-second hover, and CheckTimeUFO sends it away when that runs out. A hit by touch or cannon
 * goes through HitUFO into the fall, and SetActionUFODie then pays gold; an undisturbed departure
 * ends in SetActionUFOMoveoutEnd, which takes gold or minerals. Both endings call ShowOffUFO to
 * clear the shared isUFO and m_fTimeUFO, then save.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/labs/LabManager.h"
#include "game/shell/SoundManager.h"
#include "game/world/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {
constexpr int UFO_TIP = 74;
constexpr float UFO_SECONDS = 10.0f;
constexpr float UFO_DELAY = 120.0f;
constexpr double UFO_MIN_GOLD = 100000.0;
constexpr int CANNON_LAB = 14;
// The shares a departing UFO leaves behind, in single precision as the record's counts are.
constexpr float GOLD_LEFT = 0.8f;
constexpr float MINERAL_LEFT = 0.7f;

void ReplaceFirst(std::string& text, std::string_view key, std::string_view value) {
    const size_t at = text.find(key);
    if (at != std::string::npos) {
        text.replace(at, key.size(), value);
    }
}
} // namespace

void GameManager::CheckUFO() {
    // The distance must be an exact multiple of 7, the gold at least 100000 and the cargo at least
    // half full.
    if (m_fUFODelayTime != 0 || std::fmod(m_fKMeter, 7.0f) != 0 || Data().m_dUserGold < UFO_MIN_GOLD ||
        m_fMineralTotalCount < m_fCargoSize * 0.5f) {
        return;
    }
    m_fUFODelayTime = UFO_DELAY;
    gobUFO->SetActive(true);
    EventTip(UFO_TIP);
    Effect(7);
}

void GameManager::SetActionUFO() {
    isUFO = true;
    m_fTimeUFO = UFO_SECONDS;
    CheckCannonAtk();
    if (SoundManager::instance) {
        SoundManager::instance->PlayUFO();
    }
}

void GameManager::CheckTimeUFO() {
    if (m_fTimeUFO > 0) {
        m_fTimeUFO -= DeltaTime();
        if (m_fTimeUFO <= 0) {
            m_fTimeUFO = 0;
            // A departing UFO can still be shot until it is gone; a hit turns the departure
            // into a fall, so it either robs or falls, never both.
            animUFO->SetTrigger("moveout");
            if (SoundManager::instance) {
                SoundManager::instance->OffUFO();
            }
            EventTipOFF(UFO_TIP);
        }
    }
    // The clamp lands on exactly 0, which CheckUFO tests for. The delay runs from the appearance,
    // so the visit itself uses up part of the 120 seconds.
    m_fUFODelayTime = std::max(0.0f, m_fUFODelayTime - DeltaTime());
}

void GameManager::HitUFO(int hKind) {
    // One hit per UFO: later touches during its fall would restart the fall and log it again,
    // and the hover timer must not send a falling UFO away to steal as well.
    if (!isUFO) {
        return;
    }
    isUFO = false;
    m_fTimeUFO = 0;
    animUFO->SetTrigger("die");
    Effect(8);
    if (SoundManager::instance) {
        SoundManager::instance->OffUFO();
    }
    History(hKind, -1, -1);
    EventTipOFF(UFO_TIP);
}

void GameManager::SetTouchUFODie() {
    HitUFO(5);
}

void GameManager::SetActionUFODie() {
    // Sum of a series that starts at 1000 and grows by 0.2% per kilometre: 1 km gives 1000, 2 km
    // give 1000 + 1002 = 2002.
    const double gold = (LabManager::DoublePow(1.002, m_fKMeter) - 1.0) * 1000.0 / (1.002 - 1.0);
    ShowAlarm11(gold);
    ShowOffUFO();
    CheckQuestUFO();
    Save();
}

void GameManager::SetActionUFOMoveoutEnd() {
    GameData& data = Data();
    if (GetServices().random->RangeInt(0, 100) < 50) {
        const double g = data.m_dUserGold;
        const double left = g * static_cast<double>(GOLD_LEFT);
        ShowAlarmUFO(0, 0, g - left);
        data.m_dUserGold = left;
    } else {
        std::vector<int>& counts = data.arMineralState[m_iNowPlanet].state;
        int kind = MINERAL_CNT - 1;
        // Finds the largest count. The strict comparison, going down from the top, lets the higher
        // index win a tie; if all are zero the last kind stays chosen and nothing is lost.
        for (int k = MINERAL_CNT - 1; k >= 0; --k) {
            if (counts[k] > counts[kind]) {
                kind = k;
            }
        }
        const int c = counts[kind];
        // The cast rounds down what is left, so the loss rounds up: of 5, 3.5 becomes 3 and 2 are
        // taken; a single one is lost.
        const int left = static_cast<int>(static_cast<float>(c) * MINERAL_LEFT);
        ShowAlarmUFO(1, kind, c - left);
        counts[kind] = left;
    }
    ShowOffUFO();
    Save();
}

void GameManager::ShowAlarmUFO(int kind, int mKind, double cnt) {
    ShowAlarmPopupCommon();
    std::string text = TextValue(145);
    if (kind != 0) {
        ReplaceFirst(text, "%s", TextManager::instance->GetMineralName(mKind));
    } else {
        ReplaceFirst(text, "%s", TextValue(400));
        // Gold has no mineral index, so the history entry gets -1 whatever the caller passed.
        mKind = -1;
    }
    ReplaceFirst(text, "%d", NumberManager::instance->GetNumber(cnt, true));
    History(7, mKind, cnt);
    textAlarm->SetText(text);
}

void GameManager::ShowOffUFO() {
    isUFO = false;
    m_fTimeUFO = 0;
    gobUFO->SetActive(false);
    EventTipOFF(UFO_TIP);
    if (SoundManager::instance) {
        SoundManager::instance->OffUFO();
    }
}

void GameManager::CheckQuestUFO() {
    AddQuestProgress(9);
    CheckUnlockAchievement(30, 100);
}

void GameManager::CheckShowCannon() {
    if (!IsLabOwned(CANNON_LAB)) {
        gobCannon->SetActive(false);
        return;
    }
    gobCannon->SetActive(true);
    // SetActionUFO tries the cannon only as the hover starts, so one gained during a visit fires
    // from here.
    if (isUFO) {
        CheckCannonAtk();
    }
}

void GameManager::CheckCannonAtk() {
    if (!IsLabOwned(CANNON_LAB)) {
        return;
    }
    GameDataManager::instance->AddSetLabState(CANNON_LAB, -1);
    animCannon->SetTrigger("atk");
    if (!IsLabOwned(CANNON_LAB)) {
        gobCannon->SetActive(false);
    }
    Effect(6);
}

void GameManager::SetCannonAkt() {
    // Logged as 6, where a touch is logged as 5.
    HitUFO(6);
}

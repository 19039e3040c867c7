/*
 * Drops cubes into free slots as the drill gains depth and turns a collected cube into a reward.
 * CheckCube runs on a kilometre roll-over and may fill a slot; CheckCubeTime then ages the slots
 * until a cube is pressed or fades, unless lab 11 sent it flying at once. SetTouchCubeEvent opens
 * gobCubeGet and gobNotTouch, and SetCubeGetEvent later hides gobNotTouch and pays. The same index
 * in animCube and m_fCubeTime means the same slot.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "game/data/GameDataManager.h"
#include "game/labs/LabManager.h"
#include "game/world/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr int CUBE_TIP = 73;
constexpr float CUBE_SECONDS = 60.0f;
constexpr float CUBE_DELAY = 30.0f;
constexpr float CUBE_PERIOD_KM = 3.0f;
constexpr int CUBE_WAIT = 0;
constexpr int CUBE_FADE = 1;
constexpr int CUBE_FLY = 2;
constexpr int AUTO_CUBE_LAB = 11;
// Both tables are indexed by planet; if PLANET_CNT grows, rows not added here are silently filled
// with zeros.
constexpr std::array<std::array<int, 5>, GameManager::PLANET_CNT> CUBE_STARS{
    {{1, 2, 3, 4, 5}, {2, 3, 4, 5, 6}, {3, 4, 5, 6, 7}, {3, 4, 5, 6, 9}, {3, 4, 5, 7, 10}}};
constexpr std::array<int, GameManager::PLANET_CNT> CUBE_GOLD{100, 200, 350, 550, 1050};

// The first and one past the last mineral count a cube may give at this depth.
std::array<int, 2> CubeMineralRange(float km) {
    // The limits are inclusive: 100 km still gives 1 or 2 minerals, while 101 km gives 2 to 4.
    if (km <= 100) {
        return {1, 3};
    }
    if (km <= 1000) {
        return {2, 5};
    }
    if (km <= 3000) {
        return {3, 6};
    }
    return {4, 7};
}
} // namespace

void GameManager::CheckCube() {
    if (m_iNowPlanet >= 0 && m_iNowPlanet < PLANET_CNT) {
        CheckCubeFind(CUBE_PERIOD_KM);
    }
    // The cool-down counts one frame per kilometre roll-over, not per second.
    if (m_fCubeDelayTime > 0) {
        m_fCubeDelayTime = std::max(0.0f, m_fCubeDelayTime - DeltaTime());
    }
}

void GameManager::CheckCubeFind(float meter) {
    if (m_fCubeDelayTime != 0 || std::fmod(m_fKMeter, meter) != 0) {
        return;
    }
    // The cool-down starts before a slot is looked for, so an attempt with all slots taken costs
    // it too.
    m_fCubeDelayTime = CUBE_DELAY;
    GetCubeIdxs(arCubeIdx);
    if (arCubeIdx.empty()) {
        return;
    }
    const int slot = arCubeIdx[GetServices().random->RangeInt(0, static_cast<int>(arCubeIdx.size()))];
    m_fCubeTime[slot] = CUBE_SECONDS;
    animCube[slot]->Owner().SetActive(true);
    GameData& data = Data();
    // A ready lab 11 sends the cube flying and starts its recharge; until that has run down, new
    // cubes wait to be pressed.
    if (IsLabOwned(AUTO_CUBE_LAB) && data.m_fLab11Time <= 0) {
        animCube[slot]->SetInteger("state", CUBE_FLY);
        // Without a LabManager the time stays 0, so the next cube flies too.
        data.m_fLab11Time = LabManager::instance ? LabManager::instance->GetLab11_Time() : 0.0f;
        CheckCubeFineEnable();
        Effect(16);
        if (IsSettingOn(SETTING_BOMUL)) {
            QuestState(34);
        }
    } else {
        animCube[slot]->SetInteger("state", CUBE_WAIT);
    }
    EventTip(CUBE_TIP);
    EventAlert();
}

std::vector<int>& GameManager::GetCubeIdxs(std::vector<int>& ar) const {
    ar.clear();
    for (int i = 0; i < static_cast<int>(animCube.size()); ++i) {
        // An inactive object is what marks a slot as free, whatever time it has left.
        if (!animCube[i]->Owner().ActiveSelf()) {
            ar.push_back(i);
        }
    }
    return ar;
}

void GameManager::CheckCubeTime() {
    const float dt = DeltaTime();
    for (int i = 0; i < static_cast<int>(animCube.size()); ++i) {
        if (m_fCubeTime[i] > 0) {
            m_fCubeTime[i] = std::max(0.0f, m_fCubeTime[i] - dt);
        } else if (animCube[i]->Owner().ActiveSelf() && animCube[i]->GetInteger("state") == CUBE_WAIT) {
            // Only a waiting cube is told to fade; a flying one keeps its state. OnCubeFadeEnd
            // then frees the slot by hiding the object.
            animCube[i]->SetInteger("state", CUBE_FADE);
        }
    }
    GameData& data = Data();
    if (IsLabOwned(AUTO_CUBE_LAB) && data.m_fLab11Time > 0) {
        data.m_fLab11Time -= dt;
        if (data.m_fLab11Time < 0) {
            data.m_fLab11Time = 0;
            CheckCubeFineEnable();
        }
    }
}

void GameManager::CheckCubeFineEnable() {
    // Half-transparent icons show that the lab is recharging.
    const float alpha = Data().m_fLab11Time > 0 ? 0.5f : 1.0f;
    for (platform::Image* icon : labCubeIcon) {
        icon->color.a = alpha;
    }
}

void GameManager::SetLab11Icon() {
    if (IsLabOwned(AUTO_CUBE_LAB)) {
        labCube->SetActive(true);
        CheckCubeFineEnable();
    } else {
        labCube->SetActive(false);
    }
}

void GameManager::SetCubeOFF() {
    for (int i = 0; i < static_cast<int>(animCube.size()); ++i) {
        m_fCubeTime[i] = 0;
        animCube[i]->Owner().SetActive(false);
    }
}

void GameManager::CheckTouchCubeEvent() {
    int found = -1;
    // Starts above CUBE_SECONDS so that a waiting cube can beat it. With 42 and 15 seconds left,
    // the 15 wins because it would fade first.
    float least = 100.0f;
    for (int i = 0; i < static_cast<int>(animCube.size()); ++i) {
        if (animCube[i]->Owner().ActiveSelf() && m_fCubeTime[i] > 0 &&
            animCube[i]->GetInteger("state") == CUBE_WAIT && m_fCubeTime[i] < least) {
            least = m_fCubeTime[i];
            found = i;
        }
    }
    if (found >= 0) {
        animCube[found]->Owner().SetActive(false);
        SetTouchCubeEvent();
        QuestState(34);
    }
}

void GameManager::OnClickCube(platform::SceneObject* go) {
    go->SetActive(false);
    SetTouchCubeEvent();
}

void GameManager::OnCubeFadeEnd(platform::SceneObject* go) {
    go->SetActive(false);
    EventTipOFF(CUBE_TIP);
}

void GameManager::SetTouchCubeEvent() {
    gobCubeGet->SetActive(true);
    gobNotTouch->SetActive(true);
    Effect(16);
}

void GameManager::SetCubeGetEvent() {
    EventTipOFF(CUBE_TIP);
    gobNotTouch->SetActive(false);
    Effect(17);
    platform::Random& random = *GetServices().random;
    const int roll = random.RangeInt(0, 100);
    const int planet = m_iNowPlanet;
    // Out of 0 to 99, 90 and up pay stars (10%), 60 to 89 gold (30%) and the rest minerals (60%).
    if (roll >= 90) {
        const int stars = CUBE_STARS[planet][random.RangeInt(0, 5)];
        ShowAlarm9(stars);
        // The second History value tells the rewards apart: -2 for stars, -1 for gold, otherwise
        // the mineral kind.
        History(9, -2, stars);
    } else if (roll >= 60) {
        // The divisor runs from 1 to 5. At 300 km on planet 1 with a divisor of 3, this gives 300
        // / 3 * 200 = 20000.
        const float gold =
            m_fKMeter / static_cast<float>(random.RangeInt(1, 6)) * static_cast<float>(CUBE_GOLD[planet]);
        ShowAlarm11(gold);
        History(9, -1, gold);
    } else {
        const int kind = 12 + planet;
        const std::array<int, 2> range = CubeMineralRange(m_fKMeter);
        const int count = random.RangeInt(range[0], range[1]);
        ShowAlarm10(kind, count);
        History(9, kind, count);
    }
    Save();
}

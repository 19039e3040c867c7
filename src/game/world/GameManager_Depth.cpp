/*
 * Advances the drill by one frame and refreshes the depth shown and stored for the current planet.
 * CheckMeter works out the speed, adds it to the metres and, on a full kilometre, gives the random
 * events their chance. The mineral band, the text and the GameData copies then follow from the new
 * depth. At KMETER_MAX the drilling part is skipped, but the rest still runs.
 */
#include <bit>
#include <cmath>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/skills/SkillManager.h"
#include "game/world/GameManager.h"
#include "game/world/MoveBackground.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Text.h"

void GameManager::CheckMeter() {
    GameDataManager& owner = *GameDataManager::instance;
    if (m_fKMeter < KMETER_MAX) {
        const float skill = SkillManager::instance ? SkillManager::instance->m_fDrillSpeed : 1.0f;
        m_fDrillSpeed =
            owner.GetDrillSpeed(m_iDrillLv, m_iPowerLv, m_iEngineLv, static_cast<double>(m_fKMeter),
                                static_cast<double>(m_fPlanetResist));
        // CheckRepair sets this time; until it is back at zero no metres are gained, so no
        // roll-over happens.
        const bool isBroken = m_fRepairTime > 0;
        if (isBroken) {
            m_fDrillSpeed = 0;
        }
        for (platform::Animator* anim : {animDrill, animPower, animEngine, animPipe, animStone}) {
            anim->speed = isBroken ? 0.0f : 1.0f;
        }
        // The limits of 0.1 and 3 apply to the background only, before the skill factor: speed 5
        // with skill 2 scrolls at 6 but drills 10 metres.
        float scroll = m_fDrillSpeed > 3.0f ? 3.0f : (m_fDrillSpeed < 0.1f ? 0.1f : m_fDrillSpeed);
        scroll *= skill;
        moveBackground->speed = isBroken ? 0.0f : scroll;

        m_fMeter1000 += m_fDrillSpeed * skill;
        if (m_fMeter1000 >= 1000.0f) {
            // The metres past the kilometre are dropped: at most one kilometre a frame.
            m_fMeter1000 = 0;
            m_fKMeter += 1;
            if (m_fKMeter > KMETER_MAX) {
                m_fKMeter = KMETER_MAX;
            }
            // CheckCube and CheckRepair test m_fKMeter for multiples, so it must be raised first.
            CheckRain();
            if (owner.GetLabState(0) > 0) {
                CheckCube();
            }
            CheckRepair();
            CheckUFO();
            if (std::fmod(m_fKMeter, 100.0f) == 0.0f) {
                History(19, m_iNowPlanet, m_fKMeter);
            }
        }
    }

    const int n = static_cast<int>(m_fMineralKMs.size());
    // The last band has no upper limit, and at least two limits must exist. With limits 10, 50 and
    // 200, 50 km falls in band 1, and both 51 km and 900 km in band 2.
    if (m_fKMeter > m_fMineralKMs[n - 2]) {
        m_iMineralPerIdx = n - 1;
    } else {
        for (int i = 0; i < n; ++i) {
            if (m_fKMeter <= m_fMineralKMs[i]) {
                m_iMineralPerIdx = i;
                break;
            }
        }
    }

    m_dMeter = static_cast<double>(m_fKMeter * 1000.0f + m_fMeter1000);

    // The kilometres change far less often than the metres: their text is kept.
    const auto kmBits = std::bit_cast<std::uint32_t>(m_fKMeter);
    if (m_iKMeterTextBits != kmBits) {
        m_iKMeterTextBits = kmBits;
        m_sKMeterText = NumberManager::instance->GetThousandCommaText(m_fKMeter);
    }
    sb.clear();
    sb += m_sKMeterText;
    sb += " Km\n<size=18>";
    // Cut, not rounded, so 999.9 shows as 999.
    sb += std::to_string(static_cast<int>(m_fMeter1000));
    sb += " m</size>";
    textMeter->SetText(sb);

    GameData& data = Data();
    data.m_dMeter[m_iNowPlanet] = m_dMeter;
    data.m_fKMeter[m_iNowPlanet] = m_fKMeter;
    data.m_fMeter1000[m_iNowPlanet] = m_fMeter1000;
}

/*
 * Runs a timed tap repeater and the popup that upgrades it. A run begins in OneSkillAplye or
 * OneSkillAplyeAdFail, and both end in Start, which arms the countdown. OnFrame then works from
 * the frame time: it counts seconds down, lets CheckTouchOK turn a held first touch into a pending
 * tap, and calls End when the time is used up. A caller polls IsOneSkillTouch to take that tap.
 * The level's texts and the countdown share m_iMin and m_iSec.
 */
#include "game/skills/SkillOneTouchManager.h"

#include <cmath>

#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/shell/SoundManager.h"
#include "game/skills/ADMananger.h"
#include "game/skills/SkillSpan.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/core/FrameTime.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

SkillOneTouchManager* SkillOneTouchManager::instance = nullptr;

namespace {

constexpr int TEXT_TOP_LEVEL = 19;
constexpr int TEXT_TITLE = 169;
constexpr int TEXT_RUN_TIME = 170;
constexpr int TEXT_INFO = 171;
constexpr int TEXT_WATCH = 172;
constexpr int TEXT_UPGRADE = 173;
constexpr int ALARM_UPGRADED = 174;
constexpr int ALARM_NOT_ENOUGH_STARS = 7;
constexpr int AD_KIND_ONE_TOUCH = 2;
constexpr float TAP_INTERVAL = 0.05f;
constexpr int FALLBACK_RUN_SECONDS = 10;
// The attention animation's first state.
constexpr const char* ATTENTION_STATE = "idle";

const std::string& TextValue(int idx) {
    return TextManager::instance->GetTextValue(idx);
}

void Effect(int idx) {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(idx);
    }
}

} // namespace

void SkillOneTouchManager::OnCreate() {
    RegisterInstance(instance);
}

void SkillOneTouchManager::OnFirstFrame() {
    textTitle->SetText(TextValue(TEXT_TITLE));
    textInfo2->SetText(TextValue(TEXT_INFO));
    textBtn1->SetText(TextValue(TEXT_WATCH));
    isUseSkill = false;
    SetOneTouchTextValue();
    imageIcon->fillAmount = 1;
    RestartAttention();
}

void SkillOneTouchManager::OnFrame() {
    if (!isUseSkill) {
        return;
    }
    m_fTime += GetServices().time->DeltaTime();
    if (m_fTime >= 1) {
        m_fTime = 0;
        m_iSec -= 1;
        m_fFullTimeVal -= 1;
        if (m_iSec <= 0) {
            if (m_iMin <= 0) {
                End();
            } else {
                m_iMin -= 1;
                m_iSec = 60;
            }
        }
        // End may have just cleared the flag. Without this second test the icon would drop to 0
        // and StopAttention would undo the animation End restarted. With 90 of 120 seconds left
        // the icon fills to 0.75.
        if (isUseSkill) {
            SetTimeText();
            imageIcon->fillAmount = m_fFullTimeVal / m_fFullTimeMax;
            StopAttention();
        }
    }
    if (isUseSkill) {
        CheckTouchOK();
    }
}

// Closed form of a geometric sum; addVal must not be 1, or it divides by zero. With 60 and 1.001,
// level 1 gives 60 and level 2 gives 60 × 2.001 = 120.06, which RunSeconds cuts to 120.
float SkillOneTouchManager::GetValue(int lv, float baseVal, float addVal) {
    const int n = lv >= 2 ? lv : 1;
    return (std::pow(addVal, float(n)) - 1.0f) * baseVal / (addVal - 1.0f);
}

void SkillOneTouchManager::SetOneTouchTextValue() {
    const int level = GameDataManager::instance->gameData.m_iOneSkillLevel;
    const int v = RunSeconds(level);
    if (v >= 60) {
        m_iMin = v / 60;
    }
    m_iSec = m_iMin >= 1 ? v - 60 * m_iMin : v;
    textInfo->SetText(TextManager::Replace(TextValue(TEXT_RUN_TIME), "%d", std::to_string(v)));
    if (level >= m_iMaxLv) {
        textBtn2->SetText(TextValue(TEXT_TOP_LEVEL));
        textStar->Owner().Parent()->SetActive(false);
        return;
    }
    temp = TextManager::Replace(TextValue(TEXT_UPGRADE), "%e1", std::to_string(v));
    textBtn2->SetText(TextManager::Replace(temp, "%e2", std::to_string(RunSeconds(level + 1))));
    textStar->Owner().Parent()->SetActive(true);
    // Worked out here and charged later by OnClickOneTouchUpgrade. Going from level 1 to 2 costs 3
    // × 2.05 = 6.15, cut to 6 stars.
    m_iStar = int(GetValue(level + 1, m_fBuyStarBase, m_fBuyAddStar));
    textStar->SetText("- " + std::to_string(m_iStar));
}

void SkillOneTouchManager::SetTimeText() {
    sb = SkillSpan::Text(m_iMin, m_iSec, 0);
    textTime->SetText(sb);
}

// Phases other than Began, Ended and Canceled leave isPress as it was. The timer also fills while
// no finger is down, so a press after a pause taps at once. With frames of 0.02 seconds the next
// tap falls due on the third, at 0.06.
void SkillOneTouchManager::CheckTouchOK() {
    const platform::InputState& input = *GetServices().input;
    if (input.TouchCount() > 0) {
        const platform::TouchPhase phase = input.Touches()[0].phase;
        if (phase == platform::TouchPhase::Began) {
            isPress = true;
        } else if (phase == platform::TouchPhase::Ended || phase == platform::TouchPhase::Canceled) {
            isPress = false;
        }
    }
    if (m_fTouchTime < TAP_INTERVAL) {
        m_fTouchTime += GetServices().time->DeltaTime();
    }
    if (isPress && m_fTouchTime >= TAP_INTERVAL) {
        isTouchOK = true;
    }
}

bool SkillOneTouchManager::IsOneSkillTouch() {
    if (isUseSkill && isTouchOK) {
        isTouchOK = false;
        // The wait restarts when a caller takes the tap, not when it falls due, so taps nobody
        // takes do not pile up.
        m_fTouchTime = 0;
        return true;
    }
    return false;
}

void SkillOneTouchManager::OnClickOneTouch() {
    Effect(0);
    if (ADMananger::instance) {
        ADMananger::instance->ShowAd(AD_KIND_ONE_TOUCH);
    }
}

void SkillOneTouchManager::OnClickOneTouchUpgrade() {
    Effect(0);
    GameDataManager& owner = *GameDataManager::instance;
    GameData& data = owner.gameData;
    if (data.m_iOneSkillLevel >= m_iMaxLv) {
        GameManager::instance->ShowAlarm(TEXT_TOP_LEVEL);
        return;
    }
    if (data.m_dUserStar < m_iStar) {
        GameManager::instance->ShowAlarm(ALARM_NOT_ENOUGH_STARS);
        return;
    }
    // Charged before SetOneTouchTextValue, which replaces m_iStar with the following price. With
    // 10 stars at level 1, 6 are taken, 4 stay and the next price is 9. Saving comes after both
    // changes, so stars and level are stored together.
    data.m_dUserStar -= m_iStar;
    data.m_iOneSkillLevel += 1;
    SetOneTouchTextValue();
    owner.Save();
    GameManager::instance->ShowAlarm(ALARM_UPGRADED);
}

void SkillOneTouchManager::OneSkillAplye() {
    // A previous run counted m_iMin and m_iSec down, so the level's length is worked out afresh.
    SetOneTouchTextValue();
    Start(m_iMin, m_iSec);
}

void SkillOneTouchManager::OneSkillAplyeAdFail() {
    Start(0, FALLBACK_RUN_SECONDS);
}

void SkillOneTouchManager::Start(int min, int sec) {
    m_iMin = min;
    m_iSec = sec;
    isUseSkill = true;
    // A finger held from before the run does not tap in it.
    isPress = false;
    isTouchOK = false;
    m_fTime = 0;
    imageIcon->fillAmount = 1;
    GameManager::instance->ClosePopup("touchskill");
    m_fFullTimeVal = m_fFullTimeMax = float(m_iSec + 60 * m_iMin);
    SetTimeText();
    textTime->Owner().SetActive(true);
    StopAttention();
}

void SkillOneTouchManager::End() {
    isUseSkill = false;
    isPress = false;
    isTouchOK = false;
    m_fFullTimeVal = 0;
    imageIcon->fillAmount = 1;
    textTime->Owner().SetActive(false);
    RestartAttention();
}

void SkillOneTouchManager::RestartAttention() {
    animStar->enabled = true;
    animStar->Play(ATTENTION_STATE);
}

void SkillOneTouchManager::StopAttention() {
    // OnFrame calls this every second of a run; the test makes the repeats do nothing. Stopping
    // partway can leave the background at another scale, so it is put back to 1.
    if (animStar->enabled) {
        animStar->enabled = false;
        trfStarBg->localScale = {1.0f, 1.0f, 1.0f};
    }
}

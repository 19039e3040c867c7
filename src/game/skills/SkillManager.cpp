/*
 * Runs three timed skills through the cycle ready, active, recharging and back to ready. The state
 * and end times live in the game record; Parts gathers references to them and to the matching view
 * elements, so Press and Step serve all three skills with the same code. A button press starts a
 * skill or skips its recharge, while OnFrame compares end times with the clock, moves the state on
 * and redraws. Each Step handles one state, so a change made there is fully drawn on the next
 * frame.
 */
#include "game/skills/SkillManager.h"

#include "game/data/GameDataManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TipManager.h"
#include "game/skills/SkillSpan.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

SkillManager* SkillManager::instance = nullptr;

namespace {

constexpr int READY = 0;
constexpr int ACTIVE = 1;
constexpr int RECHARGING = 2;
constexpr int ALARM_NOT_ENOUGH_STARS = 7;
constexpr int ALARM_RECHARGE_SKIPPED = 100;
constexpr int EFFECT_SKILL = 5;
// A ready mark shows for the first half of each second.
constexpr float BLINK_SHOWN = 0.5f;
constexpr float BLINK_PERIOD = 1.0f;
const platform::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

const std::string& TextOrEmpty(const std::optional<std::string>& text) {
    // Static because a reference is returned; a local string would be gone by the time the caller
    // read it.
    static const std::string EMPTY;
    return text ? *text : EMPTY;
}

// The default text form of a double, as the star price shows it ("5", "5.5").
std::string DoubleText(double value) {
    // to_string gives six decimals, so "5.500000" becomes "5.5" and "10.000000" becomes "10." and
    // then "10". The point stops the erase from eating the zeros of whole numbers.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace

void SkillManager::OnCreate() {
    RegisterInstance(instance);
}

// Writes the price once, as "-5" with the default m_dDelayStar; later changes of that field do not
// reach the texts.
void SkillManager::OnFirstFrame() {
    // Appended: a text put before a temporary string makes GCC 12 warn of overlapping copies.
    std::string price = "-";
    price += DoubleText(m_dDelayStar);
    for (platform::Text* text : {textGoldStar, textAutoStar, textSpeedStar}) {
        text->SetText(price);
    }
}

void SkillManager::OnFrame() {
    const float dt = GetServices().time->DeltaTime();
    for (const int lab : {7, 8, 9}) {
        Skill skill = Parts(lab);
        Step(skill, dt);
    }
}

// Builds the bundle for one skill. Its reference members point into the record and this object, so
// writing useState's neighbours such as multiplier, blink or vec changes the real fields. Values
// are matched to the members of Skill by position, ending with the start text and then the
// not-bought text. Any number other than 7 or 8 yields lab 9, and textCharging needs three
// entries.
SkillManager::Skill SkillManager::Parts(int lab) {
    GameData& data = GameDataManager::instance->gameData;
    switch (lab) {
    case 7:
        return {7,
                data.m_iUseStateLab7,
                data.m_sTimeLab7,
                data.m_sTimeLabDelay7,
                imageIconGold,
                imageIconGold2,
                textGoldTime,
                imageSkillGoldStar,
                textGoldStar,
                textCharging[0],
                m_fDrillSpeed,
                m_fDrillSpeedNormal,
                m_fDrillSpeedMax,
                m_fZTimeLab7,
                mVecLab7,
                142,
                177};
    case 8:
        return {8,
                data.m_iUseStateLab8,
                data.m_sTimeLab8,
                data.m_sTimeLabDelay8,
                imageIconAuto,
                imageIconAuto2,
                textAutoTime,
                imageSkillAutoStar,
                textAutoStar,
                textCharging[1],
                m_fAutoSpeed,
                m_fAutoSpeedNormal,
                m_fAutoSpeedMax,
                m_fZTimeLab8,
                mVecLab8,
                143,
                178};
    default:
        return {9,
                data.m_iUseStateLab9,
                data.m_sTimeLab9,
                data.m_sTimeLabDelay9,
                imageIconSpeed,
                imageIconSpeed2,
                textSpeedTime,
                imageSkillSpeedStar,
                textSpeedStar,
                textCharging[2],
                m_fCargoSize,
                m_fCargoSizeNormal,
                m_fCargoSizeMax,
                m_fZTimeLab9,
                mVecLab9,
                144,
                179};
    }
}

void SkillManager::OnClickGold() {
    Press(7);
}

void SkillManager::OnClickAuto() {
    Press(8);
}

void SkillManager::OnClickSpeed() {
    Press(9);
}

// Acts on the current state: ready starts the skill, recharging offers the skip for stars, and
// active does nothing, so a running skill cannot be prolonged.
void SkillManager::Press(int lab) {
    GameDataManager& owner = *GameDataManager::instance;
    GameManager& gm = *GameManager::instance;
    Skill skill = Parts(lab);
    if (owner.GetLabState(lab) <= 0) {
        gm.ShowAlarm(skill.notBoughtText);
        return;
    }
    switch (skill.useState) {
    case READY:
        owner.SetSkillTimeVer2(lab, ACTIVE);
        // Restarts the blink, so the mark begins its next ready phase visible.
        skill.blink = 0;
        gm.ShowAlarm(skill.startText);
        if (TipManager::instance) {
            TipManager::instance->SetEventTip(skill.startText);
        }
        // Set at once so the effect does not wait for the next Step, which sets it again while the
        // skill is active.
        skill.multiplier = skill.max;
        if (lab == 8) {
            gm.SetWorkerSpeedFast2();
        }
        if (SoundManager::instance) {
            SoundManager::instance->PlayEffect(EFFECT_SKILL);
        }
        break;
    case RECHARGING:
        // Exactly the price is not enough: more than it is needed.
        if (owner.gameData.m_dUserStar > m_dDelayStar) {
            owner.gameData.m_dUserStar -= 5;
            owner.SetSkillTimeVer2(lab, READY);
            gm.ShowAlarm(ALARM_RECHARGE_SKIPPED);
        } else {
            gm.ShowAlarm(ALARM_NOT_ENOUGH_STARS);
        }
        break;
    default:
        break;
    }
}

void SkillManager::Step(Skill& skill, float dt) {
    GameDataManager& owner = *GameDataManager::instance;
    // Until the lab is bought all the skill's elements are hidden or empty, and its state is not
    // looked at.
    if (owner.GetLabState(skill.lab) < 1) {
        skill.icon->fillAmount = 0;
        Show(skill.readyMark, false);
        Show(skill.time, false);
        skill.star->enabled = false;
        Show(skill.starText, false);
        Show(skill.charging, false);
        return;
    }
    switch (skill.useState) {
    case RECHARGING:
        // This call also fills skill.vec, which ShowTimeLeft reads below, so it must come first.
        if (CheckTimeEndVer2(skill.lab, TextOrEmpty(skill.delayEnd), skill.vec)) {
            // The full icon and the hidden star offer follow on the next frame, from the READY
            // case.
            owner.SetSkillTimeVer2(skill.lab, READY);
            Show(skill.time, false);
            skill.multiplier = skill.normal;
        } else {
            ShowTimeLeft(skill, mColor);
            Show(skill.charging, true);
            Show(skill.readyMark, false);
            skill.icon->fillAmount = 0;
            // The skip offer stays up for the whole recharge, also after a restart.
            skill.star->enabled = true;
            Show(skill.starText, true);
        }
        break;
    case ACTIVE:
        if (CheckTimeEndVer2(skill.lab, TextOrEmpty(skill.end), skill.vec)) {
            // The recharge time and label appear on the next frame, when the RECHARGING case first
            // runs.
            owner.SetSkillTimeVer2(skill.lab, RECHARGING);
            skill.icon->fillAmount = 0;
            skill.star->enabled = true;
            Show(skill.starText, true);
            skill.multiplier = skill.normal;
            if (skill.lab == 8) {
                // Lab 8 also drives the walking speed of the workers, so its end has to be passed
                // on besides the multiplier.
                GameManager::instance->SetWorkerSpeedFastEnd();
            }
            if (TipManager::instance) {
                TipManager::instance->SetEventTipOFF(skill.startText);
            }
        } else {
            // With 1 minute 30 seconds left of a 3-minute skill, left is 90, z is 180 and the icon
            // is half filled.
            const int left = int(skill.vec.w * 3600 + skill.vec.x * 60 + skill.vec.y);
            skill.icon->fillAmount = float(left) / skill.vec.z;
            // Repeated each frame because the multiplier is not taken from the record: after a
            // restart in mid-skill it begins at its default and is raised again here. The worker
            // speed below is renewed likewise.
            skill.multiplier = skill.max;
            ShowTimeLeft(skill, WHITE);
            Show(skill.charging, false);
            if (skill.lab == 8) {
                GameManager::instance->SetWorkerSpeedFast2();
            }
        }
        Show(skill.readyMark, false);
        break;
    case READY:
        skill.icon->fillAmount = 1;
        // Tested before dt is added: at 0.4 the mark shows, at 0.7 it is hidden, and past 1.0 the
        // count returns to 0.
        Show(skill.readyMark, skill.blink < BLINK_SHOWN);
        skill.blink += dt;
        if (skill.blink > BLINK_PERIOD) {
            skill.blink = 0;
        }
        skill.star->enabled = false;
        Show(skill.starText, false);
        Show(skill.time, false);
        Show(skill.charging, false);
        break;
    default:
        break;
    }
}

void SkillManager::ShowTimeLeft(Skill& skill, const platform::Color& color) {
    // Text takes minutes, seconds, then hours, while hours sit in w because z holds the full
    // active time.
    sb = SkillSpan::Text(int(skill.vec.x), int(skill.vec.y), int(skill.vec.w));
    skill.time->SetText(sb);
    // Active and recharging times share one text, so the colour is set on each call.
    skill.time->SetColor(color);
    Show(skill.time, true);
}

std::array<int, 2> SkillManager::GetSkillMinSec(int idx) const {
    return GameDataManager::instance->GetSkillMinSec(idx);
}

// Fills `vec` whether or not the time has been reached. The z part is the active length even when
// `useTime` is a recharge end, so only the active state can use it for a fill ratio. With 2
// minutes 5 seconds left of 3 minutes, vec is {2, 5, 180, 0}.
bool SkillManager::CheckTimeEndVer2(int idx, const std::string& useTime, platform::Vector4& vec) const {
    const SkillSpan span =
        m_endReaders.at(std::size_t(idx - 7)).Until(useTime, GetServices().clock->UtcNow());
    const auto [min, sec] = GetSkillMinSec(idx);
    vec = {float(span.minutes), float(span.seconds), float(min * 60 + sec), float(span.hours)};
    return span.IsReached();
}

void SkillManager::Show(platform::SceneObject* object, bool isOn) {
    object->SetActive(isOn);
}

void SkillManager::Show(platform::Text* text, bool isOn) {
    // Switches the text's whole object, whereas Step hides the star picture through its enabled
    // flag alone.
    text->Owner().SetActive(isOn);
}

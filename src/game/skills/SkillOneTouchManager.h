#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace platform {
class Animator;
class Image;
class SceneObject;
class Text;
} // namespace platform

// The one-touch skill: started by a rewarded advert, it turns a held finger into a tap every
// 0.05 seconds at most for a time that grows with its level, which stars raise up to 50.
class SkillOneTouchManager : public platform::Behaviour {
public:
    static SkillOneTouchManager* instance;

    // View elements, filled by the scene builder: the popup's texts and the HUD icon.
    platform::Text* textTitle = nullptr;
    platform::Text* textInfo = nullptr;
    platform::Text* textInfo2 = nullptr;
    platform::Text* textBtn1 = nullptr;
    platform::Text* textBtn2 = nullptr;
    platform::Text* textStar = nullptr;
    // The countdown on the icon.
    platform::Text* textTime = nullptr;
    platform::Image* imageIcon = nullptr;
    // The icon's attention animation while the skill is idle, and the background it scales.
    platform::Animator* animStar = nullptr;
    platform::SceneObject* trfStarBg = nullptr;

    int m_iMin = 0;
    int m_iSec = 0;
    float m_fFullTimeVal = 0;
    float m_fFullTimeMax = 0;
    // Star price of the next level.
    int m_iStar = 0;
    float m_fTime = 0;
    std::string temp;
    int m_iMaxLv = 50;
    float m_fBaseVal = 60;
    float m_fAddVal = 1.001f;
    float m_fBuyStarBase = 3;
    float m_fBuyAddStar = 1.05f;
    // The skill is running.
    bool isUseSkill = false;
    // A tap is due.
    bool isTouchOK = false;
    // A finger (or the mouse button) is down.
    bool isPress = false;
    float m_fTouchTime = 0;
    std::string sb;

    // The popup's advert button and upgrade button.
    void OnClickOneTouch();
    void OnClickOneTouchUpgrade();
    // Starts a run of the level's length (the reward of the skill's advert).
    void OneSkillAplye();
    // Starts a 10-second run.
    void OneSkillAplyeAdFail();
    // True at most once per repeat while the skill runs and a finger is held; consumes it.
    bool IsOneSkillTouch();
    bool GetOneSkillState() const { return isUseSkill; }
    // baseVal × (1 + addVal + … + addVal^(n−1)), n = lv but at least 1.
    static float GetValue(int lv, float baseVal, float addVal);
    void SetOneTouchTextValue();
    void SetTimeText();
    void CheckTouchOK();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // Seconds of a run at level lv.
    int RunSeconds(int lv) const { return int(GetValue(lv, m_fBaseVal, m_fAddVal)); }
    void Start(int min, int sec);
    void End();
    void RestartAttention();
    void StopAttention();
};

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/skills/SkillSpan.h"
#include "platform/core/Color.h"
#include "platform/core/Vector4.h"
#include "platform/scene/Behaviour.h"

struct GameData;
namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

// The three timed skills of labs 7, 8 and 9: drilling, gathering and cargo doubled for a
// while, then a recharge that stars can skip. Their times are universal wall-clock times in
// the record, so skills run on while the game is closed.
class SkillManager : public platform::Behaviour {
public:
    static SkillManager* instance;

    // View elements, filled by the scene builder.
    platform::Image* imageIconGold = nullptr;
    platform::Image* imageIconAuto = nullptr;
    platform::Image* imageIconSpeed = nullptr;
    // The ready marks, blinking over the icons while a skill is ready.
    platform::SceneObject* imageIconGold2 = nullptr;
    platform::SceneObject* imageIconAuto2 = nullptr;
    platform::SceneObject* imageIconSpeed2 = nullptr;
    platform::Text* textGoldTime = nullptr;
    platform::Text* textAutoTime = nullptr;
    platform::Text* textSpeedTime = nullptr;
    platform::Image* imageSkillGoldStar = nullptr;
    platform::Image* imageSkillAutoStar = nullptr;
    platform::Image* imageSkillSpeedStar = nullptr;
    platform::Text* textGoldStar = nullptr;
    platform::Text* textAutoStar = nullptr;
    platform::Text* textSpeedStar = nullptr;
    // The recharging labels of labs 7, 8, 9.
    std::vector<platform::Text*> textCharging;
    // The time text's colour while recharging.
    platform::Color mColor{0.0f, 192.0f / 255.0f, 1.0f, 1.0f};

    float m_fDrillSpeed = 1.0f;
    float m_fAutoSpeed = 1.0f;
    float m_fCargoSize = 1.0f;
    float m_fDrillSpeedNormal = 1.0f;
    float m_fDrillSpeedMax = 2.0f;
    float m_fAutoSpeedNormal = 1.0f;
    float m_fAutoSpeedMax = 2.0f;
    float m_fCargoSizeNormal = 1.0f;
    float m_fCargoSizeMax = 2.0f;
    // Stars needed (more than this) to skip a recharge.
    double m_dDelayStar = 5;
    float m_fZTimeLab7 = 0;
    float m_fZTimeLab8 = 0;
    float m_fZTimeLab9 = 0;
    // Last reading of the time left: x minutes, y seconds, z full active seconds, w hours.
    platform::Vector4 mVecLab7;
    platform::Vector4 mVecLab8;
    platform::Vector4 mVecLab9;
    std::string sb;
    // The end times of labs 7, 8 and 9, read again only when their texts change.
    mutable std::array<SkillEndReader, 3> m_endReaders;

    // The skill buttons of labs 7, 8 and 9.
    void OnClickGold();
    void OnClickAuto();
    void OnClickSpeed();
    // The active time of skill idx (7, 8, 9) as minutes and seconds.
    std::array<int, 2> GetSkillMinSec(int idx) const;
    // True when `useTime` has been reached; `vec` takes the reading of the time left.
    bool CheckTimeEndVer2(int idx, const std::string& useTime, platform::Vector4& vec) const;
    float GetSkillDrillSpeed() const { return m_fDrillSpeed; }
    float GetSkillAutoSpeed() const { return m_fAutoSpeed; }
    float GetSkillCargoSize() const { return m_fCargoSize; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // One skill's state in the record, its elements and fields.
    struct Skill {
        int lab;
        int& useState;
        const std::optional<std::string>& end;
        const std::optional<std::string>& delayEnd;
        platform::Image* icon;
        platform::SceneObject* readyMark;
        platform::Text* time;
        platform::Image* star;
        platform::Text* starText;
        platform::Text* charging;
        float& multiplier;
        float normal;
        float max;
        float& blink;
        platform::Vector4& vec;
        // The alarm and tip when it starts; the alarm when its lab is not bought.
        int startText;
        int notBoughtText;
    };
    Skill Parts(int lab);
    void Press(int lab);
    void Step(Skill& skill, float dt);
    void ShowTimeLeft(Skill& skill, const platform::Color& color);
    static void Show(platform::SceneObject* object, bool isOn);
    static void Show(platform::Text* text, bool isOn);
};

#pragma once

#include "platform/scene/Behaviour.h"

// The three timed skills of labs 7, 8 and 9. Until they are built no skill runs, so each
// multiplier stays at 1.
class SkillManager : public platform::Behaviour {
public:
    static SkillManager* instance;

    float m_fDrillSpeed = 1.0f;
    float m_fAutoSpeed = 1.0f;
    float m_fCargoSize = 1.0f;

    float GetSkillDrillSpeed() const { return m_fDrillSpeed; }
    float GetSkillAutoSpeed() const { return m_fAutoSpeed; }
    float GetSkillCargoSize() const { return m_fCargoSize; }

protected:
    void OnCreate() override;
};

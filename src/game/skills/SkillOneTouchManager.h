#pragma once

#include "platform/scene/Behaviour.h"

// The one-touch skill: while it runs, a held finger taps again and again. Until it is
// built it never runs.
class SkillOneTouchManager : public platform::Behaviour {
public:
    static SkillOneTouchManager* instance;

    // The skill is running.
    bool isUseSkill = false;

    // Starts the skill; the reward of its advert.
    void OneSkillAplye();
    // True at most once per repeat while the skill runs and a finger is held.
    bool IsOneSkillTouch() const;
    bool GetOneSkillState() const { return isUseSkill; }

protected:
    void OnCreate() override;
};

#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"

// The celebration of a bought upgrade: the ring charges to 100 percent while the front
// picture spins, then the picture swells and fades; the purchase is applied the moment it
// is gone, and the panel hides itself the frame after. With reduced motion asked for, the
// picture neither spins nor swells and is put away at the burst instead of flashing out; the
// clocks run the same, so the purchase lands at the same moment.
class UpgradeEffect : public platform::Behaviour {
public:
    static constexpr int CHARGING = 0;
    static constexpr int BURST_SETUP = 1;
    static constexpr int BURST = 2;
    static constexpr int DONE = 3;
    static constexpr float CHARGE_SPEED = 1.5f;
    static constexpr float SWELL_SPEED = 2.5f;
    static constexpr float FADE_SPEED = 5.0f;
    static constexpr float MAX_SCALE = 2.0f;

    platform::Image* back = nullptr;
    platform::Image* front = nullptr;
    platform::Text* text_per = nullptr;
    // Colours of `front` and `back`; only their alpha is animated here.
    platform::Color backCA;
    platform::Color backCZ;
    int m_iState = CHARGING;
    float m_fPer = 0.0f;
    float m_fTime = 0.0f;
    float m_fTime2 = 0.0f;
    float m_fScale = 1.0f;
    platform::Vector3 rot;
    std::string sb;

    void OnFrame() override;

protected:
    void OnEnable() override;

private:
    bool IsStill() const;
    void Charge(float deltaTime);
    void SetUpBurst();
    void Burst(float deltaTime);
};

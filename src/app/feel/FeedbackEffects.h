#pragma once

#include <vector>

#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"

class Particles;
class RisingNumbers;

// Watches the record for what the player gains and answers it on screen: dust from the
// drill while it cuts deeper, a puff over a mineral's cell when one is gathered, a burst
// of gold and the amount rising from the sell button when the cargo is sold, and from the
// gold or star counter when a reward pays. It reads the game, it changes nothing in it.
class FeedbackEffects : public platform::Behaviour {
public:
    Particles* particles = nullptr;
    RisingNumbers* numbers = nullptr;
    // Canvas point of the drill's tip, where the dust comes from.
    platform::Vector2 drillAt{640.0f, 500.0f};

    // Makes the effects' layer "Effects" (dots and numbers) as the last child of `hud`, so
    // it shows over the main screen and under the popups.
    static FeedbackEffects* Attach(platform::SceneObject& hud);

    std::string_view Kind() const override { return "FeedbackEffects"; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Snapshot {
        double gold = 0;
        double star = 0;
        double depth = 0;
        int planet = -1;
        std::vector<int> minerals;
    };
    static Snapshot Take();
    // The canvas centre of the object at `path`, or `fallback` when there is none.
    platform::Vector2 CentreOf(const char* path, platform::Vector2 fallback) const;
    void Gained(const Snapshot& now);

    Snapshot m_last;
    float m_fDustWait = 0.0f;
    platform::Vector2 m_sellAt;
    platform::Vector2 m_goldAt;
    platform::Vector2 m_starAt;
    std::vector<platform::Vector2> m_mineralAt;
};

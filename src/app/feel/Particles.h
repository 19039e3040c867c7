#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Image;
class SceneObject;
} // namespace platform

// Small soft dots thrown out in bursts and pulled down as they fade: a fixed pool of picture
// objects under the owner, so a burst never makes or frees objects. The spread comes from
// a random source of its own with a fixed seed, so the same play throws the same dots and
// the game's own chances are untouched. With reduced motion nothing is thrown.
class Particles : public platform::Behaviour {
public:
    static constexpr int POOL = 96;

    struct Burst {
        platform::Vector2 at; // canvas point the dots start from
        platform::Color color;
        int count = 8;
        float speed = 160.0f;   // canvas pixels a second, at most
        float upward = 80.0f;   // a push upward added to every dot
        float gravity = 360.0f; // canvas pixels a second squared, downward
        float seconds = 0.6f;   // how long a dot lives
        float size = 10.0f;
    };

    // Makes the pool's objects under `layer`; call once, before the first burst.
    void MakePool(platform::SceneObject& layer);
    // Throws a burst; when the pool is full the oldest dots are taken over.
    void Emit(const Burst& burst);
    int LiveCount() const;

    std::string_view Kind() const override { return "Particles"; }

protected:
    void OnFrame() override;

private:
    struct Dot {
        platform::SceneObject* object = nullptr;
        platform::Image* image = nullptr;
        platform::Vector2 position;
        platform::Vector2 velocity;
        float age = 0.0f;
        float seconds = 0.0f;
        float gravity = 0.0f;
        float size = 0.0f;
        float alpha = 1.0f;
        bool isLive = false;
    };
    // 0..1 from the pool's own sequence.
    float Next();
    void Place(Dot& dot);

    std::vector<Dot> m_dots;
    int m_iNext = 0;
    std::uint32_t m_iSeed = 0x9E3779B9u;
};

#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// Amounts that rise from where they were gained and fade: a few labels under the owner,
// reused in turn. With reduced motion they stay where they appear and only fade.
class RisingNumbers : public platform::Behaviour {
public:
    static constexpr int POOL = 6;
    static constexpr float SECONDS = 1.2f;
    static constexpr float RISE = 56.0f; // canvas pixels over its life

    // Makes the labels "number[i]" under `layer`; call once, before the first Show.
    void MakePool(platform::SceneObject& layer);
    // Shows `text` centred on canvas point `at`.
    void Show(const std::string& text, platform::Vector2 at, const platform::Color& color);

    std::string_view Kind() const override { return "RisingNumbers"; }

protected:
    void OnFrame() override;

private:
    struct Entry {
        platform::Text* label = nullptr;
        platform::Vector2 at;
        platform::Color color;
        float age = 0.0f;
        bool isLive = false;
    };
    void Place(Entry& entry);

    std::vector<Entry> m_entries;
    int m_iNext = 0;
};

#pragma once

#include <functional>
#include <string>

#include "platform/core/Rect.h"

#include "platform/scene/Behaviour.h"

class MainSceneLayout;

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// A round "something to buy" badge on a button or tab, shown while its condition holds. It
// lives on the button, so it keeps looking while the badge is hidden.
class CanBuyBadge : public platform::Behaviour {
public:
    platform::SceneObject* badge = nullptr;
    std::function<bool()> isShown;

    // Puts a badge "badge" at `rect` on `host`, its sign on label `labelName`, shown while
    // `isShown` holds, or while the label has text when no condition is given. Returns the label.
    static platform::Text* Attach(MainSceneLayout& layout, platform::SceneObject& host,
                                  const platform::Rect& rect, const std::string& labelName,
                                  std::function<bool()> isShown = nullptr);
    // Some level of equipment line `kind` (0 drill .. 4 cargo) can be bought now.
    static bool LineHasBuyable(int kind);

    std::string_view Kind() const override { return "CanBuyBadge"; }

    static constexpr float RECHECK_SECONDS = 0.2f;

protected:
    void OnEnable() override { m_fWait = 0.0f; } // looked at again as soon as it shows
    void OnFrame() override;

private:
    float m_fWait = 0.0f;
};

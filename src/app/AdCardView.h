#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class DesktopAdvertising;
class Image;
class Scene;
class SceneObject;
class Text;
} // namespace platform

// The desktop's advert: a full-screen card of the game's own, shown while the advertising
// services have a card up. It counts a few seconds down; Skip ends it early (no reward),
// Close after the count ends it as watched.
class AdCardView : public platform::Behaviour {
public:
    static constexpr float CARD_SECONDS = 5.0f;
    static constexpr int MESSAGE_CNT = 6;

    // Builds the card under `parent` (which should draw above everything else) when the
    // services are the desktop's own; nothing otherwise.
    static void Attach(platform::Scene& scene, platform::SceneObject* parent);

protected:
    void OnFrame() override;

private:
    void Open();
    void End(bool isWatched);
    void ShowCountdown();

    platform::DesktopAdvertising* m_ads = nullptr;
    platform::SceneObject* m_card = nullptr;
    platform::Image* m_picture = nullptr;
    platform::Text* m_message = nullptr;
    platform::Text* m_countdown = nullptr;
    platform::Text* m_note = nullptr;
    platform::Text* m_header = nullptr;
    platform::Text* m_skipCaption = nullptr;
    platform::Text* m_closeCaption = nullptr;
    platform::SceneObject* m_skip = nullptr;
    platform::SceneObject* m_close = nullptr;
    bool isOpen = false;
    bool isRewarded = false;
    float m_fLeft = 0;
    int m_iShownCnt = 0;
};

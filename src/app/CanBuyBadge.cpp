/*
 * Shows or hides a small badge on a button by asking a condition several times a second. Attach
 * builds the picture and its label, then adds the component to the host; OnFrame later asks the
 * stored condition and switches the picture. LineHasBuyable is a ready condition for an equipment
 * line, answered from the saved level states and the current planet.
 */
#include "app/CanBuyBadge.h"

#include "app/MainSceneLayout.h"
#include "app/UiPalette.h"
#include "app/art/SpriteIds.h"
#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

// The component goes on the host and the picture starts hidden, so nothing shows until the first
// OnFrame has asked. The sign's font size follows the badge height, cut to a whole number: a
// height of 30 gives 18.
platform::Text* CanBuyBadge::Attach(MainSceneLayout& layout, platform::SceneObject& host,
                                    const platform::Rect& rect, const std::string& labelName,
                                    std::function<bool()> isShown) {
    platform::Image* disc = layout.Panel("badge", &host, rect, UiPalette::WHITE, SpriteIds::BADGE);
    disc->raycastTarget = false; // a press on the badge is a press on its button
    platform::Text* label =
        layout.Label(labelName, &disc->Owner(), {0, -1, rect.w, rect.h}, static_cast<int>(rect.h * 0.62f));
    label->SetColor(UiPalette::WHITE);
    auto* badge = host.AddComponent<CanBuyBadge>();
    badge->badge = &disc->Owner();
    badge->isShown = isShown ? std::move(isShown) : [label] { return !label->GetText().empty(); };
    disc->Owner().SetActive(false);
    return label;
}

bool CanBuyBadge::LineHasBuyable(int kind) {
    const GameDataManager* owner = GameDataManager::instance;
    const GameManager* gm = GameManager::instance;
    if (owner == nullptr || gm == nullptr) {
        return false;
    }
    const GameData& data = owner->gameData;
    const int planet = gm->m_iNowPlanet;
    // An index outside the table gives null, which ends as "nothing to buy" instead of a read past
    // the end.
    const auto stateOf = [&](const std::vector<GameDataState>& states, int at) -> const std::vector<int>* {
        return at >= 0 && at < static_cast<int>(states.size()) ? &states[at].state : nullptr;
    };
    const std::vector<int>* states = nullptr;
    int lvMax = GameData::LINE_LEVEL_CNT - 1;
    switch (kind) {
    case 0:
        states = stateOf(data.arDrillState, 0);
        break;
    case 1:
        states = stateOf(data.arPowerState, 0);
        break;
    case 2:
        states = stateOf(data.arEngineState, 0);
        break;
    case 3:
        states = stateOf(data.arFactoryState, planet);
        lvMax = GameData::FC_LEVEL_CNT - 1;
        break;
    case 4:
        states = stateOf(data.arCargoState, planet);
        lvMax = GameData::FC_LEVEL_CNT - 1;
        break;
    default:
        break;
    }
    return states != nullptr && owner->CanBuyAnyLevel(kind, lvMax, *states);
}

void CanBuyBadge::OnFrame() {
    // Whether a line has a level to buy takes a walk over its table: a few looks a second
    // keep the badge current without that walk in every frame.
    m_fWait -= GetServices().time->UnscaledDeltaTime();
    if (m_fWait > 0.0f) {
        return;
    }
    m_fWait = RECHECK_SECONDS;
    const bool isOn = isShown && isShown();
    if (badge != nullptr && badge->ActiveSelf() != isOn) {
        badge->SetActive(isOn);
    }
}

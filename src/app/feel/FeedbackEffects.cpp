/*
 * Finds what the player gained by comparing two copies of the game's values taken one frame apart,
 * and shows each rise as dots or a rising amount. OnFrame has Take make a fresh copy, hands it to
 * Gained when it can be compared with m_last, then keeps it as the next m_last. OnFirstFrame looks
 * up the canvas points once, so later moves of the counters are not followed. Gained uses both
 * pools without a null check, so the component has to be made through Attach.
 */
#include "app/feel/FeedbackEffects.h"

#include <numeric>
#include <string>

#include "app/UiPalette.h"
#include "app/feel/Particles.h"
#include "app/feel/RisingNumbers.h"
#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/world/GameManager.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace {

using platform::Color;
using platform::Vector2;

// Seconds between two puffs of dust: at a steady 60 frames a second, drilling throws one on every
// eighth frame.
constexpr float DUST_EVERY = 0.12f;
constexpr Color DUST = Color::FromRgba(0xD2B48CFF);
constexpr Color MINERAL_PUFF = Color::FromRgba(0xE6EEFFFF);
// Where a reward's amount starts: under its counter, rising towards it.
constexpr float BELOW_COUNTER = 62.0f;
constexpr float BESIDE_SELL = 190.0f;

int Total(const std::vector<int>& counts) {
    return std::accumulate(counts.begin(), counts.end(), 0);
}

} // namespace

FeedbackEffects* FeedbackEffects::Attach(platform::SceneObject& hud) {
    platform::SceneObject* layer = hud.GetScene().CreateObject("Effects", &hud);
    layer->pivot = {0.0f, 0.0f};
    layer->size = hud.size;
    auto* effects = layer->AddComponent<FeedbackEffects>();
    effects->particles = layer->AddComponent<Particles>();
    effects->particles->MakePool(*layer);
    effects->numbers = layer->AddComponent<RisingNumbers>();
    effects->numbers->MakePool(*layer);
    return effects;
}

Vector2 FeedbackEffects::CentreOf(const char* path, Vector2 fallback) const {
    const platform::SceneObject* object = Owner().GetScene().Find(path);
    if (object == nullptr) {
        return fallback;
    }
    const platform::Rect r = object->CanvasRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

FeedbackEffects::Snapshot FeedbackEffects::Take() {
    Snapshot now;
    const GameDataManager* owner = GameDataManager::instance;
    const GameManager* gm = GameManager::instance;
    // Without both managers the copy keeps planet -1, so the first real copy after it counts as a
    // new planet and the whole balance is not shown as a gain.
    if (owner == nullptr || gm == nullptr) {
        return now;
    }
    const GameData& data = owner->gameData;
    now.gold = data.m_dUserGold;
    now.star = data.m_dUserStar;
    now.depth = static_cast<double>(gm->m_fKMeter) * 1000.0 + gm->m_fMeter1000;
    now.planet = gm->m_iNowPlanet;
    if (now.planet >= 0 && now.planet < static_cast<int>(data.arMineralState.size())) {
        now.minerals = data.arMineralState[now.planet].state;
    }
    return now;
}

void FeedbackEffects::OnFirstFrame() {
    m_sellAt = CentreOf("HUD/animSelling", {1160, 550});
    m_goldAt = CentreOf("HUD/TopBar/text_userGold", {980, 32});
    m_starAt = CentreOf("HUD/TopBar/text_userStar", {1190, 32});
    for (int i = 0; i < GameData::MINERAL_CNT; ++i) {
        const std::string path = "HUD/MineralBar/mineralCell[" + std::to_string(i) + "]";
        m_mineralAt.push_back(CentreOf(path.c_str(), {42.0f + 70.0f * static_cast<float>(i), 650.0f}));
    }
    m_last = Take();
}

void FeedbackEffects::OnFrame() {
    const Snapshot now = Take();
    // A new planet brings its own cargo and depth: nothing was gained.
    if (now.planet == m_last.planet && now.minerals.size() == m_last.minerals.size()) {
        Gained(now);
    }
    // Kept even when the comparison was skipped, so the new planet's own values become the
    // baseline.
    m_last = now;
}

void FeedbackEffects::Gained(const Snapshot& now) {
    const auto amount = [](double gained) {
        // Appended: a text put before a temporary string makes GCC 12 warn of overlapping copies.
        std::string text = "+";
        if (NumberManager::instance) {
            text += NumberManager::instance->GetNumber(gained, true);
        }
        return text;
    };
    // A falling cargo total marks a sale, even if one mineral rose in the same frame: 10 and 4
    // turning into 0 and 5 is 14 against 5.
    const bool isSold = Total(now.minerals) < Total(m_last.minerals);
    if (now.gold > m_last.gold) {
        // A sale's amount rises beside the sell button, over the darker ground, so it reads well.
        const Vector2 at = isSold ? Vector2{m_sellAt.x - BESIDE_SELL, m_sellAt.y - 20.0f} : m_goldAt;
        // With the fallback points a sale's amount starts at (970, 530), while a reward's dots
        // burst at (980, 32) and its amount starts at (980, 94).
        numbers->Show(amount(now.gold - m_last.gold), isSold ? at : Vector2{at.x, at.y + BELOW_COUNTER},
                      UiPalette::TEXT_GOLD);
        particles->Emit({at, UiPalette::GOLD, isSold ? 20 : 14, 220.0f, 120.0f, 420.0f, 0.8f, 20.0f});
    }
    if (now.star > m_last.star) {
        numbers->Show(amount(now.star - m_last.star), {m_starAt.x, m_starAt.y + BELOW_COUNTER},
                      UiPalette::STAR);
        particles->Emit({m_starAt, UiPalette::STAR, 14, 200.0f, 60.0f, 300.0f, 0.8f, 20.0f});
    }
    // OnFrame has checked that both mineral lists are equally long, so one index serves both.
    for (size_t m = 0; m < now.minerals.size() && m < m_mineralAt.size(); ++m) {
        if (now.minerals[m] > m_last.minerals[m]) {
            particles->Emit({m_mineralAt[m], MINERAL_PUFF, 6, 110.0f, 120.0f, 260.0f, 0.6f, 16.0f});
        }
    }
    if (now.depth > m_last.depth) {
        // The wait runs down only in frames where the depth grew; it starts at zero, so the first
        // cut throws dust at once.
        m_fDustWait -= GetServices().time->UnscaledDeltaTime();
        if (m_fDustWait <= 0.0f) {
            m_fDustWait = DUST_EVERY;
            particles->Emit({drillAt, DUST, 3, 110.0f, 90.0f, 260.0f, 0.6f, 18.0f});
        }
    }
}

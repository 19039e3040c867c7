/*
 * Fills the economy's callbacks with lambdas that reach into the game controller, and backs the
 * controller's settings links with a file store.
 */
#include "app/MainSceneLinks.h"

#include <memory>

#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/storage/SettingsStore.h"

namespace MainSceneLinks {

// The lambdas hold references to both controllers, so neither may be destroyed while these
// callbacks can still run.
void Wire(GameManager& gm, GameDataManager& owner, const std::filesystem::path& dataFolder) {
    EconomyEvents& events = owner.economyEvents;
    events.GetNowPlanet = [&gm] { return gm.m_iNowPlanet; };
    events.GetLab10Val = [&gm] { return gm.m_iLab10_Val; };
    events.GetSellingState = [&gm] { return gm.animSelling->GetInteger("state"); };
    // The link is looked up at each call, so one assigned to gm.links after Wire is still used.
    events.PlayEffect = [&gm](int idx) { WorldLinks::Call(gm.links.PlayEffect, idx); };
    events.AddHistory = [&gm](int hKind, int mKind, double val) {
        WorldLinks::Call(gm.links.AddHistory, hKind, mKind, val);
    };
    events.ShowAlarm = [&gm](int idx) { gm.ShowAlarm(idx); };
    events.ShowAlarmBuyStarMinearl = [&gm](int mKind, int cnt) { gm.ShowAlarmBuyStarMinearl(mKind, cnt); };
    events.Save = [&owner] { owner.Save(); };

    // The key-value settings ("reivew") live beside the save file.
    auto settings = std::make_shared<SettingsStore>(dataFolder / SETTINGS_FILE);
    // Both lambdas share one store, so a written value is seen by later reads, and the store lives
    // as long as either link.
    gm.links.GetSetting = [settings](const std::string& key, int fallback) {
        return settings->GetInt(key, fallback);
    };
    gm.links.SetSetting = [settings](const std::string& key, int value) { settings->SetInt(key, value); };
}

} // namespace MainSceneLinks

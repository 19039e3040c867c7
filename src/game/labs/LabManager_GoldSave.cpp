/*
 * Runs the gold save from offer to payout. `CheckGoldSaveOffer` shows the offer when the lab is
 * owned and the time away is long enough, a click swaps it for the collect animation, and the
 * animation's end reaches `GetSaveGold`. The saved state and stamp link these steps, since the
 * gold is worked out from the stamp only at the end.
 */
#include <chrono>

#include "game/data/GameDataManager.h"
#include "game/labs/GoldSave.h"
#include "game/labs/LabCatalogue.h"
#include "game/labs/LabManager.h"
#include "game/shell/TipManager.h"
#include "game/world/GameManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int GOLD_SAVE_LAB = 1;
constexpr int TIP_GOLD_SAVE = 80;
// m_iLab1GoldSaveState: the stamp follows the clock, or it is frozen on an
// offer.
constexpr int GOLD_SAVE_ACCRUING = 0;
constexpr int GOLD_SAVE_OFFERED = 1;

// Whole seconds, as the time-away arithmetic expects.
std::chrono::sys_seconds UtcNow(const platform::Services& services) {
    return std::chrono::floor<std::chrono::seconds>(services.clock->UtcNow());
}

} // namespace

double LabManager::GetLab1_GoldMax() const {
    return Catalogue().GoldMax(GameDataManager::instance->GetLabState(GOLD_SAVE_LAB));
}

bool LabManager::CheckShowGoldSave(const std::string& useTime) const {
    const std::optional<GoldSave::TimeAway> away = GoldSave::Since(useTime, UtcNow(GetServices()));
    // A stamp that does not read makes no offer, and in `GetLab1_Gold` it pays 0.
    return away && away->IsOffer();
}

double LabManager::GetLab1_Gold(const std::string& useTime) const {
    const std::optional<GoldSave::TimeAway> away = GoldSave::Since(useTime, UtcNow(GetServices()));
    if (!away) {
        return 0;
    }
    // With a maximum of 1000, 95 minutes away pay 360.
    return GoldSave::Gold(GetLab1_GoldMax(), away->TotalMinutes());
}

void LabManager::CheckGoldSaveOffer() {
    GameData& data = Data();
    if (GameDataManager::instance->GetLabState(GOLD_SAVE_LAB) > 0 &&
        CheckShowGoldSave(data.m_sTimeLab1.value_or(std::string()))) {
        data.m_iLab1GoldSaveState = GOLD_SAVE_OFFERED;
        Show(lab1GoldSave, true);
        Show(lab1GoldSaveGetAni, false);
        if (TipManager::instance) {
            TipManager::instance->SetEventTip(TIP_GOLD_SAVE);
        }
        return;
    }
    // An offer left from an earlier run that cannot be made again would keep the
    // stamp frozen for the whole run: accrue from now instead.
    data.m_iLab1GoldSaveState = GOLD_SAVE_ACCRUING;
}

// Only switches the displays; the state stays on the offer until the animation ends.
void LabManager::OnClickGoldSave() {
    Show(lab1GoldSave, false);
    Show(lab1GoldSaveGetAni, true);
}

void LabManager::GetSaveGold() {
    GameData& data = Data();
    // Computed before the state goes back to accruing, because from then on the stamp follows the
    // clock and the time away would be lost. The time is measured up to this call, so minutes
    // spent with the offer open count too.
    const double gold = GetLab1_Gold(data.m_sTimeLab1.value_or(std::string()));
    data.m_iLab1GoldSaveState = GOLD_SAVE_ACCRUING;
    Show(lab1GoldSave, false);
    Show(lab1GoldSaveGetAni, false);
    if (TipManager::instance) {
        TipManager::instance->SetEventTipOFF(TIP_GOLD_SAVE);
    }
    // The amount is handed on to the alarm; no balance is changed in this method.
    GameManager::instance->ShowAlarm11(gold);
}

/*
 * Sells and equips the five equipment lines and marks where something can be bought. BuyBtn turns
 * a button name into a line and a level, pays, and leaves the level pending while the celebration
 * shows; BuyUpgradeApply equips it, redraws the machine, checks achievements and saves.
 * CompletePendingPurchase forces that second half early, on the next level press, a pause or an
 * exit. Drill, power and engine have one level for the whole game, while factory and cargo have
 * one per planet.
 */
#include <array>
#include <charconv>

#include "game/data/GameDataManager.h"
#include "game/economy/EquipKind.h"
#include "game/preview/PreviewManager.h"
#include "game/shell/TipManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

// These bounds go to CanBuyAnyLevel: this one for drill, power and engine, the next for factory
// and cargo.
constexpr int LINE_LEVEL_MAX = 19;
constexpr int FC_LEVEL_MAX = 34;

// One row of the equipment achievements: the line, the planet for factory and cargo
// (-1 for the others), the level, the achievement.
struct EquipAchievement {
    int kind;
    int planet;
    int lv;
    int achievement;
};
constexpr std::array<EquipAchievement, 23> EQUIP_ACHIEVEMENTS{{
    {0, -1, 2, 3},  {0, -1, 20, 4}, {1, -1, 3, 5},  {1, -1, 15, 6}, {2, -1, 6, 7},  {2, -1, 10, 8},
    {3, 0, 2, 9},   {3, 0, 10, 10}, {3, 1, 15, 11}, {3, 1, 30, 12}, {3, 2, 10, 13}, {3, 2, 20, 14},
    {3, 3, 15, 15}, {3, 3, 30, 16}, {3, 4, 25, 17}, {3, 4, 35, 18}, {4, 0, 5, 19},  {4, 1, 20, 20},
    {4, 2, 30, 21}, {4, 3, 30, 22}, {4, 4, 35, 23},
}};

} // namespace

void GameManager::BuyBtn(const std::string& name) {
    GameDataManager& owner = *GameDataManager::instance;
    const size_t split = name.find('_');
    const std::string_view word = std::string_view(name).substr(0, split);
    int lv = 0;
    if (split != std::string::npos) {
        // The level stays 0 if no number follows the first underscore; a name ending in _12 gives
        // 12.
        std::from_chars(name.data() + split + 1, name.data() + name.size(), lv);
    }
    int kind = -1;
    for (int k = 0; k < EquipKind::COUNT; ++k) {
        if (word == EquipKind::LINE_NAMES[k]) {
            kind = k;
        }
    }
    if (kind < 0) {
        return; // not a level button
    }
    // A press while a celebration is still running equips the paid level first.
    CompletePendingPurchase();
    // BuyUpgradeApply reads these fields, so they may change only when no purchase is pending.
    m_iBuyLv = lv;
    // State 0 means the level is not newly paid for, as when an owned one is equipped again; 1
    // means it was just bought.
    m_iBuyOkState = 0;
    m_iBuyKind = kind;
    if (owner.IsAlreadyBuy(m_iBuyKind, m_iBuyLv)) {
        BuyUpgradeApply();
        return;
    }
    if (!owner.CheckCanBuy(m_iBuyKind, m_iBuyLv)) {
        ShowAlarm(2);
        return;
    }
    owner.BuyUpgrade(m_iBuyKind, m_iBuyLv);
    // The level is now paid for but not equipped. BuyUpgradeApply clears the flag, so whichever
    // caller comes first does the work and a later one finds nothing to do.
    isPurchasePending = true;
    Panel_upgradeEff->SetActive(true);
    m_iBuyOkState = 1;
    Effect(4);
    // Codes 10 to 14 follow the kind; only factory and cargo pass a planet.
    History(10 + m_iBuyKind, m_iBuyKind <= 2 ? -1 : m_iNowPlanet, -1);
    if (TipManager::instance) {
        TipManager::instance->AddTipMaxIdx();
    }
}

void GameManager::CompletePendingPurchase() {
    if (isPurchasePending) {
        BuyUpgradeApply();
    }
}

void GameManager::BuyUpgradeApply() {
    if (!isPurchasePending && m_iBuyOkState == 1) {
        return; // the celebration ended after the purchase was already completed
    }
    isPurchasePending = false;
    GameDataManager& owner = *GameDataManager::instance;
    const GameData& data = owner.gameData;
    // A newly paid level already played this sound in BuyBtn.
    if (m_iBuyOkState == 0) {
        Effect(4);
    }
    switch (m_iBuyKind) {
    case 0:
        owner.SetDrillBuy(m_iBuyLv);
        // The level is copied from the game data, so this must follow SetDrillBuy and precede the
        // redraw; the other cases keep the same order.
        m_iDrillLv = data.m_iDrillLv;
        ChangeDrillLv();
        break;
    case 1:
        owner.SetPowerBuy(m_iBuyLv);
        m_iPowerLv = data.m_iPowerLv;
        ChangePowerLv();
        break;
    case 2:
        owner.SetEngineBuy(m_iBuyLv);
        m_iEngineLv = data.m_iEngineLv;
        ChangeEngineLv();
        break;
    case 3:
        owner.SetFactoryBuy(m_iBuyLv);
        m_iFactoryLv = data.m_iFactoryLv[m_iNowPlanet];
        ChangeFactoryLv();
        break;
    default:
        owner.SetCargoBuy(m_iBuyLv);
        m_iCargoLv = data.m_iCargoLv[m_iNowPlanet];
        ChangeCargoLv();
        break;
    }
    if (PreviewManager::instance) {
        PreviewManager::instance->ShowPreview(std::string(EquipKind::UPGRADE_PAGES[m_iBuyKind]) + "_" +
                                              std::to_string(m_iBuyLv));
    }
    if (m_iBuyKind == 3) {
        if (workerGrpManager) {
            workerGrpManager->SetWorker();
        }
    }
    CheckEquipAchievements();
    Save();
}

void GameManager::CheckEquipAchievements() {
    const GameData& data = Data();
    // The order must match the kind numbers, since row.kind indexes this array.
    const std::array<int, 5> levels{m_iDrillLv, m_iPowerLv, m_iEngineLv, m_iFactoryLv, m_iCargoLv};
    for (const EquipAchievement& row : EQUIP_ACHIEVEMENTS) {
        // The level must equal the row's, not merely pass it: factory level 15 on planet 1 matches
        // {3, 1, 15, 11} and unlocks achievement 11.
        if (row.kind != m_iBuyKind || levels[row.kind] != row.lv ||
            (row.planet >= 0 && row.planet != m_iNowPlanet)) {
            continue;
        }
        // The depot achievements are asked for every time; the others only until granted.
        if (row.kind == 4 || data.m_iAchievement[row.achievement] == 0) {
            Unlock(row.achievement);
        }
    }
}

void GameManager::BuyOK() {
    CloseSubPopup("BuyOK");
}

// OnFrame calls this, so the levels are searched again only when the gold, the planet or one of
// the six state lists differs from the copy in m_canBuyInputs. Anything else that CanBuyAnyLevel
// comes to depend on must be added to that copy, or the marks go stale.
void GameManager::CheckCanBuy() {
    const GameDataManager& owner = *GameDataManager::instance;
    const GameData& data = owner.gameData;
    const int planet = GameDataManager::NowPlanet();
    const std::array<const std::vector<int>*, 6> lists{
        &data.arDrillState[0].state,
        &data.arPowerState[0].state,
        &data.arEngineState[0].state,
        &data.arFactoryState[m_iNowPlanet].state,
        &data.arCargoState[m_iNowPlanet].state,
        &data.arMineralState[planet].state,
    };
    const auto isSame = [&](const CanBuyInputs& known) {
        if (known.gold != data.m_dUserGold || known.planet != planet) {
            return false;
        }
        for (std::size_t i = 0; i < lists.size(); ++i) {
            if (known.lists[i] != *lists[i]) {
                return false;
            }
        }
        return true;
    };
    if (!m_canBuyInputs || !isSame(*m_canBuyInputs)) {
        // After the first call the same copy is overwritten, which lets its vectors reuse their
        // storage.
        CanBuyInputs& known = m_canBuyInputs ? *m_canBuyInputs : m_canBuyInputs.emplace();
        known.gold = data.m_dUserGold;
        known.planet = planet;
        for (std::size_t i = 0; i < lists.size(); ++i) {
            known.lists[i].assign(lists[i]->begin(), lists[i]->end());
        }
        // The first mark covers drill, power and engine together; the other two stand for factory
        // and cargo.
        m_canBuyMarks = {
            owner.CanBuyAnyLevel(0, LINE_LEVEL_MAX, *lists[0]) ||
                owner.CanBuyAnyLevel(1, LINE_LEVEL_MAX, *lists[1]) ||
                owner.CanBuyAnyLevel(2, LINE_LEVEL_MAX, *lists[2]),
            owner.CanBuyAnyLevel(3, FC_LEVEL_MAX, *lists[3]),
            owner.CanBuyAnyLevel(4, FC_LEVEL_MAX, *lists[4]),
        };
    }
    for (int i = 0; i < 3; ++i) {
        textCanBuy[i]->SetText(m_canBuyMarks[i] ? "!" : "");
    }
}

// Gives full weight to the layer numbered lv and none to the others, leaving layer 0 alone. With 5
// layers, level 3 sets layers 1 to 4 to 0, 0, 1, 0; a level without a layer of its own sets all
// four to 0.
void GameManager::SetAnimLayerWeight(platform::Animator* anim, int lv) {
    for (int layer = 1; layer < anim->LayerCount(); ++layer) {
        anim->SetLayerWeight(layer, layer == lv ? 1.0f : 0.0f);
    }
}

// Redraws from m_iDrillLv, so that field must be set first; the four methods below work the same
// way.
void GameManager::ChangeDrillLv() {
    SetAnimLayerWeight(animDrill, m_iDrillLv);
    textDrillLv->SetText(std::to_string(m_iDrillLv));
}

void GameManager::ChangePowerLv() {
    SetAnimLayerWeight(animPower, m_iPowerLv);
    textPowerLv->SetText(std::to_string(m_iPowerLv));
}

void GameManager::ChangeEngineLv() {
    SetAnimLayerWeight(animEngine, m_iEngineLv);
    textEngineLv->SetText(std::to_string(m_iEngineLv));
}

void GameManager::ChangeFactoryLv() {
    SetAnimLayerWeight(animFactory, m_iFactoryLv);
    textlv->SetText(std::to_string(m_iFactoryLv));
}

void GameManager::ChangeCargoLv() {
    SetAnimLayerWeight(animCargo, m_iCargoLv);
    textlvCargo->SetText(std::to_string(m_iCargoLv));
}

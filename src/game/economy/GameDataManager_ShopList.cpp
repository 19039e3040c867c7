/*
 * Draws the upgrade shop lists from the level states. SetBuyOK walks a line's rows and gives each
 * one the look of its state: owned, locked or for sale. For a level on sale SetBuyableRow fills in
 * requirements and price and dims what the player cannot pay, then SetButtonLook sets the button
 * and captions. Row i stands for level i + 1 throughout, while price and requirement tables are
 * indexed by the level itself. TextManager and NumberManager must exist before a list is drawn.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/economy/EquipKind.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

using namespace EquipKind;

namespace {

constexpr float ALPHA_CAN_PAY = 1.0f;
constexpr float ALPHA_CANNOT_PAY = 0.5f;

constexpr int TEXT_BUY = 24;
constexpr int TEXT_EQUIP = 25;
constexpr int TEXT_LOCK_TITLE = 101;

// Why a locked level is locked, per line: behind its research lab, and the last level
// (open once every earlier level is bought). Power has no lab lock.
struct LockTexts {
    int lab;
    int last;
};
// Indexed by line kind, so the order must follow EquipKind. Power holds 93 twice, which gives it
// the same text in either position.
constexpr std::array<LockTexts, 5> LOCK_TEXTS{{{20, 92}, {93, 93}, {21, 94}, {22, 95}, {23, 96}}};

// Showing, writing and colouring leave an element untouched when nothing changes, so a
// list rewritten every frame costs the renderer nothing.
void Show(platform::SceneObject* obj, bool on) {
    if (obj && obj->ActiveSelf() != on) { // the inline test spares a call per element
        obj->SetActive(on);
    }
}
// Takes images and texts and switches the scene object that owns them, not the component. A
// SceneObject pointer prefers the plain overload above.
template <typename C> void Show(C* component, bool on) {
    if (component) {
        Show(&component->Owner(), on);
    }
}

void Write(platform::Text* label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// A price or count label, formatted only when its amount changed.
void WriteNumber(platform::Text* label, double& shown, double value) {
    // The remembered amount starts as NaN, which differs from every value, so the first call
    // always writes. With no label the amount is left alone, so a label added later still gets its
    // number.
    if (label && shown != value) {
        shown = value;
        Write(label, NumberManager::instance->GetNumber(value, true));
    }
}

} // namespace

platform::Color GameDataManager::changeColor(platform::Color col, float alpha) {
    col.a = alpha;
    return col;
}

void GameDataManager::SetAlpha(platform::Text* label, float alpha) {
    if (label) {
        label->SetColor(changeColor(label->GetColor(), alpha));
    }
}

void GameDataManager::SetAlpha(platform::Image* image, float alpha) {
    if (image) {
        image->color = changeColor(image->color, alpha);
    }
}

std::vector<GameDataManager::DataGroupDrill>* GameDataManager::ShopList(int kind) {
    // The const overload picks the list; casting const away is allowed because this object is not
    // const.
    return const_cast<std::vector<DataGroupDrill>*>(std::as_const(*this).ShopList(kind));
}

const std::vector<GameDataManager::DataGroupDrill>* GameDataManager::ShopList(int kind) const {
    switch (kind) {
    case DRILL:
        return &drill;
    case POWER:
        return &power;
    case ENGINE:
        return &engine;
    case FACTORY:
        return &factory;
    case CARGO:
        return &cargo;
    default:
        return nullptr;
    }
}

void GameDataManager::SetBuyDrillGrp(int kind, std::vector<DataGroupDrill>& dgd, int i) {
    // Other states, such as a locked level, leave the row as it is; SetBuyOK draws those.
    if (kind == BUY_NOT || kind == BUY_NOT_EQUIP || kind == BUY_EQUIP) {
        SetButtonLook(kind, dgd[i],
                      TextManager::instance->GetTextValue(kind == BUY_NOT ? TEXT_BUY : TEXT_EQUIP));
    }
}

void GameDataManager::SetButtonLook(int kind, DataGroupDrill& row, const std::string& caption) {
    const bool isBuyable = kind == BUY_NOT;
    Show(row.iconGold, isBuyable);
    Show(row.textBuyCost, isBuyable);
    Write(row.textBuyEquip, caption);
    Show(row.imgSelect, kind == BUY_EQUIP);
    if (row.imgBuyBtn) {
        // Disables the button image alone; its scene object stays active. The equipped level shows
        // the selection mark instead.
        row.imgBuyBtn->enabled = kind != BUY_EQUIP;
    }
    // Owned levels need no minerals. For a level on sale the slots are left as SetBuyableRow set
    // them.
    if (!isBuyable) {
        ShowRequirements(row, false);
    }
    Show(row.textOpenInfo, false);
    Show(row.textOpenInfoTitle, false);
    Show(row.textUpgradeComplete, !isBuyable);
}

void GameDataManager::changeGoldColor(int kind, int pLv, std::vector<DataGroupDrill>& dgd, int i) {
    // pLv is the row where the planet's prices start, 0 for the shared lines. With pLv 0, list row
    // 2 reads price row 3, the same one LevelPrice uses for level 3.
    const double price = RowPrice(kind, pLv + i + 1);
    // The negative kind makes isCanBuy compare gold.
    const float alpha = isCanBuy(-1, -1, price) ? ALPHA_CAN_PAY : ALPHA_CANNOT_PAY;
    SetAlpha(dgd[i].textBuyCost, alpha);
    if (dgd[i].iconGold) {
        SetAlpha(dgd[i].iconGold->GetComponent<platform::Image>(), alpha);
    }
}

void GameDataManager::DimRequirement(const RequireDataGrp& group, DataGroupDrill& row, int j) {
    const RequireData& req = group.reqData[j];
    const float alpha = isCanBuy(req.kind, req.cnt, 0) ? ALPHA_CAN_PAY : ALPHA_CANNOT_PAY;
    SetAlpha(row.icon[j], alpha);
    // A row may have fewer count labels than icons, so the label is checked separately, while j
    // must be a valid icon index.
    if (j < static_cast<int>(row.textMineraCnt.size())) {
        SetAlpha(row.textMineraCnt[j], alpha);
    }
}

void GameDataManager::changeColorDPE(const std::vector<RequireDataGrp>& rdg, std::vector<DataGroupDrill>& dgd,
                                     int i, int j) {
    // Requirement entry 0 belongs to level 0, so list row i uses entry i + 1. The index is
    // unchecked here; SetBuyableRow calls this after LevelRequire has found the entry.
    DimRequirement(rdg[i + 1], dgd[i], j);
}

void GameDataManager::changeColorFC(const std::vector<RequireDataFC>& rdfc, std::vector<DataGroupDrill>& dgd,
                                    int i, int j) {
    DimRequirement(rdfc[NowPlanet()].reqDataGrp[i + 1], dgd[i], j);
}

// Needs a valid kind, since the list and states are dereferenced and LOCK_TEXTS is indexed with
// it. May run every frame, so the captions are looked up once, ahead of the loop.
void GameDataManager::SetBuyOK(int kind) {
    std::vector<DataGroupDrill>& dgd = *ShopList(kind);
    if (dgd.empty()) {
        return; // the scene has not built this list
    }
    const std::vector<int>& states = *LineStates(kind);
    const TextManager& texts = *TextManager::instance;
    const std::string& buy = texts.GetTextValue(TEXT_BUY);
    const std::string& equip = texts.GetTextValue(TEXT_EQUIP);
    const std::string& lockTitle = texts.GetTextValue(TEXT_LOCK_TITLE);
    const std::string& lockLab = texts.GetTextValue(LOCK_TEXTS[kind].lab);
    const std::string& lockLast = texts.GetTextValue(LOCK_TEXTS[kind].last);

    // The scene may have built fewer or more rows than there are saved states; rows without a
    // state stay untouched.
    const int rows = static_cast<int>(std::min(dgd.size(), states.size()));
    for (int i = 0; i < rows; ++i) {
        const int st = states[i];
        DataGroupDrill& row = dgd[i];
        if (st == BUY_NOT_EQUIP || st == BUY_EQUIP) {
            SetButtonLook(st, row, equip);
        } else if (st == BUY_DISENABLE) {
            Show(row.imgBuyBtn, false);
            ShowRequirements(row, false);
            Show(row.iconGold, false);
            Show(row.textBuyCost, false);
            Show(row.textUpgradeComplete, false);
            Show(row.textOpenInfo, true);
            Show(row.textOpenInfoTitle, true);
            // The last row has its own reason. In a list of 10 rows, rows 0 to 8 get the lab text
            // and row 9 the other one.
            Write(row.textOpenInfo, i + 1 < static_cast<int>(dgd.size()) ? lockLab : lockLast);
            Write(row.textOpenInfoTitle, lockTitle);
        } else if (st == BUY_NOT) {
            // Fills and colours the slots first; SetButtonLook does not hide them for a level on
            // sale.
            SetBuyableRow(kind, dgd, i);
            SetButtonLook(BUY_NOT, row, buy);
            // While locked, the row had its button object hidden. SetButtonLook changes just the
            // image's enabled flag, so the object has to be activated again once the level opens.
            if (row.imgBuyBtn && !row.imgBuyBtn->Owner().ActiveSelf()) {
                Show(row.imgBuyBtn, true);
                Show(row.iconGold, true);
                Show(row.textBuyCost, true);
            }
            Show(row.textOpenInfo, false);
            Show(row.textOpenInfoTitle, false);
        }
    }
}

void GameDataManager::SetBuyableRow(int kind, std::vector<DataGroupDrill>& dgd, int i) {
    DataGroupDrill& row = dgd[i];
    const int lv = i + 1;
    const bool isPlanetLine = kind == FACTORY || kind == CARGO;
    const RequireDataGrp* group = LevelRequire(kind, lv);
    const int reqCnt = group ? static_cast<int>(group->reqData.size()) : 0;
    // Keeps the amounts already shown and marks new entries as not shown. Without it,
    // arShownCnt[j] below could lie outside the list.
    row.arShownCnt.resize(row.textMineraCnt.size(), DataGroupDrill::NOT_SHOWN);
    for (int j = 0; j < static_cast<int>(row.icon.size()); ++j) {
        platform::Text* cnt = j < static_cast<int>(row.textMineraCnt.size()) ? row.textMineraCnt[j] : nullptr;
        // With 2 requirements and 4 icons, slots 0 and 1 are filled and slots 2 and 3 hidden.
        const bool isUsed = j < reqCnt;
        if (isUsed) {
            const RequireData& req = group->reqData[j];
            // A requirement without a mineral kind, or with one that has no sprite, leaves the
            // icon's picture as it was.
            if (row.icon[j] && req.kind >= 0 && req.kind < static_cast<int>(sprMineral.size())) {
                row.icon[j]->sprite = sprMineral[req.kind];
            }
            if (cnt) {
                WriteNumber(cnt, row.arShownCnt[j], req.cnt);
            }
            // Dimming is redone on each call even if the count is unchanged, because the player's
            // stock may have changed meanwhile.
            if (isPlanetLine) {
                changeColorFC(kind == FACTORY ? arFactory : arCargo, dgd, i, j);
            } else {
                changeColorDPE(kind == DRILL ? arDrill : kind == POWER ? arPower : arEngine, dgd, i, j);
            }
        }
        Show(row.icon[j], isUsed);
        Show(cnt, isUsed);
    }
    WriteNumber(row.textBuyCost, row.m_dShownCost, LevelPrice(kind, lv));
    // Factory and cargo pass the first price row of the current planet, so the colour is judged by
    // the same price that was just written.
    changeGoldColor(kind, isPlanetLine ? NowPlanet() * ContentFiles::PLANET_ROW_STRIDE : 0, dgd, i);
}

// Switches all slots of a row together, for rows that are owned or locked; a level on sale sets
// each slot by its own requirement.
void GameDataManager::ShowRequirements(DataGroupDrill& row, bool on) {
    for (platform::Image* slot : row.icon) {
        Show(slot, on);
    }
    for (platform::Text* cnt : row.textMineraCnt) {
        Show(cnt, on);
    }
}

void GameDataManager::SetDrillBuyOK() {
    SetBuyOK(DRILL);
}
void GameDataManager::SetPowerBuyOK() {
    SetBuyOK(POWER);
}
void GameDataManager::SetEngineBuyOK() {
    SetBuyOK(ENGINE);
}
void GameDataManager::SetFactoryBuyOK() {
    SetBuyOK(FACTORY);
}
void GameDataManager::SetCargoBuyOK() {
    SetBuyOK(CARGO);
}

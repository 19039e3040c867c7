/*
 * Runs two mineral pages, labMineral and labMineralRefinery, each with its own selected index. A
 * select method stores the index and redraws the icon, name and mark; SellingMineral and
 * BuyingMineral later hand that stored index to GameDataManager, so the selection has to be made
 * first. CheckLabMineral and SetRefinery rewrite the figures of their page from the game data.
 */
#include <cstdint>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/labs/LabManager.h"
#include "game/shell/SoundManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int SOUND_CLICK = 0;

void Click() {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(SOUND_CLICK);
    }
}

// Shows the mark of mineral idx alone.
void Mark(std::vector<platform::SceneObject*>& marks, int idx) {
    // Every mark goes off first, so the previous choice need not be known; idx must be a valid
    // index of marks.
    for (platform::SceneObject* mark : marks) {
        mark->SetActive(false);
    }
    marks[size_t(idx)]->SetActive(true);
}

} // namespace

// The gold for the new choice is not written here; CheckLabMineral reads m_iSelectIdx when it next
// runs.
void LabManager::SelectMineral(int idx) {
    Click();
    labMineral.m_iSelectIdx = idx;
    labMineral.imageIcon->sprite = labMineral.srpMineral[size_t(idx)];
    labMineral.text_name->SetText(TextManager::instance->GetMineralName(idx));
    Mark(labMineral.selectIcon, idx);
}

void LabManager::CheckLabMineral() {
    const GameData& data = Data();
    // Resizing to an unchanged size keeps the label objects, and with them whatever they hold from
    // earlier calls.
    arMineralCntLabels.resize(labMineral.text_mineralCnt.size());
    for (size_t i = 0; i < labMineral.text_mineralCnt.size(); ++i) {
        // In 64 bits: five planets' stocks of one mineral can pass the int range.
        std::int64_t total = 0;
        for (const GameDataState& planet : data.arMineralState) {
            total += planet.state[i];
        }
        arMineralCntLabels[i].Show(*labMineral.text_mineralCnt[i], static_cast<double>(total));
    }
    mineralGoldLabel.Show(*labMineral.text_gold,
                          GameDataManager::instance->GetMineralTotalCostLab(labMineral.m_iSelectIdx));
}

void LabManager::SellingMineral() {
    GameDataManager::instance->SellingMineral_Lab(labMineral.m_iSelectIdx);
}

void LabManager::SetRefinery() {
    const GameDataManager& owner = *GameDataManager::instance;
    for (size_t i = 0; i < labMineralRefinery.text_mineralCnt.size(); ++i) {
        labMineralRefinery.text_mineralCnt[i]->SetText(
            NumberManager::instance->GetNumber(owner.GetMineralValue(int(i), "value1").ToDouble(), true));
    }
}

// The icon comes from labMineral's sprites, which both pages share. The price shown is column
// "value2" of the mineral, while SetRefinery lists "value1".
void LabManager::SelectMineralRefinery(int idx) {
    Click();
    LabMineral& refinery = labMineralRefinery;
    refinery.m_iSelectIdx = idx;
    refinery.imageIcon->sprite = labMineral.srpMineral[size_t(idx)];
    refinery.text_name->SetText(TextManager::instance->GetMineralName(idx));
    refinery.text_gold->SetText(NumberManager::instance->GetNumber(
        GameDataManager::instance->GetMineralValue(idx, "value2").ToDouble(), true));
    Mark(refinery.selectIcon, idx);
}

void LabManager::BuyingMineral() {
    GameDataManager::instance->BuyingMineral(labMineralRefinery.m_iSelectIdx);
}

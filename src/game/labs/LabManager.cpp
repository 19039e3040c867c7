#include "game/labs/LabManager.h"

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/labs/DefaultText.h"
#include "game/labs/LabArithmetic.h"
#include "game/labs/LabCatalogue.h"
#include "game/quests/SocialManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int TEXT_DRILL_POWER = 108;
// The conquest achievements: planet p at 100 km or more.
constexpr int ACHIEVEMENT_CONQUEST_FIRST = 31;
constexpr float CONQUEST_KM = 100.0f;

} // namespace

LabManager* LabManager::instance = nullptr;

void LabManager::Show(platform::SceneObject* object, bool isOn) {
    if (object) {
        object->SetActive(isOn);
    }
}

void LabManager::OnCreate() {
    RegisterInstance(instance);
}

void LabManager::OnFirstFrame() {
    CheckGoldSaveOffer();
}

void LabManager::OnFrame() {
    if (labGrp.size() > PAGE_MINERAL && labGrp[PAGE_MINERAL]->ActiveInHierarchy()) {
        CheckLabMineral();
    }
}

GameData& LabManager::Data() const {
    return GameDataManager::instance->gameData;
}

LabCatalogue LabManager::Catalogue() const {
    return LabCatalogue(GameDataManager::instance->xmlResarchData);
}

void LabManager::ShowPopup(const std::string& name) {
    if (labGrp.size() < PAGE_CNT) {
        return; // a scene without the popup's pages
    }
    for (platform::Image* tab : menus) {
        tab->enabled = true;
    }
    for (platform::SceneObject* mark : menuSelect) {
        mark->SetActive(false);
    }
    ShowOff();
    const GameDataManager& owner = *GameDataManager::instance;
    if (name == "lab") {
        labGrp[PAGE_LIST]->SetActive(true);
        SelectMenu(PAGE_LIST);
        OnClickLabBase(0);
        CheckLabRock();
        ShowStock(labBase.textLab13, LabCatalogue::LAB_KITS);
        ShowStock(labBase.textLab14, LabCatalogue::LAB_SHELLS);
    } else if (name == "labInfo") {
        Show(labDrillCamera, true);
        labGrp[PAGE_INFO]->SetActive(true);
        SelectMenu(PAGE_INFO);
        sb = "<color=#FFFF00FF>";
        sb += TextManager::instance->GetTextValue(TEXT_DRILL_POWER);
        sb += "</color> ";
        sb += GetTotalDrillPower();
        labInfo.textP->SetText(sb);
        const GameData& data = Data();
        for (int p = 0; p < GameData::PLANET_CNT; ++p) {
            const size_t at = size_t(p);
            labInfo.meter[at]->SetText(DefaultText::Of(data.m_fKMeter[at]));
            labInfo.speed[at]->SetText(
                owner.GetFactoryValue(p * 100 + data.m_iFactoryLv[at], "power").Text());
            labInfo.cargo[at]->SetText(NumberManager::instance->GetNumber(
                owner.GetCargoValue(p * 100 + data.m_iCargoLv[at], "power").ToDouble(), true));
        }
        for (int p = 0; p < GameData::PLANET_CNT; ++p) {
            const size_t at = size_t(p);
            if (data.m_iAchievement[size_t(ACHIEVEMENT_CONQUEST_FIRST + p)] == 0 &&
                data.m_fKMeter[at] >= CONQUEST_KM && SocialManager::instance) {
                SocialManager::instance->UnlockAchievement(ACHIEVEMENT_CONQUEST_FIRST + p);
            }
        }
    } else if (name == "labMineral") {
        labGrp[PAGE_MINERAL]->SetActive(true);
        SelectMenu(PAGE_MINERAL);
        SelectMineral(0);
    } else if (name == "labHistory") {
        labGrp[PAGE_HISTORY]->SetActive(true);
        SelectMenu(PAGE_HISTORY);
        SetLabHistory();
    }
}

void LabManager::ShowOff() {
    for (platform::SceneObject* page : labGrp) {
        page->SetActive(false);
    }
    Show(labDrillCamera, false);
}

void LabManager::SelectMenu(int kind) {
    menus[size_t(kind)]->enabled = false;
    menuSelect[size_t(kind)]->SetActive(true);
}

std::string LabManager::GetTotalDrillPower() const {
    const GameDataManager& owner = *GameDataManager::instance;
    const GameManager& gm = *GameManager::instance;
    const long long total = static_cast<long long>(owner.GetDrillValue(gm.m_iDrillLv, "power").ToInt()) +
                            owner.GetPowerValue(gm.m_iPowerLv, "power").ToInt() +
                            owner.GetEngineValue(gm.m_iEngineLv, "power").ToInt();
    return std::to_string(total);
}

int LabManager::GetLab10Val() const {
    return Catalogue().Lab10Val(GameDataManager::instance->GetLabState(10));
}

float LabManager::GetLab11_Time() const {
    return Catalogue().Lab11Time(GameDataManager::instance->GetLabState(11));
}

double LabManager::DoublePow(double dVal, double powLv) {
    return LabArithmetic::DoublePow(dVal, powLv);
}

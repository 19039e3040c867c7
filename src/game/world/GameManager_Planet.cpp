#include <array>

#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TipManager.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/world/GameManager.h"
#include "game/world/StartEndRot.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"
#include "platform/storage/SettingsStore.h"

namespace {

constexpr std::array<float, GameManager::PLANET_CNT> PLANET_RESIST{0.016f, 0.02f, 0.03f, 0.04f, 0.1f};

// Planet 3 opens at drill level 5, planet 4 at engine level 10.
bool IsPlanetLocked(int kind, int drillLv, int engineLv) {
    return (kind == 4 && engineLv <= 9) || (kind == 3 && drillLv <= 4);
}

void SetSprite(platform::SpriteRenderer* renderer, const std::vector<std::string>& sprites, int kind) {
    if (kind >= 0 && kind < static_cast<int>(sprites.size())) {
        renderer->sprite = sprites[kind];
    }
}

} // namespace

void GameManager::ChangePlanet(int kind) {
    if (kind == m_iNowPlanet) {
        return;
    }
    if (IsPlanetLocked(kind, m_iDrillLv, m_iEngineLv)) {
        ShowAlarm(111);
        return;
    }
    ChangeStation(1);
    m_iChangePlanetKind = kind;
    ClosePopup(m_sCurPopupName);
    if (labCube->ActiveSelf()) {
        labCube->SetActive(false);
    }
}

void GameManager::ChangeStation(int state) {
    animStation->SetInteger("state", state);
    Effect(state + 1);
}

void GameManager::ChangePlanetSetp1() {
    if (m_iChangePlanetKind >= 0) {
        Plane_ChangePlanet->SetActive(true);
        if (workerGrpManager) {
            workerGrpManager->Owner().SetActive(false);
        }
    }
}

void GameManager::ChangePlanetSetp2() {
    if (m_iChangePlanetKind >= 0) {
        ChangePlanetSprite(m_iChangePlanetKind);
    }
}

void GameManager::ChangePlanetSetp3() {
    if (Plane_ChangePlanet->ActiveSelf()) {
        Plane_ChangePlanet->SetActive(false);
        ChangeStation(0);
    }
}

void GameManager::ChangePlanetSprite(int kind) {
    // A factory or cargo level paid for here belongs to this planet: it is equipped before the
    // planet changes under its celebration.
    CompletePendingPurchase();
    GameDataManager& owner = *GameDataManager::instance;
    GameData& data = owner.gameData;
    m_iNowPlanet = kind;
    data.m_iPlanetKind = kind;
    SetSprite(srPlanet, sprPlanet, kind);
    SetSprite(srScroll, sprScroll, kind);
    SetSprite(srShadow, sprShadow, kind);
    SetSprite(srLight, sprLight, kind);
    m_iChangePlanetKind = -1;
    if (kind >= 0 && kind < PLANET_CNT) {
        m_fPlanetResist = PLANET_RESIST[kind];
    }
    m_iFactoryLv = data.m_iFactoryLv[kind];
    m_iCargoLv = data.m_iCargoLv[kind];
    m_iEngineLv = data.m_iEngineLv;
    m_iPowerLv = data.m_iPowerLv;
    m_iDrillLv = data.m_iDrillLv;
    m_dMeter = data.m_dMeter[kind];
    m_fKMeter = data.m_fKMeter[kind];
    m_fMeter1000 = data.m_fMeter1000[kind];
    ChangeFactoryLv();
    ChangeCargoLv();
    owner.SetDrillBuyOK();
    owner.SetPowerBuyOK();
    owner.SetEngineBuyOK();
    owner.SetFactoryBuyOK();
    owner.SetCargoBuyOK();
    m_fMineralSpeedCur = 0;
    owner.GetMineralKMs(m_fMineralKMs, kind);
    owner.GetMineralPer(m_fMineralPer, kind);
    const std::vector<int>& locks = data.arMineralRock[kind].state;
    for (int i = 0; i < static_cast<int>(mineralsRock.size()); ++i) {
        mineralsRock[i]->SetActive(locks[i] != 0);
    }
    if (workerGrpManager) {
        workerGrpManager->Owner().SetActive(true);
    }
    CheckChangePlanetRain();
    SetCubeOFF();
    SetLab11Icon();
    SetLab10Icon();
    ShowOffUFO();
    ShowOffHero();
    CheckShowCannon();
    if (TipManager::instance) {
        TipManager::instance->SetEventTipOFF();
    }
    if (SoundManager::instance) {
        SoundManager::instance->SetBGM(m_iNowPlanet);
    }
    Save();
}

void GameManager::CheckChangePlanetRain() {
    isTouchRain = false;
    const bool isRaining = m_fRainTime[m_iNowPlanet] != 0;
    m_fWorkerSpeed = isRaining ? 0.5f : 1.0f;
    animRain->Owner().SetActive(isRaining);
    ApplyWorkerSpeed();
}

void GameManager::ShowDrill(bool isOn) {
    gob_drill->SetActive(isOn);
    digbox->SetActive(isOn);
    if (!isOn) {
        return;
    }
    for (int layer = 0; layer < PLANET_CNT && layer < animStone->LayerCount(); ++layer) {
        animStone->SetLayerWeight(layer, layer == m_iNowPlanet ? 1.0f : 0.0f);
    }
    ChangeEngineLv();
    ChangePowerLv();
    ChangeDrillLv();
    if (TutorialManager::instance) {
        TutorialManager::instance->SetStep(0);
    }
    const platform::Services& services = GetServices();
    if (services.system->platform == platform::PlatformKind::Android && m_iNowPlanet == 3 &&
        services.settings->GetInt("reivew", 0) == 0) {
        reviewPopup->SetActive(true);
        services.settings->SetInt("reivew", 1);
    }
}

void GameManager::SetPlanetMovePopup() {
    popups[POPUP_MOVE]->SetActive(true);
    for (int i = 0; i < PLANET_CNT; ++i) {
        const bool isCurrent = i == m_iNowPlanet;
        space_icon[i]->SetActive(isCurrent);
        space_selectBox[i]->SetActive(isCurrent);
        space_imgBack[i]->enabled = isCurrent;
        if (!isCurrent) {
            space_imgBack[i]->ResetRotation();
        }
    }
    // The planet texts belong to the text controller, which writes their captions.
    const TextManager& texts = *TextManager::instance;
    for (int p = 3; p < PLANET_CNT; ++p) {
        const int entry = p - 3;
        const bool isOpen = !IsPlanetLocked(p, m_iDrillLv, m_iEngineLv);
        texts.textPlanetInfo[p]->Owner().SetActive(isOpen);
        texts.textPlanetMineral[p]->Owner().SetActive(isOpen);
        space_mineral_grp[entry]->SetActive(isOpen);
        texts.textPlanetRock[entry]->Owner().SetActive(!isOpen);
    }
}

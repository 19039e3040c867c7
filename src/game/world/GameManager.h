#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/NumberLabel.h"
#include "game/state/GameData.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Animator;
class Image;
class SceneObject;
class SpriteRenderer;
class Text;
} // namespace platform

class HeroManager;
class MoveBackground;
class StartEndRot;
class WorkerGrpManager;

// What the upgrade buttons' "can buy" marks are worked out from: the gold, the planet, its
// minerals and the five lines' purchase states (the prices, requirements and shop rows are
// fixed once the scene is built).
struct CanBuyInputs {
    double gold = 0;
    int planet = -1;
    std::array<std::vector<int>, 6> lists; // the five lines' states, then the minerals
};

// The game controller of the main scene: the running world (planet, depth, levels, event
// timers, open popup), driven once per frame. Its members are defined by topic in the
// GameManager_*.cpp files of this folder.
class GameManager : public platform::Behaviour {
public:
    static constexpr int POPUP_MOVE = 0;
    static constexpr int POPUP_UPGRADE = 1;
    static constexpr int POPUP_SETUP = 2;
    static constexpr int POPUP_LAB = 3;
    static constexpr int POPUP_QUEST = 4;
    static constexpr int POPUP_REFINERY = 5;
    static constexpr int POPUP_STORE = 6;
    static constexpr int POPUP_HELP = 7;
    static constexpr int POPUP_TOUCHSKILL = 8;
    static constexpr int SETTING_BGM = 0;
    static constexpr int SETTING_FX = 1;
    static constexpr int SETTING_VIB = 2;
    static constexpr int SETTING_BOMUL = 3;
    static constexpr int SETTING_SELL = 4;
    static constexpr int SETTING_EVENT = 5;
    static constexpr int SETTING_HELP = 6;
    static constexpr int SETTING_STORY = 7;
    static constexpr int SETTING_CREDITS = 8;
    static constexpr int SUB_POPUP_BUYOK = 0;

    static constexpr int POPUP_CNT = 9;
    static constexpr int PLANET_CNT = GameData::PLANET_CNT;
    static constexpr int MINERAL_CNT = GameData::MINERAL_CNT;
    static constexpr int BAND_CNT = 9;
    static constexpr float KMETER_MAX = 99999.0f;
    static constexpr float ALARM_SECONDS = 3.0f;
    static constexpr int CUBE_SLOTS = 4;
    static constexpr int SETTING_CNT = 6;
    // Keys of the configured store addresses in the key-value settings.
    static constexpr const char* ADDRESS_REVIEW = "address_review";
    static constexpr const char* ADDRESS_PROMOTION = "address_promotion";
    static constexpr const char* ADDRESS_PROMOTION_IPHONE = "address_promotion_iphone";
    static constexpr const char* ADDRESS_PROMOTION_IPHONE_KO = "address_promotion_iphone_ko";

    static GameManager* instance;

    // View elements, filled by the scene builder.
    platform::Animator* animStation = nullptr;
    platform::Animator* animFactory = nullptr;
    platform::Animator* animCargo = nullptr;
    platform::Animator* animStone = nullptr;
    platform::Animator* animEngine = nullptr;
    platform::Animator* animPower = nullptr;
    platform::Animator* animDrill = nullptr;
    platform::Animator* animPipe = nullptr;
    platform::Animator* animFold = nullptr;
    platform::Text* textlv = nullptr;
    platform::Text* textlvCargo = nullptr;
    platform::Text* textEngineLv = nullptr;
    platform::Text* textPowerLv = nullptr;
    platform::Text* textDrillLv = nullptr;
    platform::SceneObject* Plane_ChangePlanet = nullptr;
    MoveBackground* moveBackground = nullptr;
    platform::SceneObject* gob_drill = nullptr;
    platform::SpriteRenderer* srScroll = nullptr;
    std::vector<std::string> sprScroll;
    platform::SpriteRenderer* srShadow = nullptr;
    std::vector<std::string> sprShadow;
    platform::SpriteRenderer* srLight = nullptr;
    std::vector<std::string> sprLight;
    platform::SpriteRenderer* srPlanet = nullptr;
    std::vector<std::string> sprPlanet;
    platform::SceneObject* digbox = nullptr;
    platform::Text* textMeter = nullptr;
    std::vector<platform::SceneObject*> space_icon;
    std::vector<platform::SceneObject*> space_selectBox;
    std::vector<StartEndRot*> space_imgBack;
    std::vector<platform::SceneObject*> space_mineral_grp;
    platform::SceneObject* panel_Popup = nullptr;
    std::vector<platform::SceneObject*> popups;
    std::vector<platform::SceneObject*> subPopups;
    // The question of the confirmation sub-popup.
    platform::Text* textSubPopup = nullptr;
    platform::SceneObject* alarmPopup = nullptr;
    platform::SceneObject* exitPopup = nullptr;
    platform::SceneObject* reviewPopup = nullptr;
    // The buttons that open configured addresses: the promotion banner, the menu's rating
    // button and the rating request's.
    platform::SceneObject* gobAdBanner = nullptr;
    platform::SceneObject* gobReview = nullptr;
    platform::SceneObject* gobReviewRate = nullptr;
    platform::Text* textAlarm = nullptr;
    float m_fAlarmTime = 0;
    platform::SceneObject* Panel_upgradeEff = nullptr;
    std::vector<platform::Text*> textMinerals;
    std::vector<platform::SceneObject*> mineralsGetBox;
    std::vector<platform::SceneObject*> mineralsRock;
    platform::Animator* animSelling = nullptr;
    platform::Text* text_sellCount = nullptr;
    platform::Text* text_sellGold = nullptr;
    platform::Text* text_userGold = nullptr;
    platform::Text* text_userStar = nullptr;
    platform::Animator* animRain = nullptr;
    platform::SceneObject* labCube = nullptr;
    platform::SceneObject* labIcon_10 = nullptr;
    platform::Text* textLab10 = nullptr;
    int m_iLab10_Val = 1;
    platform::Text* textStoreGold1 = nullptr;
    platform::Text* textStoreGold2 = nullptr;
    platform::SceneObject* Panel_Op = nullptr;
    platform::SceneObject* Panel_Ending = nullptr;
    platform::SceneObject* Panel_Credit = nullptr;
    platform::SceneObject* heroUI = nullptr;
    // The factory workers; the planet set-up shows them and their speed follows the game's.
    WorkerGrpManager* workerGrpManager = nullptr;
    std::vector<platform::Text*> textCanBuy;
    // The random events', the settings' and the touch effects' views.
    std::vector<platform::SceneObject*> gameSettingCheckIcon;
    std::vector<platform::Animator*> animCube;
    platform::SceneObject* gobCubeGet = nullptr;
    platform::SceneObject* gobNotTouch = nullptr;
    std::vector<platform::Image*> labCubeIcon;
    platform::SceneObject* labRepair = nullptr;
    std::vector<platform::SceneObject*> trfTouchEff;
    int m_iTouchIdx = 0;
    platform::SceneObject* gobUFO = nullptr;
    platform::Animator* animUFO = nullptr;
    platform::SceneObject* gobCannon = nullptr;
    platform::Animator* animCannon = nullptr;
    HeroManager* heroManager = nullptr;
    platform::SceneObject* freeStar1 = nullptr;
    platform::SceneObject* freeStar2 = nullptr;

    // World state; none of it is saved (the record is).
    float m_fFreeStarTime1 = 0;
    float m_fFreeStarTime2 = 0;
    double m_dStoreGold1 = 0;
    double m_dStoreGold2 = 0;
    bool isUFO = false;
    float m_fTimeUFO = 0;
    float m_fUFODelayTime = 0;
    int m_iHeroTouchCount = 0;
    float m_fHeroTime = 0;
    float m_fCubeDelayTime = 0;
    std::vector<float> m_fCubeTime = std::vector<float>(4, 0.0f);
    std::vector<int> arCubeIdx;
    std::vector<float> m_fRainTime = std::vector<float>(PLANET_CNT, 0.0f);
    bool isTouchRain = false;
    float m_fRainDelayTime = 0;
    float m_fRepairTime = 0;
    float m_fRepairDelayTime = 0;
    std::string m_sCurPopupName;
    std::string m_sCurSubPopupName;
    int m_iFactoryLv = 0;
    int m_iCargoLv = 0;
    int m_iEngineLv = 0;
    int m_iPowerLv = 0;
    int m_iDrillLv = 0;
    float m_fDrillSpeed = 0;
    double m_dMeter = 0;
    float m_fKMeter = 0;
    float m_fMeter1000 = 0;
    float m_fPlanetResist = 0;
    int m_iNowPlanet = -1;
    int m_iChangePlanetKind = -1;
    int m_iBuyKind = 0;
    int m_iBuyLv = 0;
    int m_iBuyOkState = 0;
    float m_fCargoSize = 0;
    int m_iMineralRnd = 0;
    float m_fMineralSpeedCur = 0;
    float m_fMineralSpeedMin = 0;
    float m_fMineralTotalCount = 0;
    std::vector<float> m_fMineralKMs;
    int m_iMineralPerIdx = 0;
    std::vector<std::vector<float>> m_fMineralPer;
    float m_fWorkerTime = 0;
    float m_fWorkerSpeed = 1.0f;
    float m_fWorkerSpeedPlus = 1.0f;
    float m_fWorkerSpeedPlus2 = 1.0f;
    platform::Vector3 mOldTilt;
    platform::Vector3 mCurTilt;
    float m_fTiltX = 0;
    float m_fTiltY = 0;
    float m_fTiltTilt = 0.5f;
    std::string sb;

    int GetNowPlanet() const { return m_iNowPlanet; }
    int GetEngineLv() const { return m_iEngineLv; }
    int GetPowerLv() const { return m_iPowerLv; }
    int GetDrillLv() const { return m_iDrillLv; }
    int GetFactoryLv() const { return m_iFactoryLv; }
    int GetCargoLv() const { return m_iCargoLv; }
    int GetLab10Val() const { return m_iLab10_Val; }

    // Confirm button of the exit popup: save and quit.
    void OnClickExit();

    // Popups, alarms and the store.
    void ShowPopup(const std::string& name);
    void ClosePopup(const std::string& name);
    void ClosePopupTutorail();
    void ShowSubPopup(const std::string& name);
    void CloseSubPopup(const std::string& name);
    // A store offer button: asks to confirm purchase `name` ("BuyOK_0", "BuyOK_1") in the
    // confirmation sub-popup; its confirm button (ConfirmSubPopup) makes the purchase
    // through ShowSubPopup and closes it with BuyOK.
    void OpenSubPopup(const std::string& name);
    void ConfirmSubPopup();
    void ShowAlarm(int idx);
    void ShowAlarm9(int cnt);
    void ShowAlarm10(int mKind, int cnt);
    void ShowAlarm11(double gold);
    void ShowAlarmBuyGoldStar(int idx, double val);
    void ShowAlarmBuyStarMinearl(int mKind, int cnt);
    void ShowAlarmPopupCommon();
    // An alarm of text idx with "%s" and "%e" replaced, in that order.
    void ShowAlarmText(int idx, std::string_view s, std::string_view e = {});
    void CheckAlarmPopup();
    void CloseAlarmPopup();
    void CheckStoreGold();

    // Depth.
    void CheckMeter();

    // Gathering and the cargo.
    void CheckMinerals();
    void CheckUserMoney();
    void TouchScreenGetMinerals();
    void SellingMineral();
    void SetLock(int idx);
    void SetLab10Icon();
    void SetWorkerSpeedFast();
    void SetWorkerSpeedFast2();
    void SetWorkerSpeedFastEnd();
    void CheckWorkerSpeedTime();

    // Planets.
    void ChangePlanet(int kind);
    void ChangeStation(int state);
    void ChangePlanetSetp1();
    void ChangePlanetSetp2();
    void ChangePlanetSetp3();
    void ChangePlanetSprite(int kind);
    void CheckChangePlanetRain();
    void ShowDrill(bool isOn);

    // Equipment.
    void BuyBtn(const std::string& name);
    void BuyUpgradeApply();
    void BuyOK();
    void CheckCanBuy();
    void ChangeDrillLv();
    void ChangePowerLv();
    void ChangeEngineLv();
    void ChangeFactoryLv();
    void ChangeCargoLv();
    static void SetAnimLayerWeight(platform::Animator* anim, int lv);
    // A purchase paid for whose celebration has not ended yet is equipped now.
    void CompletePendingPurchase();
    bool IsPurchasePending() const { return isPurchasePending; }

    // Rain.
    void CheckRain();
    void CheckRainTime();
    void CheckQuestType11();
    // Breakdowns.
    void CheckRepair();
    void CheckRepairTime();
    void SetTouchRepair();
    void OnClickRepair(platform::SceneObject* go);
    void CheckQuestDrillRepair();
    // Treasure cubes.
    void CheckCube();
    void CheckCubeFind(float meter);
    std::vector<int>& GetCubeIdxs(std::vector<int>& ar) const;
    void CheckCubeTime();
    void CheckCubeFineEnable();
    void SetLab11Icon();
    void SetCubeOFF();
    void CheckTouchCubeEvent();
    void OnClickCube(platform::SceneObject* go);
    void OnCubeFadeEnd(platform::SceneObject* go);
    void SetTouchCubeEvent();
    void SetCubeGetEvent();
    // The UFO and the cannon.
    void CheckUFO();
    void CheckTimeUFO();
    void SetActionUFO();
    void SetTouchUFODie();
    void SetActionUFODie();
    void SetActionUFOMoveoutEnd();
    void ShowAlarmUFO(int kind, int mKind, double cnt);
    void ShowOffUFO();
    void CheckQuestUFO();
    void CheckShowCannon();
    void CheckCannonAtk();
    void SetCannonAkt();
    // The hero.
    void CheckTimeHero();
    void CheckHero();
    void SetHeroTouch();
    void HeroEnd();
    void ShowOffHero();
    void CheckQuestHero();
    void HeroEndUI();
    // Free stars and achievement counters.
    void CheckFreeStarTime();
    void OnClickFreeStar1();
    void OnClickFreeStar2();
    void SetFreeStarOFF1();
    void SetFreeStarOFF2();
    void CheckUnlockAchievement(int aKind, int max);
    // Settings and the small buttons of the main screen.
    int ChangeGameSetting(int kind);
    void OnClickGameSetting(int kind);
    void SetGameSetingIcon();
    void SetVib();
    void FoldOnOFF();
    void OnClickTip();
    void CloseCredit();
    void ShowAchievement();
    void ShowRank();
    void OnclickAdBanner();
    void OnClickReview();
    // Shake and touch effects.
    void CheckTilt();
    void CheckTouchEff();
    void ShowTouchEff(const platform::Vector3& worldPos);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    GameData& Data() const;
    void Save() const;
    float DeltaTime() const;
    const std::string& TextValue(int idx) const;
    void CheckGoldSaveTime();
    void CheckBackKey();
    bool IsBackKeyActive() const;
    void SetPlanetMovePopup();
    void ApplyWorkerSpeed();
    void UnlockIfNot(int kind);
    void CheckEquipAchievements();

    // The notifications this controller sends the others, and what it asks of them; each
    // skipped (or answered as in a new game) while that controller is missing.
    static void Effect(int idx);
    static void History(int hKind, int mKind, double val);
    static void Unlock(int kind);
    static void EventTip(int idx);
    static void EventTipOFF(int idx);
    static void QuestState(int kind);
    // The quest board's reward animation holds all input.
    static bool IsQuestTouchBlocked();
    static bool IsOneSkillTouch();
    // The star refinery button shows without its "new" mark.
    static void ShowStarRefineryBtn();

    // Helpers of the random events and the settings.
    bool IsLabOwned(int idx) const;
    bool IsSettingOn(int kind) const;
    // With lab 12 an event plays its alert sound and vibrates.
    void EventAlert();
    // Adds one to the progress of every shown quest of that kind.
    void AddQuestProgress(int questKind);
    // A hit on the hovering UFO (a touch, a shake or the cannon's shot) makes it fall.
    void HitUFO(int hKind);
    void OpenAddress(const char* key) const;
    // The address the promotion banner opens on this platform; null where it opens none.
    const char* AdBannerAddress() const;
    // Hides the buttons that would open an address no one has configured.
    void HideButtonsWithoutAddress();

    bool isPurchasePending = false;
    // The amounts written every frame: the minerals of the current planet, the cargo's
    // worth, the gold and the stars.
    std::vector<NumberLabel> arMineralLabels;
    NumberLabel sellGoldLabel;
    NumberLabel userGoldLabel;
    NumberLabel userStarLabel;
    // The depth's kilometres in thousands form, and the bits of the kilometres it shows.
    std::optional<std::uint32_t> m_iKMeterTextBits;
    std::string m_sKMeterText;
    // The gold save's clock text, written every frame while it runs, and the second it shows.
    std::optional<std::int64_t> m_iLab1TimeSecond;
    std::string m_sLab1TimeText;
    // What the upgrade buttons' "can buy" marks were last worked out from (none before the
    // first time); the marks change only with these.
    std::optional<CanBuyInputs> m_canBuyInputs;
    std::array<bool, 3> m_canBuyMarks{};
};

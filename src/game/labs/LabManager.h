#pragma once

#include <string>
#include <vector>

#include "game/data/NumberLabel.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Image;
class SceneObject;
class Text;
} // namespace platform

struct GameData;
struct GameHistoryData;
class LabCatalogue;

// The research labs: the lab popup's four pages (lab list, ship info, minerals,
// history), the price and purchase of every lab, the gold save, the history log
// and the star refinery. Its members are defined by topic in the
// LabManager_*.cpp files of this folder.
class LabManager : public platform::Behaviour {
public:
    // Positions of the list button pictures in `labBase.spBtn`.
    static constexpr int LAB_ROCK = 0;
    static constexpr int LAB_OPEN = 1;
    static constexpr int LAB_COMPLETE = 2;
    // The pages, in the order of `labGrp`, `menus` and `menuSelect`.
    static constexpr int PAGE_LIST = 0;
    static constexpr int PAGE_INFO = 1;
    static constexpr int PAGE_MINERAL = 2;
    static constexpr int PAGE_HISTORY = 3;
    static constexpr int PAGE_CNT = 4;
    // The price buttons of `labBase.textBtn`: how to open, gold, stars, complete.
    static constexpr int BTN_OPEN_INFO = 0;
    static constexpr int BTN_GOLD = 1;
    static constexpr int BTN_STAR = 2;
    static constexpr int BTN_COMPLETE = 3;

    // The lab list page.
    struct LabBase {
        platform::Text* textTitle = nullptr;
        platform::Text* textInfo = nullptr;
        platform::Text* textLab13 = nullptr;
        platform::Text* textLab14 = nullptr;
        std::vector<platform::SceneObject*> labIcon;
        // Each label's parent is the button shown or hidden.
        std::vector<platform::Text*> textBtn;
        std::vector<platform::SceneObject*> imageRock;
        std::vector<platform::Image*> imgBtn;
        std::vector<std::string> spBtn;
        std::vector<platform::SceneObject*> btnSelect;
        int m_iSelectIdx = 0;
    };
    // The ship info page: the drilling power, and depth, speed and cargo per
    // planet.
    struct LabInfo {
        platform::Text* textP = nullptr;
        std::vector<platform::Text*> meter;
        std::vector<platform::Text*> speed;
        std::vector<platform::Text*> cargo;
    };
    // The minerals page and the refinery popup.
    struct LabMineral {
        platform::Text* text_name = nullptr;
        platform::Text* text_gold = nullptr;
        platform::Image* imageIcon = nullptr;
        std::vector<std::string> srpMineral;
        std::vector<platform::Text*> text_mineralCnt;
        std::vector<platform::SceneObject*> selectIcon;
        int m_iSelectIdx = 0;
    };
    // One row of the history page.
    struct LabHistory {
        platform::Text* textInfo = nullptr;
        platform::Text* textTime = nullptr;
        platform::SceneObject* group_Gold = nullptr;
        platform::Text* textGold = nullptr;
        platform::SceneObject* group_Star = nullptr;
        platform::Text* textStar = nullptr;
        platform::SceneObject* group_Mineral = nullptr;
        platform::Image* imageMineralIcon = nullptr;
        platform::Text* textMineral = nullptr;
    };

    static LabManager* instance;

    // View elements, filled by the scene builder.
    std::vector<platform::SceneObject*> labGrp;
    platform::SceneObject* labDrillCamera = nullptr;
    std::vector<platform::Image*> menus;
    std::vector<platform::SceneObject*> menuSelect;
    LabBase labBase;
    LabInfo labInfo;
    LabMineral labMineral;
    std::vector<LabHistory> labHistory;
    LabMineral labMineralRefinery;
    platform::SceneObject* lab1GoldSave = nullptr;
    platform::SceneObject* lab1GoldSaveGetAni = nullptr;

    // The price of the lab last shown on the list page; a purchase charges it.
    double m_dBuyGoldStarVal = 0;
    std::string sb;

    // The popup and its pages ("lab", "labInfo", "labMineral", "labHistory").
    void ShowPopup(const std::string& name);
    void ShowOff();
    void SelectMenu(int kind);

    // The lab list page: show lab idx, buy it with the gold (1) or star (2)
    // button, and the list buttons' pictures.
    void OnClickLabBase(int idx);
    void OnClickLabBaseBuy(int idx);
    void CheckLabRock();
    void CheckLabBtnState(int idx);
    double GetLabGoldStarVal(int idx);
    void SetGoldStar(int idx, int kind);

    // Effect numbers other parts apply.
    std::string GetTotalDrillPower() const;
    int GetLab10Val() const;
    // Seconds of the cube finder's cool-down.
    float GetLab11_Time() const;
    // dVal multiplied by itself until the number of factors reaches or passes
    // powLv; dVal when powLv is at most 1.
    static double DoublePow(double dVal, double powLv);

    // The gold save.
    bool CheckShowGoldSave(const std::string& useTime) const;
    double GetLab1_GoldMax() const;
    double GetLab1_Gold(const std::string& useTime) const;
    void OnClickGoldSave();
    void GetSaveGold();

    // The history log: one entry (its kind, the mineral or planet it names, its
    // amount), and the page.
    void AddHistory(int hKind, int mKind, double val);
    void SetLabHistory();

    // The minerals page and the star refinery.
    void SelectMineral(int idx);
    void CheckLabMineral();
    void SellingMineral();
    void SetRefinery();
    void SelectMineralRefinery(int idx);
    void BuyingMineral();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // Shows or hides a view element the scene may not have.
    static void Show(platform::SceneObject* object, bool isOn);
    GameData& Data() const;
    LabCatalogue Catalogue() const;
    // The stock of lab 13 or 14 in its label.
    void ShowStock(platform::Text* label, int lab) const;
    // Shows button `kind` of `labBase.textBtn` with `caption`, hiding nothing else.
    void ShowButton(int kind, const std::string& caption);
    // The mineral form of a history row: icon (none for an index outside the minerals)
    // and count.
    void ShowHistoryMineral(LabHistory& row, const GameHistoryData& entry) const;
    // The purchases by currency; a stock of lab 13 or 14 grows by a purchase's charges
    // unless it would pass its most (true when bought, `buyCnt` counting it).
    void BuyWithStars(int lab);
    void BuyWithGold(int lab);
    bool BuyStock(int lab, double& wallet, platform::Text* label, int& buyCnt);
    // The gold save's first-frame offer.
    void CheckGoldSaveOffer();

    // The minerals page's counts, formatted only when they change.
    std::vector<NumberLabel> arMineralCntLabels;
    NumberLabel mineralGoldLabel;
};

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/quests/QuestBoard.h"
#include "game/quests/QuestTable.h"
#include "platform/scene/Behaviour.h"

struct GameData;
namespace platform {
class Animator;
class Image;
class SceneObject;
class Text;
} // namespace platform

// The quest chain: the quest table, the board of the ten lowest unfinished quests, their
// completion checks and the reward they pay when the player taps a complete row.
class QuestManager : public platform::Behaviour {
public:
    static constexpr int QUEST_NOT_COMPLETE = QuestBoard::QUEST_NOT_COMPLETE;
    static constexpr int QUEST_COMPLETE = QuestBoard::QUEST_COMPLETE;
    static constexpr int QUEST_COMPLETE_END = QuestBoard::QUEST_COMPLETE_END;
    static constexpr int SLOT_CNT = QuestBoard::SLOT_CNT;
    // A board slot with no quest in it.
    static constexpr int EMPTY_SLOT = QuestBoard::EMPTY_SLOT;

    static QuestManager* instance;

    // One row of the board; the scene fills every element.
    struct QuestGrp {
        // Entry 1 is the highlight of a complete quest (with its claim caption).
        std::vector<platform::SceneObject*> imageSelect;
        platform::Text* textInfo = nullptr;
        // Planet badges by planet index.
        std::vector<platform::SceneObject*> imagePlanet;
        platform::Image* imageMineral = nullptr;
        platform::Text* textQuestValue = nullptr;
        platform::SceneObject* grpGold = nullptr;
        platform::Text* textGold = nullptr;
        platform::SceneObject* grpLab = nullptr;
        // Lab icons by lab index.
        std::vector<platform::SceneObject*> imageLabIcon;
        platform::Text* textLabInfo = nullptr;
        // The reward emblem: "state" 0 waiting, 1 the reward plays.
        platform::Animator* animEmblem = nullptr;
        platform::SceneObject* lastQuestIcon = nullptr;
        platform::SceneObject* grpStarRefinery = nullptr;
        platform::Text* textStarRefinery = nullptr;
    };

    // XML text of the quest table, set by the scene before creation.
    std::string textQuestData;
    // View elements, filled by the scene builder.
    // The scrolling content of the board; its height follows the rows shown.
    platform::SceneObject* rTrf = nullptr;
    // The emblem beside the finished count; "countUp" plays when a reward is taken.
    platform::Animator* animEmblemNumber = nullptr;
    // The number of finished quests, in decimal.
    platform::Text* textCompleteCount = nullptr;
    // The mark on the quest button while a shown quest waits for its reward.
    platform::SceneObject* questMark = nullptr;
    platform::SceneObject* starRerineryMark = nullptr;
    platform::SceneObject* starRerineryBtn = nullptr;
    std::vector<QuestGrp> questGrp;
    // Quest icons by kind 0..12.
    std::vector<std::string> spIcon;
    // Row containers, one per slot.
    std::vector<platform::SceneObject*> questContentList;
    // The reward label picture: 0 Korean, 1 every other language.
    std::vector<std::string> spReward;
    std::vector<platform::Image*> imageReawrd;
    // Blocks all input to the board while a reward plays.
    platform::SceneObject* panel_not_touch = nullptr;

    // The quest rows, read at creation.
    QuestTable xmlTextQuestData;
    int m_iLastQuestIdx = 245;
    // The quest on each slot of the board, or EMPTY_SLOT.
    std::vector<int> m_iShowQuestIdx = std::vector<int>(SLOT_CNT, EMPTY_SLOT);
    // Scratch: the status of the quest under check.
    int m_iQuestState = 0;

    // Column `kind` of quest row `idx`.
    const std::string& GetTextValue(int idx, std::string_view kind) const {
        return xmlTextQuestData.GetTextValue(idx, kind);
    }
    // The kind of quest `idx` (column "value0"); -1 when the row has none.
    int GetQuestKind(int idx) const { return xmlTextQuestData.Kind(idx); }
    const std::vector<int>& GetShowQUestIdx() const { return m_iShowQuestIdx; }

    // Board (chosen quests, rows, marker, height).
    void SetQuestInfo();
    void SetQuestGrp(int idx, int questIdx, double curCnt, bool isComplete);
    void SetTextCurText(int idx, double curCnt, const std::string& maxCnt, bool isKMBTA);
    void ShowPlanetKind(int idx, int questIdx);
    void SetQuestReardImage(int langKind);
    void CheckQuestMakr();
    void CheckQuestCompleteCnt();

    // Checks: every frame over the shown quests, and one quest by its kind.
    void CheckQuestComplete();
    void CheckQuestComplete(int questIdx);
    void CheckQuestKind13_35(int m_iQuestKind, int questIdx);
    bool CheckQuestKind13_35_Lab_0(int questIdx, int labNum) const;
    bool CheckQuestKind13_35_Lab_Max(int questIdx, int labNum) const;
    // Marks the action of `kind` done for every shown, not complete quest of that kind.
    void CheckQuestState_13_35(int kind);
    void CheckQuestCntAchievement();

    // Rewards.
    void OnClickQuestBtn(int idx);
    void SetEmableEnd(int idx);
    void SetEmbleNumberEnd();
    static int GetLabOpenTextIdx(int idx);
    // The reward animation is running and holds the board.
    bool IsTouchBlocked() const;
    // Ends a reward's animations at once: what they show is already in the record.
    void FinishRewardShow();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    GameData& Data() const;
    // The status of quest `questIdx`, or -1 for an empty slot or an index outside the record.
    int StatusOf(int questIdx) const;
    // Takes quest `questIdx`'s reward into the record (delivery paid, finished, reward paid,
    // counted, logged) and saves.
    void TakeReward(int questIdx);
    bool IsQuestPopupShown() const;
    void ShowQuestTip(bool isNewlyComplete) const;

    // What each row shows, so that an open board rebuilt every frame rewrites only the rows
    // that changed.
    struct RowShown {
        int questIdx = EMPTY_SLOT;
        double curCnt = -1;
        bool isComplete = false;
        uint64_t textGeneration = 0;
    };
    std::array<RowShown, SLOT_CNT> arRowShown{};
    // The slot whose reward animation plays, or EMPTY_SLOT.
    int m_iRewardSlot = EMPTY_SLOT;
    bool isCountingUp = false;
};

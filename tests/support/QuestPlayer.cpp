#include "support/QuestPlayer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/data/GameDataManager.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestChecks.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestPlanets.h"
#include "game/world/GameManager.h"
#include "platform/scene/Button.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* QUEST_BUTTON = "HUD/Menu/Button_Quest";
constexpr const char* BOARD = "Popups/popups[4]";
constexpr const char* ALARM = "Messages/alarmPopup";
constexpr const char* LINE_WORDS[] = {"Drill", "Power", "Engine"};
// Taps on the ground are two frames each; more than this is a table fault, not play.
constexpr int MAX_TAPS = 20000;

double Progress(const GameData& data, int quest) {
    return QuestProgress(data.arQuestState[size_t(quest)]);
}

} // namespace

std::function<void(GameData&)> QuestPlayer::FinishedBelow(int first) {
    return [first](GameData& data) {
        data.m_iTutorial = 1;
        for (int q = 0; q < first; ++q) {
            data.arQuestState[size_t(q)].state[2] = QuestBoard::QUEST_COMPLETE_END;
        }
    };
}

void QuestPlayer::Arrange(int quest) {
    QuestManager& quests = *QuestManager::instance;
    GameManager& gm = m_world.Gm();
    GameDataManager& owner = m_world.Owner();
    GameData& data = m_world.Data();
    const QuestTable::Row& row = quests.xmlTextQuestData.Get(quest);
    // Gold targets may pass the int range; the other targets are small whole numbers.
    const int target = row.kind == QuestTable::KIND_GOLD ? 0 : static_cast<int>(row.targetValue);
    const double missing = std::max(0.0, row.targetValue - Progress(data, quest));
    switch (row.kind) {
    case 0:
    case 1:
    case 2: {
        // The level is owned, and its shop button equips it.
        if (target == 0) {
            (row.kind == 0 ? gm.m_iDrillLv : row.kind == 1 ? gm.m_iPowerLv : gm.m_iEngineLv) = 0;
            break;
        }
        std::vector<GameDataState>& line = row.kind == 0   ? data.arDrillState
                                           : row.kind == 1 ? data.arPowerState
                                                           : data.arEngineState;
        int& state = line[0].state[size_t(target - 1)];
        state = std::max(state, GameDataManager::BUY_NOT_EQUIP);
        const std::string name = std::string(LINE_WORDS[row.kind]) + "_" + std::to_string(target);
        platform::SceneObject* button = m_world.FindNamed(name);
        if (!button) {
            throw std::runtime_error("no shop button " + name);
        }
        button->GetComponent<platform::Button>()->onClick();
        gm.CompletePendingPurchase();
        break;
    }
    case 3:
        data.m_iFactoryLv[size_t(std::max(QuestPlanets::Factory(quest), 0))] = target;
        break;
    case 4:
        data.m_iCargoLv[size_t(std::max(QuestPlanets::Cargo(quest), 0))] = target;
        break;
    case 5:
        data.m_dUserGold = std::max(data.m_dUserGold, row.targetValue);
        break;
    case 6: {
        int& held = data.arMineralState[size_t(gm.GetNowPlanet())].state[size_t(row.param)];
        held = std::max(held, target);
        break;
    }
    case 7: {
        // The game controller keeps the current planet's depth and writes it back each frame.
        const int planet = QuestPlanets::Depth(quest);
        float& km = planet == gm.GetNowPlanet() ? gm.m_fKMeter : data.m_fKMeter[size_t(planet)];
        km = std::max(km, static_cast<float>(row.targetValue));
        break;
    }
    case 8:
    case 9:
    case 10:
    case 11:
        // The events' own counting steps: a repair, a UFO shot down, a hero's reward, a rain
        // shower harvested.
        for (int n = 0; n < missing; ++n) {
            switch (row.kind) {
            case 8:
                gm.CheckQuestDrillRepair();
                break;
            case 9:
                gm.CheckQuestUFO();
                break;
            case 10:
                gm.CheckQuestHero();
                break;
            default:
                gm.CheckQuestType11();
                break;
            }
        }
        break;
    case 12:
        for (int n = 0; n < MAX_TAPS && Progress(data, quest) < target; ++n) {
            CloseMessage(); // events say things while the player taps
            m_world.Tap("HUD/Button_TouchScreen");
        }
        break;
    case 33:
        data.gameSetting[GameManager::SETTING_EVENT] = 0;
        m_world.Step(40); // the shake rests half a second between actions
        m_world.Shake();
        break;
    case 35:
        data.gameSetting[GameManager::SETTING_SELL] = 0;
        data.arMineralState[size_t(gm.GetNowPlanet())].state[0] += 1;
        m_world.Step(40);
        m_world.Shake();
        break;
    case 26:
    case 27:
    case 34:
        // Buying kits or shells, or a cube opened by a shake: the flag those actions raise.
        quests.CheckQuestState_13_35(row.kind);
        break;
    default:
        if (row.kind >= QuestTable::KIND_ACTION_FIRST && row.kind <= QuestTable::KIND_LAST) {
            const QuestChecks::LabTest test = QuestChecks::LabTestOf(row.kind);
            const int top = owner.GetResarchValue(test.lab, "value1").ToInt();
            const int bought = test.kind == QuestChecks::LabTest::Kind::MAXIMUM ? std::max(top, 1) : 1;
            owner.SetLabState(test.lab, std::max(owner.GetLabState(test.lab), bought));
        }
        break;
    }
}

void QuestPlayer::CloseMessage() {
    if (m_world.IsShown(ALARM)) {
        m_world.Tap(ALARM);
        m_world.Step(10); // a tap closes it a tenth of a second later
    }
}

void QuestPlayer::OpenBoard() {
    if (!m_world.IsShown(BOARD)) {
        m_world.Tap(QUEST_BUTTON);
    }
}

void QuestPlayer::CloseBoard() {
    if (m_world.IsShown(BOARD)) {
        m_world.Tap(std::string(BOARD) + "/Button_Close");
    }
}

int QuestPlayer::ClaimNext() {
    OpenBoard();
    const QuestManager& quests = *QuestManager::instance;
    for (int slot = 0; slot < QuestManager::SLOT_CNT; ++slot) {
        const int quest = quests.m_iShowQuestIdx[size_t(slot)];
        if (quest == QuestManager::EMPTY_SLOT ||
            QuestStatus(m_world.Data().arQuestState[size_t(quest)]) != QuestManager::QUEST_COMPLETE) {
            continue;
        }
        // A message over the board goes first; then the row is scrolled into view.
        CloseMessage();
        quests.rTrf->GetComponent<platform::ScrollContent>()->ScrollTo(
            {0.0f, -slot * QuestBoard::ROW_HEIGHT});
        m_world.Tap(quests.questContentList[size_t(slot)]);
        if (quest != quests.m_iLastQuestIdx) {
            m_world.Step(REWARD_FRAMES);
        }
        return quest;
    }
    return -1;
}

std::vector<int> QuestPlayer::Play(int count) {
    std::vector<int> claimed;
    const QuestManager& quests = *QuestManager::instance;
    while (static_cast<int>(claimed.size()) < count) {
        CloseBoard();
        const int next = quests.m_iShowQuestIdx[0];
        if (next == QuestManager::EMPTY_SLOT) {
            break;
        }
        Arrange(next);
        m_world.Step(2); // the checks find it, an action one frame after its flag
        const int quest = ClaimNext();
        if (quest < 0) {
            throw std::runtime_error("quest " + std::to_string(next) + " did not complete");
        }
        claimed.push_back(quest);
        if (quest == quests.m_iLastQuestIdx) {
            break;
        }
    }
    return claimed;
}

void QuestPlayer::CloseEnding() {
    m_world.Tap("FullScreen/Panel_Ending/Button_EndingClose");
}

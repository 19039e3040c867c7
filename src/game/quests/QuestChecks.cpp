/*
 * Decides when a quest becomes complete, working directly on the progress and status values inside
 * its entry. CurrentValue and Holds supply the two arguments CheckState takes, CheckCounted needs
 * only the entry and its target, and LabTestOf names the lab test whose outcome CheckAction takes.
 * None of the checks changes a quest whose reward was taken (status 2).
 */
#include "game/quests/QuestChecks.h"

#include <cmath>

#include "game/quests/QuestBoard.h"
#include "game/quests/QuestPlanets.h"

namespace {

// Reads 0 for an index outside the list, so a lookup that finds no planet or mineral counts as
// nothing owned.
template <typename T> double At(const std::vector<T>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size()) ? static_cast<double>(list[size_t(idx)]) : 0.0;
}

void SetStatus(GameDataQuestState& entry, int status) {
    if (entry.state.size() > 2) {
        entry.state[2] = status;
    }
}

void SetProgress(GameDataQuestState& entry, double value) {
    if (entry.state.size() > 1) {
        entry.state[1] = value;
    }
}

} // namespace

double QuestChecks::CurrentValue(int kind, int questIdx, int param, const World& world) {
    const GameData& data = *world.data;
    switch (kind) {
    case 0:
        return world.drillLv;
    case 1:
        return world.powerLv;
    case 2:
        return world.engineLv;
    case 3:
        return At(data.m_iFactoryLv, QuestPlanets::Factory(questIdx));
    case 4:
        return At(data.m_iCargoLv, QuestPlanets::Cargo(questIdx));
    case 5:
        return data.m_dUserGold;
    case 6:
        // The planet is tested here because it picks the entry whose state list is read; At then
        // guards only the mineral index.
        if (world.nowPlanet < 0 || world.nowPlanet >= static_cast<int>(data.arMineralState.size())) {
            return 0.0;
        }
        return At(data.arMineralState[size_t(world.nowPlanet)].state, param);
    case 7:
        return At(data.m_fKMeter, QuestPlanets::Depth(questIdx));
    default:
        return 0.0;
    }
}

bool QuestChecks::Holds(int kind, double current, double target) {
    // Passing the target breaks the condition: with a target of 5, level 5 holds and level 6 does
    // not, and CheckState then takes a complete quest back.
    if (kind >= 0 && kind <= 4) {
        return static_cast<int>(current) == static_cast<int>(target);
    }
    // Narrowing both sides makes equal depths compare equal: a float 0.7 widened to double is
    // about 0.69999999 and would miss a double target of 0.7.
    if (kind == 7) {
        return static_cast<float>(current) >= static_cast<float>(target);
    }
    return current >= target;
}

bool QuestChecks::CheckState(GameDataQuestState& entry, double current, bool holds) {
    const int st = QuestStatus(entry);
    if (st > QuestBoard::QUEST_COMPLETE) {
        return false;
    }
    // Progress is written even when the quest is already complete, so the row keeps following the
    // live value.
    SetProgress(entry, current);
    if (holds) {
        if (st != QuestBoard::QUEST_COMPLETE) {
            SetStatus(entry, QuestBoard::QUEST_COMPLETE);
            return true;
        }
    } else if (st != QuestBoard::QUEST_NOT_COMPLETE) {
        // Status -1, an unreadable code, also lands here and becomes 0 if the entry has a status
        // slot.
        SetStatus(entry, QuestBoard::QUEST_NOT_COMPLETE);
    }
    return false;
}

// For a target of 10, a progress of 9.8 counts as 9 and does not complete the quest.
bool QuestChecks::CheckCounted(GameDataQuestState& entry, double target) {
    if (QuestStatus(entry) > QuestBoard::QUEST_NOT_COMPLETE) {
        return false;
    }
    // Progress is truncated; compared as doubles, a progress of any size from a file is safe.
    if (std::trunc(QuestProgress(entry)) >= std::trunc(target)) {
        SetStatus(entry, QuestBoard::QUEST_COMPLETE);
        return true;
    }
    return false;
}

// The progress slot serves as the flag here, raised either by RaiseActionFlag or by a passing lab
// test.
bool QuestChecks::CheckAction(GameDataQuestState& entry, bool labTestPasses) {
    if (QuestStatus(entry) > QuestBoard::QUEST_NOT_COMPLETE) {
        return false;
    }
    if (QuestProgress(entry) >= 1) { // its whole part is 1 or more
        SetStatus(entry, QuestBoard::QUEST_COMPLETE);
        return true;
    }
    if (labTestPasses) {
        SetProgress(entry, 1);
    }
    return false;
}

QuestChecks::LabTest QuestChecks::LabTestOf(int questKind) {
    using Kind = LabTest::Kind;
    // Lab numbers run from quest kind 13: kind 13 asks for lab 0 bought, kind 14 for lab 1 at its
    // maximum, kind 32 for lab 19 bought.
    const int lab = questKind - 13;
    switch (questKind) {
    case 14:
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
        return {Kind::MAXIMUM, lab};
    case 26:
    case 27:
    case 33:
    case 34:
    case 35:
        return {};
    default:
        return questKind >= 13 && questKind <= 32 ? LabTest{Kind::BOUGHT, lab} : LabTest{};
    }
}

void QuestChecks::RaiseActionFlag(GameDataQuestState& entry) {
    // Only progress changes here; the status moves when CheckAction next sees the flag, and that
    // call reports the completion.
    if (QuestStatus(entry) == QuestBoard::QUEST_NOT_COMPLETE) {
        SetProgress(entry, 1);
    }
}

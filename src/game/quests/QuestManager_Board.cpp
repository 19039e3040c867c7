/*
 * Draws one row of the quest board: the quest's text, progress, icon and reward. SetQuestGrp
 * compares the request with what the slot last showed and stops if nothing changed; otherwise it
 * clears the row's optional parts and turns on those that the quest's kind and reward need.
 * SetTextCurText and ShowPlanetKind fill in parts of that row and rely on a slot index that has
 * already been checked.
 */
#include "game/quests/QuestManager.h"

#include <cstdio>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/quests/QuestPlanets.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

// First text of a run indexed by quest number: quest 0 reads text 601 and quest 245 reads text
// 846.
constexpr int QUEST_TEXT_FIRST = 601;
constexpr int LAB_NAME_FIRST = 501;
constexpr int TEXT_LAB_OPENS = 113;

void Show(platform::SceneObject* object, bool isOn) {
    if (object) {
        object->SetActive(isOn);
    }
}

void ShowAll(const std::vector<platform::SceneObject*>& objects, bool isOn) {
    for (platform::SceneObject* object : objects) {
        Show(object, isOn);
    }
}

void SetText(platform::Text* label, std::string_view text) {
    if (label) {
        label->SetText(text);
    }
}

// A double as general decimal text: up to 15 significant digits, no point for whole values.
std::string GeneralText(double value) {
    // The longest result is 22 characters (sign, 15 digits, point and an exponent such as e+308),
    // so 32 bytes hold it with its terminator.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    return buffer;
}

} // namespace

void QuestManager::SetQuestGrp(int idx, int questIdx, double curCnt, bool isComplete) {
    if (idx < 0 || idx >= static_cast<int>(questGrp.size())) {
        return;
    }
    // An open board is rebuilt every frame; a row that shows the same thing is left alone.
    RowShown& shown = arRowShown[size_t(idx)];
    const uint64_t generation = TextManager::instance->xmlTextData.Generation();
    // The text generation is part of the comparison so that a row is rewritten when the texts
    // change even though its quest and progress did not. A slot not drawn yet holds EMPTY_SLOT,
    // which differs from any real quest.
    if (shown.questIdx == questIdx && shown.curCnt == curCnt && shown.isComplete == isComplete &&
        shown.textGeneration == generation) {
        return;
    }
    shown = {questIdx, curCnt, isComplete, generation};

    QuestGrp& r = questGrp[size_t(idx)];
    if (r.imageSelect.size() > 1) {
        Show(r.imageSelect[1], isComplete);
    }
    if (r.animEmblem) {
        platform::SceneObject& emblem = r.animEmblem->Owner();
        if (!isComplete) {
            // An emblem that is already active keeps its state; setting it to 0 on each redraw
            // would cut off a reward animation that is playing as state 1.
            emblem.SetActive(false);
        } else if (!emblem.ActiveSelf()) {
            emblem.SetActive(true);
            r.animEmblem->SetInteger("state", 0);
        }
    }
    // A slot passes from one quest to another, so anything the previous quest turned on is hidden
    // before this one's parts are shown.
    Show(r.grpGold, false);
    Show(r.grpLab, false);
    Show(r.grpStarRefinery, false);
    ShowAll(r.imagePlanet, false);
    ShowAll(r.imageLabIcon, false);
    // The icon is switched back on because an action quest drawn here earlier would have hidden
    // it.
    if (r.imageMineral) {
        r.imageMineral->Owner().SetActive(true);
    }
    Show(r.lastQuestIcon, questIdx == m_iLastQuestIdx);
    const TextManager& texts = *TextManager::instance;
    SetText(r.textInfo, texts.GetTextValue(QUEST_TEXT_FIRST + questIdx));

    const QuestTable::Row& row = xmlTextQuestData.Get(questIdx);
    const int kind = row.kind;
    // Action quests are done or not done, so they show neither an icon nor a count.
    if (kind >= QuestTable::KIND_ACTION_FIRST && kind <= QuestTable::KIND_LAST) {
        if (r.imageMineral) {
            r.imageMineral->Owner().SetActive(false);
        }
        SetText(r.textQuestValue, "");
    } else if (kind >= 0 && kind <= QuestTable::KIND_COUNTED_LAST) {
        // Kinds 5 (gold), 6 (minerals) and 12 have both numbers formatted by NumberManager; the
        // others show plain digits.
        SetTextCurText(idx, curCnt, row.target, kind == 5 || kind == 6 || kind == 12);
        std::string icon = kind < static_cast<int>(spIcon.size()) ? spIcon[size_t(kind)] : std::string();
        if (kind == QuestTable::KIND_MINERAL) {
            const std::vector<std::string>& minerals = GameDataManager::instance->sprMineral;
            // A mineral quest replaces the icon of its kind with that of the mineral in its
            // parameter; an index outside the list gives an empty sprite name instead of a bad
            // read.
            icon = row.param >= 0 && row.param < static_cast<int>(minerals.size())
                       ? minerals[size_t(row.param)]
                       : "";
        } else if (kind == QuestTable::KIND_DEPTH && row.param >= 0 &&
                   row.param < static_cast<int>(r.imagePlanet.size())) {
            Show(r.imagePlanet[size_t(row.param)], true);
        }
        if (r.imageMineral) {
            r.imageMineral->sprite = icon;
        }
        // For factory and cargo quests the planet comes from the quest number, while a depth quest
        // above takes it from the row's parameter.
        if (kind == 3 || kind == 4) {
            ShowPlanetKind(idx, questIdx);
        }
    }
    // The last quest shows its own icon in place of a reward, so the reward groups stay hidden as
    // cleared above.
    if (questIdx == m_iLastQuestIdx) {
        return;
    }
    switch (row.rewardKind) {
    case QuestTable::REWARD_GOLD:
        Show(r.grpGold, true);
        SetText(r.textGold, NumberManager::instance->GetNumber(row.rewardValue, true));
        break;
    case QuestTable::REWARD_LAB: {
        Show(r.grpLab, true);
        // The lab number picks both the icon and the name: lab 3 shows icon 3 and text 504. A lab
        // without an icon still gets its caption.
        const int lab = static_cast<int>(row.rewardValue);
        if (lab >= 0 && lab < static_cast<int>(r.imageLabIcon.size())) {
            Show(r.imageLabIcon[size_t(lab)], true);
        }
        SetText(r.textLabInfo,
                texts.GetTextValue(TEXT_LAB_OPENS) + "\n" + texts.GetTextValue(LAB_NAME_FIRST + lab));
        break;
    }
    case QuestTable::REWARD_REFINERY:
        Show(r.grpStarRefinery, true);
        break;
    default:
        break;
    }
}

// The target arrives as table text and is parsed only for the formatted kinds; otherwise it is
// copied as written, so 3 of "10" reads (3/10).
void QuestManager::SetTextCurText(int idx, double curCnt, const std::string& maxCnt, bool isKMBTA) {
    std::string text = "(";
    if (isKMBTA) {
        const NumberManager& numbers = *NumberManager::instance;
        text += numbers.GetNumber(curCnt, true);
        text += '/';
        text += numbers.GetNumber(std::strtod(maxCnt.c_str(), nullptr), true);
    } else {
        text += GeneralText(curCnt);
        text += '/';
        text += maxCnt;
    }
    text += ')';
    // The slot index is used directly, so callers must pass one inside questGrp, as SetQuestGrp
    // does.
    SetText(questGrp[size_t(idx)].textQuestValue, text);
}

// Only turns a badge on, so the row's badges must be hidden beforehand or the previous quest's
// planet would stay lit beside the new one. A planet past the end of the badge list shows none.
void QuestManager::ShowPlanetKind(int idx, int questIdx) {
    const std::vector<platform::SceneObject*>& badges = questGrp[size_t(idx)].imagePlanet;
    const int planet = QuestPlanets::Badge(questIdx);
    if (planet < static_cast<int>(badges.size())) {
        Show(badges[size_t(planet)], true);
    }
}

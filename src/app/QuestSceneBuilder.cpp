/*
 * Builds the quest popup's contents, the marker on the quest button and the ending panel, and
 * leaves them to QuestManager. Builder creates the objects through the layout and, as it goes,
 * stores the pointers the controller needs in its fields and lists. Rows are made in slot order,
 * so a row's place in questContentList and questGrp is its slot number. Row presses reach
 * QuestManager through button callbacks, and the end of an emblem's animation is reported through
 * the QuestEmblemManager on that emblem.
 */
#include "app/QuestSceneBuilder.h"

#include <string>

#include "app/MainSceneCaptions.h"
#include "app/MainSceneLayout.h"
#include "app/QuestSceneClips.h"
#include "app/UiPalette.h"
#include "app/art/SpriteIds.h"
#include "game/data/TextManager.h"
#include "game/quests/EndingPanel.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestEmblemManager.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestPopupRelay.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Text.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::SceneObject;
using HAlign = platform::Text::HAlign;
using VAlign = platform::Text::VAlign;

using UiPalette::BUTTON_BLUE;
using UiPalette::CLEAR;
using UiPalette::MARK_RED;
using UiPalette::PROGRESS;
using UiPalette::QUEST_COMPLETE;
using UiPalette::REWARD_BACK;
using UiPalette::ROW;
using UiPalette::TEXT_GOLD;
using UiPalette::WHITE;

constexpr float BOARD_X = 20.0f;
constexpr float BOARD_Y = 108.0f;
constexpr float BOARD_W = 860.0f;
constexpr float BOARD_H = 436.0f;
// Rows are placed ROW_HEIGHT apart, so this leaves a gap of 4 between one row and the next.
constexpr float ROW_H = QuestBoard::ROW_HEIGHT - 4.0f;
constexpr float REWARD_X = 590.0f;

constexpr int TEXT_REFINERY = 85;
constexpr int TEXT_ENDING_TITLE = 1266;
constexpr int TEXT_ENDING_THANKS = 1267;
constexpr int TEXT_ENDING_STORY = 1380;
constexpr int TEXT_ENDING_CLOSE = 1387;
constexpr int TEXT_CLAIM = 1388;
constexpr int TEXT_NEW = 1389;

// Names an element of a list field: "questGrp" and 3 give "questGrp[3]", which also serves as the
// prefix for the names of that row's parts.
std::string ListName(const std::string& field, int idx) {
    return field + "[" + std::to_string(idx) + "]";
}

// The quest icon of each kind 0..12; the mineral kind (6) shows its mineral instead.
std::vector<std::string> QuestIcons() {
    return {SpriteIds::Level(SpriteIds::DRILL, 5),
            SpriteIds::Level(SpriteIds::POWER, 5),
            SpriteIds::Level(SpriteIds::ENGINE, 5),
            SpriteIds::Level(SpriteIds::FACTORY, 5),
            SpriteIds::Level(SpriteIds::CARGO, 5),
            SpriteIds::GOLD,
            SpriteIds::Mineral(0),
            SpriteIds::QUEST_DEPTH,
            SpriteIds::REPAIR,
            SpriteIds::UFO,
            SpriteIds::HERO,
            SpriteIds::RAIN,
            SpriteIds::TOUCH};
}

// Holds only references and lives no longer than the BuildQuestScene call. The callbacks it
// installs outlive it, so they capture a slot, a relay or the ending panel, but must not capture
// the builder itself.
class Builder {
public:
    Builder(MainSceneLayout& layout, const QuestParents& parents, QuestManager& quests)
        : m_layout(layout), m_parents(parents), m_quests(quests) {}

    void Build() {
        BuildHeader();
        BuildBoard();
        BuildMarker();
        BuildEnding();
        m_quests.spIcon = QuestIcons();
        m_quests.spReward = {SpriteIds::QuestReward(0), SpriteIds::QuestReward(1)};
        m_parents.popup->AddComponent<QuestPopupRelay>();
    }

private:
    // Registers a label with the scene's captions under its text number. Labels whose text changes
    // with the quests are not passed through here but handed to their controller.
    platform::Text* Caption(platform::Text* label, int idx) {
        m_parents.captions->Add(label, idx);
        return label;
    }
    // A picture that lets presses through to the row under it.
    platform::Image* Picture(const std::string& name, SceneObject* parent, const Rect& rect,
                             const std::string& sprite, const Color& color = WHITE) {
        platform::Image* image = m_layout.Panel(name, parent, rect, color, sprite);
        image->raycastTarget = false;
        return image;
    }
    platform::Text* Label(const std::string& name, SceneObject* parent, const Rect& rect, int size,
                          HAlign align, const Color& color = WHITE) {
        platform::Text* label = m_layout.Label(name, parent, rect, size);
        label->SetAlignment(align, VAlign::Middle);
        label->SetColor(color);
        return label;
    }
    // Animated pictures scale about their middle.
    static void PivotMiddle(SceneObject* object) {
        // Moving the position by half the size makes up for the new pivot, so the picture stays in
        // the box it was laid out in: the header's emblem, 44 wide at x 24, gets x 46. Call it
        // once per object, since a second call would shift the picture again.
        object->pivot = {0.5f, 0.5f};
        object->localPosition.x += object->size.x / 2;
        object->localPosition.y += object->size.y / 2;
    }

    void BuildHeader() {
        SceneObject* popup = m_parents.popup;
        SceneObject* emblem =
            &Picture("animEmblemNumber", popup, {24, 8, 44, 44}, SpriteIds::QUEST_EMBLEM)->Owner();
        PivotMiddle(emblem);
        m_quests.animEmblemNumber = m_layout.AnimatorOf(emblem, QuestSceneClips::CountEmblem());
        auto* relay = emblem->AddComponent<QuestEmblemManager>();
        // The event name is the link between clip and controller: CountEmblem raises NUMBER_END on
        // its last moment, and the relay beside the animator takes it from there.
        m_quests.animEmblemNumber->BindEvent(QuestSceneClips::NUMBER_END,
                                             [relay] { relay->SetEmbleNumberEnd(); });
        platform::Text* completed = Label("textCompleted", popup, {76, 8, 140, 44}, 20, HAlign::Left);
        m_quests.textCompleteCount =
            Label("textCompleteCount", popup, {216, 8, 80, 44}, 26, HAlign::Left, TEXT_GOLD);

        // Column headings over the rows: the progress, and the reward on its ribbon.
        platform::Text* progress =
            Label("textProgress", popup, {BOARD_X + 98, 58, 300, 44}, 18, HAlign::Left, PROGRESS);
        platform::Image* ribbon =
            Picture("imageReawrd[0]", popup, {BOARD_X + REWARD_X, 56, 200, 48}, SpriteIds::QuestReward(1));
        // The ribbon starts at BOARD_X + REWARD_X, which is 610 in the popup and so exactly over
        // the rows' reward column; the progress heading's 98 likewise matches the x of the rows'
        // texts.
        m_quests.imageReawrd.push_back(ribbon);
        platform::Text* reward = Label("textReward", &ribbon->Owner(), {0, 0, 200, 38}, 20, HAlign::Center);
        m_parents.texts->textQuestTab = {m_parents.title, progress, reward, completed};

        platform::Text* refineryCaption = nullptr;
        platform::Button* refinery = m_layout.ButtonBox(
            "starRerineryBtn", popup, {612, 8, 220, 44}, BUTTON_BLUE,
            [] {
                // The popup's name is read when the button is pressed, so whichever popup is then
                // current gets closed before the refinery opens.
                GameManager::instance->ClosePopup(GameManager::instance->m_sCurPopupName);
                GameManager::instance->ShowPopup("refinery");
            },
            " ", 18, &refineryCaption);
        // The icon takes x 8 to 40, so the caption is moved to start at 40 and narrowed to end at
        // 216, inside the button's 220.
        refineryCaption->Owner().localPosition.x = 40;
        refineryCaption->Owner().size.x = 176;
        Caption(refineryCaption, TEXT_REFINERY);
        Picture("icon", &refinery->Owner(), {8, 6, 32, 32}, SpriteIds::REFINERY);
        m_quests.starRerineryBtn = &refinery->Owner();
        platform::Image* mark =
            Picture("starRerineryMark", &refinery->Owner(), {178, -12, 52, 24}, "", MARK_RED);
        mark->sprite = SpriteIds::BUTTON;
        Caption(Label("caption", &mark->Owner(), {0, 0, 52, 24}, 14, HAlign::Center), TEXT_NEW);
        // The mark is a child of the button, reaching 10 past its right edge and 12 above its top.
        // It can be switched on its own but is seen only while the button is active.
        m_quests.starRerineryMark = &mark->Owner();
        refinery->Owner().SetActive(false);
    }

    void BuildBoard() {
        SceneObject* view = m_layout.Object("board", m_parents.popup, {BOARD_X, BOARD_Y, BOARD_W, BOARD_H});
        view->AddComponent<platform::ScrollView>();
        // The content is as tall as the whole list and the view only BOARD_H; the rows hang from
        // the content, so they move with it when it scrolls.
        SceneObject* content = m_layout.Object("rTrf", view, {0, 0, BOARD_W, QuestBoard::FULL_HEIGHT});
        content->AddComponent<platform::ScrollContent>()->FitToOwner();
        m_quests.rTrf = content;
        for (int slot = 0; slot < QuestManager::SLOT_CNT; ++slot) {
            BuildRow(content, slot);
        }
        // Over the rows while a reward plays: presses on the board go nowhere, while the
        // popup's own buttons above it still work.
        platform::Image* blocker =
            m_layout.Panel("panel_not_touch", m_parents.popup, {0, 56, 900, 504}, CLEAR);
        // Made with Panel because Picture would turn raycastTarget off and let the presses
        // through. It covers y 56 to 560, the popup's bottom edge, while the refinery button ends
        // at 52 and stays free.
        m_quests.panel_not_touch = &blocker->Owner();
        m_quests.panel_not_touch->SetActive(false);
    }

    // Builds one row and the QuestGrp through which the controller changes it. The clear button is
    // the row itself and takes presses over the full width; the pictures on it are made with
    // Picture so that they don't swallow them.
    void BuildRow(SceneObject* content, int slot) {
        const std::string id = ListName("questGrp", slot);
        platform::Button* button = m_layout.ButtonBox(
            ListName("questContentList", slot), content, {0, slot * QuestBoard::ROW_HEIGHT, BOARD_W, ROW_H},
            CLEAR, [slot] { QuestManager::instance->OnClickQuestBtn(slot); });
        SceneObject* row = &button->Owner();
        m_quests.questContentList.push_back(row);

        QuestManager::QuestGrp grp;
        // The places in imageSelect matter: 0 is the plain back, 1 the highlight of a complete
        // row. The highlight is created after both backs and before the icons and texts, so it
        // lies over the former and under the latter.
        grp.imageSelect.push_back(
            &Picture(id + ".imageSelect[0]", row, {0, 0, BOARD_W, ROW_H}, SpriteIds::PANEL, ROW)->Owner());
        Picture("rewardBack", row, {REWARD_X, 6, BOARD_W - REWARD_X - 8, ROW_H - 12}, SpriteIds::PANEL,
                REWARD_BACK);
        // A complete row glows gold over its whole width and says it can be claimed.
        SceneObject* highlight =
            &Picture(id + ".imageSelect[1]", row, {0, 0, BOARD_W, ROW_H}, SpriteIds::PANEL, QUEST_COMPLETE)
                 ->Owner();
        grp.imageSelect.push_back(highlight);
        highlight->SetActive(false);
        // As a child of the highlight, the claim text appears and disappears with it, so QuestGrp
        // needs no pointer to it.
        Caption(Label(id + ".textClaim", highlight, {REWARD_X + 8, ROW_H - 36, 160, 28}, 20, HAlign::Left,
                      TEXT_GOLD),
                TEXT_CLAIM);

        grp.imageMineral = Picture(id + ".imageMineral", row, {16, 18, 64, 64}, "");
        // One badge per planet, all in the same place, so the index in imagePlanet is the planet's
        // number and at most one should be active. The box overlaps the lower right corner of the
        // mineral picture, which ends at x 80 and y 82, and reaches out to 88.
        for (int p = 0; p < GameManager::PLANET_CNT; ++p) {
            SceneObject* badge =
                &Picture(id + ListName(".imagePlanet", p), row, {58, 58, 30, 30}, SpriteIds::Planet(p))
                     ->Owner();
            badge->SetActive(false);
            grp.imagePlanet.push_back(badge);
        }
        grp.lastQuestIcon =
            &Picture(id + ".lastQuestIcon", row, {6, 2, 30, 26}, SpriteIds::QUEST_FINAL)->Owner();
        grp.lastQuestIcon->SetActive(false);
        // The texts run from x 98 for 480, ending at 578, which leaves 12 free before the reward
        // column at 590.
        grp.textInfo = Label(id + ".textInfo", row, {98, 8, REWARD_X - 110, 58}, 20, HAlign::Left);
        grp.textQuestValue =
            Label(id + ".textQuestValue", row, {98, 66, REWARD_X - 110, 32}, 18, HAlign::Left, PROGRESS);

        // This is 860 - 590 - 8 = 262, the width of the reward back. The gold, lab and refinery
        // groups all use the same box on it, so showing two at once would draw one over the other.
        const float w = BOARD_W - REWARD_X - 8;
        grp.grpGold = m_layout.Object(id + ".grpGold", row, {REWARD_X, 6, w, ROW_H - 40});
        Picture("iconGold", grp.grpGold, {14, 14, 36, 36}, SpriteIds::GOLD);
        grp.textGold = Label(id + ".textGold", grp.grpGold, {56, 8, w - 60, 48}, 24, HAlign::Left, TEXT_GOLD);
        grp.grpLab = m_layout.Object(id + ".grpLab", row, {REWARD_X, 6, w, ROW_H - 40});
        // The twenty icons share one box and one picture and all start hidden; nothing but the
        // index tells them apart.
        for (int lab = 0; lab < 20; ++lab) {
            SceneObject* icon = &Picture(id + ListName(".imageLabIcon", lab), grp.grpLab, {10, 10, 44, 44},
                                         SpriteIds::QUEST_LAB)
                                     ->Owner();
            icon->SetActive(false);
            grp.imageLabIcon.push_back(icon);
        }
        grp.textLabInfo = Label(id + ".textLabInfo", grp.grpLab, {60, 2, w - 64, 60}, 16, HAlign::Left);
        grp.grpStarRefinery = m_layout.Object(id + ".grpStarRefinery", row, {REWARD_X, 6, w, ROW_H - 40});
        Picture("icon", grp.grpStarRefinery, {12, 12, 40, 40}, SpriteIds::REFINERY);
        grp.textStarRefinery =
            Label(id + ".textStarRefinery", grp.grpStarRefinery, {60, 2, w - 64, 60}, 18, HAlign::Left);
        // All three start hidden, so a row shows no reward until the controller activates the
        // group that fits its quest.
        for (SceneObject* group : {grp.grpGold, grp.grpLab, grp.grpStarRefinery}) {
            group->SetActive(false);
        }

        SceneObject* emblem =
            &Picture(id + ".animEmblem", row, {BOARD_W - 76, ROW_H / 2 - 30, 60, 60}, SpriteIds::QUEST_EMBLEM)
                 ->Owner();
        PivotMiddle(emblem);
        grp.animEmblem = m_layout.AnimatorOf(emblem, QuestSceneClips::RowEmblem());
        auto* relay = emblem->AddComponent<QuestEmblemManager>();
        // Tells the relay which row its emblem belongs to. The header's relay gets no slot,
        // because it reports the finished count instead of a row.
        relay->questBtnIdx = slot;
        grp.animEmblem->BindEvent(QuestSceneClips::EMBLEM_END, [relay] { relay->SetEmbleEnd(); });
        emblem->SetActive(false);
        // The list receives a copy, so every pointer must be in grp by now; anything set on grp
        // afterwards would not reach the controller.
        m_quests.questGrp.push_back(grp);
    }

    // The "!" on the quest button while a reward waits.
    void BuildMarker() {
        // The mark stands 10 above the button's top edge. Being a Picture, it lets a press on it
        // through to the quest button.
        SceneObject* mark =
            &Picture("questMark", m_parents.questButton, {136, -10, 30, 30}, SpriteIds::NOTICE)->Owner();
        mark->SetActive(false);
        m_quests.questMark = mark;
    }

    void BuildEnding() {
        SceneObject* panel = m_parents.ending;
        // The component is added first because both the totals label and the close button's
        // callback need it.
        auto* ending = panel->AddComponent<EndingPanel>();
        // The sky picture covers the full 1280 by 720 panel at alpha 0x60, about 38 percent, so
        // what lies under it still shows through.
        Picture("glow", panel, {0, 0, 1280, 720}, SpriteIds::Sky(4), Color::FromRgba(0xFFFFFF60));
        Picture("crown", panel, {600, 30, 80, 64}, SpriteIds::QUEST_FINAL);
        Caption(Label("title", panel, {140, 90, 1000, 56}, 40, HAlign::Center, TEXT_GOLD), TEXT_ENDING_TITLE);
        platform::Text* story = Label("story", panel, {140, 150, 1000, 150}, 19, HAlign::Center);
        Caption(story, TEXT_ENDING_STORY);
        // Only this label is handed to EndingPanel; the panel's other texts are captions. It ends
        // at y 544, just above the thanks at 552, so a taller box would run into them.
        ending->textTotals = Label("textTotals", panel, {340, 308, 600, 236}, 18, HAlign::Center);
        Caption(Label("thanks", panel, {140, 552, 1000, 56}, 18, HAlign::Center, PROGRESS),
                TEXT_ENDING_THANKS);
        platform::Text* close = nullptr;
        m_layout.ButtonBox(
            "Button_EndingClose", panel, {520, 630, 240, 64}, BUTTON_BLUE,
            [ending] { ending->OnClickClose(); }, " ", 24, &close);
        Caption(close, TEXT_ENDING_CLOSE);
    }

    MainSceneLayout& m_layout;
    const QuestParents& m_parents;
    QuestManager& m_quests;
};

} // namespace

// The popup, captions, texts, quest button and ending must all be set, as they are used without a
// check. Call it once for each controller: the row lists are appended to, so a second call would
// leave two entries for every slot.
void BuildQuestScene(MainSceneLayout& layout, const QuestParents& parents, QuestManager& quests) {
    Builder(layout, parents, quests).Build();
}

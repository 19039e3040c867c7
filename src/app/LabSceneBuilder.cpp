/*
 * Builds the lab popup with its four tabbed pages, the refinery popup and the gold vault's button
 * with its collect animation. The objects are created through the layout helper, and pointers to
 * the ones that change are stored in LabManager's lists, where the position is the lab, planet,
 * mineral or row number. Fixed texts are registered with the shared captions by number. Clicks go
 * to the manager instances looked up at click time, so the builder itself is needed only while it
 * runs.
 */
#include "app/LabSceneBuilder.h"

#include <array>
#include <string>

#include "app/MainSceneCaptions.h"
#include "app/MainSceneLayout.h"
#include "app/UiPalette.h"
#include "app/art/SpriteIds.h"
#include "game/labs/GoldSaveAni.h"
#include "game/labs/LabManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/AnimationClip.h"
#include "platform/scene/Animator.h"
#include "platform/scene/AnimatorController.h"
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
using UiPalette::BUTTON_GREEN;
using UiPalette::GOLD;
using UiPalette::LAB_COMPLETE;
using UiPalette::PANEL_DARK;
using UiPalette::ROW_LIGHT;
using UiPalette::TEXT_TIME;
using UiPalette::TEXT_YELLOW;
using UiPalette::WHITE;

constexpr int PLANET_CNT = GameData::PLANET_CNT;
constexpr int MINERAL_CNT = GameData::MINERAL_CNT;
// The history list has this many rows from the start, whatever the log holds; at 44 high each they
// make a strip of 2200.
constexpr int HISTORY_ROWS = 50;
// The page tabs: their popup names and captions.
constexpr std::array<const char*, LabManager::PAGE_CNT> PAGE_NAMES{"lab", "labInfo", "labMineral",
                                                                   "labHistory"};
// Runs parallel to PAGE_NAMES: entry k of both belongs to tab k, so a reordering must change both
// arrays.
constexpr std::array<int, LabManager::PAGE_CNT> PAGE_CAPTIONS{107, 54, 55, 87};
// The planets' names are consecutive texts: planet 2 uses 419 + 2 = 421.
constexpr int TEXT_PLANET_FIRST = 419;
constexpr int TEXT_PLANETS = 1244;
constexpr int TEXT_DEPTH = 1300;
constexpr int TEXT_GATHERING = 120;
constexpr int TEXT_CARGO = 109;
constexpr int TEXT_SALE_VALUE = 56;
constexpr int TEXT_SELL = 86;
constexpr int TEXT_BUY = 24;
constexpr int TEXT_STAR_PRICE = 59;
constexpr int TEXT_AMOUNT = 58;
constexpr int TEXT_REFINERY_NOTE = 1302;
constexpr int TEXT_COLLECT = 1301;
constexpr float COLLECT_SECONDS = 1.2f;

// The collect animation: the vault's coins rise and fade, then pay out.
std::shared_ptr<const platform::AnimatorController> CollectClip(float y) {
    using Property = platform::AnimationClip::Property;
    // The positions are absolute, so the caller passes the object's resting y: from 70 the coins
    // move to -10 in 1.2 seconds. They stay opaque for the first 0.6 seconds and fade to nothing
    // over the rest. The event sits at the very end, so the payout comes when the coins have
    // vanished.
    auto rise = std::make_shared<platform::AnimationClip>("GoldSaveGet", COLLECT_SECONDS, false);
    rise->Tween("", Property::PositionY, {{0.0f, y}, {COLLECT_SECONDS, y - 80.0f}});
    rise->Tween("", Property::Alpha, {{0.0f, 1.0f}, {0.6f, 1.0f}, {COLLECT_SECONDS, 0.0f}});
    rise->AddEvent(COLLECT_SECONDS, "GetSaveGold");
    auto controller = std::make_shared<platform::AnimatorController>("GoldSaveGet");
    controller->AddState("Rise", rise);
    return controller;
}

// Lives only for the duration of one BuildLabScene call. Handlers that outlive it must therefore
// capture plain values or scene components, never `this` or the builder's members.
class LabBuilder {
public:
    LabBuilder(platform::Scene& scene, LabManager& labs, const LabSceneParents& parents)
        : m_layout(scene), m_labs(labs), m_parents(parents) {}

    void Build() {
        // The tabs come first because they also create the page groups that Page() looks up and
        // the menu list that BuildHistory reads.
        BuildTabs();
        BuildList(Page(LabManager::PAGE_LIST));
        BuildInfo(Page(LabManager::PAGE_INFO));
        BuildMinerals(Page(LabManager::PAGE_MINERAL));
        BuildHistory(Page(LabManager::PAGE_HISTORY));
        BuildRefinery();
        BuildGoldSave();
        // Comes last, when the manager's lists are filled.
        m_labs.ShowOff();
    }

private:
    // Ties the label to a text number instead of writing a string into it, and returns the same
    // label so that the call can wrap its creation.
    platform::Text* Caption(platform::Text* label, int idx) {
        m_parents.captions->Add(label, idx);
        return label;
    }
    platform::Text* Label(const std::string& name, SceneObject* parent, const Rect& rect, int size,
                          HAlign align = HAlign::Center) {
        platform::Text* label = m_layout.Label(name, parent, rect, size);
        // The vertical alignment is fixed to the middle here; a label that needs another one has
        // to be made through m_layout directly, as textInfo in the lab detail is.
        label->SetAlignment(align, VAlign::Middle);
        return label;
    }
    // A picture that never takes a click.
    platform::Image* Picture(const std::string& name, SceneObject* parent, const Rect& rect,
                             const std::string& sprite, const Color& color = WHITE) {
        platform::Image* image = m_layout.Panel(name, parent, rect, color, sprite);
        // Many of these pictures are children of buttons and lie over them, so taking the pointer
        // would keep clicks from the button beneath.
        image->raycastTarget = false;
        return image;
    }
    // Valid only once BuildTabs has filled labGrp, as the index is not checked.
    SceneObject* Page(int page) const { return m_labs.labGrp[size_t(page)]; }

    void BuildTabs() {
        SceneObject* popup = m_parents.labPopup;
        for (int k = 0; k < LabManager::PAGE_CNT; ++k) {
            platform::Text* caption = nullptr;
            // Tabs are 150 wide in steps of 160, so they start at 20, 180, 340 and 500. The
            // handler owns a copy of the popup name, and opening goes through GameManager instead
            // of switching the page here.
            platform::Button* tab = m_layout.ButtonBox(
                MainSceneLayout::ListName("menus", k), popup, {20.0f + k * 160.0f, 58, 150, 42}, BUTTON_BLUE,
                [name = std::string(PAGE_NAMES[size_t(k)])] { GameManager::instance->ShowPopup(name); }, " ",
                20, &caption);
            Caption(caption, PAGE_CAPTIONS[size_t(k)]);
            // The tab's own background image and the thin gold bar along its lower edge go into
            // parallel lists, both indexed by page number.
            m_labs.menus.push_back(tab->Owner().GetComponent<platform::Image>());
            m_labs.menuSelect.push_back(
                &Picture(MainSceneLayout::ListName("menuSelect", k), &tab->Owner(), {0, 37, 150, 5}, "", GOLD)
                     ->Owner());
        }
        // One container per page, all at the same place under the tabs; their order must match the
        // PAGE_ constants, which index this list.
        for (int k = 0; k < LabManager::PAGE_CNT; ++k) {
            m_labs.labGrp.push_back(
                m_layout.Object(MainSceneLayout::ListName("labGrp", k), popup, {20, 108, 860, 436}));
        }
    }

    void BuildList(SceneObject* page) {
        LabManager::LabBase& base = m_labs.labBase;
        // The three cell backgrounds in a fixed order: locked in rock, open, complete.
        base.spBtn = {SpriteIds::LAB_BTN_ROCK, SpriteIds::LAB_BTN_OPEN, SpriteIds::LAB_BTN_COMPLETE};
        for (int i = 0; i < SpriteIds::LAB_CNT; ++i) {
            // Five cells to a row: lab 7 has column 7 % 5 = 2 and row 7 / 5 = 1, so it starts at
            // 168, 84. A step of 84 with cells of 78 leaves a gap of 6, which the selection frame,
            // 4 wider on each side, partly covers.
            const Rect rect{(i % 5) * 84.0f, (i / 5) * 84.0f, 78, 78};
            platform::Button* button =
                m_layout.ButtonBox(MainSceneLayout::ListName("imgBtn", i), page, rect, WHITE,
                                   [i] { LabManager::instance->OnClickLabBase(i); });
            SceneObject* cell = &button->Owner();
            auto* image = cell->GetComponent<platform::Image>();
            // Only a starting picture; the manager holds the image in imgBtn and can replace it
            // with one from spBtn.
            image->sprite = SpriteIds::LAB_BTN_OPEN;
            base.imgBtn.push_back(image);
            // The frame lies under the picture and the lock over it, so the pointer
            // names the lab.
            base.btnSelect.push_back(&Picture(MainSceneLayout::ListName("btnSelect", i), cell,
                                              {-4, -4, 86, 86}, SpriteIds::LAB_SELECT)
                                          ->Owner());
            Picture("icon", cell, {10, 8, 58, 58}, SpriteIds::Lab(i));
            base.imageRock.push_back(&Picture(MainSceneLayout::ListName("imageRock", i), cell, {0, 0, 78, 78},
                                              SpriteIds::LabLocked(i))
                                          ->Owner());
        }
        // The stocks of repair kits and cannon shells.
        Picture("iconLab13", page, {0, 352, 44, 44}, SpriteIds::Lab(13));
        base.textLab13 = Label("textLab13", page, {50, 352, 80, 44}, 24, HAlign::Left);
        Picture("iconLab14", page, {180, 352, 44, 44}, SpriteIds::Lab(14));
        base.textLab14 = Label("textLab14", page, {230, 352, 80, 44}, 24, HAlign::Left);

        SceneObject* detail = &m_layout.Panel("detail", page, {440, 0, 420, 436}, PANEL_DARK)->Owner();
        // The large icons are stacked in one spot, one object per lab, so the chosen lab is shown
        // by switching objects on and off rather than by changing a sprite.
        for (int i = 0; i < SpriteIds::LAB_CNT; ++i) {
            base.labIcon.push_back(&Picture(MainSceneLayout::ListName("labIcon", i), detail,
                                            {150, 10, 120, 120}, SpriteIds::Lab(i))
                                        ->Owner());
        }
        base.textTitle = Label("textTitle", detail, {0, 134, 420, 38}, 26);
        base.textTitle->SetColor(TEXT_YELLOW);
        // Made without the Label helper because this longer text has to start at the top of its
        // box rather than in the middle.
        base.textInfo = m_layout.Label("textInfo", detail, {20, 176, 380, 170}, 18);
        base.textInfo->SetAlignment(HAlign::Center, VAlign::Top);
        // All four boxes of the detail panel share this rectangle, so only one of them should be
        // visible at a time.
        const Rect buttonRect{80, 356, 260, 64};
        // 0: how to open the lab, 1 and 2: the price buttons, 3: the complete mark.
        auto notice = [&](const std::string& name, const Color& color, const std::string& icon) {
            SceneObject* box = &m_layout.Panel(name, detail, buttonRect, color)->Owner();
            if (!icon.empty()) {
                Picture("icon", box, {12, 14, 36, 36}, icon);
            }
            base.textBtn.push_back(Label("caption", box, {0, 0, buttonRect.w, buttonRect.h}, 18));
        };
        // Makes a clickable price box. The lambda itself uses references, as it runs only during
        // the build, but the click handler lives on with the button and so takes `btn` by value.
        auto price = [&](const std::string& name, const Color& color, const std::string& icon, int btn) {
            platform::Text* caption = nullptr;
            platform::Button* button = m_layout.ButtonBox(
                name, detail, buttonRect, color, [btn] { LabManager::instance->OnClickLabBaseBuy(btn); }, " ",
                26, &caption);
            Picture("icon", &button->Owner(), {14, 14, 36, 36}, icon);
            base.textBtn.push_back(caption);
        };
        // The order of these four calls fixes the indices in textBtn, so a box that is moved or
        // inserted shifts which caption the manager writes to.
        notice("btnOpenInfo", PANEL_DARK, SpriteIds::LOCK);
        price("btnGold", BUTTON_GREEN, SpriteIds::GOLD, LabManager::BTN_GOLD);
        price("btnStar", BUTTON_BLUE, SpriteIds::STAR, LabManager::BTN_STAR);
        notice("btnComplete", LAB_COMPLETE, SpriteIds::CHECK);
    }

    void BuildInfo(SceneObject* page) {
        LabManager::LabInfo& info = m_labs.labInfo;
        SceneObject* frame = &m_layout.Panel("labDrillCamera", page, {0, 0, 200, 436}, PANEL_DARK)->Owner();
        Picture("ship", frame, {20, 120, 160, 160}, SpriteIds::SHIP);
        m_labs.labDrillCamera = frame;
        info.textP = Label("textP", page, {220, 0, 640, 44}, 24, HAlign::Left);
        // Left edges in page coordinates. The first is also the left edge of the rows, so cells
        // inside a row subtract 220: the depth column at 420 starts at 200 within its row.
        const std::array<float, 4> columns{220, 420, 560, 710};
        const std::array<int, 4> heads{TEXT_PLANETS, TEXT_DEPTH, TEXT_GATHERING, TEXT_CARGO};
        for (size_t c = 0; c < columns.size(); ++c) {
            platform::Text* head =
                Label(MainSceneLayout::ListName("head", int(c)), page, {columns[c], 56, 150, 36}, 18);
            head->SetColor(TEXT_YELLOW);
            Caption(head, heads[c]);
        }
        for (int p = 0; p < PLANET_CNT; ++p) {
            // Rows are 66 apart and 58 high, which leaves a gap of 8; planet 2 starts at 100 + 132
            // = 232.
            const float y = 100.0f + p * 66.0f;
            SceneObject* row = &m_layout
                                    .Panel(MainSceneLayout::ListName("planet", p), page, {220, y, 640, 58},
                                           p % 2 == 0 ? PANEL_DARK : ROW_LIGHT)
                                    ->Owner();
            Picture("icon", row, {8, 9, 40, 40}, SpriteIds::Planet(p));
            Caption(Label("name", row, {52, 0, 140, 58}, 18, HAlign::Left), TEXT_PLANET_FIRST + p);
            // Depth, gathering and cargo labels go into three parallel lists with the planet as
            // the index; the planet's name is a fixed caption, so its label is not handed to the
            // manager.
            info.meter.push_back(
                Label(MainSceneLayout::ListName("meter", p), row, {columns[1] - 220, 0, 150, 58}, 20));
            info.speed.push_back(
                Label(MainSceneLayout::ListName("speed", p), row, {columns[2] - 220, 0, 150, 58}, 20));
            info.cargo.push_back(
                Label(MainSceneLayout::ListName("cargo", p), row, {columns[3] - 220, 0, 150, 58}, 20));
        }
    }

    // The grid of 18 mineral buttons shared by the minerals page and the
    // refinery.
    void BuildMineralGrid(SceneObject* parent, LabManager::LabMineral& view,
                          void (LabManager::*select)(int)) {
        // Six cells to a row: mineral 8 has column 2 and row 1, so it starts at 176, 104. With 18
        // minerals the grid is 5 * 88 + 82 = 522 wide and 2 * 104 + 98 = 306 high, which leaves
        // room for the detail panel at 560 and for the refinery's texts from 316 on.
        for (int i = 0; i < MINERAL_CNT; ++i) {
            const Rect rect{(i % 6) * 88.0f, (i / 6) * 104.0f, 82, 98};
            // The member function pointer is what sets the two grids apart: each passes the
            // mineral's number to its own selection method, while `view` receives that grid's
            // labels and frames.
            platform::Button* button =
                m_layout.ButtonBox(MainSceneLayout::ListName("mineral", i), parent, rect, PANEL_DARK,
                                   [select, i] { (LabManager::instance->*select)(i); });
            SceneObject* cell = &button->Owner();
            Picture("icon", cell, {17, 8, 48, 48}, SpriteIds::Mineral(i));
            view.text_mineralCnt.push_back(
                Label(MainSceneLayout::ListName("text_mineralCnt", i), cell, {0, 60, 82, 32}, 18));
            view.selectIcon.push_back(&Picture(MainSceneLayout::ListName("selectIcon", i), cell,
                                               {-3, -3, 88, 104}, SpriteIds::LAB_SELECT)
                                           ->Owner());
        }
    }

    // The chosen mineral's picture, name and price, and the action button.
    void BuildMineralDetail(SceneObject* parent, LabManager::LabMineral& view, int priceCaption,
                            const std::string& priceIcon, int actionCaption, void (LabManager::*action)()) {
        // Used for both selling and buying, so the price caption, the currency icon, the button's
        // text and the action come from the caller. The view keeps the picture, name and price,
        // which change with the chosen mineral; the rest stays fixed.
        SceneObject* detail = &m_layout.Panel("detail", parent, {560, 0, 300, 436}, PANEL_DARK)->Owner();
        // Mineral 0 is only the picture to start with.
        view.imageIcon = Picture("imageIcon", detail, {100, 16, 100, 100}, SpriteIds::Mineral(0));
        view.text_name = Label("text_name", detail, {0, 124, 300, 40}, 24);
        view.text_name->SetColor(TEXT_YELLOW);
        Caption(Label("caption", detail, {0, 178, 300, 30}, 18), priceCaption);
        Picture("icon", detail, {40, 216, 36, 36}, priceIcon);
        view.text_gold = Label("text_gold", detail, {80, 212, 200, 44}, 26, HAlign::Left);
        platform::Text* caption = nullptr;
        // The action takes no mineral number, so the method it calls has to rely on the selection
        // the manager already holds.
        m_layout.ButtonBox(
            "Button_Action", detail, {50, 340, 200, 64}, BUTTON_GREEN,
            [action] { (LabManager::instance->*action)(); }, " ", 26, &caption);
        Caption(caption, actionCaption);
    }

    void BuildMinerals(SceneObject* page) {
        LabManager::LabMineral& view = m_labs.labMineral;
        // Fills the sprite list in mineral order, so the mineral's number finds its picture.
        for (int i = 0; i < MINERAL_CNT; ++i) {
            view.srpMineral.push_back(SpriteIds::Mineral(i));
        }
        BuildMineralGrid(page, view, &LabManager::SelectMineral);
        BuildMineralDetail(page, view, TEXT_SALE_VALUE, SpriteIds::GOLD, TEXT_SELL,
                           &LabManager::SellingMineral);
    }

    void BuildHistory(SceneObject* page) {
        // The page is the viewport of a list of every row the log can fill.
        page->AddComponent<platform::ScrollView>();
        constexpr float ROW_H = 44.0f;
        // All rows hang on this strip, which is taller than the page and moves behind it as the
        // user scrolls.
        SceneObject* content = m_layout.Object("content", page, {0, 0, 860, HISTORY_ROWS * ROW_H});
        auto* scroll = content->AddComponent<platform::ScrollContent>();
        // The lowest position brings the last row to the page's foot: with a page 436 high that is
        // 436 - 2200 = -1764. At 0 the first row is at the top.
        scroll->minPosition = {0.0f, page->size.y - HISTORY_ROWS * ROW_H};
        scroll->maxPosition = {0.0f, 0.0f};
        // The page opens on the newest entries.
        platform::Button* tab =
            m_labs.menus[LabManager::PAGE_HISTORY]->Owner().GetComponent<platform::Button>();
        // The handler set by BuildTabs is copied into `open` before being replaced, so the tab
        // still opens its page after the list has been put back to the top. Assigning a new
        // handler without that call would leave the tab unable to switch pages.
        tab->onClick = [scroll, open = tab->onClick] {
            scroll->SetAnchoredPosition({0.0f, 0.0f});
            open();
        };
        for (int i = 0; i < HISTORY_ROWS; ++i) {
            SceneObject* row =
                &m_layout
                     .Panel(MainSceneLayout::ListName("labHistory", i), content,
                            {0, i * ROW_H, 860, ROW_H - 4}, i % 2 == 0 ? PANEL_DARK : ROW_LIGHT)
                     ->Owner();
            // Collects the pointers to one row's parts and is copied into the list at the end of
            // the pass, so each field has to be set before the push_back.
            LabManager::LabHistory entry;
            entry.textTime = Label("textTime", row, {10, 0, 110, 40}, 16, HAlign::Left);
            entry.textTime->SetColor(TEXT_TIME);
            entry.textInfo = Label("textInfo", row, {124, 0, 540, 40}, 17, HAlign::Left);
            // Makes one reward box with an icon and an amount. The three boxes of a row share the
            // same place at its right end, so they are meant to be shown one at a time. `image` is
            // passed only for the mineral box, whose picture depends on the entry; gold and star
            // keep theirs.
            auto group = [&](const std::string& name, const std::string& icon, platform::Text*& text,
                             platform::Image** image) {
                SceneObject* box = m_layout.Object(name, row, {670, 0, 186, 40});
                platform::Image* picture = Picture("icon", box, {0, 5, 30, 30}, icon);
                if (image) {
                    *image = picture;
                }
                text = Label(name == "group_Gold"   ? "textGold"
                             : name == "group_Star" ? "textStar"
                                                    : "textMineral",
                             box, {36, 0, 150, 40}, 18, HAlign::Left);
                return box;
            };
            entry.group_Gold = group("group_Gold", SpriteIds::GOLD, entry.textGold, nullptr);
            entry.group_Star = group("group_Star", SpriteIds::STAR, entry.textStar, nullptr);
            entry.group_Mineral =
                group("group_Mineral", SpriteIds::Mineral(0), entry.textMineral, &entry.imageMineralIcon);
            m_labs.labHistory.push_back(entry);
        }
    }

    void BuildRefinery() {
        // The refinery is a popup of its own and not one of the tab pages, but its body has the
        // same 860 by 436 size, so the grid and detail builders fit without changes.
        SceneObject* body = m_layout.Object("refinery", m_parents.refineryPopup, {20, 108, 860, 436});
        LabManager::LabMineral& view = m_labs.labMineralRefinery;
        BuildMineralGrid(body, view, &LabManager::SelectMineralRefinery);
        Caption(Label("amountCaption", body, {0, 316, 520, 30}, 16, HAlign::Left), TEXT_AMOUNT);
        Caption(Label("note", body, {0, 350, 520, 60}, 18, HAlign::Left), TEXT_REFINERY_NOTE);
        BuildMineralDetail(body, view, TEXT_STAR_PRICE, SpriteIds::STAR, TEXT_BUY,
                           &LabManager::BuyingMineral);
    }

    void BuildGoldSave() {
        platform::Text* caption = nullptr;
        platform::Button* button = m_layout.ButtonBox(
            "lab1GoldSave", m_parents.hud, {196, 78, 170, 68}, GOLD,
            [] { LabManager::instance->OnClickGoldSave(); }, " ", 20, &caption);
        // Moving the caption by 30 and narrowing it by the same amount keeps its right edge in
        // place and centres the text further from the icon, which covers x 6 to 66 of the button.
        caption->Owner().localPosition.x += 30;
        caption->Owner().size.x -= 30;
        Caption(caption, TEXT_COLLECT);
        Picture("icon", &button->Owner(), {6, 6, 60, 60}, SpriteIds::GOLD_SAVE);
        m_labs.lab1GoldSave = &button->Owner();
        // The button starts hidden, and the manager holds the pointer needed to show it.
        m_labs.lab1GoldSave->SetActive(false);

        SceneObject* coins =
            &Picture("lab1GoldSaveGetAni", m_parents.hud, {236, 70, 84, 84}, SpriteIds::GOLD_SAVE)->Owner();
        auto* relay = coins->AddComponent<GoldSaveAni>();
        // The clip is built from the coins' actual position, since its tween sets absolute heights
        // and would otherwise make them jump when it starts.
        platform::Animator* animator = m_layout.AnimatorOf(coins, CollectClip(coins->localPosition.y));
        // The name must match the event in CollectClip exactly, or the animation would end without
        // reaching the relay. The relay sits on the coins object itself, so the captured pointer
        // lasts as long as that object.
        animator->BindEvent("GetSaveGold", [relay] { relay->GetSaveGold(); });
        m_labs.lab1GoldSaveGetAni = coins;
        coins->SetActive(false);
    }

    MainSceneLayout m_layout;
    LabManager& m_labs;
    // Held by reference, so the parents passed in must live until Build returns.
    const LabSceneParents& m_parents;
};

} // namespace

void BuildLabScene(platform::Scene& scene, LabManager& labs, const LabSceneParents& parents) {
    // The lists in `labs` are filled by appending, so this should run once per LabManager; a
    // second run would add duplicate entries behind the first ones.
    LabBuilder(scene, labs, parents).Build();
}

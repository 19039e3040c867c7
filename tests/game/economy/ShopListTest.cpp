/*
 * Checks what the five shop lists show after a refresh. The scene builder makes one row of labels,
 * icons and a button per level and fills the game data's lists with them; each BuyOK call then
 * rewrites one list from the level states, the prices, the gold and the current planet's stock. A
 * row has four looks: buyable, locked, in use and bought. Rows are kept between refreshes, so each
 * look must also undo what the one before it showed. The text and number managers are reached
 * through static instances, which the fixture sets before building.
 */
#include "EconomyFixture.h"

#include "app/ShopListBuilder.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

// The five lists built by the scene builder, texts "t<N>" for text N.
class ShopListTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        LoadTable(texts.xmlTextData, ContentFiles::ROWS_TEXT, 120, [](int n) {
            std::string text = "t";
            text += std::to_string(n);
            return Cells{{"value", text}};
        });
        TextManager::instance = &texts;
        NumberManager::instance = &numbers;
        for (std::string name : {"drillPage", "powerPage", "enginePage", "factoryPage", "cargoPage"}) {
            platform::SceneObject* page = scene.CreateObject(name);
            page->size = {760.0f, 540.0f};
            pages.push_back(page);
        }
        ShopListBuilder::Build(scene, {pages[0], pages[1], pages[2], pages[3], pages[4]}, data);
    }
    void TearDown() override {
        // Both instances point at members of this fixture, so they are cleared before those
        // members are destroyed and no later test meets a dangling pointer.
        TextManager::instance = nullptr;
        NumberManager::instance = nullptr;
    }

    static bool Shown(const platform::Component* c) { return c->Owner().ActiveSelf(); }
    static float Alpha(const platform::Text* t) { return t->GetColor().a; }
    static float Alpha(const platform::Image* i) { return i->color.a; }
    static float GoldAlpha(const DataGroupDrill& row) {
        return row.iconGold->GetComponent<platform::Image>()->color.a;
    }
    // Record 0 serves drill, power and engine; for factory and cargo the record is the planet
    // number.
    std::vector<int>& States(std::vector<GameDataState>& line, int record = 0) { return line[record].state; }

    std::vector<platform::SceneObject*> pages;
    TextManager texts;
    NumberManager numbers;
};

TEST_F(ShopListTest, BuilderNamesEveryElementAfterItsField) {
    EXPECT_EQ(data.drill.size(), 20u);
    EXPECT_EQ(data.power.size(), 20u);
    EXPECT_EQ(data.engine.size(), 20u);
    EXPECT_EQ(data.factory.size(), 35u);
    EXPECT_EQ(data.cargo.size(), 35u);
    EXPECT_EQ(data.sprMineral.size(), 18u);

    const DataGroupDrill& row = data.factory[34];
    EXPECT_EQ(row.icon.size(), 6u);
    EXPECT_EQ(row.textMineraCnt.size(), 6u);
    EXPECT_EQ(row.textBuyCost->Owner().Name(), "factory[34].textBuyCost");
    EXPECT_EQ(row.icon[5]->Owner().Name(), "factory[34].icon[5]");
    // The path shows the nesting: page, list content, row, button, label. Looking up an element by
    // path therefore depends on each of these names.
    EXPECT_EQ(row.textBuyEquip->Owner().Path(),
              "factoryPage/factory.content/factory[34]/factory[34].imgBuyBtn/"
              "factory[34].textBuyEquip");
    EXPECT_EQ(scene.Find("drillPage/drill.content/drill[3]/drill[3].textOpenInfo"),
              &data.drill[3].textOpenInfo->Owner());
}

TEST_F(ShopListTest, BuyableRowShowsItsRequirementsAndPriceDimmedWhereShort) {
    // Kind 2 is met exactly and kind 7 is one short, so one row shows a full and a dimmed
    // requirement side by side.
    data.arDrill[4].reqData = {{2, 30}, {7, 1500}};
    Stock(0)[2] = 30;
    Stock(0)[7] = 1499;
    struct Case {
        double gold;
        float priceAlpha;
    };
    // The price is 400: at 399.5 it is drawn at half alpha, from 400 up at full.
    for (const Case& c : {Case{399.5, 0.5f}, Case{400, 1.0f}, Case{1e9, 1.0f}}) {
        data.gameData.m_dUserGold = c.gold;
        data.SetDrillBuyOK();
        const DataGroupDrill& row = data.drill[3]; // level 4, price 400
        EXPECT_EQ(row.textBuyCost->GetText(), "400");
        EXPECT_EQ(Alpha(row.textBuyCost), c.priceAlpha) << c.gold;
        EXPECT_EQ(GoldAlpha(row), c.priceAlpha) << c.gold;
        EXPECT_TRUE(Shown(row.textBuyCost));
        EXPECT_TRUE(row.iconGold->ActiveSelf());
        EXPECT_TRUE(row.imgBuyBtn->enabled) << "an unaffordable level keeps its button";
        EXPECT_EQ(row.textBuyEquip->GetText(), "t24");

        EXPECT_TRUE(Shown(row.icon[0]) && Shown(row.icon[1]));
        EXPECT_EQ(row.icon[0]->sprite, ShopListBuilder::MineralSprite(2));
        EXPECT_EQ(row.icon[1]->sprite, ShopListBuilder::MineralSprite(7));
        EXPECT_EQ(row.textMineraCnt[0]->GetText(), "30");
        EXPECT_EQ(row.textMineraCnt[1]->GetText(), "1.50K");
        EXPECT_EQ(Alpha(row.icon[0]), 1.0f);
        EXPECT_EQ(Alpha(row.textMineraCnt[0]), 1.0f);
        EXPECT_EQ(Alpha(row.icon[1]), 0.5f) << "one short of 1500";
        EXPECT_EQ(Alpha(row.textMineraCnt[1]), 0.5f);
        for (int j = 2; j < 6; ++j) {
            EXPECT_FALSE(Shown(row.icon[j])) << j;
            EXPECT_FALSE(Shown(row.textMineraCnt[j])) << j;
        }
        EXPECT_FALSE(Shown(row.textOpenInfo));
        EXPECT_FALSE(Shown(row.textOpenInfoTitle));
        EXPECT_FALSE(Shown(row.textUpgradeComplete));
        EXPECT_FALSE(row.imgSelect->ActiveSelf());
    }
}

TEST_F(ShopListTest, ARowLockedFromTheStartShowsItsLockTextsOnly) {
    // As after a restart: the rows are fresh from the builder and the level is locked.
    std::vector<int>& states = States(data.gameData.arDrillState);
    // Entry 6 is locked before any refresh, so its lock texts must be right after the first write
    // and cannot rest on an earlier buyable look.
    std::fill(states.begin() + 4, states.end(), GameDataManager::BUY_DISENABLE);
    data.SetDrillBuyOK();
    const DataGroupDrill& row = data.drill[6];
    EXPECT_TRUE(Shown(row.textOpenInfo) && Shown(row.textOpenInfoTitle));
    EXPECT_FALSE(Shown(row.textUpgradeComplete));
}

TEST_F(ShopListTest, LockedRowsSayWhyAndTheLastRowNamesTheWholeLine) {
    struct Case {
        std::vector<GameDataState>* line;
        std::vector<DataGroupDrill>* list;
        std::function<void()> refresh;
        const char* labText;
        const char* lastText;
    };
    // Each line has two texts: one for levels held back by its lab, and one for the last level,
    // which waits on the whole line. Power has no lab, so both are t93.
    const Case cases[] = {
        {&data.gameData.arDrillState, &data.drill, [this] { data.SetDrillBuyOK(); }, "t20", "t92"},
        {&data.gameData.arPowerState, &data.power, [this] { data.SetPowerBuyOK(); }, "t93", "t93"},
        {&data.gameData.arEngineState, &data.engine, [this] { data.SetEngineBuyOK(); }, "t21", "t94"},
        {&data.gameData.arFactoryState, &data.factory, [this] { data.SetFactoryBuyOK(); }, "t22", "t95"},
        {&data.gameData.arCargoState, &data.cargo, [this] { data.SetCargoBuyOK(); }, "t23", "t96"},
    };
    for (const Case& c : cases) {
        std::vector<int>& states = States(*c.line);
        c.refresh(); // first as buyable, so the lock has something to hide
        std::fill(states.begin(), states.end(), GameDataManager::BUY_DISENABLE);
        c.refresh();
        const int last = static_cast<int>(states.size()) - 1;
        // The first row, the one before the last, and the last: for 20 levels that is 0, 18 and
        // 19, for 35 it is 0, 33 and 34. The middle one shows that the whole-line text does not
        // start before the last row.
        for (int i : {0, last - 1, last}) {
            const DataGroupDrill& row = (*c.list)[i];
            EXPECT_EQ(row.textOpenInfo->GetText(), i == last ? c.lastText : c.labText)
                << c.labText << " row " << i;
            EXPECT_EQ(row.textOpenInfoTitle->GetText(), "t101");
            EXPECT_TRUE(Shown(row.textOpenInfo) && Shown(row.textOpenInfoTitle));
            EXPECT_FALSE(Shown(row.imgBuyBtn));
            EXPECT_FALSE(Shown(row.textBuyCost));
            EXPECT_FALSE(row.iconGold->ActiveSelf());
            for (int j = 0; j < 6; ++j) {
                EXPECT_FALSE(Shown(row.icon[j]) || Shown(row.textMineraCnt[j]));
            }
        }
    }

    // Opening a level again brings back its button, gold icon and price.
    States(data.gameData.arDrillState)[5] = GameDataManager::BUY_NOT;
    data.SetDrillBuyOK();
    EXPECT_TRUE(Shown(data.drill[5].imgBuyBtn));
    EXPECT_TRUE(data.drill[5].iconGold->ActiveSelf());
    EXPECT_TRUE(Shown(data.drill[5].textBuyCost));
    EXPECT_FALSE(Shown(data.drill[5].textOpenInfo));
}

TEST_F(ShopListTest, EquippingTurnsRowsIntoTheInUseAndBoughtLooks) {
    data.SetLabState(4, 1);
    std::vector<int>& states = States(data.gameData.arDrillState);
    states[1] = GameDataManager::BUY_EQUIP;
    states[2] = GameDataManager::BUY_NOT_EQUIP;
    // Level 2 is put in use and then replaced by level 3, so row 1 has been in use and must lose
    // its mark, while its button has to be enabled again.
    data.SetDrillBuy(2);
    data.SetDrillBuy(3);

    const DataGroupDrill& inUse = data.drill[2];
    EXPECT_TRUE(inUse.imgSelect->ActiveSelf());
    EXPECT_FALSE(inUse.imgBuyBtn->enabled);
    EXPECT_EQ(inUse.textBuyEquip->GetText(), "t25");
    EXPECT_TRUE(Shown(inUse.textUpgradeComplete));
    EXPECT_FALSE(Shown(inUse.textBuyCost));
    EXPECT_FALSE(inUse.iconGold->ActiveSelf());

    const DataGroupDrill& bought = data.drill[1];
    EXPECT_FALSE(bought.imgSelect->ActiveSelf());
    EXPECT_TRUE(bought.imgBuyBtn->enabled);
    // In use and bought share this label and the complete text; they differ in the select mark and
    // in whether the button is enabled.
    EXPECT_EQ(bought.textBuyEquip->GetText(), "t25");
    EXPECT_TRUE(Shown(bought.textUpgradeComplete));
    for (int j = 0; j < 6; ++j) {
        EXPECT_FALSE(Shown(bought.icon[j]));
    }

    const DataGroupDrill& buyable = data.drill[0];
    EXPECT_EQ(buyable.textBuyEquip->GetText(), "t24");
    EXPECT_FALSE(Shown(buyable.textUpgradeComplete));
}

TEST_F(ShopListTest, FactoryAndCargoListsFollowTheCurrentPlanet) {
    States(data.gameData.arFactoryState, 2)[0] = GameDataManager::BUY_EQUIP;
    data.arCargo[2].reqDataGrp[1].reqData = {{9, 3}};
    // The lists are drawn for planet 0 first, so the rows already hold its prices and have to be
    // replaced, not merely filled, when the planet changes.
    planet = 0;
    data.SetFactoryBuyOK();
    data.SetCargoBuyOK();
    EXPECT_EQ(data.factory[0].textBuyCost->GetText(), "10");
    EXPECT_FALSE(Shown(data.cargo[0].icon[0]));

    planet = 2;
    data.SetFactoryBuyOK();
    data.SetCargoBuyOK();
    EXPECT_TRUE(data.factory[0].imgSelect->ActiveSelf());
    // Planet 2, level 2 is row 2 × 100 + 2 = 202, which costs 2020 and is written as 2.02K.
    EXPECT_EQ(data.factory[1].textBuyCost->GetText(), "2.02K"); // row 202
    EXPECT_EQ(data.cargo[0].textBuyCost->GetText(), "2.01K");
    EXPECT_TRUE(Shown(data.cargo[0].icon[0]));
    EXPECT_EQ(data.cargo[0].icon[0]->sprite, ShopListBuilder::MineralSprite(9));
    EXPECT_EQ(Alpha(data.cargo[0].icon[0]), 0.5f);
    Stock(2)[9] = 3;
    data.SetCargoBuyOK();
    EXPECT_EQ(Alpha(data.cargo[0].icon[0]), 1.0f);
}

TEST_F(ShopListTest, RewritingAnUnchangedListTouchesNoLabel) {
    data.arFactory[0].reqDataGrp[1].reqData = {{1, 10}, {2, 20}};
    // One equipped and one locked row among buyable ones, so the repeated refresh covers three
    // looks, not just one.
    States(data.gameData.arFactoryState)[3] = GameDataManager::BUY_EQUIP;
    States(data.gameData.arFactoryState)[10] = GameDataManager::BUY_DISENABLE;
    data.SetFactoryBuyOK();
    std::vector<std::uint64_t> before;
    auto revisions = [&] {
        // Collects six revisions per row in a fixed order, so index 4 is row 0's first mineral
        // count; the last check of this test depends on that order.
        std::vector<std::uint64_t> all;
        for (const DataGroupDrill& row : data.factory) {
            for (const platform::Text* t :
                 {row.textBuyEquip, row.textBuyCost, row.textOpenInfo, row.textOpenInfoTitle,
                  row.textMineraCnt[0], row.textMineraCnt[1]}) {
                all.push_back(t->Revision());
            }
        }
        return all;
    };
    before = revisions();
    data.SetFactoryBuyOK();
    EXPECT_EQ(revisions(), before);

    data.gameData.m_dUserGold = 1e9; // only the alpha of the prices changes
    data.SetFactoryBuyOK();
    // The prices turn from dimmed to full, which counts as a change; the mineral count in the same
    // row keeps its revision because its own text and alpha stay the same.
    EXPECT_NE(revisions(), before);
    EXPECT_EQ(data.factory[0].textMineraCnt[0]->Revision(), before[4]);
}

TEST_F(ShopListTest, RequirementsBeyondARowsSlotsAreNeitherCheckedNorPaid) {
    data.arDrill[2].reqData = {{1, 5}, {2, 5}, {3, 5}};
    // Level 2 uses row 1, whose two slots leave no place for the third requirement. The stock of
    // kind 3 is 0, yet the purchase passes and the stock stays 0 instead of going to -5. The row's
    // slot count therefore affects the rules, not only the display.
    data.drill[1].icon.resize(2);
    data.drill[1].textMineraCnt.resize(2);
    data.gameData.m_dUserGold = 200;
    Stock(0)[1] = 5;
    Stock(0)[2] = 5;
    EXPECT_TRUE(data.CheckCanBuy(0, 2));
    data.BuyUpgrade(0, 2);
    EXPECT_EQ(Stock(0)[1], 0);
    EXPECT_EQ(Stock(0)[2], 0);
    EXPECT_EQ(Stock(0)[3], 0);
    EXPECT_EQ(data.gameData.m_dUserGold, 0);
}

} // namespace

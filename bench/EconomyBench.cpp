#include <benchmark/benchmark.h>

#include <memory>

#include "app/ShopListBuilder.h"
#include "game/data/AssetStore.h"
#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Scene.h"
#include "support/TestServices.h"

namespace {

// The shipped content when it is built in, else the fixture set.
AssetStore Content() {
    AssetStore embedded = AssetStore::Embedded();
    if (embedded.Read(ContentFiles::DRILL)) {
        return embedded;
    }
    return AssetStore::FromFolder(STRATOVEX_SOURCE_DIR "/tests/fixtures/tables");
}

// A data owner over the content with the five shop lists built, on planet 2, with a mix
// of bought, in-use, locked and buyable factory levels and a stock that covers some
// requirements and not others.
class EconomyWorld {
public:
    EconomyWorld() {
        { platform::Scene::WalkGuard created(scene); }
        const AssetStore assets = Content();
        data.SetTableTexts(assets);
        data.ParseTables();
        data.SetUI_Drill();
        data.SetUI_Power();
        data.SetUI_Engine();
        data.SetUI_FactoryData();
        data.SetUI_CargoData();
        texts.SetTableTexts(assets);
        texts.LoadLanguage("English");
        TextManager::instance = &texts;
        NumberManager::instance = &numbers;
        game.m_iNowPlanet = 2;
        GameManager::instance = &game;

        std::array<platform::SceneObject*, 5> pages{};
        for (platform::SceneObject*& page : pages) {
            page = scene.CreateObject("page");
            page->size = {760.0f, 540.0f};
        }
        ShopListBuilder::Build(scene, pages, data);

        std::vector<int>& factory = data.gameData.arFactoryState[2].state;
        for (int i = 0; i < 6; ++i) {
            factory[i] = GameDataManager::BUY_NOT_EQUIP;
        }
        factory[6] = GameDataManager::BUY_EQUIP;
        for (int i = 20; i < 35; ++i) {
            factory[i] = GameDataManager::BUY_DISENABLE;
        }
        std::vector<int>& stock = data.gameData.arMineralState[2].state;
        for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
            stock[m] = m * 7;
        }
        data.gameData.m_dUserGold = 25000;
        data.gameData.m_fKMeter[2] = 120;
    }
    ~EconomyWorld() {
        TextManager::instance = nullptr;
        NumberManager::instance = nullptr;
        GameManager::instance = nullptr;
    }

    // What the game asks of the economy in one frame with the factory page open: drilling
    // speed, the cargo count and value for the wallet labels, and the shop list rewrite.
    void Frame() {
        benchmark::DoNotOptimize(data.GetDrillSpeed(data.gameData.m_iDrillLv, data.gameData.m_iPowerLv,
                                                    data.gameData.m_iEngineLv, data.gameData.m_fKMeter[2],
                                                    0.0005));
        benchmark::DoNotOptimize(data.GetMineralTotalCnt1(2));
        benchmark::DoNotOptimize(data.GetMineralTotalCost1(2));
        data.SetFactoryBuyOK();
    }

    TestServices services;
    platform::Scene scene{services.Get()};
    GameDataManager& data = *scene.CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    TextManager texts;
    NumberManager numbers;
    // Stands in for the game controller: the planet the shop lists show.
    GameManager game;
};

// The common frame: nothing the list shows has changed since the last one.
void BM_EconomyFrame(benchmark::State& state) {
    auto world = std::make_unique<EconomyWorld>();
    world->Frame();
    for (auto _ : state) {
        world->Frame();
    }
}
BENCHMARK(BM_EconomyFrame);

// Gold and stocks move every frame, so prices cross affordability back and forth and the
// dimming is rewritten.
void BM_EconomyFrameWalletChanging(benchmark::State& state) {
    auto world = std::make_unique<EconomyWorld>();
    int frame = 0;
    for (auto _ : state) {
        world->data.gameData.m_dUserGold = (frame & 1) ? 1e12 : 0;
        world->data.gameData.arMineralState[2].state[frame % GameData::MINERAL_CNT] += 1;
        world->Frame();
        ++frame;
    }
}
BENCHMARK(BM_EconomyFrameWalletChanging);

// The worst case: the first 20 rows switch between the bought and the buyable look every
// frame, so their captions, prices, counts and icons are all rewritten.
void BM_EconomyFrameRowsSwitching(benchmark::State& state) {
    auto world = std::make_unique<EconomyWorld>();
    int frame = 0;
    for (auto _ : state) {
        std::vector<int>& factory = world->data.gameData.arFactoryState[2].state;
        for (int i = 0; i < 20; ++i) {
            factory[i] = ((i + frame) & 1) ? GameDataManager::BUY_NOT_EQUIP : GameDataManager::BUY_NOT;
        }
        world->Frame();
        ++frame;
    }
}
BENCHMARK(BM_EconomyFrameRowsSwitching);

} // namespace

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "app/art/SpriteIds.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/core/Rect.h"
#include "platform/draw/SpriteRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/SpriteCache.h"
#include "support/TestWorld.h"

namespace {

using platform::Rect;

// A picture's pixels counted as drawn: a tenth of full cover or more.
constexpr uint32_t DRAWN_ALPHA = 26;
// How far a plate may sit from its part at its tallest and still name it at a glance.
constexpr float NEAR = 30.0f;

struct Part {
    const char* object;
    const char* plate;
    const char* base;
    int levels;
};

constexpr Part PARTS[] = {
    {"World/animFactory", "HUD/Levels/textlvPlate", SpriteIds::FACTORY, SpriteIds::FC_LEVELS},
    {"World/animCargo", "HUD/Levels/textlvCargoPlate", SpriteIds::CARGO, SpriteIds::FC_LEVELS},
    {"World/gob_drill/animEngine", "HUD/Levels/textEngineLvPlate", SpriteIds::ENGINE, SpriteIds::LINE_LEVELS},
    {"World/gob_drill/animPower", "HUD/Levels/textPowerLvPlate", SpriteIds::POWER, SpriteIds::LINE_LEVELS},
    {"World/gob_drill/animDrill", "HUD/Levels/textDrillLvPlate", SpriteIds::DRILL, SpriteIds::LINE_LEVELS},
};

// The canvas box of what a picture draws when shown in `box`, and whether any of it lies
// under `over`.
struct Drawn {
    Rect bounds{0, 0, 0, 0};
    bool isUnder = false;
};

Drawn DrawnIn(const platform::SpriteCache::Entry& picture, const Rect& box, const Rect& over) {
    Drawn drawn;
    float left = box.x + box.w;
    float top = box.y + box.h;
    float right = box.x;
    float bottom = box.y;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if ((picture.arPixels[static_cast<size_t>(y) * picture.width + x] >> 24) < DRAWN_ALPHA) {
                continue;
            }
            const float cx =
                box.x + (static_cast<float>(x) + 0.5f) * box.w / static_cast<float>(picture.width);
            const float cy =
                box.y + (static_cast<float>(y) + 0.5f) * box.h / static_cast<float>(picture.height);
            left = std::min(left, cx);
            right = std::max(right, cx);
            top = std::min(top, cy);
            bottom = std::max(bottom, cy);
            drawn.isUnder = drawn.isUnder || over.Contains({cx, cy});
        }
    }
    drawn.bounds = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    return drawn;
}

// The gap between two boxes, 0 when they touch or overlap.
float Gap(const Rect& a, const Rect& b) {
    const float dx = std::max({0.0f, b.x - (a.x + a.w), a.x - (b.x + b.w)});
    const float dy = std::max({0.0f, b.y - (a.y + a.h), a.y - (b.y + b.h)});
    return std::hypot(dx, dy);
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class LevelPlateLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShellSprites::Register(sprites);
        ArtBook::Register(sprites);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr);
        cache = std::make_unique<platform::SpriteCache>(renderer, sprites);
    }
    void TearDown() override {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    // The picture of `sprite` as the window draws it in a canvas box of that size.
    const platform::SpriteCache::Entry& Picture(const std::string& sprite, const Rect& box) {
        const auto* entry = cache->Get(sprite, box.w, box.h, box.w, box.h, platform::Color{1, 1, 1, 1});
        EXPECT_NE(entry, nullptr) << sprite;
        EXPECT_FALSE(entry->arPixels.empty()) << sprite;
        return *entry;
    }

    platform::SpriteRegistry sprites;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::SpriteCache> cache;
};

// On every planet, each level plate stays clear of what its part draws at every level, the
// tallest build stages included, and still sits close by.
TEST_F(LevelPlateLayoutTest, EveryPlateStaysClearOfItsPartAtEveryLevelOnEveryPlanet) {
    for (int planet = 0; planet < GameManager::PLANET_CNT; ++planet) {
        TestWorld::Options options;
        options.prepare = [planet](GameData& data) { data.m_iPlanetKind = planet; };
        TestWorld world(options);
        world.Step(2);
        ASSERT_EQ(world.Gm().m_iNowPlanet, planet);
        for (const Part& part : PARTS) {
            ASSERT_TRUE(world.IsShown(part.object)) << part.object;
            ASSERT_TRUE(world.IsShown(part.plate)) << part.plate;
            const Rect box = world.Find(part.object)->CanvasRect();
            const Rect plate = world.Find(part.plate)->CanvasRect();
            float nearest = 1e9f;
            for (int level = 0; level <= part.levels; ++level) {
                const std::string sprite = SpriteIds::Level(part.base, level);
                const Drawn drawn = DrawnIn(Picture(sprite, box), box, plate);
                EXPECT_FALSE(drawn.isUnder)
                    << "planet " << planet << ": " << part.plate << " covers " << sprite << ", drawn at "
                    << drawn.bounds.x << " " << drawn.bounds.y << " " << drawn.bounds.w << " "
                    << drawn.bounds.h;
                nearest = std::min(nearest, Gap(drawn.bounds, plate));
            }
            EXPECT_LE(nearest, NEAR) << part.plate << " is far from " << part.object;
        }
    }
}

// A breakdown's sign and every level plate show side by side, whatever the ship's stage, and
// the sign sits on the ship's shaft, over the drill that stopped.
TEST_F(LevelPlateLayoutTest, TheBreakdownSignLeavesEveryPlateInSight) {
    for (const int level : {0, 3, 7, 12, 17, 19}) {
        TestWorld::Options options;
        options.prepare = [level](GameData& data) {
            data.m_iDrillLv = data.m_iPowerLv = data.m_iEngineLv = level;
            data.m_iFactoryLv[0] = data.m_iCargoLv[0] = level * 34 / 19;
        };
        TestWorld world(options);
        world.Step(2);
        world.Gm().m_fRepairTime = 100.0f;
        world.Step();
        const std::string sign = "HUD/EventsShip/labRepair";
        ASSERT_TRUE(world.IsShown(sign)) << "level " << level;
        const Rect signBox = world.Find(sign)->CanvasRect();
        for (const Part& part : PARTS) {
            ASSERT_TRUE(world.IsShown(part.plate));
            EXPECT_FALSE(Overlap(signBox, world.Find(part.plate)->CanvasRect()))
                << part.plate << " at level " << level;
        }
        const Rect drill = world.Find("World/gob_drill/animDrill")->CanvasRect();
        EXPECT_NEAR(signBox.x + signBox.w / 2, drill.x + drill.w / 2, 1.0f);
        EXPECT_LE(Gap(signBox, drill), 10.0f);
    }
}

} // namespace

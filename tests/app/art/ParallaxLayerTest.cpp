#include <gtest/gtest.h>

#include "app/art/SpriteIds.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

const platform::SpriteRenderer& Layer(TestWorld& world, const char* name) {
    return *world.Find(std::string("World/") + name)->GetComponent<platform::SpriteRenderer>();
}

// How far a sprite has scrolled on screen, in world units.
float Scrolled(const platform::SpriteRenderer& sprite) {
    return sprite.textureOffset.y * sprite.Owner().size.y;
}

} // namespace

// While drilling, the deep layer passes slower and the rocks faster than the ground, and
// both show the planet's own layer after a planet change.
TEST(ParallaxLayerTest, LayersScrollAtTheirOwnSpeedsAndFollowThePlanet) {
    TestWorld world;
    world.Step(2);
    world.Step(60);
    const float groundMoved = Scrolled(*world.Gm().srScroll);
    ASSERT_NE(groundMoved, 0.0f);
    EXPECT_NEAR(Scrolled(Layer(world, "srDeep")) / groundMoved, 0.5f, 0.01f);
    EXPECT_NEAR(Scrolled(Layer(world, "srRocks")) / groundMoved, 1.6f, 0.01f);

    world.Gm().ChangePlanetSprite(3);
    world.Step(1);
    EXPECT_EQ(Layer(world, "srDeep").sprite, SpriteIds::Deep(3));
    EXPECT_EQ(Layer(world, "srRocks").sprite, SpriteIds::Rocks(3));
}

/*
 * Runs the registered drawings through a painter that records triangles instead of showing them,
 * then checks the recorded points. Drawings must stay near their box, and levels and planets must
 * differ from each other, which is judged by a number computed from points and colours. Further
 * tests walk a real game scene to find pictures without a drawing and check that the sprite of a
 * part follows its animator's layer weights.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "app/art/ArtBook.h"
#include "app/art/IconArt.h"
#include "app/art/SpriteIds.h"
#include "game/world/GameManager.h"
#include "platform/draw/Painter.h"
#include "platform/draw/SpriteRegistry.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

// Keeps every triangle a drawer hands over, in the sprite's own box.
class RecordingPainter : public platform::Painter {
public:
    // Points are stored in index order, so a corner shared by two triangles appears twice.
    std::vector<platform::PaintVertex> vertices;

protected:
    void DrawTriangles(const std::vector<platform::PaintVertex>& v,
                       const std::vector<int>& indices) override {
        for (int i : indices) {
            vertices.push_back(v[static_cast<std::size_t>(i)]);
        }
    }
};

std::vector<platform::PaintVertex> Draw(const platform::SpriteRegistry& sprites, const std::string& id,
                                        float w, float h) {
    RecordingPainter painter;
    // An unknown id gives an empty list and no failure here. Its fingerprint is 0, so two unknown
    // ids count as the same drawing and the tests for differences fail on them.
    const platform::SpriteRegistry::Drawer* drawer = sprites.Find(id);
    if (drawer) {
        (*drawer)(painter, w, h);
    }
    return painter.vertices;
}

// A cheap fingerprint of a drawing: where its points fall and what colour they carry.
double Fingerprint(const std::vector<platform::PaintVertex>& vertices) {
    double sum = 0.0;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto& v = vertices[i];
        // The weight runs from 1 to 97 and starts again (point 96 weighs 97, point 97 weighs 1),
        // so the order of the points matters as well as their sum. Alpha is left out: drawings
        // that differ only in alpha get the same number.
        sum += (v.pos.x * 3.1 + v.pos.y * 7.7 + v.color.r * 11 + v.color.g * 13 + v.color.b * 17) *
               static_cast<double>(i % 97 + 1);
    }
    return sum;
}

class ArtBookTest : public ::testing::Test {
protected:
    // Each test gets a fixture of its own, so the registry is filled afresh and nothing carries
    // over between tests.
    void SetUp() override { ArtBook::Register(sprites); }
    platform::SpriteRegistry sprites;
};

// The ids the scene builders use, as SpriteIds names them.
std::vector<std::string> PublishedIds() {
    std::vector<std::string> ids = {SpriteIds::WARP,           SpriteIds::SPACE_BACK,
                                    SpriteIds::STATION,        SpriteIds::DIGBOX,
                                    SpriteIds::GOLD,           SpriteIds::STAR,
                                    SpriteIds::CUBE_ICON,      SpriteIds::LOCK,
                                    SpriteIds::SHIP,           SpriteIds::CHECK,
                                    SpriteIds::NOTICE,         SpriteIds::SETTINGS,
                                    SpriteIds::RAIN,           SpriteIds::UFO,
                                    SpriteIds::HERO,           SpriteIds::CUBE,
                                    SpriteIds::REPAIR,         SpriteIds::CANNON,
                                    SpriteIds::SHELL,          SpriteIds::TOUCH,
                                    SpriteIds::BUTTON,         SpriteIds::POPUP,
                                    SpriteIds::PANEL,          SpriteIds::TAB,
                                    SpriteIds::QUEST_EMBLEM,   SpriteIds::QuestReward(0),
                                    SpriteIds::QuestReward(1), SpriteIds::QUEST_FINAL,
                                    SpriteIds::QUEST_DEPTH,    SpriteIds::REFINERY,
                                    SpriteIds::QUEST_LAB};
    // The stone's levels are numbered by planet, which is why they are listed in this loop and not
    // with the ship's parts.
    for (int p = 0; p < SpriteIds::PLANET_CNT; ++p) {
        for (const std::string& id : {SpriteIds::Sky(p), SpriteIds::Ground(p), SpriteIds::Shadow(p),
                                      SpriteIds::Planet(p), SpriteIds::Level(SpriteIds::STONE, p)}) {
            ids.push_back(id);
        }
    }
    for (int m = 0; m < SpriteIds::MINERAL_CNT; ++m) {
        ids.push_back(SpriteIds::Mineral(m));
    }
    for (const char* part : {SpriteIds::ENGINE, SpriteIds::POWER, SpriteIds::PIPE, SpriteIds::DRILL}) {
        // Level 0 has a look of its own, so the loop includes both ends and adds LINE_LEVELS + 1
        // ids for a part.
        for (int lv = 0; lv <= SpriteIds::LINE_LEVELS; ++lv) {
            ids.push_back(SpriteIds::Level(part, lv));
        }
    }
    for (const char* part : {SpriteIds::FACTORY, SpriteIds::CARGO}) {
        for (int lv = 0; lv <= SpriteIds::FC_LEVELS; ++lv) {
            ids.push_back(SpriteIds::Level(part, lv));
        }
    }
    return ids;
}

TEST_F(ArtBookTest, EveryPublishedIdDrawsInsideItsBox) {
    // Boxes of very different shapes: a wide bar, a tall pipe, a small icon, and a world
    // sprite's box, measured in world units (a hundred pixels each).
    const std::vector<std::pair<float, float>> boxes = {{320, 60}, {30, 90}, {32, 32}, {12.8f, 2.4f}};
    for (const std::string& id : PublishedIds()) {
        if (sprites.FindPicture(id) != nullptr) {
            continue; // a picture is stretched to its box by the renderer
        }
        ASSERT_NE(sprites.Find(id), nullptr) << id;
        for (const auto& [w, h] : boxes) {
            const auto vertices = Draw(sprites, id, w, h);
            EXPECT_FALSE(vertices.empty()) << id;
            // Strokes may reach half their width past the edge; nothing else leaves the box.
            const float slack = 0.1f * std::max(w, h);
            // The slack comes from the longer side and is used in both directions: a 320 by 60 box
            // allows 32 units beyond each edge. The assertion ends the test at the first point
            // outside, so one bad drawing does not print thousands of lines.
            for (const auto& v : vertices) {
                ASSERT_TRUE(v.pos.x >= -slack && v.pos.x <= w + slack && v.pos.y >= -slack &&
                            v.pos.y <= h + slack)
                    << id << " at " << w << "x" << h << " draws at " << v.pos.x << "," << v.pos.y;
            }
        }
    }
}

// The drawn parts; the pictured ones show build stages (PictureBookTest).
TEST_F(ArtBookTest, EveryLevelOfADrawnPartLooksDifferentFromTheNext) {
    struct Part {
        const char* id;
        int levels;
    };
    // The second value is the highest level, not a count, hence the - 1 for the stone and the + 1
    // in the comparison below.
    for (const Part& part : {Part{SpriteIds::DRILL, SpriteIds::LINE_LEVELS},
                             Part{SpriteIds::STONE, SpriteIds::PLANET_CNT - 1}}) {
        // Equal fingerprints fall together in the set, so any two levels that look alike, not just
        // neighbours, leave it too small.
        std::set<double> prints;
        for (int lv = 0; lv <= part.levels; ++lv) {
            prints.insert(Fingerprint(Draw(sprites, SpriteIds::Level(part.id, lv), 160, 100)));
        }
        EXPECT_EQ(prints.size(), static_cast<std::size_t>(part.levels + 1)) << part.id;
    }
}

TEST_F(ArtBookTest, EachPlanetHasItsOwnBackdrop) {
    std::set<double> skies, grounds;
    for (int p = 0; p < SpriteIds::PLANET_CNT; ++p) {
        // The box is the same for each planet, so a difference can come only from the drawing
        // itself.
        skies.insert(Fingerprint(Draw(sprites, SpriteIds::Sky(p), 1280, 240)));
        grounds.insert(Fingerprint(Draw(sprites, SpriteIds::Ground(p), 1280, 600)));
    }
    // The counts are written out here: a change of PLANET_CNT needs a change in both lines.
    EXPECT_EQ(skies.size(), 5u);
    EXPECT_EQ(grounds.size(), 5u);
}

TEST(IconArtTest, MineralsDifferInOutlineAndClearlyInColour) {
    std::set<IconArt::Outline> outlines;
    for (int a = 0; a < SpriteIds::MINERAL_CNT; ++a) {
        outlines.insert(IconArt::MineralOutline(a));
        for (int b = a + 1; b < SpriteIds::MINERAL_CNT; ++b) {
            const platform::Color ca = IconArt::MineralColor(a);
            const platform::Color cb = IconArt::MineralColor(b);
            // This is the straight distance between the colours. A difference of 0.1 in all three
            // channels gives about 0.173 and passes; the same difference in two channels gives
            // about 0.141 and fails.
            const float distance = std::hypot(ca.r - cb.r, ca.g - cb.g, ca.b - cb.b);
            EXPECT_GT(distance, 0.15f) << "minerals " << a << " and " << b;
        }
    }
    EXPECT_EQ(outlines.size(), static_cast<std::size_t>(SpriteIds::MINERAL_CNT));
}

// Ids the shell's own pictures cover; ArtBook leaves them to it.
bool IsShellPicture(const std::string& id) {
    return id.starts_with("worker/") || id.starts_with("fx/") || id.starts_with("op/");
}

TEST_F(ArtBookTest, EveryPictureTheMainSceneNamesHasADrawing) {
    TestWorld world;
    world.Step(2);
    // Looking up World is only a way to reach the scene. The walk starts at the scene's root and
    // keeps the objects still to visit in a list, so it is not limited to what lies under World.
    std::vector<platform::SceneObject*> open{&world.Find("World")->GetScene().Root()};
    std::set<std::string> missing;
    while (!open.empty()) {
        platform::SceneObject* object = open.back();
        open.pop_back();
        for (std::size_t i = 0; i < object->ChildCount(); ++i) {
            open.push_back(object->Child(i));
        }
        std::string id;
        // The image wins when an object has both components; its sprite renderer is then not
        // looked at.
        if (const auto* image = object->GetComponent<platform::Image>()) {
            id = image->sprite;
        } else if (const auto* renderer = object->GetComponent<platform::SpriteRenderer>()) {
            id = renderer->sprite;
        }
        // An object that names no picture is fine. For the others either a drawer or a picture
        // will do.
        if (!id.empty() && !IsShellPicture(id) && sprites.Find(id) == nullptr &&
            sprites.FindPicture(id) == nullptr) {
            missing.insert(object->Path() + " -> " + id);
        }
    }
    // These ids come from the game manager's own list, so the walk may not meet them on an object.
    // They need a drawer: a picture alone does not pass.
    for (const std::string& id : world.Gm().sprScroll) {
        EXPECT_NE(sprites.Find(id), nullptr) << id;
    }
    // All missing ids are gathered first and listed together. The text is built only when the
    // check fails.
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string all;
        for (const std::string& m : missing) {
            all += m + "\n";
        }
        return all;
    }();
}

TEST(LevelLookTest, APartShowsTheDrawingOfItsLevel) {
    TestWorld world;
    world.Step(1);
    // The renderer is expected on the same object as the animator.
    auto sprite = [](platform::Animator* anim) {
        return anim->Owner().GetComponent<platform::SpriteRenderer>()->sprite;
    };
    EXPECT_EQ(sprite(world.Gm().animEngine), "engine/0");
    // The game weights the layer of the new level; the drawing follows on the next frame,
    // and a lower level after a higher one (a planet change) shows too.
    GameManager::SetAnimLayerWeight(world.Gm().animDrill, 7);
    GameManager::SetAnimLayerWeight(world.Gm().animFactory, 35);
    world.Step(1);
    EXPECT_EQ(sprite(world.Gm().animDrill), "drill/7");
    EXPECT_EQ(sprite(world.Gm().animFactory), "factory/35");
    GameManager::SetAnimLayerWeight(world.Gm().animFactory, 2);
    world.Step(1);
    EXPECT_EQ(sprite(world.Gm().animFactory), "factory/2");
}

} // namespace

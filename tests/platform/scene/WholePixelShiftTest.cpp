/*
 * Compares what WholePixelShift says about points with the canvas rectangle the scene reports for
 * the same object. ShiftOf composes a shift from the top of the tree down, and the check lambda
 * samples points around the rectangle. Where the whole chain moves by whole pixels, both must
 * agree at each sampled point. Elsewhere the shift must exclude nothing, so that a point inside is
 * not turned away by mistake.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/WholePixelShift.h"
#include "support/TestRunner.h"

using namespace platform;

namespace {

// Where the shift comes to, object by object, down a chain from the top of the tree.
WholePixelShift ShiftOf(const SceneObject& object) {
    // Then extends a shift by one child, so the composing has to start at the root. Parent links
    // lead upwards, hence the insertion at the front. The chain holds at least the object itself,
    // which keeps front() valid for a root.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        chain.insert(chain.begin(), at);
    }
    WholePixelShift shift = WholePixelShift::Of(*chain.front());
    for (std::size_t i = 1; i < chain.size(); ++i) {
        shift = shift.Then(*chain[i]);
    }
    return shift;
}

} // namespace

TEST(WholePixelShiftTest, TellsAPointOutsideOnlyWhereTheRectangleLeavesItOut) {
    TestRunner t;
    Scene& scene = t.GetScene();
    // Each level is the child of the one before. Level 3 moves by half a pixel, and level 4
    // inherits that although its own move is whole, so isExact stays false from there on. The
    // fractional sizes and pivots of levels 1 and 2 do not matter: only the moves have to be
    // whole.
    const struct {
        Vector3 move;
        float rotation;
        Vector2 scale;
        Vector2 size;
        Vector2 pivot;
        // Whether every object down to this one moves by whole pixels only.
        bool isExact;
    } LEVELS[] = {
        {{100, 40, 0}, 0, {1, 1}, {300, 200}, {0, 0}, true},
        {{-37, 12, 5}, 0, {1, 1}, {120.5f, 33.25f}, {0.5f, 0.5f}, true},
        {{3, -2, 0}, 0, {1, 1}, {7, 0.1f}, {0.3f, 1}, true},
        {{0.5f, 0, 0}, 0, {1, 1}, {40, 40}, {0.5f, 0.5f}, false},
        {{10, 10, 0}, 0, {1, 1}, {40, 40}, {0, 0}, false},
    };
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> chain;
    for (std::size_t i = 0; i < std::size(LEVELS); ++i) {
        SceneObject* o = scene.CreateObject("level" + std::to_string(i), parent);
        o->localPosition = LEVELS[i].move;
        o->localRotation = LEVELS[i].rotation;
        o->localScale = {LEVELS[i].scale.x, LEVELS[i].scale.y, 1};
        o->size = LEVELS[i].size;
        o->pivot = LEVELS[i].pivot;
        chain.push_back(o);
        parent = o;
    }
    // Off the chain: a turned object and a scaled one under whole moves, and a world-space top.
    SceneObject* turned = scene.CreateObject("turned", chain[1]);
    turned->localRotation = 30;
    turned->size = {50, 20};
    SceneObject* scaled = scene.CreateObject("scaled", chain[1]);
    scaled->localScale = {2, 1, 1};
    scaled->size = {50, 20};
    SceneObject* world = scene.CreateObject("world");
    world->isWorldSpace = true;
    world->size = {5, 5};
    t.Step();

    const auto check = [&](const SceneObject& o, bool isExact) {
        const WholePixelShift shift = ShiftOf(o);
        const Rect rect = o.CanvasRect();
        int outside = 0;
        // Points on a grid around the rectangle, its edges and the pixels next to them included.
        for (float dy = -2; dy <= 2; dy += 0.25f) {
            for (float dx = -2; dx <= 2; dx += 0.25f) {
                // Two points lie near opposite corners, the third is spread 40 times wider around
                // the centre and reaches 80 pixels each way. In level 0, 300 by 200, those all
                // fall inside; around level 2, 7 by 0.1, nearly all fall outside.
                for (const Vector2& p :
                     {Vector2{rect.x + dx, rect.y + dy}, Vector2{rect.x + rect.w + dx, rect.y + rect.h + dy},
                      Vector2{rect.x + rect.w / 2 + dx * 40, rect.y + rect.h / 2 + dy * 40}}) {
                    const bool isInside = rect.Contains(p);
                    const bool isExcluded = shift.Excludes(o, p);
                    // A failed ASSERT returns from the lambda only, so the remaining objects are
                    // still checked.
                    ASSERT_FALSE(isInside && isExcluded) << o.Name() << " at " << p.x << "," << p.y;
                    if (isExact) {
                        ASSERT_EQ(isExcluded, !isInside) << o.Name() << " at " << p.x << "," << p.y;
                    } else {
                        ASSERT_FALSE(isExcluded) << o.Name();
                    }
                    outside += !isInside;
                }
            }
        }
        // Without a sample outside the rectangle, the check that an inexact shift excludes nothing
        // would prove little.
        EXPECT_GT(outside, 0) << o.Name();
    };
    for (std::size_t i = 0; i < chain.size(); ++i) {
        SCOPED_TRACE(i);
        check(*chain[i], LEVELS[i].isExact);
    }
    // Turned and scaled hang below level 1, which is exact, so only their own rotation or scale
    // can make the shift give up.
    check(*turned, false);
    check(*scaled, false);
    check(*world, false);
}

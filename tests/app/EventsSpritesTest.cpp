/*
 * Draws the registered event pictures into a painter that records vertices instead of showing
 * them, then checks where those vertices fall. The ids come from the same class that registers the
 * drawers, so a new picture is covered once it is listed there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EventsSprites.h"
#include "platform/draw/Painter.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

class BoxPainter : public platform::Painter {
public:
    std::vector<platform::PaintVertex> vertices;

protected:
    // Follows the indices rather than copying the vertex list, so a vertex that no triangle uses
    // does not count as drawn.
    void DrawTriangles(const std::vector<platform::PaintVertex>& drawn,
                       const std::vector<int>& indices) override {
        for (int index : indices) {
            vertices.push_back(drawn[static_cast<std::size_t>(index)]);
        }
    }
};

// Every picture draws something inside its own box (a stroke may reach its width beyond).
TEST(EventsSpritesTest, EveryPictureDrawsInsideItsBox) {
    platform::SpriteRegistry sprites;
    EventsSprites::Register(sprites);
    for (const std::string& id : EventsSprites::Ids()) {
        const auto* drawer = sprites.Find(id);
        ASSERT_NE(drawer, nullptr) << id;
        BoxPainter painter;
        (*drawer)(painter, 100.0f, 80.0f);
        ASSERT_FALSE(painter.vertices.empty()) << id;
        for (const auto& v : painter.vertices) {
            // The box is 100 by 80 and the margin 8 on each side, hence -8 to 108 across and -8 to
            // 88 down.
            EXPECT_GE(v.pos.x, -8.0f) << id;
            EXPECT_LE(v.pos.x, 108.0f) << id;
            EXPECT_GE(v.pos.y, -8.0f) << id;
            EXPECT_LE(v.pos.y, 88.0f) << id;
        }
    }
}

} // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ShellSprites.h"
#include "platform/draw/Painter.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

// Keeps the points and the colours the drawers hand to the backend.
class BoxPainter : public platform::Painter {
public:
    std::vector<platform::PaintVertex> vertices;

protected:
    void DrawTriangles(const std::vector<platform::PaintVertex>& drawn,
                       const std::vector<int>& indices) override {
        for (int index : indices) {
            vertices.push_back(drawn[static_cast<std::size_t>(index)]);
        }
    }
};

// Every drawing draws something, inside its own box (a stroke may reach its width beyond a
// shape, never further), at two sizes.
TEST(ShellSpritesTest, EveryDrawingDrawsInsideItsBox) {
    platform::SpriteRegistry sprites;
    ShellSprites::Register(sprites);
    for (const std::string& id : ShellSprites::Ids()) {
        const auto* drawer = sprites.Find(id);
        ASSERT_NE(drawer, nullptr) << id;
        for (const float size : {1.0f, 320.0f}) {
            BoxPainter painter;
            (*drawer)(painter, size, size * 1.25f);
            ASSERT_FALSE(painter.vertices.empty()) << id;
            for (const auto& v : painter.vertices) {
                EXPECT_GE(v.pos.x, -0.01f * size) << id;
                EXPECT_LE(v.pos.x, 1.01f * size) << id;
                EXPECT_GE(v.pos.y, -0.01f * size) << id;
                EXPECT_LE(v.pos.y, 1.26f * size) << id;
            }
        }
    }
}

} // namespace

#include "WindowFixture.h"

#include <string>

#include "app/art/ArtBook.h"
#include "game/state/GameData.h"
#include "platform/scene/Image.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

using namespace platform;

namespace {

const Color BACKDROP{0.1f, 0.1f, 0.2f, 1.0f};
constexpr Rect VIEW{100, 100, 300, 250};
constexpr Rect SIBLING{600, 400, 100, 100};

bool Near(const Rect& r, int x, int y, int margin) {
    return x >= r.x - margin && x < r.x + r.w + margin && y >= r.y - margin && y < r.y + r.h + margin;
}

} // namespace

// A list of ten rows of 100 pixels in a viewport, drawn through every path the renderer
// has: plain rectangles, a rotated rectangle, a sprite picture and a label; a box beside
// the view, drawn after it, must not be clipped.
class ScrollViewWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        front->Sprites().Register("test/disc", [](Painter& p, float w, float h) {
            p.FillEllipse(w / 2, h / 2, w / 2, h / 2, {1, 1, 1, 1});
        });
        Box("backdrop", 0, 0, 1280, 720)->AddComponent<Image>()->color = BACKDROP;
        SceneObject* view = Box("view", VIEW.x, VIEW.y, VIEW.w, VIEW.h);
        view->AddComponent<ScrollView>();
        SceneObject* list = Box("list", 0, 0, VIEW.w, 1000, view);
        content = list->AddComponent<ScrollContent>();
        content->minPosition = {0, VIEW.h - 1000};
        for (int i = 0; i < 10; ++i) {
            SceneObject* row = Box("row" + std::to_string(i), 0, i * 100.0f, VIEW.w, 96, list);
            Image* image = row->AddComponent<Image>();
            image->color = {1, 0.2f, 0.2f, 1};
            if (i == 2) {
                row->localRotation = 8.0f;
            } else if (i == 4) {
                image->sprite = "test/disc";
            } else if (i == 6) {
                auto* label = Box("label", -40, 10, VIEW.w + 80, 80, row)->AddComponent<platform::Text>();
                label->SetFontSize(64);
                label->SetText("WWWWWWWWWW");
            }
        }
        Box("sibling", SIBLING.x, SIBLING.y, SIBLING.w, SIBLING.h)->AddComponent<Image>()->color = {0, 1, 0,
                                                                                                    1};
    }

    static bool IsBackdrop(const Rgb& c) {
        return std::abs(c.r - 26) <= 2 && std::abs(c.g - 26) <= 2 && std::abs(c.b - 51) <= 2;
    }

    ScrollContent* content = nullptr;
};

TEST_F(ScrollViewWindowTest, RowsPaintOnlyInsideTheView) {
    // Scroll positions where rows of each kind cross the view's top or bottom edge.
    for (const float y : {0.0f, -20.0f, -225.0f, -410.0f, -750.0f}) {
        SCOPED_TRACE(y);
        content->SetAnchoredPosition({0, y});
        const std::vector<uint8_t> px = Capture();
        int stray = 0;
        int shown = 0;
        for (int py = 0; py < 720; py += 2) {
            for (int px0 = 0; px0 < 1280; px0 += 2) {
                const bool isBackdrop = IsBackdrop(Pixel(px, px0, py));
                if (Near(VIEW, px0, py, -1)) {
                    shown += isBackdrop ? 0 : 1;
                } else if (!Near(VIEW, px0, py, 1) && !Near(SIBLING, px0, py, 1)) {
                    stray += isBackdrop ? 0 : 1;
                }
            }
        }
        EXPECT_EQ(stray, 0);
        EXPECT_GT(shown, 1000);
        const Rgb sibling = Pixel(px, 650, 450);
        EXPECT_EQ(sibling.g, 255); // drawn after the view, and not clipped to it
    }
}

// The upgrade popup of the main scene in the window: whatever the list's scroll, nothing
// outside the page changes, so no row paints past the page.
class ShopListWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ArtBook::Register(front->Sprites());
        world.Step(2);
        world.Tap("HUD/Button_UpgradeShip");
        world.Step(30);
    }

    TestWorld world;
};

TEST_F(ShopListWindowTest, NoRowPaintsOutsideItsPage) {
    SceneObject* last = world.FindNamed("Drill_" + std::to_string(GameData::LINE_LEVEL_CNT));
    ASSERT_NE(last, nullptr);
    SceneObject* list = last->Parent()->Parent();
    const Rect page = list->Parent()->CanvasRect();
    ScrollContent* scroll = list->GetComponent<ScrollContent>();
    const Scene& scene = list->GetScene();
    const std::vector<uint8_t> top = front->CaptureFrame(scene);
    scroll->ScrollTo(scroll->minPosition * 0.5f);
    const std::vector<uint8_t> middle = front->CaptureFrame(scene);
    int changedOutside = 0;
    int changedInside = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) {
            const Rgb a = Pixel(top, x, y);
            const Rgb b = Pixel(middle, x, y);
            const bool isSame = a.r == b.r && a.g == b.g && a.b == b.b;
            if (Near(page, x, y, -1)) {
                changedInside += isSame ? 0 : 1;
            } else if (!Near(page, x, y, 1)) {
                changedOutside += isSame ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_GT(changedInside, 1000); // the list did move
}

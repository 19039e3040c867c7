#include "WindowFixture.h"

#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "game/world/GameManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Text.h"
#include "platform/sdl/SceneRenderer.h"
#include "support/TestWorld.h"

#include <SDL_syswm.h>

#include <functional>
#include <sstream>

#ifdef STRATOVEX_TEST_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

using namespace platform;

// Frames drawn into the window only where they differ from the frame before must look exactly
// like frames drawn whole: the main scene is played with the drill digging, its dust flying, the
// upgrade popup opening and closing, and every frame is drawn both ways and compared.
class PartialRepaintTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ShellSprites::Register(front->Sprites());
        ArtBook::Register(front->Sprites());
        world.Step(2);
    }

    std::vector<uint8_t> Draw(bool isChangesOnly) {
        return Draw(world.Find("HUD")->GetScene(), isChangesOnly);
    }

    std::vector<uint8_t> Draw(const Scene& shown, bool isChangesOnly) {
        return Draw(front->Renderer(), shown, isChangesOnly);
    }

    std::vector<uint8_t> Draw(SceneRenderer& renderer, const Scene& shown, bool isChangesOnly) {
        return DrawnBy(renderer, shown, isChangesOnly);
    }

    // The scene, without labels, drawn whole by a renderer of its own that has stretched no
    // picture yet.
    std::vector<uint8_t> DrawFresh(const Scene& shown) {
        FontSet noFonts;
        SceneRenderer fresh(front->Window().GetRenderer(), noFonts, front->Sprites());
        return Draw(fresh, shown, false);
    }

    // The first pixel where the two pictures differ, for the failure message.
    static std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        size_t count = 0;
        std::ostringstream out;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
                if (count++ == 0) {
                    out << "first at (" << (i / 4) % 1280 << ", " << (i / 4) / 1280 << ")";
                }
            }
        }
        out << ", " << count << " pixels differ";
        return out.str();
    }

    bool IsSoftware() const {
        SDL_RendererInfo info;
        return SDL_GetRendererInfo(front->Window().GetRenderer(), &info) == 0 &&
               (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    TestWorld world;
};

TEST_F(PartialRepaintTest, EachKindOfChangeIsDrawnWhereItWasAndWhereItIs) {
    if (!IsSoftware()) {
        GTEST_SKIP() << "only the software renderer draws straight into the window";
    }
    Box("backdrop", 0, 0, 1280, 720)->AddComponent<Image>()->color = {0.2f, 0.3f, 0.4f, 1};
    // A picture shown a little bigger than drawn, so it is stretched when copied.
    SceneObject* icon = Box("icon", 300, 300, 64, 64);
    icon->localScale = {1.03f, 1.03f, 1.0f};
    icon->AddComponent<Image>()->sprite = "icon/gold";
    SceneObject* square = Box("square", 100, 100, 80, 80);
    square->AddComponent<Image>()->color = {1, 0, 0, 1};
    SceneObject* veil = Box("veil", 150, 120, 80, 80);
    veil->AddComponent<Image>()->color = {0, 1, 0, 0.5f};
    platform::Text* label = Box("label", 500, 100, 0, 40)->AddComponent<platform::Text>();
    label->SetText("short");
    struct Change {
        std::string name;
        std::function<void()> make;
        bool isWhole = false; // items that change places may cover each other anywhere
    };
    const std::vector<Change> changes = {
        {"moved", [&] { square->localPosition.x += 37.0f; }},
        {"recoloured",
         [&] {
             square->GetComponent<Image>()->color = {0, 0, 1, 1};
         }},
        {"turned", [&] { square->localRotation = 30.0f; }},
        {"hidden", [&] { square->SetActive(false); }},
        {"shown again", [&] { square->SetActive(true); }},
        {"a label running on past its box",
         [&] { label->SetText("a much longer line of text than before"); }},
        {"a label shortened", [&] { label->SetText("x"); }},
        {"a new object",
         [&] {
             Box("new", 700, 400, 50, 50)->AddComponent<Image>()->color = {1, 1, 0, 1};
         }},
        {"drawn in the other order", [&] { veil->drawOrder = -1; }, true},
        {"over half the stretched picture",
         [&] {
             square->localPosition = {330.0f, 280.0f, 0.0f};
         }},
        {"off it again",
         [&] {
             square->localPosition = {400.0f, 280.0f, 0.0f};
         }},
    };
    Draw(*scene, false);
    for (const Change& change : changes) {
        change.make();
        const std::vector<uint8_t> changed = Draw(*scene, true);
        const int64_t repainted = front->Renderer().GetRepaintedArea();
        const std::vector<uint8_t> whole = Draw(*scene, false);
        EXPECT_TRUE(changed == whole) << change.name << ": " << FirstDifference(changed, whole);
        if (change.isWhole) {
            EXPECT_EQ(repainted, 1280 * 720) << change.name;
        } else {
            EXPECT_LT(repainted, 1280 * 720 / 4) << change.name;
        }
    }
}

TEST_F(PartialRepaintTest, DrawingOnlyWhatChangedShowsWhatDrawingItWholeShows) {
    if (!IsSoftware()) {
        GTEST_SKIP() << "only the software renderer draws straight into the window";
    }
    const int64_t canvas = 1280 * 720;
    Draw(false);
    int partial = 0;
    for (int frame = 0; frame < 150; ++frame) {
        SceneObject* popup = world.Gm().popups[GameManager::POPUP_UPGRADE];
        if (frame == 60) {
            world.Tap("HUD/Button_UpgradeShip");
        } else if (frame == 100) {
            ASSERT_TRUE(popup->ActiveInHierarchy());
            world.Tap(popup->FindChild("Button_Close"));
        } else {
            world.Step(1);
        }
        const std::vector<uint8_t> changed = Draw(true);
        const int64_t repainted = front->Renderer().GetRepaintedArea();
        const std::vector<uint8_t> whole = Draw(false);
        ASSERT_TRUE(changed == whole) << "frame " << frame << ": " << FirstDifference(changed, whole);
        partial += repainted > 0 && repainted < canvas * 3 / 4 ? 1 : 0;
    }
    EXPECT_FALSE(world.Gm().popups[GameManager::POPUP_UPGRADE]->ActiveInHierarchy());
    // The drill digs all along: without the popup's shade over everything, a frame draws the
    // ground's band and not much more.
    EXPECT_GT(partial, 90);
}

// Frames drawn only where they changed are shown only there: what the display shows of the window
// must still be every pixel the window's surface holds.
TEST_F(PartialRepaintTest, TheDisplayShowsEveryChangeOfFramesShownInPart) {
#ifndef STRATOVEX_TEST_X11
    GTEST_SKIP() << "built without X11's library, which reads the display back";
#else
    SDL_Window* window = front->Window().GetWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!IsSoftware() || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        GTEST_SKIP() << "only the software renderer on X11 shows frames in part";
    }
    const Scene& shown = world.Find("HUD")->GetScene();
    std::string error;
    int inPart = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        world.Step(1);
        ASSERT_TRUE(front->DrawFrame(shown, frame, world.services.input, 1.0f / 60.0f, error)) << error;
        const std::vector<SDL_Rect>* changed = front->Renderer().GetChangedAreas();
        inPart += changed != nullptr && !changed->empty() ? 1 : 0;
    }
    EXPECT_GT(inPart, 30) << "the drill digs, and only the ground and a few things more change";
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    ASSERT_NE(surface, nullptr);
    ASSERT_EQ(surface->w, 1280);
    ASSERT_EQ(surface->h, 720);
    Display* display = info.info.x11.display;
    XSync(display, False);
    XImage* image = XGetImage(display, info.info.x11.window, 0, 0, 1280, 720, AllPlanes, ZPixmap);
    ASSERT_NE(image, nullptr);
    int differing = 0;
    std::ostringstream first;
    for (int y = 0; y < 720; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<size_t>(y) * surface->pitch);
        for (int x = 0; x < 1280; ++x) {
            if ((XGetPixel(image, x, y) & 0xFFFFFFu) != (row[x] & 0xFFFFFFu) && differing++ == 0) {
                first << "(" << x << ", " << y << ")";
            }
        }
    }
    XDestroyImage(image);
    EXPECT_EQ(differing, 0) << "first at " << first.str();
#endif
}

TEST_F(PartialRepaintTest, AnOpaqueBarOnWholePixelsHidesExactlyWhatItPaints) {
    if (!IsSoftware()) {
        GTEST_SKIP() << "only the software renderer draws straight into the window";
    }
    Image* ground = Box("ground", 0, 0, 1280, 720)->AddComponent<Image>();
    ground->color = {0.2f, 0.3f, 0.4f, 1};
    // Along the canvas's bottom edge, as the game's bars are: what shows of the ground ends
    // at its top, so the ground changing redraws nothing of the bar.
    Box("bar", 0, 620, 1280, 100)->AddComponent<Image>()->color = {0.1f, 0.1f, 0.1f, 1};
    // Off whole pixels a cover stays inside its box, and the pixels still match.
    Box("panel", 100.5f, 200.25f, 300, 100)->AddComponent<Image>()->color = {0.6f, 0.1f, 0.1f, 1};
    Draw(*scene, false);
    for (const float red : {0.5f, 0.7f}) {
        ground->color.r = red;
        const std::vector<uint8_t> changed = Draw(*scene, true);
        const int64_t repainted = front->Renderer().GetRepaintedArea();
        const std::vector<uint8_t> whole = Draw(*scene, false);
        EXPECT_TRUE(changed == whole) << FirstDifference(changed, whole);
        EXPECT_EQ(repainted, 1280 * 620);
    }
}

// A stretched picture keeps the copy it was last stretched to from one frame to the next; grown,
// shrunk or moved by a fraction of a pixel, it must look as a renderer that never drew it before
// draws it.
TEST_F(PartialRepaintTest, AStretchedPictureResizedOrMovedLooksAsIfDrawnAnew) {
    if (!IsSoftware()) {
        GTEST_SKIP() << "only the software renderer draws straight into the window";
    }
    Box("backdrop", 0, 0, 1280, 720)->AddComponent<Image>()->color = {0.2f, 0.3f, 0.4f, 1};
    SceneObject* icon = Box("icon", 300, 300, 62, 62);
    icon->localScale = {1.05f, 1.05f, 1.0f};
    icon->AddComponent<Image>()->sprite = "icon/gold";
    struct Change {
        std::string name;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"grown by a few pixels",
         [&] {
             icon->localScale = {1.1f, 1.1f, 1.0f};
         }},
        {"back to its first size",
         [&] {
             icon->localScale = {1.05f, 1.05f, 1.0f};
         }},
        {"shrunk below its picture's size",
         [&] {
             icon->localScale = {0.93f, 0.96f, 1.0f};
         }},
        {"moved by a fraction of a pixel", [&] { icon->localPosition.x += 0.6f; }},
        // Cut by the canvas's corner rather than by a clip.
        {"hanging off the canvas's corner",
         [&] {
             icon->localPosition = {1250.0f, 690.0f, 0.0f};
         }},
        {"moved along while hanging off it", [&] { icon->localPosition.x += 0.6f; }},
    };
    Draw(*scene, false);
    for (const Change& change : changes) {
        change.make();
        const std::vector<uint8_t> changed = Draw(*scene, true);
        const std::vector<uint8_t> whole = Draw(*scene, false);
        EXPECT_TRUE(changed == whole) << change.name << ": " << FirstDifference(changed, whole);
        const std::vector<uint8_t> fresh = DrawFresh(*scene);
        EXPECT_TRUE(whole == fresh) << change.name << ": " << FirstDifference(whole, fresh);
    }
}

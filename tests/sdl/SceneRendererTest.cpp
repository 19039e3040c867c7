#include "WindowFixture.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

#include <algorithm>
#include <tuple>

using namespace platform;

namespace {

const Color BACKDROP{0.1f, 0.1f, 0.2f, 1.0f};

bool IsBackdrop(int r, int g, int b) {
    return std::abs(r - 26) <= 2 && std::abs(g - 26) <= 2 && std::abs(b - 51) <= 2;
}

} // namespace

class SceneRendererTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Box("backdrop", 0, 0, 1280, 720)->AddComponent<Image>()->color = BACKDROP;
        front->Sprites().Register("test/disc", [](Painter& p, float w, float h) {
            p.FillEllipse(w / 2, h / 2, w / 2, h / 2, {1, 1, 1, 1});
        });
        front->Sprites().Register("test/glass", [](Painter& p, float w, float h) {
            p.FillRect(0, 0, w, h, {1, 1, 1, 0.5f});
        });
    }

    bool Backdrop(const std::vector<uint8_t>& px, int x, int y) const {
        const Rgb c = Pixel(px, x, y);
        return IsBackdrop(c.r, c.g, c.b);
    }

    // The window's pixels once the scene is drawn and shown as a frame; empty when that fails.
    std::vector<uint8_t> ShownInWindow(std::int64_t frame) {
        std::string error;
        std::vector<uint8_t> shown(1280u * 720u * 4u);
        if (!front->DrawFrame(*scene, frame, services.input, 1.0f / 60.0f, error) ||
            SDL_RenderReadPixels(front->Window().GetRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(),
                                 1280 * 4) != 0) {
            ADD_FAILURE() << error;
            return {};
        }
        return shown;
    }

    // Pixels in the rectangle that are clearly brighter than the backdrop: glyph strokes.
    int BrightPixels(const std::vector<uint8_t>& px, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Rgb c = Pixel(px, x, y);
                n += c.r > 150 && c.g > 150 && c.b > 150;
            }
        }
        return n;
    }
};

TEST_F(SceneRendererTest, ShapesImagesAndLabelsLandWhereTheSceneSays) {
    Box("red", 100, 100, 200, 100)->AddComponent<Image>()->color = {1, 0, 0, 1};
    // Half-transparent green over the red's right half.
    Box("green", 200, 100, 200, 100)->AddComponent<Image>()->color = {0, 1, 0, 0.5f};
    // Filled to 25% from the left.
    Image* bar = Box("bar", 100, 300, 400, 40)->AddComponent<Image>();
    bar->color = {1, 1, 0, 1};
    bar->fillAmount = 0.25f;
    // From the bottom up, and clockwise from twelve o'clock.
    Image* column = Box("column", 550, 300, 40, 100)->AddComponent<Image>();
    column->color = {0, 1, 1, 1};
    column->fillMethod = Image::FillMethod::Vertical;
    column->fillAmount = 0.5f;
    Image* dial = Box("dial", 950, 500, 200, 200)->AddComponent<Image>();
    dial->color = {1, 0, 1, 1};
    dial->fillMethod = Image::FillMethod::Radial360;
    dial->fillAmount = 0.25f;
    // Drawn procedurally, tinted yellow.
    Image* disc = Box("disc", 700, 100, 200, 200)->AddComponent<Image>();
    disc->sprite = "test/disc";
    disc->color = {1, 1, 0, 1};
    // A half-transparent picture keeps its own colour (not darkened) when it is composed.
    Box("glass", 1000, 600, 100, 50)->AddComponent<Image>()->sprite = "test/glass";
    // Hidden objects and disabled images draw nothing.
    Box("hidden", 1000, 100, 100, 100)->AddComponent<Image>()->color = {1, 0, 0, 1};
    scene->Find("hidden")->SetActive(false);
    Box("disabled", 1000, 300, 100, 100)->AddComponent<Image>()->enabled = false;

    Text* label = Box("label", 100, 450, 600, 100)->AddComponent<Text>();
    label->SetText("Stratovex <size=40>깊이</size>");
    label->SetFontSize(36);
    label->SetAlignment(Text::HAlign::Left, Text::VAlign::Top);

    const std::vector<uint8_t> px = Capture();
    const Rgb red = Pixel(px, 150, 150);
    EXPECT_EQ(red.r, 255);
    EXPECT_EQ(red.g, 0);
    const Rgb mix = Pixel(px, 250, 150);
    EXPECT_NEAR(mix.r, 128, 3);
    EXPECT_NEAR(mix.g, 128, 3);
    const Rgb overBackdrop = Pixel(px, 350, 150);
    EXPECT_NEAR(overBackdrop.g, (255 + 26) / 2, 3);

    EXPECT_EQ(Pixel(px, 110, 320).g, 255); // inside the filled quarter
    EXPECT_EQ(Pixel(px, 190, 320).g, 255);
    EXPECT_TRUE(Backdrop(px, 210, 320)); // past it

    EXPECT_TRUE(Backdrop(px, 570, 340));
    EXPECT_EQ(Pixel(px, 570, 360).b, 255);
    EXPECT_EQ(Pixel(px, 1100, 550).r, 255); // upper right quarter
    EXPECT_TRUE(Backdrop(px, 1100, 650));   // lower right
    EXPECT_TRUE(Backdrop(px, 1000, 650));   // lower left
    EXPECT_TRUE(Backdrop(px, 1000, 550));   // upper left

    const Rgb discCentre = Pixel(px, 800, 200);
    EXPECT_EQ(discCentre.r, 255);
    EXPECT_EQ(discCentre.b, 0);
    EXPECT_TRUE(Backdrop(px, 705, 105)); // the box's corner lies outside the disc

    const Rgb glass = Pixel(px, 1050, 625);
    EXPECT_NEAR(glass.r, (255 + 26) / 2, 3);
    EXPECT_NEAR(glass.b, (255 + 51) / 2, 3);

    EXPECT_TRUE(Backdrop(px, 1050, 150));
    EXPECT_TRUE(Backdrop(px, 1050, 350));

    // Text strokes inside the label's box, both the Latin and the Korean part, none below it.
    EXPECT_GT(BrightPixels(px, 100, 450, 300, 500), 100);
    EXPECT_GT(BrightPixels(px, 300, 450, 700, 520), 100);
    EXPECT_EQ(BrightPixels(px, 100, 560, 700, 620), 0);
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(SceneRendererTest, WorldSpriteRenderersFollowTheCameraAndTheirLayers) {
    // The canvas draws over the world: keep only a small canvas patch over the discs.
    scene->Destroy(scene->Find("backdrop"));
    Box("patch", 700, 280, 10, 10)->AddComponent<Image>()->color = {0, 1, 0, 1};
    SceneObject* world = scene->CreateObject("world");
    world->isWorldSpace = true;
    SceneObject* cam = scene->CreateObject("camera", world);
    Camera* camera = cam->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = 5.0f; // 72 pixels per unit on a 720-pixel-high canvas
    cam->localPosition = {1.0f, 0.0f, -10.0f};

    // Two overlapping discs; the front one has the higher order although it comes first.
    SceneObject* front = scene->CreateObject("front", world);
    front->size = {2.0f, 2.0f};
    front->localPosition = {2.0f, 1.0f, 0.0f};
    SpriteRenderer* blue = front->AddComponent<SpriteRenderer>();
    blue->sprite = "test/disc";
    blue->color = {0, 0, 1, 1};
    blue->sortingOrder = 5;
    SceneObject* back = scene->CreateObject("back", world);
    back->size = {2.0f, 2.0f};
    back->localPosition = {2.5f, 1.0f, 0.0f};
    SpriteRenderer* red = back->AddComponent<SpriteRenderer>();
    red->sprite = "test/disc";
    red->color = {1, 0, 0, 1};

    const std::vector<uint8_t> px = Capture();
    // World (2, 1) is one unit right of the camera and one up: canvas (712, 288).
    const Rgb centre = Pixel(px, 712, 288);
    EXPECT_EQ(centre.b, 255);
    EXPECT_EQ(centre.r, 0);
    const Rgb backOnly = Pixel(px, 712 + 36 + 60, 288); // inside the red disc only
    EXPECT_EQ(backOnly.r, 255);
    EXPECT_EQ(backOnly.b, 0);
    const Rgb below = Pixel(px, 712, 288 + 80); // below both discs: the cleared canvas
    EXPECT_EQ(below.r + below.g + below.b, 0);
    EXPECT_EQ(Pixel(px, 705, 285).g, 255);
}

TEST_F(SceneRendererTest, UnchangedLabelsReuseTheirTexture) {
    Text* label = Box("label", 100, 100, 400, 80)->AddComponent<Text>();
    label->SetText("Gold <color=#FFFF00FF>120</color>");
    Text* other = Box("other", 100, 300, 400, 80)->AddComponent<Text>();
    other->SetText("Stars 5");
    LabelCache& cache = front->Renderer().Labels();

    Capture();
    const uint64_t first = cache.GetRenderCount();
    EXPECT_EQ(first, 2u);
    Capture();
    EXPECT_EQ(cache.GetRenderCount(), first);

    // Moving, scaling or fading a label keeps its picture...
    scene->Find("label")->localPosition = {300, 200, 0};
    scene->Find("label")->localScale = {1.5f, 1.5f, 1.0f};
    label->SetColor({1, 1, 1, 0.5f});
    Capture();
    EXPECT_EQ(cache.GetRenderCount(), first);

    // ...while new text, a new size or a new colour draws that label, and only it, again.
    const struct {
        std::function<void()> change;
    } changes[] = {{[&] { label->SetText("Gold 121"); }},
                   {[&] { label->SetFontSize(30); }},
                   {[&] {
                       label->SetColor({1, 0, 0, 0.5f});
                   }},
                   {[&] {
                       scene->Find("label")->size = {300, 80};
                   }}};
    uint64_t expected = first;
    for (const auto& c : changes) {
        c.change();
        Capture();
        EXPECT_EQ(cache.GetRenderCount(), ++expected);
    }
    EXPECT_EQ(cache.GetSize(), 2u);
}

// A label of which one line changes is drawn again from the pieces of text kept from the frame
// before: it must look as a renderer that never drew it draws it.
TEST_F(SceneRendererTest, ALabelDrawnAgainFromKeptPiecesLooksAsIfDrawnAnew) {
    if (!front->Fonts().IsAvailable()) {
        GTEST_SKIP() << "no font is installed";
    }
    Text* label = Box("label", 100, 100, 400, 120)->AddComponent<Text>();
    Box("other", 100, 300, 400, 80)->AddComponent<Text>()->SetText("708 m");
    FontSet fonts(front->Fonts().GetPath());
    for (const char* text : {"0 Km\n<size=18>708 m</size>", "0 Km\n<size=18>711 m</size>",
                             "<color=#FF0000FF>0 Km</color>\n<size=18>711 m</size>", "0 Km\n711 m"}) {
        label->SetText(text);
        const std::vector<uint8_t> kept = DrawnBy(front->Renderer(), *scene, false);
        SceneRenderer fresh(front->Window().GetRenderer(), fonts, front->Sprites());
        EXPECT_TRUE(kept == DrawnBy(fresh, *scene, false)) << text;
    }
}

TEST_F(SceneRendererTest, SpritePicturesAreDrawnOncePerSizeAndColour) {
    Image* disc = Box("disc", 100, 100, 64, 64)->AddComponent<Image>();
    disc->sprite = "test/disc";
    SpriteCache& cache = front->Renderer().Sprites();
    Capture();
    const uint64_t first = cache.GetRenderCount();
    Capture();
    disc->color.a = 0.3f; // a fade is applied when copying
    Capture();
    EXPECT_EQ(cache.GetRenderCount(), first);
    disc->color = {1, 0, 0, 1};
    Capture();
    EXPECT_EQ(cache.GetRenderCount(), first + 1);
    const std::vector<uint8_t> px = Capture();
    EXPECT_EQ(Pixel(px, 132, 132).r, 255);
    EXPECT_EQ(Pixel(px, 132, 132).g, 0);
    scene->Find("disc")->localScale = {2, 2, 1};
    Capture();
    EXPECT_EQ(cache.GetRenderCount(), first + 2);
    EXPECT_EQ(Pixel(Capture(), 100 + 120, 100 + 64).r, 255); // drawn at its new size
}

TEST_F(SceneRendererTest, TransformedPicturesLandWhereTheSceneMapsThem) {
    // Red on the left half of the box, blue on the right: a mirror or a wrong turn shows.
    front->Sprites().Register("test/split", [](Painter& p, float w, float h) {
        p.FillRect(0, 0, w / 2, h, {1, 0, 0, 1});
        p.FillRect(w / 2, 0, w / 2, h, {0, 0, 1, 1});
    });
    struct Case {
        const char* name;
        Vector3 scale;
        float rotation;
        Vector3 parentScale;
    };
    const Case cases[] = {
        {"mirrored", {-1, 1, 1}, 0, {1, 1, 1}},    // a plain copy, flipped
        {"turned", {1, 1, 1}, 30, {1, 1, 1}},      // a rotated copy
        {"sheared", {1, 1, 1}, 45, {2, 1, 1}},     // textured triangles
        {"upsideDown", {1, -1, 1}, 90, {1, 1, 1}}, // mirrored and turned
    };
    for (const Case& c : cases) {
        SceneObject* parent = scene->CreateObject(std::string(c.name) + "Parent");
        parent->localPosition = {640, 360, 0};
        parent->localScale = c.parentScale;
        SceneObject* o = scene->CreateObject(c.name, parent);
        o->size = {160, 80};
        o->localScale = c.scale;
        o->localRotation = c.rotation;
        o->AddComponent<Image>()->sprite = "test/split";
        const std::vector<uint8_t> px = Capture();
        // Points a quarter of the box in from each side, mapped by the scene's own transform.
        const Vector2 left = o->LocalToSpace({-40, 0});
        const Vector2 right = o->LocalToSpace({40, 0});
        const Rgb l = Pixel(px, static_cast<int>(left.x), static_cast<int>(left.y));
        const Rgb r = Pixel(px, static_cast<int>(right.x), static_cast<int>(right.y));
        EXPECT_TRUE(l.r == 255 && l.b == 0)
            << c.name << " " << l.r << "," << l.g << "," << l.b << " at " << left.x << "," << left.y;
        EXPECT_TRUE(r.b == 255 && r.r == 0) << c.name;
        scene->Destroy(parent);
    }
}

TEST_F(SceneRendererTest, AColourTweenOnABigSpriteStaysWithinTheCacheBudget) {
    Image* glow = Box("glow", 0, 0, 1280, 720)->AddComponent<Image>();
    glow->sprite = "test/disc";
    SpriteCache& cache = front->Renderer().Sprites();
    for (int step = 0; step < 30; ++step) {
        glow->color = {step / 29.0f, 1, 1, 1};
        const std::vector<uint8_t> px = Capture();
        EXPECT_NEAR(Pixel(px, 640, 360).r, std::lround(255 * step / 29.0f), 1);
        EXPECT_LE(cache.GetBytes(), SpriteCache::MAX_BYTES);
    }
    EXPECT_GE(cache.GetRenderCount(), 30u);
}

TEST_F(SceneRendererTest, BigTranslucentRectanglesBlendOverWhatLiesBelow) {
    // Big enough to be drawn as a copy rather than a fill; the small one stays a fill.
    Image* dim = Box("dim", 0, 0, 1280, 720)->AddComponent<Image>();
    dim->color = {0, 0, 0, 0.6f};
    Box("red", 100.6f, 100.6f, 400, 200)->AddComponent<Image>()->color = {1, 0, 0, 0.5f};
    Box("small", 700.6f, 100.6f, 20, 20)->AddComponent<Image>()->color = {1, 0, 0, 0.5f};
    auto near = [](const Rgb& c, int r, int g, int b) {
        return std::abs(c.r - r) <= 2 && std::abs(c.g - g) <= 2 && std::abs(c.b - b) <= 2;
    };
    std::vector<uint8_t> px = Capture();
    EXPECT_TRUE(near(Pixel(px, 50, 50), 10, 10, 20));   // the backdrop dimmed to 40 %
    EXPECT_TRUE(near(Pixel(px, 300, 200), 133, 5, 10)); // half red over that
    EXPECT_TRUE(near(Pixel(px, 710, 110), 133, 5, 10)); // the same as a fill
    // Both cover the same whole pixels.
    for (const auto& [x, y, isRed] : {std::tuple{100, 200, true},
                                      {499, 200, true},
                                      {500, 200, false},
                                      {300, 100, true},
                                      {300, 300, false},
                                      {700, 110, true},
                                      {719, 110, true},
                                      {720, 110, false}}) {
        EXPECT_EQ(Pixel(px, x, y).r > 100, isRed) << x << "," << y;
    }

    // A new colour is used at once, not the one the copy was made from.
    dim->color = {1, 1, 1, 0.5f};
    px = Capture();
    EXPECT_TRUE(near(Pixel(px, 50, 50), 140, 140, 153));
}

TEST_F(SceneRendererTest, PicturesMatchWholePixelSizesAndStepBetweenThem) {
    SpriteCache& cache = front->Renderer().Sprites();
    for (const auto& [pixels, side] : {std::pair{50.0f, 50},
                                       {50.004f, 50},
                                       {49.996f, 50},
                                       {50.5f, 52},
                                       {49.2f, 52},
                                       {1.0f, 1},
                                       {0.3f, 4},
                                       {5000.0f, SpriteCache::MAX_SIDE}}) {
        const SpriteCache::Entry* entry = cache.Get("test/glass", 10, 10, pixels, pixels, {1, 1, 1, 1});
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->width, side) << pixels;
        EXPECT_EQ(entry->height, side) << pixels;
    }
}

TEST_F(SceneRendererTest, PicturesCoveringTheirWholeBoxAreOpaque) {
    front->Sprites().Register("test/block", [](Painter& p, float w, float h) {
        p.FillLinearGradient(0, 0, w, h, {1, 0, 0, 1}, {0, 0, 1, 1});
        p.FillEllipse(w / 2, h / 2, w / 4, h / 4, {1, 1, 1, 0.3f}); // blended over opaque: still opaque
    });
    front->Sprites().Register("test/nearly", [](Painter& p, float w, float h) {
        p.FillRect(0, 0, w, h, {1, 1, 1, 0.9f});
    });
    front->Sprites().Register("test/inset", [](Painter& p, float w, float h) {
        p.FillRect(1, 1, w - 2, h - 2, {1, 1, 1, 1});
    });
    SpriteCache& cache = front->Renderer().Sprites();
    for (const auto& [sprite, isOpaque] : {std::pair{"test/block", true},
                                           {"test/nearly", false},
                                           {"test/inset", false},
                                           {"test/disc", false}}) {
        const SpriteCache::Entry* entry = cache.Get(sprite, 64, 64, 64, 64, {1, 1, 1, 1});
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->isOpaque, isOpaque) << sprite;
    }
    // An opaque picture drawn without blending still fades with its colour.
    Image* block = Box("block", 100, 100, 64, 64)->AddComponent<Image>();
    block->sprite = "test/block";
    block->color.a = 0.5f;
    const Rgb faded = Pixel(Capture(), 102, 101); // near the red top
    EXPECT_NEAR(faded.r, (255 + 26) / 2, 6);
    EXPECT_NEAR(faded.b, 51 / 2, 6);
}

TEST_F(SceneRendererTest, PicturesWithinAPixelOfTheirSizeAreCopiedOnWholePixels) {
    // Shown at 63.5 pixels from 100.6: a 64-pixel picture, copied unscaled from pixel 101 (its
    // own last row and column are left empty by the rasterizer).
    Image* block = Box("block", 100.6f, 100.6f, 63.5f, 63.5f)->AddComponent<Image>();
    block->sprite = "test/glass";
    const std::vector<uint8_t> px = Capture();
    for (const auto& [x, isInside] : {std::pair{100, false}, {101, true}, {163, true}, {165, false}}) {
        EXPECT_EQ(Backdrop(px, x, 130), !isInside) << x;
        EXPECT_EQ(Backdrop(px, 130, x), !isInside) << x;
    }
}

TEST_F(SceneRendererTest, OpaqueCoversLeaveWhatShowsAroundAndThroughThemAsItWas) {
    front->Sprites().Register("test/solid", [](Painter& p, float w, float h) {
        p.FillRect(0, 0, w, h, {0, 1, 0, 1});
    });
    // A translucent veil over everything, an opaque picture over part of it, a translucent
    // pane over that, and a red strip half under an opaque rectangle.
    Box("veil", 0, 0, 1280, 720)->AddComponent<Image>()->color = {0, 0, 0, 0.5f};
    Box("strip", 100, 500, 400, 40)->AddComponent<Image>()->color = {1, 0, 0, 1};
    Box("bar", 300.4f, 450, 400, 140)->AddComponent<Image>()->color = {0, 0, 1, 1};
    Image* frame = Box("frame", 400.5f, 100.5f, 300, 200)->AddComponent<Image>();
    frame->sprite = "test/solid";
    Box("pane", 450, 150, 100, 100)->AddComponent<Image>()->color = {1, 1, 1, 0.5f};
    const std::vector<uint8_t> px = Capture();
    const Rgb dimmed{13, 13, 26};
    auto near = [](const Rgb& c, const Rgb& want) {
        return std::abs(c.r - want.r) <= 2 && std::abs(c.g - want.g) <= 2 && std::abs(c.b - want.b) <= 2;
    };
    // The veil shows right up to the picture's edges, and the picture keeps its own.
    for (const auto& [x, y, isFrame] : {std::tuple{400, 200, false}, // 400.5 lands on whole pixels at 401
                                        {401, 200, true},
                                        {700, 200, true},
                                        {701, 200, false},
                                        {550, 100, false},
                                        {550, 101, true},
                                        {550, 300, true},
                                        {550, 301, false}}) {
        EXPECT_TRUE(isFrame ? Pixel(px, x, y).g == 255 : near(Pixel(px, x, y), dimmed)) << x << "," << y;
    }
    EXPECT_TRUE(near(Pixel(px, 500, 200), {128, 255, 128})); // the pane blends over the picture
    // The strip's uncovered part shows; under the bar only blue.
    EXPECT_EQ(Pixel(px, 150, 520).r, 255);
    EXPECT_EQ(Pixel(px, 299, 520).r, 255);
    EXPECT_EQ(Pixel(px, 301, 520).b, 255);
    EXPECT_EQ(Pixel(px, 301, 520).r, 0);
}

TEST_F(SceneRendererTest, ScrolledPicturesAtTheirOwnSizeMeetWithoutASeamAndHideWhatIsBelow) {
    scene->Destroy(scene->Find("backdrop"));
    // Green with a blue top half, filled past the box so that every pixel is opaque.
    front->Sprites().Register("test/halves", [](Painter& p, float w, float h) {
        p.FillRect(-w, -h, 3 * w, 3 * h, {0, 1, 0, 1});
        p.FillRect(-w, -h, 3 * w, 1.5f * h, {0, 0, 1, 1});
    });
    SceneObject* world = scene->CreateObject("world");
    world->isWorldSpace = true;
    Camera* camera = scene->CreateObject("camera", world)->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = 3.6f; // 100 pixels per unit
    auto layer = [&](const std::string& name, int order) {
        SceneObject* o = scene->CreateObject(name, world);
        o->size = {12.8f, 6.0f};
        o->localPosition = {0.0f, -0.6f, 0.0f}; // canvas rows 120..720
        SpriteRenderer* r = o->AddComponent<SpriteRenderer>();
        r->sprite = "test/halves";
        r->sortingOrder = order;
        return r;
    };
    layer("below", 0)->color = {1, 0, 0, 1};
    SpriteRenderer* ground = layer("ground", 1);
    std::int64_t frame = 0;
    for (const float offset : {0.0f, 0.25f, -0.3337f, 0.5f, 0.9991f, 1.0013f, 12.3456f}) {
        ground->textureOffset = {offset * 0.7f, offset};
        // Shown in the window (copied straight into its pixels) as drawn into the canvas by SDL.
        const std::vector<uint8_t> shown = ShownInWindow(++frame);
        ASSERT_FALSE(shown.empty());
        const std::vector<uint8_t> px = Capture();
        EXPECT_TRUE(std::equal(px.begin(), px.end(), shown.begin())) << offset;
        int other = 0; // neither of the picture's colours: what is below, or a gap
        int blue = 0;
        for (int y = 120; y < 720; ++y) {
            for (int x = 0; x < 1280; ++x) {
                const Rgb c = Pixel(px, x, y);
                const bool isGreen = c.r == 0 && c.g == 255 && c.b == 0;
                const bool isBlue = c.r == 0 && c.g == 0 && c.b == 255;
                other += !isGreen && !isBlue;
                blue += isBlue && x == 0;
            }
        }
        EXPECT_EQ(other, 0) << offset;
        EXPECT_NEAR(blue, 300, 1) << offset; // half of the 600 rows, wherever the scroll put them
        // The offset moves the picture down: a quarter turn starts the blue half a quarter down.
        if (offset == 0.25f) {
            EXPECT_EQ(Pixel(px, 640, 120 + 140).g, 255);
            EXPECT_EQ(Pixel(px, 640, 120 + 160).b, 255);
        }
    }
}

// A translucent layer scrolled up or down (drawn straight into the window by its runs) shows
// as SDL draws it into the canvas, its rows wrapped round, over what lies below.
TEST_F(SceneRendererTest, ScrolledTranslucentLayersBlendAsSdlDoes) {
    scene->Destroy(scene->Find("backdrop")); // the canvas would cover the world
    // Clear but for a half-transparent band over the top tenth and an opaque dot lower down.
    front->Sprites().Register("test/veins", [](Painter& p, float w, float h) {
        p.FillRect(0, 0, w, h * 0.1f, {1, 0.5f, 0, 0.5f});
        p.FillEllipse(w * 0.5f, h * 0.6f, w * 0.05f, h * 0.05f, {0, 1, 1, 1});
    });
    SceneObject* world = scene->CreateObject("world");
    world->isWorldSpace = true;
    Camera* camera = scene->CreateObject("camera", world)->AddComponent<Camera>();
    camera->isMain = true;
    camera->orthographicSize = 3.6f;
    SceneObject* o = scene->CreateObject("layer", world);
    o->size = {12.8f, 4.0f};
    o->localPosition = {0.0f, -0.4f, 0.0f}; // canvas rows 200..600
    SpriteRenderer* layer = o->AddComponent<SpriteRenderer>();
    layer->sprite = "test/veins";
    std::int64_t frame = 0;
    for (const float offset : {0.0f, 0.25f, -0.6f, 0.999f}) {
        layer->textureOffset = {0.0f, offset};
        const std::vector<uint8_t> shown = ShownInWindow(++frame);
        ASSERT_FALSE(shown.empty());
        const std::vector<uint8_t> px = Capture();
        // The canvas keeps the alpha of what was blended over nothing; the window shows colour.
        int differing = 0;
        for (std::size_t i = 0; i < px.size(); ++i) {
            differing += i % 4 != 3 && px[i] != shown[i];
        }
        EXPECT_EQ(differing, 0) << offset;
        // The band's 40 rows are where the scroll put them, half blended over the black below.
        int banded = 0;
        for (int y = 200; y < 600; ++y) {
            const Rgb c = Pixel(px, 20, y);
            const bool isBand = std::abs(c.r - 127) <= 2 && std::abs(c.g - 63) <= 2 && c.b <= 2;
            banded += isBand;
            EXPECT_TRUE(isBand || c.r + c.g + c.b == 0) << offset << " row " << y;
        }
        EXPECT_NEAR(banded, 40, 1) << offset;
    }
}

TEST_F(SceneRendererTest, PicturesOpaqueButForClearRowsCoverOnlyTheirOpaqueRows) {
    // Opaque green in the top 60 rows, clear below, over a red box.
    front->Sprites().Register("test/awning", [](Painter& p, float w, float h) {
        p.FillRect(-w, -h, 3 * w, h * 1.6f, {0, 1, 0, 1});
    });
    Box("red", 100, 100, 200, 100)->AddComponent<Image>()->color = {1, 0, 0, 1};
    Image* awning = Box("awning", 100, 100, 200, 100)->AddComponent<Image>();
    awning->sprite = "test/awning";
    const SpriteCache::Entry* entry =
        front->Renderer().Sprites().Get("test/awning", 200, 100, 200, 100, {1, 1, 1, 1});
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isOpaque);
    EXPECT_EQ(entry->iSolidTop, 0);
    EXPECT_EQ(entry->iSolidRows, 60);
    std::string error;
    ASSERT_TRUE(front->DrawFrame(*scene, 1, services.input, 1.0f / 60.0f, error)) << error;
    std::vector<uint8_t> shown(1280u * 720u * 4u);
    ASSERT_EQ(SDL_RenderReadPixels(front->Window().GetRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                   shown.data(), 1280 * 4),
              0);
    const std::vector<uint8_t> px = Capture();
    EXPECT_TRUE(std::equal(px.begin(), px.end(), shown.begin()));
    for (const auto& [y, isGreen] : {std::pair{100, true}, {159, true}, {160, false}, {199, false}}) {
        EXPECT_EQ(Pixel(px, 200, y).g, isGreen ? 255 : 0) << y;
        EXPECT_EQ(Pixel(px, 200, y).r, isGreen ? 0 : 255) << y;
    }
}

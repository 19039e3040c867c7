/*
 * Draws the game's sprites at fixed places over a plain magenta backdrop in a 1280x720 window and
 * reads the captured pixels back. Place both shows a sprite and records its cell, and ExpectDrawn
 * later walks those records, so all placing has to come before Capture. Cells must not overlap, or
 * one sprite's pixels would pass for another's.
 */
#include "WindowFixture.h"

#include "app/art/ArtBook.h"
#include "app/art/SpriteIds.h"
#include "platform/scene/Image.h"

using namespace platform;

namespace {

const Color BACKDROP = Color::FromRgba(0xFF00FFFF);

} // namespace

class ArtSheetTest : public WindowFixture {
protected:
    struct Cell {
        std::string id;
        float x, y, w, h;
    };

    void SetUp() override {
        WindowFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the code below would go on to use a front that may not be ready.
        if (HasFatalFailure()) {
            return;
        }
        ArtBook::Register(front->Sprites());
        Box("backdrop", 0, 0, 1280, 720)->AddComponent<Image>()->color = BACKDROP;
    }

    void Place(const Cell& cell) {
        // The sprite id doubles as the object's name.
        Box(cell.id, cell.x, cell.y, cell.w, cell.h)->AddComponent<Image>()->sprite = cell.id;
        cells.push_back(cell);
    }

    // Every cell shows the drawing: some of its pixels are not the backdrop.
    void ExpectDrawn(const std::vector<uint8_t>& px) {
        for (const Cell& c : cells) {
            int drawn = 0;
            // Sampling every second pixel both ways is enough: a 60x60 cell gives 30 * 30 = 900
            // samples, and more than 10 of them must differ from the backdrop.
            for (int y = static_cast<int>(c.y); y < static_cast<int>(c.y + c.h); y += 2) {
                for (int x = static_cast<int>(c.x); x < static_cast<int>(c.x + c.w); x += 2) {
                    drawn += IsBackdrop(Pixel(px, x, y)) ? 0 : 1;
                }
            }
            EXPECT_GT(drawn, 10) << c.id;
        }
    }

    // Allows a few steps of drift around the backdrop's 255, 0, 255. A sprite pixel this close to
    // magenta counts as not drawn.
    static bool IsBackdrop(const Rgb& c) { return c.r > 250 && c.g < 5 && c.b > 250; }

    std::vector<Cell> cells;
};

// The icons, minerals and event figures side by side on screen.
TEST_F(ArtSheetTest, IconsAndFiguresShowOnScreen) {
    for (int m = 0; m < SpriteIds::MINERAL_CNT; ++m) {
        // Nine to a row, 70 apart. Two rows end at y 140; a third would start at 150 and run into
        // the frames at 170, so the grid has room for 18 minerals.
        Place({SpriteIds::Mineral(m), 10.0f + (m % 9) * 70.0f, 10.0f + (m / 9) * 70.0f, 60, 60});
    }
    const std::vector<std::string> icons = {
        SpriteIds::GOLD,  SpriteIds::STAR,  SpriteIds::CUBE_ICON, SpriteIds::LOCK,
        SpriteIds::SHIP,  SpriteIds::CHECK, SpriteIds::NOTICE,    SpriteIds::UFO,
        SpriteIds::HERO,  SpriteIds::CUBE,  SpriteIds::REPAIR,    SpriteIds::CANNON,
        SpriteIds::SHELL, SpriteIds::TOUCH, SpriteIds::STATION,   SpriteIds::SETTINGS};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        Place({icons[i], 650.0f + (i % 6) * 100.0f, 10.0f + (i / 6) * 100.0f, 90, 90});
    }
    const std::vector<std::string> frames = {SpriteIds::BUTTON, SpriteIds::POPUP, SpriteIds::PANEL,
                                             SpriteIds::TAB};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        Place({frames[i], 10.0f + i * 160.0f, 170.0f, 150, 70});
    }
    for (int lv = 0; lv <= 4; ++lv) {
        // Five samples from the lowest level to the highest: lv 0 gives 0 and lv 4 gives
        // LINE_LEVELS itself, with integer division rounding down between.
        const int level = lv * SpriteIds::LINE_LEVELS / 4;
        // Each column's pieces reach at most 240 to the right of x (the stone, 160 + 80), which
        // fits the step of 250. The last column starts at 1010 and ends at 1250, still on screen.
        const float x = 10.0f + lv * 250.0f;
        Place({SpriteIds::Level(SpriteIds::ENGINE, level), x, 330, 160, 70});
        Place({SpriteIds::Level(SpriteIds::POWER, level), x, 410, 140, 90});
        Place({SpriteIds::Level(SpriteIds::DRILL, level), x + 170, 330, 60, 60});
        Place({SpriteIds::Level(SpriteIds::PIPE, level), x + 190, 400, 30, 90});
        const int fc = lv * SpriteIds::FC_LEVELS / 4;
        Place({SpriteIds::Level(SpriteIds::FACTORY, fc), x, 510, 150, 100});
        Place({SpriteIds::Level(SpriteIds::CARGO, fc), x, 615, 150, 100});
        Place({SpriteIds::Level(SpriteIds::STONE, lv), x + 160, 520, 80, 30});
    }
    const auto px = Capture();
    ExpectDrawn(px);
}

// Each planet's sky, ground and globe, one strip per planet.
TEST_F(ArtSheetTest, EveryPlanetBackdropShowsInItsOwnColours) {
    for (int p = 0; p < SpriteIds::PLANET_CNT; ++p) {
        // Strips are 144 high, 60 of sky and 84 of ground, so five of them fill the 720 rows.
        const float y = p * 144.0f;
        Place({SpriteIds::Sky(p), 0, y, 640, 60});
        Place({SpriteIds::Ground(p), 0, y + 60, 640, 84});
        Place({SpriteIds::Planet(p), 660, y + 4, 136, 136});
        Place({SpriteIds::Shadow(p), 820, y, 200, 144});
    }
    Place({SpriteIds::WARP, 1040, 0, 240, 360});
    Place({SpriteIds::SPACE_BACK, 1060, 380, 200, 200});
    const auto px = Capture();
    ExpectDrawn(px);
    // The skies read dark, as space should, and the grounds differ from planet to planet.
    std::vector<Rgb> grounds;
    for (int p = 0; p < SpriteIds::PLANET_CNT; ++p) {
        const Rgb sky = Pixel(px, 600, p * 144 + 5);
        // The three channels together must stay under 270, an average below 90 each.
        EXPECT_LT(sky.r + sky.g + sky.b, 3 * 90) << "sky of planet " << p;
        // Two rows below the seam at 60, so the sample is ground and not sky.
        grounds.push_back(Pixel(px, 5, p * 144 + 62));
    }
    for (std::size_t a = 0; a < grounds.size(); ++a) {
        for (std::size_t b = a + 1; b < grounds.size(); ++b) {
            // Sum of the channel differences: (100, 80, 60) against (110, 90, 70) gives 30, which
            // is still too alike.
            const int d = std::abs(grounds[a].r - grounds[b].r) + std::abs(grounds[a].g - grounds[b].g) +
                          std::abs(grounds[a].b - grounds[b].b);
            EXPECT_GT(d, 30) << "grounds of planets " << a << " and " << b;
        }
    }
}

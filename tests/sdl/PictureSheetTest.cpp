/*
 * Draws every sprite that ShellSprites and ArtBook register onto one software surface and saves it
 * as a PNG to look at. SheetSize turns an id into a cell size, a first pass places the cells in
 * rows and so finds the sheet's height, and a second pass fetches each sprite from a SpriteCache
 * and copies it into its cell. The surface must outlive its renderer, since its pixels are read
 * only after the renderer is gone.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ShellSprites.h"
#include "app/art/ArtBook.h"
#include "platform/draw/SpriteRegistry.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SpriteCache.h"

namespace {

struct Size {
    int w;
    int h;
};

// About the size each kind of sprite is shown at on the 1280x720 canvas; backdrops that span
// the screen are shown at half size.
Size SheetSize(const std::string& id) {
    struct Prefix {
        const char* prefix;
        Size size;
    };
    // The first matching prefix wins, so a longer prefix must stand before a shorter one it begins
    // with: "lab/btn" gets 150x60 only because it comes ahead of "lab/", which gives 96x96.
    static const Prefix SIZES[] = {
        {"factory", {208, 160}}, {"cargo", {208, 160}}, {"engine", {128, 56}},   {"power", {112, 72}},
        {"pipe", {24, 72}},      {"drill", {48, 48}},   {"stone", {128, 32}},    {"station", {272, 72}},
        {"digbox", {224, 24}},   {"light/", {640, 90}}, {"scroll/", {640, 140}}, {"shadow/", {200, 144}},
        {"planet/", {136, 136}}, {"warp", {240, 360}},  {"space/", {200, 200}},  {"mineral/", {48, 48}},
        {"icon/", {48, 48}},     {"event/", {96, 96}},  {"rain", {320, 180}},    {"lab/btn", {150, 60}},
        {"lab/", {96, 96}},      {"ui/", {150, 60}},    {"quest/", {64, 64}},    {"skill/", {64, 64}},
        {"ad/", {300, 200}},     {"worker/", {32, 48}}, {"op/", {320, 240}},     {"fx/", {96, 96}},
    };
    for (const Prefix& p : SIZES) {
        if (id.rfind(p.prefix, 0) == 0) {
            return p.size;
        }
    }
    return {96, 96};
}

} // namespace

// Every sprite the game registers, each at about its size on screen, laid out on one sheet
// that is kept in the build output for review. A sprite that draws nothing fails.
TEST(PictureSheetTest, EverySpriteDrawsAtItsSize) {
    platform::SpriteRegistry sprites;
    ShellSprites::Register(sprites);
    ArtBook::Register(sprites);
    const std::vector<std::string> ids = sprites.Ids();
    ASSERT_FALSE(ids.empty());

    constexpr int SHEET_W = 2048;
    constexpr int GAP = 6;
    struct Cell {
        std::string id;
        SDL_Rect box;
    };
    std::vector<Cell> cells;
    int x = GAP;
    int y = GAP;
    int rowH = 0;
    for (const std::string& id : ids) {
        const Size s = SheetSize(id);
        // Cells 640 wide start at 6, 652 and 1298; a fourth would start at 1944 and end at 2584,
        // past 2048, so it opens a new row below the tallest cell of this one.
        if (x + s.w + GAP > SHEET_W) {
            x = GAP;
            y += rowH + GAP;
            rowH = 0;
        }
        cells.push_back({id, {x, y, s.w, s.h}});
        x += s.w + GAP;
        rowH = std::max(rowH, s.h);
    }
    // The loop adds a row's height to y only when the next row opens, so the last row's height is
    // still to be added.
    const int sheetH = y + rowH + GAP;

    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, SHEET_W, sheetH, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0x2A, 0x30, 0x3C, 0xFF));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(sheet);
    ASSERT_NE(renderer, nullptr);
    {
        // The block ends the cache's life before SDL_DestroyRenderer, which frees the textures the
        // cache's entries point to.
        platform::SpriteCache cache(renderer, sprites);
        for (const Cell& c : cells) {
            const auto* entry = cache.Get(c.id, static_cast<float>(c.box.w), static_cast<float>(c.box.h),
                                          static_cast<float>(c.box.w), static_cast<float>(c.box.h),
                                          platform::Color{1, 1, 1, 1});
            ASSERT_NE(entry, nullptr) << c.id;
            // A blank sprite does not stop the loop, so one run names all of them.
            EXPECT_NE(entry->texture, nullptr) << c.id << " draws nothing";
            if (entry->texture != nullptr) {
                SDL_RenderCopy(renderer, entry->texture, nullptr, &c.box);
            }
        }
        // SDL may hold draws back in a queue; presenting carries them out on the sheet.
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);

    std::vector<uint8_t> rgba(static_cast<size_t>(SHEET_W) * sheetH * 4);
    for (int row = 0; row < sheetH; ++row) {
        // Copied row by row because the surface's pitch may be wider than the 8192 bytes of pixels
        // in a row, while the writer gets rows without padding.
        std::copy_n(static_cast<const uint8_t*>(sheet->pixels) + row * sheet->pitch, SHEET_W * 4,
                    rgba.data() + static_cast<size_t>(row) * SHEET_W * 4);
    }
    SDL_FreeSurface(sheet);
    const auto folder = std::filesystem::path(STRATOVEX_BINARY_DIR) / "frontend";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(platform::PngWriter::Write((folder / "art-sheet.png").string(), SHEET_W, sheetH, rgba));
}

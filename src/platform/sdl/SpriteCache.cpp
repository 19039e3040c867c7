/*
 * Turns a sprite id, layout size, screen size and colour into a texture, drawn on the CPU the
 * first time and looked up afterwards. A lookup tries a table of recent answers, then the map of
 * entries; on a miss a picture is rasterised or a drawer is run, and the upload step sorts the
 * result into kinds that copy faster. Lookups stamp entries with the frame number and the end of a
 * frame frees by that stamp, so entry pointers must not be kept past it.
 */
#include "platform/sdl/SpriteCache.h"

#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/SvgPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

namespace platform {

namespace {

constexpr float WHOLE_PIXEL_SLACK = 0.01f;
constexpr uint32_t OPAQUE_ENOUGH = 250;

// For example, 37.005 gives 37, while 37.4 goes up to 40, the next multiple of SIZE_STEP. Sizes
// under one pixel count as 1, so 0.3 gives 4 and a surface has at least one row and column.
int Stepped(float pixels) {
    // A sprite shown at a whole number of pixels gets a picture of exactly that size, so
    // it is copied without scaling, which the software renderer does far faster.
    const float whole = std::round(pixels);
    if (whole >= 1.0f && std::fabs(pixels - whole) < WHOLE_PIXEL_SLACK) {
        return std::min(static_cast<int>(whole), SpriteCache::MAX_SIDE);
    }
    const int p =
        static_cast<int>(std::ceil(std::max(pixels, 1.0f) / SpriteCache::SIZE_STEP)) * SpriteCache::SIZE_STEP;
    return std::min(p, SpriteCache::MAX_SIDE);
}

} // namespace

// SDL destroys a renderer's textures along with it, so the cache has to go before its renderer
// does.
SpriteCache::~SpriteCache() {
    for (auto& [key, entry] : m_entries) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
}

// Of the id, just the length and the first and last characters are hashed, so different ids can
// share a slot; Get therefore compares the whole request. The top 8 bits give 0 to 255, matching
// RECENT_SLOTS.
size_t SpriteCache::RecentSlot(const std::string& sprite, const std::array<float, 4>& sizes, uint32_t rgb) {
    uint64_t h = rgb ^ (static_cast<uint64_t>(sprite.size()) << 32);
    for (const float v : sizes) {
        uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
    }
    if (!sprite.empty()) {
        h ^= static_cast<uint8_t>(sprite.back()) |
             (static_cast<uint64_t>(static_cast<uint8_t>(sprite.front())) << 8);
    }
    return static_cast<size_t>((h * 0x9E3779B97F4A7C15ull) >> 56) % RECENT_SLOTS;
}

const SpriteCache::Entry* SpriteCache::Get(const std::string& sprite, float boxW, float boxH, float pixelW,
                                           float pixelH, const Color& tint) {
    const SDL_Color c = ToSdlColor(tint);
    const std::array<float, 4> sizes{boxW, boxH, pixelW, pixelH};
    const uint32_t rgb = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
    Recent& recent = m_recent[RecentSlot(sprite, sizes, rgb)];
    if (recent.entry != nullptr && recent.iRgb == rgb && recent.sizes == sizes && recent.sprite == sprite) {
        // Without this stamp a picture found through the table on every frame would look unused to
        // EndFrame and be freed.
        recent.entry->m_iLastFrame = m_iFrame;
        return recent.entry;
    }
    const SpriteRegistry::Picture* picture = m_sprites.FindPicture(sprite);
    const SpriteRegistry::Drawer* drawer = picture == nullptr ? m_sprites.Find(sprite) : nullptr;
    // Draw divides by the box size, so an empty box is turned away here.
    if ((picture == nullptr && drawer == nullptr) || boxW <= 0.0f || boxH <= 0.0f) {
        return nullptr;
    }
    const int w = Stepped(pixelW);
    const int h = Stepped(pixelH);
    // The key holds the numbers as raw bytes after the id: formatting them as text cost more
    // than the rest of the lookup. The layout size is taken to millionths, as printing it did.
    const std::array<int64_t, 5> numbers{std::llround(static_cast<double>(boxW) * 1e6),
                                         std::llround(static_cast<double>(boxH) * 1e6), w, h,
                                         (c.r << 16) | (c.g << 8) | c.b};
    m_sKey.assign(sprite);
    m_sKey += '|';
    // The numbers take a fixed 40 bytes at the end, so an id containing '|' cannot be confused
    // with another key. Widths of 37.4 and 38.6 both step to 40 and share a picture if the rest
    // matches.
    m_sKey.append(reinterpret_cast<const char*>(numbers.data()), sizeof numbers);
    auto it = m_entries.find(m_sKey);
    if (it == m_entries.end()) {
        // Alpha is fixed at 1 because the key leaves it out: otherwise the first caller's fade
        // would be baked in for later ones.
        const Color opaqueTint{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f};
        SDL_Surface* surface = picture != nullptr ? DrawPicture(*picture, w, h, opaqueTint)
                                                  : Draw(*drawer, boxW, boxH, w, h, opaqueTint);
        // A failed or blank drawing is stored too, with a null texture, so it is not tried again
        // on every call.
        it = m_entries.emplace(m_sKey, Upload(surface)).first;
        m_iBytes += it->second.Bytes();
    }
    it->second.m_iLastFrame = m_iFrame;
    recent.sprite = sprite;
    recent.sizes = sizes;
    recent.iRgb = rgb;
    // Growing an unordered_map does not move its elements, so this pointer holds until Free erases
    // the entry.
    recent.entry = &it->second;
    return &it->second;
}

// Slots pointing at the entry are emptied before the erase, or Get would return a dangling
// pointer. Bytes() must give the same sum here as when Get added it; the stretched copy, which may
// be made later, is not counted in it.
void SpriteCache::Free(std::unordered_map<std::string, Entry>::iterator it) {
    for (Recent& recent : m_recent) {
        if (recent.entry == &it->second) {
            recent.entry = nullptr;
        }
    }
    if (it->second.texture != nullptr) {
        SDL_DestroyTexture(it->second.texture);
    }
    m_iBytes -= it->second.Bytes();
    m_entries.erase(it);
}

// The counter moves first, so a picture used in the frame just ended has age 1 and is freed after
// 120 further frames without use.
void SpriteCache::EndFrame() {
    ++m_iFrame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        const auto next = std::next(it);
        if (m_iFrame - it->second.m_iLastFrame > KEEP_FRAMES) {
            Free(it);
        }
        it = next;
    }
    // Pictures used in the frame just ended can go too if they alone exceed the budget; they are
    // drawn again when next asked for.
    while (m_iBytes > MAX_BYTES && !m_entries.empty()) {
        Free(std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
            return a.second.m_iLastFrame < b.second.m_iLastFrame;
        }));
    }
}

SDL_Surface* SpriteCache::Draw(const SpriteRegistry::Drawer& drawer, float boxW, float boxH, int w, int h,
                               const Color& tint) {
    ++m_iRenderCount;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    // Drawn on the CPU, whatever the window's renderer is, then uploaded once.
    SDL_Renderer* soft = SDL_CreateSoftwareRenderer(surface);
    if (soft != nullptr) {
        SDL_SetRenderDrawBlendMode(soft, SDL_BLENDMODE_BLEND);
        SdlPainter painter(soft);
        painter.SetTransform(Painter::Transform::Scale(w / boxW, h / boxH));
        painter.SetTint(tint);
        drawer(painter, boxW, boxH);
        // SDL queues drawing commands, so they must be run before the pixels are read below.
        SDL_RenderFlush(soft);
        SDL_DestroyRenderer(soft);
    }
    // Blending onto a transparent surface leaves colours multiplied by their alpha; undo
    // that so the texture holds straight alpha like every other picture.
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Channel 200 at alpha 128 is stored as about 100, and (100 * 255 + 64) / 128 brings
            // back 199. The cap catches a channel that rounding left above its alpha; alpha 0
            // would divide by zero.
            if (a != 0 && a != 255) {
                auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
                row[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
            }
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

SDL_Surface* SpriteCache::DrawPicture(const SpriteRegistry::Picture& picture, int w, int h,
                                      const Color& tint) {
    ++m_iRenderCount;
    SDL_Surface* surface = SvgPicture::Render(*picture.source, w, h);
    if (surface == nullptr || (tint.r >= 1.0f && tint.g >= 1.0f && tint.b >= 1.0f)) {
        return surface;
    }
    // The rasteriser holds straight alpha already; a tint multiplies the colour channels.
    const SDL_Color t = ToSdlColor(tint);
    SDL_LockSurface(surface);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            // The division rounds down: 200 under a tint of 128 becomes 100.
            const uint32_t r = ((p >> 16) & 0xFF) * t.r / 255;
            const uint32_t g = ((p >> 8) & 0xFF) * t.g / 255;
            const uint32_t b = (p & 0xFF) * t.b / 255;
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(surface);
    return surface;
}

// The flags start true and fall at the first pixel or row that contradicts them. The pass also
// edits alpha in the surface, so it has to come before the texture and the pixel copy are made.
SpriteCache::Entry SpriteCache::Upload(SDL_Surface* surface) {
    Entry entry;
    if (surface == nullptr) {
        return entry;
    }
    const int w = surface->w;
    const int h = surface->h;
    SDL_LockSurface(surface);
    bool opaque = true;
    bool empty = true;
    bool isBanded = true;
    std::vector<uint32_t> bands(static_cast<size_t>(h));
    // Rows [solidTop, solidEnd) opaque, the others clear, while isSolid holds.
    bool isSolid = true;
    int solidTop = -1;
    int solidEnd = -1;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
        bool isRowOpaque = true;
        bool isRowClear = true;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Blending over an opaque pixel loses up to a few alpha levels to rounding; such a
            // pixel is opaque, so that the picture may be copied without blending.
            const uint32_t shown = a >= OPAQUE_ENOUGH ? 255 : a;
            opaque = opaque && shown == 255;
            empty = empty && a == 0;
            if (shown != a) {
                row[x] = (shown << 24) | (p & 0x00FFFFFFu);
            }
            // Compared after the alpha change above, so alphas 252 and 255 of one colour count as
            // equal.
            isBanded = isBanded && row[x] == row[0];
            isRowOpaque = isRowOpaque && shown == 255;
            isRowClear = isRowClear && a == 0;
        }
        bands[static_cast<size_t>(y)] = row[0];
        // Rows clear, clear, opaque, opaque, opaque, clear give solidTop 2 and solidEnd 5, so
        // three solid rows. A partly covered row, or an opaque one after solidEnd is set, ends
        // isSolid for good.
        if (isRowOpaque && solidEnd < 0) {
            solidTop = solidTop < 0 ? y : solidTop;
        } else if (isRowClear && solidTop >= 0 && solidEnd < 0) {
            solidEnd = y;
        }
        isSolid = isSolid && (isRowClear || (isRowOpaque && (solidEnd < 0)));
    }
    SDL_UnlockSurface(surface);
    if (!empty) {
        entry.texture = SDL_CreateTextureFromSurface(m_renderer, surface);
    }
    if (entry.texture != nullptr) {
        // Opaque pictures are copied without blending, which the software renderer does far faster.
        SDL_SetTextureBlendMode(entry.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        entry.width = w;
        entry.height = h;
        entry.isOpaque = opaque;
        if (isBanded && !opaque) {
            entry.arBands = std::move(bands);
        }
        if (isSolid && !opaque && solidTop >= 0) {
            entry.iSolidTop = solidTop;
            entry.iSolidRows = (solidEnd < 0 ? h : solidEnd) - solidTop;
        }
        SDL_RendererInfo info;
        if (entry.arBands.empty() && SDL_GetRendererInfo(m_renderer, &info) == 0 &&
            (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
            entry.arPixels.resize(static_cast<size_t>(w) * h);
            // Row by row, because the surface's pitch may exceed w pixels while arPixels is
            // packed.
            for (int y = 0; y < h; ++y) {
                std::memcpy(entry.arPixels.data() + static_cast<size_t>(y) * w,
                            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                            static_cast<size_t>(w) * 4);
            }
            if (!opaque) {
                entry.runs = PixelRuns(entry.arPixels, w);
            }
        }
    }
    SDL_FreeSurface(surface);
    return entry;
}

} // namespace platform

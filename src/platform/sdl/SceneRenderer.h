#pragma once

#include "platform/core/Vector2.h"
#include "platform/draw/SpriteRegistry.h"
#include "platform/scene/DrawList.h"
#include "platform/sdl/CoverSet.h"
#include "platform/sdl/DamageSet.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/LabelCache.h"
#include "platform/sdl/SdlColor.h"
#include "platform/sdl/SdlPainter.h"
#include "platform/sdl/SpriteCache.h"
#include "platform/sdl/TurnedPicture.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Component;
class Image;
class Scene;
class SceneObject;
class SpriteRenderer;
class Text;

// Draws a scene on the 1280x720 canvas, cleared black where nothing opaque paints, in the draw
// list's order: world-space sprite
// renderers through their cameras, images and labels of the canvas, each clipped to its
// camera's viewport and to the scroll views holding it. Sprites are drawn by
// the routines of the sprite registry; an empty or unregistered sprite is a plain
// rectangle of the colour. Drawing straight into the window, it may draw only what changed
// since the frame the window holds.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, FontSet& fonts, const SpriteRegistry& sprites);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Works out what the scene shows now, the whole picture moved by `offset` canvas pixels,
    // for DrawPrepared, and returns a hash of it: equal values draw the same picture, so an
    // unchanged frame can be skipped.
    uint64_t Prepare(const Scene& scene, const Vector2& offset = {});
    // Draws what Prepare found, the scene as it was then. With `isChangesOnly`, when the
    // renderer draws straight into the window and the window still holds the frame drawn into
    // it last, only the areas where the two frames differ are drawn.
    void DrawPrepared(bool isChangesOnly);
    // Draws every visible object, the whole picture moved by `offset` canvas pixels.
    void Draw(const Scene& scene, const Vector2& offset = {});
    // Forgets the frame the window holds, so that the next frame is drawn whole.
    void ForgetShown() { m_shown.isValid = false; }
    // Canvas pixels the last frame drawn painted again.
    int64_t GetRepaintedArea() const { return m_iRepaintedArea; }
    // When the last frame was drawn straight into the window and only where it changed, the
    // window rectangles it changed, for the window to show only those; null otherwise.
    const std::vector<SDL_Rect>* GetChangedAreas() const { return isDrawnInPart ? &m_changed : nullptr; }
    LabelCache& Labels() { return m_labels; }
    SpriteCache& Sprites() { return m_spriteCache; }
    // Pictures of one colour per row and translucent rectangles blended straight into the
    // window so far.
    uint64_t GetDirectBlends() const { return m_iDirectBlends; }
    // Maps the object's layout box, (0,0)-(width,height) with y downwards, onto the canvas.
    static Painter::Transform BoxToCanvas(const SceneObject& object, const Camera* camera);

private:
    // A component an item draws, found once a frame.
    struct Look {
        enum class Kind : uint8_t { Image, Sprite, Text };
        Kind kind;
        const Component* component;
    };
    // What Prepare found for an item: its looks, m_looks[firstLook..lastLook), and a hash of
    // everything that decides how it is drawn.
    struct Prepared {
        uint32_t firstLook = 0;
        uint32_t lastLook = 0;
        uint64_t iSignature = 0;
    };
    // An item of the frame the window holds: where it painted (m_shown.areas[firstArea..lastArea),
    // the parts of its bounds no opaque item hid) and whether it was drawn in a way that cutting
    // it at a rectangle's edge changes (a stretched picture is sampled anew for each piece).
    struct ShownItem {
        const SceneObject* object = nullptr;
        uint64_t iSignature = 0;
        std::optional<SDL_Rect> bounds; // none when unknown, or not worked out as it was hidden
        uint32_t firstArea = 0;
        uint32_t lastArea = 0;
        bool isClipSensitive = false;
    };
    struct Shown {
        bool isValid = false;
        const SDL_Surface* surface = nullptr;
        const void* pixels = nullptr;
        int width = 0;
        int height = 0;
        Vector2 offset;
        std::vector<ShownItem> items;
        std::vector<SDL_Rect> areas;
        std::unordered_map<const SceneObject*, size_t> index;
    };
    // Where a label's texture goes on the canvas, and how it is turned.
    struct LabelPlace {
        SDL_Texture* texture = nullptr;
        SDL_FRect dst{};
        double angle = 0.0;
        bool isScaled = false;
    };

    // Hashes what decides how item i is drawn.
    uint64_t ItemSignature(size_t i) const;
    // The canvas rectangle item i may paint in; empty when it paints nothing, none when that
    // cannot be told.
    std::optional<SDL_Rect> ItemBounds(size_t i);
    // Sets m_damage to where this frame differs from the one the window holds; false when
    // the whole canvas is to be drawn.
    bool FindDamage();
    // Keeps what this frame drew for the next one's FindDamage.
    void RecordShown(const SDL_Surface* surface);
    // The rectangles of item i's parts that its bounds hold, appended to `out`.
    void AppendAreas(size_t i, const std::optional<SDL_Rect>& bounds, std::vector<SDL_Rect>& out) const;
    void DrawItem(size_t i);
    // Whether drawing item i in pieces may change its pixels or cost much more than drawing it
    // whole: turned, mirrored or stretched copies.
    bool IsCutSensitive(size_t i) const;
    // Sets m_stripEdges, the rows between the bands of rows drawn one after the other: every
    // STRIP_ROWS rows, but never through an item of the damage that is sensitive to cuts.
    void FindStrips();
    std::optional<LabelPlace> PlaceLabel(const SceneObject& object, const Text& text,
                                         const Painter::Transform& box, bool isWorld);
    // Where an item may paint on the canvas, moved by `offset`: its camera's viewport and the scroll views
    // holding it; none when neither limits it.
    static std::optional<SDL_Rect> ClipRect(const DrawList::Item& item, const Vector2& offset);
    static bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b);
    // The canvas pixels item i surely paints over with opaque pixels, when it is one axis-aligned
    // opaque picture or rectangle; its outer bounds otherwise go in `bounds` (none when unknown, as
    // labels may run past their box).
    std::optional<SDL_Rect> OpaqueCover(size_t i, std::optional<SDL_Rect>& bounds);
    // Works out, back to front, the parts of each item that later opaque items leave visible:
    // m_parts[m_partRanges[i].first..second) are item i's clip rectangles, the item's own clip
    // when nothing covers it. m_boxes[i], each item's canvas box, is worked out by Prepare.
    void FindVisibleParts(const Vector2& offset);
    // Clears the canvas, black, where no opaque item will paint (of the damage only, unless whole).
    void ClearUncovered(bool isWhole);
    void DrawImage(const SceneObject& object, const Image& image, const Painter::Transform& box);
    void DrawSpriteRenderer(const SceneObject& object, const SpriteRenderer& sprite,
                            const Painter::Transform& box);
    void DrawText(const SceneObject& object, const Text& text, const Painter::Transform& box, bool isWorld);
    // A part of the box, in box units, and the part of the picture shown there (0..1).
    struct Region {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
    };
    // Draws regions of the sprite's picture (a plain rectangle of the colour when the
    // sprite has no drawer) in the box.
    void DrawSprite(const std::string& sprite, const Color& color, const Painter::Transform& box, float w,
                    float h, const std::vector<Region>& regions);
    // Whether the box shows the picture at its own size, axis-aligned and not mirrored.
    static bool IsShownUnscaled(const SpriteCache::Entry& picture, const Painter::Transform& box, float w,
                                float h);
    // The sprite's picture when the box shows it at its own size, axis-aligned and not mirrored.
    const SpriteCache::Entry* UnscaledPicture(const std::string& sprite, const Color& color,
                                              const Painter::Transform& box, float w, float h);
    // A picture scrolled by (fx, fy) of its size, when it is shown at its own size: its pieces
    // copied on whole pixels; false when it is not.
    bool DrawWrapped(const std::string& sprite, const Color& color, const Painter::Transform& box, float w,
                     float h, float fx, float fy);
    void DrawTextureRegion(const SpriteCache::Entry& picture, const Painter::Transform& box, const Region& r);
    // Whether the picture, turned or stretched, may be blended straight into the window as SDL
    // would blend it: a translucent picture blended at full alpha, smoothly scaled.
    bool IsSmoothBlended(const SpriteCache::Entry& picture) const;
    // The whole picture stretched to `dst` from its stretched copy, as SDL stretches it; false,
    // having drawn nothing, when SDL is to draw it.
    bool DrawStretched(const SpriteCache::Entry& picture, const SDL_FRect& dst);
    void DrawPlainRegion(const Color& color, const Painter::Transform& box, const Region& r);
    static bool IsWholeRect(const SDL_FRect& rect);
    // A big translucent rectangle as a copy of a texture of its colour, which the software
    // renderer blends about three times faster than it fills; false when it cannot.
    bool DrawVeil(const SDL_Color& color, const SDL_FRect& rect);
    // A wedge of the picture clockwise from twelve o'clock (radial fill).
    void DrawRadial(const std::string& sprite, const Color& color, const Painter::Transform& box, float w,
                    float h, float fill);

    static constexpr int VEIL_WIDTH = 1280;
    static constexpr int VEIL_HEIGHT = 720;
    static constexpr float VEIL_MIN_AREA = 4096.0f; // smaller fills are cheap enough
    // How far an opaque cover stays inside its box, and an item's bounds reach past it, in pixels.
    static constexpr int EDGE_MARGIN = 2;
    // How far a turned picture's or label's pixels may reach past its turned box.
    static constexpr int TURN_MARGIN = 3;
    static constexpr int STRIP_ROWS = 48;
    // How far a turned copy's size may be from the picture's own, in pixels, and still be taken
    // as that size: the rounding of the turn's sine and cosine.
    static constexpr float TURN_SIZE_NOISE = 0.01f;

    SDL_Renderer* m_renderer;
    std::optional<SDL_Rect> m_clip; // the renderer's clip rectangle while drawing
    bool isSoftware = false;
    uint64_t m_iDirectBlends = 0;
    SDL_Texture* m_veil = nullptr;
    std::optional<uint32_t> m_iVeilColor;
    FontSet& m_fonts;
    const SpriteRegistry& m_sprites;
    SdlPainter m_painter;
    LabelCache m_labels;
    SpriteCache m_spriteCache;
    std::vector<DrawList::Item> m_items;
    std::vector<Look> m_looks;
    std::vector<Prepared> m_prepared;
    Vector2 m_offset;
    // Per item of this frame: its bounds when known, and whether it was drawn cut-sensitively.
    std::vector<std::optional<SDL_Rect>> m_bounds;
    std::vector<char> m_isBoundsKnown;
    std::vector<char> m_isClipSensitive;
    std::vector<char> m_isOldMatched;
    std::vector<SDL_Rect> m_areas;
    std::vector<int> m_stripEdges;
    std::vector<size_t> m_damagedItems; // of this frame, the items that show in the damage
    bool isDrawnClipSensitive = false;  // set by the item being drawn
    bool isExactCover = false;          // drawn at the canvas's own scale, opaque items cover exactly
    Shown m_shown;
    Shown m_next;
    DamageSet m_damage;
    int64_t m_iRepaintedArea = 0;
    bool isDrawnInPart = false;
    std::vector<SDL_Rect> m_changed;
    std::vector<std::optional<SDL_Rect>> m_parts;
    std::vector<std::pair<size_t, size_t>> m_partRanges;
    std::vector<Painter::Transform> m_boxes;
    CoverSet m_covers;
    TurnedPicture m_turned; // reused from one turned picture to the next
    std::vector<SDL_Rect> m_pieces;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<PaintVertex> m_clipped;
    std::vector<int> m_clippedIndices;
};

} // namespace platform

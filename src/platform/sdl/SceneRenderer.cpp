/*
 * Draws a scene's images, sprites and labels through an SDL renderer, and repaints just the
 * changed parts where the window's pixels can be reached. Prepare flattens the scene into lists
 * that share one index; DrawPrepared finds what shows, compares it with the frame before, clears,
 * draws back to front and records the result. The lists point into the scene, so it must stay
 * unchanged between those two calls. Pictures take direct routes through WindowBlender where these
 * apply, and SDL's own copies otherwise. Covers and damage must err on the careful side, or stale
 * pixels stay on screen.
 */
#include "platform/sdl/SceneRenderer.h"

#include "platform/sdl/FrameSignature.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowBlender.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>
#include <typeinfo>

namespace platform {

namespace {

std::vector<PaintPoint> Mapped(const Painter::Transform& t, const std::vector<PaintPoint>& pts) {
    std::vector<PaintPoint> out;
    out.reserve(pts.size());
    for (const PaintPoint& p : pts) {
        out.push_back(t.Apply(p));
    }
    return out;
}

// Brings an offset into one picture length: 1.25 gives 0.25 and -0.25 gives 0.75. A tiny negative
// value can round up to 1.
float Wrap01(float v) {
    return v - std::floor(v);
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts, const SpriteRegistry& sprites)
    : m_renderer(renderer), m_fonts(fonts), m_sprites(sprites), m_painter(renderer),
      m_labels(renderer, fonts), m_spriteCache(renderer, sprites) {
    SDL_RendererInfo info;
    // When the query fails the renderer counts as not software, and the routes that depend on it
    // are left out.
    isSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SceneRenderer::~SceneRenderer() {
    if (m_veil != nullptr) {
        SDL_DestroyTexture(m_veil);
    }
}

// Gives the map from box units, with the origin at the top-left corner and y downwards, to canvas
// pixels. A canvas object of 100 by 40 with a centred pivot, moved to (200, 100) and otherwise
// unscaled, has its corner at (-50, -20) and maps with an origin of (150, 80).
Painter::Transform SceneRenderer::BoxToCanvas(const SceneObject& object, const Camera* camera) {
    const Vector2 size = object.size;
    const bool world = camera != nullptr;
    // The box's top-left corner in the object's local space: the pivot sits at the position;
    // world space has y upwards, so the box's y runs against it.
    const Vector2 corner = world ? Vector2{-object.pivot.x * size.x, (1.0f - object.pivot.y) * size.y}
                                 : Vector2{-object.pivot.x * size.x, -object.pivot.y * size.y};
    const float down = world ? -1.0f : 1.0f;
    const Affine2 space = object.SpaceMatrix();
    // The corner and one unit step along each box axis are mapped; their differences are the
    // columns of the matrix, so turns and scales need no separate treatment.
    Vector2 o = space.Apply(corner);
    Vector2 ex = space.Apply(corner + Vector2{1.0f, 0.0f});
    Vector2 ey = space.Apply(corner + Vector2{0.0f, down});
    if (world) {
        o = camera->WorldToCanvas(o);
        ex = camera->WorldToCanvas(ex);
        ey = camera->WorldToCanvas(ey);
    }
    return {ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y, o.x, o.y};
}

// Collects what the scene draws and returns a signature of it that a caller can compare between
// frames. DrawPrepared works from the lists and the offset left here.
uint64_t SceneRenderer::Prepare(const Scene& scene, const Vector2& offset) {
    DrawList::Build(scene, m_items);
    m_offset = offset;
    m_looks.clear();
    m_prepared.clear();
    m_boxes.clear();
    // Only items that draw something are kept: the rest change no pixel.
    size_t kept = 0;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const DrawList::Item& item = m_items[i];
        if (item.camera == nullptr && item.object->IsInWorldSpace()) {
            continue; // a world no camera looks at
        }
        Prepared prepared;
        // The item's looks are the half-open range from firstLook to lastLook, in component order,
        // which is also their drawing order.
        prepared.firstLook = static_cast<uint32_t>(m_looks.size());
        // The drawn kinds are final classes, so comparing types finds them as a cast would, and
        // far faster on the few hundred components a frame holds.
        static_assert(std::is_final_v<Image> && std::is_final_v<SpriteRenderer> && std::is_final_v<Text>);
        for (const auto& component : item.object->Components()) {
            const std::type_info& type = typeid(*component);
            if (type == typeid(Image)) {
                m_looks.push_back({Look::Kind::Image, component.get()});
            } else if (type == typeid(SpriteRenderer)) {
                m_looks.push_back({Look::Kind::Sprite, component.get()});
            } else if (type == typeid(Text)) {
                m_looks.push_back({Look::Kind::Text, component.get()});
            }
        }
        prepared.lastLook = static_cast<uint32_t>(m_looks.size());
        if (prepared.firstLook == prepared.lastLook) {
            continue;
        }
        // Items are moved down in place. kept never passes i, so no unread item is overwritten,
        // and pushing to m_prepared and m_boxes in the same step keeps one index valid for all
        // three lists.
        m_items[kept++] = item;
        m_prepared.push_back(prepared);
        m_boxes.push_back(
            Painter::Transform::Translate(offset.x, offset.y).Then(BoxToCanvas(*item.object, item.camera)));
    }
    m_items.resize(kept);
    // A second pass, because an item's signature reads its finished entries in m_prepared and
    // m_boxes. The object's address goes in as well, so identity and order count in the frame's
    // value.
    FrameSignature sig;
    sig.Add(offset.x);
    sig.Add(offset.y);
    for (size_t i = 0; i < m_items.size(); ++i) {
        m_prepared[i].iSignature = ItemSignature(i);
        sig.Add(m_items[i].object);
        sig.Add(m_prepared[i].iSignature);
    }
    return sig.Value();
}

// Hashes what decides an item's pixels. A look property that drawing comes to depend on has to be
// added here too, or FindDamage takes a changed item for an unchanged one and leaves its old
// pixels standing.
uint64_t SceneRenderer::ItemSignature(size_t i) const {
    const DrawList::Item& item = m_items[i];
    const SceneObject& object = *item.object;
    FrameSignature sig;
    auto addColor = [&sig](const Color& c) {
        for (const float v : {c.r, c.g, c.b, c.a}) {
            sig.Add(v);
        }
    };
    sig.Add(item.camera);
    // Clip and viewport can change what shows of an item while its box stays the same.
    if (item.clip) {
        for (const float v : {item.clip->x, item.clip->y, item.clip->w, item.clip->h}) {
            sig.Add(v);
        }
    }
    if (item.camera != nullptr) {
        const Rect& v = item.camera->viewport;
        for (const float f : {v.x, v.y, v.w, v.h}) {
            sig.Add(f);
        }
    }
    const Painter::Transform& box = m_boxes[i];
    // The box already contains the frame's offset and the camera's view, so a moved camera changes
    // the signatures of the items it moves.
    for (const float v : {box.a, box.b, box.c, box.d, box.tx, box.ty, object.size.x, object.size.y}) {
        sig.Add(v);
    }
    for (uint32_t k = m_prepared[i].firstLook; k < m_prepared[i].lastLook; ++k) {
        const Look& look = m_looks[k];
        sig.Add(look.component);
        switch (look.kind) {
        case Look::Kind::Image: {
            const auto& image = static_cast<const Image&>(*look.component);
            sig.Add(static_cast<uint64_t>(image.enabled));
            sig.Add(image.sprite);
            addColor(image.color);
            sig.Add(image.fillAmount);
            sig.Add(static_cast<uint64_t>(image.fillMethod));
            break;
        }
        case Look::Kind::Sprite: {
            const auto& sprite = static_cast<const SpriteRenderer&>(*look.component);
            sig.Add(static_cast<uint64_t>(sprite.enabled));
            sig.Add(sprite.sprite);
            addColor(sprite.color);
            sig.Add(static_cast<uint64_t>(sprite.flipX));
            sig.Add(sprite.textureOffset.x);
            sig.Add(sprite.textureOffset.y);
            break;
        }
        case Look::Kind::Text: {
            const auto& text = static_cast<const Text&>(*look.component);
            sig.Add(static_cast<uint64_t>(text.IsEnabled()));
            sig.Add(text.GetText());
            addColor(text.GetColor());
            sig.Add(static_cast<uint64_t>(text.FontSize()));
            sig.Add(static_cast<uint64_t>(text.GetHAlign()));
            sig.Add(static_cast<uint64_t>(text.GetVAlign()));
            sig.Add(static_cast<uint64_t>(text.IsRichText()));
            break;
        }
        }
    }
    return sig.Value();
}

// Repaints the whole canvas, yet still leaves a record that a later DrawPrepared(true) can compare
// with.
void SceneRenderer::Draw(const Scene& scene, const Vector2& offset) {
    Prepare(scene, offset);
    DrawPrepared(false);
}

// Draws the prepared items. isChangesOnly is a permission, not a promise: the whole canvas is
// painted when the last frame's pixels cannot be built on.
void SceneRenderer::DrawPrepared(bool isChangesOnly) {
    const SDL_Surface* surface = WindowBlender::DirectSurface(m_renderer);
    // Set before FindVisibleParts, since OpaqueCover reads it to decide whether a cover may go
    // without its margin.
    isExactCover = surface != nullptr;
    // Must come before FindDamage and ClearUncovered, which use the parts and covers found here.
    FindVisibleParts(m_offset);
    const size_t n = m_items.size();
    // Bounds and flags are per item and per frame. FindDamage fills them when it runs; otherwise
    // they are completed while drawing and in RecordShown.
    m_bounds.assign(n, std::nullopt);
    m_isBoundsKnown.assign(n, 0);
    m_isClipSensitive.assign(n, 0);
    const bool isWhole =
        !(isChangesOnly && surface != nullptr && m_shown.isValid && m_shown.surface == surface &&
          m_shown.pixels == surface->pixels && m_shown.width == surface->w && m_shown.height == surface->h &&
          m_shown.offset.x == m_offset.x && m_shown.offset.y == m_offset.y && FindDamage());
    // Clearing comes before the items, and touches no more than the damage when the frame is drawn
    // in part.
    ClearUncovered(isWhole);
    m_iRepaintedArea =
        isWhole ? static_cast<int64_t>(SdlWindow::CANVAS_WIDTH) * SdlWindow::CANVAS_HEIGHT : m_damage.Area();
    isDrawnInPart = !isWhole;
    m_changed.clear();
    // m_changed lists the repainted areas cut to the canvas; after a whole repaint it stays empty
    // and isDrawnInPart is false.
    if (!isWhole) {
        const SDL_Rect canvas{0, 0, SdlWindow::CANVAS_WIDTH, SdlWindow::CANVAS_HEIGHT};
        for (const SDL_Rect& damage : m_damage.Rects()) {
            const SDL_Rect area = CoverSet::Intersect(damage, canvas);
            if (!CoverSet::IsEmpty(area)) {
                m_changed.push_back(area);
            }
        }
    }
    bool isClipSet = false;
    auto drawIn = [&](size_t i, const std::optional<SDL_Rect>& clip) {
        // SDL's clip is set again only when it differs. m_clip must match it, because the direct
        // blends do not go through SDL and cut by m_clip instead.
        if (!isClipSet || !SameClip(clip, m_clip)) {
            SDL_RenderSetClipRect(m_renderer, clip ? &*clip : nullptr);
            m_clip = clip;
            isClipSet = true;
        }
        // The drawing code raises this flag when it stretches something; it is gathered over all
        // the pieces an item is drawn in.
        isDrawnClipSensitive = false;
        DrawItem(i);
        m_isClipSensitive[i] = m_isClipSensitive[i] || isDrawnClipSensitive;
    };
    if (isWhole) {
        // Items go from back to front. One that is partly hidden is drawn once for each visible
        // part, with the clip set to that part.
        for (size_t i = 0; i < n; ++i) {
            for (size_t part = m_partRanges[i].first; part < m_partRanges[i].second; ++part) {
                drawIn(i, m_parts[part]);
            }
        }
    } else {
        // A band of rows at a time, so that the rows all its items paint stay in the
        // processor's cache from one item to the next.
        FindStrips();
        // Only the items that show somewhere in the damage are walked in every band.
        m_damagedItems.clear();
        for (size_t i = 0; i < n; ++i) {
            if (m_partRanges[i].first != m_partRanges[i].second &&
                (!m_bounds[i] || m_damage.Meets(*m_bounds[i]))) {
                m_damagedItems.push_back(i);
            }
        }
        const SDL_Rect canvas{0, 0, SdlWindow::CANVAS_WIDTH, SdlWindow::CANVAS_HEIGHT};
        // Each band walks the items in scene order, so later ones still cover earlier ones; since
        // bands do not overlap, the order between bands does not matter.
        for (size_t s = 0; s + 1 < m_stripEdges.size(); ++s) {
            const SDL_Rect strip{0, m_stripEdges[s], SdlWindow::CANVAS_WIDTH,
                                 m_stripEdges[s + 1] - m_stripEdges[s]};
            for (const size_t i : m_damagedItems) {
                // Only where the item paints: a turned picture costs as much however little of it shows.
                const SDL_Rect within = CoverSet::Intersect(strip, m_bounds[i] ? *m_bounds[i] : canvas);
                if (CoverSet::IsEmpty(within)) {
                    continue;
                }
                for (size_t part = m_partRanges[i].first; part < m_partRanges[i].second; ++part) {
                    // A clip is the overlap of band, item bounds, visible part and damage. A
                    // translucent item painted twice on one pixel would show too strongly, so the
                    // parts, and likewise the damage rectangles, are relied on not to overlap
                    // among themselves.
                    const SDL_Rect reach =
                        m_parts[part] ? CoverSet::Intersect(*m_parts[part], within) : within;
                    for (const SDL_Rect& damage : m_damage.Rects()) {
                        const SDL_Rect clip = CoverSet::Intersect(reach, damage);
                        if (!CoverSet::IsEmpty(clip)) {
                            drawIn(i, clip);
                        }
                    }
                }
            }
        }
    }
    // The next frame's ClearUncovered fills without setting a clip of its own, so none may be left
    // behind.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_clip.reset();
    m_painter.SetClip({});
    // Recording follows the drawing because it stores the clip flags found on the way. Without a
    // surface the old record is dropped, and the next frame is painted whole.
    if (surface != nullptr) {
        RecordShown(surface);
    } else {
        m_shown.isValid = false;
    }
    // After RecordShown, which may still fetch labels to measure them. A label whose item is
    // unchanged and undamaged is not fetched in a partial frame, so its texture can age out and be
    // rendered again later.
    m_labels.EndFrame();
    m_spriteCache.EndFrame();
}

// Tells whether a band edge through the item would alter its pixels or make it costly. FindStrips
// asks before anything is drawn in this frame.
bool SceneRenderer::IsCutSensitive(size_t i) const {
    // Carried over from the last frame by FindDamage for an unchanged item.
    if (m_isClipSensitive[i]) {
        return true;
    }
    const Painter::Transform& box = m_boxes[i];
    // Turned or mirrored copies are made whole before they are cut, whatever shows of them.
    if (std::fabs(box.b) >= 1e-4f || std::fabs(box.c) >= 1e-4f || box.a <= 0.0f || box.d <= 0.0f) {
        return true;
    }
    const SceneObject& object = *m_items[i].object;
    // The small tolerance takes in float noise: 64.005 passes as whole, 64.5 does not.
    auto isWhole = [](float v) { return std::fabs(v - std::round(v)) < 0.01f; };
    for (uint32_t k = m_prepared[i].firstLook; k < m_prepared[i].lastLook; ++k) {
        const Look& look = m_looks[k];
        switch (look.kind) {
        case Look::Kind::Image:
        case Look::Kind::Sprite: {
            // A picture not shown on whole pixels may be stretched; plain rectangles are not.
            const std::string& sprite = look.kind == Look::Kind::Image
                                            ? static_cast<const Image*>(look.component)->sprite
                                            : static_cast<const SpriteRenderer*>(look.component)->sprite;
            if (!sprite.empty() && (!isWhole(box.a * object.size.x) || !isWhole(box.d * object.size.y))) {
                return true;
            }
            // This mirroring is not in the box yet; DrawSpriteRenderer folds it in later, so the
            // scale test above cannot see it.
            if (look.kind == Look::Kind::Sprite &&
                static_cast<const SpriteRenderer*>(look.component)->flipX) {
                return true;
            }
            break;
        }
        case Look::Kind::Text:
            // Canvas labels are scaled as pictures.
            if (m_items[i].camera == nullptr && (box.a != 1.0f || box.d != 1.0f)) {
                return true;
            }
            break;
        }
    }
    return false;
}

// Cuts the canvas into bands of STRIP_ROWS rows and then removes the edges that would run through
// sensitive items. The list stays in rising order, and two neighbouring entries bound one band.
void SceneRenderer::FindStrips() {
    m_stripEdges.clear();
    for (int y = 0; y <= SdlWindow::CANVAS_HEIGHT; y += STRIP_ROWS) {
        m_stripEdges.push_back(y);
    }
    if (m_stripEdges.back() != SdlWindow::CANVAS_HEIGHT) {
        m_stripEdges.push_back(SdlWindow::CANVAS_HEIGHT);
    }
    // No edge runs through an item that cutting changes or makes costly.
    for (size_t i = 0; i < m_items.size(); ++i) {
        const bool isShown = m_partRanges[i].first != m_partRanges[i].second;
        // A shown item without bounds cannot be kept clear of the edges, so one band takes the
        // whole height.
        if (!m_bounds[i] && isShown && IsCutSensitive(i)) {
            m_stripEdges = {0, SdlWindow::CANVAS_HEIGHT}; // it may paint anywhere
            return;
        }
        if (!m_bounds[i] || CoverSet::IsEmpty(*m_bounds[i]) || !m_damage.Meets(*m_bounds[i]) ||
            !IsCutSensitive(i)) {
            continue;
        }
        // The canvas's own top and bottom stay: an item hanging off it must not drop the band it shows in.
        const int top = std::max(m_bounds[i]->y, 0);
        const int bottom = std::min(m_bounds[i]->y + m_bounds[i]->h, SdlWindow::CANVAS_HEIGHT);
        // With edges at 0, 64, 128 and 192 and an item on rows 50 to 149, the edges 64 and 128 go
        // and one band runs from 0 to 192. Edges lying exactly on the item's top or bottom cut
        // nothing and stay.
        std::erase_if(m_stripEdges, [&](int y) { return y > top && y < bottom; });
    }
}

// Later components are painted over earlier ones. A camera on the item means its labels are laid
// out in world space.
void SceneRenderer::DrawItem(size_t i) {
    const SceneObject& object = *m_items[i].object;
    const Painter::Transform& box = m_boxes[i];
    for (uint32_t k = m_prepared[i].firstLook; k < m_prepared[i].lastLook; ++k) {
        const Look& look = m_looks[k];
        switch (look.kind) {
        case Look::Kind::Image:
            DrawImage(object, static_cast<const Image&>(*look.component), box);
            break;
        case Look::Kind::Sprite:
            DrawSpriteRenderer(object, static_cast<const SpriteRenderer&>(*look.component), box);
            break;
        case Look::Kind::Text:
            DrawText(object, static_cast<const Text&>(*look.component), box, m_items[i].camera != nullptr);
            break;
        }
    }
}

// Finds the canvas area an item can paint. An empty rectangle means it paints nothing, while no
// value means the area is unknown and has to be taken as anywhere. Measuring a label goes through
// PlaceLabel and may render its texture.
std::optional<SDL_Rect> SceneRenderer::ItemBounds(size_t i) {
    const DrawList::Item& item = m_items[i];
    const SceneObject& object = *item.object;
    const Painter::Transform& box = m_boxes[i];
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    bool isAny = false;
    auto take = [&](float x, float y) {
        x0 = isAny ? std::min(x0, x) : x;
        y0 = isAny ? std::min(y0, y) : y;
        x1 = isAny ? std::max(x1, x) : x;
        y1 = isAny ? std::max(y1, y) : y;
        isAny = true;
    };
    // Turned copies get TURN_MARGIN instead of EDGE_MARGIN; a turned label further down also
    // switches to it.
    bool isTurned = std::fabs(box.b) >= 1e-4f || std::fabs(box.c) >= 1e-4f;
    for (uint32_t k = m_prepared[i].firstLook; k < m_prepared[i].lastLook; ++k) {
        const Look& look = m_looks[k];
        if (look.kind != Look::Kind::Text) {
            // Pictures, plain rectangles and their wedges keep to the box.
            for (const auto& [u, v] : {std::array<float, 2>{0.0f, 0.0f},
                                       {object.size.x, 0.0f},
                                       {0.0f, object.size.y},
                                       {object.size.x, object.size.y}}) {
                const PaintPoint p = box.Apply({u, v});
                take(p.x, p.y);
            }
            continue;
        }
        const auto& text = static_cast<const Text&>(*look.component);
        const std::optional<LabelPlace> place = PlaceLabel(object, text, box, item.camera != nullptr);
        if (!place) {
            continue;
        }
        // A turned label turns about its centre.
        const float cx = place->dst.x + place->dst.w / 2.0f;
        const float cy = place->dst.y + place->dst.h / 2.0f;
        const double turn = place->angle * std::numbers::pi / 180.0;
        const float cosine = static_cast<float>(std::fabs(std::cos(turn)));
        const float sine = static_cast<float>(std::fabs(std::sin(turn)));
        // Half the extent of the turned rectangle: a label of 100 by 20 turned by 90 degrees has a
        // cosine of 0 and a sine of 1, which gives 10 across and 50 down.
        const float hw = (cosine * place->dst.w + sine * place->dst.h) / 2.0f;
        const float hh = (sine * place->dst.w + cosine * place->dst.h) / 2.0f;
        take(cx - hw, cy - hh);
        take(cx + hw, cy + hh);
        isTurned = isTurned || std::fabs(place->angle) >= 0.01;
    }
    if (!isAny) {
        return SDL_Rect{0, 0, 0, 0};
    }
    // Checked before the casts below, since converting a float that does not fit an int is
    // undefined.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1) ||
        std::max(std::fabs(x0), std::fabs(x1)) > 1e6f || std::max(std::fabs(y0), std::fabs(y1)) > 1e6f) {
        return std::nullopt;
    }
    const int margin = isTurned ? TURN_MARGIN : EDGE_MARGIN;
    // Rounded outwards before the margin is added: 10.3 to 20.2 becomes 10 to 21, plus the margin
    // on both sides.
    const int bx0 = static_cast<int>(std::floor(x0)) - margin;
    const int by0 = static_cast<int>(std::floor(y0)) - margin;
    SDL_Rect bounds{bx0, by0, static_cast<int>(std::ceil(x1)) + margin - bx0,
                    static_cast<int>(std::ceil(y1)) + margin - by0};
    // The clip is applied last, so the margin does not reach outside a viewport or scroll view.
    if (const std::optional<SDL_Rect> clip = ClipRect(item, m_offset)) {
        bounds = CoverSet::Intersect(bounds, *clip);
    }
    return CoverSet::IsEmpty(bounds) ? SDL_Rect{0, 0, 0, 0} : bounds;
}

// Appends the areas where an item really shows: its visible parts cut to the canvas and, if known,
// to its bounds. Both the new frame's damage and the record for the next one come from here, so
// the two are comparable.
void SceneRenderer::AppendAreas(size_t i, const std::optional<SDL_Rect>& bounds,
                                std::vector<SDL_Rect>& out) const {
    const SDL_Rect canvas{0, 0, SdlWindow::CANVAS_WIDTH, SdlWindow::CANVAS_HEIGHT};
    for (size_t part = m_partRanges[i].first; part < m_partRanges[i].second; ++part) {
        SDL_Rect area = m_parts[part] ? CoverSet::Intersect(*m_parts[part], canvas) : canvas;
        if (bounds) {
            area = CoverSet::Intersect(area, *bounds);
        }
        if (!CoverSet::IsEmpty(area)) {
            out.push_back(area);
        }
    }
}

// Collects in m_damage what differs from the recorded frame: the old and new areas of changed
// items, and the places of those that are gone. False means that a partial repaint would not be
// reliable and the whole canvas is due.
bool SceneRenderer::FindDamage() {
    m_damage.Clear();
    m_isOldMatched.assign(m_shown.items.size(), 0);
    // Matched items must keep a rising old index. If A, B, C becomes A, C, B, then C gives 2 and B
    // gives 1, and the frame is painted whole; with B merely removed, the indices 0 and 2 still
    // rise.
    std::optional<size_t> lastOld;
    for (size_t i = 0; i < m_items.size(); ++i) {
        const auto found = m_shown.index.find(m_items[i].object);
        const ShownItem* old = found == m_shown.index.end() ? nullptr : &m_shown.items[found->second];
        if (old != nullptr) {
            // Items drawn in another order may cover each other differently.
            if (lastOld && found->second <= *lastOld) {
                return false;
            }
            lastOld = found->second;
            m_isOldMatched[found->second] = 1;
        }
        // Bounds are worked out only for items that show: a hidden label is not laid out.
        const bool isShown = m_partRanges[i].first != m_partRanges[i].second;
        // An unchanged item adds no damage of its own. If something above it moves away, that
        // item's old areas bring this one back into the repaint.
        if (old != nullptr && old->iSignature == m_prepared[i].iSignature) {
            // The old bounds are missing when the item was hidden before; they are then worked out
            // now if it shows.
            m_bounds[i] = old->bounds ? old->bounds : (isShown ? ItemBounds(i) : std::nullopt);
            m_isBoundsKnown[i] = 1;
            m_isClipSensitive[i] = old->isClipSensitive;
            continue;
        }
        // Changed, or new: where it was and where it is now are drawn again.
        if (old != nullptr) {
            for (uint32_t a = old->firstArea; a < old->lastArea; ++a) {
                m_damage.Add(m_shown.areas[a]);
            }
        }
        // The old areas above erase the item where it was, and the new ones paint it where it is.
        // An object not in the record has just the new ones.
        m_bounds[i] = isShown ? ItemBounds(i) : std::nullopt;
        m_isBoundsKnown[i] = 1;
        m_areas.clear();
        AppendAreas(i, m_bounds[i], m_areas);
        for (const SDL_Rect& area : m_areas) {
            m_damage.Add(area);
        }
    }
    // What is left unmatched belonged to objects that are no longer drawn, so their places have to
    // be painted over.
    for (size_t j = 0; j < m_shown.items.size(); ++j) {
        if (!m_isOldMatched[j]) {
            for (uint32_t a = m_shown.items[j].firstArea; a < m_shown.items[j].lastArea; ++a) {
                m_damage.Add(m_shown.areas[a]);
            }
        }
    }
    // An item drawn in a way that cutting changes is drawn whole, or not at all.
    for (size_t round = 0;; ++round) {
        m_damage.Reduce();
        bool isGrown = false;
        // Damage that partly touches a sensitive item grows to its full bounds. That growth may
        // touch another such item, so the pass repeats until nothing grows.
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_isClipSensitive[i]) {
                // Without bounds there is nothing to grow the damage to.
                if (!m_bounds[i]) {
                    return false;
                }
                if (m_damage.Meets(*m_bounds[i]) && !m_damage.Holds(*m_bounds[i])) {
                    m_damage.Add(*m_bounds[i]);
                    isGrown = true;
                }
            }
        }
        if (!isGrown) {
            break;
        }
        // A limit on the rounds; past it the whole canvas is painted instead.
        if (round > m_items.size()) {
            return false;
        }
    }
    return true;
}

// Stores what each item looked like and where it showed, for the next FindDamage. Object pointers
// are kept as lookup keys and are not followed later, so an object may be destroyed between
// frames.
void SceneRenderer::RecordShown(const SDL_Surface* surface) {
    m_next.items.clear();
    m_next.areas.clear();
    m_next.index.clear();
    m_next.isValid = true;
    for (size_t i = 0; i < m_items.size(); ++i) {
        // After a whole repaint that skipped FindDamage the bounds are still missing. Hidden items
        // are passed over, so their labels are not laid out.
        if (!m_isBoundsKnown[i] && m_partRanges[i].first != m_partRanges[i].second) {
            m_bounds[i] = ItemBounds(i);
        }
        ShownItem shown;
        shown.object = m_items[i].object;
        shown.iSignature = m_prepared[i].iSignature;
        shown.bounds = m_bounds[i];
        shown.isClipSensitive = m_isClipSensitive[i] != 0;
        shown.firstArea = static_cast<uint32_t>(m_next.areas.size());
        AppendAreas(i, m_bounds[i], m_next.areas);
        shown.lastArea = static_cast<uint32_t>(m_next.areas.size());
        // emplace keeps the first index of an object that is listed twice. FindDamage then meets
        // the same index again, sees no rise and asks for a whole repaint.
        m_next.index.emplace(shown.object, m_next.items.size());
        m_next.items.push_back(shown);
    }
    m_next.surface = surface;
    m_next.pixels = surface->pixels;
    m_next.width = surface->w;
    m_next.height = surface->h;
    m_next.offset = m_offset;
    // Swapping hands the old record's buffers to the next frame, which clears and refills them.
    std::swap(m_shown, m_next);
}

// Gives the canvas rectangle an item is limited to, shifted by the same offset as the boxes. No
// value means no limit, whereas an empty rectangle means that nothing shows.
std::optional<SDL_Rect> SceneRenderer::ClipRect(const DrawList::Item& item, const Vector2& offset) {
    // A camera draws only in its viewport; a scroll view's content only in the view.
    std::optional<Rect> area = item.clip;
    if (item.camera != nullptr) {
        area = area ? area->Intersect(item.camera->viewport) : item.camera->viewport;
    }
    if (!area) {
        return std::nullopt;
    }
    // The edges are rounded, not the width: an area from 10.4 of width 10.4 ends at 20.8 and spans
    // 10 to 21, and a neighbour starting at 20.8 begins at 21 too, so no gap opens between them.
    const int x0 = static_cast<int>(std::lround(area->x + offset.x));
    const int y0 = static_cast<int>(std::lround(area->y + offset.y));
    const int x1 = static_cast<int>(std::lround(area->x + area->w + offset.x));
    const int y1 = static_cast<int>(std::lround(area->y + area->h + offset.y));
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Paints black where no opaque item will land. Pixels under a cover are skipped, which is why a
// cover must not claim a pixel that its item leaves unpainted.
void SceneRenderer::ClearUncovered(bool isWhole) {
    const SDL_Rect canvas{0, 0, SdlWindow::CANVAS_WIDTH, SdlWindow::CANVAS_HEIGHT};
    // When the uncovered area cannot be given as pieces, the whole canvas is cleared.
    if (!m_covers.Visible(canvas, m_pieces)) {
        m_pieces.assign(1, canvas);
    }
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& piece : m_pieces) {
        // A whole repaint takes one pass per piece and does not read m_damage, which may still
        // hold an earlier frame's rectangles.
        for (size_t d = 0; d < (isWhole ? 1 : m_damage.Rects().size()); ++d) {
            const SDL_Rect area = isWhole ? piece : CoverSet::Intersect(piece, m_damage.Rects()[d]);
            if (CoverSet::IsEmpty(area)) {
                continue;
            }
            // The direct fill is tried on the software renderer; if it declines, SDL fills the
            // same area with the colour set above.
            if (!isSoftware || !WindowBlender::Fill(m_renderer, 0xFF000000u, area, std::nullopt)) {
                SDL_RenderFillRect(m_renderer, &area);
            }
        }
    }
}

// Works out for each item the parts that later, opaque items leave visible. The parts of all items
// share one list, and an item's range into it is empty when nothing of it shows.
void SceneRenderer::FindVisibleParts(const Vector2& offset) {
    m_parts.clear();
    m_covers.Clear();
    m_partRanges.assign(m_items.size(), {0, 0});
    // From front to back, so that m_covers holds exactly the covers of the items in front when an
    // item is looked at.
    for (size_t i = m_items.size(); i-- > 0;) {
        const DrawList::Item& item = m_items[i];
        const std::optional<SDL_Rect> itemClip = ClipRect(item, offset);
        if (itemClip && CoverSet::IsEmpty(*itemClip)) {
            continue; // nothing of it shows
        }
        std::optional<SDL_Rect> bounds;
        const std::optional<SDL_Rect> cover = OpaqueCover(i, bounds);
        const size_t first = m_parts.size();
        if (bounds &&
            m_covers.Visible(itemClip ? CoverSet::Intersect(*bounds, *itemClip) : *bounds, m_pieces)) {
            // For a fully hidden item no pieces come back; its range stays empty and the drawing
            // loops pass over it.
            m_parts.insert(m_parts.end(), m_pieces.begin(), m_pieces.end());
        } else {
            // With unknown bounds, or a visible area that cannot be split, the item is drawn in
            // one go under its own clip, or unclipped if it has none.
            m_parts.push_back(itemClip);
        }
        m_partRanges[i] = {first, m_parts.size()};
        // Added after the item's own parts are found, or it would hide itself. The cover is cut to
        // the clip because nothing is painted outside it.
        if (cover) {
            m_covers.Add(itemClip ? CoverSet::Intersect(*cover, *itemClip) : *cover);
        }
    }
}

// Returns an area the item is sure to paint opaque, or nothing, and sets bounds to the area it
// keeps to. The bounds stay empty for items that are turned, hold a label or lie out of range, and
// FindVisibleParts then does not split them.
std::optional<SDL_Rect> SceneRenderer::OpaqueCover(size_t i, std::optional<SDL_Rect>& bounds) {
    bounds.reset();
    const SceneObject& object = *m_items[i].object;
    const Painter::Transform& box = m_boxes[i];
    if (std::fabs(box.b) >= 1e-4f || std::fabs(box.c) >= 1e-4f) {
        return std::nullopt; // turned: neither bounds nor cover are worked out
    }
    const float w = object.size.x;
    const float h = object.size.y;
    auto isOpaquePicture = [&](const std::string& sprite, const Color& color) {
        // Tested on the converted channel, so a colour whose alpha rounds to 255 counts as opaque
        // here just as it does when drawn.
        if (ToSdlColor(color).a != 255 || w <= 0.0f || h <= 0.0f) {
            return false;
        }
        if (sprite.empty()) {
            return true; // a plain rectangle
        }
        const SpriteCache::Entry* picture = m_spriteCache.Get(sprite, w, h, w * std::hypot(box.a, box.b),
                                                              h * std::hypot(box.c, box.d), color);
        // Without a picture DrawSprite paints a plain rectangle, which is opaque; a picture
        // without a texture paints nothing.
        return picture == nullptr || (picture->texture != nullptr && picture->isOpaque);
    };
    // A picture opaque but for clear rows, shown at its own size, covers its opaque rows exactly.
    std::optional<SDL_Rect> solidRows;
    auto findSolidRows = [&](const std::string& sprite, const Color& color) {
        const SpriteCache::Entry* picture =
            ToSdlColor(color).a == 255 ? UnscaledPicture(sprite, color, box, w, h) : nullptr;
        if (picture != nullptr && picture->iSolidRows > 0) {
            // The rows are placed with the same rounding of the box's corner that DrawSprite uses,
            // so cover and copy agree to the pixel.
            solidRows = SDL_Rect{static_cast<int>(std::lround(box.tx)),
                                 static_cast<int>(std::lround(box.ty)) + picture->iSolidTop, picture->width,
                                 picture->iSolidRows};
        }
    };
    // Drawn at the canvas's own scale, an opaque plain rectangle on whole pixels, or an opaque
    // picture copied at its own size, paints exactly its pixels: no margin is needed where it
    // meets the canvas's edge or a neighbour.
    std::optional<SDL_Rect> exact;
    auto findExact = [&](const std::string& sprite, const Color& color) {
        // Margins are dropped only when the window's surface was reached, and not for a mirrored
        // box.
        if (!isExactCover || box.a <= 0.0f || box.d <= 0.0f) {
            return;
        }
        if (sprite.empty()) {
            const SDL_FRect rect{box.tx, box.ty, box.a * w, box.d * h};
            if (IsWholeRect(rect)) {
                exact = SDL_Rect{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                                 static_cast<int>(rect.h)};
            }
        } else if (const SpriteCache::Entry* picture = UnscaledPicture(sprite, color, box, w, h)) {
            exact = SDL_Rect{static_cast<int>(std::lround(box.tx)), static_cast<int>(std::lround(box.ty)),
                             picture->width, picture->height};
        }
    };
    bool isOpaque = false;
    for (uint32_t k = m_prepared[i].firstLook; k < m_prepared[i].lastLook; ++k) {
        const Look& look = m_looks[k];
        if (look.kind == Look::Kind::Text) {
            // The bounds have not been set yet at this point, so one label leaves the whole item
            // without bounds or cover, even beside an opaque picture.
            return std::nullopt; // a label may run past its box
        }
        if (look.kind == Look::Kind::Image) {
            const auto* image = static_cast<const Image*>(look.component);
            const bool isOpaqueImage =
                image->enabled && image->fillAmount >= 1.0f && isOpaquePicture(image->sprite, image->color);
            if (isOpaqueImage) {
                findExact(image->sprite, image->color);
            }
            isOpaque = isOpaque || isOpaqueImage;
            // A picture need not be opaque as a whole here: its band of solid rows alone can hide
            // what lies behind it.
            if (image->enabled && image->fillAmount >= 1.0f) {
                findSolidRows(image->sprite, image->color);
            }
        } else {
            const auto* sprite = static_cast<const SpriteRenderer*>(look.component);
            if (sprite->enabled && !sprite->flipX && Wrap01(sprite->textureOffset.x) == 0.0f &&
                Wrap01(sprite->textureOffset.y) == 0.0f) {
                findSolidRows(sprite->sprite, sprite->color);
            }
            // A scrolled picture is drawn in pieces, which meet exactly only when it is copied at
            // its own size; stretched pieces may leave a seam between them.
            const bool isWhole =
                (Wrap01(sprite->textureOffset.x) == 0.0f && Wrap01(sprite->textureOffset.y) == 0.0f) ||
                (!sprite->flipX && UnscaledPicture(sprite->sprite, sprite->color, box, w, h));
            const bool isOpaqueSprite =
                sprite->enabled && isWhole && isOpaquePicture(sprite->sprite, sprite->color);
            // A mirrored opaque sprite still covers, but just with the inner rectangle that keeps
            // a margin.
            if (isOpaqueSprite && !sprite->flipX) {
                findExact(sprite->sprite, sprite->color);
            }
            isOpaque = isOpaque || isOpaqueSprite;
        }
    }
    // A negative scale puts the far edge first: an origin of 100, a scale of -1 and a width of 50
    // span 50 to 100.
    const float x0 = std::min(box.tx, box.tx + box.a * w);
    const float x1 = std::max(box.tx, box.tx + box.a * w);
    const float y0 = std::min(box.ty, box.ty + box.d * h);
    const float y1 = std::max(box.ty, box.ty + box.d * h);
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1) ||
        std::max(std::fabs(x0), std::fabs(x1)) > 1e6f || std::max(std::fabs(y0), std::fabs(y1)) > 1e6f) {
        return std::nullopt;
    }
    // Copies are moved onto whole pixels and may differ from the box by a pixel, so the bounds
    // reach a little past the box and the cover stops a little inside it.
    const int bx0 = static_cast<int>(std::floor(x0)) - EDGE_MARGIN;
    const int by0 = static_cast<int>(std::floor(y0)) - EDGE_MARGIN;
    bounds = SDL_Rect{bx0, by0, static_cast<int>(std::ceil(x1)) + EDGE_MARGIN - bx0,
                      static_cast<int>(std::ceil(y1)) + EDGE_MARGIN - by0};
    // The picture has see-through pixels or is faded; its solid rows, if any were found, are the
    // cover.
    if (!isOpaque) {
        return solidRows;
    }
    if (exact) {
        return exact;
    }
    // Rounded inwards, the opposite of the bounds. With a margin of 1, say, a box from 8.4 to 20.6
    // has bounds from 7 to 22 and a cover from 10 to 19.
    const int cx0 = static_cast<int>(std::ceil(x0)) + EDGE_MARGIN;
    const int cy0 = static_cast<int>(std::ceil(y0)) + EDGE_MARGIN;
    const SDL_Rect inner{cx0, cy0, static_cast<int>(std::floor(x1)) - EDGE_MARGIN - cx0,
                         static_cast<int>(std::floor(y1)) - EDGE_MARGIN - cy0};
    // A box too thin to leave anything inside the margins covers nothing.
    if (CoverSet::IsEmpty(inner)) {
        return std::nullopt;
    }
    return inner;
}

// Two absent clips are equal; an absent one differs from any rectangle.
bool SceneRenderer::SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) {
        return !a && !b;
    }
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

// Draws regions of a sprite, trying the cheapest route first: bands, solid rows, then a direct
// copy or blend, then a direct fade, and at last SDL. A route that returns false has to have drawn
// nothing, because the next one paints the same pixels.
void SceneRenderer::DrawSprite(const std::string& sprite, const Color& color, const Painter::Transform& box,
                               float w, float h, const std::vector<Region>& regions) {
    // The lengths of the box's axes give the size on screen whatever the turn: with a = 0.6 and b
    // = 0.8 the length is 1, and the width asked for is w.
    const SpriteCache::Entry* picture = sprite.empty()
                                            ? nullptr
                                            : m_spriteCache.Get(sprite, w, h, w * std::hypot(box.a, box.b),
                                                                h * std::hypot(box.c, box.d), color);
    if (picture == nullptr) { // no drawer for the sprite: a plain rectangle
        for (const Region& r : regions) {
            DrawPlainRegion(color, box, r);
        }
        return;
    }
    if (picture->texture == nullptr) {
        return; // the drawer drew nothing
    }
    const SDL_Color c = ToSdlColor(color);
    const bool isWhole = regions.size() == 1 && regions[0].u0 == 0.0f && regions[0].v0 == 0.0f &&
                         regions[0].u1 == 1.0f && regions[0].v1 == 1.0f;
    // The routes below copy the picture as it is, so they need full alpha, a single region that
    // shows all of it, and its own size.
    const bool isUnscaled = c.a == 255 && isWhole && IsShownUnscaled(*picture, box, w, h);
    const SDL_Point at{static_cast<int>(std::lround(box.tx)), static_cast<int>(std::lround(box.ty))};
    if (isUnscaled && !picture->arBands.empty() &&
        WindowBlender::Blend(m_renderer, picture->arBands, picture->width, at, m_clip)) {
        ++m_iDirectBlends;
        return;
    }
    if (isUnscaled && picture->iSolidRows > 0) {
        // Only the opaque rows, copied: the clear ones would leave what is below as it is.
        const SDL_Rect src{0, picture->iSolidTop, picture->width, picture->iSolidRows};
        const SDL_Rect dst{at.x, at.y + picture->iSolidTop, picture->width, picture->iSolidRows};
        if (!picture->arPixels.empty() &&
            WindowBlender::Copy(m_renderer, picture->arPixels, picture->width, src, {dst.x, dst.y}, m_clip)) {
            ++m_iDirectBlends;
            return;
        }
        // On its own size the copy needs no blending, since these rows are opaque.
        SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(m_renderer, picture->texture, &src, &dst);
        return;
    }
    if (isUnscaled && !picture->arPixels.empty() &&
        (picture->isOpaque ? WindowBlender::Copy(m_renderer, picture->arPixels, picture->width,
                                                 {0, 0, picture->width, picture->height}, at, m_clip)
                           : WindowBlender::BlendPicture(m_renderer, picture->arPixels, picture->runs,
                                                         picture->width, at, m_clip))) {
        ++m_iDirectBlends;
        return;
    }
    // A fading picture at its own size, as SDL copies it with the fade as its alpha (the
    // software renderer's window only).
    if (c.a < 255 && isWhole && isSoftware && IsShownUnscaled(*picture, box, w, h) &&
        !picture->arPixels.empty() &&
        WindowBlender::BlendFaded(m_renderer, picture->arPixels, picture->width, c.a, at, m_clip)) {
        ++m_iDirectBlends;
        return;
    }
    // Alpha and blend mode stay on a texture from its last use, so both are set before each of
    // these draws. IsSmoothBlended reads them back further down.
    SDL_SetTextureAlphaMod(picture->texture, c.a);
    SDL_SetTextureBlendMode(picture->texture,
                            picture->isOpaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    for (const Region& r : regions) {
        DrawTextureRegion(*picture, box, r);
    }
}

// Fills one region with a plain colour. An unturned box gives a rectangle that is tried as a veil
// or a direct fill before SDL; a turned or sheared one goes through the painter.
void SceneRenderer::DrawPlainRegion(const Color& color, const Painter::Transform& box, const Region& r) {
    if (std::fabs(box.b) < 1e-4f && std::fabs(box.c) < 1e-4f) {
        SDL_FRect rect{box.tx + box.a * r.x0, box.ty + box.d * r.y0, box.a * (r.x1 - r.x0),
                       box.d * (r.y1 - r.y0)};
        // Negative sizes come from a mirrored box: x = 100 with w = -50 becomes x = 50 with w =
        // 50, the same pixels with a positive size.
        if (rect.w < 0) {
            rect.x += rect.w;
            rect.w = -rect.w;
        }
        if (rect.h < 0) {
            rect.y += rect.h;
            rect.h = -rect.h;
        }
        const SDL_Color c = ToSdlColor(color);
        // Large translucent fills on the software renderer go through DrawVeil; if it declines,
        // the ordinary fill below still paints them.
        if (isSoftware && c.a != 255 && rect.w * rect.h > VEIL_MIN_AREA && DrawVeil(c, rect)) {
            return;
        }
        // Limited to whole pixels, since the direct fill takes integer coordinates and the cast
        // would otherwise drop a fraction.
        if (isSoftware && c.a == 255 && IsWholeRect(rect) &&
            WindowBlender::Fill(m_renderer, 0xFF000000u | (c.r << 16) | (c.g << 8) | c.b,
                                {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.w),
                                 static_cast<int>(rect.h)},
                                m_clip)) {
            ++m_iDirectBlends;
            return;
        }
        SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
        SDL_SetRenderDrawBlendMode(m_renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderFillRectF(m_renderer, &rect);
        return;
    }
    // The painter's own clip is emptied; the clip set on the SDL renderer still applies.
    m_painter.SetClip({});
    m_painter.SetTransform(box);
    m_painter.SetTint(color);
    m_painter.FillRect(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0, Color{});
}

bool SceneRenderer::IsWholeRect(const SDL_FRect& rect) {
    return std::floor(rect.x) == rect.x && std::floor(rect.y) == rect.y && std::floor(rect.w) == rect.w &&
           std::floor(rect.h) == rect.h;
}

// Paints a translucent rectangle directly, or as a copy of a one-coloured texture. False means
// that nothing was drawn, because the area is larger than the texture or the texture could not be
// made.
bool SceneRenderer::DrawVeil(const SDL_Color& c, const SDL_FRect& rect) {
    // The copy covers the pixels the fill would (the renderer truncates both alike) and is
    // not stretched at the canvas's own scale.
    const SDL_Rect src{0, 0, std::max(static_cast<int>(rect.w), 1), std::max(static_cast<int>(rect.h), 1)};
    if (src.w > VEIL_WIDTH || src.h > VEIL_HEIGHT) {
        return false;
    }
    const uint32_t rgb = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
    // On whole pixels the window's pixels can be blended straight away, as the copy would.
    if (IsWholeRect(rect) &&
        WindowBlender::Fill(m_renderer, (static_cast<uint32_t>(c.a) << 24) | rgb,
                            {static_cast<int>(rect.x), static_cast<int>(rect.y), src.w, src.h}, m_clip)) {
        ++m_iDirectBlends;
        return true;
    }
    // Made on first use and kept until the destructor. The remembered colour is reset so that a
    // new texture is sure to be filled.
    if (m_veil == nullptr) {
        m_veil = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, VEIL_WIDTH,
                                   VEIL_HEIGHT);
        m_iVeilColor.reset();
        if (m_veil == nullptr) {
            return false;
        }
    }
    // The colour is in the pixels and the alpha in the texture's modulation, so a veil that merely
    // fades uploads nothing.
    if (m_iVeilColor != rgb) {
        std::vector<uint32_t> pixels(static_cast<size_t>(VEIL_WIDTH) * VEIL_HEIGHT, 0xFF000000u | rgb);
        SDL_UpdateTexture(m_veil, nullptr, pixels.data(), VEIL_WIDTH * 4);
        m_iVeilColor = rgb;
    }
    SDL_SetTextureBlendMode(m_veil, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(m_veil, c.a);
    SDL_RenderCopyF(m_renderer, m_veil, &src, &rect);
    return true;
}

// Draws one region of a picture in the simplest way its box allows: a plain or mirrored copy, a
// turned copy, or two triangles when the box is sheared.
void SceneRenderer::DrawTextureRegion(const SpriteCache::Entry& picture, const Painter::Transform& box,
                                      const Region& r) {
    SDL_Texture* texture = picture.texture;
    const int tw = picture.width;
    const int th = picture.height;
    // Fractions become whole source pixels: for a width of 64, u from 0.25 to 1 starts at pixel 16
    // and is 48 wide.
    const SDL_Rect src{static_cast<int>(std::lround(r.u0 * tw)), static_cast<int>(std::lround(r.v0 * th)),
                       static_cast<int>(std::lround((r.u1 - r.u0) * tw)),
                       static_cast<int>(std::lround((r.v1 - r.v0) * th))};
    // A very small fill can round to no source pixels, such as 0.005 of 64, and then draws
    // nothing.
    if (src.w <= 0 || src.h <= 0) {
        return;
    }
    const float det = box.a * box.d - box.b * box.c;
    if (std::fabs(box.b) < 1e-4f && std::fabs(box.c) < 1e-4f) {
        // Axis-aligned, the common case: a plain copy, mirrored when a scale is negative.
        SDL_FRect dst{box.tx + box.a * r.x0, box.ty + box.d * r.y0, box.a * (r.x1 - r.x0),
                      box.d * (r.y1 - r.y0)};
        int flip = SDL_FLIP_NONE;
        if (dst.w < 0) {
            dst.x += dst.w;
            dst.w = -dst.w;
            flip |= SDL_FLIP_HORIZONTAL;
        }
        if (dst.h < 0) {
            dst.y += dst.h;
            dst.h = -dst.h;
            flip |= SDL_FLIP_VERTICAL;
        }
        // Within a pixel of the picture's own size, copy it at that size on whole pixels: the
        // software renderer copies unscaled pictures several times faster than it stretches.
        if (std::fabs(dst.w - src.w) <= 1.0f && std::fabs(dst.h - src.h) <= 1.0f) {
            dst = {std::round(dst.x), std::round(dst.y), static_cast<float>(src.w),
                   static_cast<float>(src.h)};
        }
        if (flip == SDL_FLIP_NONE) {
            // A stretched copy cut at a clip's edge is sampled anew from there.
            const bool isStretched = dst.w != static_cast<float>(src.w) || dst.h != static_cast<float>(src.h);
            isDrawnClipSensitive = isDrawnClipSensitive || isStretched;
            // Only a region that takes in the full picture can use the stretched copy, which is
            // made from the picture as a whole.
            if (isStretched && src.w == tw && src.h == th && DrawStretched(picture, dst)) {
                ++m_iDirectBlends;
                return;
            }
            SDL_RenderCopyF(m_renderer, texture, &src, &dst);
        } else {
            SDL_RenderCopyExF(m_renderer, texture, &src, &dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    // (a, b) and (c, d) are the box's axes on the canvas. Their dot product is near zero when they
    // stand at right angles; measuring it against the determinant makes the test independent of
    // scale. A box squashed flat has a determinant of zero, fails the test and goes to the
    // triangles.
    if (std::fabs(box.a * box.c + box.b * box.d) < 1e-3f * std::fabs(det)) {
        // Rotated and scaled without shear: a rotated copy about the region's centre; a
        // mirror image (negative determinant) is a horizontal flip turned the other way.
        const bool isMirror = det < 0.0f;
        const float sx = std::hypot(box.a, box.b);
        const float sy = std::hypot(box.c, box.d);
        const PaintPoint center = box.Apply({(r.x0 + r.x1) / 2.0f, (r.y0 + r.y1) / 2.0f});
        // The turn's sine and cosine leave the scale a hair off one: a copy of about the picture's
        // own size is shown at that size, not shrunk by a pixel in some frames and not others.
        auto snapped = [](float size, int own) {
            return std::fabs(size - static_cast<float>(own)) < TURN_SIZE_NOISE ? static_cast<float>(own)
                                                                               : size;
        };
        const float w = snapped((r.x1 - r.x0) * sx, src.w);
        const float h = snapped((r.y1 - r.y0) * sy, src.h);
        const SDL_FRect dst{center.x - w / 2.0f, center.y - h / 2.0f, w, h};
        // The horizontal flip already reverses the x axis, so a mirrored box is turned by the
        // angle of its negated axis: a = -0.8 and b = 0.6 give about -37 degrees, not 143.
        const double angle =
            (isMirror ? std::atan2(-box.b, -box.a) : std::atan2(box.b, box.a)) * 180.0 / std::numbers::pi;
        // The test order matters: the turning is done only for an unmirrored, complete picture
        // whose texture is set up to blend smoothly.
        if (!isMirror && src.x == 0 && src.y == 0 && src.w == tw && src.h == th && IsSmoothBlended(picture) &&
            m_turned.Turn(picture.arPixels, tw, th, dst, angle) &&
            WindowBlender::BlendEvery(m_renderer, m_turned.Pixels(), m_turned.Width(), m_turned.At(),
                                      m_clip)) {
            ++m_iDirectBlends;
            return;
        }
        SDL_RenderCopyExF(m_renderer, texture, &src, &dst, angle, nullptr,
                          isMirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // Sheared: two textured triangles.
    m_vertices.clear();
    for (const auto& [x, y, u, v] : {std::array<float, 4>{r.x0, r.y0, r.u0, r.v0},
                                     {r.x1, r.y0, r.u1, r.v0},
                                     {r.x1, r.y1, r.u1, r.v1},
                                     {r.x0, r.y1, r.u0, r.v1}}) {
        const PaintPoint p = box.Apply({x, y});
        m_vertices.push_back({{p.x, p.y}, {255, 255, 255, 255}, {u, v}});
    }
    // The corners run round the region from its top left, and both triangles share the diagonal
    // from corner 0 to corner 2.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, texture, m_vertices.data(), 4, indices, 6);
}

// Blends a stretched copy straight into the window. False means nothing was drawn and SDL should
// stretch the picture instead.
bool SceneRenderer::DrawStretched(const SpriteCache::Entry& picture, const SDL_FRect& dst) {
    if (!IsSmoothBlended(picture)) {
        return false;
    }
    // The software renderer truncates the corner and size to whole pixels; cut by the clip or
    // the window's edge, it would sample the picture from the cut on.
    const SDL_Rect area{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                        static_cast<int>(dst.h)};
    const SDL_Surface* window = WindowBlender::DirectSurface(m_renderer);
    SDL_Rect inside{};
    // The whole target must lie inside the window and the clip. A cut copy is sampled differently
    // by SDL, and this route would not give the same pixels.
    if (window == nullptr || area.x < 0 || area.y < 0 || area.w <= 0 || area.h <= 0 ||
        area.x + area.w > window->w || area.y + area.h > window->h ||
        (m_clip && (!SDL_IntersectRect(&area, &*m_clip, &inside) || !SDL_RectEquals(&inside, &area)))) {
        return false;
    }
    // The stretched pixels and their runs belong to the cache entry, not to this renderer.
    return picture.stretched.Stretch(picture.arPixels, picture.width, area.w, area.h) &&
           WindowBlender::BlendPicture(m_renderer, picture.stretched.Pixels(), picture.stretched.Runs(),
                                       area.w, {area.x, area.y}, m_clip);
}

// Tells whether SDL would blend this texture smoothly at full alpha, the case the direct routes
// reproduce. It reads the modes from the texture, so the caller must have set them for this draw;
// opaque or fading pictures set up by DrawSprite fail the test.
bool SceneRenderer::IsSmoothBlended(const SpriteCache::Entry& picture) const {
    if (!isSoftware || picture.arPixels.empty()) {
        return false;
    }
    // As SDL turns or stretches a translucent picture blended at full alpha, smoothly.
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 alpha = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    return SDL_GetTextureBlendMode(picture.texture, &blend) == 0 && blend == SDL_BLENDMODE_BLEND &&
           SDL_GetTextureAlphaMod(picture.texture, &alpha) == 0 && alpha == 255 &&
           SDL_GetTextureScaleMode(picture.texture, &scale) == 0 && scale != SDL_ScaleModeNearest;
}

// Draws the filled sector of a picture or plain rectangle by clipping its quad against one
// triangle per wedge. The vertices are mapped to the canvas first, so turned boxes need no extra
// care.
void SceneRenderer::DrawRadial(const std::string& sprite, const Color& color, const Painter::Transform& box,
                               float w, float h, float fill) {
    // Clockwise from twelve o'clock, in wedges of at most a quarter turn so that each clip
    // stays convex; each wedge reaches well past the box's corners.
    const PaintPoint c{w / 2.0f, h / 2.0f};
    // A wedge's outer side is a straight chord that comes nearer to the centre than its ends. For
    // a box of 100 by 100 the reach is 400 and a quarter wedge's chord comes within about 283, far
    // beyond the corners at 71.
    const float reach = 2.0f * (w + h);
    // A fill of 0.625 is 225 degrees, drawn as two quarter wedges and one of 45 degrees.
    const float total = fill * 2.0f * std::numbers::pi_v<float>;
    auto at = [&](float angle) {
        return PaintPoint{c.x + reach * std::sin(angle), c.y - reach * std::cos(angle)};
    };
    const SpriteCache::Entry* picture = sprite.empty()
                                            ? nullptr
                                            : m_spriteCache.Get(sprite, w, h, w * std::hypot(box.a, box.b),
                                                                h * std::hypot(box.c, box.d), color);
    const bool isPlain = picture == nullptr;
    if (!isPlain && picture->texture == nullptr) {
        return;
    }
    // A picture already carries the colour; only its alpha is applied here.
    const SDL_Color sc = isPlain ? ToSdlColor(color) : SDL_Color{255, 255, 255, ToSdlChannel(color.a)};
    const std::vector<PaintVertex> quad = {{box.Apply({0, 0}), color, {0, 0}},
                                           {box.Apply({w, 0}), color, {1, 0}},
                                           {box.Apply({w, h}), color, {1, 1}},
                                           {box.Apply({0, h}), color, {0, 1}}};
    if (!isPlain) {
        // The fade travels in the vertex colours here, so an alpha left on the texture by an
        // earlier draw would be applied on top of it.
        SDL_SetTextureAlphaMod(picture->texture, 255);
        SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    for (float from = 0.0f; from < total; from += std::numbers::pi_v<float> / 2.0f) {
        const float to = std::min(total, from + std::numbers::pi_v<float> / 2.0f);
        Painter::ClipTriangles(Mapped(box, {c, at(from), at(to)}), quad, {0, 1, 2, 0, 2, 3}, m_clipped,
                               m_clippedIndices);
        m_vertices.clear();
        for (const PaintVertex& v : m_clipped) {
            m_vertices.push_back({{v.pos.x, v.pos.y}, sc, {v.uv.x, v.uv.y}});
        }
        SDL_RenderGeometry(m_renderer, isPlain ? nullptr : picture->texture, m_vertices.data(),
                           static_cast<int>(m_vertices.size()), m_clippedIndices.data(),
                           static_cast<int>(m_clippedIndices.size()));
    }
}

// Draws the filled share of an image. Partial fills cut the texture along with the box, so the
// picture is uncovered rather than squeezed.
void SceneRenderer::DrawImage(const SceneObject& object, const Image& image, const Painter::Transform& box) {
    if (!image.enabled || image.color.a <= 0.0f) {
        return;
    }
    const float w = object.size.x;
    const float h = object.size.y;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f || w <= 0.0f || h <= 0.0f) {
        return;
    }
    if (fill >= 1.0f) {
        DrawSprite(image.sprite, image.color, box, w, h, {{0, 0, w, h, 0, 0, 1, 1}});
        return;
    }
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
        DrawSprite(image.sprite, image.color, box, w, h, {{0, 0, w * fill, h, 0, 0, fill, 1}});
        break;
    case Image::FillMethod::Vertical:
        // Fills from the bottom up: a quarter of a box 100 high shows rows 75 to 100 with v from
        // 0.75 to 1.
        DrawSprite(image.sprite, image.color, box, w, h, {{0, h * (1 - fill), w, h, 0, 1 - fill, 1, 1}});
        break;
    case Image::FillMethod::Radial360:
        DrawRadial(image.sprite, image.color, box, w, h, fill);
        break;
    }
}

void SceneRenderer::DrawSpriteRenderer(const SceneObject& object, const SpriteRenderer& sprite,
                                       const Painter::Transform& box) {
    if (!sprite.enabled || sprite.color.a <= 0.0f) {
        return;
    }
    const float w = object.size.x;
    const float h = object.size.y;
    if (w <= 0.0f || h <= 0.0f) {
        return;
    }
    Painter::Transform t = box;
    if (sprite.flipX) {
        // In box space this sends x to w - x, so the mirror image stays inside the same box.
        t = box.Then(Painter::Transform{-1.0f, 0.0f, 0.0f, 1.0f, w, 0.0f});
    }
    // A scrolled picture wraps around: the box shows the picture's two (or four) pieces.
    // The offset moves the picture left and down, as a texture offset does.
    const float fx = Wrap01(sprite.textureOffset.x);
    const float fy = Wrap01(sprite.textureOffset.y);
    std::vector<Region> regions;
    // With a width of 100 and an offset of 0.25, the first piece fills 0 to 75 with u from 0.25 to
    // 1 and the second fills 75 to 100 with u from 0 to 0.25. Vertically, the bottom quarter of
    // the picture comes first and the rest follows below it.
    for (const auto& [x0, x1, u0, u1] :
         fx == 0.0f ? std::vector<std::array<float, 4>>{{0, w, 0, 1}}
                    : std::vector<std::array<float, 4>>{{0, w * (1 - fx), fx, 1}, {w * (1 - fx), w, 0, fx}}) {
        for (const auto& [y0, y1, v0, v1] :
             fy == 0.0f ? std::vector<std::array<float, 4>>{{0, h, 0, 1}}
                        : std::vector<std::array<float, 4>>{{0, h * fy, 1 - fy, 1}, {h * fy, h, 0, 1 - fy}}) {
            regions.push_back({x0, y0, x1, y1, u0, v0, u1, v1});
        }
    }
    // Scrolled pictures at their own size are split on whole pixels by DrawWrapped. It returns
    // false before painting anything, so the regions can still be drawn here.
    if ((fx != 0.0f || fy != 0.0f) && DrawWrapped(sprite.sprite, sprite.color, t, w, h, fx, fy)) {
        return;
    }
    DrawSprite(sprite.sprite, sprite.color, t, w, h, regions);
}

// Allows a difference of up to one pixel each way, as DrawTextureRegion does before it copies at
// the picture's own size. Turned or mirrored boxes do not qualify.
bool SceneRenderer::IsShownUnscaled(const SpriteCache::Entry& picture, const Painter::Transform& box, float w,
                                    float h) {
    return picture.texture != nullptr && std::fabs(box.b) < 1e-4f && std::fabs(box.c) < 1e-4f &&
           box.a > 0.0f && box.d > 0.0f && std::fabs(box.a * w - picture.width) <= 1.0f &&
           std::fabs(box.d * h - picture.height) <= 1.0f;
}

// Looks a picture up for an upright box and returns it only if it can be copied without
// stretching. Null also covers a plain rectangle and a sprite without a drawer.
const SpriteCache::Entry* SceneRenderer::UnscaledPicture(const std::string& sprite, const Color& color,
                                                         const Painter::Transform& box, float w, float h) {
    if (sprite.empty() || std::fabs(box.b) >= 1e-4f || std::fabs(box.c) >= 1e-4f || box.a <= 0.0f ||
        box.d <= 0.0f) {
        return nullptr;
    }
    const SpriteCache::Entry* picture = m_spriteCache.Get(sprite, w, h, w * box.a, h * box.d, color);
    return picture != nullptr && IsShownUnscaled(*picture, box, w, h) ? picture : nullptr;
}

// Draws a scrolled picture at its own size in up to four pieces, or returns false with nothing
// drawn when it would have to be stretched.
bool SceneRenderer::DrawWrapped(const std::string& sprite, const Color& color, const Painter::Transform& box,
                                float w, float h, float fx, float fy) {
    const SpriteCache::Entry* picture = UnscaledPicture(sprite, color, box, w, h);
    if (picture == nullptr) {
        return false;
    }
    // Split on whole pixels of the picture, so the pieces meet without a seam: the columns
    // from `kx` on come first, the rows from `ky` on.
    const int pw = picture->width;
    const int ph = picture->height;
    // The remainder is needed because an offset just below 1 rounds up to the full width: 0.999 of
    // 100 gives 100, which has to count as column 0.
    const int kx = static_cast<int>(std::lround(fx * pw)) % pw;
    // The vertical offset moves the picture down: for 100 rows and an offset of 0.25 the split is
    // at row 75, so rows 75 to 99 are shown on top.
    const int ky = (ph - static_cast<int>(std::lround(fy * ph)) % ph) % ph;
    const int ox = static_cast<int>(std::lround(box.tx));
    const int oy = static_cast<int>(std::lround(box.ty));
    const SDL_Color c = ToSdlColor(color);
    // A translucent picture scrolled only up or down (a backdrop layer) is blended straight into
    // the window, touching only its runs: its two bands of rows are the picture drawn twice,
    // each time clipped to its band.
    if (kx == 0 && !picture->isOpaque && c.a == 255 && !picture->arPixels.empty()) {
        bool isFirst = true;
        // Continuing that example, the first band is 25 rows high with the picture placed 75 rows
        // above it, and the second is 75 rows high with the picture starting 25 rows down.
        for (const auto& [top, rows, dy] : {std::array<int, 3>{ky, ph - ky, 0}, {0, ky, ph - ky}}) {
            SDL_Rect band{ox, oy + dy, pw, rows};
            if (rows <= 0 || (m_clip && !SDL_IntersectRect(&band, &*m_clip, &band))) {
                continue;
            }
            const bool isDrawn = WindowBlender::BlendPicture(m_renderer, picture->arPixels, picture->runs, pw,
                                                             {ox, oy + dy - top}, band);
            // The window's pixels either can be reached or cannot; when they cannot, nothing
            // has been drawn and SDL draws the picture below.
            if (isFirst && !isDrawn) {
                break;
            }
            isFirst = false;
        }
        // Still true if both bands were empty or outside the clip; the SDL copies below then run
        // under the same clip.
        if (!isFirst) {
            ++m_iDirectBlends;
            return true;
        }
    }
    SDL_SetTextureAlphaMod(picture->texture, c.a);
    SDL_SetTextureBlendMode(picture->texture,
                            picture->isOpaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // The first entry shows the picture from the split on and the second the part before it, moved
    // behind the first. With no split on an axis the second has size zero and is skipped.
    for (const auto& [sx, sw, dx] : {std::array<int, 3>{kx, pw - kx, 0}, {0, kx, pw - kx}}) {
        for (const auto& [sy, sh, dy] : {std::array<int, 3>{ky, ph - ky, 0}, {0, ky, ph - ky}}) {
            if (sw > 0 && sh > 0) {
                const SDL_Rect src{sx, sy, sw, sh};
                const SDL_Rect dst{ox + dx, oy + dy, sw, sh};
                if (picture->isOpaque && c.a == 255 && !picture->arPixels.empty() &&
                    WindowBlender::Copy(m_renderer, picture->arPixels, pw, src, {dst.x, dst.y}, m_clip)) {
                    ++m_iDirectBlends;
                } else {
                    SDL_RenderCopy(m_renderer, picture->texture, &src, &dst);
                }
            }
        }
    }
    return true;
}

// Works out where a label's texture goes on the canvas, fetching the texture from the cache on the
// way. ItemBounds and DrawText both use it, so what is measured is what is drawn. No value means
// there is nothing to draw.
std::optional<SceneRenderer::LabelPlace> SceneRenderer::PlaceLabel(const SceneObject& object,
                                                                   const Text& text,
                                                                   const Painter::Transform& box,
                                                                   bool isWorld) {
    if (!text.IsEnabled() || text.GetText().empty() || !m_fonts.IsAvailable() || text.GetColor().a <= 0.0f) {
        return std::nullopt;
    }
    const float sx = std::hypot(box.a, box.b);
    const float sy = std::hypot(box.c, box.d);
    // The scales are divisors for world labels below, so a box flattened to nothing stops here.
    if (sx <= 0.0f || sy <= 0.0f) {
        return std::nullopt;
    }
    // Canvas labels keep their layout size and are scaled as a picture, so a pulsing label
    // is not drawn again every frame; world-space labels are laid out at their size on screen.
    const float scaleX = isWorld ? 1.0f : sx;
    const float scaleY = isWorld ? 1.0f : sy;
    LabelCache::Style style;
    style.text = text.GetText();
    style.color = text.GetColor();
    style.color.a = 1.0f; // the fade is applied when drawing, without drawing the label again
    style.size = text.FontSize();
    style.boxWidth = static_cast<int>(std::lround(isWorld ? object.size.x * sx : object.size.x));
    style.boxHeight = static_cast<int>(std::lround(isWorld ? object.size.y * sy : object.size.y));
    style.hAlign = text.GetHAlign();
    style.vAlign = text.GetVAlign();
    style.isRichText = text.IsRichText();
    style.isWrap = style.boxWidth > 0; // a label without a width runs on in one line
    // The component's address is the key, so each label has its own texture even when two show the
    // same text.
    const LabelCache::Entry& entry = m_labels.Get(&text, style);
    if (entry.texture == nullptr) {
        return std::nullopt;
    }
    // The texture's centre, mapped like any point of the box.
    const float pixelToBoxX = isWorld ? 1.0f / sx : 1.0f;
    // A world label's entry is in screen pixels but the box scales its input, so the scale is
    // divided out first: at a scale of 2, a centre 30 pixels in becomes 15 box units and lands 30
    // pixels from the corner.
    const float pixelToBoxY = isWorld ? 1.0f / sy : 1.0f;
    const PaintPoint center = box.Apply(
        {(entry.x + entry.width / 2.0f) * pixelToBoxX, (entry.y + entry.height / 2.0f) * pixelToBoxY});
    const float w = entry.width * scaleX;
    const float h = entry.height * scaleY;
    LabelPlace place;
    place.texture = entry.texture;
    // The rectangle is placed around the centre unturned, because SDL turns a copy about the
    // middle of its target.
    place.dst = {center.x - w / 2.0f, center.y - h / 2.0f, w, h};
    place.angle = std::atan2(box.b, box.a) * 180.0 / std::numbers::pi;
    place.isScaled = w != static_cast<float>(entry.width) || h != static_cast<float>(entry.height);
    return place;
}

// Draws a label with its fade as texture alpha, since the cached texture was rendered at full
// alpha.
void SceneRenderer::DrawText(const SceneObject& object, const Text& text, const Painter::Transform& box,
                             bool isWorld) {
    const std::optional<LabelPlace> place = PlaceLabel(object, text, box, isWorld);
    if (!place) {
        return;
    }
    SDL_SetTextureAlphaMod(place->texture, ToSdlChannel(text.GetColor().a));
    if (std::fabs(place->angle) < 0.01) {
        // A scaled label is resampled when a clip cuts it, so it is flagged. Turned labels are
        // recognised by IsCutSensitive from their box instead.
        isDrawnClipSensitive = isDrawnClipSensitive || place->isScaled;
        SDL_RenderCopyF(m_renderer, place->texture, nullptr, &place->dst);
    } else {
        SDL_RenderCopyExF(m_renderer, place->texture, nullptr, &place->dst, place->angle, nullptr,
                          SDL_FLIP_NONE);
    }
}

} // namespace platform

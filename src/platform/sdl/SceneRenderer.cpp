#include "platform/sdl/SceneRenderer.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// The box corners, in the box's own coordinates, of a rectangle inside it.
std::vector<PaintPoint> Quad(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<PaintPoint> Mapped(const Painter::Transform& t, const std::vector<PaintPoint>& pts) {
    std::vector<PaintPoint> out;
    out.reserve(pts.size());
    for (const PaintPoint& p : pts) {
        out.push_back(t.Apply(p));
    }
    return out;
}

float Wrap01(float v) {
    return v - std::floor(v);
}

} // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, FontSet& fonts, const SpriteRegistry& sprites)
    : m_renderer(renderer), m_fonts(fonts), m_sprites(sprites), m_painter(renderer),
      m_labels(renderer, fonts) {}

Painter::Transform SceneRenderer::BoxToCanvas(const SceneObject& object, const Camera* camera) {
    const Vector2 size = object.size;
    const bool world = camera != nullptr;
    // The box's top-left corner in the object's local space: the pivot sits at the position;
    // world space has y upwards, so the box's y runs against it.
    const Vector2 corner = world ? Vector2{-object.pivot.x * size.x, (1.0f - object.pivot.y) * size.y}
                                 : Vector2{-object.pivot.x * size.x, -object.pivot.y * size.y};
    const float down = world ? -1.0f : 1.0f;
    Vector2 o = object.LocalToSpace(corner);
    Vector2 ex = object.LocalToSpace(corner + Vector2{1.0f, 0.0f});
    Vector2 ey = object.LocalToSpace(corner + Vector2{0.0f, down});
    if (world) {
        o = camera->WorldToCanvas(o);
        ex = camera->WorldToCanvas(ex);
        ey = camera->WorldToCanvas(ey);
    }
    return {ex.x - o.x, ex.y - o.y, ey.x - o.x, ey.y - o.y, o.x, o.y};
}

void SceneRenderer::Draw(const Scene& scene, const Vector2& offset) {
    DrawList::Build(scene, m_items);
    const Camera* clipCamera = nullptr;
    bool isClipSet = false;
    for (const DrawList::Item& item : m_items) {
        const SceneObject& object = *item.object;
        if (item.camera != clipCamera || !isClipSet) {
            SetCameraClip(item.camera, offset);
            clipCamera = item.camera;
            isClipSet = true;
        }
        const Painter::Transform box =
            Painter::Transform::Translate(offset.x, offset.y).Then(BoxToCanvas(object, item.camera));
        for (const auto& component : object.Components()) {
            if (const auto* image = dynamic_cast<const Image*>(component.get())) {
                DrawImage(object, *image, box);
            } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get())) {
                DrawSpriteRenderer(object, *sprite, box);
            } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                DrawText(object, *text, box, item.camera != nullptr);
            }
        }
    }
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_painter.SetClip({});
    m_labels.EndFrame();
}

void SceneRenderer::SetCameraClip(const Camera* camera, const Vector2& offset) {
    if (camera == nullptr) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const Rect& v = camera->viewport;
    const SDL_Rect clip{static_cast<int>(std::lround(v.x + offset.x)),
                        static_cast<int>(std::lround(v.y + offset.y)), static_cast<int>(std::lround(v.w)),
                        static_cast<int>(std::lround(v.h))};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

void SceneRenderer::DrawSprite(const std::string& sprite, const Color& color, const Painter::Transform& box,
                               float w, float h) {
    m_painter.SetTransform(box);
    m_painter.SetTint(color);
    const SpriteRegistry::Drawer* drawer = sprite.empty() ? nullptr : m_sprites.Find(sprite);
    if (drawer != nullptr) {
        (*drawer)(m_painter, w, h);
    } else {
        m_painter.FillRect(0.0f, 0.0f, w, h, Color{});
    }
}

void SceneRenderer::DrawImage(const SceneObject& object, const Image& image, const Painter::Transform& box) {
    if (!image.enabled || image.color.a <= 0.0f) {
        return;
    }
    const float w = object.size.x;
    const float h = object.size.y;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (fill <= 0.0f) {
        return;
    }
    if (fill >= 1.0f) {
        m_painter.SetClip({});
        DrawSprite(image.sprite, image.color, box, w, h);
        return;
    }
    switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
        m_painter.SetClip(Mapped(box, Quad(0.0f, 0.0f, w * fill, h)));
        DrawSprite(image.sprite, image.color, box, w, h);
        break;
    case Image::FillMethod::Vertical:
        m_painter.SetClip(Mapped(box, Quad(0.0f, h * (1.0f - fill), w, h)));
        DrawSprite(image.sprite, image.color, box, w, h);
        break;
    case Image::FillMethod::Radial360: {
        // Clockwise from twelve o'clock, in wedges of at most a quarter turn so that each
        // clip stays convex; each wedge reaches well past the box's corners.
        const PaintPoint c{w / 2.0f, h / 2.0f};
        const float reach = 2.0f * (w + h);
        const float total = fill * 2.0f * std::numbers::pi_v<float>;
        auto at = [&](float angle) {
            return PaintPoint{c.x + reach * std::sin(angle), c.y - reach * std::cos(angle)};
        };
        for (float from = 0.0f; from < total; from += std::numbers::pi_v<float> / 2.0f) {
            const float to = std::min(total, from + std::numbers::pi_v<float> / 2.0f);
            m_painter.SetClip(Mapped(box, {c, at(from), at(to)}));
            DrawSprite(image.sprite, image.color, box, w, h);
        }
        break;
    }
    }
    m_painter.SetClip({});
}

void SceneRenderer::DrawSpriteRenderer(const SceneObject& object, const SpriteRenderer& sprite,
                                       const Painter::Transform& box) {
    if (!sprite.enabled || sprite.color.a <= 0.0f) {
        return;
    }
    const float w = object.size.x;
    const float h = object.size.y;
    Painter::Transform t = box;
    if (sprite.flipX) {
        t = box.Then(Painter::Transform{-1.0f, 0.0f, 0.0f, 1.0f, w, 0.0f});
    }
    const float ox = Wrap01(sprite.textureOffset.x) * w;
    const float oy = Wrap01(sprite.textureOffset.y) * h;
    if (ox == 0.0f && oy == 0.0f) {
        DrawSprite(sprite.sprite, sprite.color, t, w, h);
        return;
    }
    // A scrolled picture wraps around: draw the tiles that cover the box, clipped to it.
    // The offset moves the picture left and up (world y is up, the box's y is down).
    m_painter.SetClip(Mapped(t, Quad(0.0f, 0.0f, w, h)));
    const std::vector<float> xs = ox == 0.0f ? std::vector<float>{0.0f} : std::vector<float>{-ox, w - ox};
    const std::vector<float> ys = oy == 0.0f ? std::vector<float>{0.0f} : std::vector<float>{oy, oy - h};
    for (float dx : xs) {
        for (float dy : ys) {
            DrawSprite(sprite.sprite, sprite.color, t.Then(Painter::Transform::Translate(dx, dy)), w, h);
        }
    }
    m_painter.SetClip({});
}

void SceneRenderer::DrawText(const SceneObject& object, const Text& text, const Painter::Transform& box,
                             bool isWorld) {
    if (!text.IsEnabled() || text.GetText().empty() || !m_fonts.IsAvailable() || text.GetColor().a <= 0.0f) {
        return;
    }
    const float sx = std::hypot(box.a, box.b);
    const float sy = std::hypot(box.c, box.d);
    if (sx <= 0.0f || sy <= 0.0f) {
        return;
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
    const LabelCache::Entry& entry = m_labels.Get(&text, style);
    if (entry.texture == nullptr) {
        return;
    }
    SDL_SetTextureAlphaMod(entry.texture, ToSdlChannel(text.GetColor().a));
    // The texture's centre, mapped like any point of the box.
    const float pixelToBoxX = isWorld ? 1.0f / sx : 1.0f;
    const float pixelToBoxY = isWorld ? 1.0f / sy : 1.0f;
    const PaintPoint center = box.Apply(
        {(entry.x + entry.width / 2.0f) * pixelToBoxX, (entry.y + entry.height / 2.0f) * pixelToBoxY});
    const float w = entry.width * scaleX;
    const float h = entry.height * scaleY;
    const SDL_FRect dst{center.x - w / 2.0f, center.y - h / 2.0f, w, h};
    const double angle = std::atan2(box.b, box.a) * 180.0 / std::numbers::pi;
    if (std::fabs(angle) < 0.01) {
        SDL_RenderCopyF(m_renderer, entry.texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(m_renderer, entry.texture, nullptr, &dst, angle, nullptr, SDL_FLIP_NONE);
    }
}

} // namespace platform

#include "platform/draw/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

float Cross(const PaintPoint& o, const PaintPoint& a, const PaintPoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InTriangle(const PaintPoint& p, const PaintPoint& a, const PaintPoint& b, const PaintPoint& c) {
    const float d1 = Cross(a, b, p);
    const float d2 = Cross(b, c, p);
    const float d3 = Cross(c, a, p);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

uint8_t Mul(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

// Triangles of a fan around point 0 for a convex closed outline made of points 1..rimCount.
std::vector<int> Fan(size_t rimCount) {
    std::vector<int> indices;
    const int n = static_cast<int>(rimCount);
    for (int i = 0; i < n; ++i) {
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    return indices;
}

} // namespace

Painter::Transform Painter::Transform::Then(const Transform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Painter::Transform Painter::Transform::Rotate(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

PaintVertex Painter::Vertex(const PaintPoint& local, const Rgba& color) const {
    return {m_transform.Apply(local),
            {Mul(color.r, m_tint.r), Mul(color.g, m_tint.g), Mul(color.b, m_tint.b), Mul(color.a, m_tint.a)}};
}

void Painter::Submit(const std::vector<PaintPoint>& local, const std::vector<Rgba>& colors,
                     const std::vector<int>& indices) {
    if (indices.empty() || m_tint.a == 0) {
        return;
    }
    std::vector<PaintVertex> vertices;
    vertices.reserve(local.size());
    for (size_t i = 0; i < local.size(); ++i) {
        vertices.push_back(Vertex(local[i], colors.size() == 1 ? colors[0] : colors[i]));
    }
    DrawTriangles(vertices, indices);
}

void Painter::FillRect(float x, float y, float w, float h, const Rgba& color) {
    FillLinearGradient(x, y, w, h, color, color);
}

void Painter::FillLinearGradient(float x, float y, float w, float h, const Rgba& from, const Rgba& to,
                                 bool vertical) {
    if (w <= 0 || h <= 0) {
        return;
    }
    const std::vector<PaintPoint> pts = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const std::vector<Rgba> colors =
        vertical ? std::vector<Rgba>{from, from, to, to} : std::vector<Rgba>{from, to, to, from};
    Submit(pts, colors, {0, 1, 2, 0, 2, 3});
}

std::vector<PaintPoint> Painter::EllipsePoints(float cx, float cy, float rx, float ry) const {
    // About one segment per 4 screen pixels of outline, within sane bounds.
    const float scale = std::sqrt(std::fabs(m_transform.a * m_transform.d - m_transform.b * m_transform.c));
    const float circumference = 2.0f * std::numbers::pi_v<float> * std::max(rx, ry) * scale;
    const int segments = std::clamp(static_cast<int>(circumference / 4.0f), 12, 96);
    std::vector<PaintPoint> pts;
    pts.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * i / segments;
        pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return pts;
}

void Painter::FillRadialGradient(float cx, float cy, float rx, float ry, const Rgba& center,
                                 const Rgba& edge) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    std::vector<PaintPoint> pts = EllipsePoints(cx, cy, rx, ry);
    const std::vector<int> indices = Fan(pts.size());
    pts.insert(pts.begin(), {cx, cy});
    std::vector<Rgba> colors(pts.size(), edge);
    colors[0] = center;
    Submit(pts, colors, indices);
}

void Painter::FillEllipse(float cx, float cy, float rx, float ry, const Rgba& color) {
    FillRadialGradient(cx, cy, rx, ry, color, color);
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float radius, const Rgba& color) {
    if (w <= 0 || h <= 0) {
        return;
    }
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2.0f);
    if (radius <= 0.0f) {
        FillRect(x, y, w, h, color);
        return;
    }
    constexpr int CORNER_STEPS = 6;
    const PaintPoint centers[4] = {{x + w - radius, y + radius},
                                   {x + w - radius, y + h - radius},
                                   {x + radius, y + h - radius},
                                   {x + radius, y + radius}};
    std::vector<PaintPoint> pts = {{x + w / 2, y + h / 2}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= CORNER_STEPS; ++s) {
            const float t =
                (corner - 1 + static_cast<float>(s) / CORNER_STEPS) * std::numbers::pi_v<float> / 2.0f;
            pts.push_back(
                {centers[corner].x + radius * std::cos(t), centers[corner].y + radius * std::sin(t)});
        }
    }
    Submit(pts, {color}, Fan(pts.size() - 1));
}

std::vector<int> Painter::Triangulate(const std::vector<PaintPoint>& points) {
    const int n = static_cast<int>(points.size());
    std::vector<int> out;
    if (n < 3) {
        return out;
    }
    float area = 0.0f;
    for (int i = 0; i < n; ++i) {
        const PaintPoint& p = points[i];
        const PaintPoint& q = points[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    const float orientation = area >= 0.0f ? 1.0f : -1.0f;
    std::vector<int> remaining(n);
    for (int i = 0; i < n; ++i) {
        remaining[i] = i;
    }
    while (remaining.size() > 3) {
        const int m = static_cast<int>(remaining.size());
        bool clipped = false;
        for (int i = 0; i < m && !clipped; ++i) {
            const int ia = remaining[(i + m - 1) % m];
            const int ib = remaining[i];
            const int ic = remaining[(i + 1) % m];
            const PaintPoint& a = points[ia];
            const PaintPoint& b = points[ib];
            const PaintPoint& c = points[ic];
            if (Cross(a, b, c) * orientation <= 0.0f) {
                continue; // reflex or flat corner
            }
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                const int k = remaining[j];
                empty = k == ia || k == ib || k == ic || !InTriangle(points[k], a, b, c);
            }
            if (empty) {
                out.insert(out.end(), {ia, ib, ic});
                remaining.erase(remaining.begin() + i);
                clipped = true;
            }
        }
        if (!clipped) {
            // Degenerate outline (crossing or repeated points): drop a vertex rather than loop forever.
            remaining.erase(remaining.begin());
        }
    }
    out.insert(out.end(), remaining.begin(), remaining.end());
    return out;
}

void Painter::FillPolygon(const std::vector<PaintPoint>& points, const Rgba& color) {
    Submit(points, {color}, Triangulate(points));
}

void Painter::StrokeLine(const PaintPoint& from, const PaintPoint& to, float width, const Rgba& color) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0.0f || width <= 0.0f) {
        return;
    }
    const float nx = -dy / len * width / 2.0f;
    const float ny = dx / len * width / 2.0f;
    Submit({{from.x + nx, from.y + ny},
            {to.x + nx, to.y + ny},
            {to.x - nx, to.y - ny},
            {from.x - nx, from.y - ny}},
           {color}, {0, 1, 2, 0, 2, 3});
}

void Painter::StrokePolyline(const std::vector<PaintPoint>& points, float width, const Rgba& color,
                             bool closed) {
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        StrokeLine(points[i], points[i + 1], width, color);
    }
    if (closed && n > 2) {
        StrokeLine(points[n - 1], points[0], width, color);
    }
}

void Painter::StrokeEllipse(float cx, float cy, float rx, float ry, float width, const Rgba& color) {
    StrokePolyline(EllipsePoints(cx, cy, rx, ry), width, color, true);
}

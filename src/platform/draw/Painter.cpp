/*
 * Turns shapes into coloured triangles and hands them to DrawTriangles. Shapes are built in local
 * coordinates; Submit then applies the current transform and tint, cuts the result against the
 * current clip and passes on what is left. Clipping happens after the transform, so the clip
 * outline has to be in transformed coordinates. Rectangles first try the direct route through
 * FillScreenGradient and fall back to triangles when it returns false. Ellipses, polygons and
 * strokes all end in Submit.
 */
#include "platform/draw/Painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Twice the signed area of the triangle o, a, b. It is positive when the turn from a to b goes
// from the x axis towards the y axis: (0,0), (1,0), (0,1) gives 1. Zero means the three points lie
// on one line.
float Cross(const PaintPoint& o, const PaintPoint& a, const PaintPoint& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// A point is outside when it lies to the left of one edge and to the right of another. This works
// for either winding, and points on an edge count as inside.
bool InTriangle(const PaintPoint& p, const PaintPoint& a, const PaintPoint& b, const PaintPoint& c) {
    const float d1 = Cross(a, b, p);
    const float d2 = Cross(b, c, p);
    const float d3 = Cross(c, a, p);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0;
    const bool hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

PaintVertex Lerp(const PaintVertex& p, const PaintVertex& q, float t) {
    auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {{mix(p.pos.x, q.pos.x), mix(p.pos.y, q.pos.y)},
            {mix(p.color.r, q.color.r), mix(p.color.g, q.color.g), mix(p.color.b, q.color.b),
             mix(p.color.a, q.color.a)},
            {mix(p.uv.x, q.uv.x), mix(p.uv.y, q.uv.y)}};
}

// Triangles of a fan around point 0 for a convex closed outline made of points 1..rimCount.
std::vector<int> Fan(size_t rimCount) {
    std::vector<int> indices;
    const int n = static_cast<int>(rimCount);
    for (int i = 0; i < n; ++i) {
        // The modulo closes the rim: four rim points give 0-1-2, 0-2-3, 0-3-4 and 0-4-1.
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    }
    return indices;
}

} // namespace

// The result applies o first and this transform second: o's offset goes through this matrix before
// tx and ty are added. Scaling by 2 with an offset of 10, combined with an o that shifts by 3,
// gives an offset of 2 * 3 + 10 = 16.
Painter::Transform Painter::Transform::Then(const Transform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Positive angles turn the x axis towards the y axis, so 90 degrees takes (1, 0) to (0, 1), which
// is clockwise when y grows downwards.
Painter::Transform Painter::Transform::Rotate(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Color Painter::Tinted(const Color& color) const {
    return {color.r * m_tint.r, color.g * m_tint.g, color.b * m_tint.b, color.a * m_tint.a};
}

PaintVertex Painter::Vertex(const PaintPoint& local, const Color& color) const {
    return {m_transform.Apply(local), Tinted(color), {}};
}

// colors must hold either one colour for the whole shape or one for each point in local.
void Painter::Submit(const std::vector<PaintPoint>& local, const std::vector<Color>& colors,
                     const std::vector<int>& indices) {
    if (indices.empty() || m_tint.a <= 0.0f) {
        return;
    }
    std::vector<PaintVertex> vertices;
    vertices.reserve(local.size());
    for (size_t i = 0; i < local.size(); ++i) {
        vertices.push_back(Vertex(local[i], colors.size() == 1 ? colors[0] : colors[i]));
    }
    // An empty m_clip means no clipping at all, while an outline of one or two points hides
    // everything in ClipTriangles.
    if (m_clip.empty()) {
        DrawTriangles(vertices, indices);
        return;
    }
    std::vector<PaintVertex> clipped;
    std::vector<int> clippedIndices;
    ClipTriangles(m_clip, vertices, indices, clipped, clippedIndices);
    if (!clippedIndices.empty()) {
        DrawTriangles(clipped, clippedIndices);
    }
}

// The clip outline must be convex, because each triangle is cut by the full line through one clip
// edge after another. The output vectors are cleared first, so they must not be the input vectors.
void Painter::ClipTriangles(const std::vector<PaintPoint>& clip, const std::vector<PaintVertex>& vertices,
                            const std::vector<int>& indices, std::vector<PaintVertex>& outVertices,
                            std::vector<int>& outIndices) {
    outVertices.clear();
    outIndices.clear();
    if (clip.size() < 3) {
        return; // a clip without area hides everything
    }
    float area = 0.0f;
    for (size_t i = 0; i < clip.size(); ++i) {
        const PaintPoint& p = clip[i];
        const PaintPoint& q = clip[(i + 1) % clip.size()];
        area += p.x * q.y - q.x * p.y;
    }
    // The sign of the outline's area tells its winding. Multiplying by it makes the inner side
    // positive for both directions.
    const float orientation = area >= 0.0f ? 1.0f : -1.0f;
    std::vector<PaintVertex> poly;
    std::vector<PaintVertex> next;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        poly = {vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
        // Sutherland-Hodgman against each edge; colours and texture coordinates are affine
        // on a triangle, so interpolating them along the cut edges keeps them exact.
        for (size_t e = 0; e < clip.size() && !poly.empty(); ++e) {
            const PaintPoint& a = clip[e];
            const PaintPoint& b = clip[(e + 1) % clip.size()];
            next.clear();
            for (size_t i = 0; i < poly.size(); ++i) {
                const PaintVertex& p = poly[i];
                const PaintVertex& q = poly[(i + 1) % poly.size()];
                // dp and dq grow with the distance from the clip edge: zero or more is inside or
                // on it, negative is outside.
                const float dp = Cross(a, b, p.pos) * orientation;
                const float dq = Cross(a, b, q.pos) * orientation;
                if (dp >= 0.0f) {
                    next.push_back(p);
                }
                if ((dp >= 0.0f) != (dq >= 0.0f)) {
                    // The signs differ here, so the divisor is not zero. With dp = 3 and dq = -1
                    // the cut lies at 3 / 4 of the way from p to q.
                    next.push_back(Lerp(p, q, dp / (dp - dq)));
                }
            }
            poly.swap(next);
        }
        if (poly.size() < 3) {
            continue;
        }
        const int base = static_cast<int>(outVertices.size());
        outVertices.insert(outVertices.end(), poly.begin(), poly.end());
        // A triangle cut by a convex outline stays convex, so a fan from its first corner fills
        // it; five corners give three triangles. base shifts the indices past the vertices already
        // written.
        for (int i = 1; i + 1 < static_cast<int>(poly.size()); ++i) {
            outIndices.insert(outIndices.end(), {base, base + i, base + i + 1});
        }
    }
}

void Painter::FillRect(float x, float y, float w, float h, const Color& color) {
    FillLinearGradient(x, y, w, h, color, color);
}

void Painter::FillLinearGradient(float x, float y, float w, float h, const Color& from, const Color& to,
                                 bool vertical) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // True means the rectangle is dealt with, so the triangles must not be drawn as well.
    if (FillAlignedGradient(x, y, w, h, from, to, vertical)) {
        return;
    }
    const std::vector<PaintPoint> pts = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // The corners run top left, top right, bottom right, bottom left, so a vertical gradient gives
    // from to the first two and a horizontal one to the first and last.
    const std::vector<Color> colors =
        vertical ? std::vector<Color>{from, from, to, to} : std::vector<Color>{from, to, to, from};
    Submit(pts, colors, {0, 1, 2, 0, 2, 3});
}

// Without rotation or a clip the rectangle stays a rectangle on screen, which a backend
// may fill much faster than the rasteriser fills its two triangles.
bool Painter::FillAlignedGradient(float x, float y, float w, float h, const Color& from, const Color& to,
                                  bool vertical) {
    if (!m_clip.empty() || m_transform.b != 0.0f || m_transform.c != 0.0f) {
        return false;
    }
    if (m_tint.a <= 0.0f) {
        // A fully transparent tint counts as handled, which spares the caller the triangle route.
        return true;
    }
    PaintPoint a = m_transform.Apply({x, y});
    PaintPoint b = m_transform.Apply({x + w, y + h});
    Color first = Tinted(from);
    Color second = Tinted(to);
    // A mirroring transform turns the gradient round with the rectangle.
    if (a.x > b.x) {
        std::swap(a.x, b.x);
        // Colours swap just when the mirrored axis is the one the gradient runs along. Mirrored in
        // x, a span from 0 to 10 becomes -10 to 0, and from must stay at the 0 end, now the right
        // one.
        if (!vertical) {
            std::swap(first, second);
        }
    }
    if (a.y > b.y) {
        std::swap(a.y, b.y);
        if (vertical) {
            std::swap(first, second);
        }
    }
    return FillScreenGradient(a.x, a.y, b.x, b.y, first, second, vertical);
}

std::vector<PaintPoint> Painter::EllipsePoints(float cx, float cy, float rx, float ry) const {
    // About one segment per 4 screen pixels of outline, within sane bounds.
    const float scale = std::sqrt(std::fabs(m_transform.a * m_transform.d - m_transform.b * m_transform.c));
    // scale is the square root of the area enlargement, so stretching by 2 and 8 counts as 4. At
    // scale 1 a radius of 50 gives an outline of about 314 and 78 segments; a radius of 5 would
    // give 7 and is raised to 12.
    const float circumference = 2.0f * std::numbers::pi_v<float> * std::max(rx, ry) * scale;
    const int segments = std::clamp(static_cast<int>(circumference / 4.0f), 12, 96);
    std::vector<PaintPoint> pts;
    pts.reserve(segments);
    // The first point is not repeated at the end; callers close the outline themselves.
    for (int i = 0; i < segments; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * i / segments;
        pts.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return pts;
}

void Painter::FillRadialGradient(float cx, float cy, float rx, float ry, const Color& center,
                                 const Color& edge) {
    if (rx <= 0 || ry <= 0) {
        return;
    }
    std::vector<PaintPoint> pts = EllipsePoints(cx, cy, rx, ry);
    // The fan is built before the centre is put in front, while pts still counts rim points alone.
    const std::vector<int> indices = Fan(pts.size());
    pts.insert(pts.begin(), {cx, cy});
    std::vector<Color> colors(pts.size(), edge);
    colors[0] = center;
    Submit(pts, colors, indices);
}

void Painter::FillEllipse(float cx, float cy, float rx, float ry, const Color& color) {
    FillRadialGradient(cx, cy, rx, ry, color, color);
}

void Painter::FillRoundedRect(float x, float y, float w, float h, float radius, const Color& color) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // Half the shorter side is the most the corners can take without overlapping: a 100 by 40
    // rectangle asked for radius 30 gets 20.
    radius = std::clamp(radius, 0.0f, std::min(w, h) / 2.0f);
    if (radius <= 0.0f) {
        FillRect(x, y, w, h, color);
        return;
    }
    constexpr int CORNER_STEPS = 6;
    // The order, from top right round to top left, must match the angles used in the loop below.
    const PaintPoint centers[4] = {{x + w - radius, y + radius},
                                   {x + w - radius, y + h - radius},
                                   {x + radius, y + h - radius},
                                   {x + radius, y + radius}};
    std::vector<PaintPoint> pts = {{x + w / 2, y + h / 2}};
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= CORNER_STEPS; ++s) {
            // Corner 0 sweeps from -90 to 0 degrees, starting at the top edge, and each later
            // corner continues a quarter turn on. Seven points per corner make a rim of 28 around
            // the centre point.
            const float t =
                (corner - 1 + static_cast<float>(s) / CORNER_STEPS) * std::numbers::pi_v<float> / 2.0f;
            pts.push_back(
                {centers[corner].x + radius * std::cos(t), centers[corner].y + radius * std::sin(t)});
        }
    }
    Submit(pts, {color}, Fan(pts.size() - 1));
}

// Cuts off ears: a convex corner whose triangle holds no other remaining point becomes a triangle
// and leaves the outline, until three points are left. The result indexes into points, and either
// winding works. Fewer than three points give no triangles.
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
            // Adding m keeps the index from going negative when i is 0.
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
                // A remaining point on the edge of the candidate triangle counts as inside and
                // blocks the cut.
                empty = k == ia || k == ib || k == ic || !InTriangle(points[k], a, b, c);
            }
            if (empty) {
                out.insert(out.end(), {ia, ib, ic});
                // Setting clipped ends the scan, so the next pass starts afresh on the shortened
                // list and no stale index is used.
                remaining.erase(remaining.begin() + i);
                clipped = true;
            }
        }
        if (!clipped) {
            // Degenerate outline (crossing or repeated points): drop a vertex rather than loop forever.
            remaining.erase(remaining.begin());
        }
    }
    // The last three points form the final triangle. A square 0-1-2-3 gives 3-0-1 and then 1-2-3.
    out.insert(out.end(), remaining.begin(), remaining.end());
    return out;
}

void Painter::FillPolygon(const std::vector<PaintPoint>& points, const Color& color) {
    Submit(points, {color}, Triangulate(points));
}

void Painter::StrokeLine(const PaintPoint& from, const PaintPoint& to, float width, const Color& color) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // A line without length has no direction, and dividing by len would fail.
    if (len <= 0.0f || width <= 0.0f) {
        return;
    }
    // nx and ny point across the line with half its width. From (0,0) to (10,0) at width 4 they
    // are 0 and 2, so the strip spans y from -2 to 2 and ends flat at both points.
    const float nx = -dy / len * width / 2.0f;
    const float ny = dx / len * width / 2.0f;
    Submit({{from.x + nx, from.y + ny},
            {to.x + nx, to.y + ny},
            {to.x - nx, to.y - ny},
            {from.x - nx, from.y - ny}},
           {color}, {0, 1, 2, 0, 2, 3});
}

void Painter::StrokePolyline(const std::vector<PaintPoint>& points, float width, const Color& color,
                             bool closed) {
    const size_t n = points.size();
    // Writing i + 1 < n avoids n - 1, which would wrap round for an empty list. Each segment is a
    // strip of its own, with no join shape added at the corners.
    for (size_t i = 0; i + 1 < n; ++i) {
        StrokeLine(points[i], points[i + 1], width, color);
    }
    // With two points the closing line would cover the first one again.
    if (closed && n > 2) {
        StrokeLine(points[n - 1], points[0], width, color);
    }
}

void Painter::StrokeEllipse(float cx, float cy, float rx, float ry, float width, const Color& color) {
    // The outline does not repeat its first point, so closed must be true to draw the last
    // segment.
    StrokePolyline(EllipsePoints(cx, cy, rx, ry), width, color, true);
}

} // namespace platform

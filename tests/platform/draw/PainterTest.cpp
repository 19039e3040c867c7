#include "platform/draw/Painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace platform;

namespace {

// Keeps every triangle the painter hands to the backend.
class RecordingPainter : public Painter {
public:
    struct Triangle {
        PaintVertex v[3];
    };
    std::vector<Triangle> triangles;

    double Area() const {
        double sum = 0;
        for (const Triangle& t : triangles) {
            sum += std::fabs(SignedArea(t));
        }
        return sum;
    }
    static double SignedArea(const Triangle& t) {
        return 0.5 * ((t.v[1].pos.x - t.v[0].pos.x) * (t.v[2].pos.y - t.v[0].pos.y) -
                      (t.v[2].pos.x - t.v[0].pos.x) * (t.v[1].pos.y - t.v[0].pos.y));
    }

protected:
    void DrawTriangles(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices) override {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            triangles.push_back({{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}});
        }
    }
};

double PolygonArea(const std::vector<PaintPoint>& pts) {
    double a = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const PaintPoint& p = pts[i];
        const PaintPoint& q = pts[(i + 1) % pts.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return std::fabs(a) / 2;
}

} // namespace

TEST(PainterTest, ConcavePolygonsAreCoveredExactlyInEitherWinding) {
    // An arrow and a comb: both have reflex corners that a plain fan would paint over.
    const std::vector<std::vector<PaintPoint>> shapes = {
        {{0, 40}, {60, 40}, {60, 0}, {100, 50}, {60, 100}, {60, 60}, {0, 60}},
        {{0, 0},
         {10, 0},
         {10, 30},
         {20, 30},
         {20, 0},
         {30, 0},
         {30, 30},
         {40, 30},
         {40, 0},
         {50, 0},
         {50, 40},
         {0, 40}},
    };
    for (std::vector<PaintPoint> pts : shapes) {
        for (int pass = 0; pass < 2; ++pass) {
            RecordingPainter painter;
            painter.FillPolygon(pts, {0.1f, 0.2f, 0.3f});
            EXPECT_EQ(painter.triangles.size(), pts.size() - 2);
            EXPECT_NEAR(painter.Area(), PolygonArea(pts), 1e-3);
            // Every triangle has the polygon's winding, so none folds back over a notch.
            for (const auto& t : painter.triangles) {
                EXPECT_GT(
                    RecordingPainter::SignedArea(painter.triangles[0]) * RecordingPainter::SignedArea(t), 0);
            }
            std::reverse(pts.begin(), pts.end());
        }
    }
}

TEST(PainterTest, DegenerateOutlinesDrawNothingOrFinish) {
    EXPECT_TRUE(Painter::Triangulate({}).empty());
    EXPECT_TRUE(Painter::Triangulate({{0, 0}, {5, 5}}).empty());
    // Collinear and self-crossing outlines must not hang the frame.
    EXPECT_LE(Painter::Triangulate({{0, 0}, {1, 1}, {2, 2}, {3, 3}}).size(), 6u);
    EXPECT_FALSE(Painter::Triangulate({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).empty());
}

TEST(PainterTest, TransformAndTintReachTheBackend) {
    RecordingPainter painter;
    // Rotate a quarter turn, then move to (100, 50): local (10, 0) lands at (100, 60).
    painter.SetTransform(Painter::Transform::Translate(100, 50).Then(Painter::Transform::Rotate(90)));
    painter.SetTint({1.0f, 0.5f, 0.0f, 0.5f});
    painter.FillRect(0, 0, 10, 5, {0.8f, 0.8f, 0.8f, 1.0f});
    ASSERT_EQ(painter.triangles.size(), 2u);
    const PaintVertex& corner = painter.triangles[0].v[1];
    EXPECT_NEAR(corner.pos.x, 100, 1e-4);
    EXPECT_NEAR(corner.pos.y, 60, 1e-4);
    EXPECT_EQ(corner.color, (Color{0.8f, 0.4f, 0.0f, 0.5f}));
}

TEST(PainterTest, InvisibleOrEmptyShapesSubmitNothing) {
    RecordingPainter painter;
    painter.FillRect(0, 0, 0, 10, {});
    painter.FillEllipse(5, 5, -1, 3, {});
    painter.StrokeLine({1, 1}, {1, 1}, 2, {});
    painter.SetTint({1.0f, 1.0f, 1.0f, 0.0f});
    painter.FillRect(0, 0, 10, 10, {});
    EXPECT_TRUE(painter.triangles.empty());
}

TEST(PainterTest, RoundShapesCoverTheirArea) {
    RecordingPainter ellipse;
    ellipse.FillEllipse(0, 0, 40, 20, {});
    EXPECT_NEAR(ellipse.Area(), std::numbers::pi * 40 * 20, 0.02 * std::numbers::pi * 40 * 20);

    // A radius beyond half the short side is clamped: the shape becomes a stadium.
    RecordingPainter rounded;
    rounded.FillRoundedRect(0, 0, 100, 40, 500, {});
    const double stadium = 60 * 40 + std::numbers::pi * 20 * 20;
    EXPECT_NEAR(rounded.Area(), stadium, 0.02 * stadium);
}

TEST(PainterTest, GradientsBlendBetweenTheirColours) {
    RecordingPainter painter;
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    painter.FillLinearGradient(0, 0, 10, 10, red, blue, true);
    for (const auto& t : painter.triangles) {
        for (const PaintVertex& v : t.v) {
            EXPECT_EQ(v.color, v.pos.y == 0 ? red : blue);
        }
    }
    RecordingPainter radial;
    radial.FillRadialGradient(0, 0, 10, 10, {1, 1, 1, 1}, {0, 0, 0, 0});
    for (const auto& t : radial.triangles) {
        EXPECT_EQ(t.v[0].color, (Color{1, 1, 1, 1}));
        EXPECT_EQ(t.v[1].color.a, 0.0f);
    }
}

TEST(PainterTest, ClipKeepsOnlyTheInsideAndCarriesColoursAcross) {
    // A 100x100 gradient clipped to its left 30% (a partial horizontal fill).
    RecordingPainter painter;
    painter.SetClip({{0, 0}, {30, 0}, {30, 100}, {0, 100}});
    painter.FillLinearGradient(0, 0, 100, 100, {1, 0, 0, 1}, {0, 0, 1, 1}, false);
    EXPECT_NEAR(painter.Area(), 3000, 1e-2);
    for (const auto& t : painter.triangles) {
        for (const PaintVertex& v : t.v) {
            EXPECT_LE(v.pos.x, 30.0f + 1e-4f);
            EXPECT_NEAR(v.color.r, 1.0f - v.pos.x / 100.0f, 1e-4); // the cut edge keeps the blend
        }
    }

    // A wedge (a radial fill of a quarter) of a circle, given clockwise this time.
    RecordingPainter wedge;
    wedge.SetClip({{50, 50}, {50, -100}, {200, -100}, {200, 50}});
    wedge.FillEllipse(50, 50, 40, 40, {1, 1, 1, 1});
    EXPECT_NEAR(wedge.Area(), std::numbers::pi * 40 * 40 / 4, 0.03 * std::numbers::pi * 40 * 40 / 4);

    // Outside the clip nothing is drawn; a degenerate clip hides everything.
    RecordingPainter outside;
    outside.SetClip({{200, 200}, {300, 200}, {300, 300}});
    outside.FillRect(0, 0, 100, 100, {});
    outside.SetClip({{0, 0}, {100, 0}});
    outside.FillRect(0, 0, 100, 100, {});
    EXPECT_TRUE(outside.triangles.empty());
}

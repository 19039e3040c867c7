#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// How far a canvas object's layout is moved from the top of the tree, worked out on the way
// down while every object there moves by whole pixels only, turning and scaling nothing. Sums of
// such moves come out exact in any order, so the rectangle found from one is the one
// SceneObject::CanvasRect works out on its walk up, at a fraction of the cost.
class WholePixelShift {
public:
    // The shift of the top of the tree.
    static WholePixelShift Of(const SceneObject& top);
    // The shift of a child of the object this is the shift of.
    WholePixelShift Then(const SceneObject& child) const;
    // The point lies outside the object's canvas rectangle for sure; false when this cannot tell.
    bool Excludes(const SceneObject& object, const Vector2& point) const;

private:
    // Whole numbers up to here are floats exactly, and so are sums of them.
    static constexpr float EXACT_REACH = 8388608.0f; // 2^23
    // A whole number of pixels, given that it is at most EXACT_REACH in size.
    static bool IsWhole(float v) { return static_cast<float>(static_cast<std::int32_t>(v)) == v; }

    bool isExact = false;
    Vector2 m_at;
    // The sum of the moves' sizes: while it stays under 2^23 every partial sum is exact.
    float m_fReach = 0.0f;
};

// Asked of every object a walk meets, so defined here to be inlined.
inline WholePixelShift WholePixelShift::Then(const SceneObject& child) const {
    WholePixelShift shift;
    const Vector3& move = child.localPosition;
    // A world-space child maps through a camera.
    if (!isExact || child.isWorldSpace || child.localRotation != 0.0f || child.localScale.x != 1.0f ||
        child.localScale.y != 1.0f) {
        return shift;
    }
    shift.m_fReach = m_fReach + std::fabs(move.x) + std::fabs(move.y);
    // Checked first, so that the moves are small enough to test for whole numbers (and not NaN).
    shift.isExact = shift.m_fReach <= EXACT_REACH && IsWhole(move.x) && IsWhole(move.y);
    shift.m_at = {m_at.x + move.x, m_at.y + move.y};
    return shift;
}

inline bool WholePixelShift::Excludes(const SceneObject& object, const Vector2& point) const {
    if (!isExact) {
        return false;
    }
    // The corners as CanvasRect works them out, its matrix being the identity moved by the
    // shift: the same operations on the same numbers, but for terms that are zeros there. When
    // they are all finite, so is the box around them, the same as CanvasRect's (a zero's sign
    // aside); when not, CanvasRect meets terms that are not numbers and its box holds no point,
    // so an answer here can never hide a point it holds.
    const float left = -object.pivot.x * object.size.x + m_at.x;
    const float right = (1.0f - object.pivot.x) * object.size.x + m_at.x;
    const float top = -object.pivot.y * object.size.y + m_at.y;
    const float bottom = (1.0f - object.pivot.y) * object.size.y + m_at.y;
    const float minX = std::min(left, right);
    const float minY = std::min(top, bottom);
    return !Rect{minX, minY, std::max(left, right) - minX, std::max(top, bottom) - minY}.Contains(point);
}

} // namespace platform

#pragma once

#include <cmath>

namespace platform {

/// A point or an offset; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

inline float distance(Vec2 a, Vec2 b)
{
    return (a - b).length();
}

/// Exactly `from` at 0 and exactly `to` at 1.
inline Vec2 lerp(Vec2 from, Vec2 to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    friend constexpr bool operator==(Size, Size) = default;
};

/// An axis-aligned rectangle, given by its lower-left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 center, Size size)
    {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect movedBy(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= maxX() && p.y >= y && p.y <= maxY(); }
    constexpr bool intersects(const Rect& other) const
    {
        return x <= other.maxX() && other.x <= maxX() && y <= other.maxY() && other.y <= maxY();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Affine place(Vec2 position, float degrees, Vec2 scale)
    {
        if (degrees == 0) {
            return {scale.x, 0, 0, scale.y, position.x, position.y};
        }
        constexpr float kRadiansPerDegree = 0.017453292519943295f;
        const float sine = std::sin(degrees * kRadiansPerDegree);
        const float cosine = std::cos(degrees * kRadiansPerDegree);
        return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
    }

    constexpr Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// Applies `inner` first.
    constexpr Affine operator*(const Affine& inner) const
    {
        const Vec2 origin = *this * Vec2{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The inverse of a transform that collapses space sends every point far away, so that nothing is hit.
    constexpr Affine inverse() const
    {
        const float det = a * d - b * c;
        if (det == 0) {
            return {0, 0, 0, 0, -1e9f, -1e9f};
        }
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The smallest rectangle round the image of `rect`.
    Rect bounds(const Rect& rect) const
    {
        const Size size{std::abs(a) * rect.width + std::abs(c) * rect.height,
                        std::abs(b) * rect.width + std::abs(d) * rect.height};
        return Rect::around(*this * rect.center(), size);
    }
};

} // namespace platform

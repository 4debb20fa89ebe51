/*
 * Collects a frame's quads as vertices in pixels, together with batches that each cover a run of
 * consecutive quads with the same texture, blending and clip. reset() comes first: it sets the
 * view that places vertices and the bottom clip that new batches copy. A batch names its quads by
 * index into the shared vertex array, so the two lists must grow and be cleared together.
 */
#include "platform/draw/DrawList.h"

#include "platform/draw/Texture.h"

#include <algorithm>

namespace platform {
namespace {

/// With premultiplied colours, an alpha of 0 adds light; so additive quads need no batch of their own.
Color vertexColor(const Paint& paint)
{
    // An opacity above 1 would push a byte past 255. A tint of 200 at opacity 0.5 gives 100.5,
    // stored as 100.
    const float opacity = std::min(paint.opacity, 1.0f);
    const auto faded = [opacity](std::uint8_t value) { return static_cast<std::uint8_t>(value * opacity + 0.5f); };
    return {faded(paint.tint.r), faded(paint.tint.g), faded(paint.tint.b), faded(paint.additive ? 0 : kOpaque)};
}

} // namespace

void DrawList::reset(Size scene, Size pixels)
{
    // The scene's y points up and the pixels' y down, hence the negative scale. With 320 units on
    // 640 pixels, y 0 lands on 640 and y 320 on 0.
    view_ = {pixels.width / scene.width, 0, 0, -pixels.height / scene.height, 0, pixels.height};
    // This bottom clip must never be popped, since pushClip() and batchFor() read the last entry
    // unchecked.
    clips_.assign(1, {0, 0, pixels.width, pixels.height});
    vertices_.clear();
    batches_.clear();
}

Affine DrawList::snapped(const Affine& toScene) const
{
    // Scaling or turning changes these factors, and such a transform is returned as it is.
    if (toScene.a != 1 || toScene.d != 1) {
        return toScene;
    }
    const Vec2 pixel = view_ * Vec2{toScene.tx, toScene.ty};
    const Vec2 origin = view_.inverse() * Vec2{std::round(pixel.x), std::round(pixel.y)};
    return {1, toScene.b, toScene.c, 1, origin.x, origin.y};
}

void DrawList::addRect(const Paint& paint, const Affine& toScene, const Rect& rect, const Rect& region)
{
    addQuad(
        paint, toScene, {{{rect.x, rect.y}, {rect.maxX(), rect.y}, {rect.maxX(), rect.maxY()}, {rect.x, rect.maxY()}}},
        {{{region.x, region.maxY()}, {region.maxX(), region.maxY()}, {region.maxX(), region.y}, {region.x, region.y}}});
}

void DrawList::addQuad(const Paint& paint, const Affine& toScene, const Corners& corners, const Corners& uvs)
{
    if (paint.opacity <= 0) {
        return;
    }
    // This must precede the new vertices, because a new batch takes its first quad from their
    // count: 8 vertices so far make it quad 2.
    ++batchFor(paint).quads;
    const Affine toPixels = view_ * toScene;
    const Color color = vertexColor(paint);
    for (int i = 0; i < kVerticesPerQuad; ++i) {
        // A renderer may refuse the whole batch for one coordinate that rounding has put outside the texture.
        const Vec2 uv{std::clamp(uvs[i].x, 0.0f, 1.0f), std::clamp(uvs[i].y, 0.0f, 1.0f)};
        vertices_.push_back({toPixels * corners[i], color, uv});
    }
}

void DrawList::pushClip(const Rect& rect)
{
    const Rect outer = clips_.back();
    const Rect inner = view_.bounds(rect);
    // Edges are rounded rather than sizes, so clips that touch in the scene still touch in pixels.
    const float left = std::max(outer.x, std::round(inner.x));
    const float top = std::max(outer.y, std::round(inner.y));
    const float right = std::min(outer.maxX(), std::round(inner.maxX()));
    const float bottom = std::min(outer.maxY(), std::round(inner.maxY()));
    // Without overlap the size stops at 0: an outer right edge of 100 and a left edge of 120 give
    // width 0, not -20.
    clips_.push_back({left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)});
}

DrawList::Batch& DrawList::batchFor(const Paint& paint)
{
    const bool blended = paint.opacity < 1 || paint.additive || (paint.texture && !paint.texture->isOpaque());
    const auto fits = [&](const Batch& batch) {
        return batch.texture == paint.texture && batch.blended == blended && batch.clip == clips_.back();
    };
    // Only the last batch may grow. Adding to an earlier one would draw this quad beneath those
    // added since.
    if (batches_.empty() || !fits(batches_.back())) {
        batches_.push_back(
            {paint.texture, blended, clips_.back(), static_cast<int>(vertices_.size()) / kVerticesPerQuad, 0});
    }
    return batches_.back();
}

} // namespace platform

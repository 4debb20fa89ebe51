#pragma once

#include "platform/core/Color.h"
#include "platform/core/Geometry.h"

#include <array>
#include <vector>

namespace platform {

class Texture;

/// How a quad is coloured.
struct Paint {
    const Texture* texture = nullptr; ///< None fills with the tint.
    Color tint = {};                  ///< Its alpha is not used.
    float opacity = 1;
    bool additive = false;
};

/// One frame as textured quads, back to front, in batches that a renderer draws with one call each.
/// It keeps its memory from frame to frame.
class DrawList {
public:
    static constexpr int kVerticesPerQuad = 4;

    /// The two triangles of a quad.
    static constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

    using Corners = std::array<Vec2, kVerticesPerQuad>;

    /// In pixels from the picture's upper left, with a premultiplied colour.
    struct Vertex {
        Vec2 position;
        Color color;
        Vec2 uv;
    };

    struct Batch {
        const Texture* texture;
        bool blended;
        Rect clip; ///< In pixels from the upper left.
        int firstQuad;
        int quads;
    };

    /// Starts a frame that shows `scene` on so many `pixels`.
    void reset(Size scene, Size pixels);

    float pixelsPerUnit() const { return view_.a; }

    /// Moves an upright transform by less than a pixel, so that its origin falls between pixels.
    Affine snapped(const Affine& toScene) const;

    /// `region` is in fractions of the texture, from its upper left.
    void addRect(const Paint& paint, const Affine& toScene, const Rect& rect, const Rect& region = {});
    void addQuad(const Paint& paint, const Affine& toScene, const Corners& corners, const Corners& uvs);

    /// Clips nest. The rectangle is in the scene's space.
    void pushClip(const Rect& rect);
    void popClip() { clips_.pop_back(); }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Batch& batchFor(const Paint& paint);

    Affine view_;
    std::vector<Rect> clips_{Rect{}};
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
};

} // namespace platform

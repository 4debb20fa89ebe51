#pragma once

#include "tools/bake/GroundPlan.h"

namespace bake {

/// How far each pixel lies inside a network of roads or waters: 0 well outside, one half on the edge, 1 well inside.
/// The whole network is blurred as one shape, so that its branches meet in round corners and without seams.
class Coverage {
public:
    struct Shape {
        std::vector<Curve> lines;
        float lineWidth = 0;
        /// Closed outlines.
        std::vector<Curve> areas;
        /// How much noise frays the edge; 0 leaves it smooth.
        float raggedness = 0;
    };

    Coverage(int width, int height, const Shape& shape);

    /// Beyond the picture, the nearest pixel answers.
    float at(int x, int y) const;
    float at(platform::Vec2 point) const { return at(static_cast<int>(point.x), static_cast<int>(point.y)); }

private:
    void draw(const Shape& shape);
    void blur(int stepX, int stepY);
    void fray(float raggedness);

    int width_;
    int height_;
    std::vector<float> values_;
};

} // namespace bake

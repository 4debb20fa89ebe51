/*
 * Turns lines and areas into a grid of values that say how far each pixel is covered, with soft,
 * uneven edges. The constructor draws the shape as a mask, blurs it to widen the edges into
 * slopes, then lets noise shift the values on those slopes. The order matters, as the noise acts
 * only where the blur has left values between 0 and 1.
 */
#include "tools/bake/Coverage.h"

#include "tools/bake/Image.h"
#include "tools/bake/Noise.h"

#include <algorithm>

namespace bake {
namespace {

/// Three box blurs come close to a Gaussian one.
constexpr int kBlurPasses = 3;
constexpr int kBlurRadiusPixels = 14;
constexpr float kBayPixels = 46;
constexpr float kNotchPixels = 12;
constexpr float kNotchShare = 0.55f;

void trace(const Canvas& canvas, const Curve& curve)
{
    // Stroking or filling clears cairo's path, so the first point of the next curve starts a new
    // one instead of joining on to the last.
    for (const platform::Vec2 point : curve) {
        cairo_line_to(canvas.get(), point.x, point.y);
    }
}

} // namespace

Coverage::Coverage(int width, int height, const Shape& shape)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height)
{
    // The values stay at the zeros they were created with.
    if (shape.lines.empty() && shape.areas.empty()) {
        return;
    }
    draw(shape);
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        // A pass along the rows and one along the columns together average over a square. Three
        // rounds with a radius of 14 spread an edge by up to 42 pixels.
        blur(1, 0);
        blur(0, 1);
    }
    fray(shape.raggedness);
}

float Coverage::at(int x, int y) const
{
    // Outside the grid the nearest edge value counts, so the blur can read past the border.
    return values_[std::clamp(y, 0, height_ - 1) * width_ + std::clamp(x, 0, width_ - 1)];
}

void Coverage::draw(const Shape& shape)
{
    Image mask(width_, height_);
    const Canvas canvas = mask.canvas();
    cairo_set_line_width(canvas.get(), shape.lineWidth);
    cairo_set_line_cap(canvas.get(), CAIRO_LINE_CAP_ROUND);
    for (const Curve& line : shape.lines) {
        trace(canvas, line);
        cairo_stroke(canvas.get());
    }
    for (const Curve& area : shape.areas) {
        trace(canvas, area);
        cairo_fill(canvas.get());
    }
    // The top byte of a pixel is its alpha, scaled here from 0 to 255 down to 0 to 1.
    std::ranges::transform(mask.pixels(), values_.begin(),
                           [](std::uint32_t pixel) { return static_cast<float>(pixel >> 24) / 255; });
}

void Coverage::blur(int stepX, int stepY)
{
    const int reachX = stepX * kBlurRadiusPixels;
    const int reachY = stepY * kBlurRadiusPixels;
    // The means need their own array, because later pixels still read the unblurred values.
    std::vector<float> means(values_.size());
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float change = 0;
            float before = 0;
            if (x >= stepX && y >= stepY) {
                before = means[(y - stepY) * width_ + x - stepX];
                // The window of 29 pixels slides by one: at x = 100 in a row, the value at 114
                // comes in and the one at 85 drops out. Only the first pixel of each row or column
                // needs the full sum below.
                change = at(x + reachX, y + reachY) - at(x - reachX - stepX, y - reachY - stepY);
            } else {
                for (int i = -kBlurRadiusPixels; i <= kBlurRadiusPixels; ++i) {
                    change += at(x + i * stepX, y + i * stepY);
                }
            }
            means[y * width_ + x] = before + change / (2 * kBlurRadiusPixels + 1);
        }
    }
    values_ = std::move(means);
}

void Coverage::fray(float raggedness)
{
    constexpr float kLeastSlope = 1e-4f;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float& value = values_[y * width_ + x];
            // The factor is 1 at a value of 0.5, 0.36 at 0.9 and 0 at both 0 and 1, so the noise
            // moves the middle of an edge most and leaves full and empty parts as they are.
            if (const float slope = 4 * value * (1 - value); slope > kLeastSlope) {
                const platform::Vec2 point{static_cast<float>(x), static_cast<float>(y)};
                // Broad variation across 46 pixels, with finer variation across 12 added at 0.55
                // of its strength.
                value += raggedness * slope *
                         (noise(point.x / kBayPixels, point.y / kBayPixels, 0) +
                          kNotchShare * noise(point.x / kNotchPixels, point.y / kNotchPixels, 1));
            }
        }
    }
}

} // namespace bake

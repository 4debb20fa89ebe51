/*
 * Draws part of a picture as quads whose corners lie in a unit square, with (0, 0) at its lower
 * left. Each corner is mapped twice, into the scene and into the texture, so the picture is
 * cropped and not squeezed. The progress action animates the share through setPercentage(), whose
 * clamping therefore holds for it too.
 */
#include "platform/draw/ProgressBar.h"

#include "platform/draw/DrawList.h"

#include <algorithm>
#include <numbers>

namespace platform {
namespace {

constexpr float kFullPercentage = 100;

/// Where a clock's hand, so many turns past twelve, meets the edge of the unit square.
Vec2 edgeAt(float turns)
{
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    // Sine for x and cosine for y make 0 turns point up and growing turns run clockwise.
    const Vec2 hand{std::sin(angle), std::cos(angle)};
    // Stretches the longer component to 0.5. An eighth of a turn gives the corner (1, 1), a
    // quarter gives (1, 0.5).
    return Vec2{0.5f, 0.5f} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

class ProgressTo final : public IntervalAction {
public:
    ProgressTo(float seconds, float percentage) : IntervalAction(seconds), to_(percentage) {}

private:
    // The cast throws std::bad_cast if the target is no ProgressBar. As start() runs before any
    // update(), the unchecked cast there can rely on it.
    void start(Node& target) override { from_ = dynamic_cast<ProgressBar&>(target).getPercentage(); }

    void update(Node& target, float progress) override
    {
        static_cast<ProgressBar&>(target).setPercentage(std::lerp(from_, to_, progress));
    }

    float from_ = 0;
    float to_;
};

} // namespace

ProgressBar::ProgressBar(Picture picture, Fill fill) : picture_(std::move(picture)), fill_(fill)
{
    setAnchor({0.5f, 0.5f});
    // Reads the member, because the parameter has been moved from. The picture must not be null.
    setContentSize(picture_->size);
}

void ProgressBar::setPercentage(float percentage)
{
    // Written so that the NaN of a share of nothing reads as empty.
    percentage_ = percentage > 0 ? std::min(percentage, kFullPercentage) : 0;
}

void ProgressBar::draw(DrawList& list, const Affine& toScene, float opacity)
{
    if (!picture_->texture || percentage_ == 0) {
        return;
    }
    const Rect& region = picture_->region;
    const Affine squareToScene = toScene * Affine{picture_->size.width, 0, 0, picture_->size.height};
    // Texture rows run downwards, so y is flipped: 0 in the square maps to the region's lower edge
    // and 1 to its upper.
    const Affine squareToUv{region.width, 0, 0, -region.height, region.x, region.maxY()};
    const auto show = [&](Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        list.addQuad({picture_->texture.get(), getColor(), opacity}, squareToScene, {a, b, c, d},
                     {squareToUv * a, squareToUv * b, squareToUv * c, squareToUv * d});
    };

    const float share = percentage_ / kFullPercentage;
    switch (fill_) {
    case Fill::Rightward: show({0, 0}, {share, 0}, {share, 1}, {0, 1}); break;
    case Fill::Upward: show({0, 0}, {1, 0}, {1, share}, {0, share}); break;
    case Fill::Radial:
        // One quad per quarter turn, from the centre by way of the square's corner, because the
        // edge is straight only between corners. A share of 0.4 gives the turns 0, 0.125, 0.25 and
        // then 0.25, 0.375, 0.4. At 0.3 the last two points of the second quad coincide and it
        // becomes a triangle.
        for (float from = 0; from < share; from += 0.25f) {
            const float corner = std::min(from + 0.125f, share);
            show({0.5f, 0.5f}, edgeAt(from), edgeAt(corner), edgeAt(std::min(from + 0.25f, share)));
        }
        break;
    }
}

IntervalPtr act::progressTo(float seconds, float percentage)
{
    return std::make_unique<ProgressTo>(seconds, percentage);
}

} // namespace platform

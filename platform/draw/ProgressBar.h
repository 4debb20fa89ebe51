#pragma once

#include "platform/draw/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace platform {

enum class Fill {
    Rightward,
    Upward,
    Radial, ///< Clockwise from twelve o'clock.
};

/// Shows a share of a picture, at first none of it. Anchored at its centre.
class ProgressBar : public Node {
public:
    static std::shared_ptr<ProgressBar> create(Picture picture, Fill fill)
    {
        return std::make_shared<ProgressBar>(std::move(picture), fill);
    }

    ProgressBar(Picture picture, Fill fill);

    /// Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    const Picture& getPicture() const { return picture_; }

protected:
    void draw(DrawList& list, const Affine& toScene, float opacity) override;

private:
    Picture picture_;
    Fill fill_;
    float percentage_ = 0;
};

namespace act {

/// Moves a `ProgressBar` on from the percentage that it has.
IntervalPtr progressTo(float seconds, float percentage);

} // namespace act

} // namespace platform

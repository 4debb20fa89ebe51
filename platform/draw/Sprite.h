#pragma once

#include "platform/draw/SpriteFrame.h"
#include "platform/scene/Node.h"

namespace platform {

/// A node that shows a picture, anchored at its centre.
class Sprite : public Node {
public:
    static std::shared_ptr<Sprite> create(Picture picture = nullptr)
    {
        return std::make_shared<Sprite>(std::move(picture));
    }

    Sprite() : Sprite(nullptr) {}
    explicit Sprite(Picture picture);

    /// The sprite takes the picture's size. Null shows nothing.
    void setPicture(Picture picture);
    const Picture& getPicture() const { return picture_; }

protected:
    void draw(DrawList& list, const Affine& toScene, float opacity) override;

private:
    Picture picture_;
};

} // namespace platform
